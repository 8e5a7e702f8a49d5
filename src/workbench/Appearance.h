#pragma once
// Colours and images as the settings write them.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QWidget;

namespace folivo::Appearance {

// "$00BBGGRR" (hexadecimal: zero byte, blue, green, red), a decimal number of the
// same layout (negative numbers are system colours), or a colour name.
QColor colorFromSetting(const QString &text, const QColor &fallback = QColor(Qt::white));
QString colorToSetting(const QColor &color);
void setBackground(QWidget *widget, const QString &setting);
// A font of the settings: family name, size in points, style bits (1 bold,
// 2 italic, 4 underline, 8 strike-out).
QFont fontFromSetting(const QString &name, int size, int style);
// The font and the text colour of a widget ("Color" of an "Fnt" section).
void setFontAndColor(QWidget *widget, const QFont &font, const QString &colorSetting);
// The image of the save button: saved or modified.
QIcon saveIcon(bool modified);

} // namespace folivo::Appearance
