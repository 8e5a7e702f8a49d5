/*
 * Lets a command's shortcut win over a menu title's access key and gives some commands a second
 * key. Qt sends a ShortcutOverride before its shortcut handling; eventFilter uses it to look for a
 * menu title and a command on the same key, remembers the command and accepts the event. The
 * KeyPress that follows then runs the remembered command and goes no further. The two events share
 * m_pending and m_pendingKey, so a press counts only after its own override. commandFor relies on
 * ShortcutActiveAt to decide whether a shortcut reaches the focused widget.
 */
#include "app/ui/ShortcutsFirst.h"

#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace folivo {

bool ShortcutActiveAt(const QAction &action, const QWidget *focus)
{
    // Without a focused widget there is no place to test the owners against, so the answer is no.
    if (!focus || !action.isEnabled())
        return false;
    const QList<QObject *> owners = action.associatedObjects();
    for (QObject *owner : owners) {
        auto *widget = qobject_cast<QWidget *>(owner);
        if (!widget)
            continue;
        switch (action.shortcutContext()) {
        case Qt::WidgetShortcut:
            if (widget == focus)
                return true;
            break;
        case Qt::WidgetWithChildrenShortcut:
            if (widget == focus || widget->isAncestorOf(focus))
                return true;
            break;
        // Both contexts are tested against the focused window. A menu is passed over as an owner,
        // so a window command needs another visible owner there; TForm1::makeShortcutsReachable
        // supplies the main window itself.
        case Qt::WindowShortcut:
        case Qt::ApplicationShortcut:
            // a menu of the window counts as the window
            if (qobject_cast<QMenu *>(widget))
                break;
            if (widget->window() == focus->window() && widget->isVisible())
                return true;
            break;
        }
    }
    return false;
}

void AddSecondShortcuts(Workbench &window)
{
    const std::pair<const char *, QKeyCombination> seconds[] = {
        {"miFilterHis", Qt::CTRL | Qt::SHIFT | Qt::Key_H},   {"miPath", Qt::CTRL | Qt::SHIFT | Qt::Key_F5},
        {"miFilterBmk", Qt::CTRL | Qt::SHIFT | Qt::Key_F7},   {"miInvFilter", Qt::CTRL | Qt::SHIFT | Qt::Key_F8},
        {"miJoin", Qt::CTRL | Qt::SHIFT | Qt::Key_F9},        {"miSplit", Qt::CTRL | Qt::SHIFT | Qt::Key_F10},
        {"miRollUp", Qt::CTRL | Qt::SHIFT | Qt::Key_F11},     {"miRollback", Qt::CTRL | Qt::SHIFT | Qt::Key_F12},
        {"toTagslist", Qt::CTRL | Qt::SHIFT | Qt::Key_T},     {"miDuplicates", Qt::CTRL | Qt::SHIFT | Qt::Key_D},
    };
    for (const auto &[name, second] : seconds) {
        QAction *a = window.action(QString::fromLatin1(name));
        if (!a || a->shortcut().isEmpty())
            continue;
        // The first key stays at the head of the list, so a second run would read the same key
        // again and build the same text.
        const QKeySequence first = a->shortcut();
        a->setShortcuts({first, QKeySequence(second)});
        // a menu shows the text after a tab as the item's keys
        a->setText(QString(a->text()).section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t')
                   + first.toString(QKeySequence::NativeText) + QStringLiteral(", ")
                   + QKeySequence(second).toString(QKeySequence::NativeText));
    }
}

ShortcutsFirst::ShortcutsFirst(Workbench &window) : QObject(&window), f(window)
{
    qApp->installEventFilter(this);
}

ShortcutsFirst::~ShortcutsFirst()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QKeyCombination ShortcutsFirst::combinationOf(const QKeyEvent &event)
{
    // Keys on the number pad carry an extra modifier; without it they compare equal to a shortcut
    // written for the main keys.
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
}

QAction *ShortcutsFirst::commandFor(QKeyCombination key, const QWidget *focus) const
{
    for (const QString &name : f.commands.names()) {
        QAction *a = f.action(name);
        if (!a || !a->isEnabled())
            continue;
        // Sequences of several strokes are passed over. When two commands fit, the earlier one in
        // names() wins.
        for (const QKeySequence &shortcut : a->shortcuts()) {
            if (shortcut.count() == 1 && shortcut[0] == key && ShortcutActiveAt(*a, focus))
                return a;
        }
    }
    return nullptr;
}

bool ShortcutsFirst::menuBarClaims(QKeyCombination key) const
{
    if (!(key.keyboardModifiers() & Qt::AltModifier))
        return false;
    // The whole combination must match: "E&xtras" gives Alt+X, so Alt+X is claimed and Alt+Shift+X
    // is not.
    const QKeySequence wanted(key);
    for (QAction *title : f.menuBar()->actions()) {
        if (title->isVisible() && title->isEnabled() && QKeySequence::mnemonic(title->text()) == wanted)
            return true;
    }
    return false;
}

bool ShortcutsFirst::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Dialogs keep their own keys, and an open popup menu keeps its letters.
    if (!widget || widget->window() != &f || QApplication::activePopupWidget())
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QKeyCombination key = combinationOf(*keyEvent);
    if (type == QEvent::ShortcutOverride) {
        // Forgets a command whose key press never came.
        m_pending = nullptr;
        if (!menuBarClaims(key))
            return false;
        QAction *command = commandFor(key, widget);
        if (!command)
            return false;
        // the key press that follows goes to the widget, and is taken there
        m_pending = command;
        m_pendingKey = key;
        event->accept();
        return true;
    }
    if (!m_pending || m_pendingKey != key)
        return false;
    // Cleared before the trigger, because a command may open a dialog and bring new key events in
    // here; the QPointer notices if the action is deleted.
    QPointer<QAction> command = m_pending;
    m_pending = nullptr;
    if (command && command->isEnabled())
        command->trigger();
    return true;
}

} // namespace folivo
