// The "Editors" menu of the main window: each command opens its list file in the
// list editor, in the mode of that list, and the list's owner takes up the file.
#include "app/FirstRun.h"
#include "lists/ui/ListEditorCommands.h"
#include "editor/ui/PickerCommands.h"
#include "lists/ui/TForm7.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Acts on the next list editor that opens, inside its own event loop, and
// closes it when the act left it open, so that a test never hangs.
class EditorWatch final : public QObject {
public:
    // The filter sits on the application because the editor window does not exist yet; it is
    // created while the command runs.
    explicit EditorWatch(std::function<void(TForm7 &)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~EditorWatch() override { qApp->removeEventFilter(this); }
    // Set at the first Show of a list editor. It keeps the act from running twice and tells run()
    // whether an editor opened at all.
    bool seen = false;

protected:
    // Only notes that the editor is being shown and puts the act off; the event itself is always
    // passed on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<TForm7 *>(watched);
        if (!window || event->type() != QEvent::Show || seen)
            return false;
        seen = true;
        // The zero timer lets the Show event finish first, so the act runs from the editor's event
        // loop with the window up. The QPointer turns null if the form is deleted in the meantime.
        QTimer::singleShot(0, this, [this, form = QPointer<TForm7>(window)] {
            if (!form)
                return;
            // Key clicks and shortcuts depend on the active window and the focus, so both are set
            // before the act.
            QApplication::setActiveWindow(form);
            form->textArea()->setFocus();
            m_act(*form);
            // The act may have closed or even deleted the form, hence the second check.
            if (form && form->isVisible())
                form->done(0);
        });
        return false;
    }

private:
    std::function<void(TForm7 &)> m_act;
};

// Runs the main window on a test home folder. A test calls start() once, may then change files or
// queue dialog answers, and calls run() for each command; by the time run() returns, the editor is
// closed and its results can be checked.
class ListEditorCommandsTest : public ::testing::Test {
protected:
    TForm1 &start()
    {
        // Settings and stack must be on disk before h.start(), which opens the main window with
        // them.
        h.notFirstRun(QStringLiteral("[Local]\npik=1\nusm=1\n"));
        h.writeStack(QStringLiteral("Home"), {QStringLiteral("Note") + QChar(0x7F)});
        return h.start();
    }
    // Runs a command of the main window; act is carried out inside the list editor.
    bool run(const QString &command, std::function<void(TForm7 &)> act)
    {
        // The watch must exist before the trigger, which comes back only after the editor has
        // closed.
        EditorWatch watch(std::move(act));
        // A command that is refused or cancelled still counts as triggered; only the returned
        // "seen" tells that no editor came up.
        EXPECT_TRUE(h.form->trigger(command));
        return watch.seen;
    }
    static void type(TForm7 &w, const QString &text) { QTest::keyClicks(w.textArea(), text); }
    // The answer is queued before Escape because the question whether to save comes up, and must
    // be answered, while the key click is still being handled.
    void saveAndClose(TForm7 &w)
    {
        h.dialogs.answer(QStringLiteral("1"));
        QTest::keyClick(w.textArea(), Qt::Key_Escape);
    }

    MainWindowHarness h;
};

} // namespace

TEST_F(ListEditorCommandsTest, editorsMenu_holdsEveryListWithItsKey)
{
    TForm1 &f = start();
    auto *menu = f.findChild<QMenu *>(QStringLiteral("Editors1"));
    ASSERT_NE(menu, nullptr);
    QStringList rows;
    // Separators are left out, so the test fixes the order, texts and keys of the commands but not
    // their grouping.
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            rows << a->text() + u'=' + a->shortcut().toString();
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Picker=Alt+Shift+P"), QStringLiteral("Templates=Alt+Shift+T"),
                                 QStringLiteral("Links=Alt+Shift+L"), QStringLiteral("Filters=Alt+Shift+F"),
                                 QStringLiteral("Macros=Alt+Shift+M"), QStringLiteral("User menu=Alt+Shift+U"),
                                 QStringLiteral("Batch=Alt+Shift+B"), QStringLiteral("Open with=Alt+Shift+O"),
                                 QStringLiteral("Replace files=Alt+Shift+R"),
                                 QStringLiteral("Auto correction=Alt+Shift+A"),
                                 QStringLiteral("Anniversaries=Alt+Shift+N")}));
}

TEST_F(ListEditorCommandsTest, eachCommand_opensItsFileInItsMode)
{
    TForm1 &f = start();
    const QString program = h.home();
    const QString data = h.data();
    // "Replace files" is missing from this table because it asks for a file first; it has a test
    // of its own below.
    const struct {
        const char *command;
        const char *title;
        QString path;
        TForm7::Mode mode;
    } cases[] = {
        // "pik" 1 and "usm" 1 keep those lists in the data folder
        {"miEditPick", "Picker - Exit with Esc / Ctrl+W/H", data + QStringLiteral("Picker.fvl"), TForm7::PickerMode},
        {"miEditTempl", "Templates - Exit with Esc / Ctrl+W/H", data + QStringLiteral("Templates.fvl"),
         TForm7::TemplatesMode},
        {"EditQuickLinks1", "Links - Exit with Esc / Ctrl+W/H", program + QStringLiteral("LinkMenu.fvl"),
         TForm7::PlainNoBreakMode},
        {"EditQuickFilters1", "Filters - Exit with Esc / Ctrl+W/H", program + QStringLiteral("FilterMenu.fvl"),
         TForm7::PlainNoBreakMode},
        {"Macros1", "User menu - Exit with Esc / Ctrl+W/H", program + QStringLiteral("MacroMenu.fvl"),
         TForm7::SingleByteMode},
        {"Editusermenu1", "User menu - Exit with Esc / Ctrl+W/H", data + QStringLiteral("UserMenu.fvl"),
         TForm7::SingleByteMode},
        {"Editbatch", "Batch - Exit with Esc / Ctrl+W/H", program + QStringLiteral("Folcopy.fvl"), TForm7::BatchMode},
        {"Editopenwith1", "Open with - Exit with Esc / Ctrl+W/H", program + QStringLiteral("OpenWith.fvl"),
         TForm7::SingleByteMode},
        {"Editautocorrection1", "Auto correction - Exit with Esc / Ctrl+W/H", data + QStringLiteral("AutoCorr.fvl"),
         TForm7::PlainMode},
        {"Editanniversary1", "Anniversaries - Exit with Esc / Ctrl+W/H", program + QStringLiteral("Anniversaries.fvl"),
         TForm7::PlainNoBreakMode},
    };
    for (const auto &c : cases) {
        QString caption;
        // No mode is expected to be -1, so an editor that never opened cannot pass by chance.
        int mode = -1;
        QFont font;
        // Everything is copied out inside the act, since the window may be gone once run()
        // returns.
        const bool seen = run(QString::fromLatin1(c.command), [&](TForm7 &w) {
            caption = w.windowTitle();
            mode = w.mode();
            font = w.textArea()->font();
            // With nothing changed, Escape closes at once; the check after the loop makes sure no
            // command asked or reported anything.
            QTest::keyClick(w.textArea(), Qt::Key_Escape);
        });
        EXPECT_TRUE(seen) << c.command;
        EXPECT_EQ(caption, QString::fromLatin1(c.title) + QStringLiteral("          [") + c.path + u']') << c.command;
        EXPECT_EQ(mode, int(c.mode)) << c.command;
        EXPECT_EQ(font, f.TnTRichEditURL1->font()) << c.command;
    }
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
}

TEST_F(ListEditorCommandsTest, picker_changedListWrittenFirst_reloadedAfterSave)
{
    TForm1 &f = start();
    PickerCommands &owner = *f.pickerCommands;
    // The entries are changed in memory only and marked as changed, so the file on disk does not
    // have them yet.
    owner.pickerEntries = {QStringLiteral(" Time~at {{hh:nn}} "), QStringLiteral("No.~{{0}}x")};
    owner.pickerChanged = true;
    const QString file = h.data() + QStringLiteral("Picker.fvl");
    QString shown;
    run(QStringLiteral("miEditPick"), [&](TForm7 &w) {
        shown = w.textArea()->toPlainText();
        w.textArea()->moveCursor(QTextCursor::End);
        // Return comes before each line, so the empty string in the middle leaves a truly empty
        // line.
        for (const QString &line : {QStringLiteral("; note"), QString(), QStringLiteral("City~Zurich")}) {
            QTest::keyClick(w.textArea(), Qt::Key_Return);
            type(w, line);
        }
        saveAndClose(w);
    });
    // The editor shows the entries from memory, which proves they were written to the file before
    // it was opened. The spaces around the first entry are gone.
    EXPECT_EQ(shown, QStringLiteral("Time~at {{hh:nn}}\nNo.~{{0}}x"));
    // The file keeps all five lines, comment included, while the owner takes up four entries from
    // it.
    EXPECT_EQ(readBytes(file), stackBytes({QStringLiteral("Time~at {{hh:nn}}"), QStringLiteral("No.~{{0}}x"),
                                           QStringLiteral("; note"), QString(), QStringLiteral("City~Zurich")}));
    // the comment goes, the empty line stays
    EXPECT_EQ(owner.pickerEntries, (QStringList{QStringLiteral("Time~at {{hh:nn}}"), QStringLiteral("No.~{{0}}x"),
                                                QString(), QStringLiteral("City~Zurich")}));
    EXPECT_FALSE(owner.pickerChanged);
}

TEST_F(ListEditorCommandsTest, templates_allLinesDeleted_restoresInternalTemplates)
{
    TForm1 &f = start();
    const QString file = h.data() + QStringLiteral("Templates.fvl");
    run(QStringLiteral("miEditTempl"), [&](TForm7 &w) {
        w.textArea()->selectAll();
        QTest::keyClick(w.textArea(), Qt::Key_Delete);
        saveAndClose(w);
    });
    // An empty template list is not saved as such: the file gets the first five of the default
    // lines.
    EXPECT_EQ(readBytes(file), stackBytes(DefaultTemplateLines(QStringLiteral("dd.mm.yyyy")).mid(0, 5)));
    EXPECT_EQ(h.dialogs.texts(), QStringList{QStringLiteral("Save changes ?")});
    (void)f;
}

TEST_F(ListEditorCommandsTest, batch_refusedWhileTheCopierRuns)
{
    start();
    // The list file is there, so the refusal can only come from the running process.
    writeBytes(h.home() + QStringLiteral("Folcopy.fvl"), "/a|/b/\r\n");
    h.platform.runningProcesses.insert(QStringLiteral("folcopy"));
    // The empty act would never be reached; false means that no editor was shown.
    EXPECT_FALSE(run(QStringLiteral("Editbatch"), [](TForm7 &) {}));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("'Folcopy.exe'  is running !\r\n\r\nPlease wait until the batch is finished ..."));
}

TEST_F(ListEditorCommandsTest, batch_oldSingleByteBackupRead_savedAsUtf8_countGoesToItsOwner)
{
    TForm1 &f = start();
    writeBytes(h.home() + QStringLiteral("Folcopy.fvl"), "/a|/t/\r\n");
    writeBytes(h.home() + QStringLiteral("Folcopy.bak"), "/b\xE4|/t/\r\n");
    QList<int> counts;
    QObject::connect(f.listEditorCommands.get(), &ListEditorCommands::batchListEdited,
                     [&counts](int count) { counts << count; });
    bool backupEnabled = false;
    run(QStringLiteral("Editbatch"), [&](TForm7 &w) {
        // The button is enabled here with a backup file lying beside the list.
        backupEnabled = w.ToolButton25->isEnabled();
        // Ctrl+B adds the backup's lines to the list rather than replacing it, so "/a" stays first
        // and "/b" follows.
        QTest::keyClick(w.textArea(), Qt::Key_B, Qt::ControlModifier);
        saveAndClose(w);
    });
    EXPECT_TRUE(backupEnabled);
    // The one byte E4 from the backup has become the UTF-8 pair C3 A4.
    EXPECT_EQ(readBytes(h.home() + QStringLiteral("Folcopy.fvl")), QByteArray("/a|/t/\r\n/b\xC3\xA4|/t/\r\n"));
    // The signal came once, with the number of lines saved.
    EXPECT_EQ(counts, QList<int>{2});

    run(QStringLiteral("Editbatch"), [&](TForm7 &w) {
        // This answer is meant for Ctrl+Delete, which clears the list; saveAndClose() queues its
        // own for the question about saving. The order of the two must stay.
        h.dialogs.answer(QStringLiteral("1"));
        QTest::keyClick(w.textArea(), Qt::Key_Delete, Qt::ControlModifier);
        saveAndClose(w);
    });
    // Unlike the templates, an emptied batch list removes its file, and the owner is told 0.
    EXPECT_FALSE(QFile::exists(h.home() + QStringLiteral("Folcopy.fvl")));
    EXPECT_EQ(counts, (QList<int>{2, 0}));
}

TEST_F(ListEditorCommandsTest, windowSize_storedAndUsedAgain_helpOpensItsTopic)
{
    TForm1 &f = start();
    // The help page is written after start(), so the help action is enabled by hand in the next
    // step.
    writeBytes(h.home() + QStringLiteral("Folivo-en.html"), "<html></html>");
    f.action(QStringLiteral("miHilfe"))->setEnabled(true);
    QSize first;
    run(QStringLiteral("Editanniversary1"), [&](TForm7 &w) {
        first = w.size();
        QTest::keyClick(w.textArea(), Qt::Key_F1);
        // Ctrl+W asks for the new width, so 760 must be waiting before the key is pressed.
        h.dialogs.answer(QStringLiteral("760"));
        QTest::keyClick(w.textArea(), Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(w.textArea(), Qt::Key_Escape);
    });
    EXPECT_EQ(first, QSize(680, 512));
    EXPECT_EQ(h.platform.opened, QStringList{QUrl::fromLocalFile(h.home()).toString() + QStringLiteral("Folivo-en.html#list-editor")});
    // Both sizes are stored on closing, the changed width and the height of 512 that was left as
    // it was.
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("edw")), 760);
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("edh")), 512);
    int width = 0;
    // A different list is opened on purpose: the stored size is shared by the lists and not kept
    // for each.
    run(QStringLiteral("EditQuickLinks1"), [&](TForm7 &w) {
        width = w.width();
        w.reject();
    });
    EXPECT_EQ(width, 760);
}

TEST_F(ListEditorCommandsTest, replaceFiles_chosenFileOpensInPlainMode)
{
    start();
    // cancelled: no editor
    EXPECT_FALSE(run(QStringLiteral("Replacefileeditor1"), [](TForm7 &) {}));
    ASSERT_EQ(h.dialogs.fileChoices.size(), 1);
    const FileChoice choice = h.dialogs.fileChoices.first();
    EXPECT_EQ(choice.title, QStringLiteral("Edit replace file"));
    EXPECT_EQ(choice.initialPath, h.data() + QStringLiteral("*.rpl"));
    EXPECT_EQ(choice.filter, QStringLiteral("Replace file (*.rpl)|*.rpl"));

    ASSERT_NE(h.form->action(QStringLiteral("miReplaceFile")), nullptr);
    // There is no replace file in the data folder yet, so "Replace from file" is still disabled.
    EXPECT_FALSE(h.form->action(QStringLiteral("miReplaceFile"))->isEnabled());
    const QString file = h.data() + QStringLiteral("Names.rpl");
    // The chosen file does not exist; the editor starts empty and saving creates it.
    h.dialogs.chooseFile(file);
    int mode = -1;
    run(QStringLiteral("Replacefileeditor1"), [&](TForm7 &w) {
        mode = w.mode();
        type(w, QStringLiteral("old"));
        // Ctrl+Return puts a line break inside the entry, stored as the character 7F, where a
        // plain Return would begin a new entry. The file therefore holds one entry, not two.
        QTest::keyClick(w.textArea(), Qt::Key_Return, Qt::ControlModifier);
        type(w, QStringLiteral("new"));
        saveAndClose(w);
    });
    EXPECT_EQ(mode, int(TForm7::PlainMode));
    EXPECT_EQ(readBytes(file), stackBytes({QStringLiteral("old") + QChar(0x7F) + QStringLiteral("new")}));
    // the first replace file of the data folder makes "Replace from file" available
    EXPECT_TRUE(h.form->action(QStringLiteral("miReplaceFile"))->isEnabled());
}

TEST_F(ListEditorCommandsTest, editedNote_isStoredBeforeTheEditorOpens)
{
    TForm1 &f = start();
    f.TnTRichEditURL1->setFocus();
    // The text goes in at the start of the note and is not saved by the test, so only the command
    // itself can store it.
    QTest::keyClicks(f.TnTRichEditURL1, QStringLiteral("Changed "));
    QStringList notesWhileOpen;
    run(QStringLiteral("EditQuickFilters1"), [&](TForm7 &w) {
        // Taken while the editor is open; a look after run() could not tell whether the note was
        // stored before or after.
        notesWhileOpen = f.stack.NoteLines;
        w.reject();
    });
    ASSERT_EQ(notesWhileOpen.size(), 1);
    EXPECT_TRUE(notesWhileOpen.first().startsWith(QStringLiteral("Changed Note"))) << notesWhileOpen.first().toStdString();
}
