#pragma once
// The safe replace of WriteFileSafely for bytes made piece by piece: produce
// hands each piece to the sink it is given and stops when the sink returns
// false. No copy of the whole file is held in memory.

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace folivo {

using PieceSink = std::function<bool(QByteArrayView piece)>;
bool WriteFileInPieces(const QString &path, const std::function<bool(const PieceSink &sink)> &produce,
                       QString *error = nullptr);

} // namespace folivo
