#pragma once
// Start-up shows the news window modally outside the batch mode; tests of
// start-up close it at once, as a user would, before it asks the network.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>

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

}  // namespace testhelpers
