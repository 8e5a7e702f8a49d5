#pragma once
// The files a first run writes: the welcome note of the home stack, the default
// templates, auto correction rules and picker entries.

#include <QDate>
#include <QString>
#include <QStringList>

namespace folivo {

// One note line: the program's name, the date line with today and the tags of
// a first note, then a short introduction (U+007F between the lines).
QString WelcomeNote(const QDate &today);
// "Templates.fvl" when it is missing; dateFormat is the setting "dat".
QStringList DefaultTemplateLines(const QString &dateFormat);
// "AutoCorr.fvl" when it is missing (14 lines).
QStringList DefaultAutoCorrLines();
// The picker list when "Picker.fvl" is missing.
QStringList DefaultPickerEntries();

} // namespace folivo
