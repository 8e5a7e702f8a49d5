/*
 * Sends a ClientMessage over a second X connection and runs the Qt event loop until a native event
 * filter sees it arrive. The server queues a client's events in order, so input queued earlier has
 * been read by then.
 */
#include "X11Settle.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace folivo::test {

namespace {

class MarkerWatch final : public QAbstractNativeEventFilter {
public:
    explicit MarkerWatch(xcb_atom_t atom) : m_atom(atom) {}
    bool seen = false;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events made by XSendEvent, as the marker is: 0xA1 & 0x7F gives 33,
        // XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        if (reinterpret_cast<const xcb_client_message_event_t *>(event)->type != m_atom)
            return false;
        seen = true;
        return true;
    }

private:
    xcb_atom_t m_atom;
};

} // namespace

void SettleX11Events(QWindow *window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // Atoms are server-wide, so this number also matches on Qt's own connection.
    const Atom atom = XInternAtom(display, "FOLIVO_TEST_SETTLED", False);
    MarkerWatch watch{xcb_atom_t(atom)};
    QCoreApplication::instance()->installNativeEventFilter(&watch);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window->winId());
    event.xclient.message_type = atom;
    event.xclient.format = 32;
    // no event mask: the event goes to the client that made the window, this one
    XSendEvent(display, Window(window->winId()), False, NoEventMask, &event);
    // XSendEvent only buffers the request; this round trip makes the server process it before the
    // wait begins.
    XSync(display, False);
    XCloseDisplay(display);

    // There is no timeout, so the window must belong to this process.
    while (!watch.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    // the loop hands the key events it took in to the widgets in its next pass
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace folivo::test
