// The local climate package reader of the energy calculator: the city file's
// bytes are split into descrambled token lines by the package tokeniser and
// each of the 8760 hours is taken from its line, numbers through the number
// module, the week schedule's airflows beside them.
#include "energy/package_reader.h"

#include "climate/package_line.h"
#include "energy/schedule.h"

namespace energy {

namespace {

// Steps 1 to 3 of a read: the chart's year, the records cleared, the week table.
void PrzygotujRok(TDaneKalkulatora& d)
{
    d.IleGodzinWykresu = kGodzinRoku;
    for (int i = 1; i <= kGodzinRoku; ++i) {
        TGodzinaKlimatu21& g = d.Klimat[std::size_t(i)];
        const double p = g.P;
        g = TGodzinaKlimatu21{};
        g.P = p;
    }
    // The kept pressures belong to the earlier year; a package carries none.
    d.CisnienieZKlimatu = false;
    // Until the whole file has been read the table holds no year of a place.
    d.IleGodzinKlimatu = 0;
    d.LokalizacjaKlimatu.clear();
    d.Harmonogram = WczytajHarmonogramTygodnia(d.Okno);
}

[[noreturn]] void BladKonwersji(const QString& token, const char* rodzaj)
{
    throw EBladObliczen(QStringLiteral("EConvertError"),
                        QStringLiteral("'") + token + QStringLiteral("' is not a valid ") + QLatin1String(rodzaj) +
                            QStringLiteral(" value"));
}

int Calkowita(const QStringList& t, int n)
{
    const QString token = climate::TokenPakietu(t, n);
    int v = 0;
    if (!climate::CalkowitaPakietu(token, v)) BladKonwersji(token, "integer");
    return v;
}

double Liczba(const QStringList& t, int n)
{
    const QString token = climate::TokenPakietu(t, n);
    double v = 0;
    if (!climate::LiczbaPakietu(token, v)) BladKonwersji(token, "floating point");
    return v;
}

}  // namespace

void WczytajPakietKlimatuZDanych(TDaneKalkulatora& d, const QByteArray& dane)
{
    PrzygotujRok(d);
    const QString kraj = d.Okno.ComboBox6;
    const std::vector<QStringList> linie = climate::TokenyPakietuKlimatu(dane, kraj);
    const QStringList brak;
    for (int i = 1; i <= kGodzinRoku; ++i) {
        // A line the file does not have, or a token its line lacks, reads as an
        // empty token, which is not a number: the run then fails instead of
        // computing hours of 0 °C and 0 % as weather. Only x, which the balance
        // does not read, may be missing.
        const QStringList& t = i <= int(linie.size()) ? linie[std::size_t(i - 1)] : brak;
        TGodzinaKlimatu21& g = d.Klimat[std::size_t(i)];
        g.Miesiac = Calkowita(t, 2);
        g.Dzien = Calkowita(t, 3);
        g.Godzina = Calkowita(t, 4);
        g.T = Liczba(t, 5);
        g.RH = Calkowita(t, 6);
        g.X = t.size() >= 7 ? Liczba(t, 7) : 0.0;
        g.Nr = i;
        const TWpisHarmonogramu& w = d.Harmonogram[std::size_t(WpisHarmonogramu(i))];
        g.Vs = w.Vs;
        g.Vex = w.Vex;
    }
    d.IleGodzinKlimatu = kGodzinRoku;
    d.LokalizacjaKlimatu = d.Okno.ComboBox1 + QStringLiteral(", ") + kraj;
}

bool WczytajPakietKlimatu(TDaneKalkulatora& d, const QString& sciezka, const TTekstJezyka& tekst)
{
    QByteArray dane;
    switch (climate::CzytajPlikPakietu(sciezka, dane)) {
    case climate::TOdczytPakietu::BrakPliku:
        PrzygotujRok(d);
        d.Komunikaty << KomunikatLinii(QStringLiteral("VY GRAF"), 822, tekst);
        return false;
    case climate::TOdczytPakietu::BladOdczytu:
        PrzygotujRok(d);
        throw EBladObliczen(QStringLiteral("EInOutError"), QStringLiteral("File read error"));
    case climate::TOdczytPakietu::Przeczytany:
        break;
    }
    WczytajPakietKlimatuZDanych(d, dane);
    return true;
}

}  // namespace energy
