// The manual: every help topic has its part in both languages, and F1, the
// Help menu and a dialog's Help button open it there in the desktop's browser
// (the fake platform records the address).

#include "../app/ModalWindow.h"
#include "editor/ui/TForm30.h"
#include "support/MainWindowHarness.h"
#include "workbench/HelpManual.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Set by the build. File names are appended directly, so the value has to end with a slash.
const QString kBuiltHelp = QStringLiteral(FOLIVO_BUILT_HELP);

// A file that cannot be opened marks the test as failed but does not stop it; the caller goes on
// with an empty text.
QString readText(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Builds the expected address without HelpAddress(), so the tests do not compare that function
// with itself.
QString address(const QString &file, const QString &anchor)
{
    return QUrl::fromLocalFile(file).toString() + u'#' + anchor;
}

TEST(Manual, everyHelpTopicAndEveryLinkHasItsAnchorInBothLanguages)
{
    for (const QString &name : {u"Folivo-en.html"_s, u"Folivo.html"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString page = readText(kBuiltHelp + name);
        // All ids are collected before any link is checked, because a link may point to a part
        // further down the page.
        QSet<QString> ids;
        for (const QRegularExpressionMatch &m : QRegularExpression(u"\\bid=\"([^\"]+)\""_s).globalMatch(page))
            ids.insert(m.captured(1));
        for (int topic : HelpTopics()) {
            // Checked apart from the lookup, so a topic without an anchor is told from an anchor
            // the page lacks.
            EXPECT_FALSE(HelpAnchor(topic).isEmpty()) << topic;
            EXPECT_TRUE(ids.contains(HelpAnchor(topic))) << topic << " " << HelpAnchor(topic).toStdString();
        }
        for (const QRegularExpressionMatch &m : QRegularExpression(u"href=\"#([^\"]+)\""_s).globalMatch(page))
            EXPECT_TRUE(ids.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    // Guards against an English page under the German name, which would pass the anchor checks as
    // well.
    EXPECT_TRUE(readText(kBuiltHelp + u"Folivo.html"_s).contains(u"<html lang=\"de\">"_s));
    EXPECT_TRUE(readText(kBuiltHelp + u"Folivo.html"_s).contains(u"Sprachdatei"_s));
}

TEST(Manual, programFolderWinsOverTheInstalledManual)
{
    TempFolder own;
    TempFolder installed;
    writeBytes(installed.path() + u"Folivo-en.html"_s, "<html></html>");
    writeBytes(installed.path() + u"Folivo.html"_s, "<html></html>");
    // The program folder is still empty, so the search falls through to the installed one. The
    // last argument picks the language: false gives Folivo-en.html, true gives Folivo.html.
    EXPECT_EQ(FindHelpFile(own.path(), installed.path(), false), installed.path() + u"Folivo-en.html"_s);
    EXPECT_EQ(FindHelpFile(own.path(), installed.path(), true), installed.path() + u"Folivo.html"_s);
    writeBytes(own.path() + u"Folivo-en.html"_s, "<html></html>");
    EXPECT_EQ(FindHelpFile(own.path(), installed.path(), false), own.path() + u"Folivo-en.html"_s);
    // Only the English page is in the first folder and the second does not exist. The German
    // request gives an empty string, not the page in the other language.
    EXPECT_EQ(FindHelpFile(own.path(), own.path() + u"none/"_s, true), QString());
    // an address a browser takes: blanks and "#" of the path are encoded
    EXPECT_EQ(HelpAddress(u"/tmp/my #1/Folivo-en.html"_s, 25), u"file:///tmp/my%20%231/Folivo-en.html#editor"_s);
    // Topic 77 has no anchor here, so the address ends at the file name without a "#".
    EXPECT_EQ(HelpAddress(u"/tmp/Folivo-en.html"_s, 77), u"file:///tmp/Folivo-en.html"_s);
}

class HelpTest : public ::testing::Test {
protected:
    // The manual is copied before the window starts, since Help is disabled when none is found.
    // The window is then made active, which focus and shortcuts need.
    TForm1 &start()
    {
        QFile::copy(kBuiltHelp + u"Folivo-en.html"_s, h.home() + u"Folivo-en.html"_s);
        h.notFirstRun();
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        return f;
    }
    QString manualAt(const QString &anchor) const { return address(h.home() + u"Folivo-en.html"_s, anchor); }

    MainWindowHarness h;
};

// Two lists share the anchor "notes-list", and the search list and its combo box share "search",
// so a part of the manual can belong to several places.
TEST_F(HelpTest, f1OpensTheManualAtThePartOfTheFocus)
{
    TForm1 &f = start();
    const struct {
        QWidget *place;
        const char *anchor;
    } cases[] = {
        {f.VST1, "notes-list"},        {f.TnTRichEditURL1, "editor"},     {f.TntListView2, "stacks-list"},
        {f.TntListView3, "notes-list"}, {f.TntListView4, "search"},       {f.TntComboBox2, "search"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.anchor);
        // The record is cleared for each place, so exactly one address is expected every time.
        h.platform.opened.clear();
        c.place->setFocus();
        // The key goes to the widget that really has the focus, which can differ from the one
        // setFocus() was called on.
        QWidget *target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, Qt::Key_F1);
        EXPECT_EQ(h.platform.opened, QStringList{manualAt(QString::fromLatin1(c.anchor))});
    }
}

TEST_F(HelpTest, helpMenuOpensTheManual)
{
    TForm1 &f = start();
    QMenu *help = f.menuBar()->findChild<QMenu *>(u"miHelp"_s);
    ASSERT_TRUE(help);
    // value(0) gives a null pointer for an empty menu, which the next line catches.
    QAction *manual = help->actions().value(0);
    ASSERT_TRUE(manual && manual->isEnabled());
    EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));
    // The menu entry follows the focus just as the key does: from this list it opens "notes-list".
    f.VST1->setFocus();
    manual->trigger();
    EXPECT_EQ(h.platform.opened, QStringList{manualAt(u"notes-list"_s)});
}

TEST_F(HelpTest, calculatorHelpButtonOpensTheToolsPart)
{
    TForm1 &f = start();
    bool seen = false;
    // Registered before the key press, because the dialog is modal and the key press does not
    // return until it closes. The function presses Help and then rejects the dialog; without that
    // the test would hang.
    whenShown<TForm30>(
        [](TForm30 &w) {
            QTest::mouseClick(w.Button19, Qt::LeftButton);
            w.reject();
        },
        &seen);
    f.TnTRichEditURL1->setFocus();
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(seen);
    EXPECT_EQ(h.platform.opened, QStringList{manualAt(u"tools"_s)});
}

// No manual in the program folder and none installed beside the test: "Help" is off.
TEST_F(HelpTest, withoutAnyManualHelpIsOff)
{
    // Uses the harness directly, as the fixture's own start() would copy a manual into the folder.
    h.notFirstRun();
    TForm1 &f = h.start();
    EXPECT_FALSE(f.action(u"miHilfe"_s)->isEnabled());
}

} // namespace
