/*
 * Turns one key press into the text of a whole combination: what is pressed replaces what the
 * field held, so the owner reads a complete hotkey, or an empty string for none, through the
 * ordinary text of the line edit.
 */
#include "settings/ui/HotkeyEdit.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace folivo {

HotkeyEdit::HotkeyEdit(bool everyKey, QWidget *parent) : QLineEdit(parent), m_everyKey(everyKey)
{
    setReadOnly(true);
    // the caret of a read-only field would suggest typing
    setCursor(Qt::ArrowCursor);
    setPlaceholderText(tr("None"));
}

void HotkeyEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier
                                                            | Qt::AltModifier | Qt::MetaModifier);
    // A modifier alone is half a combination, so the earlier text stays until another key follows.
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
        return;
    default:
        break;
    }
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // With Shift held these two keys are stored like others: Shift+Delete becomes
            // "Alt+Shift+Del" when m_everyKey is false.
            if (modifiers == Qt::NoModifier) {
                clear();
                return;
            }
            break;
        default:
            break;
        }
        if (!m_everyKey)
            modifiers |= Qt::AltModifier;
    }
    // PortableText does not change with the interface language.
    setText(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(QKeySequence::PortableText));
}

} // namespace folivo
