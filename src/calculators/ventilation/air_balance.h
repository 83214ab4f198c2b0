#pragma once
// The airflow a room needs, three ways: from its occupants (hygienic minimum
// per smoking or non-smoking person), from the air changes per hour of its
// room type applied to its volume, or from the items of a flat after
// PN-83/B-03430. Each answers a minimum, a maximum and a mean airflow [m3/h].
#include <QString>

#include <array>

namespace ventilation {

// A room type and its recommended air changes per hour.
struct TRodzajPomieszczenia {
    const char* nazwa;  // UTF-8, the Polish name the list shows before a language is applied
    double min;
    double max;
};

// In the order of the window's lists; the row number indexes them.
extern const std::array<TRodzajPomieszczenia, 29> kPomieszczeniaPrzemyslowe;
extern const std::array<TRodzajPomieszczenia, 13> kObiektyPubliczne;

// Airflow per item of the flat [m3/h]: gas or coal kitchen with a window,
// electric kitchen with a window (up to 3 people, more than 3), kitchen without
// a window, bathroom, shower cabin, urinal.
inline constexpr std::array<int, 7> kPowietrzeMieszkania = {70, 30, 50, 50, 50, 100, 25};

// Hygienic airflow per person [m3/h].
inline constexpr int kPowietrzeNiepalacego = 30;
inline constexpr int kPowietrzePalacego = 50;

enum class TOsoby { Niepalacy = 0, Palacy = 1, Mieszanie = 2 };

// What stopped a calculation before it produced anything.
enum class TBrak {
    Nic,
    Niepalacy,    // non-smokers' count empty
    Palacy,       // smokers' count empty
    Obie,         // one of the two counts empty when mixing
    Dlugosc,      // room length empty
    Szerokosc,    // room width empty
    Wysokosc,     // room height empty
    Wiersz,       // no room type chosen
    Blad,         // a text is not a number: `blad` holds the message
};

struct TBilans {
    TBrak brak = TBrak::Nic;
    QString blad;
    double vmin = 0, vmax = 0, vmid = 0;
    bool policzony() const { return brak == TBrak::Nic; }
};

// The occupants' airflow; the counts are whole numbers.
TBilans BilansOsob(TOsoby osoby, const QString& niepalacy, const QString& palacy);

// The air changes of `rodzaj` (null when no row is chosen) applied to the
// room L x W x H [m]: minimum, maximum and their mean.
TBilans BilansWymian(const QString& dlugosc, const QString& szerokosc, const QString& wysokosc,
                     const TRodzajPomieszczenia* rodzaj);

// The flat's items by count, in the order of kPowietrzeMieszkania.
TBilans BilansMieszkania(const std::array<int, 7>& liczby);

// A whole number as the fields take it (blanks around allowed); false with the
// general error message in `blad` otherwise, `wynik` untouched.
bool LiczbaCalkowita(const QString& tekst, int& wynik, QString& blad);

// A number with the decimal comma; false with the general error message.
bool LiczbaRzeczywista(const QString& tekst, double& wynik, QString& blad);

}  // namespace ventilation
