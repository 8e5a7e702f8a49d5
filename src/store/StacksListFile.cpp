/*
 * Turns the lines of the stacks list file into entries and back. Reading goes through
 * ParseStacksList, which splits each line and then asks a callback whether the stack exists, so
 * the parsing itself touches no disk. Writing joins the three fields of each entry and hands all
 * lines over at once. No state is kept between calls; the caller owns the list.
 */
#include "store/StacksListFile.h"

#include "store/StackFile.h"

#include <QFileInfo>

namespace folivo {

namespace {

// Blanks and control characters at either end (U+007F is not one of them).
QString trimBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= u' ')
        ++start;
    while (end > start && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.sliced(start, end - start).toString();
}

} // namespace

bool IsHeadline(const QString &name, const QString &separator)
{
    // front() needs a non-empty string, so both tests come first. With an empty separator no entry
    // is a headline.
    return !separator.isEmpty() && !name.isEmpty() && name.front() == separator.front();
}

QString StacksListLine(const StackEntry &entry)
{
    return trimBlanks(entry.name) + kNoteBreak + trimBlanks(entry.comment) + kNoteBreak + trimBlanks(entry.count);
}

StackEntry ParseStacksListLine(const QString &line)
{
    StackEntry entry;
    const qsizetype first = line.indexOf(kNoteBreak);
    if (first < 0) {
        entry.name = line;
        return entry;
    }
    // For a line "Work", U+007F, U+007F, "12", first is 4 and rest is U+007F plus "12". The trim
    // leaves U+007F alone, so second is 0, the comment stays empty and the count is "12".
    entry.name = line.left(first);
    const QString rest = trimBlanks(QStringView(line).sliced(first + 1));
    const qsizetype second = rest.indexOf(kNoteBreak);
    if (second < 0) {
        entry.count = rest;
    } else {
        entry.comment = trimBlanks(QStringView(rest).left(second));
        entry.count = trimBlanks(QStringView(rest).sliced(second + 1));
    }
    return entry;
}

QList<StackEntry> ParseStacksList(const QStringList &lines, const QString &separator,
                                  const std::function<bool(const QString &)> &stackExists)
{
    QList<StackEntry> entries;
    entries.reserve(lines.size());
    for (const QString &line : lines) {
        StackEntry entry = ParseStacksListLine(line);
        if (!IsHeadline(entry.name, separator) && !stackExists(entry.name))
            continue;
        entries.append(std::move(entry));
    }
    return entries;
}

QString StacksListPath(const QString &dataFolder) { return dataFolder + QStringLiteral("Stacks.fvl"); }

bool ReadStacksListFile(const QString &dataFolder, const QString &separator, QList<StackEntry> &entries,
                        QString *error)
{
    QStringList lines;
    if (!ReadStackFile(StacksListPath(dataFolder), lines, error))
        return false;
    // entries is assigned after a successful read, so on failure the caller's list stays as it
    // was.
    entries = ParseStacksList(lines, separator, [&](const QString &name) {
        // an empty name or one with a folder in it never names a stack of this folder
        return !name.isEmpty() && !name.contains(QLatin1Char('/'))
               && QFileInfo(dataFolder + name + QStringLiteral(".fvs")).isFile();
    });
    return true;
}

bool WriteStacksListFile(const QString &dataFolder, const QList<StackEntry> &entries, QString *error)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const StackEntry &entry : entries)
        lines.append(StacksListLine(entry));
    return WriteStackFile(StacksListPath(dataFolder), lines, error);
}

} // namespace folivo
