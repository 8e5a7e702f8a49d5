// The command table: hints built from the shortcut in the one form the hotkeys
// dialog reads back, and a trigger that refuses missing and disabled commands.
#include "workbench/CommandTable.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// A hint is "shortcut - text". With no hint text given, the caption stands in without its
// ampersand, so "&Save settings" with Ctrl+Alt+S gives "Ctrl+Alt+S - Save settings"; with no
// shortcut the text stands alone, without the dash.
TEST(CommandTableTest, hint_isShortcutDashText_andFollowsAChangedShortcut)
{
    QObject owner;
    CommandTable t(&owner);
    QAction *picker = t.add({u"Picker1"_s, u"Picker"_s, QKeySequence(Qt::ALT | Qt::Key_P), u"Picker"_s, 9});
    QAction *settings
        = t.add({u"miSaveSettings"_s, u"&Save settings"_s, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), {}, 0});
    QAction *info = t.add({u"miInfo"_s, u"Info ..."_s, {}, {}, 0});
    EXPECT_EQ(picker->toolTip(), u"Alt+P - Picker"_s);
    EXPECT_EQ(picker->statusTip(), u"Alt+P - Picker"_s);
    EXPECT_EQ(settings->toolTip(), u"Ctrl+Alt+S - Save settings"_s);
    EXPECT_EQ(info->toolTip(), u"Info ..."_s);

    picker->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(picker->toolTip(), u"Ctrl+Shift+P - Picker"_s);
    // The default hint keeps the shortcut given to add(), so it still reads Alt+P after the action
    // has moved to Ctrl+Shift+P.
    EXPECT_EQ(t.defaultHint(u"Picker1"_s), u"Alt+P - Picker"_s);
    picker->setShortcut({});
    EXPECT_EQ(picker->toolTip(), u"Picker"_s);

    // a hint set on purpose stays until the shortcut changes again
    info->setToolTip(u"Ctrl+Alt+I - Minimize"_s);
    // Changing the visibility emits the same QAction::changed signal as a new shortcut does. A
    // table that rebuilt the hint on every such signal would overwrite the text set above.
    info->setVisible(false);
    EXPECT_EQ(info->toolTip(), u"Ctrl+Alt+I - Minimize"_s);
}

TEST(CommandTableTest, shortcutOfHint_isTheTextBeforeTheFirstBlank)
{
    // The last three rows hold no shortcut. "Search" is also the name of a key in Qt, so a first
    // word that parses as a key is not enough to make a hint a shortcut.
    const struct {
        const char *hint;
        QKeySequence shortcut;
    } cases[] = {
        {"Ctrl+Alt+P - Print", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)},
        {"F12 - Replace", QKeySequence(Qt::Key_F12)},
        {"Shift+F2 - Save as", QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {"Ctrl+Backspace - Remove last AND", QKeySequence(Qt::CTRL | Qt::Key_Backspace)},
        {"Ctrl+Ins - New", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {"Minimize", QKeySequence()},
        {"Search in the note", QKeySequence()},
        {"", QKeySequence()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CommandTable::ShortcutOfHint(QString::fromUtf8(c.hint)), c.shortcut) << c.hint;
        // The first word of the hint is the expected key text, so "Ctrl+Ins - New" must come back
        // as "Ctrl+Ins - x" and not with "Insert". Rows without a shortcut are left out because
        // their first word is plain text.
        if (!c.shortcut.isEmpty()) { // and back again
            EXPECT_EQ(CommandTable::HintText(c.shortcut, u"x"_s),
                      QString::fromUtf8(c.hint).section(u' ', 0, 0) + u" - x"_s);
        }
    }
}

TEST(CommandTableTest, trigger_refusesMissingAndDisabledCommands_andReportsThem)
{
    QObject owner;
    CommandTable t(&owner);
    int runs = 0;
    QAction *save = t.add({u"miSave"_s, u"Save"_s, {}, {}, 0}, [&runs] { ++runs; });
    t.alias(u"ToolButton15"_s, u"miSave"_s);
    QStringList refused;
    // The reporter is static and so shared by all tables. It holds a reference to the local list,
    // which is why it is cleared before the test ends.
    CommandTable::setRefusalReporter([&refused](const QString &name, bool missing) {
        refused << name + (missing ? u" missing"_s : u" disabled"_s);
    });

    EXPECT_TRUE(t.trigger(u"ToolButton15"_s));
    EXPECT_EQ(runs, 1);
    // The name is misspelled on purpose, so that the lookup fails and is reported as missing.
    EXPECT_FALSE(t.trigger(u"miSaev"_s));
    save->setEnabled(false);
    EXPECT_FALSE(t.trigger(u"miSave"_s));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(refused, (QStringList{u"miSaev missing"_s, u"miSave disabled"_s}));
    CommandTable::setRefusalReporter({});
}

} // namespace
