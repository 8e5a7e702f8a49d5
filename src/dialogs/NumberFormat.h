#pragma once
// Counts shown in lists, captions and the status bar: "###,###,##0", with the
// thousands separator of the user's locale (",", when the locale has none).

#include <QLocale>
#include <QString>

#include <cmath>

namespace folivo {

inline QLocale CountLocale()
{
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale;
}

inline QString FormatCount(qint64 value) { return CountLocale().toString(value); }
// Rounded half away from zero, as the count pattern does with a fraction.
inline QString FormatCount(double value) { return FormatCount(qint64(std::llround(value))); }

} // namespace folivo
