#pragma once
// Windows open centred over their owner while it is visible, otherwise on the screen.

class QWidget;

namespace folivo {

void CentreOverOwner(QWidget *window);

} // namespace folivo
