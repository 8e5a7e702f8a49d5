#pragma once

#include <X11/Xlib.h>

namespace folivo {

// Errors of one request sequence (a window that vanished between two requests,
// a window that cannot take the focus, a combination another program holds)
// are counted instead of ending the program.
inline int gX11Errors = 0;

inline int countX11Error(Display *, XErrorEvent *)
{
    ++gX11Errors;
    return 0;
}

class X11ErrorTrap final {
public:
    explicit X11ErrorTrap(Display *display) : m_display(display)
    {
        XSync(m_display, False);
        gX11Errors = 0;
        m_previous = XSetErrorHandler(countX11Error);
    }
    ~X11ErrorTrap()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;
    bool failed()
    {
        XSync(m_display, False);
        return gX11Errors != 0;
    }

private:
    Display *m_display;
    int (*m_previous)(Display *, XErrorEvent *) = nullptr;
};

} // namespace folivo
