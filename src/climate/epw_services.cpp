// EPW climate years: the reader (LOCATION record, then hourly rows from line 9,
// humidity ratio from the Magnus form of the file's own pressure), the station
// cache, the repository fetches over the network layer, the link collector,
// the archive extraction and the cascade of the map panel.
#include "climate/epw_services.h"

#include "chart/chart_settings.h"
#include "climate/climate_map.h"
#include "climate/epw_hours.h"
#include "physics/humid_air.h"
#include "platform/archive/zip_archive.h"
#include "platform/net/net_async.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/program_settings.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace climate {

QString LokalizacjaEPW;
double WysokoscEPW = 0;
QString PlikEPW;
bool MapaKlimatuWczytana = false;
QStringList AdresyKrajowEPW;
QStringList AdresyStacjiEPW;
std::function<void(qint64, qint64)> PostepPobieraniaEPW;

const char* const RegionyEPW[7] = {"WMO_Region_1_Africa",
                                   "WMO_Region_2_Asia",
                                   "WMO_Region_3_South_America",
                                   "WMO_Region_4_North_and_Central_America",
                                   "WMO_Region_5_Southwest_Pacific",
                                   "WMO_Region_6_Europe",
                                   "WMO_Region_7_Antarctica"};

namespace {

QString adresRepozytorium;
bool adresRepozytoriumUstawiony = false;

double Liczba(const QString& s, double domyslna)
{
    double v = 0;
    return numtext::TryStrToFloat(s, v, u'.') ? v : domyslna;
}

int Calkowita(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

QString PoleEPW(const QString& linia, int n)
{
    if (n < 1) return {};
    const QStringList pola = linia.split(u',');
    return n <= pola.size() ? pola[n - 1].trimmed() : QString();
}

TPlikEPW CzytajEPW(const QByteArray& dane, int maksGodzin)
{
    TPlikEPW plik;
    qsizetype poz = 0;
    while (poz < dane.size() && int(plik.Godziny.size()) < maksGodzin) {
        qsizetype kon = dane.indexOf('\n', poz);
        if (kon < 0) kon = dane.size();
        QByteArray surowa = dane.mid(poz, kon - poz);
        poz = kon + 1;
        ++plik.Linie;
        if (surowa.endsWith('\r')) surowa.chop(1);
        if (plik.Linie == 1) {
            const QString linia = QString::fromUtf8(surowa);
            plik.Stacja = PoleEPW(linia, 2);
            plik.Kraj = PoleEPW(linia, 4);
            plik.Wysokosc = Liczba(PoleEPW(linia, 10), 0);
            continue;
        }
        if (plik.Linie < 9) continue;
        const QString linia = QString::fromLatin1(surowa);
        if (linia.trimmed().isEmpty()) continue;
        // The fields of PoleEPW, split once per line.
        const QStringList pola = linia.split(u',');
        const auto pole = [&](int n) { return n <= pola.size() ? pola[n - 1].trimmed() : QString(); };
        const double t = Liczba(pole(7), 99.9);
        double rh = Liczba(pole(9), 999);
        double p = Liczba(pole(10), 0);
        if (t >= 99.9 || rh >= 999 || rh < 0) continue;
        if (rh > 100) rh = 100;
        if (p < 30000 || p > 120000) p = 101325;
        TGodzinaPlikuEPW g;
        g.Miesiac = Calkowita(pole(2));
        g.Dzien = Calkowita(pole(3));
        g.Godzina = Calkowita(pole(4));
        g.T = t;
        g.RH = rh;
        g.P = p;
        const double ps = 610.5 * std::exp(17.269 * t / (t + 237.3));
        const double pv = rh / 100 * ps;
        g.X = p - pv > 1 ? kMolarMassRatio * pv / (p - pv) : 0;
        plik.Godziny.push_back(g);
    }
    return plik;
}

bool WczytajEPWZDanych(const QByteArray& dane)
{
    WyczyscGodzinyEPW();
    const TPlikEPW plik = CzytajEPW(dane);
    LokalizacjaEPW = plik.Stacja;
    if (!plik.Kraj.isEmpty()) LokalizacjaEPW += QStringLiteral(", ") + plik.Kraj;
    WysokoscEPW = plik.Wysokosc;
    if (plik.Linie < 9) return false;  // the file ended inside its header
    int ile = 0;
    for (const TGodzinaPlikuEPW& h : plik.Godziny) {
        ++ile;
        PrzepiszGodzineEPW(h, ile, GodzinyEPW[ile]);
    }
    IleGodzinEPW = ile;
    return ile > 7999;
}

bool WczytajEPW(const QString& plik)
{
    // The table is about to hold another file's hours: it no longer holds PlikEPW's.
    PlikEPW.clear();
    LokalizacjaEPW.clear();
    WysokoscEPW = 0;
    QFile f(plik);
    if (plik.isEmpty() || !f.exists()) return false;
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaksPlikuEPW) {
        WyczyscGodzinyEPW();
        return false;
    }
    const QByteArray dane = f.read(kMaksPlikuEPW + 1);
    if (f.error() != QFileDevice::NoError) {
        WyczyscGodzinyEPW();
        return false;
    }
    const bool ok = WczytajEPWZDanych(dane);
    if (ok) PlikEPW = plik;
    return ok;
}

QString FolderEPW()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share/vy-graf");
    folder += QStringLiteral("/EPW/");
    QDir().mkpath(folder);
    return folder;
}

QString AdresRepozytoriumEPW()
{
    if (adresRepozytoriumUstawiony) return adresRepozytorium;
    const QString v = platform::UstawienieProgramu(QStringLiteral("RepozytoriumEPW"), {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
    return v.isEmpty() ? QString::fromLatin1(kDomyslneRepozytoriumEPW) : v;
}

void UstawAdresRepozytoriumEPW(const QString& adres)
{
    adresRepozytorium = adres;
    adresRepozytoriumUstawiony = !adres.isEmpty();
}

QString PolaczAdres(const QString& root, const QString& reszta)
{
    QString a = root;
    while (a.endsWith(u'/')) a.chop(1);
    QString b = reszta;
    while (b.startsWith(u'/')) b.remove(0, 1);
    return a + u'/' + b;
}

bool AdresWRepozytorium(const QString& adres)
{
    const QUrl root(AdresRepozytoriumEPW(), QUrl::StrictMode);
    const QUrl u(adres, QUrl::StrictMode);
    if (!root.isValid() || !u.isValid()) return false;
    if (root.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return false;
    if (u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return false;
    return u.host().compare(root.host(), Qt::CaseInsensitive) == 0 && u.port(443) == root.port(443) &&
           u.userInfo().isEmpty();
}

namespace {

// A request to the climate repository as the program makes it: its agent, 20 s to
// connect, the given answer time [ms], size cap [bytes] and total time [ms].
platform::net::Zadanie ZadanieRepozytorium(const QString& adres, int limitOdpowiedziMs, qint64 maksBajtow,
                                           int limitCalkowityMs)
{
    platform::net::Zadanie z;
    z.adres = adres;
    z.agent = QStringLiteral("VY-GRAF");
    z.limitPolaczeniaMs = 20000;
    z.limitOdpowiedziMs = limitOdpowiedziMs;
    z.maksBajtow = maksBajtow;
    z.limitCalkowityMs = limitCalkowityMs;
    return z;
}

// Runs it with the windows kept painted and its progress shown; tells whether
// the user cancelled it.
platform::net::Wynik PobierzZRepozytorium(const platform::net::Zadanie& z, bool* anulowano)
{
    // Progress comes only on the UI thread (a worker's download reports none):
    // the end is told there too, and only after a report.
    struct Koniec {
        bool zgloszony = false;
        ~Koniec() { if (zgloszony && PostepPobieraniaEPW) PostepPobieraniaEPW(-1, -1); }
    } koniec;
    const platform::net::Wynik w = platform::net::WykonajCzekajac(z, [&koniec](qint64 odebrane, qint64 calosc) {
        koniec.zgloszony = true;
        if (PostepPobieraniaEPW) PostepPobieraniaEPW(odebrane, calosc);
    });
    if (anulowano) *anulowano = w.blad == platform::net::RodzajBledu::Anulowano;
    return w;
}

}  // namespace

bool PobierzTekstZSieci(const QString& adres, QString& tekst, bool* anulowano)
{
    tekst.clear();
    if (anulowano) *anulowano = false;
    try {
        const platform::net::Wynik w = PobierzZRepozytorium(ZadanieRepozytorium(adres, 40000, kMaksStronyEPW,
                                                                                platform::net::GraniceTekstu.calkowityMs), anulowano);
        if (!w.Udane()) return false;
        tekst = QString::fromUtf8(w.cialo);
        return !tekst.isEmpty();
    } catch (...) {
        tekst.clear();
        return false;
    }
}

bool PobierzPlikZSieci(const QString& adres, const QString& plik, bool* anulowano, qint64 maksBajtow)
{
    if (anulowano) *anulowano = false;
    bool ok = false;
    try {
        platform::net::Zadanie z = ZadanieRepozytorium(adres, 120000, maksBajtow,
                                                         platform::net::GraniceArchiwum.calkowityMs);
        z.plikDocelowy = plik;
        const platform::net::Wynik w = PobierzZRepozytorium(z, anulowano);
        ok = w.Udane() && QFileInfo(plik).size() > 1000;
    } catch (...) {
        ok = false;
    }
    if (!ok) QFile::remove(plik);
    return ok;
}

QStringList ZbierzLinki(const QString& html, const QString& koncowka, const QString& baza)
{
    QStringList lista;
    const QString male = html.toLower();
    qsizetype poz = 0;
    for (;;) {
        const qsizetype h = male.indexOf(QLatin1String("href=\""), poz);
        if (h < 0) break;
        const qsizetype start = h + 6;
        const qsizetype kon = html.indexOf(u'"', start);
        if (kon < 0) break;
        const QString cel = html.mid(start, kon - start);
        poz = kon + 1;
        if (cel.isEmpty() || !cel.endsWith(koncowka, Qt::CaseInsensitive)) continue;
        QString pelny = cel;
        if (!cel.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
            !cel.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
            pelny = baza + cel;
        if (!lista.contains(pelny, Qt::CaseInsensitive)) lista << pelny;
    }
    return lista;
}

bool RozpakujEPW(const QString& plikZip, const QString& folder, QString& plikEPW)
{
    plikEPW.clear();
    try {
        platform::archive::ArchiwumZip z;
        if (!z.OtworzPlik(plikZip)) return false;
        for (const auto& w : z.Wpisy()) {
            if (w.katalog || w.dowiazanie) continue;
            const QString nazwa = platform::archive::NazwaBazowa(w.nazwa);
            if (!nazwa.endsWith(QLatin1String(".epw"), Qt::CaseInsensitive) || !platform::IsPlainFileName(nazwa))
                continue;
            QDir().mkpath(folder);
            const QString cel = QDir(folder).filePath(nazwa);
            if (!z.WypakujWpis(w.indeks, cel, kMaksPlikuEPW)) return false;
            plikEPW = cel;
            return QFileInfo::exists(cel);
        }
    } catch (...) {
    }
    return false;
}

QString OczyscNazweStacji(const QString& nazwa)
{
    QString s = nazwa;
    const qsizetype p = s.indexOf(u'_');
    s = s.mid(p + 1);  // nothing dropped when there is no '_'
    const qsizetype q = s.indexOf(u'_');
    // Positions 2..4 (1-based) of the next '_': a prefix of 1 to 3 characters.
    if (q >= 1 && q <= 3) {
        bool kod = true;
        for (qsizetype i = 0; i < q; ++i) {
            const QChar c = s[i];
            if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))) kod = false;
        }
        if (kod) s = s.mid(q + 1);
    }
    s.replace(u'.', u' ');
    s = s.trimmed().toUpper();
    return s.isEmpty() ? nazwa.toUpper() : s;
}

bool WczytajZapisanyEPW(const QString& stacja)
{
    if (stacja.isEmpty() || !platform::IsPlainFileName(stacja)) return false;
    const QString plik = FolderEPW() + stacja + QStringLiteral(".epw");
    if (!QFileInfo::exists(plik) || !WczytajEPW(plik)) return false;
    MapaKlimatuWczytana = true;
    PlikKlimatu = plik;
    SiatkaMapyAktualna = false;
    return true;
}

int RodzajMapyZIndeksu(int indeks) { return indeks <= 0 ? 1 : (indeks == 1 ? 2 : 3); }

int PobierzKrajeEPW(int region, TListaEPW& lista)
{
    lista = {};
    if (region < 0 || region >= 7) return 0;
    const QString folder = PolaczAdres(AdresRepozytoriumEPW(), QString::fromLatin1(RegionyEPW[region])) + u'/';
    const QString strona = folder + QStringLiteral("default.html");
    QString html;
    bool anulowano = false;
    if (!AdresWRepozytorium(strona) || !PobierzTekstZSieci(strona, html, &anulowano)) return anulowano ? -1 : 2420;
    lista.adresy = ZbierzLinki(html, QStringLiteral("index.html"), folder);
    for (const QString& link : lista.adresy) {
        QString s = link;
        const qsizetype i = s.indexOf(QLatin1String("/index.html"), 0, Qt::CaseInsensitive);
        if (i >= 0) s.remove(i, 11);
        s = s.mid(s.lastIndexOf(u'/') + 1);
        s.replace(u'_', u' ');
        lista.pozycje << s;
    }
    return 0;
}

int PobierzStacjeEPW(const QString& adresKraju, TListaEPW& lista)
{
    lista = {};
    const QString baza = adresKraju.left(adresKraju.lastIndexOf(u'/') + 1);
    QString html;
    bool anulowano = false;
    if (!AdresWRepozytorium(adresKraju) || !PobierzTekstZSieci(adresKraju, html, &anulowano))
        return anulowano ? -1 : 2421;
    const QStringList linki = ZbierzLinki(html, QStringLiteral(".zip"), baza);
    struct Wpis {
        QString klucz, pozycja, nazwa, adres;
    };
    std::vector<Wpis> wpisy;
    for (int i = 0; i < linki.size(); ++i) {
        QString nazwa = linki[i].mid(linki[i].lastIndexOf(u'/') + 1);
        const qsizetype kropka = nazwa.lastIndexOf(u'.');
        if (kropka >= 0) nazwa.truncate(kropka);
        wpisy.push_back({OczyscNazweStacji(nazwa), QString::number(i), nazwa, linki[i]});
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(wpisy.begin(), wpisy.end(), [&](const Wpis& a, const Wpis& b) {
        const int r = c.compare(a.klucz, b.klucz);
        return r != 0 ? r < 0 : c.compare(a.pozycja, b.pozycja) < 0;
    });
    for (const Wpis& w : wpisy) {
        lista.pozycje << w.nazwa;
        lista.adresy << w.adres;
    }
    return 0;
}

int PobierzPlikStacjiEPW(const QString& nazwa, const QString& adres, QString& plik)
{
    // The name becomes a file name: only a plain one is fetched.
    if (!platform::IsPlainFileName(nazwa)) return 2422;
    const QString folder = FolderEPW();
    plik = folder + nazwa + QStringLiteral(".epw");
    if (QFileInfo::exists(plik)) return 0;
    const QString zip = folder + nazwa + QStringLiteral(".zip");
    bool anulowano = false;
    if (!AdresWRepozytorium(adres) || !PobierzPlikZSieci(adres, zip, &anulowano)) return anulowano ? -1 : 2422;
    const bool ok = RozpakujEPW(zip, folder, plik);
    QFile::remove(zip);
    return ok ? 0 : 2423;
}

int WczytajStacjeEPW(const QString& nazwa, const QString& adres)
{
    QString plik;
    if (const int wynik = PobierzPlikStacjiEPW(nazwa, adres, plik); wynik != 0) return wynik;
    if (!WczytajEPW(plik)) {
        // The table now holds this file's hours: the map must count afresh from its own file.
        SiatkaMapyAktualna = false;
        return 2424;
    }
    MapaKlimatuWczytana = true;
    PlikKlimatu = plik;
    MiastoMapyKlimatu = nazwa;
    SiatkaMapyAktualna = false;
    return 0;
}

bool UstawPlikMapyKlimatu(const QString& plik, const QString& miasto, const QString& kraj)
{
    if (plik.isEmpty() || !QFileInfo::exists(plik) || !WczytajEPW(plik)) return false;
    MapaKlimatuWczytana = true;
    PlikKlimatu = plik;
    KrajMapyKlimatu = kraj;
    MiastoMapyKlimatu = miasto;
    SiatkaMapyAktualna = false;
    KluczSiatkiMapy.clear();
    return true;
}

}  // namespace climate
