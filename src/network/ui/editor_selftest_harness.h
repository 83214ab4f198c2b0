#pragma once
// What the editor's two unattended self-tests share: the result list written
// after every check, the saved state that each puts back (also after an
// exception), and the steps that play a person on a hidden editor window.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include <Qt>

namespace network {

class TForm60;

// Test seam: runs on the click-through test's window right after it is made
// (empty in the program).
extern std::function<void(TForm60&)> PrzygotujSymulacjeInterfejsu;

namespace symulacja {

// The result list of one suite: checks "[OK]   " / "[BLAD] ", counted, the
// whole list rewritten to the file after every check so that a crash leaves
// the lines so far.
class TWynikiSymulacji {
public:
    TWynikiSymulacji(QString plik, QStringList naglowek);
    void Sprawdz(bool ok, const QString& tekst);   // prefix + Etykieta + ": " + tekst (no label: prefix + tekst)
    void Info(const QString& tekst);
    void WstawWynik();                            // "WYNIK: ..." as line 2
    void Zapisz() const;                          // a failing write is ignored
    QString Etykieta;
    int Wykonane = 0, Poprawne = 0;

private:
    QString plik_;
    QStringList linie_;
};

// The model, the calculation globals outside it, the view and the drawing
// parameters as they were; the destructor puts them back, then empties the
// circuits and marks the installation as not calculated.
class TStanEdytora {
public:
    TStanEdytora();
    ~TStanEdytora();
    TStanEdytora(const TStanEdytora&) = delete;
    TStanEdytora& operator=(const TStanEdytora&) = delete;

private:
    struct Dane;
    Dane* d_;
};

// The test's own screen point of a model point (never the editor's routine):
// x = OffsetX + round((X + 0.70710678 Y)·40·Zoom), y = OffsetY − round((Z + 0.70710678 Y)·40·Zoom),
// halves to even.
int EkranXTestu(double X, double Y);
int EkranYTestu(double Y, double Z);

// The editor's key for a Windows virtual-key code (65 A, 27 Esc, 46 Del, 90 Z, 112 F1,
// 55 "7", 188 ",", 53 "5", 13 Enter); 0 for any other code.
int KlawiszQt(int vk);

// A message of an exception object of the general class.
QString Komunikat(const std::exception& e);

}  // namespace symulacja
}  // namespace network

namespace network {

// Test seam: runs just before the editing test creates its window (empty in the program).
extern std::function<void()> PrzedOknemSymulacjiEdycji;
// Test seam: runs on the editing test's window after each creation (empty in the program).
extern std::function<void(TForm60&)> PrzygotujSymulacjeEdycji;

namespace symulacja {

// The mouse and key flags of a simulated event: buttons held, keys, double click.
struct TPrzesuniecie {
    Qt::MouseButtons Przyciski = Qt::NoButton;
    Qt::KeyboardModifiers Klawisze = Qt::NoModifier;
    bool Podwojny = false;
};

// One editing session: the window under test, its result list and the routines
// every scenario uses.
class TSesjaEdycji {
public:
    explicit TSesjaEdycji(TWynikiSymulacji& w) : W(w) {}
    TWynikiSymulacji& W;
    TForm60* Okno = nullptr;   // owned by the run
    QString PlikRoboczy;       // program folder + "symulacja_rv_test.rve"

    void ZapiszSprawdzenie(bool ok, const QString& tekst);
    void Kliknij(int x, int y, TPrzesuniecie s = {});
    void RuszMysza(int x, int y, TPrzesuniecie s = {});
    void KliknijPrawym();
    // Pixels differing from the background in the 41 × 35 window above (x, y) of a
    // 1800 × 1000 picture of the whole installation.
    int PoliczPikseleNadPunktem(int x, int y) const;

    // The conventions of the scenarios.
    void KliknijW(double X, double Y, double Z) { Kliknij(EkranXTestu(X, Y), EkranYTestu(Y, Z)); }
    void RuszDo(double X, double Y, double Z) { RuszMysza(EkranXTestu(X, Y), EkranYTestu(Y, Z)); }
    void IdzDo(double X, double Y, double Z)
    {
        RuszDo(X, Y, Z);
        KliknijW(X, Y, Z);
    }
    void TrybRysowania();
    void TrybWskazywania();
    void NowyCiag();
    // In drawing mode, a new run through the points (X, Y, Z): a click on the
    // first, a move to and a click on each next, ended with the right button.
    void NarysujTrase(std::initializer_list<std::array<double, 3>> punkty);
    void NarysujCiag(double a, double b);   // the run 0 → a → b on the X axis
    void NarysujCiag(double a);             // the run 0 → a
    static void Odplyw(int i, double q);
    static void WyczyscModel();
    // Fluid presets, each followed by the refresh of edRho, edMu and edKryt.
    void Woda();
    void Powietrze();
    void Gaz(int warunki);
    void ZerujWarunki();
    void OdswiezPolaPlynu();
};

// The scenarios of the session in their fixed order (E1 to E8 with the harness,
// the later ones in the files of their groups, editing_selftest_scenarios.h).
struct TScenariuszEdycji {
    const char* Nazwa;
    std::function<void(TSesjaEdycji&)> Uruchom;
};
std::vector<TScenariuszEdycji>& ScenariuszeEdycji();

}  // namespace symulacja
}  // namespace network
