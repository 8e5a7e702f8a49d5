/*
 * A signal's number travels from the handler through a non-blocking pipe to a socket notifier,
 * whose slot reads it back on the event loop and emits it. Handler and object share the pipe
 * through two globals, and a set g_readEnd also marks that an object is already active.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace folivo {

namespace {

// The pipe's ends; the handler sees only the write end.
int g_readEnd = -1;
volatile sig_atomic_t g_writeEnd = -1;

extern "C" void wakeLoop(int signalNumber)
{
    // write may change errno, and the interrupted code may be about to read its own value.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // a full pipe already holds a request: the byte may be dropped
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

struct TerminationSignals::Previous {
    int number = 0;
    struct sigaction action {};
};

QList<int> TerminationSignals::defaultSignals() { return {SIGTERM, SIGHUP, SIGINT}; }

TerminationSignals::TerminationSignals(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent), m_signals(signalNumbers)
{
    // A second object stays inactive: without a notifier or saved handlers, its destructor leaves
    // the first one's pipe alone.
    if (g_readEnd >= 0)
        return;
    int ends[2];
    // Non-blocking, so that a full pipe never hangs the handler and an empty one ends the loop in
    // readPipe.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    for (const int number : m_signals) {
        struct sigaction action {};
        action.sa_handler = wakeLoop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        auto *previous = new Previous;
        previous->number = number;
        if (::sigaction(number, &action, &previous->action) == 0)
            m_previous.append(previous);
        else
            delete previous;
    }
}

TerminationSignals::~TerminationSignals()
{
    // The former handlers return before the pipe closes, so wakeLoop no longer writes to a closed
    // descriptor.
    for (Previous *previous : std::as_const(m_previous)) {
        ::sigaction(previous->number, &previous->action, nullptr);
        delete previous;
    }
    if (!m_notifier)
        return;
    delete m_notifier;
    ::close(g_writeEnd);
    ::close(g_readEnd);
    g_writeEnd = -1;
    g_readEnd = -1;
}

void TerminationSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(g_readEnd, &byte, 1) == 1)
        emit terminationRequested(int(byte));
}

} // namespace folivo
