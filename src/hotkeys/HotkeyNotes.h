#pragma once
// What the global hotkeys and "Hotkeys to a note" make of texts: the note of
// a note hotkey, the browser rule, the search terms of a search hotkey, the
// rows of the Hotkeys dialog with their stored form in "HotKeys.ini", and the
// note that lists every command's shortcut.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace folivo {

// The seven global hotkeys: settings key "hk<n>", hotkey id n.
inline constexpr int kGlobalHotkeyCount = 7;
inline constexpr int kShowHideHotkey = 3;
// The most terms a search hotkey runs.
inline constexpr int kMaxHotkeyTerms = 20;

// Clipboard texts come with "\n", "\r\n" or "\r" line ends; the notes take
// every one of them as a line break ("\r\n" after this).
QString NormalizeLineBreaks(const QString &text);

// The window title names a web browser: it contains the trimmed, lower-cased
// browser part br1 or br2 (an empty part never matches).
bool IsBrowserTitle(const QString &title, const QString &br1, const QString &br2);

// The note of a note hotkey as it is stored: the expanded template (U+007F
// for its line breaks), the copied text and the page address (empty when
// none). A template that starts with U+007F takes a first line of the copied
// text of at most titleLimit characters as the note's title. Trailing blanks
// go, line breaks become U+007F and one U+007F ends the note.
QString HotkeyNoteLine(const QString &expandedTemplate, const QString &copied, const QString &address,
                       int titleLimit);

// The terms a search hotkey runs: the text split at the link delimiter, at
// most kMaxHotkeyTerms, empty ones left out.
QStringList HotkeySearchTerms(const QString &joinedTerms, const QString &linkDelimiter);

// A filter of search terms (none of the special filters, with notes, on):
// the search hotkey 6 narrows it.
bool IsSearchFilter(const QString &filterText, int filterCount, bool filterOn);

// One row of the Hotkeys dialog: a heading (an empty caption for the empty
// row before a popup menu) or a command with its shortcut and default as text.
struct HotkeyRow {
    QString caption; // with its leading blanks
    bool heading = false;
    QString command; // the command's name; empty for a heading
    QString shortcut; // "Ctrl+Alt+P"; empty: no shortcut
    QString defaultShortcut;
    bool operator==(const HotkeyRow &) const = default;
};

// "HotKeys.ini": section "Keys", key = row number, value = stored number.
inline const QString kHotKeysIni = QStringLiteral("HotKeys.ini");
// The stored numbers by row; empty when the file is missing or unreadable.
QMap<int, int> ReadHotKeysIni(const QString &path);
// Writes the stored numbers of the changed rows; with none the file is
// deleted. False with the system's message when the file cannot be written
// or deleted.
bool WriteHotKeysIni(const QString &path, const QMap<int, int> &changedRows, QString *error);

// The note of "Hotkeys to a note" (as stored, U+007F for line breaks).
QString HotkeysNoteLine(const QList<HotkeyRow> &rows, const QString &dateText, const QString &timeText);

} // namespace folivo
