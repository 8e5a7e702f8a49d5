#pragma once
// The stack file: one note per line, written as UTF-16LE with a byte order mark
// and CR LF after every note; read in any of the encodings older versions and
// other programs produce. Unicode list files share this byte format.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folivo {

// Inside a note U+007F stands for a line break.
inline constexpr QChar kNoteBreak = QChar(0x7F);
// The title is cut after this many characters.
inline constexpr int kTitleLength = 222;

// Removes < > ? " : | \ / * % and blanks, then upper-cases a leading ASCII letter.
QString CleanStackName(const QString &text);
// The first line of a note (at most 222 characters), tabs shown as blanks.
QString NoteTitle(const QString &note);

struct DecodedStack {
    QStringList notes;
    // A NUL ends the text: what came after it was not read.
    bool truncatedAtNul = false;
};

// Detects the encoding by its mark (UTF-16LE, UTF-16BE, UTF-8; anything else is
// single-byte Windows-1252 text) and splits into notes at CR LF, lone CR, lone LF
// and U+2028. A final line end makes no empty last note.
DecodedStack DecodeStackBytes(const QByteArray &bytes);
QByteArray EncodeStackBytes(const QStringList &notes);
// Single-byte text in the Windows-1252 code page; the five bytes it leaves
// undefined become the C1 controls of the same value, so nothing is lost.
QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(const QString &text);
// Splits decoded text into lines by the stack line-end rule (NUL ends the text).
DecodedStack SplitStackText(QStringView text);

// Reads a whole stack file. On failure returns false and sets error to the
// system's message.
bool ReadStackFile(const QString &path, DecodedStack &out, QString *error = nullptr);
bool ReadStackFile(const QString &path, QStringList &notes, QString *error = nullptr);
// Writes the notes through a safe replace: a failed write leaves the old file.
bool WriteStackFile(const QString &path, const QStringList &notes, QString *error = nullptr);

// Writes bytes to path through a temporary file in the same folder that is
// renamed over the target, keeping its permission bits. Refuses a target whose
// write bits are all off even when we run as root.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The stack lock between program instances is the file's write bits: a file
// with no write bit counts as locked by another user.
bool IsWriteProtected(const QString &path);
// Removes every write bit (the lock).
bool SetFileLock(const QString &path);
// Gives the owner the write bit back.
bool ClearFileLock(const QString &path);

// The size of a file in bytes, 0 when it does not exist or cannot be read.
qint64 StackFileSize(const QString &path);

} // namespace folivo
