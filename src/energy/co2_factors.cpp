// The emission factors: the source table, the country table parsed from the
// public CSV (latest year per normalised entity name) or from the installation's
// plain file, the cache's 30-day rule, and the texts of the factor field and the
// info line. The tables are read in memory; files go through QSaveFile.
#include "energy/co2_factors.h"
#include "platform/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "climate/epw_services.h"
#include "energy/climate_year.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/program_settings.h"

namespace energy {

// Keeps one table of grid emission factors by country and builds the texts shown from it.
// WczytajWskaznikiCO2 tries the cached CSV, then a download, then the installation's file, and
// notes in ZrodloWskaznikowCO2 which one supplied the rows. Each parser clears the table before it
// fills it, so rows of two sources do not mix. ZnajdzWskaznikKraju searches the table for
// TekstWskaznikaCO2 and InfoCO2, so loading comes first. The table is a plain global without a
// lock: a load must not overlap a lookup.
QVector<TWskaznikKraju> WskaznikiKrajow;
QString ZrodloWskaznikowCO2;

namespace {

// t CO2/kWh of the source list's items 0..18.
constexpr double kWskaznikiEmisjiPaliw[19] = {0,          0.0002358,  0.00035388, 0.00019559, 0.0003456,
                                              0.0002358,  0.00033793, 0,          0,          0,
                                              0,          0,          0.00022716, 0.00020196, 0.00026676,
                                              0.0003636,  0.00035388, kDomyslnyWskaznikSieci, 0};

QString adresWskaznikow;
bool adresWskaznikowUstawiony = false;

// Cuts each field to its stored width and writes the value with a decimal comma, "337.93" becoming
// "337,93". Both parsers build their rows here, so the lookup hands out the same form from either
// source.
TWskaznikKraju Wiersz(const QString& nazwa, const QString& kod, const QString& rok, const QString& wartosc)
{
    return {nazwa.left(50), kod.left(10), rok.left(10), QString(wartosc).replace(u'.', u',').left(20)};
}

QStringList Linie(const QString& tekst)
{
    QStringList linie = tekst.split(u'\n');
    for (QString& l : linie)
        if (l.endsWith(u'\r')) l.chop(1);
    // Only the one empty piece after a final line break is dropped; blank lines inside the text
    // remain and the parsers skip them.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    return linie;
}

QString BezBom(QString t)
{
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    return t;
}

// The installation's own table, read when no download is at hand.
QString PlikZapasowyCO2() { return platform::InstallationFile(QStringLiteral("calc/co2.txt")); }

// The texts name the table by its place in the original's installation
// ("CALC\co2.txt"); the user is shown where this program keeps it.
QString ZeSciezkaTabeli(QString tekst)
{
    const QString plik = PlikZapasowyCO2();
    if (!plik.isEmpty())
        tekst.replace(QStringLiteral("CALC\\co2.txt"), QDir::toNativeSeparators(plik), Qt::CaseInsensitive);
    return tekst;
}

}  // namespace

double WskaznikEmisjiPaliwa(int indeks) { return indeks >= 0 && indeks <= 18 ? kWskaznikiEmisjiPaliw[indeks] : 0; }

// Makes names comparable across sources: "St._Lucia" and "ST LUCIA" both give "ST LUCIA". Blanks
// are collapsed after the dots go, since "A . B" without its dot has two in a row.
QString NormalizujNazweKraju(const QString& tekst)
{
    QString s = tekst.trimmed().toUpper();
    s.replace(u'_', u' ');
    s.remove(u'.');
    while (s.contains(QLatin1String("  "))) s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

// "POL_Poland" gives code "POL" and name "Poland". Text without three ASCII letters and a blank or
// underscore in front keeps its whole trimmed form as the name, with an empty code.
void RozdzielKodKraju(const QString& tekst, QString& kod, QString& nazwa)
{
    kod.clear();
    nazwa = tekst.trimmed();
    if (nazwa.isEmpty()) return;
    const QString t = QString(nazwa).replace(u'_', u' ').trimmed();
    const auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    // The blank at position 3 guarantees the three characters tested after it, and the length
    // check leaves at least one for the name.
    if (t.indexOf(u' ') == 3 && t.size() > 4 && litera(t[0]) && litera(t[1]) && litera(t[2])) {
        kod = t.left(3).toUpper();
        nazwa = t.mid(4).trimmed();
    }
}

bool ParsujWskaznikiCSV(const QString& tekst)
{
    WskaznikiKrajow.clear();
    const QStringList linie = Linie(tekst);
    if (linie.size() < 2) return false;
    QHash<QString, int> wiersze;  // normalised stored name → its first row
    // Row 0 holds the column names, so data starts at 1 and a text of fewer than two lines has
    // none.
    for (int i = 1; i < linie.size(); ++i) {
        const QString& l = linie[i];
        if (l.trimmed().isEmpty()) continue;
        const QString byt = PoleCSV21(l, 1), kod = PoleCSV21(l, 2), rok = PoleCSV21(l, 3), wartosc = PoleCSV21(l, 4);
        bool ok = false;
        const int r = rok.toInt(&ok);
        double v = 0;
        if (byt.isEmpty() || wartosc.isEmpty() || !ok || r == 0 || !numtext::TryStrToFloat(wartosc, v, u'.') || v < 0)
            continue;
        const auto it = wiersze.constFind(NormalizujNazweKraju(byt));
        if (it != wiersze.constEnd()) {
            TWskaznikKraju& w = WskaznikiKrajow[*it];
            bool okRok = false;
            int stary = w.Rok.toInt(&okRok);
            if (!okRok) stary = 0;
            // Only a strictly later year replaces the stored one. Rows for 2021, 2023 and 2022 end
            // with 2023, and of two rows for the same year the first stays.
            if (stary < r) {
                w.Rok = rok.left(10);
                w.Wartosc = QString(wartosc).replace(u'.', u',').left(20);
            }
        } else if (WskaznikiKrajow.size() < kMaksWskaznikowKrajow) {
            // Once the table is full new names are dropped, while countries already in it still
            // take later years.
            WskaznikiKrajow << Wiersz(byt, kod, rok, wartosc);
            const QString klucz = NormalizujNazweKraju(WskaznikiKrajow.last().Nazwa);
            if (!wiersze.contains(klucz)) wiersze.insert(klucz, int(WskaznikiKrajow.size()) - 1);
        }
    }
    return !WskaznikiKrajow.isEmpty();
}

// Unlike the CSV parser it expects no heading, checks no numbers and merges no years. The value is
// everything after the third comma, so a decimal comma survives: "X,XXX,2020,12,5" gives "12,5".
bool WczytajPlikWskaznikowCO2(const QString& tekst)
{
    WskaznikiKrajow.clear();
    for (const QString& l : Linie(tekst)) {
        if (WskaznikiKrajow.size() >= kMaksWskaznikowKrajow) break;
        const qsizetype p1 = l.indexOf(u',');
        const qsizetype p2 = p1 < 0 ? -1 : l.indexOf(u',', p1 + 1);
        const qsizetype p3 = p2 < 0 ? -1 : l.indexOf(u',', p2 + 1);
        if (p3 < 0) continue;
        WskaznikiKrajow << Wiersz(l.left(p1), l.mid(p1 + 1, p2 - p1 - 1), l.mid(p2 + 1, p3 - p2 - 1), l.mid(p3 + 1));
    }
    return !WskaznikiKrajow.isEmpty();
}

// The code is tried before the name, as it does not depend on how a source spells the country. The
// first matching row wins, and both outputs are empty when the answer is false.
bool ZnajdzWskaznikKraju(const QString& kraj, QString& wartosc, QString& rok)
{
    wartosc.clear();
    rok.clear();
    if (kraj.trimmed().isEmpty()) return false;
    QString kod, nazwa;
    RozdzielKodKraju(kraj, kod, nazwa);
    if (!kod.isEmpty())
        for (const TWskaznikKraju& w : WskaznikiKrajow)
            if (w.Kod.trimmed().toUpper() == kod) {
                wartosc = w.Wartosc;
                rok = w.Rok;
                return true;
            }
    const QString n = NormalizujNazweKraju(nazwa);
    if (n.isEmpty()) return false;
    for (const TWskaznikKraju& w : WskaznikiKrajow)
        if (NormalizujNazweKraju(w.Nazwa) == n) {
            wartosc = w.Wartosc;
            rok = w.Rok;
            return true;
        }
    return false;
}

QString PlikWskaznikowCO2()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share/vy-graf");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/co2_owid.csv");
}

QString AdresWskaznikowCO2()
{
    QString baza = adresWskaznikowUstawiony ? adresWskaznikow : QString();
    if (baza.isEmpty()) baza = platform::UstawienieProgramu(QStringLiteral("AdresWskaznikowCO2"), {platform::SettingsRoot::CurrentUser, platform::SettingsRoot::LocalMachine});
    // Anything but a valid https address with a host gives an empty result, which
    // WczytajWskaznikiCO2 takes as no download.
    const QUrl u(baza, QUrl::StrictMode);
    if (!u.isValid() || u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || u.host().isEmpty())
        return {};
    return climate::PolaczAdres(baza, QStringLiteral("grapher/carbon-intensity-electricity.csv")) +
           QStringLiteral("?v=1&csvType=full&useColumnShortNames=true");
}

void UstawAdresWskaznikowCO2(const QString& adres)
{
    adresWskaznikow = adres;
    // An empty address withdraws the override, and the program setting counts again.
    adresWskaznikowUstawiony = !adres.isEmpty();
}

bool WczytajWskaznikiCO2(const TTekstJezyka& tekst, const QDateTime& teraz)
{
    const QString plik = PlikWskaznikowCO2();
    const QFileInfo info(plik);
    // 2,592,000,000 ms does not fit a 32-bit int, hence the LL on the first factor.
    constexpr qint64 k30Dni = 30LL * 24 * 3600 * 1000;
    if (info.exists() && info.lastModified().msecsTo(teraz) < k30Dni) {
        QFile f(plik);
        // A cached file that cannot be opened or yields no rows is not an error; control falls
        // through to the download.
        if (f.open(QIODevice::ReadOnly) && ParsujWskaznikiCSV(BezBom(QString::fromUtf8(f.readAll())))) {
            ZrodloWskaznikowCO2 = QStringLiteral("Our World in Data / Ember (, ") +
                                  info.lastModified().toString(QStringLiteral("yyyy-MM-dd")) + u')';
            return true;
        }
    }
    const QString adres = AdresWskaznikowCO2();
    QString csv;
    if (!adres.isEmpty() && climate::PobierzTekstZSieci(adres, csv) && ParsujWskaznikiCSV(BezBom(csv))) {
        // The cache is written only after the text has parsed, so an error page cannot replace a
        // usable file. QSaveFile keeps the old file until the commit. A failed save does not alter
        // the answer, because the table is already in memory.
        QSaveFile z(plik);
        if (z.open(QIODevice::WriteOnly)) {
            z.write("\xEF\xBB\xBF");
            // The text's own byte order mark is removed because one has just been written.
            z.write(BezBom(csv).toUtf8());
            platform::CommitSaveFile(z);
        }
        ZrodloWskaznikowCO2 =
            QStringLiteral("Our World in Data / Ember ( ") + teraz.toString(QStringLiteral("yyyy-MM-dd")) + u')';
        return true;
    }
    // A failed parse may follow an earlier load, so the table is emptied before the early return
    // below; InfoCO2 then reports missing data.
    WskaznikiKrajow.clear();
    const QString zapasowy = PlikZapasowyCO2();
    QFile f(zapasowy);
    if (zapasowy.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    const bool ok = WczytajPlikWskaznikowCO2(QString::fromUtf8(f.read(16 * 1024 * 1024)));
    ZrodloWskaznikowCO2 = ZeSciezkaTabeli(tekst(2647, QStringLiteral("lokalny plik CALC\\co2.txt")));
    return ok;
}

// Gives the factor in g/kWh while the source table holds t/kWh, hence the million: item 1,
// 0.0002358, shows as 235.8. Index -1 is accepted and gives zero; anything outside -1..18 gives an
// empty text.
QString TekstWskaznikaCO2(int indeks, const QString& kraj)
{
    if (indeks < -1 || indeks > 18) return {};
    if (indeks == kIndeksSieci) {
        QString wartosc, rok;
        // The table's value is already text in g/kWh and goes out unscaled.
        if (ZnajdzWskaznikKraju(kraj, wartosc, rok)) return wartosc;
        return numtext::FloatToStr(kDomyslnyWskaznikSieci * 1000000);
    }
    return numtext::FloatToStr(WskaznikEmisjiPaliwa(indeks) * 1000000);
}

// With an empty table the source name is not used at all. Otherwise the line names the source and
// adds the country's year and value, or the note on the default when the country is not found;
// with no country chosen nothing is added.
TInfoCO2 InfoCO2(const QString& kraj, const TTekstJezyka& tekst)
{
    TInfoCO2 i;
    if (WskaznikiKrajow.isEmpty()) {
        i.Tekst = tekst(2454, QStringLiteral("Wskazniki emisji dla energii elektrycznej: BRAK DANYCH"));
        i.Podpowiedz = ZeSciezkaTabeli(tekst(2455, QStringLiteral("Nie udalo sie wczytac wskaznikow ani z Our World in Data,\r\n"
                                                                  "ani z lokalnego pliku CALC\\co2.txt.")));
        return i;
    }
    i.Tekst = tekst(2633, QStringLiteral("Wskazniki emisji dla energii elektrycznej")) + QStringLiteral(": ") +
              ZrodloWskaznikowCO2;
    QString kod, nazwa;
    RozdzielKodKraju(kraj, kod, nazwa);
    if (nazwa.isEmpty()) nazwa = kraj.trimmed();
    QString wartosc, rok;
    if (ZnajdzWskaznikKraju(kraj, wartosc, rok))
        i.Tekst += QStringLiteral("   |   ") + nazwa + u' ' + rok + QStringLiteral(": ") + wartosc +
                   QStringLiteral(" g CO₂/kWh");
    else if (!nazwa.isEmpty())
        i.Tekst += QStringLiteral("   |   ") + nazwa + QStringLiteral(": ") +
                   tekst(2646, QStringLiteral("brak w tabeli, przyjeto 337,93 g CO₂/kWh"));
    const QString nl = QStringLiteral("\r\n");
    i.Podpowiedz =
        tekst(2634, QStringLiteral("Wskaznik emisji energii elektrycznej z sieci zalezy od kraju lokalizacji.")) + nl +
        tekst(2635, QStringLiteral("Po wybraniu zrodla SIEC ELEKTROENERGETYCZNA program wpisuje wartosc dla kraju.")) +
        nl + tekst(2636, QStringLiteral("Kraj spoza tabeli: wartosc domyslna 337,93 g CO₂/kWh.")) + nl + nl +
        tekst(2637, QStringLiteral("Tabela pochodzi z Our World in Data (dane Ember) i jest przechowywana 30 dni.")) +
        nl + ZeSciezkaTabeli(tekst(2638, QStringLiteral("Bez polaczenia program czyta plik CALC\\co2.txt."))) + nl + nl +
        tekst(2639, QStringLiteral("Zrodlo: ")) + ZrodloWskaznikowCO2 + nl +
        tekst(2640, QStringLiteral("Liczba krajow i regionow")) + QStringLiteral(": ") +
        numtext::FloatToStr(WskaznikiKrajow.size());
    return i;
}

}  // namespace energy
