/*
 * Multiplies parsed field texts or ready counts by fixed rates and returns the outcome in a
 * TBilans. BilansOsob reads its counts through LiczbaCalkowita and BilansWymian its dimensions
 * through LiczbaRzeczywista, while BilansMieszkania takes integers and has no failure path. The
 * first obstacle ends a calculation: Brak returns the reason with the airflows left at zero, so
 * policzony() has to be checked before the numbers are used. Nothing is kept between calls.
 */
#include "calculators/ventilation/air_balance.h"

#include "platform/number_errors.h"
#include "platform/numtext.h"

namespace ventilation {

const std::array<TRodzajPomieszczenia, 29> kPomieszczeniaPrzemyslowe = {{
    {"HALE FABRYCZNE DUŻE", 1.5, 3},
    {"HALE FABRYCZNE MAŁE", 2, 4},
    {"MASZYNOWNIE", 10, 40},
    {"HALE MONTAŻOWE", 5, 7},
    {"WARSZTATY", 3, 6},
    {"FARBIARNIE", 5, 15},
    {"POMIESZCZENIA NATRYSKU FARB", 20, 50},
    {"LAKIERNIE", 15, 40},
    {"TRAWIALNIE", 5, 15},
    {"HARTOWNIE", 50, 100},
    {"ODLEWNIE", 8, 15},
    {"POMIESZCZENIA KONTROLNI-POMIAROWE", 8, 10},
    {"LABORATORIA", 6, 15},
    {"POMIESZCZENIA USŁUGOWE I HANDLOWE", 1, 3},
    {"PRALNIE", 10, 15},
    {"SUSZARNIE ODZIEŻY", 20, 40},
    {"PRASOWALNIE", 8, 12},
    {"PRASOWALNIE Z PRASOWANIEM PAROWYM", 10, 30},
    {"KUCHNIE ŚREDNIE(W RESTAURACJACH)", 10, 25},
    {"KUCHNIE DUŻE", 10, 25},
    {"KUCHNIE ZMIENNE", 4, 8},
    {"SALE RESTAURACYJNE DLA PALĄCYCH", 6, 12},
    {"SALE RESTAURACYJNE DLA NIEPALĄCYCH", 4, 8},
    {"SALE HANDLOWE", 5, 7},
    {"HALE TARGOWE", 1.5, 3},
    {"DOMY HANDLOWE", 4, 7},
    {"HALE WYSTAWOWE", 1.5, 3},
    {"ATELIER FILMOWE", 5, 20},
    {"PIEKARNIE", 6, 15},
}};

const std::array<TRodzajPomieszczenia, 13> kObiektyPubliczne = {{
    {"POMIESZCZENIA BIUROWE", 2, 5},
    {"BIBLIOTEKI", 4, 6},
    {"SALE WYKŁADOWE", 6, 8},
    {"KINA DLA PALĄCYCH", 5, 8},
    {"KINA DLA NIEPALCYCH", 4, 6},
    {"GARDEROBY", 4, 6},
    {"ŚWIETLICE", 5, 10},
    {"SALE POSIEDZEŃ", 6, 8},
    {"SZKOŁY(KLASY)", 3, 7},
    {"KOŚCIOŁY", 1.5, 4},
    {"PŁYWALNIE", 3, 5},
    {"WAGONY KOLEJOWE", 15, 40},
    {"SZKLARNIE", 3, 5},
}};

namespace {

TBilans Brak(TBrak b, const QString& blad = QString())
{
    TBilans w;
    w.brak = b;
    w.blad = blad;
    return w;
}

// For methods that yield one airflow instead of a range: minimum, maximum and mean are all set to
// it.
TBilans Jednakowy(double v)
{
    TBilans w;
    w.vmin = w.vmax = w.vmid = v;
    return w;
}

}  // namespace

bool LiczbaCalkowita(const QString& tekst, int& wynik, QString& blad)
{
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10 and "0x10" is refused. Fractions and values beyond
    // the range of int also fail.
    const int v = tekst.trimmed().toInt(&ok, 10);
    if (!ok) {
        blad = QStringLiteral("'%1' is not a valid integer value").arg(tekst);
        return false;
    }
    wynik = v;
    return true;
}

bool LiczbaRzeczywista(const QString& tekst, double& wynik, QString& blad)
{
    if (numtext::TryStrToFloat(tekst, wynik)) return true;
    blad = numtext::BladKonwersjiLiczby(tekst);
    return false;
}

TBilans BilansOsob(TOsoby osoby, const QString& niepalacy, const QString& palacy)
{
    // Each flag excludes only the opposite choice, so Mieszanie sets both.
    const bool potrzebaNiepalacych = osoby != TOsoby::Palacy;
    const bool potrzebaPalacych = osoby != TOsoby::Niepalacy;
    if ((potrzebaNiepalacych && niepalacy.isEmpty()) || (potrzebaPalacych && palacy.isEmpty()))
        return Brak(osoby == TOsoby::Niepalacy ? TBrak::Niepalacy
                    : osoby == TOsoby::Palacy  ? TBrak::Palacy
                                               : TBrak::Obie);
    // A count that the chosen mode does not need stays 0 and drops out of the sum, whatever its
    // text holds.
    int n = 0, p = 0;
    QString blad;
    if (potrzebaNiepalacych && !LiczbaCalkowita(niepalacy, n, blad)) return Brak(TBrak::Blad, blad);
    if (potrzebaPalacych && !LiczbaCalkowita(palacy, p, blad)) return Brak(TBrak::Blad, blad);
    // Converting to double before multiplying keeps large counts from overflowing int. Two smokers
    // and three non-smokers give 50 * 2 + 30 * 3 = 190 m3/h.
    return Jednakowy(double(kPowietrzePalacego) * p + double(kPowietrzeNiepalacego) * n);
}

TBilans BilansWymian(const QString& dlugosc, const QString& szerokosc, const QString& wysokosc,
                     const TRodzajPomieszczenia* rodzaj)
{
    if (dlugosc.isEmpty()) return Brak(TBrak::Dlugosc);
    if (szerokosc.isEmpty()) return Brak(TBrak::Szerokosc);
    if (wysokosc.isEmpty()) return Brak(TBrak::Wysokosc);
    double l = 0, s = 0, h = 0;
    QString blad;
    // Evaluation stops at the first text that fails, so blad describes that one.
    if (!LiczbaRzeczywista(dlugosc, l, blad) || !LiczbaRzeczywista(szerokosc, s, blad) ||
        !LiczbaRzeczywista(wysokosc, h, blad))
        return Brak(TBrak::Blad, blad);
    // Tested after the numbers, so a malformed dimension is reported ahead of a missing row, and
    // before rodzaj is dereferenced below.
    if (!rodzaj) return Brak(TBrak::Wiersz);
    // A 10 x 8 x 2.5 m room has 200 m3; with 5 to 7 changes that gives 1000 and 1400 m3/h, and
    // 1200 as the mean.
    const double objetosc = l * s * h;
    TBilans w;
    w.vmin = objetosc * rodzaj->min;
    w.vmax = objetosc * rodzaj->max;
    w.vmid = (w.vmin + w.vmax) / 2;
    return w;
}

TBilans BilansMieszkania(const std::array<int, 7>& liczby)
{
    double v = 0;
    for (size_t i = 0; i < liczby.size(); ++i) v += double(kPowietrzeMieszkania[i]) * liczby[i];
    return Jednakowy(v);
}

}  // namespace ventilation
