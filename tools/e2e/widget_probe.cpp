// Test-only Qt plug-in that lets the real-display test see the program's widgets.
// Qt loads it through QT_QPA_GENERIC_PLUGINS=vyprobe (found on QT_PLUGIN_PATH);
// it changes nothing in the program. Every 100 ms it looks for the request file
// in $VY_E2E_PROBE; when one is there it writes state.json beside it: every
// visible top-level window with the global rectangles of its visible widgets
// (objectName, class, text), the menu bar's and open menus' items and the
// top-level rows of every list, tree and open combo-box list (with every column of a table), the tabs of
// tab bars and the state of check boxes, then removes the request. The answer also shows
// that the program's event loop is running (a hang leaves the request waiting).
// It also tells what input the program has taken so far: the number of mouse-button releases and
// wheel steps with the place of the last one, the place of the last pointer move, and per window
// the number of paint events. The test waits on these instead of waiting a fixed time: a click
// whose release is counted has been handled, and a window whose paint count stands still between
// two answers has finished drawing.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QSaveFile>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

#include "caption_fit.h"

namespace {

QJsonArray Prostokat(const QRect& r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QRect Globalnie(const QWidget* w, const QRect& r)
{
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

QString Tekst(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().left(80);
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText().left(80);
    // A read-only log's latest lines (the assistant's chat).
    if (auto* e = qobject_cast<const QTextEdit*>(w); e && e->isReadOnly()) return e->toPlainText().right(400);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

QJsonArray Pozycje(const QWidget* w, const QList<QAction*>& akcje, QRect (*geometria)(const QWidget*, QAction*))
{
    QJsonArray wynik;
    for (QAction* a : akcje) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect r = geometria(w, a);
        if (r.isEmpty()) continue;
        // A submenu's item is known by its menu's name when it has none of its own.
        QString nazwa = a->objectName();
        if (nazwa.isEmpty() && a->menu()) nazwa = a->menu()->objectName();
        QJsonObject pozycja{{"text", a->text()},
                            {"name", nazwa},
                            {"enabled", a->isEnabled()},
                            {"submenu", a->menu() != nullptr},
                            {"rect", Prostokat(Globalnie(w, r))}};
        if (a->isCheckable()) pozycja["checked"] = a->isChecked();
        wynik.append(pozycja);
    }
    return wynik;
}

QJsonObject Okno(QWidget* okno, quint64 malowania)
{
    QJsonObject o{{"name", okno->objectName()},
                  {"paints", double(malowania)},
                  {"class", QString::fromLatin1(okno->metaObject()->className())},
                  {"title", okno->windowTitle()},
                  {"rect", Prostokat(Globalnie(okno, okno->rect()))},
                  {"active", okno->isActiveWindow()}};
    if (auto* g = qobject_cast<QMainWindow*>(okno)) {
        if (QWidget* c = g->centralWidget()) o["client"] = Prostokat(Globalnie(c, c->rect()));
        if (QMenuBar* m = g->menuBar()) {
            o["menubar"] = Prostokat(Globalnie(m, m->rect()));
            o["menus"] = Pozycje(m, m->actions(), [](const QWidget* w, QAction* a) {
                return static_cast<const QMenuBar*>(w)->actionGeometry(a);
            });
        }
    }
    if (auto* m = qobject_cast<QMenu*>(okno)) {
        o["items"] = Pozycje(m, m->actions(), [](const QWidget* w, QAction* a) {
            return static_cast<const QMenu*>(w)->actionGeometry(a);
        });
    }
    QJsonArray widgety;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QJsonObject x{{"name", w->objectName()},
                      {"class", QString::fromLatin1(w->metaObject()->className())},
                      {"parent", w->parentWidget() ? w->parentWidget()->objectName() : QString()},
                      {"rect", Prostokat(Globalnie(w, w->rect()))}};
        // Inside a scroll area of the window: shown by scrolling, wherever it lies now.
        for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) {
                x["scrolled"] = true;
                break;
            }
        const QString t = Tekst(w);
        if (!t.isEmpty()) x["text"] = t;
        // A caption wider than its control: the language step fails on it.
        if (!e2e::PrzycietyPodpis(w).isEmpty()) x["clipped"] = true;
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            QJsonArray wiersze;
            for (int i = 0; i < v->model()->rowCount(v->rootIndex()) && i < 100; ++i) {
                const QModelIndex mi = v->model()->index(i, 0, v->rootIndex());
                wiersze.append(QJsonObject{{"text", mi.data().toString()},
                                           {"rect", Prostokat(Globalnie(v->viewport(), v->visualRect(mi)))}});
            }
            x["rows"] = wiersze;
            // Every column of a table's first rows, for results read off the screen.
            const int kolumny = v->model()->columnCount(v->rootIndex());
            if (kolumny > 1) {
                QJsonArray komorki;
                for (int i = 0; i < v->model()->rowCount(v->rootIndex()) && i < 30; ++i) {
                    QJsonArray wiersz;
                    for (int k = 0; k < kolumny && k < 40; ++k)
                        wiersz.append(v->model()->index(i, k, v->rootIndex()).data().toString());
                    komorki.append(wiersz);
                }
                x["cells"] = komorki;
            }
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) x["checked"] = b->isChecked();
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            QJsonArray karty;
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    karty.append(QJsonObject{{"text", t->tabText(i)}, {"rect", Prostokat(Globalnie(t, t->tabRect(i)))}});
            x["tabs"] = karty;
        }
        widgety.append(x);
    }
    o["widgets"] = widgety;
    return o;
}

class Sonda : public QObject {
public:
    explicit Sonda(const QString& folder) : folder_(folder)
    {
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this] { Sprawdz(); });
        t->start(100);
        qApp->installEventFilter(this);
    }

protected:
    // Input is counted where Qt hands it to a window, before any widget: each X event once,
    // however far the widgets pass it on. The answer comes from a later turn of the event loop,
    // so an event counted there has been handled.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            if (o->isWindowType()) {
                ++klikniecia_;
                ostatniKlik_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            }
            break;
        case QEvent::Wheel:
            if (o->isWindowType()) {
                ++klikniecia_;
                ostatniKlik_ = static_cast<QWheelEvent*>(e)->globalPosition().toPoint();
            }
            break;
        case QEvent::MouseMove:
            if (o->isWindowType()) wskaznik_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            break;
        case QEvent::Paint:
            if (o->isWidgetType()) ++malowania_[static_cast<QWidget*>(o)->window()];
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Sprawdz()
    {
        QFile prosba(QDir(folder_).filePath("request"));
        if (!prosba.exists() || !prosba.open(QIODevice::ReadOnly)) return;
        const QString znacznik = QString::fromUtf8(prosba.readAll()).trimmed();
        prosba.close();
        // Removed before the answer is written: the next request may follow the answer at once.
        prosba.remove();
        QJsonArray okna;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) okna.append(Okno(w, malowania_[w]));
        QJsonObject stan{{"token", znacznik},
                         {"windows", okna},
                         {"clicks", double(klikniecia_)},
                         {"lastClick", QJsonArray{ostatniKlik_.x(), ostatniKlik_.y()}},
                         {"pointer", QJsonArray{wskaznik_.x(), wskaznik_.y()}}};
        if (QWidget* f = QApplication::focusWidget()) stan["focus"] = f->objectName();
        QSaveFile plik(QDir(folder_).filePath("state.json"));
        if (plik.open(QIODevice::WriteOnly)) {
            plik.write(QJsonDocument(stan).toJson(QJsonDocument::Compact));
            plik.commit();
        }
    }
    QString folder_;
    quint64 klikniecia_ = 0;
    QPoint ostatniKlik_{-1, -1};
    QPoint wskaznik_{-1, -1};
    // Keyed by the top-level window; a closed window's count stays (a few bytes each).
    std::unordered_map<const QWidget*, quint64> malowania_;
};

}  // namespace

class SondaWidgetow : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "widget_probe.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        const QString folder = qEnvironmentVariable("VY_E2E_PROBE");
        if (key.compare(QLatin1String("vyprobe"), Qt::CaseInsensitive) != 0 || folder.isEmpty()) return nullptr;
        return new Sonda(folder);
    }
};

#include "widget_probe.moc"
