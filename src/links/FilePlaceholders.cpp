/*
 * Turns the facts of one file into text by filling a template. `ReadFileFacts` takes them from the
 * disk, `FillFilePlaceholders` derives the values and puts them in one placeholder after the
 * other, and `FillingText` keeps filled-in values apart from template text during all these
 * passes. `InsertedLinkText` and `FileNoteLine` wrap this for the editor and for folder reading:
 * each sets its own mode, sees to it that a file link is present and converts the line breaks. The
 * order of the passes matters, because "%struc" ends at the next "%" still left in its piece.
 */
#include "links/FilePlaceholders.h"

#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "store/StackFile.h"

#include <QFileInfo>
#include <QList>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// A template being filled: pieces of the template, where placeholders are still
// looked for, and values already put in, which are never read again.
class FillingText final {
public:
    explicit FillingText(const QString &text) { m_pieces.append(Piece{text, false}); }

    // Every occurrence of placeholder in the template pieces replaced by value.
    void replaceAll(const QString &placeholder, const QString &value, Qt::CaseSensitivity cs)
    {
        // With the value "x", "a%name%b" becomes the pieces "a", "x" (value) and "b". Pieces may
        // be empty, which does no harm when they are joined. The placeholder must not be empty, or
        // `from` would never advance.
        QList<Piece> result;
        for (const Piece &piece : std::as_const(m_pieces)) {
            if (piece.value) {
                result.append(piece);
                continue;
            }
            qsizetype from = 0;
            qsizetype at = 0;
            while ((at = piece.text.indexOf(placeholder, from, cs)) >= 0) {
                result.append(Piece{piece.text.mid(from, at - from), false});
                result.append(Piece{value, true});
                from = at + placeholder.size();
            }
            result.append(Piece{piece.text.mid(from), false});
        }
        m_pieces = result;
    }

    // Each "%struc" + separator + "%" replaced by the names joined with the
    // separator. A "%struc" without a "%" after it stays as written.
    void replaceStructures(const QStringList &names)
    {
        static const QString kStruc = u"%struc"_s;
        // The size is read again on each turn because a split makes the list longer.
        for (qsizetype i = 0; i < m_pieces.size(); ++i) {
            if (m_pieces.at(i).value)
                continue;
            // A copy, since the piece itself is removed below while its parts are still in use.
            const QString text = m_pieces.at(i).text;
            const qsizetype at = text.indexOf(kStruc, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            const qsizetype close = text.indexOf(u'%', at + kStruc.size());
            QList<Piece> split{Piece{text.left(at), false}};
            if (close < 0) {
                // Marked as a value so that the loop passes over it; as template text it would be
                // found and split again without end.
                split.append(Piece{text.mid(at), true});
            } else {
                // The separator is whatever stands between "%struc" and the next "%": with the
                // names "home" and "docs", "%struc, %" gives "home, docs" and "%struc%" gives
                // "homedocs".
                const QString separator = text.mid(at + kStruc.size(), close - at - kStruc.size());
                split.append(Piece{names.join(separator), true});
                split.append(Piece{text.mid(close + 1), false});
            }
            m_pieces.remove(i);
            for (qsizetype k = 0; k < split.size(); ++k)
                m_pieces.insert(i + k, split.at(k));
            // the piece after the structure is looked at next
        }
    }

    QString text() const
    {
        QString out;
        for (const Piece &piece : m_pieces)
            out += piece.text;
        return out;
    }

private:
    struct Piece {
        QString text;
        bool value = false;
    };
    QList<Piece> m_pieces;
};

// Keeps the final "/": "/a/b.txt" gives "/a/". A path without "/" gives an empty folder, and
// `fileNameOf` then returns all of it.
QString folderOf(const QString &path) { return path.left(path.lastIndexOf(u'/') + 1); }

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QStringList namesOf(const QString &folderPart) { return folderPart.split(u'/', Qt::SkipEmptyParts); }

// ReadFolder: the folders from the chosen folder's own name down to the file.
QStringList namesBelowReadParent(const FileFacts &file, const QString &readFolder)
{
    QString chosen = readFolder;
    while (chosen.endsWith(u'/'))
        chosen.chop(1);
    // For "/home/docs/" the parent is "/home/", so a file in "/home/docs/a/" gives "docs" and "a".
    // Without the trailing slashes cut off first, the parent would be the chosen folder itself and
    // its name would be missing.
    const QString parent = chosen.left(chosen.lastIndexOf(u'/') + 1);
    const QString folder = folderOf(file.path);
    const qsizetype at = parent.isEmpty() ? -1 : folder.indexOf(parent);
    // No usable parent, as with an empty `readFolder` or "/", or a file outside it: the names are
    // counted from the drive root instead.
    if (at < 0)
        return FolderNamesBelowDrive(file);
    return namesOf(folder.mid(at + parent.size()));
}

// One decimal, rounded half up, a zero decimal left out.
QString tenths(qint64 bytes, qint64 unit)
{
    // Works in integer tenths, and half a unit added before the division does the rounding: 1550
    // bytes at unit 1000 give 16000 / 1000 = 16, shown as "1.6"; 99,950 give 1000, shown as "100".
    const qint64 t = (bytes * 10 + unit / 2) / unit;
    if (t % 10 == 0)
        return QString::number(t / 10);
    return QString::number(t / 10) + CountLocale().decimalPoint() + QString::number(t % 10);
}

QString whole(qint64 bytes, qint64 unit) { return QString::number((bytes + unit / 2) / unit); }

} // namespace

FileFacts ReadFileFacts(const QString &path)
{
    const QFileInfo info(path);
    FileFacts facts;
    facts.path = info.absoluteFilePath();
    if (info.exists()) {
        facts.size = info.size();
        facts.modified = info.lastModified();
    }
    // A missing file has no storage of its own to ask for, so its folder is asked instead.
    const QStorageInfo storage(info.exists() ? facts.path : info.absolutePath());
    QString root = storage.isValid() ? storage.rootPath() : u"/"_s;
    // The closing "/" keeps the prefix test in `FolderNamesBelowDrive` on whole names:
    // "/media/usb/" does not match "/media/usb2/".
    if (!root.endsWith(u'/'))
        root += u'/';
    facts.driveRoot = root;
    return facts;
}

QString ShortFileSize(qint64 bytes)
{
    if (bytes < 0)
        bytes = 0;
    // The ranges are tested in rising order, so each test needs only its upper bound. A negative
    // size has become 0 and shows "0B".
    if (bytes < 1000)
        return QString::number(bytes) + u'B';
    if (bytes < 100'000)
        return tenths(bytes, 1000) + u'K';
    if (bytes < 1'000'000)
        return whole(bytes, 1000) + u'K';
    if (bytes < 100'000'000)
        return tenths(bytes, 1'000'000) + u'M';
    if (bytes < 1'000'000'000)
        return whole(bytes, 1'000'000) + u'M';
    if (bytes < 100'000'000'000)
        return tenths(bytes, 1'000'000'000) + u'G';
    return u"> 99G"_s;
}

QString ByteCountText(qint64 bytes)
{
    if (bytes == 0)
        return {};
    return CountLocale().toString(bytes);
}

QStringList FolderNamesBelowDrive(const FileFacts &file)
{
    QString folder = folderOf(file.path);
    // A path that does not start with the drive root keeps all its folder names.
    if (!file.driveRoot.isEmpty() && folder.startsWith(file.driveRoot))
        folder = folder.mid(file.driveRoot.size());
    return namesOf(folder);
}

QString FillFilePlaceholders(const QString &templ, const FileFacts &file, const FilePlaceholderContext &context)
{
    const QString folder = folderOf(file.path);
    const QString fileName = fileNameOf(file.path);
    // The last dot divides name and type: "a.tar.gz" gives "a.tar" and "GZ", ".profile" gives an
    // empty name and "PROFILE".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString name = dot < 0 ? fileName : fileName.left(dot);
    const QString type = dot < 0 ? QString() : fileName.mid(dot + 1).toUpper();
    QString drive = file.driveRoot;
    // "/media/usb/" is shown as "/media/usb", while a lone "/" stays.
    if (drive.size() > 1 && drive.endsWith(u'/'))
        drive.chop(1);
    const QString date = file.modified.isValid() ? FormatDateText(context.dateFormat, file.modified.date()) : QString();
    const QStringList names = FolderNamesBelowDrive(file);

    FillingText text(templ);
    text.replaceAll(u"%byte%"_s, ByteCountText(file.size), Qt::CaseInsensitive);
    text.replaceAll(u"%size%"_s, ShortFileSize(file.size), Qt::CaseInsensitive);
    text.replaceAll(u"%date%"_s, date, Qt::CaseInsensitive);
    text.replaceAll(u"%path%"_s, folder, Qt::CaseInsensitive);
    text.replaceAll(u"%name%"_s, name, Qt::CaseInsensitive);
    text.replaceAll(u"%type%"_s, type, Qt::CaseInsensitive);
    text.replaceAll(u"%file%"_s, fileName, Qt::CaseInsensitive);
    text.replaceAll(u"%drive%"_s, drive, Qt::CaseInsensitive);
    // When a link is inserted, "%com%" is left in the text as written.
    if (context.mode == FilePlaceholderMode::ReadFolder)
        text.replaceAll(u"%com%"_s, QString(), Qt::CaseInsensitive);
    // `%subr` counts from the file's own folder outwards, `%subl` from the drive root inwards.
    // With the names a, b, c, "%subr0%" is c and "%subl0%" is a; from 3 on both are empty.
    const qsizetype k = names.size();
    for (int d = 0; d <= 9; ++d)
        text.replaceAll(u"%subr%1%"_s.arg(d), d < k ? names.at(k - 1 - d) : QString(), Qt::CaseInsensitive);
    for (int d = 0; d <= 9; ++d)
        text.replaceAll(u"%subl%1%"_s.arg(d), d < k ? names.at(d) : QString(), Qt::CaseInsensitive);
    // Comes after the placeholders above, whose opening "%" would otherwise be taken as the end of
    // an unclosed "%struc".
    text.replaceStructures(context.mode == FilePlaceholderMode::ReadFolder
                               ? namesBelowReadParent(file, context.readFolder)
                               : names);
    // These two match in lower case only, like the callers' own tests for "%link%".
    text.replaceAll(u"%fold%"_s, WriteFileLink(folder, context.folders, context.markers), Qt::CaseSensitive);
    text.replaceAll(u"%link%"_s, WriteFileLink(file.path, context.folders, context.markers), Qt::CaseSensitive);
    return text.text();
}

QString InsertedLinkText(const QString &linkTemplate, const FileFacts &file, const FilePlaceholderContext &context)
{
    if (!linkTemplate.contains(u"%link%"_s))
        return WriteFileLink(file.path, context.folders, context.markers);
    FilePlaceholderContext insert = context;
    insert.mode = FilePlaceholderMode::InsertLink;
    QString text = FillFilePlaceholders(linkTemplate, file, insert);
    text.replace(kNoteBreak, u'\n');
    return text;
}

QString FileNoteLine(const QString &noteTemplate, const FileFacts &file, const FilePlaceholderContext &context,
                     const std::function<QString(const QString &)> &expandDatePlaceholders)
{
    // Dates are expanded before the file's values go in, so a "{{...}}" in a file name is not
    // expanded.
    const QString expanded = expandDatePlaceholders ? expandDatePlaceholders(noteTemplate) : noteTemplate;
    FilePlaceholderContext read = context;
    read.mode = FilePlaceholderMode::ReadFolder;
    QString text = FillFilePlaceholders(expanded, file, read);
    // Asks the expanded template, not the filled text, where the placeholder is already replaced
    // and a file name could contain "%link%" itself.
    if (!expanded.contains(u"%link%"_s))
        text += WriteFileLink(file.path, context.folders, context.markers);
    qsizetype end = text.size();
    // blanks and line breaks at the end go; the one U+007F that ends a note follows
    while (end > 0 && (text.at(end - 1).unicode() < 0x21 || text.at(end - 1) == kNoteBreak))
        --end;
    text.truncate(end);
    // The pairs go first; otherwise the "\r" of each would stay in the note. A text that was all
    // blanks ends up as the single U+007F.
    text.replace(u"\r\n"_s, QString(kNoteBreak));
    text.replace(u'\n', kNoteBreak);
    text.append(kNoteBreak);
    return text;
}

} // namespace folivo
