/*
 * Applies the correction rules to one note of the open stack or to a piece of hotkey text. The
 * signal after editing and the menu command both end in ApplyAutoCorrection, which works on the
 * stored note lines and not on the text in the editor. The editor therefore has to be written back
 * first. Both routes and the hotkey text share one rule set, which is read again when the list
 * editor reports a change.
 */
#include "proofing/ui/AutoCorrectionCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/EditorCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "lists/ui/ListEditorCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QApplication>
#include <QListView>
#include <QPointer>

namespace folivo {

using namespace Qt::StringLiterals;

AutoCorrectionCommands::AutoCorrectionCommands(Workbench &workbench, EditorCommands &editor,
                                               ListEditorCommands &listEditor)
    : QObject(&workbench), f(workbench)
{
    connect(&editor, &EditorCommands::autoCorrectionDue, this, &AutoCorrectionCommands::ApplyAutoCorrection);
    connect(&listEditor, &ListEditorCommands::autoCorrectionEdited, this, &AutoCorrectionCommands::loadRules);
}

void AutoCorrectionCommands::registerCommands()
{
    f.commands.add({u"miAutocorrection"_s, tr("&Auto correction"), QKeySequence(Qt::CTRL | Qt::Key_F6),
                    tr("Auto correction of the note"), 0},
                   [this] { miAutocorrectionClick(); });
}

void AutoCorrectionCommands::loadRules()
{
    QString error;
    if (!m_rules.load(f.settings.DataFolder + u"AutoCorr.fvl"_s, &error))
        ShowDialog(kError, error);
}

void AutoCorrectionCommands::ApplyAutoCorrection(int note)
{
    if (note < 0 || note >= f.stack.count() || m_rules.rules().isEmpty())
        return;
    QString corrected;
    {
        WaitCursor wait;
        // Lets the window repaint before the rules run, while keys and clicks stay queued.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        corrected = m_rules.correctNote(f.stack.NoteLines.at(note));
    }
    // Without a difference the stack stays unmodified and the list is not filled again.
    if (corrected == f.stack.NoteLines.at(note))
        return;
    f.stack.NoteLines[note] = corrected;
    // showing the corrected note moves the focus to the notes list; a field the
    // user went to gets it back
    const QPointer<QWidget> focused = QApplication::focusWidget();
    f.notesList().FillNotesList(note);
    f.openStack().SetStackModified(true);
    if (focused && focused != f.TnTRichEditURL1 && focused != f.VST1 && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

void AutoCorrectionCommands::miAutocorrectionClick()
{
    // Has to come first: text still held by the editor alone would miss the correction.
    f.noteEditor().storeEditor();
    if (f.openStack().readOnlyTemp())
        return; // a note shown read only stays as it is
    ApplyAutoCorrection(f.editor.EditedNote);
}

QString AutoCorrectionCommands::correctHotkeyText(const QString &text) const
{
    // The switch is read on each call, so a changed setting counts from the next hotkey on.
    if (!f.settings.flag(u"Local"_s, u"auk"_s))
        return text;
    return AutoCorrectText(text, m_rules.rules());
}

} // namespace folivo
