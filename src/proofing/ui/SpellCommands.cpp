/*
 * Runs a spell check in steps around a window that does not block. SpellCheck sets the range, and
 * next() finds a misspelt word, shows it and returns; a button signal then leads to change or
 * skip, which moves m_from behind the word and calls next() again. When nothing is left, or the
 * check is cancelled, finish clears the state. Handlers test m_active and wordStillThere before
 * they act, because the note may have changed in the meantime. The checker is shared with the
 * highlighter, which is refreshed when verdicts change.
 */
#include "proofing/ui/SpellCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/EditorCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "dialogs/NumberFormat.h"
#include "proofing/ui/SpellCheckDialog.h"
#include "proofing/ui/SpellHighlighter.h"
#include "proofing/ui/SpellOptionsDialog.h"
#include "workbench/EditorPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace folivo {

using namespace Qt::StringLiterals;

namespace {
// How much of the word's line the check window shows on each side.
constexpr qsizetype kContext = 60;

// Gives a readable name for the message about a missing dictionary; other language codes are shown
// as they are.
QString languageName(const QString &language)
{
    if (language == u"de_DE"_s)
        return u"German"_s;
    if (language == u"en_US"_s)
        return u"English (US)"_s;
    return language;
}
} // namespace

SpellCommands::SpellCommands(Workbench &workbench, EditorCommands &editor) : QObject(&workbench), f(workbench)
{
    m_dialog = new SpellCheckDialog(&f);
    m_highlighter = new SpellHighlighter(f.TnTRichEditURL1, m_checker, this);
    connect(m_dialog, &SpellCheckDialog::changeClicked, this, [this](const QString &r) { change(r, false); });
    connect(m_dialog, &SpellCheckDialog::changeAllClicked, this, [this](const QString &r) { change(r, true); });
    connect(m_dialog, &SpellCheckDialog::ignoreClicked, this, [this] { skip(); });
    connect(m_dialog, &SpellCheckDialog::ignoreAllClicked, this, [this] {
        // wordStillThere may end the check or show a different word. The press was meant for the
        // old word, so it is dropped.
        if (!m_active || !wordStillThere())
            return;
        m_checker.ignoreAll(m_dialog->word());
        m_highlighter->refresh();
        skip();
    });
    connect(m_dialog, &SpellCheckDialog::addClicked, this, [this] {
        if (!m_active || !wordStillThere())
            return;
        QString error;
        // A word that cannot be added is reported and then skipped, so the check still goes on.
        if (!m_checker.addWord(m_dialog->word(), &error))
            ShowDialog(kError, error);
        m_highlighter->refresh();
        skip();
    });
    connect(m_dialog, &SpellCheckDialog::cancelled, this, [this] {
        if (m_active)
            finish(true);
    });
    // the check after editing
    connect(&editor, &EditorCommands::spellCheckDue, this, [this] { SpellCheck(true); });
    // words are underlined from the first time the user types in a note
    connect(f.TnTRichEditURL1, &TTnTRichEditURL::focusEntered, this, [this] {
        // Asks without a message, as entering the editor should not bring up a warning. While the
        // dictionary is missing, each later entry tries again.
        if (!m_highlighter->isEnabled() && ensureDictionary(false))
            m_highlighter->setEnabled(true);
    });
    // another note shown in the editor ends a running check
    QTextDocument *document = f.TnTRichEditURL1->document();
    connect(document, &QTextDocument::contentsChange, this, [this, document](int from, int removed, int added) {
        const int before = m_documentLength;
        m_documentLength = document->characterCount();
        // Recognizes a replacement of the whole text. characterCount includes the closing
        // paragraph mark, so a text of 10 characters counts 11 and its replacement removes at
        // least 10 from position 0. Changes of format alone report equal counts and are passed
        // over.
        if (!m_active || m_ownEdit || from != 0 || removed == added || before <= 1 || removed < before - 1)
            return;
        // The whole text was replaced: by the trim on leaving the editor (the
        // check goes on at the word it showed) or by another note shown (the
        // check ends), which is known once the note has been shown.
        const int length = document->characterCount() - 1;
        // The cursors lost their places with the old text, so the saved numbers are used, cut to
        // the new length: a word shown at 95 is searched from 90 if 90 characters remain.
        m_from.setPosition(qMin(m_shownAt, length));
        m_end.setPosition(qMin(m_shownEnd, length));
        m_word = QTextCursor();
        // The empty m_word marks a search still to be done. If a button press has found a word
        // before this runs, there is nothing left to do.
        QTimer::singleShot(0, this, [this] {
            if (!m_active || !m_word.isNull())
                return;
            if (f.editor.EditedNote != m_note)
                finish(true);
            else
                next();
        });
    });
}

SpellCommands::~SpellCommands() = default;

void SpellCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"miSpellcheck"_s, tr("&Spell checker"), QKeySequence(Qt::CTRL | Qt::Key_F7),
           tr("Spell check of the note or the selected text"), 0},
          [this] { miSpellcheckClick(); });
    t.alias(u"ToolButton11"_s, u"miSpellcheck"_s);
    t.add({u"miSpellOpt"_s, tr("&Options"), QKeySequence(), tr("Options of the spell checker"), 0},
          [this] { miSpellOptClick(); });
    if (!f.action(u"miSpellEndMsg"_s)) {
        QAction *a = t.addCheckable({u"miSpellEndMsg"_s, tr("Message: Spell check end"), QKeySequence(),
                                     QString(), 0});
        // Set before the connection is made, so the starting state is not written back to the
        // settings.
        a->setChecked(f.settings.flag(u"View"_s, u"spc"_s));
        connect(a, &QAction::toggled, this, [this](bool on) { f.settings.setFlag(u"View"_s, u"spc"_s, on); });
    }
}

QString SpellCommands::optionsFile() const { return f.settings.ProgramFolder + u"Spell/Spell.cfg"_s; }

bool SpellCommands::ensureDictionary(bool showMessage)
{
    // The options file is read once, on first use; later changes come from the options window.
    if (!m_optionsRead) {
        m_options = ReadSpellOptions(optionsFile());
        m_optionsRead = true;
        m_checker.setPersonalFile(PersonalWordsFile(f.settings.ProgramFolder));
    }
    const QString language = SpellLanguage(m_options, f.settings.German);
    // Also true after a failed opening, so a dictionary installed while the program runs is found
    // on the next call.
    if (m_triedLanguage != language || !m_checker.isOpen()) {
        m_triedLanguage = language;
        WaitCursor wait;
        m_checker.open(language, DictionaryFolders(f.settings.ProgramFolder));
        m_checker.setOptions(m_options.ignoreCapitals, m_options.ignoreDigits);
    }
    if (m_checker.isOpen())
        return true;
    if (showMessage) {
        const QString package = DictionaryPackage(language);
        // One arg call fills the four places together, so a "%1" within the folder path is not
        // taken for a placeholder.
        ShowDialog(kWarning, u"The %1 dictionary of the spell checker is missing.\r\n\r\n"
                             "Install the package  '%2'  (sudo apt-get install %2),\r\n"
                             "or put  %3.aff  and  %3.dic  into the folder  '%4'."_s
                                 .arg(languageName(language), package, language,
                                      QDir::toNativeSeparators(f.settings.ProgramFolder + u"Spell"_s)));
    }
    return false;
}

void SpellCommands::miSpellcheckClick() { SpellCheck(false); }

void SpellCommands::SpellCheck(bool quiet)
{
    if (m_active) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // a note shown read only is not changed by the check either
    if (f.openStack().readOnlyTemp())
        return;
    if (!ensureDictionary(true))
        return;
    m_highlighter->setEnabled(true);
    m_dialog->setGerman(f.settings.German);
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextDocument *document = e->document();
    const QTextCursor selection = e->textCursor();
    m_wholeText = !selection.hasSelection();
    m_from = QTextCursor(document);
    m_end = QTextCursor(document);
    // As cursors, both ends move with the edits: with a selection from 10 to 50, a word made two
    // letters longer moves the end to 52.
    if (!m_wholeText) {
        m_from.setPosition(selection.selectionStart());
        m_end.setPosition(selection.selectionEnd());
    }
    m_word = QTextCursor();
    m_active = true;
    m_quiet = quiet || !f.settings.flag(u"View"_s, u"spc"_s);
    m_changed = false;
    m_note = f.editor.EditedNote;
    // The starting length for the contentsChange handler, which compares the next change with it.
    m_documentLength = document->characterCount();
    m_changeAll.clear();
    next();
}

qsizetype SpellCommands::checkEnd() const
{
    // The closing paragraph mark is not text: a count of 11 gives the end 10. The whole text is
    // measured anew each time, since corrections change its length.
    return m_wholeText ? f.TnTRichEditURL1->document()->characterCount() - 1 : m_end.position();
}

void SpellCommands::next()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    while (true) {
        // Read again in each round, because a replacement moves the places of the words behind it.
        const QString text = e->text();
        const WordSpan w = m_checker.nextMisspelt(text, m_from.position(), checkEnd());
        if (w.length == 0) {
            finish(false);
            return;
        }
        const QString word = text.mid(w.start, w.length);
        m_word = QTextCursor(e->document());
        m_word.setPosition(int(w.start));
        m_word.setPosition(int(w.start + w.length), QTextCursor::KeepAnchor);
        if (auto it = m_changeAll.constFind(word); it != m_changeAll.cend()) {
            // Keeps the contentsChange handler out. In a note holding just "helo", putting in
            // "hello" removes 4 of a count of 5, which would look like a replacement of the whole
            // text.
            m_ownEdit = true;
            m_word.insertText(*it);
            m_ownEdit = false;
            markChanged();
            // The search goes on behind the inserted text. A replacement that is itself unknown to
            // the dictionary would otherwise be found again without end.
            m_from.setPosition(m_word.position());
            continue;
        }
        e->setTextCursor(m_word);
        e->ensureCursorVisible();
        // Kept as plain numbers, since the cursors do not hold their places when the whole text is
        // replaced.
        m_shownAt = int(w.start);
        m_shownEnd = m_end.position();
        const QTextBlock block = m_word.block();
        const qsizetype inLine = w.start - block.position();
        const QString line = block.text();
        // The nearest characters are kept on both sides: for a word at 100 in its line, these are
        // 40 to 99.
        const QString before = line.left(inLine).right(kContext);
        const QString after = line.mid(inLine + w.length).left(kContext);
        m_dialog->showWord(word, before, after, m_checker.suggestions(word));
        if (!m_dialog->isVisible()) {
            m_dialog->show();
            m_dialog->raise();
            m_dialog->activateWindow();
        }
        return;
    }
}

void SpellCommands::markChanged()
{
    // counted as the user's change at once, so that nothing is lost when the
    // program ends or another note is chosen while the window is open
    m_changed = true;
    f.editor.EditorChanged = true;
}

bool SpellCommands::wordStillThere()
{
    // Tested first, because in another note the same word at the same place would mean nothing.
    if (f.editor.EditedNote != m_note) {
        finish(true);
        return false;
    }
    if (!m_word.isNull() && m_word.selectedText() == m_dialog->word())
        return true;
    // the user changed the note meanwhile: look again from that place
    if (!m_word.isNull())
        m_from.setPosition(qMin(m_word.selectionStart(), m_from.position()));
    next();
    return false;
}

void SpellCommands::change(const QString &replacement, bool all)
{
    if (!m_active || !wordStillThere())
        return;
    const QString word = m_dialog->word();
    // Stored under the exact spelling, so "Teh" is still asked about after "teh" was changed
    // everywhere.
    if (all)
        m_changeAll.insert(word, replacement);
    if (replacement != word) {
        m_ownEdit = true;
        m_word.insertText(replacement);
        m_ownEdit = false;
        markChanged();
        m_from.setPosition(m_word.position());
    } else {
        // An unchanged word is no edit and leaves the note unmarked, but the search must still
        // move past it.
        m_from.setPosition(m_word.selectionEnd());
    }
    next();
}

void SpellCommands::skip()
{
    if (!m_active || !wordStillThere())
        return;
    m_from.setPosition(m_word.selectionEnd());
    next();
}

void SpellCommands::finish(bool cancelled)
{
    // Cleared before the editor is left, so text changes caused by leaving it are not taken for
    // part of a running check.
    m_active = false;
    m_word = QTextCursor();
    m_from = QTextCursor();
    m_end = QTextCursor();
    m_dialog->hide();
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    // With another note in the editor its text must not be taken for the checked one.
    if (m_changed && f.editor.EditedNote == m_note) {
        // the corrected text goes back into the note as the user's edit would
        f.editor.EditorChanged = true;
        f.TntStatusBar1->setPanel(StatusPanels::NoteLines,
                                  FormatCount(qint64(e->document()->blockCount())) + u" *"_s);
        // While the editor has the focus it is not left, and the change flag stays set.
        if (f.focusWidget() != e)
            f.noteEditor().leaveEditor();
    }
    m_changed = false;
    if (!cancelled && !m_quiet)
        ShowDialog(kInformation, f.settings.German ? kSpellCheckEndGerman : kSpellCheckEnd);
    // Sent last, when the state is reset, so a receiver can start a new check.
    emit checkFinished(cancelled);
}

void SpellCommands::miSpellOptClick()
{
    if (f.TnTRichEditURL1->hasFocus())
        f.noteEditor().storeEditor();
    // Called for the options and personal words it reads, which the window needs even when the
    // dictionary is missing.
    ensureDictionary(false);
    SpellOptionsDialog dialog(&f);
    dialog.setGerman(f.settings.German);
    dialog.setOptions(m_options, m_checker.personalWords());
    if (dialog.exec() == QDialog::Accepted) {
        const SpellOptions chosen = dialog.options();
        QString error;
        // The loop walks a copy, as words are removed from the checker on the way. The first
        // failure ends it, so one message appears and not one per word.
        const QStringList ownWords = m_checker.personalWords();
        for (const QString &word : ownWords) {
            if (!dialog.ownWords().contains(word) && !m_checker.removeWord(word, &error)) {
                ShowDialog(kError, error);
                break;
            }
        }
        if (chosen != m_options) {
            m_options = chosen;
            if (!WriteSpellOptions(optionsFile(), m_options, &error))
                ShowDialog(kError, error);
            // Needed here because ensureDictionary passes the options on only when it opens a
            // dictionary, which an unchanged language does not cause.
            m_checker.setOptions(m_options.ignoreCapitals, m_options.ignoreDigits);
            if (SpellLanguage(m_options, f.settings.German) != m_triedLanguage && !ensureDictionary(true))
                m_highlighter->setEnabled(false);
        }
        m_highlighter->refresh();
    }
    f.VST1->setFocus();
}

} // namespace folivo
