#pragma once
// The four menus the user builds from list files ("Links", "Filters", "Macros",
// "User"): the line syntax they share, the layout of a menu, the target of an
// entry, the quick filter's narrowing and widening, what is kept of the Links
// and Filters lists at the end of the program, and the arguments a macro hands
// to the key sender.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace folivo {

// One item of a menu built from a list: a separator, an item that runs the entry
// at position (the line's index in the list), or a group that holds its entries
// as a submenu.
struct QuickMenuItem {
    enum class Kind { Separator, Entry, Group };
    Kind kind = Kind::Entry;
    QString caption;
    int position = -1;             // Entry: the index of its line in the list
    std::vector<QuickMenuItem> children; // Group: its entries and separators
    bool operator==(const QuickMenuItem &) const = default;
};

// The menu of a list's lines. A line that is empty or a comment (";" after
// trimming) gives nothing; every other line is an entry as it stands: "-" at
// its start makes a separator; without "~" the entry is caption and target;
// with one "~" the caption is the text before it; with two or more the text
// before the first is a group, the text between the first and the second the
// caption. Consecutive entries of one group share one submenu.
QList<QuickMenuItem> QuickMenuLayout(const QStringList &lines);

// What an entry runs: the text after its last "~", the whole entry without one.
QString QuickMenuTarget(const QString &entry);

// The lines of a Links or Filters list that stay when entries without a caption
// are temporary: lines with "~" or ";", separators ("-" after trimming) and
// empty lines. removed tells whether an entry was left out.
QStringList KeptQuickMenuLines(const QStringList &lines, bool *removed = nullptr);

// The terms a quick filter searches for while a search filter is shown:
// filterText (terms joined by blank, delimiter, blank) with the quick filter's
// terms (joined by the delimiter) added, or taken out again when they are there
// already (letter case is not looked at). The result joins the terms by the
// delimiter.
QString CombineQuickFilter(const QString &filterText, const QString &terms, const QString &delimiter);

// The arguments the key sender gets for a macro: the entry's target read as
// the text between the double quotes of a command line, so that a target
// `keys" "window` names the window the keys go to as a second argument.
QStringList TypomatArguments(const QString &target);

} // namespace folivo
