#pragma once
// Acting on a modal window the program opens: the action is queued before the
// command runs and carried out inside the window's own event loop.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace folivo::test {

// Runs act on the next modal window of type Window. When no such window is open
// by then, whatever modal window is open is closed, so a test never hangs.
template <typename Window>
void whenShown(std::function<void(Window &)> act, bool *seen = nullptr)
{
    QTimer::singleShot(0, [act = std::move(act), seen] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (seen)
            *seen = window != nullptr;
        if (window) {
            // keys reach the window's shortcuts only while it is the active one
            QApplication::setActiveWindow(window);
            act(*window);
        } else if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            other->reject();
        }
    });
}

} // namespace folivo::test
