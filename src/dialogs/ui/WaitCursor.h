#pragma once
// The wait cursor for as long as the object lives, however the work ends.

#include <QCursor>
#include <QGuiApplication>

namespace folivo {

class WaitCursor final {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace folivo
