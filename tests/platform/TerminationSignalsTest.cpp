// The signals that ask the program to end arrive as a Qt signal on the event
// loop, and the handlers that were there before come back afterwards.
#include "platform/TerminationSignals.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

using namespace folivo;

TEST(TerminationSignals, eachSignalWakesTheLoopWithItsNumber)
{
    TerminationSignals signalsCaught;
    ASSERT_TRUE(signalsCaught.isActive());
    QSignalSpy requested(&signalsCaught, &TerminationSignals::terminationRequested);
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        requested.clear();
        ASSERT_EQ(::raise(number), 0); // the process lives on: the handler only writes to the pipe
        ASSERT_TRUE(requested.wait(5000));
        ASSERT_EQ(requested.size(), 1);
        EXPECT_EQ(requested.at(0).at(0).toInt(), number);
    }
}

namespace {
sighandler_t currentHandler(int number)
{
    struct sigaction now {};
    ::sigaction(number, nullptr, &now);
    return now.sa_handler;
}
} // namespace

TEST(TerminationSignals, formerHandlersComeBackAndASecondObjectStaysInactive)
{
    const auto previous = std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals first({SIGHUP});
        TerminationSignals second({SIGHUP});
        EXPECT_TRUE(first.isActive());
        EXPECT_FALSE(second.isActive());
        EXPECT_NE(currentHandler(SIGHUP), SIG_IGN);
    }
    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, previous);
}
