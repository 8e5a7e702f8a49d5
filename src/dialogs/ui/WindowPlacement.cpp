#include "dialogs/ui/WindowPlacement.h"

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

} // namespace folivo
