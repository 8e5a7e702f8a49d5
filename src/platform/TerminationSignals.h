#pragma once
// Turns the signals that ask a program to end (SIGTERM from `kill` or a
// shutdown, SIGHUP when the terminal or the session goes away, SIGINT from
// Ctrl+C) into a Qt signal on the event loop, so that the program leaves
// through its normal exit sequence: the stack saved, its lock lifted, the
// settings written. The handler itself only writes the signal's number into a
// pipe, the one thing a handler may safely do; the rest runs in the loop.

#include <QList>
#include <QObject>

class QSocketNotifier;

namespace folivo {

class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on; their former handlers come back when
    // this object goes. One object at a time.
    explicit TerminationSignals(const QList<int> &signalNumbers = defaultSignals(), QObject *parent = nullptr);
    ~TerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TerminationSignals)

    static QList<int> defaultSignals();
    // The signals could be caught (a second object at the same time cannot).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    QList<int> m_signals;
    QSocketNotifier *m_notifier = nullptr;
    struct Previous;
    QList<Previous *> m_previous;
};

} // namespace folivo
