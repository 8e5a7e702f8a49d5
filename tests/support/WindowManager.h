#pragma once
// A real window manager (openbox) for the tests that run under Xvfb: started once
// per test program and ready only when it manages new windows.
#include "platform/x11/LinuxPlatform.h"

#include <QProcess>
#include <QString>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>

namespace folivo::test {

class WindowManager final {
public:
    // Only a bound for a broken run; nothing here is timed.
    static constexpr int kPatience = 60000;

    explicit WindowManager(Display *display) : m_display(display)
    {
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }
    ~WindowManager()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // The window manager announces itself a moment before it manages windows,
    // and a window mapped in between is never managed: small windows are mapped
    // until one shows in its list.
    bool ready()
    {
        if (!m_process.waitForStarted() || !QTest::qWaitFor([this] { return announced(); }, kPatience))
            return false;
        LinuxPlatform platform;
        for (int attempt = 0; attempt < 30; ++attempt) {
            const Window probe = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 10, 10, 0, 0, 0);
            XStoreName(m_display, probe, "probe");
            XMapWindow(m_display, probe);
            XFlush(m_display);
            const bool managed = QTest::qWaitFor(
                [&] {
                    const QList<TopLevelWindow> windows = platform.topLevelWindows();
                    return std::any_of(windows.begin(), windows.end(),
                                       [&](const TopLevelWindow &w) { return w.id == quint64(probe); });
                },
                2000);
            XDestroyWindow(m_display, probe);
            XFlush(m_display);
            if (managed)
                return true;
        }
        return false;
    }

private:
    bool announced() const
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        const bool found = XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW,
                                              &type, &format, &count, &after, &data)
                               == Success
                           && data && count == 1;
        if (data)
            XFree(data);
        return found;
    }

    Display *m_display;
    QProcess m_process;
};

} // namespace folivo::test
