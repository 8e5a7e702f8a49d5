/*
 * Turns characters and virtual key numbers into key events on the X server, and lists or activates
 * top-level windows. open sets the session up once the display and XTest are there, and Private
 * then owns the connection. A character takes two steps: keyForCharacter looks its key symbol up
 * in a table of the current layout group, and sendLayoutKey takes the code found. A virtual key
 * goes from number to symbol to key code within sendVirtualKey. Both ways end in fakeKey, which
 * waits for the server after each event.
 */
#include "platform/x11/X11Session.h"

#include "platform/x11/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

namespace folivo {

namespace {

// X gives Latin-1 characters their own code as key symbol, and other Unicode characters their code
// with 0x01000000 set: U+1E9E becomes 0x01001E9E. Control characters that have a key are picked
// out first, since the rest end as NoSymbol.
KeySym keysymForCharacter(char32_t c)
{
    switch (c) {
    case U'\n':
    case U'\r':
        return XK_Return;
    case U'\t':
        return XK_Tab;
    case U'\b':
        return XK_BackSpace;
    case 0x1B:
        return XK_Escape;
    default:
        break;
    }
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return KeySym(c);
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return NoSymbol;
    return KeySym(0x01000000 | c);
}

// X numbers the symbols of each range without gaps, so an offset is enough: 0x65 is 5 past 0x60
// and gives XK_KP_0 + 5. Letters give the lower-case symbol, the one the key yields without Shift,
// which is a key press of its own.
KeySym keysymForVirtualKey(int key)
{
    if (key >= vk::F1 && key < vk::F1 + 24)
        return XK_F1 + (key - vk::F1);
    if (key >= 'A' && key <= 'Z')
        return XK_a + (key - 'A');
    if (key >= '0' && key <= '9')
        return XK_0 + (key - '0');
    if (key >= 0x60 && key <= 0x69) // the keypad's digits
        return XK_KP_0 + (key - 0x60);
    switch (key) {
    case vk::Break: return XK_Break;
    case vk::Back: return XK_BackSpace;
    case vk::Tab: return XK_Tab;
    case vk::Clear: return XK_Clear;
    case vk::Enter: return XK_Return;
    case vk::Shift: return XK_Shift_L;
    case vk::Control: return XK_Control_L;
    case vk::Alt: return XK_Alt_L;
    case vk::CapsLock: return XK_Caps_Lock;
    case vk::Escape: return XK_Escape;
    case vk::Space: return XK_space;
    case vk::PageUp: return XK_Prior;
    case vk::PageDown: return XK_Next;
    case vk::End: return XK_End;
    case vk::Home: return XK_Home;
    case vk::Left: return XK_Left;
    case vk::Up: return XK_Up;
    case vk::Right: return XK_Right;
    case vk::Down: return XK_Down;
    case vk::Print: return XK_Print;
    case vk::Insert: return XK_Insert;
    case vk::Delete: return XK_Delete;
    case vk::Help: return XK_Help;
    case vk::NumLock: return XK_Num_Lock;
    case vk::ScrollLock: return XK_Scroll_Lock;
    case vk::AltGr: return XK_ISO_Level3_Shift;
    case 0x13: return XK_Pause;
    case 0x2C: return XK_Print; // the print-screen key
    case 0x6A: return XK_KP_Multiply;
    case 0x6B: return XK_KP_Add;
    case 0x6D: return XK_KP_Subtract;
    case 0x6E: return XK_KP_Decimal;
    case 0x6F: return XK_KP_Divide;
    case 0xBA: return XK_semicolon;
    case 0xBB: return XK_equal;
    case 0xBC: return XK_comma;
    case 0xBD: return XK_minus;
    case 0xBE: return XK_period;
    case 0xBF: return XK_slash;
    case 0xC0: return XK_grave;
    case 0xDB: return XK_bracketleft;
    case 0xDC: return XK_backslash;
    case 0xDD: return XK_bracketright;
    case 0xDE: return XK_apostrophe;
    default: return NoSymbol;
    }
}

} // namespace

quint64 KeysymOfVirtualKey(int virtualKey) { return quint64(keysymForVirtualKey(virtualKey)); }

struct X11Session::Private {
    Display *display = nullptr;
    Window root = 0;
    // No group has the number -1, so the first lookup fills the table.
    int cachedGroup = -1;
    QHash<KeySym, LayoutKey> layout; // for cachedGroup

    ~Private()
    {
        if (display)
            XCloseDisplay(display);
    }

    Atom atom(const char *name) { return XInternAtom(display, name, False); }

    // The keys of the layout in the current group: for every keysym the key
    // and the lowest shift level that gives it.
    void loadLayout(int group)
    {
        layout.clear();
        cachedGroup = group;
        int minCode = 0;
        int maxCode = 0;
        XDisplayKeycodes(display, &minCode, &maxCode);
        // Levels are the outer loop so that an unshifted key is taken before a shifted one,
        // whatever their key codes. Within one level the lowest key code wins.
        for (int level = 0; level < 4; ++level) {
            for (int code = minCode; code <= maxCode; ++code) {
                const KeySym sym = XkbKeycodeToKeysym(display, KeyCode(code), group, level);
                if (sym == NoSymbol || layout.contains(sym))
                    continue;
                LayoutKey key;
                key.code = quint32(code);
                // The level is read as two bits, 1 for Shift and 2 for AltGr: level 3 needs both,
                // level 2 AltGr alone.
                key.shift = level & 1;
                key.altGr = level & 2;
                layout.insert(sym, key);
            }
        }
    }

    int currentGroup()
    {
        XkbStateRec state{};
        if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
            return 0;
        return state.group;
    }

    // 0 means that no key gives the symbol. Real X key codes start at 8, so fakeKey can take 0 as
    // nothing to press.
    KeyCode keycodeFor(KeySym sym) { return sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym); }

    void fakeKey(KeyCode code, bool down)
    {
        if (code == 0)
            return;
        XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
        // The wait flag: the server has handled each event before the next.
        XSync(display, False);
    }

    // Appends the window ids held in a property of the root window. True means that the property
    // exists with the right type, even if it lists no window. The length counts 32-bit units, so
    // up to 65536 ids are read.
    bool readWindowList(Atom property, QList<Window> &windows)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, root, property, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) != Success
            || !data) {
            return false;
        }
        const bool ok = type == XA_WINDOW && format == 32;
        if (ok) {
            // Xlib hands out format 32 data as an array of long, also where long has 64 bits, so
            // 32-bit reads would give wrong ids.
            const auto *ids = reinterpret_cast<const unsigned long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                windows.append(Window(ids[i]));
        }
        XFree(data);
        return ok;
    }

    // Takes the UTF-8 title first and falls back to the older WM_NAME when that is absent or
    // empty. The result is empty when neither gives a text.
    QString title(Window window)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, window, atom("_NET_WM_NAME"), 0, 1 << 14, False, atom("UTF8_STRING"), &type,
                               &format, &count, &after, &data) == Success
            && data) {
            const QString text = format == 8 ? QString::fromUtf8(reinterpret_cast<const char *>(data), int(count))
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
        // A positive result counts characters that could not be converted and still comes with a
        // list, hence >= Success. After an error the raw bytes are read as Latin-1.
        if (Xutf8TextPropertyToTextList(display, &property, &list, &listCount) >= Success && list) {
            if (listCount > 0)
                text = QString::fromUtf8(list[0]);
            XFreeStringList(list);
        } else {
            text = QString::fromLatin1(reinterpret_cast<const char *>(property.value), int(property.nitems));
        }
        XFree(property.value);
        return text;
    }

    bool hasWindowManager()
    {
        QList<Window> clients;
        return readWindowList(atom("_NET_CLIENT_LIST"), clients);
    }
};

X11Session::X11Session(std::unique_ptr<Private> p) : d(std::move(p)) {}

X11Session::~X11Session() = default;

std::unique_ptr<X11Session> X11Session::open()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // The display has no owner yet, so this return has to close it by hand.
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    auto p = std::make_unique<Private>();
    p->display = display;
    p->root = DefaultRootWindow(display);
    return std::unique_ptr<X11Session>(new X11Session(std::move(p)));
}

std::optional<LayoutKey> X11Session::keyForCharacter(char32_t character)
{
    const KeySym sym = keysymForCharacter(character);
    if (sym == NoSymbol)
        return std::nullopt;
    const int group = d->currentGroup();
    if (group != d->cachedGroup)
        d->loadLayout(group);
    const auto it = d->layout.constFind(sym);
    if (it == d->layout.constEnd())
        return std::nullopt;
    // A character on an AltGr level is out of reach when no key gives AltGr.
    if (it->altGr && d->keycodeFor(XK_ISO_Level3_Shift) == 0)
        return std::nullopt;
    return *it;
}

// Sends just this key; the shift and altGr of a LayoutKey are left to the caller.
void X11Session::sendLayoutKey(quint32 code, bool down) { d->fakeKey(KeyCode(code), down); }

// A number without a symbol, or a symbol without a key, arrives as code 0, and fakeKey then sends
// nothing.
void X11Session::sendVirtualKey(int virtualKey, bool down, bool)
{
    // X key symbols tell the grey keys from the keypad by themselves, so the
    // extended flag has nothing left to do here.
    d->fakeKey(d->keycodeFor(keysymForVirtualKey(virtualKey)), down);
}

// Flips the lock in the keyboard state instead of pressing the key, and touches only the bits in
// mask: with mask 0x10 and locked modifiers 0x12 the lock is on, so 0x10 is cleared and 0x02 stays
// locked. A mask of 0 means that no modifier is tied to Num Lock.
void X11Session::toggleNumLock()
{
    const unsigned int mask = XkbKeysymToModifiers(d->display, XK_Num_Lock);
    if (mask == 0)
        return;
    XkbStateRec state{};
    if (XkbGetState(d->display, XkbUseCoreKbd, &state) != Success)
        return;
    const bool on = state.locked_mods & mask;
    XkbLockModifiers(d->display, XkbUseCoreKbd, mask, on ? 0 : mask);
    XSync(d->display, False);
}

QList<TopLevelWindow> X11Session::topLevelWindows()
{
    // A listed window may be gone before its title is read, and Xlib's default handler ends the
    // program on such an error.
    X11ErrorTrap trap(d->display);
    QList<Window> windows;
    if (d->readWindowList(d->atom("_NET_CLIENT_LIST_STACKING"), windows)) {
        // EWMH orders this list from bottom to top.
        std::reverse(windows.begin(), windows.end());
    } else if (!d->readWindowList(d->atom("_NET_CLIENT_LIST"), windows)) {
        // No window manager: the mapped children of the root, topmost first.
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(d->display, d->root, &rootReturn, &parent, &children, &count)) {
            // XQueryTree lists the children from bottom to top too, so this counts down. The test
            // comes before the decrement, which keeps the unsigned index valid in the body: a
            // count of 3 visits 2, 1 and 0, a count of 0 nothing.
            for (unsigned int i = count; i-- > 0;) {
                XWindowAttributes attributes{};
                if (XGetWindowAttributes(d->display, children[i], &attributes)
                    && attributes.map_state == IsViewable && !attributes.override_redirect)
                    windows.append(children[i]);
            }
            if (children)
                XFree(children);
        }
    }
    QList<TopLevelWindow> result;
    for (Window window : std::as_const(windows)) {
        const QString title = d->title(window);
        if (!title.isEmpty())
            result.append({quint64(window), title});
    }
    return result;
}

bool X11Session::activateWindow(quint64 id)
{
    X11ErrorTrap trap(d->display);
    const Window window = Window(id);
    if (d->hasWindowManager()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = d->atom("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // the request comes from a tool acting for the user
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d->display, d->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(d->display, window);
        XSetInputFocus(d->display, window, RevertToParent, CurrentTime);
    }
    // Tells whether the trap saw an X error, not whether the window has the focus: a window
    // manager may decline the request.
    return !trap.failed();
}

} // namespace folivo
