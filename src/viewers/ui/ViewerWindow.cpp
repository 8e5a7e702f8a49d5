/*
 * Builds one viewer window around a read-only editor and turns keys, menu choices, activation and
 * the close box into signals that carry the slot number. Nothing here moves, hides or switches
 * viewers: whoever is connected to the signals does that, and the text comes in through showText.
 * The popup menu doubles as the table of keys, since its actions are added to the window as well.
 */
#include "viewers/ui/ViewerWindow.h"

#include "editor/ui/TTnTRichEditURL.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>

namespace folivo {

ViewerWindow::ViewerWindow(int slot, QWidget *parent) : QWidget(parent, Qt::Tool), m_slot(slot)
{
    setObjectName(QStringLiteral("TForm") + QString::number(11 + slot));
    resize(680, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TnTRichEditURL1 = new TTnTRichEditURL(this);
    TnTRichEditURL1->setObjectName(QStringLiteral("TnTRichEditURL1"));
    TnTRichEditURL1->setReadOnly(true);
    TnTRichEditURL1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TnTRichEditURL1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(TnTRichEditURL1);
    connect(TnTRichEditURL1, &TTnTRichEditURL::linkClicked, this, &ViewerWindow::linkClicked);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    // Ties one caption and its keys to the signal they raise. The action is added to the window
    // besides the menu, because the keys of a popup menu that hangs on no menu bar do not work
    // while it is closed.
    const auto add = [this](const QString &caption, QList<QKeySequence> keys, void (ViewerWindow::*signal)(int)) {
        QAction *a = PopupMenu->addAction(caption);
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, signal] { emit(this->*signal)(m_slot); });
    };
    add(tr("To Folivo"), {QKeySequence(Qt::Key_Backspace)}, &ViewerWindow::toFolivo);
    add(tr("To this note"), {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, &ViewerWindow::toThisNote);
    add(tr("Previous note"), {QKeySequence(Qt::Key_Insert)}, &ViewerWindow::previousViewer);
    add(tr("Next note"), {QKeySequence(Qt::Key_Delete)}, &ViewerWindow::nextViewer);
    add(tr("Full height"), {QKeySequence(Qt::Key_Home)}, &ViewerWindow::fullHeight);
    add(tr("Close this viewer"), {QKeySequence(Qt::Key_Escape)}, &ViewerWindow::closeViewer);
    add(tr("Close all viewers"), {QKeySequence(Qt::Key_End)}, &ViewerWindow::closeAllViewers);

    auto *popupKey = new QAction(this);
    popupKey->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space));
    popupKey->setShortcutContext(Qt::WindowShortcut);
    addAction(popupKey);
    connect(popupKey, &QAction::triggered, this, &ViewerWindow::showPopupMenu);
    connect(TnTRichEditURL1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu->popup(TnTRichEditURL1->mapToGlobal(at)); });
}

void ViewerWindow::showText(const QString &text, const QFont &font, const QColor &textColor, const QColor &background)
{
    TnTRichEditURL1->setFont(font);
    QPalette palette = TnTRichEditURL1->palette();
    palette.setColor(QPalette::Text, textColor);
    palette.setColor(QPalette::Base, background);
    TnTRichEditURL1->setPalette(palette);
    TnTRichEditURL1->setText(text);
    TnTRichEditURL1->moveCursor(QTextCursor::Start);
}

// The caption must match the translated text exactly, as the actions were made from tr(). The
// action of Ctrl+Alt+Space is not in the menu and so is not found.
QAction *ViewerWindow::command(const QString &caption) const
{
    for (QAction *a : PopupMenu->actions()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

void ViewerWindow::showPopupMenu() { PopupMenu->popup(frameGeometry().topLeft() + QPoint(16, 46)); }

void ViewerWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives on losing activation too; the check lets the signal out just when
    // the window gained it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated(m_slot);
}

// A close() from code ends here as well and leaves the window shown until a receiver of
// closeViewer hides it.
void ViewerWindow::closeEvent(QCloseEvent *event)
{
    // the close box closes the viewer as Esc does; the controller hides it
    event->ignore();
    emit closeViewer(m_slot);
}

} // namespace folivo
