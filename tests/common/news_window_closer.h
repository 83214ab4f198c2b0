#pragma once
// Start-up shows the news window modally outside the batch mode, once the
// main window's chart has been painted; tests of start-up close it at once, as
// a user would, before it asks the network.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>

#include <functional>

namespace testhelpers {

class ZamykaczNowosci : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("Form19"))
            if (auto* d = qobject_cast<QDialog*>(o)) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        return false;
    }
};

// Installs the closer once for the test program.
inline void ZamykajOknoNowosci()
{
    static ZamykaczNowosci* z = [] {
        auto* n = new ZamykaczNowosci;
        qApp->installEventFilter(n);
        return n;
    }();
    (void)z;
}

// Runs the event loop until `warunek` holds or `ms` have passed; the result is `warunek`.
inline bool CzekajAz(const std::function<bool()>& warunek, int ms = 20000)
{
    const QDeadlineTimer koniec(ms);
    while (!warunek() && !koniec.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return warunek();
}

}  // namespace testhelpers
