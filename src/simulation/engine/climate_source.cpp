// The simulation's climate readers (EPW with per-hour pressures, the local
// package), the standard atmosphere of the linked pressure and altitude
// fields, and the geocoding request for a place's latitude.
#include "simulation/engine/climate_source.h"

#include "climate/climate_package.h"
#include "climate/epw_services.h"
#include "climate/package_line.h"
#include "platform/keyring.h"
#include "platform/net/net_async.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/save_file.h"
#include "platform/program_settings.h"
#include "simulation/engine/climate_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <vector>

namespace simulation {

namespace {

bool LiczbaZKropka(const QString& t, double& v) { return numtext::TryStrToFloat(t, v, QLatin1Char('.')); }

int Calkowita(const QString& t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The text of a file as lines without their ends.
QStringList Linie(const QByteArray& dane)
{
    QStringList l = QString::fromUtf8(dane).split(QLatin1Char('\n'));
    for (QString& s : l)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// A regular file of at most `maks` bytes, else nothing.
bool CzytajPlik(const QString& plik, qint64 maks, QByteArray& dane)
{
    const QFileInfo fi(plik);
    if (!fi.exists() || !fi.isFile() || fi.size() > maks) return false;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return false;
    dane = f.read(maks + 1);
    return dane.size() <= maks;
}

void WyczyscGodziny()
{
    for (int i = 1; i <= kGodzinRoku; ++i) {
        auto& g = KlimatSymulacji[i];
        g.Nr = g.Miesiac = g.Dzien = g.Godzina = 0;
        g.T = g.RH = 0;
    }
}

// One climate year as the EPW reader builds it, apart from the globals.
struct RokEPW48 {
    std::vector<climate::TGodzinaEPW> godziny;  // the hours read, from hour 1
    std::vector<double> cisnienia;              // their pressures [Pa]; 0: missing
    QString lokalizacja;
    double szerokosc = 0, wysokosc = 0, srednieCisnienie = 0;
    int ile = 0;
    bool cisnienieZPliku = false;
};

void CzytajRokEPW48(const QStringList& linie, RokEPW48& r)
{
    const QString& lok = linie[0];
    r.lokalizacja = PoleCSV48(lok, 2) + QStringLiteral(", ") + PoleCSV48(lok, 4);
    if (!LiczbaZKropka(PoleCSV48(lok, 7), r.szerokosc)) r.szerokosc = 0;
    if (!LiczbaZKropka(PoleCSV48(lok, 10), r.wysokosc)) r.wysokosc = 0;

    int n = 0, ileP = 0;
    double sumaP = 0;
    for (int i = 8; i < linie.size() && n < kGodzinRoku; ++i) {
        const QString& l = linie[i];
        if (l.trimmed().isEmpty()) continue;
        // The fields of PoleCSV48, the line split once.
        const QStringList pola = l.split(QLatin1Char(','));
        const auto pole = [&pola](int n) { return n <= pola.size() ? pola[n - 1].trimmed() : QString(); };
        double t = 99.9, RH = 999, p = 0;
        if (!LiczbaZKropka(pole(7), t)) t = 99.9;
        if (!LiczbaZKropka(pole(9), RH)) RH = 999;
        if (!LiczbaZKropka(pole(10), p)) p = 0;
        if (!(t < 99.9) || RH < 0 || !(RH < 999)) continue;
        if (RH > 100) RH = 100;
        ++n;
        climate::TGodzinaEPW g;
        g.Nr = n;
        g.Miesiac = Calkowita(pole(2));
        g.Dzien = Calkowita(pole(3));
        g.Godzina = Calkowita(pole(4));
        g.T = t;
        g.RH = numtext::RoundHalfEven(RH, 0);
        r.godziny.push_back(g);
        r.cisnienia.push_back(0);
        if (p >= 30000 && p <= 120000) {
            r.cisnienia.back() = p;
            sumaP += p;
            ++ileP;
        }
    }
    r.ile = n;
    r.srednieCisnienie = ileP > 0 ? sumaP / ileP : 101325.0 * std::pow(1.0 - 2.25577e-5 * r.wysokosc, 5.2559);
    r.cisnienieZPliku = n >= 1 && r.srednieCisnienie >= 30000 && r.srednieCisnienie <= 120000;
}

// Every hour of the table is written: the hours read, the others cleared; a
// missing pressure, or an hour beyond the year read, takes the year's mean.
// The humidity ratio is not this reader's: the hours keep that field.
void ZatwierdzRokEPW48(const RokEPW48& r)
{
    for (int i = 1; i <= kGodzinRoku; ++i) {
        climate::TGodzinaEPW& g = KlimatSymulacji[i];
        const double x = g.X;
        g = i <= r.ile ? r.godziny[std::size_t(i - 1)] : climate::TGodzinaEPW{};
        g.X = x;
        const double p = i <= r.ile ? r.cisnienia[std::size_t(i - 1)] : 0;
        CisnieniaKlimatu[i] = p > 0 ? p : r.srednieCisnienie;
    }
    CisnieniaKlimatu[0] = 0;
    LokalizacjaKlimatu = r.lokalizacja;
    SzerokoscKlimatu = r.szerokosc;
    WysokoscKlimatu = r.wysokosc;
    SrednieCisnienieKlimatu = r.srednieCisnienie;
    IleGodzinKlimatu = r.ile;
    KlimatWczytany = r.ile > 0;
    CisnienieZPliku = r.cisnienieZPliku;
}

QString hostGeo, kluczGeo;
bool geoUstawione = false;

QString Ustawienie(const char* nazwa)
{
    return platform::UstawienieProgramu(QString::fromLatin1(nazwa), {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
}

}  // namespace

QString PoleCSV48(const QString& linia, int n)
{
    const QStringList p = linia.split(QLatin1Char(','));
    return n >= 1 && n <= p.size() ? p[n - 1].trimmed() : QString();
}

QString CzescPrzedMyslnikiem48(const QString& tekst)
{
    const int i = tekst.indexOf(QLatin1Char('-'));
    return i < 0 ? tekst : tekst.left(i);
}

double WysokoscZCisnienia48(double p)
{
    if (!(p >= 1000 && p <= 120000)) return 0;
    return (1.0 - std::pow(p / 101325.0, 0.190262371810727)) / 2.25577e-5;
}

double CisnienieZWysokosci48(double z)
{
    z = std::clamp(z, -500.0, 11000.0);
    return 101325.0 * std::pow(1.0 - 2.25577e-5 * z, 5.2559);
}

bool WczytajEPW48ZDanych(const QByteArray& dane)
{
    if (KlimatZProjektu) return KlimatWczytany;
    // The year is read into a record of its own and replaces the whole state at
    // the end: a file that gives no hour leaves the reset state, never a mix of
    // it and the previous year (its pressure flag with a cleared mean).
    RokEPW48 r;
    const QStringList linie = Linie(dane);
    if (!linie.isEmpty()) CzytajRokEPW48(linie, r);
    ZatwierdzRokEPW48(r);
    return KlimatWczytany;
}

bool WczytajEPW48(const QString& plik)
{
    if (KlimatZProjektu) return KlimatWczytany;
    QByteArray dane;
    if (!CzytajPlik(plik, climate::kMaksPlikuEPW, dane)) {
        WczytajEPW48ZDanych(QByteArray());  // the reset of a read that finds nothing
        return false;
    }
    return WczytajEPW48ZDanych(dane);
}

bool WczytajEPWZPamieci48(const QString& miasto)
{
    const QString m = miasto.trimmed();
    if (m.isEmpty() || !platform::IsPlainFileName(m + QStringLiteral(".epw"))) return false;
    const QString plik = climate::FolderEPW() + m + QStringLiteral(".epw");
    if (!QFileInfo(plik).isFile()) return false;
    if (!WczytajEPW48(plik)) return false;
    SciezkaEPW48 = plik;
    return true;
}

void WczytajKlimatLokalny48ZDanych(const QByteArray& dane, const QString& kraj)
{
    if (KlimatZProjektu) return;
    KlimatWczytany = false;
    CisnienieZPliku = false;
    WyczyscGodziny();
    const std::vector<QStringList> linie = climate::TokenyPakietuKlimatu(dane, kraj);
    // A short file or line would leave hours at 0 °C and 0 % that a run takes
    // for real weather: such a year is not loaded, and the run refuses it.
    if (!climate::PelnyRokPakietu(linie)) return;
    const auto calkowita = [](const QString& t) {
        int v = 0;
        return climate::CalkowitaPakietu(t, v) ? v : 0;
    };
    for (int h = 1; h <= kGodzinRoku; ++h) {
        const QStringList& f = linie[std::size_t(h - 1)];
        auto& g = KlimatSymulacji[h];
        g.Nr = calkowita(climate::TokenPakietu(f, 1));
        g.Miesiac = calkowita(climate::TokenPakietu(f, 2));
        g.Dzien = calkowita(climate::TokenPakietu(f, 3));
        g.Godzina = calkowita(climate::TokenPakietu(f, 4));
        double t = 0;
        g.T = climate::LiczbaPakietu(climate::TokenPakietu(f, 5), t) ? t : 0;
        g.RH = calkowita(climate::TokenPakietu(f, 6));
    }
    KlimatWczytany = true;
    KlimatZProjektu = false;
}

bool WczytajKlimatLokalny48(const QString& plik, const QString& kraj)
{
    if (KlimatZProjektu) return true;
    QByteArray dane;
    if (climate::CzytajPlikPakietu(plik, dane) != climate::TOdczytPakietu::Przeczytany) {
        // The same reset as a read, so no hour of the previous year stays behind.
        KlimatWczytany = false;
        CisnienieZPliku = false;
        WyczyscGodziny();
        return false;
    }
    WczytajKlimatLokalny48ZDanych(dane, kraj);
    return true;
}

QString KodujZapytanie48(const QString& tekst)
{
    QString out;
    for (const char c : tekst.toUtf8()) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == ' ') out += QLatin1Char('+');
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~')
            out += QLatin1Char(c);
        else out += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString AdresGeokodowania48(const QString& host, const QString& klucz, const QString& kraj, const QString& miasto)
{
    return QStringLiteral("https://") + host + QStringLiteral("/search?q=") +
           KodujZapytanie48(miasto + QLatin1Char(',') + kraj) + QStringLiteral("&api_key=") + KodujZapytanie48(klucz);
}

int SzerokoscZOdpowiedzi48(const QByteArray& odpowiedz, double& szerokosc)
{
    const QJsonDocument d = QJsonDocument::fromJson(odpowiedz);
    if (!d.isArray()) return 2328;
    const QJsonArray a = d.array();
    if (a.isEmpty()) return 2326;
    if (!a.first().isObject()) return 2327;
    const QJsonValue lat = a.first().toObject().value(QStringLiteral("lat"));
    QString tekst;
    if (lat.isString()) tekst = lat.toString();
    else if (lat.isDouble()) tekst = numtext::FloatToStr(lat.toDouble(), QLatin1Char('.'));
    double v = 0;
    if (!LiczbaZKropka(tekst, v)) return 2089;
    szerokosc = v;
    return 0;
}

QString HostGeokodowania() { return geoUstawione ? hostGeo : Ustawienie("HostGeokodowania"); }
QString KluczGeokodowania()
{
    return geoUstawione ? kluczGeo
                        : platform::CzytajSekretUstawienia(QStringLiteral("Software\\VY GRAF\\SETTINGS"),
                                                           QStringLiteral("KluczGeokodowania"))
                              .trimmed();
}

void UstawGeokodowanie(const QString& host, const QString& klucz)
{
    hostGeo = host;
    kluczGeo = klucz;
    platform::ZnanySekret(klucz);
    geoUstawione = !host.isEmpty() || !klucz.isEmpty();
}

QString PlikOdpowiedziBledu48()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("error_response.txt"));
}

double PobierzSzerokoscGeo48(const QString& klucz, const QString& kraj, const QString& miasto,
                             const QString& tekst2089)
{
    platform::net::Zadanie z;
    z.adres = AdresGeokodowania48(HostGeokodowania(), klucz, kraj, miasto);
    z.agent = QStringLiteral("VY-GRAF");
    z.maksBajtow = 1024 * 1024;
    const platform::net::Wynik w = platform::net::WykonajCzekajac(z);
    double szerokosc = 0;
    if (w.Udane() && SzerokoscZOdpowiedzi48(w.cialo, szerokosc) == 0) return szerokosc;
    const QString plik = PlikOdpowiedziBledu48();
    if (!plik.isEmpty()) {
        // A service that echoes its query would put the key into the kept reply:
        // it is masked, as sent and as coded into the address, before anything is written.
        const QByteArray tresc =
            platform::MaskujSekrety(w.cialo.left(64 * 1024), {klucz, KodujZapytanie48(klucz)});
        QDir().mkpath(QFileInfo(plik).absolutePath());
        platform::SaveFile(plik, tresc);
    }
    throw BladGeokodowania(tekst2089);
}

}  // namespace simulation
