/*
 * Translates between settings text and Qt's colours and fonts, and puts them on widgets through
 * their palette. colorFromSetting does the reading for the widget helpers here, so they accept the
 * same spellings.
 */
#include "workbench/Appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace folivo::Appearance {

QColor colorFromSetting(const QString &text, const QColor &fallback)
{
    const QString t = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(QLatin1Char('$')))
        value = t.mid(1).toLongLong(&ok, 16);
    else
        value = t.toLongLong(&ok, 10);
    if (ok) {
        if (value < 0) // a system colour such as the window text colour
            return QApplication::palette().color(QPalette::WindowText);
        // Red is the lowest byte: $00FF8000 gives red 0, green 128, blue 255. The top byte is
        // ignored.
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    // Text that is no number is taken as a name without its "cl": "clRed" becomes "Red". An
    // unknown name gives the fallback.
    QString name = t;
    if (name.startsWith(QLatin1String("cl"), Qt::CaseInsensitive))
        name = name.mid(2);
    const QColor named = QColor::fromString(name);
    return named.isValid() ? named : fallback;
}

QString colorToSetting(const QColor &color)
{
    // The same byte order as in reading: red 255, green 128, blue 0 gives "$000080FF". Alpha is
    // dropped.
    const quint32 bgr = quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
    return QLatin1Char('$') + QStringLiteral("%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

void setBackground(QWidget *widget, const QString &setting)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colorFromSetting(setting));
    widget->setPalette(palette);
}

QFont fontFromSetting(const QString &name, int size, int style)
{
    QFont font(name);
    if (size > 0)
        font.setPointSize(size);
    // The bits add up, so style 5 is bold and underlined.
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

void setFontAndColor(QWidget *widget, const QFont &font, const QString &colorSetting)
{
    widget->setFont(font);
    QPalette palette = widget->palette();
    const QColor text = colorFromSetting(colorSetting, QApplication::palette().color(QPalette::Text));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QIcon saveIcon(bool modified)
{
    return QApplication::style()->standardIcon(modified ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogApplyButton);
}

} // namespace folivo::Appearance
