// City climate maps and station lists: the word tables, the matching of list
// items after UproscTekst, the newest station by the year in its name and the
// chart pressure from the station's elevation (standard atmosphere).
#include "assistant_commands/climate_station_commands.h"

#include "analysis/last_analysis.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "climate/station_text.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace assistant {

// Turns a request's words into a country and a city, then works the climate-map panel through its
// hooks until the matching stations can be loaded or listed. The panel's lists depend on one
// another: a region has to be chosen before the countries are read, and a country before the
// stations. One region and country walk serves both public routines, which differ in the callback
// they hand it: loading stops at the first success, listing goes on. Esc in a panel step travels
// as a private exception and is turned into a message in the public routines, so the helpers
// between need no cancel result of their own.
TPanelMapyHooks PanelMapyHooks;

namespace {

// Left: blank-separated words, compared whole with a token of the request, so they must be written
// as PodzielNaSlowa yields them. Right: the text looked for inside the panel's country items,
// which may be just a part of the full name, as with "Kingdom" or "Czech".
const std::pair<const char*, const char*> kKraje[] = {
    {"polska polski polsce poland", "Poland"},        {"niemcy niemiec niemczech germany", "Germany"},
    {"francja francji france", "France"},             {"hiszpania hiszpanii spain", "Spain"},
    {"wlochy wloszech italy", "Italy"},               {"czechy czechach czech czechia", "Czech"},
    {"slowacja slowacji slovakia", "Slovakia"},       {"austria austrii", "Austria"},
    {"wegry wegrzech hungary", "Hungary"},            {"ukraina ukrainie ukraine", "Ukraine"},
    {"litwa litwie lithuania", "Lithuania"},          {"lotwa lotwie latvia", "Latvia"},
    {"estonia estonii", "Estonia"},                   {"szwecja szwecji sweden", "Sweden"},
    {"norwegia norwegii norway", "Norway"},           {"dania danii denmark", "Denmark"},
    {"finlandia finlandii finland", "Finland"},       {"holandia holandii netherlands", "Netherlands"},
    {"belgia belgii belgium", "Belgium"},             {"szwajcaria szwajcarii switzerland", "Switzerland"},
    {"anglia anglii brytania brytanii uk england kingdom", "Kingdom"},
    {"usa stany states ameryka ameryce", "USA"},      {"rosja rosji russia", "Russia"},
    {"turcja turcji turkey", "Turkey"},               {"grecja grecji greece", "Greece"},
    {"portugalia portugalii portugal", "Portugal"},   {"rumunia rumunii romania", "Romania"},
    {"bulgaria bulgarii", "Bulgaria"},                {"chorwacja chorwacji croatia", "Croatia"},
    {"irlandia irlandii ireland", "Ireland"},         {"kanada kanadzie canada", "Canada"},
    {"chiny chinach china", "China"},                 {"japonia japonii japan", "Japan"},
    {"indie indiach india", "India"},                 {"australia australii", "Australia"},
    {"brazylia brazylii brazil", "Brazil"},
};

// Two neighbouring tokens joined by one blank must equal the left side exactly. Without the row
// for "united states", "states" would still give USA, but "united" would land among the city words
// and no station would match.
const std::pair<const char*, const char*> kPary[] = {
    {"united states", "USA"},       {"stany zjednoczone", "USA"},  {"stanach zjednoczonych", "USA"},
    {"united kingdom", "Kingdom"},  {"wielka brytania", "Kingdom"}, {"wielkiej brytanii", "Kingdom"},
};

// Same layout as the country table, but the right side is searched for in station names: "munich"
// and "monachium" both become "munchen". A city without a row is searched for as typed.
const std::pair<const char*, const char*> kMiasta[] = {
    {"warsaw", "warszawa"},  {"cracow krakau", "krakow"}, {"breslau", "wroclaw"},   {"posen", "poznan"},
    {"stettin", "szczecin"}, {"danzig", "gdansk"},         {"kattowitz", "katowice"}, {"munich monachium", "munchen"},
    {"vienna wieden wiednia", "wien"}, {"prague praga pragi", "praha"}, {"rome rzym rzymu", "roma"},
    {"cologne kolonia", "koln"}, {"lisbon lizbona", "lisboa"}, {"venice wenecja", "venezia"},
    {"florence florencja", "firenze"}, {"mediolan", "milan"}, {"moskwa moskwy", "moscow"},
    {"drezno", "dresden"},   {"lipsk", "leipzig"},        {"londyn londynu", "london"}, {"paryz paryza", "paris"},
    {"ateny", "athens"},     {"sztokholm", "stockholm"},  {"kopenhaga", "copenhagen"}, {"bruksela", "brussels"},
    {"genewa", "geneva"},    {"zurych", "zurich"},        {"norymberga", "nurnberg"},
};

// Splits each row's word list and compares whole words, so part of a word finds nothing; the first
// row holding the word wins. The array arrives as a pointer, hence the separate length n, which
// must be the table's own size.
QString Szukaj(const std::pair<const char*, const char*>* tabela, size_t n, const QString& slowo)
{
    for (size_t i = 0; i < n; ++i)
        if (QString::fromLatin1(tabela[i].first).split(u' ').contains(slowo)) return QString::fromLatin1(tabela[i].second);
    return {};
}

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

// Both sides are folded first, then the name may stand anywhere in the item. One name can
// therefore match several items, which is why PrzejdzKraje doesn't stop at the first one by
// itself.
bool KrajPasuje(const QString& pozycja, const QString& kraj) { return UproscTekst(pozycja).contains(UproscTekst(kraj)); }

bool StacjaPasuje(const QString& pozycja, const QString& miasto)
{
    // Dots become blanks because a city of several words is joined by blanks: "Zielona.Gora" has
    // to match "zielona gora". The city's words must stand in the name next to each other and in
    // the same order.
    QString p = pozycja;
    p.replace(u'.', u' ');
    return UproscTekst(p).contains(UproscTekst(miasto));
}

// An unset hook reads as an empty list, so callers meet it in the same branch as a list without
// items.
QStringList Lista(const std::function<QStringList()>& f) { return f ? f() : QStringList{}; }

// Esc during one of the panel's downloads: it ends the whole request, before
// anything of the chart or the map is changed.
struct TPobieranieAnulowane {};

void Sprawdz(int wynik)
{
    // Only the cancel value stops the request. A positive result means the panel has already shown
    // its warning, so the work goes on with whatever the lists hold.
    if (wynik == kPobieranieAnulowane) throw TPobieranieAnulowane{};
}
// Each selection goes through here, so none can pass over an Esc. Without a hook nothing is
// selected and nothing is thrown.
void Wybierz(const std::function<int(int)>& f, int i) { if (f) Sprawdz(f(i)); }
void UpewnijSieZeSaLokalizacje() { if (PanelMapyHooks.upewnijSieZeSaLokalizacje) Sprawdz(PanelMapyHooks.upewnijSieZeSaLokalizacje()); }

QString KomunikatAnulowania()
{
    return T("Pobieranie przerwane (Esc) - niczego nie zmieniono.", "Download cancelled (Esc) - nothing was changed.");
}

// The hourglass for the routine's life, restored on every path.
struct Klepsydra {
    // The public routines create it before their try block, so the cursor is reset on early
    // returns and also after a caught exception.
    Klepsydra() { if (PanelMapyHooks.kursorCzekania) PanelMapyHooks.kursorCzekania(true); }
    ~Klepsydra() { if (PanelMapyHooks.kursorCzekania) PanelMapyHooks.kursorCzekania(false); }
    // A copy would switch the wait cursor off a second time, at a moment when the original is
    // still in use.
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

// Searches the station list as the panel holds it now, so the country must have been selected
// beforehand. False means no match and leaves `komunikat` untouched; the caller words that
// message, as only it knows whether a country was given.
bool WczytajStacjeMiasta(const QString& miasto, QString& komunikat)
{
    const QStringList stacje = Lista(PanelMapyHooks.stacje);
    // Starting at −1 and comparing with >= lets a matching station be taken even when its year
    // comes back as 0 or −1. With years 2004, 2018 and 2018 at positions 0, 1 and 2, position 2 is
    // chosen.
    int wybrana = -1, rok = -1;
    for (int i = 0; i < stacje.size(); ++i) {
        if (!StacjaPasuje(stacje.at(i), miasto)) continue;
        const int r = climate::RokWNazwieStacji(stacje.at(i));
        if (r >= rok) {  // on equal years the later item wins
            rok = r;
            wybrana = i;
        }
    }
    if (wybrana < 0) return false;
    // This step may throw on Esc, so it has to come before the map, the season and the pressure
    // are touched; that order keeps the promise that a cancel changes nothing.
    Wybierz(PanelMapyHooks.wybierzStacje, wybrana);
    if (PanelMapyHooks.pokazMape) PanelMapyHooks.pokazMape();
    // Cleared for each loaded station, including one whose elevation can't be read below.
    analysis::SezonOstatniejAnalizy = analysis::TSezon::Brak;
    QString dopisek;
    // A missing file or an unreadable elevation is no failure: the pressure stays as it was, the
    // message just lacks its addition and the station still counts as loaded.
    const std::optional<double> z = QFile::exists(PlikKlimatu) ? climate::WysokoscStacjiZPliku(PlikKlimatu) : std::nullopt;
    // Both limits are exclusive, and a NaN fails them too. They also keep the elevation far from
    // the range where the pressure formula stops giving a real number.
    if (z && *z > -500 && *z < 5000) {
        const double p = CisnienieZWysokosci(*z);
        // The global takes the unrounded value in Pa, while the settings text gets it without
        // decimals. Both are set before the redraw below, so the chart is drawn with the new
        // pressure.
        CisnienieBarometryczne = p;
        UstawieniaWykresu.Edit1 = numtext::FixedStr(p, 0);
        WykresZmieniony = true;
        if (PanelMapyHooks.przerysuj) PanelMapyHooks.przerysuj();
        dopisek = T("; cisnienie z wysokosci stacji ", "; pressure from the station elevation ") + numtext::FixedStr(*z, 0)
                  + T(" m n.p.m.: ", " m a.s.l.: ") + numtext::FixedStr(p / 100, 1) + QStringLiteral(" hPa");
    }
    komunikat = T("Wczytano mape klimatu: ", "Climate map loaded: ") + stacje.at(wybrana) + dopisek;
    return true;
}

QString Cudzyslow(const QString& s) { return u'"' + s + u'"'; }

// Lists the matching stations of the current list; `ile` counts over the request.
void WypiszStacje(const QString& miasto, const QString& etykieta, int& ile)
{
    for (const QString& s : Lista(PanelMapyHooks.stacje)) {
        // An empty city lets through the whole list, which is how a request naming just a country
        // is answered.
        if (!miasto.isEmpty() && !StacjaPasuje(s, miasto)) continue;
        // The heading goes out with the first hit of the whole request, because the caller passes
        // the same counter for each country. With no hit there is no heading.
        if (++ile == 1) AsystentOdpowiedz(T("Dostepne stacje klimatyczne:", "Available climate stations:"));
        // Counting goes on past the 60 printed lines so the caller can state the total: 75 matches
        // give 60 lines and a closing line with 75.
        if (ile <= 60)
            DopiszDoCzatu(etykieta.isEmpty() ? QStringLiteral("   ") + s : QStringLiteral("   [") + etykieta + QStringLiteral("] ") + s,
                          false);
    }
}

// Chooses each region in order and, in it, every country item that matches,
// handing each to `kraj` until it returns true; no region is tried after one
// with a match. True when some country item matched.
bool PrzejdzKraje(const QString& nazwa, const std::function<bool(const QString& pozycja)>& kraj)
{
    const QStringList regiony = Lista(PanelMapyHooks.regiony);
    for (int r = 0; r < regiony.size(); ++r) {
        // Selecting the region refills the country list, so this must come before that list is
        // read. It may also download, and Esc here leaves the walk by exception.
        Wybierz(PanelMapyHooks.wybierzRegion, r);
        const QStringList kraje = Lista(PanelMapyHooks.kraje);
        bool znaleziony = false;
        for (int k = 0; k < kraje.size(); ++k) {
            if (!KrajPasuje(kraje.at(k), nazwa)) continue;
            znaleziony = true;
            Wybierz(PanelMapyHooks.wybierzKraj, k);
            // By now the country is selected, so the callback finds its stations in the panel's
            // station list. Returning true ends the walk; false moves on to the next matching item
            // of this region.
            if (kraj(kraje.at(k))) return true;
        }
        // The country was found though the callback never accepted it. Returning true spares the
        // downloads for later regions and lets the caller tell "no such city" from "no such
        // country".
        if (znaleziony) return true;
    }
    return false;
}

}  // namespace

QString KrajZeSlowa(const QString& slowo) { return Szukaj(kKraje, std::size(kKraje), slowo); }
QString MiastoZeSlowa(const QString& slowo) { return Szukaj(kMiasta, std::size(kMiasta), slowo); }

TSlowaMapy CzytajSlowaMapy(const QString& tekst, bool lista)
{
    QStringList slowa;
    PodzielNaSlowa(tekst, slowa);
    // Dropped only for list requests, where they are part of the question; in a map request they
    // count as city words.
    static const QStringList pomijane{"miasta", "miast", "miasto", "dostepne", "dane", "klimatyczne", "stacje", "stacji", "masz"};
    TSlowaMapy w;
    QStringList miasto;
    for (qsizetype i = 0; i < slowa.size(); ++i) {
        // Pairs are tried before single words. In "warsaw united states" the pair "warsaw united"
        // has no row, so "warsaw" becomes "warszawa"; then "united states" gives USA and both its
        // words are used up.
        if (i + 1 < slowa.size()) {
            const QString para = slowa.at(i) + u' ' + slowa.at(i + 1);
            const auto p = std::find_if(std::begin(kPary), std::end(kPary),
                                        [&](const auto& k) { return para == QLatin1String(k.first); });
            if (p != std::end(kPary)) {
                w.kraj = QString::fromLatin1(p->second);
                // Together with the loop's own step this passes the second word of the pair, which
                // would otherwise be read again by itself.
                ++i;
                continue;
            }
        }
        // A country word never joins the city words, even when the request already has a country.
        const QString kraj = KrajZeSlowa(slowa.at(i));
        if (!kraj.isEmpty()) {
            w.kraj = kraj;
        } else if (slowa.at(i).size() > 2 && !(lista && pomijane.contains(slowa.at(i)))) {
            const QString m = MiastoZeSlowa(slowa.at(i));
            miasto << (m.isEmpty() ? slowa.at(i) : m);
        }
    }
    w.miasto = miasto.join(u' ');
    return w;
}

double CisnienieZWysokosci(double z) { return 101325 * std::pow(1 - 2.25577e-5 * z, 5.25588); }

bool PokazMapeMiasta(const QString& tekst, QString& komunikat)
{
    const TSlowaMapy w = CzytajSlowaMapy(tekst, false);
    // Settled before the wait cursor and before any panel step, so a request without a city
    // changes nothing in the panel.
    if (w.miasto.isEmpty()) {
        komunikat = T("Podaj miasto, np.: mapa katowice poland.", "Give the city, e.g.: mapa katowice poland.");
        return false;
    }
    Klepsydra klepsydra;
    try {
        if (!w.kraj.isEmpty()) {
            // Kept apart from the walk's own result, since that is also true when the country
            // matched but none of its items had the city.
            bool wczytana = false;
            const bool krajZnaleziony =
                PrzejdzKraje(w.kraj, [&](const QString&) {
                    wczytana = WczytajStacjeMiasta(w.miasto, komunikat);
                    return wczytana;
                });
            if (wczytana) return true;
            komunikat = krajZnaleziony
                            ? T("Nie znalazlem stacji dla miasta ", "No weather station found for city ") + Cudzyslow(w.miasto)
                                  + T(" (sprobuj nazwy lokalnej, np. Munchen).", " (try the local name).")
                            : T("Nie znalazlem kraju ", "Country ") + Cudzyslow(w.kraj)
                                  + T(" w bazie klimatu (sprawdz internet).",
                                      " not found in the climate database (check the internet connection).");
            return false;
        }
        // Without a country the search uses the stations already in the panel, once this hook has
        // had the chance to fill them. If the list is still empty, the user is asked for a
        // country.
        UpewnijSieZeSaLokalizacje();
        if (Lista(PanelMapyHooks.stacje).isEmpty()) {
            komunikat = T("Podaj tez kraj, np.: mapa katowice poland.", "Give the country too, e.g.: mapa katowice poland.");
            return false;
        }
        if (WczytajStacjeMiasta(w.miasto, komunikat)) return true;
        komunikat = T("Nie znalazlem stacji dla miasta ", "No weather station found for city ") + Cudzyslow(w.miasto)
                    + QStringLiteral(".");
        return false;
    } catch (const TPobieranieAnulowane&) {
        // The cancel type doesn't derive from std::exception, so the handler below wouldn't catch
        // it and it would leave the routine.
        komunikat = KomunikatAnulowania();
        return false;
    } catch (const std::exception& e) {
        komunikat = T("Blad wczytywania mapy: ", "Map loading error: ") + QString::fromUtf8(e.what());
        return false;
    }
}

bool ListaStacjiKlimatu(const QString& tekst, QString& komunikat)
{
    const TSlowaMapy w = CzytajSlowaMapy(tekst, true);
    Klepsydra klepsydra;
    // One counter for the whole request: it decides on the heading, the 60-line limit and the
    // total across all matching countries.
    int ile = 0;
    try {
        if (!w.kraj.isEmpty()) {
            // The callback always returns false, so each matching country of the region is listed,
            // its lines labelled with the country item. The walk still returns true if one
            // matched, even when no station was printed.
            if (!PrzejdzKraje(w.kraj, [&](const QString& pozycja) {
                    WypiszStacje(w.miasto, pozycja, ile);
                    return false;
                })) {
                komunikat = T("Nie znalazlem kraju ", "Country ") + Cudzyslow(w.kraj)
                            + T(" w bazie klimatu (sprawdz internet).", " not found in the climate database (check the internet).");
                return false;
            }
        } else {
            UpewnijSieZeSaLokalizacje();
            WypiszStacje(w.miasto, QString(), ile);
        }
    } catch (const TPobieranieAnulowane&) {
        // Station lines sent to the chat before the Esc stay there; only the closing message
        // changes.
        komunikat = KomunikatAnulowania();
        return false;
    } catch (const std::exception& e) {
        komunikat = T("Blad pobierania listy: ", "List download error: ") + QString::fromUtf8(e.what());
        return false;
    }
    if (ile > 60)
        DopiszDoCzatu(QStringLiteral("   ... ") + T("lacznie ", "in total ") + QString::number(ile)
                          + T(" stacji - doprecyzuj miasto.", " stations - narrow down by city."),
                      false);
    // One printed station is enough for success. A country that was found but has no station for
    // the city ends in the message below.
    if (ile > 0) {
        komunikat = T("Znaleziono stacji: ", "Stations found: ") + QString::number(ile)
                    + T(". Wczytaj wybrana: mapa <miasto> <kraj>.", ". Load one with: mapa <city> <country>.");
        return true;
    }
    komunikat = w.miasto.isEmpty()
                    ? T("Lista stacji jest pusta (sprawdz internet).", "The station list is empty (check the internet).")
                    : T("Nie znalazlem stacji dla ", "No station found for ") + Cudzyslow(w.miasto) + QStringLiteral(".");
    return false;
}

}  // namespace assistant
