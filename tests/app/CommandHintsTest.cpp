// Every command of the main window: its hint shows its shortcut in the one
// form the hotkeys dialog reads back, and no hint types a shortcut by hand.
#include "support/MainWindowHarness.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

TEST(CommandHintsTest, everyDefaultHint_givesBackItsDefaultShortcut)
{
    MainWindowHarness h;
    h.notFirstRun();
    h.writeStack(u"Home"_s, {u"a"_s});
    TForm1 &f = h.start();
    int withShortcut = 0;
    for (const QString &name : f.commands.names()) {
        const CommandInfo *info = f.commands.info(name);
        ASSERT_NE(info, nullptr) << name.toStdString();
        const QString hint = f.commands.defaultHint(name);
        EXPECT_EQ(CommandTable::ShortcutOfHint(hint), info->shortcut)
            << name.toStdString() << ": " << hint.toStdString();
        if (info->shortcut.isEmpty())
            continue;
        ++withShortcut;
        const QString keys = CommandTable::ShortcutText(info->shortcut);
        EXPECT_EQ(f.action(name)->toolTip(), hint) << name.toStdString();
        EXPECT_FALSE(info->hint.contains(u'(' + keys + u')')) << name.toStdString() << ": " << info->hint.toStdString();
    }
    EXPECT_GT(withShortcut, 60);
}

} // namespace
