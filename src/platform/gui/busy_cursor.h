#pragma once
// The hourglass while the user waits on the window's own thread (a report
// written, a request answered), restored on every way out of the scope.
#include <QGuiApplication>

namespace platform {

class TKursorZajety {
public:
    TKursorZajety() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TKursorZajety() { QGuiApplication::restoreOverrideCursor(); }
    TKursorZajety(const TKursorZajety&) = delete;
    TKursorZajety& operator=(const TKursorZajety&) = delete;
};

}  // namespace platform
