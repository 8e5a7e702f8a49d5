#pragma once
// Windows open centred over their owner while it is visible, otherwise on the screen.

class QWidget;

namespace folivo {

void CentreOverOwner(QWidget *window);

// The width a window needs so that the title bar shows its whole title: the
// title in a bold font plus room for the frame's icon and buttons.
int TitleWidth(const QWidget *window);
// Keeps the window at least that wide, now and whenever its title changes.
void KeepTitleVisible(QWidget *window);

// Ctrl+W and Ctrl+H of the list windows: ask for the window's width or height
// in pixels (the current size as default) and resize it. Returns false, and
// leaves the window as it is, for Esc, text that is no number, or a size of 0.
bool AskWindowWidth(QWidget *window);
bool AskWindowHeight(QWidget *window);

} // namespace folivo
