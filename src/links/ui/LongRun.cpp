/*
 * Puts up a wait box and keeps the program responsive while a caller's loop works. The constructor
 * opens the box and sets an event filter on the application; the loop then calls step(), which at
 * intervals renews the label and runs pending events. Those events pass through the filter, which
 * swallows input and turns Esc into the flag that step() returns. The destructor undoes both.
 */
#include "links/ui/LongRun.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/TForm0.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace folivo {

LongRun::LongRun(const QString &text) : m_text(text)
{
    ShowDialog(kWaitBox, m_text + u"\r\n\r\n"_s + progressText(0, 0));
    qApp->installEventFilter(this);
    m_sinceEvents.start();
}

LongRun::~LongRun()
{
    qApp->removeEventFilter(this);
    CloseWaitBox();
}

QString LongRun::progressText(qsizetype done, qsizetype total)
{
    const QString count = FormatCount(qint64(done));
    return (total > 0 ? count + u" / "_s + FormatCount(qint64(total)) : count) + u"   -   Esc = Stop"_s;
}

void LongRun::showProgress(qsizetype done, qsizetype total)
{
    TForm0 *box = TForm0::waitBox();
    if (!box)
        return;
    QLabel *label = box->Label1;
    label->setText(m_text + u"\r\n\r\n"_s + progressText(done, total));
    const QSize wanted = label->sizeHint();
    // The box only grows: a label 200 wide that wants 230 adds 30 to label and box alike, and a
    // shorter text leaves both as they are.
    if (wanted.width() > label->width()) {
        const int grow = wanted.width() - label->width();
        label->resize(wanted.width(), label->height());
        box->setFixedSize(box->width() + grow, box->height());
    }
}

bool LongRun::step(qsizetype done, qsizetype total)
{
    // The first call gets through whatever the timer says. The timer restarts after the events
    // ran, so their own time does not count towards the next interval.
    if (m_first || m_sinceEvents.elapsed() >= eventsEveryMs) {
        m_first = false;
        showProgress(done, total);
        QCoreApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_stopped;
}

bool LongRun::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // taken here, so that no shortcut runs a command in the middle
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            m_stopped = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace folivo
