#pragma once
// What the network self-tests share: the result list with its two counters,
// the keeping of the user's model while a suite works in it, the builders of
// test nodes and segments, and small queries over the last calculation.
#include "network/engine/model.h"

#include <QString>
#include <QStringList>

namespace network::samotest {

// The result list: the title, check lines "[OK]   " / "[BLAD] " + text, and
// "WYNIK: ok/all sprawdzen poprawnych" put under the title at the end.
class TListaWynikow {
public:
    explicit TListaWynikow(const QString& tytul);
    bool Sprawdz(bool ok, const QString& tekst);
    // Calculates the installation, then checks that it succeeded with the
    // line `przed` + its message + ")"; returns the calculation's result.
    bool SprawdzObliczenie(const QString& przed);
    void Linia(const QString& tekst = QString());
    int Ok() const { return ok_; }
    int Wszystkie() const { return wszystkie_; }
    QStringList Linie() const;
    // UTF-8 with a byte-order mark, CR LF after every line, written once; a
    // failure to write is ignored.
    void Zapisz(const QString& plik) const;

private:
    QStringList linie_;
    int ok_ = 0;
    int wszystkie_ = 0;
};

// Keeps the whole model and the calculation's globals outside it while a
// suite runs, and puts them back when it ends, however it ends; the circuits
// are then empty and the model uncalculated.
class TZachowanyModel {
public:
    TZachowanyModel();
    ~TZachowanyModel();
    TZachowanyModel(const TZachowanyModel&) = delete;
    TZachowanyModel& operator=(const TZachowanyModel&) = delete;

private:
    TModelRV model_;
    bool zadaneCisnienie_;
    int maszynDoDoboru_;
    bool deficytPoliczony_;
};

// `wartosc` with `miejsc` decimals and the decimal comma.
QString L(int miejsc, double wartosc);
// A whole number.
QString C(long long n);

// The installation calculation as the suites run it (with the test seam).
bool Oblicz();

// Empties the tables and the circuits, clears the calculated flag, the sprinkler
// supply pressure and its given flag; leaves the message and the settings.
void WyczyscModel();
// A zero-filled node; RolaReczna exactly when the role is not a plain node.
int DodajWezelSymulacji(TRodzajWezla rodzaj, double x, double y, double z, double q);
// A zero-filled circular segment with its size and 200 × 200 mm duct sides.
int DodajOdcinekSymulacji(int w1, int w2, double dnMm);
// An active sprinkler head with its K factor [l/(min·bar^0.5)] and least pressure [bar].
int DodajGlowiceSymulacji(double x, double y, double z, double k, double pmin);
// A machine of kind `rodzaj` at node `m` discharging to node `t`: both nodes
// keep their roles, the machine's fitting goes on the stub segment m → t;
// returns the fitting's slot.
int MaszynaWWezle(int m, int t, int stub, TRodzajArm rodzaj);
// The editor test's node (a source or a plain node) and zero-filled segment.
int DodajWezelTestu(bool zrodlo, double x, double y, double z, double q);
int DodajOdcinekTestu(int w1, int w2);

// Water and air as the suites set them.
void UstawWode();
// The largest |QWyn| over the plain nodes; 0 when there is none.
double MaksBladCiaglosci();
// The first circuit ending at the node; -1 when none does.
int IndeksSciezkiLiscia(int wezel);
// The largest excess pressure over the circuits, at least 0 [Pa].
double NajwiekszaNadwyzka();
// The size lies within 0.01 mm of a size of the current series, or of the
// DN series whatever the current one.
bool RozmiarZSzereguJest(double dn, bool szeregDN = false);

}  // namespace network::samotest
