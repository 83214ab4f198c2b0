// The unit-system self-test's window layers: the unit switch of the main
// window driven as the user drives it, the captions of every form judged in SI
// and in IP, every numeric field taken through SI -> IP -> SI, and the pipe
// calculator computed in both systems. The report frame and the layers without
// windows are in selftest/unit_checks.
#include "selftest/ui/suites.h"

#include "platform/numtext.h"
#include "platform/paths.h"
#include "selftest/report.h"
#include "selftest/unit_checks.h"
#include "shell/ui/unit_switch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace selftest {

namespace {

using namespace jednostki;

const QString kWciecie = QStringLiteral("       ");

QString Wyjatek(const std::exception* e) { return e ? QString::fromUtf8(e->what()) : QStringLiteral("nieznany wyjatek"); }

QWidget* Formularz(const QString& nazwa)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().compare(nazwa, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// The program's forms, the top-level windows named "Form…", in the order the
// program made them: the main window, the windows it owns as it created them,
// then any other form by name. The application's own list has no order, and
// an activation may read what another window's activation computed (the AHU
// results show the AHU window's last calculation): in its order the same run
// gives the same report.
QList<QWidget*> Formularze()
{
    const auto forma = [](QObject* o) -> QWidget* {
        auto* w = qobject_cast<QWidget*>(o);
        return w && w->isWindow() && w->objectName().startsWith(QLatin1String("Form"), Qt::CaseInsensitive) ? w : nullptr;
    };
    QList<QWidget*> f;
    if (QWidget* glowne = Formularz(QStringLiteral("Form25")); forma(glowne)) {
        f << glowne;
        for (QObject* o : glowne->children())
            if (QWidget* w = forma(o)) f << w;
    }
    QList<QWidget*> inne;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (forma(w) && !f.contains(w)) inne << w;
    std::sort(inne.begin(), inne.end(), [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    return f + inne;
}

// Switches the main window to IP or SI through its own unit switch, then lets
// every form that refreshes on activation do so. False when there is no
// switch to drive, when it raised, or when a window refused the switch (a
// failed check says which: the window's own box is gone by then, closed by
// the batch guard).
bool PrzelaczUkladJednostek(TRaport& r, bool ip)
{
    QWidget* glowne = Formularz(QStringLiteral("Form25"));
    auto* wybor = glowne ? glowne->findChild<QComboBox*>(QStringLiteral("ComboBox3")) : nullptr;
    if (!wybor || wybor->count() < 2) return false;
    const QString naUklad = QStringLiteral("przelaczenie ukladu na ") + (ip ? QStringLiteral("IP") : QStringLiteral("SI"));
    bool przelaczone = true;
    try {
        shell::OdmowaPrzelaczenia.reset();
        if (glowne->metaObject()->indexOfMethod("UstawUkladJednostek(int)") >= 0) {
            QMetaObject::invokeMethod(glowne, "UstawUkladJednostek", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, przelaczone), Q_ARG(int, ip ? 1 : 0));
        } else {
            // A selector without the window's switch has no change handler to run.
            const QSignalBlocker cicho(wybor);
            wybor->setCurrentIndex(ip ? 1 : 0);
        }
    } catch (const std::exception& e) {
        r.Sprawdz(false, naUklad + QStringLiteral(" rzucilo wyjatek: ") + Wyjatek(&e));
        return false;
    } catch (...) {
        r.Sprawdz(false, naUklad + QStringLiteral(" rzucilo wyjatek: ") + Wyjatek(nullptr));
        return false;
    }
    if (!przelaczone) {
        // The switch names the field it could not read; a refusal without one
        // is the main window's own.
        const std::optional<shell::TBladPola> odmowa = shell::OdmowaPrzelaczenia;
        r.Sprawdz(false, naUklad + QStringLiteral(" odrzucone przez ") +
                             (odmowa ? odmowa->okno + QStringLiteral(" (pole ") + odmowa->pole + QStringLiteral(" = \"") +
                                           odmowa->tekst + QStringLiteral("\")")
                                     : glowne->objectName()));
        return false;
    }
    // Every form's activation by name, as the program activates its windows;
    // a form without one is skipped, and one that raises does not stop the rest.
    for (QWidget* f : Formularze()) {
        try {
            if (f->metaObject()->indexOfMethod("FormActivate()") >= 0)
                QMetaObject::invokeMethod(f, "FormActivate", Qt::DirectConnection);
        } catch (...) {
        }
    }
    return true;
}

// Presses a form's button through its click handler, even when the button is
// disabled; an exception inside becomes a failed check.
bool Nacisnij(TRaport& r, QWidget* form, const QString& nazwa)
{
    auto* przycisk = form->findChild<QAbstractButton*>(nazwa);
    if (!przycisk) return false;
    try {
        emit przycisk->clicked(false);
        return true;
    } catch (const std::exception& e) {
        r.Sprawdz(false, QStringLiteral("obliczenie w ") + form->objectName() + QStringLiteral(" rzucilo wyjatek: ") + Wyjatek(&e));
    } catch (...) {
        r.Sprawdz(false, QStringLiteral("obliczenie w ") + form->objectName() + QStringLiteral(" rzucilo wyjatek: ") +
                             Wyjatek(nullptr));
    }
    return false;
}

// A control named by the program: Qt's own parts ("qt_spinbox_lineedit") share
// one name in every spin box and are no fields of their own.
bool WlasneImie(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// 'W' shown, 'U' hidden below the form, 'Z' a label lying wholly inside a
// visible sibling stacked above it.
QChar Widocznosc(QWidget* w, QWidget* form)
{
    if (!w->isVisibleTo(form)) return u'U';
    QWidget* rodzic = w->parentWidget();
    if (qobject_cast<QLabel*>(w) && rodzic) {
        const QObjectList dzieci = rodzic->children();
        for (qsizetype i = dzieci.indexOf(w) + 1; i < dzieci.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(dzieci[i]);
            if (s && !s->isWindow() && s->isVisibleTo(form) && s->geometry().contains(w->geometry())) return u'Z';
        }
    }
    return u'W';
}

QList<TNapis> ZbierzNapisy()
{
    QList<TNapis> napisy;
    const auto dodaj = [&napisy](const QString& nazwa, const QString& tekst, QChar kod) {
        if (!tekst.isEmpty() && tekst.size() < 60) napisy.push_back({nazwa, tekst, kod});
    };
    for (QWidget* form : Formularze()) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // A dialog parented to this form is a form of its own.
            if (!WlasneImie(w) || w->window() != form) continue;
            const QString nazwa = form->objectName() + u'.' + w->objectName();
            QString tekst;
            bool napis = true;
            if (auto* l = qobject_cast<QLabel*>(w)) tekst = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) tekst = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) tekst = g->title();
            else napis = false;
            if (napis) dodaj(nazwa, tekst, Widocznosc(w, form));
            if (auto* t = qobject_cast<QTableWidget*>(w); t && t->rowCount() > 0 && t->columnCount() > 0) {
                const QChar kod = Widocznosc(w, form);
                for (int c = 0; c < std::min(41, t->columnCount()); ++c)
                    if (auto* h = t->horizontalHeaderItem(c))
                        dodaj(nazwa + u'[' + QString::number(c) + u']', h->text(), kod);
            }
        }
    }
    return napisy;
}

TMigawka Migawka(QWidget* form, bool zNazwaFormy)
{
    TMigawka m;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        if (!WlasneImie(e) || e->window() != form || !CzyLiczba(e->text())) continue;
        m.push_back({zNazwaFormy ? form->objectName() + u'.' + e->objectName() : e->objectName(), e->text().trimmed()});
    }
    return m;
}

TMigawka MigawkaWszystkich()
{
    TMigawka m;
    for (QWidget* f : Formularze()) m += Migawka(f, true);
    return m;
}

QString Rozjazd(double procent) { return QStringLiteral(" (rozjazd ") + numtext::FloatToStrFixed(procent, 15, 3) + QStringLiteral(" %)"); }

void WarstwaNapisow(TRaport& r)
{
    if (!PrzelaczUkladJednostek(r, false)) {
        r.Sprawdz(false, QStringLiteral("nie znalazlem przelacznika Form25.ComboBox3 - warstwa 3 NIE WYKONANA"));
        return;
    }
    const QList<TNapis> si = ZbierzNapisy();
    r.Sprawdz(si.size() > 100, QStringLiteral("zebrano napisy z formularzy (") + QString::number(si.size()) + u')');
    r.Linia(QStringLiteral("  --- uklad SI, szukam tokenow anglosaskich ---"));
    const TOcenaNapisow wSI = OcenNapisy(r, si, false);
    PrzelaczUkladJednostek(r, true);
    const QList<TNapis> ip = ZbierzNapisy();
    r.Linia(QStringLiteral("  --- uklad IP, szukam tokenow metrycznych ---"));
    const TOcenaNapisow wIP = OcenNapisy(r, ip, true);
    PrzelaczUkladJednostek(r, false);
    r.Linia();
    r.Linia(QStringLiteral("  rozbieznosci WIDOCZNE: w SI ") + QString::number(wSI.Widoczne) + QStringLiteral(", w IP ") +
            QString::number(wIP.Widoczne) + QStringLiteral(", razem ") + QString::number(wSI.Widoczne + wIP.Widoczne));
    r.Linia(QStringLiteral("  DUCHY (napisy, ktorych czlowiek nie widzi): w SI ") + QString::number(wSI.Duchy) +
            QStringLiteral(", w IP ") + QString::number(wIP.Duchy));
    r.Linia(QStringLiteral("  Duch to NIE dlug do przelaczenia, tylko kandydat do skasowania -"));
    r.Linia(QStringLiteral("  najczesciej martwy duplikat po przeniesieniu wiersza do ramki."));
    r.Sprawdz(wSI.Widoczne <= BAZA_ETYK_SI, QStringLiteral("liczba anglosaskich napisow w ukladzie SI NIE ROSNIE (") +
                                                QString::number(wSI.Widoczne) + QStringLiteral(" <= ") +
                                                QString::number(BAZA_ETYK_SI) + u')');
    r.Sprawdz(wIP.Widoczne <= BAZA_ETYK_IP, QStringLiteral("liczba metrycznych napisow w ukladzie IP NIE ROSNIE (") +
                                                QString::number(wIP.Widoczne) + QStringLiteral(" <= ") +
                                                QString::number(BAZA_ETYK_IP) + u')');
    if (wSI.Widoczne < BAZA_ETYK_SI || wIP.Widoczne < BAZA_ETYK_IP)
        r.Linia(kWciecie + QStringLiteral("DLUG ETYKIET ZMALAL - obniz BAZA_ETYK_* w Unit_TestyJednostek"));
}

void WarstwaRundy(TRaport& r)
{
    if (!PrzelaczUkladJednostek(r, false)) {
        r.Sprawdz(false, QStringLiteral("nie znalazlem przelacznika - warstwa 4 NIE WYKONANA"));
        return;
    }
    const TMigawka a = MigawkaWszystkich();
    r.Sprawdz(a.size() > 50, QStringLiteral("zebrano pola liczbowe przed runda (") + QString::number(a.size()) + u')');
    PrzelaczUkladJednostek(r, true);
    PrzelaczUkladJednostek(r, false);
    const TMigawka b = MigawkaWszystkich();
    QStringList linie;
    const int rozjazdy = Porownaj(a, b, 40,
                                  [](const QString& pole, const QString& x, const QString& y, double procent) {
                                      return kWciecie + pole + QStringLiteral(": bylo \"") + x +
                                             QStringLiteral("\", po rundzie \"") + y + u'"' + Rozjazd(procent);
                                  },
                                  linie);
    for (const QString& l : linie) r.Linia(l);
    if (rozjazdy > 40) r.Linia(kWciecie + QStringLiteral("... i jeszcze ") + QString::number(rozjazdy - 40));
    r.Linia(QStringLiteral("  pol NIE wracajacych do swojej wartosci: ") + QString::number(rozjazdy) + QStringLiteral(" na ") +
            QString::number(a.size()));
    r.Sprawdz(rozjazdy == 0, QStringLiteral("przelaczanie ukladu jest ODWRACALNE (") + QString::number(rozjazdy) +
                                 QStringLiteral(" <= 0)"));
    if (rozjazdy == 0) r.Linia(kWciecie + QStringLiteral("Kazde pole wrocilo dokladnie tam, gdzie bylo."));
}

int PorownajZZnacznikiem(TRaport& r, const TMigawka& a, const TMigawka& b, const QString& znacznik)
{
    QStringList linie;
    const int n = Porownaj(a, b, 20,
                           [&znacznik](const QString& pole, const QString& x, const QString& y, double procent) {
                               return kWciecie + znacznik + u' ' + pole + QStringLiteral(": \"") + x +
                                      QStringLiteral("\" wobec \"") + y + u'"' + Rozjazd(procent);
                           },
                           linie);
    for (const QString& l : linie) r.Linia(l);
    return n;
}

void WarstwaKalkulatora(TRaport& r)
{
    QWidget* kalkulator = Formularz(QStringLiteral("Form57"));
    if (!kalkulator) {
        r.Sprawdz(false, QStringLiteral("nie znalazlem Form57 - warstwa 5 NIE WYKONANA"));
        return;
    }
    const QString przycisk = QStringLiteral("SpeedButton1");
    PrzelaczUkladJednostek(r, false);
    if (!Nacisnij(r, kalkulator, przycisk)) {
        r.Sprawdz(false, QStringLiteral("nie znalazlem przycisku liczacego w Form57 - warstwa 5 NIE WYKONANA"));
        return;
    }
    const TMigawka s1 = Migawka(kalkulator, false);
    r.Sprawdz(s1.size() > 5, QStringLiteral("Form57: zebrano stan po obliczeniu w SI (") + QString::number(s1.size()) +
                                 QStringLiteral(" pol)"));
    PrzelaczUkladJednostek(r, true);
    const TMigawka i1 = Migawka(kalkulator, false);
    Nacisnij(r, kalkulator, przycisk);
    const TMigawka i2 = Migawka(kalkulator, false);
    const int wIP = PorownajZZnacznikiem(r, i1, i2, QStringLiteral("IP"));
    PrzelaczUkladJednostek(r, false);
    Nacisnij(r, kalkulator, przycisk);
    const TMigawka s2 = Migawka(kalkulator, false);
    const int wSI = PorownajZZnacznikiem(r, s1, s2, QStringLiteral("SI"));
    r.Linia(QStringLiteral("  rozjazdow IP (przeliczone wobec policzonego od nowa): ") + QString::number(wIP));
    r.Linia(QStringLiteral("  rozjazdow SI (przed wobec po pelnej rundzie): ") + QString::number(wSI));
    r.Sprawdz(wIP <= 1, QStringLiteral("Form57: obliczenie w IP daje TE SAMA fizyke co przeliczony wynik z SI (") +
                            QString::number(wIP) + QStringLiteral(" <= 1)"));
    r.Sprawdz(wSI <= 1, QStringLiteral("Form57: powrot do SI odtwarza wynik wyjsciowy (") + QString::number(wSI) + u')');
}

}  // namespace

void TestyUkladuJednostek(const QString& plik)
{
    TRaport r;
    r.Linia(QStringLiteral("TESTY UKLADU JEDNOSTEK SI / IP"));
    r.Linia(QStringLiteral("Zasada: fizyka nie zalezy od jednostek. Wspolczynniki wzorcowe"));
    r.Linia(QStringLiteral("sa w tym pliku wpisane NIEZALEZNIE, nie wziete z kodu programu."));
    r.Linia(QString(70, u'-'));

    const QList<TZrodlo> zrodla = CzytajZrodla(FolderZrodel(platform::ProgramFolder()));
    QList<TZrodlo> pozaFizyka;
    for (const TZrodlo& z : zrodla)
        if (!ZFolderuPrzelicznikow(z.Sciezka)) pozaFizyka << z;

    struct TWarstwa {
        const char* numer;
        const char* tytul;
        QStringList objasnienie;
        std::function<void()> praca;
    };
    const TWarstwa warstwy[] = {
        {"1", "=== WARSTWA 1: PRZELICZNIKI WOBEC STALYCH WZORCOWYCH ===", {},
         [&] { WarstwaPrzelicznikow(r, PrzelicznikiProgramu()); }},
        {"2", "=== WARSTWA 2: PRYWATNE KOPIE PRZELICZNIKOW ===",
         {QStringLiteral("Dziesiec plikow trzyma wlasne funkcje o nazwach identycznych"),
          QStringLiteral("z UnitJedn. Deklaracja lokalna PRZESLANIA importowana, wiec"),
          QStringLiteral("poprawka w warstwie centralnej do nich nie dociera.")},
         [&] { WarstwaKopii(r, pozaFizyka); }},
        {"2b", "=== WARSTWA 2b: PARY ZAPIS/ODCZYT W REJESTRZE ===",
         {QStringLiteral("Wartosc zapisana jednym przelicznikiem musi wrocic jego odwrotnoscia.")},
         [&] { WarstwaRejestru(r, zrodla); }},
        {"3", "=== WARSTWA 3: ETYKIETY WOBEC UKLADU JEDNOSTEK ===",
         {QStringLiteral("Liczba przeliczona pod nieprzeliczonym napisem WYGLADA POPRAWNIE"),
          QStringLiteral("- dlatego napisy sprawdzamy maszynowo, w obu ukladach.")},
         [&] { WarstwaNapisow(r); }},
        {"4", "=== WARSTWA 4: ODWRACALNOSC PRZELACZANIA UKLADU ===",
         {QStringLiteral("Runda SI -> IP -> SI musi zostawic kazde pole liczbowe bez zmiany.")},
         [&] { WarstwaRundy(r); }},
        {"5", "=== WARSTWA 5: NIEZMIENNICZOSC WYNIKU OBLICZENIA ===",
         {QStringLiteral("Policz w SI, przelacz na IP, policz jeszcze raz - musi wyjsc to samo.")},
         [&] { WarstwaKalkulatora(r); }},
    };
    for (const TWarstwa& w : warstwy) {
        r.Linia();
        r.Linia(QString::fromLatin1(w.tytul));
        for (const QString& l : w.objasnienie) r.Linia(l);
        try {
            w.praca();
        } catch (const std::exception& e) {
            r.Sprawdz(false, QStringLiteral("WARSTWA ") + QString::fromLatin1(w.numer) +
                                 QStringLiteral(" przerwana wyjatkiem: ") + Wyjatek(&e));
        } catch (...) {
            r.Sprawdz(false, QStringLiteral("WARSTWA ") + QString::fromLatin1(w.numer) +
                                 QStringLiteral(" przerwana wyjatkiem: ") + Wyjatek(nullptr));
        }
    }
    // The program is left in SI, as the suites after it expect.
    PrzelaczUkladJednostek(r, false);
    r.Zakoncz();
    ZapiszPlikWyniku(plik, r.Linie);
}

}  // namespace selftest
