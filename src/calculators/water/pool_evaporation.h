#pragma once
// Ventilation of an indoor swimming-pool hall after VDI 2089: the moisture the
// water surface (by pool use), the water attractions and the wet floors give to
// the hall air, the supply air that carries it away, the supply air that keeps
// the glazing dry, and the latent and sensible heat of the pool; and the
// fixed-layout text report of the inputs and results. SI units only.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace water {

inline constexpr int kIleAtrakcji = 10;

// One water attraction: its name and unit in the report and the moisture it
// gives off per unit [g/h].
struct TAtrakcja {
    const char* nazwa;
    const char* jednostka;
    double wilgoc;
};
extern const std::array<TAtrakcja, kIleAtrakcji> kAtrakcje;

// The inputs in the order the calculation reads them (the window's field names
// in kPolaBasenu): area F [m2], water tw [°C], hall air ti [°C], its humidity
// φi [%], pressure p [Pa], supply air tk [°C], its humidity φk [%], air velocity
// over the water w [m/s], the ten attraction quantities, wet floor area Fmp
// [m2], floor temperature tmp [°C], glazing height Hs [m], glazing length Ls [m].
enum TPoleBasenu : int {
    PoleF, PoleTw, PoleTi, PoleFiI, PoleP, PoleTk, PoleFiK, PoleW,
    PoleAtrakcji1,
    PoleFmp = PoleAtrakcji1 + kIleAtrakcji, PoleTmp, PoleHs, PoleLs,
    kIlePolBasenu
};
extern const std::array<const char*, kIlePolBasenu> kPolaBasenu;

struct TDaneBasenu {
    int rodzaj = -1;  // position chosen in the pool kind list, -1 for none
    std::array<QString, kIlePolBasenu> pola;
};

enum class TStanBasenu { Policzony, ZlyTekst, Blad };

struct TWynikBasenu {
    TStanBasenu stan = TStanBasenu::Policzony;
    int zlePole = -1;  // the first input that is not a number (ZlyTekst)
    QString blad;      // the general error message's text (ZlyTekst, Blad)
    // The texts to show: xi, xk [g/kg]; Wb, Wa, Wp, Wc [kg/h]; V, Vo [m3/h];
    // Qm, Qs [kW]; E.
    QString xi, xk, Wb, Wa, Wp, Wc, V, Vo, Qm, Qs, E;
    bool oknaWymiaruja = false;  // the glazing air Vo governs (or a flow is not a number)
};

// Pool-use coefficient E by the list position (none or 0 → 7 ... 4 → 50).
double WspolczynnikBasenu(int pozycja);

// Supply air per metre of glazing [m3/h per m] by glazing height h [m]:
// 120 at 1 m or less (or for NaN), 400 from 7 m, linear between the table's
// whole metres.
double StrumienPowietrzaNaOkna(double wysokosc);

// The whole calculation over the field texts (decimal comma; empty counts as
// 0, an empty pressure as 101300 Pa, an empty glazing height as no glazing air).
TWynikBasenu ObliczBasen(const TDaneBasenu& dane);

// Pads a text shorter than `szerokosc` with blanks to szerokosc + 1
// characters; a text of that width or longer stays as it is.
QString DopelnijSpacjami(const QString& tekst, int szerokosc);

// What the report shows: the field texts as they stand.
struct TRaportBasenu {
    QString podpisOknaGlownego;  // the main window's caption
    QString rodzaj;              // the pool kind list's shown text
    std::array<QString, kIlePolBasenu> pola;
    std::array<bool, kIleAtrakcji> zaznaczone{};  // ticked attractions
    // Wb, Wa, Wp, Wc, V, Vo, Qm, Qs, xi, xk, E as the result fields show them.
    std::array<QString, 11> wyniki;
};

// The report's lines in order.
QStringList RaportBasenu(const TRaportBasenu& raport);

// The lines as the report file holds them: Windows-1250, each ended by CR LF.
QByteArray PlikRaportuBasenu(const QStringList& linie);

}  // namespace water
