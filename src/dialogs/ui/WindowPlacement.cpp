#include "dialogs/ui/WindowPlacement.h"

#include "dialogs/ui/ShowDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace folivo {

void CentreOverOwner(QWidget *window)
{
    QRect area;
    if (QWidget *owner = window->parentWidget(); owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

namespace {

// Room for the icon and the buttons a window manager draws beside the title.
constexpr int kFrameButtonsRoom = 128;

class TitleWatcher final : public QObject {
public:
    explicit TitleWatcher(QWidget *window) : QObject(window), m_window(window) { fit(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowTitleChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int needed = TitleWidth(m_window);
        m_window->setMinimumWidth(needed);
        if (m_window->width() < needed)
            m_window->resize(needed, m_window->height());
    }
    QWidget *m_window;
};

bool askSize(const QString &question, int current, int &result)
{
    const QString answer = ShowDialog(kInput, question, QString::number(current));
    bool ok = false;
    const int value = answer.trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return false;
    result = value;
    return true;
}

} // namespace

int TitleWidth(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kFrameButtonsRoom;
}

void KeepTitleVisible(QWidget *window) { window->installEventFilter(new TitleWatcher(window)); }

bool AskWindowWidth(QWidget *window)
{
    int value = 0;
    if (!askSize(QStringLiteral("Width of this window ?\r\n\r\nin pixel"), window->width(), value))
        return false;
    window->resize(value, window->height());
    return true;
}

bool AskWindowHeight(QWidget *window)
{
    int value = 0;
    if (!askSize(QStringLiteral("Height of this window ?\r\n\r\nin pixel"), window->height(), value))
        return false;
    window->resize(window->width(), value);
    return true;
}

} // namespace folivo
