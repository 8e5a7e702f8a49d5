#pragma once
// The bytes of an INI file and its text: IniFile reads and writes through these.
// Read: UTF-16 with a byte order mark, UTF-8 (with or without its mark), else
// Windows-1252. Written as UTF-8, unless the text holds what UTF-8 cannot (a
// surrogate without its partner, which only a UTF-16 file can bring): then as
// UTF-16LE with its mark, so that a value survives a load and a save unchanged.

#include <QByteArray>
#include <QString>

namespace folivo {

QString IniTextFromBytes(const QByteArray &bytes);
QByteArray IniBytesFromText(const QString &text);

} // namespace folivo
