// The calculator's EPW climate year: the climate services' EPW reading put into
// the run's year with the file's own pressure and its mean; the station order sorts "cleaned name + tab + index" keys with a
// case-insensitive collator; the loader keeps station and archive names inside
// the cache folder and its boxes go among the run's messages.
#include "energy/climate_year.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "climate/epw_services.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace energy {

// Brings one station's year into the run's copy and keeps the pressure field in step with it.
// PobierzEPWDlaLokalizacji21 checks the chosen station, finds its file in the cache or fetches it,
// and passes the path to WczytajEPW21, whose file overload hands the bytes to the text overload.
// That one clears the old year before it reads, then sets the rows, counts and mean pressure,
// which PoleCisnienia21 turns into the text of field 374. The picker helpers work on link lists
// alone and touch no run state.
std::unique_ptr<QStringList> LinkiKrajowEPW21;
std::unique_ptr<QStringList> LinkiStacjiEPW21;

namespace {

constexpr qint64 kMaksPlikuEPW21 = 20 * 1024 * 1024;

// Assigns a default row over each slot, carrying Vs and Vex across by hand because they are not
// climate data. KlimatWczytany is left as it was, so a caller that relies on it has to set it.
void WyczyscRok(TDaneKalkulatora& d)
{
    d.LokalizacjaKlimatu.clear();
    d.WysokoscStacji = 0;
    d.IleGodzinKlimatu = 0;
    d.IleGodzinWykresu = 0;  // the chart shows no hour of the year that was cleared
    for (TGodzinaKlimatu21& g : d.Klimat) {
        const double vs = g.Vs, vex = g.Vex;
        g = TGodzinaKlimatu21{};
        g.Vs = vs;
        g.Vex = vex;
    }
    d.CisnienieZKlimatu = false;
    d.SrednieCisnienieKlimatu = 0;
}

TKomunikat Okno(TIkona ikona, int linia, const char* domyslny, const TTekstJezyka& tekst)
{
    TKomunikat k;
    k.Tytul = QStringLiteral("VY GRAF");
    k.Ikona = ikona;
    k.Linie << linia;
    k.Tekst = tekst(linia, QString::fromUtf8(domyslny));
    return k;
}

}  // namespace

QString PoleCSV21(const QString& linia, int n) { return climate::PoleEPW(linia, n); }

bool WczytajEPW21(TDaneKalkulatora& d, const QByteArray& dane)
{
    WyczyscRok(d);
    const climate::TPlikEPW plik = climate::CzytajEPW(dane, kGodzinRoku);
    if (plik.Linie >= 1) d.LokalizacjaKlimatu = plik.Stacja + QStringLiteral(", ") + plik.Kraj;
    d.WysokoscStacji = plik.Wysokosc;
    // An EPW header has eight lines. A shorter text leaves the place and elevation set but no
    // hours counted.
    if (plik.Linie < 8) return false;  // the file ended inside its header
    int ile = 0;
    double suma = 0;
    for (const climate::TGodzinaPlikuEPW& h : plik.Godziny) {
        ++ile;
        // The counter is raised before use, so the first row lands in slot 1 and slot 0 stays
        // unused. Klimat has kGodzinRoku + 1 slots, hence the row limit given to CzytajEPW.
        climate::PrzepiszGodzineEPW(h, ile, d.Klimat[ile]);
        // Set after the row copy, so the file's own pressure stands whatever the copy put in P.
        d.Klimat[ile].P = h.P;
        suma += h.P;
    }
    d.IleGodzinKlimatu = ile;
    d.IleGodzinWykresu = ile;
    // With no rows the mean would divide by zero; the flag then stays false and the typed pressure
    // applies.
    if (ile > 0) {
        d.SrednieCisnienieKlimatu = suma / ile;
        d.CisnienieZKlimatu = true;
    }
    return ile >= 8000;
}

bool WczytajEPW21(TDaneKalkulatora& d, const QString& plik)
{
    QFile f(plik);
    if (plik.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaksPlikuEPW21) {
        WyczyscRok(d);
        return false;
    }
    const QByteArray dane = f.read(kMaksPlikuEPW21 + 1);
    if (f.error() != QFileDevice::NoError) {
        WyczyscRok(d);
        return false;
    }
    return WczytajEPW21(d, dane);
}

QStringList NazwyKrajowEPW21(const QStringList& linki)
{
    QStringList nazwy;
    for (QString s : linki) {
        const qsizetype i = s.indexOf(QLatin1String("/index.html"), 0, Qt::CaseInsensitive);
        // 11 is the length of "/index.html". It has to go before the last slash is sought, or the
        // page name would be taken for the country.
        if (i >= 0) s.remove(i, 11);
        s = s.mid(s.lastIndexOf(u'/') + 1);
        s.replace(u'_', u' ');
        nazwy << s;
    }
    return nazwy;
}

TStacjeEPW21 UporzadkujStacjeEPW21(const QStringList& linki)
{
    QStringList surowe;
    QStringList klucze;
    for (int i = 0; i < linki.size(); ++i) {
        QString nazwa = linki[i].mid(linki[i].lastIndexOf(u'/') + 1);
        const qsizetype kropka = nazwa.lastIndexOf(u'.');
        if (kropka >= 0) nazwa.truncate(kropka);
        surowe << nazwa;
        // The index travels in the key, so stations with equal names stay distinct and each finds
        // its own link after the sort. Equal names with indices 2 and 10 come out as 10, 2,
        // because the digits compare as text.
        klucze << climate::OczyscNazweStacji(nazwa) + u'\t' + QString::number(i);
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setIgnorePunctuation(false);
    std::stable_sort(klucze.begin(), klucze.end(), [&](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    TStacjeEPW21 w;
    for (const QString& k : klucze) {
        bool ok = false;
        const int i = k.mid(k.lastIndexOf(u'\t') + 1).toInt(&ok);
        if (!ok || i < 0 || i >= linki.size()) continue;
        w.Nazwy << surowe[i];
        w.Linki << linki[i];
    }
    return w;
}

TPoleCisnienia21 PoleCisnienia21(bool cisnienieZKlimatu, bool repozytorium, double srednie, bool ip,
                                 const TTekstJezyka& tekst)
{
    TPoleCisnienia21 p;
    // Both conditions are needed: a loaded year with its own pressure, and the repository chosen
    // as the source.
    p.ZKlimatu = cisnienieZKlimatu && repozytorium;
    if (p.ZKlimatu) {
        // A mean of 101325 Pa shows as 29.92 in IP and as 101325 in SI.
        p.Tekst = ip ? numtext::FloatToStr(numtext::RoundHalfEven(PA2INHG(srednie), 2))
                     : numtext::FloatToStr(numtext::RoundHalfEven(srednie));
        p.Linia = 2500;
        p.Podpowiedz = tekst(2500, QStringLiteral("Cisnienie pobierane z pliku klimatycznego, godzina po godzinie."));
    } else {
        p.Linia = 2498;
        p.Podpowiedz = tekst(2498, QStringLiteral("Cisnienie barometryczne. Mozna je podac wprost albo posrednio."));
    }
    return p;
}

bool PobierzEPWDlaLokalizacji21(TDaneKalkulatora& d, const TTekstJezyka& tekst)
{
    if (d.StacjaIndeks < 0) {
        d.Komunikaty << Okno(TIkona::Informacja, 2452,
                             "Nie wybrano lokalizacji.\r\nWskaz kolejno REGION, KRAJ i LOKALIZACJE.", tekst);
        return false;
    }
    if (!d.StacjaLinkJest) {
        d.Komunikaty << Okno(TIkona::Ostrzezenie, 2453,
                             "Lista lokalizacji jest nieaktualna.\r\nWybierz ponownie REGION i KRAJ.", tekst);
        return false;
    }
    const auto nieudane = [&](int linia, const char* domyslny) {
        d.Komunikaty << Okno(TIkona::Ostrzezenie, linia, domyslny, tekst);
        return false;
    };
    const QString folder = climate::FolderEPW();
    const QString nazwa = d.StacjaNazwa;
    // The name becomes a file name in the cache: any other name is a failed download.
    if (!platform::IsPlainFileName(nazwa)) return nieudane(2422, "Nie udalo sie pobrac danych klimatycznych.");
    QString plik = folder + nazwa + QStringLiteral(".epw");
    if (!QFileInfo::exists(plik)) {
        const QString zip = folder + nazwa + QStringLiteral(".zip");
        if (!climate::AdresWRepozytorium(d.StacjaLink) || !climate::PobierzPlikZSieci(d.StacjaLink, zip))
            return nieudane(2422, "Nie udalo sie pobrac danych klimatycznych.");
        const bool ok = climate::RozpakujEPW(zip, folder, plik);
        // The archive goes whether or not it unpacked, so a bad one is not left in the cache.
        QFile::remove(zip);
        if (!ok) return nieudane(2423, "W archiwum nie znaleziono pliku EPW.");
    }
    if (!WczytajEPW21(d, plik)) return nieudane(2424, "Nie udalo sie odczytac pliku EPW.");
    const TPoleCisnienia21 p =
        PoleCisnienia21(d.CisnienieZKlimatu, d.Okno.RadioButton(12), d.SrednieCisnienieKlimatu, d.IP, tekst);
    // The text changes only when the pressure follows the year, which keeps a typed value; the
    // hint is set in both cases.
    if (p.ZKlimatu) d.Okno.SetEditText(374, p.Tekst);
    d.Okno.SetEditHint(374, p.Podpowiedz);
    d.PoleCisnieniaOdswiezone = true;
    return true;
}

}  // namespace energy
