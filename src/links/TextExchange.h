#pragma once
// Notes leaving and entering the program as plain text files. An exported file
// holds the notes one after the other with their line breaks as CR LF and a line
// holding only the note separator between two notes; importing such a file
// splits it again at those lines. A data file is imported line by line, one
// note per line.
//
// Single-byte files: "ANSI" is Windows-1252 (as for stack files) and "OEM" is
// code page 850, the DOS code page of Western Europe.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folivo {

enum class ExportEncoding {
    Unicode, // UTF-16LE with byte order mark, as stack files
    Ansi,    // Windows-1252
    Oem,     // code page 850
};

// The text of an export: each note without its trailing line break, U+007F
// turned into CR LF, joined by CR LF + separator + CR LF, with a final CR LF.
QString ExportText(const QStringList &notes, const QString &separator);
// The bytes of that text in an encoding. Characters the code page lacks become "?".
QByteArray EncodeExport(const QString &text, ExportEncoding encoding);

// Writes the export of the notes to path through the safe replace, encoded
// piece by piece (pieceBytes at a time), so that no copy of the whole file is
// made: the same bytes as EncodeExport(ExportText(notes, separator), encoding).
bool WriteExport(const QString &path, const QStringList &notes, const QString &separator, ExportEncoding encoding,
                 QString *error = nullptr, qsizetype pieceBytes = qsizetype(4) << 20);

// A file read for import.
struct ImportedText {
    QStringList lines;
    // Bytes that were not text: NULs (left out), malformed UTF-8 (each sequence
    // becomes U+FFFD) and the odd last byte of a UTF-16 file (left out).
    qsizetype unreadableBytes = 0;
};

// Reads the bytes of a text or data file: byte order marks are detected, other
// files are Windows-1252, or code page 850 when oem is set. Lines end at CR LF,
// lone CR, lone LF and U+2028; a final line end makes no empty last line.
ImportedText DecodeImport(const QByteArray &bytes, bool oem);

// Notes of a text file: the lines joined by U+007F, then split at every U+007F +
// separator + U+007F, i.e. at a separator line between two lines. Without one the
// whole file is one note; an empty file gives none.
QStringList SplitImportedNotes(const QStringList &lines, const QString &separator);

} // namespace folivo
