/*
 * Answers the platform requests through /proc, Qt and separate X connections for windows and for
 * hotkeys. Each connection is opened at its first use and tried once; after a failure the methods
 * that need it answer with false, 0, null or an empty result. Window requests run inside an
 * X11ErrorTrap, since another program's window can vanish between two requests. A successful
 * grabHotkey adds to a list of grabs; when the connection's socket wakes the event loop,
 * readEvents matches key presses against that list and the ids go on to hotkeyPressed.
 */
#include "platform/x11/LinuxPlatform.h"

#include "platform/x11/X11Session.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace folivo {

namespace {

// A title is read up to this many bytes; a longer one is cut.
constexpr long kTitleBytes = 64 * 1024;

} // namespace

struct LinuxPlatform::X11Windows {
    Display *display = nullptr;
    Window root = 0;

    ~X11Windows()
    {
        if (display)
            XCloseDisplay(display);
    }

    Atom atom(const char *name) { return XInternAtom(display, name, False); }

    // A property of 32-bit window ids (a window list or the active window).
    bool readWindows(Window window, Atom property, QList<Window> &out)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        // The length counts 32-bit units, so up to 65536 ids are read. A property that does not
        // exist leaves the type at None, which the check below turns into false.
        if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count,
                               &after, &data)
                != Success
            || !data)
            return false;
        const bool ok = type == XA_WINDOW && format == 32;
        if (ok) {
            // Xlib delivers format 32 as an array of long, which takes 8 bytes per item on 64-bit
            // Linux; reading it as 32-bit numbers would split the ids.
            const auto *ids = reinterpret_cast<const unsigned long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                out.append(Window(ids[i]));
        }
        XFree(data);
        return ok;
    }

    // `_NET_WM_NAME` (UTF-8), else `WM_NAME` in its own encoding.
    QString title(Window window)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        // The length is again in 4-byte units: 65536 / 4 = 16384.
        if (XGetWindowProperty(display, window, atom("_NET_WM_NAME"), 0, kTitleBytes / 4, False,
                               atom("UTF8_STRING"), &type, &format, &count, &after, &data)
                == Success
            && data) {
            const QString text = format == 8 && type == atom("UTF8_STRING")
                                     ? QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(count))
                                     : QString();
            XFree(data);
            if (!text.isEmpty())
                return text;
        }
        XTextProperty property{};
        if (!XGetWMName(display, window, &property) || !property.value)
            return QString();
        QString text;
        char **list = nullptr;
        int listCount = 0;
        // Success is 0; a positive result is the number of characters that could not be converted
        // and still comes with a usable list, while a negative one is a failure and leads to the
        // Latin-1 reading below.
        if (property.format == 8 && Xutf8TextPropertyToTextList(display, &property, &list, &listCount) >= Success
            && list) {
            if (listCount > 0)
                text = QString::fromUtf8(list[0]);
            XFreeStringList(list);
        } else if (property.format == 8) {
            text = QString::fromLatin1(reinterpret_cast<const char *>(property.value), qsizetype(property.nitems));
        }
        XFree(property.value);
        return text;
    }

    // Judged by whether the root window carries a client list; an empty list counts too, as
    // readWindows checks the type and not the number of ids.
    bool hasWindowManager()
    {
        QList<Window> clients;
        return readWindows(root, atom("_NET_CLIENT_LIST"), clients);
    }
};

struct LinuxPlatform::X11Hotkeys {
    // One hotkey as the server reports it: a key code and the X modifier mask without the lock
    // bits, which readEvents compares with each key press.
    struct Grab {
        int id = 0;
        KeyCode code = 0;
        unsigned int modifiers = 0;
    };
    Display *display = nullptr;
    Window root = 0;
    QList<Grab> grabs;
    std::unique_ptr<QSocketNotifier> notifier;

    ~X11Hotkeys()
    {
        // The notifier watches the connection's socket, so it has to go before XCloseDisplay
        // closes that socket.
        notifier.reset();
        if (display) {
            releaseAll();
            XCloseDisplay(display);
        }
    }

    // The lock modifiers a grab must not depend on: Caps Lock, and Num Lock
    // (Mod2 on nearly every keyboard map).
    static constexpr unsigned int kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

    // Undoes the four grabs that grabHotkey makes for one hotkey. With Ctrl (mask 4) these are the
    // masks 4, 6, 20 and 22.
    void ungrab(const Grab &g)
    {
        for (unsigned int lock : kLockVariants)
            XUngrabKey(display, g.code, g.modifiers | lock, root);
    }

    void releaseAll()
    {
        for (const Grab &g : std::as_const(grabs))
            ungrab(g);
        grabs.clear();
        // Xlib buffers requests; the sync sends them and waits, so the keys are free again when
        // this returns.
        XSync(display, False);
    }

    // The key events of the grabs, each reported after the current event
    // has been handled (a hotkey's action waits for other programs).
    void readEvents(const std::function<void(int)> &report)
    {
        QList<int> pressed;
        // The queue is emptied in one go: Xlib may take several events off the socket at once, and
        // the notifier would not fire again for those already in memory.
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type != KeyPress)
                continue;
            // The state also carries lock and mouse button bits. Ctrl with Num Lock on arrives as
            // 20 and is cut to 4, the value stored in the grab.
            const unsigned int modifiers = event.xkey.state & (ShiftMask | ControlMask | Mod1Mask);
            for (const Grab &g : std::as_const(grabs)) {
                if (g.code == event.xkey.keycode && g.modifiers == modifiers)
                    pressed.append(g.id);
            }
        }
        for (int id : std::as_const(pressed)) {
            // The lambda holds its own copies of report and id, because both the list and the
            // reference are gone by the time the timer runs.
            QTimer::singleShot(0, qApp, [report, id] {
                if (report)
                    report(id);
            });
        }
    }
};

LinuxPlatform::LinuxPlatform() = default;

LinuxPlatform::~LinuxPlatform() { delete m_windows; }

LinuxPlatform::X11Hotkeys *LinuxPlatform::hotkeys()
{
    if (!m_hotkeysTried) {
        // Set before the attempt, so that a refused session or a missing display is not tried
        // again; later calls return the null pointer.
        m_hotkeysTried = true;
        // Under Wayland an X display may exist for older programs, but a grab
        // there sees none of the keys of the desktop: hotkeys stay off.
        const bool x11Session = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                    ? QGuiApplication::platformName() == QStringLiteral("xcb")
                                    : qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!x11Session)
            return nullptr;
        if (Display *display = XOpenDisplay(nullptr)) {
            m_hotkeys = std::make_unique<X11Hotkeys>();
            m_hotkeys->display = display;
            m_hotkeys->root = DefaultRootWindow(display);
            m_hotkeys->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
            X11Hotkeys *h = m_hotkeys.get();
            QObject::connect(h->notifier.get(), &QSocketNotifier::activated, [this, h] {
                h->readEvents([this](int id) {
                    // hotkeyPressed is looked up at the moment of the press, so it may be set or
                    // replaced after the first grab.
                    if (hotkeyPressed)
                        hotkeyPressed(id);
                });
            });
        }
    }
    return m_hotkeys.get();
}

bool LinuxPlatform::hotkeysAvailable() { return hotkeys() != nullptr; }

bool LinuxPlatform::grabHotkey(int id, int virtualKey, int modifiers)
{
    X11Hotkeys *h = hotkeys();
    if (!h)
        return false;
    const KeySym sym = KeySym(KeysymOfVirtualKey(virtualKey));
    // XKeysymToKeycode gives 0 when no key of the current map carries the symbol; such a key is
    // refused here before anything is grabbed.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(h->display, sym);
    if (code == 0)
        return false;
    X11Hotkeys::Grab grab;
    grab.id = id;
    grab.code = code;
    // Translates the bits one by one, as the numbers differ: HotkeyShift | HotkeyAlt is 1 | 4 = 5,
    // and the X mask becomes 1 | 8 = 9.
    grab.modifiers = ((modifiers & HotkeyShift) ? ShiftMask : 0) | ((modifiers & HotkeyControl) ? ControlMask : 0)
                     | ((modifiers & HotkeyAlt) ? Mod1Mask : 0);
    bool refused = false;
    {
        // XGrabKey returns before the server has answered, so a refusal shows up only once
        // failed() has synced. One refused lock variant refuses the whole hotkey, and the variants
        // that did succeed are given back.
        X11ErrorTrap trap(h->display);
        for (unsigned int lock : X11Hotkeys::kLockVariants)
            XGrabKey(h->display, code, grab.modifiers | lock, h->root, False, GrabModeAsync, GrabModeAsync);
        // another program holds the combination: BadAccess
        refused = trap.failed();
        if (refused)
            h->ungrab(grab);
    }
    if (refused)
        return false;
    h->grabs.append(grab);
    return true;
}

void LinuxPlatform::releaseHotkeys()
{
    // Asks the member and not hotkeys(), so that releasing does not open a connection when nothing
    // was ever grabbed.
    if (m_hotkeys)
        m_hotkeys->releaseAll();
}

KeyboardDevice *LinuxPlatform::keyboard()
{
    if (!m_keyboardTried) {
        m_keyboardTried = true;
        // Uses the same session test as the hotkeys, so under Wayland there is no keyboard even if
        // an X display exists.
        if (hotkeysAvailable())
            m_keyboard = X11Session::open();
    }
    return m_keyboard.get();
}

LinuxPlatform::X11Windows *LinuxPlatform::windows()
{
    if (!m_windowsTried) {
        m_windowsTried = true;
        if (Display *display = XOpenDisplay(nullptr)) {
            m_windows = new X11Windows;
            m_windows->display = display;
            m_windows->root = DefaultRootWindow(display);
        }
    }
    return m_windows;
}

bool LinuxPlatform::isProcessRunning(const QString &name)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        QFile comm(QStringLiteral("/proc/") + pid + QStringLiteral("/comm"));
        // The kernel ends the name with a newline, hence trimmed(). A process that ended since the
        // listing fails to open and is passed over.
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            return true;
    }
    return false;
}

bool LinuxPlatform::startProgram(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool LinuxPlatform::openWithDefaultHandler(const QString &pathOrUrl)
{
    // Anything without a scheme is taken as a local path, so a # or % in a file name such as
    // /tmp/a#1.txt stays part of the name instead of being parsed as part of an address.
    const QUrl url = pathOrUrl.contains(QStringLiteral("://")) || pathOrUrl.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(pathOrUrl)
                         : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

// The window manager's stacking list, topmost first; without a window manager
// the mapped children of the root window.
QList<TopLevelWindow> LinuxPlatform::topLevelWindows()
{
    X11Windows *x = windows();
    if (!x)
        return {};
    X11ErrorTrap trap(x->display);
    QList<Window> list;
    if (x->readWindows(x->root, x->atom("_NET_CLIENT_LIST_STACKING"), list)) {
        // The property lists the windows from bottom to top. XQueryTree uses the same order, which
        // is why the loop below counts down.
        std::reverse(list.begin(), list.end());
    } else {
        list.clear();
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(x->display, x->root, &rootReturn, &parent, &children, &count)) {
            // The test comes before the decrement, which keeps the unsigned index from wrapping: a
            // count of 3 visits 2, 1, 0 and a count of 0 visits nothing.
            for (unsigned int i = count; i-- > 0;) {
                XWindowAttributes attributes{};
                // Windows with override_redirect are typically menus and tooltips that bypass
                // window management, so they are left out.
                if (XGetWindowAttributes(x->display, children[i], &attributes) && attributes.map_state == IsViewable
                    && !attributes.override_redirect)
                    list.append(children[i]);
            }
            if (children)
                XFree(children);
        }
    }
    QList<TopLevelWindow> result;
    for (Window window : std::as_const(list)) {
        const QString title = x->title(window);
        // Drops untitled windows, and also those that vanished after the list was read, since
        // their title comes back empty.
        if (!title.isEmpty())
            result.append({quint64(window), title});
    }
    return result;
}

quint64 LinuxPlatform::foregroundWindow()
{
    X11Windows *x = windows();
    if (!x)
        return 0;
    X11ErrorTrap trap(x->display);
    QList<Window> active;
    // A window manager may report 0 here when no window is active; that 0 is returned as it is,
    // without asking for the input focus.
    if (x->readWindows(x->root, x->atom("_NET_ACTIVE_WINDOW"), active) && !active.isEmpty())
        return quint64(active.first());
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x->display, &focus, &revert);
    // None is 0 and PointerRoot is 1, neither of them a window; real ids are larger.
    return focus > PointerRoot ? quint64(focus) : 0;
}

QString LinuxPlatform::windowTitle(quint64 id)
{
    X11Windows *x = windows();
    if (!x || id == 0)
        return QString();
    X11ErrorTrap trap(x->display);
    const QString title = x->title(Window(id));
    return trap.failed() ? QString() : title;
}

// The first call has finished, and its error trap with it, before the second begins, so the shared
// error count is not mixed. Without an active window the id is 0 and the title empty.
QString LinuxPlatform::foregroundWindowTitle() { return windowTitle(foregroundWindow()); }

bool LinuxPlatform::activateWindow(quint64 id)
{
    X11Windows *x = windows();
    if (!x || id == 0)
        return false;
    X11ErrorTrap trap(x->display);
    const Window window = Window(id);
    if (x->hasWindowManager()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x->atom("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // asked for by the user through a tool
        event.xclient.data.l[1] = CurrentTime;
        // The message goes to the root window with the masks a window manager listens for. It is a
        // request, which the manager may decline.
        XSendEvent(x->display, x->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(x->display, window);
        XSetInputFocus(x->display, window, RevertToParent, CurrentTime);
    }
    // True means that the server reported no error, not that the window is now in front.
    return !trap.failed();
}

bool LinuxPlatform::createDesktopShortcut(const QString &name, const QString &program)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QDir().mkpath(desktop))
        return false;
    QFile file(desktop + QLatin1Char('/') + name + QStringLiteral(".desktop"));
    // A launcher of the same name is replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name
                         + QStringLiteral("\nExec=\"") + program + QStringLiteral("\"\nTerminal=false\n");
    file.write(text.toUtf8());
    file.close();
    // Many desktops start a launcher only when it is marked executable.
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

} // namespace folivo
