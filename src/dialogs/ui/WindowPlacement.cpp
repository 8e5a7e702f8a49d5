#include "dialogs/ui/WindowPlacement.h"

#include "dialogs/ui/ShowDialog.h"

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
