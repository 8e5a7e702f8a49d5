#pragma once
// Colours and images as the settings write them.

#include <QColor>
#include <QIcon>
#include <QString>

class QWidget;

namespace folivo::Appearance {

// "$00BBGGRR" (hexadecimal: zero byte, blue, green, red), a decimal number of the
// same layout (negative numbers are system colours), or a colour name.
QColor colorFromSetting(const QString &text, const QColor &fallback = QColor(Qt::white));
QString colorToSetting(const QColor &color);
void setBackground(QWidget *widget, const QString &setting);
// The image of the save button: saved or modified.
QIcon saveIcon(bool modified);

} // namespace folivo::Appearance
