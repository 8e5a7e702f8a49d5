/*
 * Turns the lines of a list into a menu tree and works on the text of its entries. The layout
 * gives each entry the index of its line instead of its target, so the target is taken from that
 * line later, and the positions hold only while the list is unchanged. The filter, the kept lines
 * and the macro arguments are worked out independently, from the parameters alone.
 */
#include "notes/QuickMenus.h"

#include "lists/ListFile.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace folivo {

QList<QuickMenuItem> QuickMenuLayout(const QStringList &lines)
{
    QList<QuickMenuItem> menu;
    QString lastGroup;
    bool groupOpen = false; // the last top-level item is the group of lastGroup
    for (int p = 0; p < lines.size(); ++p) {
        const QString &entry = lines.at(p);
        if (IsCommentOrEmpty(entry))
            continue;
        if (entry.startsWith(u'-')) {
            menu.append({QuickMenuItem::Kind::Separator, QString(), -1, {}});
            groupOpen = false;
            continue;
        }
        const qsizetype first = entry.indexOf(u'~');
        if (first < 0) {
            menu.append({QuickMenuItem::Kind::Entry, entry, p, {}});
            groupOpen = false;
            continue;
        }
        // With "Tools~Edit~run.txt" first is 5 and second is 10: the group is "Tools" and the
        // caption is the 4 characters from 6, "Edit".
        const qsizetype second = entry.indexOf(u'~', first + 1);
        if (second < 0) {
            menu.append({QuickMenuItem::Kind::Entry, entry.left(first), p, {}});
            groupOpen = false;
            continue;
        }
        const QString group = entry.left(first);
        // an entry of a group that another item has interrupted opens the group
        // again rather than landing under that item
        if (!groupOpen || group != lastGroup) {
            menu.append({QuickMenuItem::Kind::Group, group, -1, {}});
            lastGroup = group;
            groupOpen = true;
        }
        // groupOpen guarantees that the last item is the right group, since separators and
        // ungrouped entries clear it. Groups A, B, A in three lines give three submenus.
        menu.last().children.push_back({QuickMenuItem::Kind::Entry, entry.mid(first + 1, second - first - 1), p, {}});
    }
    return menu;
}

// Cuts at the last "~" while the layout cuts at the first two, so in "a~b~c~d" the part "c" is
// neither caption nor target.
QString QuickMenuTarget(const QString &entry)
{
    const qsizetype last = entry.lastIndexOf(u'~');
    return last < 0 ? entry : entry.mid(last + 1);
}

QStringList KeptQuickMenuLines(const QStringList &lines, bool *removed)
{
    QStringList kept;
    bool any = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || line.contains(u'~') || line.contains(u';') || trimmed == u"-"_s)
            kept.append(line);
        else
            any = true;
    }
    if (removed)
        *removed = any;
    return kept;
}

QString CombineQuickFilter(const QString &filterText, const QString &terms, const QString &delimiter)
{
    // The delimiters around both texts make only whole terms match. With "|", "ab | cd" becomes
    // "|ab|cd|"; the term "cd" is found at 3 and taken out, leaving "ab", while "c" is not found
    // and is added. Several terms are taken out only when they stand together in the same order.
    QString old = filterText;
    old.replace(u' ' + delimiter + u' ', delimiter);
    old = delimiter + old + delimiter;
    const QString added = delimiter + terms + delimiter;
    QString combined;
    const qsizetype at = old.indexOf(added, 0, Qt::CaseInsensitive);
    if (at < 0)
        combined = old + added;
    else
        combined = old.left(at) + delimiter + old.mid(at + added.size());
    // An empty delimiter would be found in any text and the loop would not end. One pass is not
    // enough for longer runs: "|||" first becomes "||".
    if (!delimiter.isEmpty()) {
        const QString doubled = delimiter + delimiter;
        while (combined.contains(doubled))
            combined.replace(doubled, delimiter);
    }
    // the delimiters around the whole
    return combined.mid(1, combined.size() - 2);
}

QStringList TypomatArguments(const QString &target)
{
    // "--" ends typomat's options, so keys that start with "-" are typed, not read as an option
    return QStringList{u"--"_s} + QProcess::splitCommand(u'"' + target + u'"');
}

} // namespace folivo
