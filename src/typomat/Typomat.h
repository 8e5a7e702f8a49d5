#pragma once
// The work of Typomat after the command line is split: INI references in the
// key string, parts separated by pauses, sending each part to the focused window
// or to a window found by its title, then activating further windows or starting
// programs. Everything that touches the display, processes or the clock comes in
// through TypomatServices.

#include "platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace folivo {

class KeyboardDevice;

// The title of the usage message box.
inline const QString kTypomatTitle = QStringLiteral(" Typomat 3.4");
QString UsageText();
// Shown instead of doing anything when no X display can be reached.
QString NoDisplayText();

// The characters that mean something in a key string; a value read from an INI
// file gets each of them in braces so that it is typed as it stands.
QString EscapeKeyText(const QString &value);

using IniReader = std::function<QString(const QString &file, const QString &section, const QString &key)>;

// Replaces every "[@file,section,key]" by the escaped value. A "[@" without a
// "]" after it ends the replacing.
QString ExpandIniReferences(QString keys, const IniReader &reader);

// The value of key in section of an INI file; empty when the file, section or
// key is missing. A file name without a dot gets ".ini"; a relative path is
// looked up in each of the folders in turn.
QString ReadIniValue(const QString &file, const QString &section, const QString &key,
                     const QStringList &folders);

// A piece of the key string and the pause that follows it.
struct KeyPart {
    QString keys;
    int pauseAfter = 0; // milliseconds
    bool operator==(const KeyPart &) const = default;
};

// Splits at "[milliseconds]": the text between the first "[" and the first
// "]" is a number of milliseconds (fraction dropped); anything below 1 sends the
// rest as it stands, brackets included. After a pause at most 1000 characters
// of the rest are kept.
QList<KeyPart> SplitKeyParts(const QString &keys);

// The window whose title equals name; else the first whose title, cut to 80
// characters, begins with name ignoring case.
std::optional<quint64> FindWindowByName(const QList<TopLevelWindow> &windows, const QString &name);

// A parameter from the third on is a program to start when it contains ".exe",
// ".com", ".bat" or ".cmd", or when its first word is the path of an executable
// file; any other parameter names a window.
bool IsProgramParameter(const QString &parameter);

struct TypomatServices {
    KeyboardDevice *keyboard = nullptr;
    std::function<bool(const QString &name)> activateWindowByName;
    Platform *platform = nullptr; // starts programs
    std::function<void(int milliseconds)> pause;
    IniReader readIni;
};

// Does the work for parameters (without the program name); at least the key
// string must be there.
void RunTypomat(const QStringList &parameters, const TypomatServices &services);

} // namespace folivo
