#pragma once
// The wait box of a long run over many notes or files: it shows how far the
// run got and lets the user stop it with Esc. While it lives no other input
// reaches the program (a click into the notes list or a shortcut must not
// change the stack halfway through), and the window cannot be closed.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace folivo {

class LongRun final : public QObject {
    Q_OBJECT
public:
    // Opens the wait box with text; a line with the progress follows it.
    explicit LongRun(const QString &text);
    ~LongRun() override;
    Q_DISABLE_COPY_MOVE(LongRun)

    // done of total (total 0: not known); lets pending events run now and then.
    // False once Esc was pressed.
    bool step(qsizetype done, qsizetype total);
    bool stopped() const { return m_stopped; }

    // How often pending events run during the work (0: at every step).
    int eventsEveryMs = 50;

    // The progress line the wait box shows.
    static QString progressText(qsizetype done, qsizetype total);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProgress(qsizetype done, qsizetype total);

    QString m_text;
    QElapsedTimer m_sinceEvents;
    bool m_first = true;
    bool m_stopped = false;
};

} // namespace folivo
