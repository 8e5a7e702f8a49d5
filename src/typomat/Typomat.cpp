/*
 * Carries out a Typomat command line in a fixed order. RunTypomat first puts INI values into the
 * key string, then splits it at the pauses and types each part, and finally goes through the
 * remaining names, starting programs or activating windows. INI values are escaped before the
 * split, so their brackets and signs are not taken for pauses or modifiers. The helpers keep no
 * state between calls; the display, the clock and the INI lookup are reached through the functions
 * in TypomatServices.
 */
#include "typomat/Typomat.h"

#include "lists/IniFile.h"
#include "typomat/KeyString.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace folivo {

// The key names listed here repeat the table in KeyString.cpp by hand; a name added there has to
// be added here too.
QString UsageText()
{
    return u"Sends keystrokes to the focused or to a specific window and activates/starts window/program.\n"
           "\n"
           "Usage:  typomat \"keys\" [\"name(1)\"] [\"name(2)\"] [\"name(3)\"] ...\n"
           "\n"
           "name(1):  the window that receives the keys: its complete title or the beginning of its title"
           " (any case);  \"0\" = none, the keys go to the focused window\n"
           "name(2, 3 ...):  windows to activate, or programs to start when the name contains \".exe\", \".com\","
           " \".bat\" or \".cmd\" or begins with the path of a program (started with its arguments, no shell)\n"
           "\n"
           "Special characters:\n"
           "  +  Shift      ^  Ctrl      %  Alt      for the next key or (group)\n"
           "  ( )  group: keys held with +, ^ or % before it stay down until \")\"\n"
           "  ~  Enter\n"
           "  {NAME}  a named key,   {NAME count}  the key pressed count times\n"
           "  {c}  the character c:  {+} {^} {%} {~} {(} {)} {<} {>} {[} {]} {\"}\n"
           "  {{}  types \"{\",   {}}  types \"}\"\n"
           "  [n]  waits n milliseconds before the rest\n"
           "  [@file,section,key]  the value of key in section of an INI file (\".ini\" added to a name without a dot)\n"
           "\n"
           "Key names:  BACK BACKSPACE BKSP BS BREAK CAPSLOCK CLEAR DEL DELETE DOWN END ENTER ESC ESCAPE"
           " F1 ... F16 HELP HOME INS LEFT NUMLOCK PGDN PGUP PRTSC RIGHT SCROLLLOCK SPACE TAB UP\n"
           "\n"
           "Example:  typomat \"+(abc){LEFT 5}%dr[50]%fo\" \"notepad\""_s;
}

QString NoDisplayText()
{
    return u"No X display is reachable (is DISPLAY set?). Typomat sends keys through the X server;"
           " Wayland sessions are not supported."_s;
}

// "50%" becomes "50{%}", and a brace becomes "{{}" or "{}}", the two forms typeBraces treats
// specially. Each escaped character grows to three, which is why three times the length is
// reserved.
QString EscapeKeyText(const QString &value)
{
    static const QString special = u"+^%<>[]~(){}\""_s;
    QString result;
    result.reserve(value.size() * 3);
    for (const QChar c : value) {
        if (special.contains(c)) {
            result += u'{';
            result += c;
            result += u'}';
        } else {
            result += c;
        }
    }
    return result;
}

QString ExpandIniReferences(QString keys, const IniReader &reader)
{
    for (;;) {
        // The search starts from the beginning after every replacement. A "[" inside a value has
        // become "{[}", so a value that itself contains "[@" does not start another lookup.
        const qsizetype start = keys.indexOf(u"[@"_s);
        if (start < 0)
            break;
        const qsizetype end = keys.indexOf(u']', start);
        if (end < 0)
            break;
        // For "[@conf,Main,User]" the commas are at 4 and 9 of the inner text, giving file "conf",
        // section "Main" and key "User". Missing pieces are passed as empty strings, and any
        // further comma belongs to the key.
        const QString inner = keys.mid(start + 2, end - start - 2);
        const qsizetype comma1 = inner.indexOf(u',');
        const qsizetype comma2 = comma1 < 0 ? -1 : inner.indexOf(u',', comma1 + 1);
        const QString file = comma1 < 0 ? inner : inner.left(comma1);
        const QString section = comma1 < 0 ? QString() : comma2 < 0 ? inner.mid(comma1 + 1) : inner.mid(comma1 + 1, comma2 - comma1 - 1);
        const QString key = comma2 < 0 ? QString() : inner.mid(comma2 + 1);
        const QString value = reader ? reader(file, section, key) : QString();
        keys.replace(start, end - start + 1, EscapeKeyText(value));
    }
    return keys;
}

QString ReadIniValue(const QString &file, const QString &section, const QString &key, const QStringList &folders)
{
    QString name = file;
    // Only the last path component is checked, so "conf.d/app" still becomes "conf.d/app.ini".
    if (!QFileInfo(name).fileName().contains(u'.'))
        name += u".ini"_s;
    QString path;
    if (QDir::isAbsolutePath(name)) {
        path = name;
    } else {
        for (const QString &folder : folders) {
            const QString candidate = QDir(folder).filePath(name);
            // The first folder that has the file decides, even if the key is missing there. main
            // passes the current folder before the program folder.
            if (QFileInfo(candidate).isFile()) {
                path = candidate;
                break;
            }
        }
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    IniFile ini;
    if (!ini.load(path))
        return QString();
    return ini.readString(section, key);
}

// "%dr[50]%fo" gives {"%dr", 50} and {"%fo", 0}. A string that starts with "[50]" yields an empty
// first part, so the pause comes before any key; an empty string yields no parts.
QList<KeyPart> SplitKeyParts(const QString &keys)
{
    QList<KeyPart> parts;
    QString rest = keys;
    while (!rest.isEmpty()) {
        const qsizetype open = rest.indexOf(u'[');
        const qsizetype close = rest.indexOf(u']');
        double milliseconds = 0;
        if (open >= 0 && close > open) {
            bool ok = false;
            const double value = rest.mid(open + 1, close - open - 1).trimmed().toDouble(&ok);
            if (ok && std::isfinite(value))
                milliseconds = value;
        }
        // Also reached when there are no brackets or their content is not a number, since
        // milliseconds is then still 0. The loop ends here, so a later "[50]" in the same rest is
        // not a pause any more.
        if (!(milliseconds >= 1)) {
            parts.append({rest, 0});
            break;
        }
        // Converting a double beyond the range of int is undefined, so large values are capped
        // first; "[1.9]" waits 1 millisecond.
        const int pause = milliseconds >= double(INT_MAX) ? INT_MAX : int(milliseconds);
        parts.append({rest.left(open), pause});
        rest = rest.mid(close + 1).left(1000);
    }
    return parts;
}

// Two passes let an exact title win over an earlier window that only begins with the name: with
// "Notes - a" before "Notes", the name "Notes" finds the second. Within a pass the list order
// decides, and a name longer than 80 characters can match only exactly.
std::optional<quint64> FindWindowByName(const QList<TopLevelWindow> &windows, const QString &name)
{
    for (const TopLevelWindow &window : windows) {
        if (window.title == name)
            return window.id;
    }
    for (const TopLevelWindow &window : windows) {
        if (window.title.left(80).startsWith(name, Qt::CaseInsensitive))
            return window.id;
    }
    return std::nullopt;
}

bool IsProgramParameter(const QString &parameter)
{
    for (const QString &extension : {u".exe"_s, u".com"_s, u".bat"_s, u".cmd"_s}) {
        // The match is case-sensitive and may be anywhere in the parameter, arguments included.
        if (parameter.contains(extension))
            return true;
    }
    const QStringList words = QProcess::splitCommand(parameter);
    // Without a slash the word is taken as a window title, so a bare program name is not looked up
    // in PATH.
    if (words.isEmpty() || !words.first().contains(u'/'))
        return false;
    const QFileInfo program(words.first());
    // The mode bits themselves: running as root, access() calls every file a program.
    return program.isFile()
           && (program.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
}

// services.keyboard must be set, as it is used without a check. The other services may be empty:
// pauses are then skipped, INI values are empty, activation counts as failed and programs are not
// started.
void RunTypomat(const QStringList &parameters, const TypomatServices &services)
{
    if (parameters.isEmpty())
        return;
    const auto pause = [&](int milliseconds) {
        if (services.pause)
            services.pause(milliseconds);
    };
    const auto activate = [&](const QString &name) {
        return services.activateWindowByName && services.activateWindowByName(name);
    };

    const QString keys = ExpandIniReferences(parameters.first(), services.readIni);
    const bool toWindow = parameters.size() > 1 && parameters.at(1) != u"0"_s;
    for (const KeyPart &part : SplitKeyParts(keys)) {
        if (!toWindow) {
            // The window is looked up and activated again for every part, because the focus can
            // change during a pause. If that fails, the part is not typed, but its pause still
            // runs and the next part tries again.
            TypeKeyString(part.keys, *services.keyboard);
        } else if (activate(parameters.at(1))) {
            // Gives the window time to take the focus before the first key arrives.
            pause(150);
            TypeKeyString(part.keys, *services.keyboard);
        }
        if (part.pauseAfter > 0)
            pause(part.pauseAfter);
    }

    // Runs whether or not the keys could be sent, and a name that matches no window does not stop
    // the names after it.
    for (qsizetype i = 2; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        pause(150);
        if (IsProgramParameter(parameter)) {
            // The parameter is a command line: a program and its arguments,
            // split by the usual quoting rules and started without a shell.
            QStringList words = QProcess::splitCommand(parameter);
            if (words.isEmpty() || !services.platform)
                continue;
            // After takeFirst, words holds just the arguments: /usr/bin/app "my file.txt" starts
            // the program with the single argument my file.txt.
            const QString program = words.takeFirst();
            services.platform->startProgram(program, words, QString());
        } else {
            activate(parameter);
        }
    }
}

} // namespace folivo
