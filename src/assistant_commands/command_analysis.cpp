// The token analysis of the local interpreter: parameter pairs first, then
// named points, verbs (first row wins), filler words, and what remains as bare
// numbers, a new point's name or unrecognised words.
#include "assistant_commands/command_analysis.h"

#include "assistant/chart_services.h"
#include "assistant/request_text.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"

#include <initializer_list>

namespace assistant {

namespace {

// Sorts the words of a command, in one pass from left to right, into parameters, chart points,
// verbs, fillers, numbers and leftovers, all gathered in one RozbiorPolecenia. A table drives the
// verbs: each row pairs its words with an action and a value, and these values say which action
// applies. Flags set by earlier words steer how later ones are read, so word order matters. After
// the pass come point names of two words and the airflow for new processes. The leftovers and a
// doubled state parameter then decide whether the line may be passed to the model.
enum class Akcja { Flaga, Poziomo, Pionowo, Element, Para, Woda };

// The meaning of `flaga` depends on `akcja`; the steam and water rows don't use it. The word list
// doesn't own its array, which lives as long as the table, so a row must not be copied to outlive
// it.
struct WierszCzasownika {
    std::initializer_list<const char*> slowa;
    Akcja akcja;
    int flaga;     // the flag, or for direction and element rows the value set
};

// The verb rows in their testing order.
const WierszCzasownika kCzasowniki[] = {
    {{"cofnij", "cofnac", "cofniecie", "undo"}, Akcja::Flaga, fCofnij},
    {{"wstaw", "dodaj", "add", "insert", "wstawic", "utworz"}, Akcja::Flaga, fWstaw},
    {{"usun", "skasuj", "delete", "remove", "del"}, Akcja::Flaga, fUsun},
    {{"punkt", "point", "punktu"}, Akcja::Flaga, fPunkt},
    {{"lista", "liste", "listy", "list", "punkty", "points", "wypisz", "podaj", "jakie"}, Akcja::Flaga, fLista},
    {{"pomoc", "help", "komendy", "commands"}, Akcja::Flaga, fPomoc},
    {{"mapa", "mape", "map", "mapy"}, Akcja::Flaga, fMapa},
    {{"ukryj", "schowaj", "hide", "wylacz", "off"}, Akcja::Flaga, fUkryj},
    {{"pokaz", "pokazac", "odkryj", "odslon", "wyswietl", "przywroc", "wlacz", "show", "unhide"}, Akcja::Flaga, fPokaz},
    {{"lato", "lata", "latem", "letni", "letnia", "letnie", "summer"}, Akcja::Flaga, fLato},
    {{"zima", "zimy", "zime", "zimowy", "zimowa", "zimowe", "winter"}, Akcja::Flaga, fZima},
    {{"numer", "numerem", "nr"}, Akcja::Flaga, fNumer},
    {{"rozmiar", "rozmiaru", "wielkosc", "size"}, Akcja::Flaga, fRozmiar},
    {{"izolinie", "izolinia", "izolinii", "izoline", "isolines", "isoline"}, Akcja::Flaga, fIzolinie},
    {{"etykieta", "etykiety", "etykiete", "etykietach", "label", "labels"}, Akcja::Flaga, fEtykiety},
    {{"zapisz", "save"}, Akcja::Flaga, fZapisz},
    {{"otworz", "open"}, Akcja::Flaga, fOtworz},
    {{"projekt", "projektu", "project"}, Akcja::Flaga, fProjekt},
    {{"obraz", "obrazu", "image"}, Akcja::Flaga, fObraz},
    {{"eksport", "eksportuj", "wyeksportuj", "export"}, Akcja::Flaga, fEksport},
    {{"carrier"}, Akcja::Flaga, fCarrier},
    {{"mollier"}, Akcja::Flaga, fMollier},
    {{"wyczysc", "clear", "nowy", "new"}, Akcja::Flaga, fWyczysc},
    {{"ogrzej", "podgrzej", "grzej", "ogrzewanie", "ogrzewania", "grzanie", "grzania", "ogrzac", "heat", "heating"}, Akcja::Flaga, fGrzej},
    {{"ochlodz", "schlodz", "chlodz", "chlodzenie", "chlodzenia", "ochlodzic", "schlodzic", "cool", "cooling"}, Akcja::Flaga, fChlodz},
    {{"nawilz", "nawilzanie", "nawilzania", "nawilzyc", "humidify", "humidification"}, Akcja::Flaga, fNawilz},
    {{"osusz", "osuszanie", "osuszania", "osuszyc", "dehumidify", "dry"}, Akcja::Flaga, fOsusz},
    {{"zmieszaj", "mieszaj", "zmieszanie", "mieszanie", "mieszania", "zmieszac", "mix", "mixing"}, Akcja::Flaga, fMieszaj},
    {{"polacz", "przemiana", "przemiane", "przemianie", "connect", "process"}, Akcja::Flaga, fPrzemiana},
    {{"przemiany", "przemian", "processes", "procesy"}, Akcja::Flaga, fPrzemiany},
    {{"zmien", "zmiana", "edytuj", "edycja", "popraw", "ustaw", "przestaw", "change", "edit", "modify", "set"}, Akcja::Flaga, fZmien},
    {{"kcw", "centrala", "centrale", "centrali", "central", "wentylacyjnych", "ahu"}, Akcja::Flaga, fKalkulatorCentrali},
    {{"kze", "energia", "energii", "energy", "zuzycie", "zuzycia"}, Akcja::Flaga, fKalkulatorEnergii},
    {{"mes", "symulacja", "symulacje", "symulacji", "simulation", "fem"}, Akcja::Flaga, fSymulacja},
    {{"straty", "strat", "spadki", "dp", "flow"}, Akcja::Flaga, fKalkulatorStrat},
    {{"cisnienie", "cisnienia", "pressure", "pb", "patm", "atmosferyczne", "barometryczne", "atmospheric", "barometric"}, Akcja::Flaga, fCisnienie},
    {{"wszystkich", "wszystkie", "wszystkim", "wszystko", "all", "everything"}, Akcja::Flaga, fWszystko},
    {{"chmurka", "chmurke", "chmurce", "opis", "komentarz", "dymek", "dymku", "comment", "bubble"}, Akcja::Flaga, fChmurka},
    {{"strefa", "strefe", "strefy", "stref", "zone", "zones"}, Akcja::Flaga, fStrefa},
    {{"epsilon", "eps"}, Akcja::Flaga, fEpsilon},
    {{"shr"}, Akcja::Flaga, fShr},
    {{"wczytaj", "load"}, Akcja::Flaga, fWczytaj},
    {{"plik", "pliku", "file"}, Akcja::Flaga, fPlik},
    {{"nawiew", "nawiewu", "supply"}, Akcja::Flaga, fNawiew},
    {{"grubosc", "grubosci", "thickness"}, Akcja::Flaga, fGrubosc},
    {{"przesun", "przesunac", "przemiesc", "move"}, Akcja::Flaga, fPrzesun},
    {{"siatka", "siatki", "siatke", "grid"}, Akcja::Flaga, fSiatka},
    {{"prawo", "right"}, Akcja::Poziomo, +1},
    {{"lewo", "left"}, Akcja::Poziomo, -1},
    {{"gora", "gore", "gory", "up"}, Akcja::Pionowo, +1},
    {{"dol", "dolu", "down"}, Akcja::Pionowo, -1},
    {{"kolor", "koloru", "color", "colour"}, Akcja::Flaga, fKolor},
    // the colour words of the colour reader come here (tested in code)
    {{"przeplyw", "przeplywu", "strumien", "airflow"}, Akcja::Flaga, fPrzeplyw},
    {{"jezyk", "jezyka", "language"}, Akcja::Flaga, fJezyk},
    {{"jednostki", "jednostek", "jednostkach", "uklad", "units", "unit"}, Akcja::Flaga, fJednostki},
    {{"si", "metryczne", "metryczny", "metric"}, Akcja::Flaga, fSI},
    {{"ip", "imperialne", "imperialny", "imperial"}, Akcja::Flaga, fIP},
    {{"linia", "linie", "kreska", "line"}, Akcja::Element, 2},
    {{"strzalka", "strzalke", "arrow"}, Akcja::Element, 5},
    {{"prostokat", "rectangle", "ramka"}, Akcja::Element, 3},
    {{"kolo", "okrag", "circle"}, Akcja::Element, -4},  // −4: kind 4 with the circle flag
    {{"elipsa", "elipse", "ellipse"}, Akcja::Element, 4},
    {{"tekst", "napis", "text"}, Akcja::Element, 1},
    {{"animacja", "animacje", "animation"}, Akcja::Flaga, fAnimacja},
    {{"katomierz", "protractor"}, Akcja::Flaga, fKatomierz},
    {{"orto", "ortho"}, Akcja::Flaga, fOrto},
    {{"zaczep", "zaczepic", "zaczepiony", "przyczep", "zakotwicz", "attach", "anchor"}, Akcja::Flaga, fZaczep},
    {{"odczep", "odepnij", "detach"}, Akcja::Flaga, fOdczep},
    {{"snap"}, Akcja::Flaga, fSnap},
    {{"skok"}, Akcja::Flaga, fSkok},
    {{"raport", "report"}, Akcja::Flaga, fRaport},
    {{"zdjecie", "zdjecia", "foto", "photo", "obrazek"}, Akcja::Flaga, fZdjecie},
    {{"samouczek", "tutorial", "przewodnik"}, Akcja::Flaga, fSamouczek},
    {{"para", "parowe", "parowo", "steam"}, Akcja::Para, 0},
    {{"woda", "wodne", "wodnie", "water", "adiabatycznie", "adiabatic"}, Akcja::Woda, 0},
    {{"sorpcyjnie", "sorpcyjne", "desiccant"}, Akcja::Flaga, fSorpcyjnie},
};

// These words have no effect except that they don't count as unrecognised. Adding one here
// therefore also stops it from sending a line to the model. Verb rows are tested first, so a word
// found in both places acts as a verb.
const char* const kWypelniacze[] = {
    "do", "to", "od", "from", "z", "i", "and", "na", "powietrze", "powietrza", "air", "stopni",
    "degrees", "dla", "uruchom", "run", "launch", "o", "wykres", "wykresu", "chart", "jako", "as",
    "jednostek", "px", "pikseli", "komfortu", "wedlug", "wg", "sa", "dostepne", "programie",
    "lezacy", "lezacego", "linii",
};

bool JestWsrod(const QString& s, std::initializer_list<const char*> slowa)
{
    // Compares whole tokens, with no stemming: each inflected form that should work needs its own
    // entry in the row.
    for (const char* w : slowa)
        if (s == QLatin1String(w)) return true;
    return false;
}

bool JestWypelniaczem(const QString& s)
{
    for (const char* w : kWypelniacze)
        if (s == QLatin1String(w)) return true;
    return false;
}

void Zastosuj(const WierszCzasownika& w, RozbiorPolecenia& r)
{
    switch (w.akcja) {
    // Flags only add up; no word takes back a flag set by an earlier one. Directions and the steam
    // or water choice are overwritten instead, so in "lewo prawo" the second word wins and the
    // result is +1.
    case Akcja::Flaga: r.Flagi.set(static_cast<size_t>(w.flaga)); break;
    case Akcja::Poziomo: r.KierunekPoziomy = w.flaga; break;
    case Akcja::Pionowo: r.KierunekPionowy = w.flaga; break;
    case Akcja::Element:
        // The sign is only a marker: −4 for "kolo" is stored as kind 4 with fKolo set, while
        // "elipsa" stores the same kind 4 and sets no flag.
        r.RodzajElementu = w.flaga < 0 ? -w.flaga : w.flaga;
        if (w.flaga < 0) r.Flagi.set(fKolo);
        break;
    // False is also the starting value, but setting it here lets a later steam word undo an
    // earlier water word.
    case Akcja::Para: r.Woda = false; break;
    case Akcja::Woda: r.Woda = true; break;
    }
}

// The verb test: the first row holding the token; the colour words rank right
// after the colour row.
bool CzytajCzasownik(const QString& s, RozbiorPolecenia& r)
{
    // The order of the rows is part of the behaviour: a token listed twice sets just the first
    // row's flag, so moving a row can change what a command means.
    for (const WierszCzasownika& w : kCzasowniki) {
        if (JestWsrod(s, w.slowa)) {
            Zastosuj(w, r);
            return true;
        }
        // Reached when the token is not one of the colour row's own words. Doing the test at this
        // point makes colour words yield to the rows above and win over the rows below.
        if (w.akcja == Akcja::Flaga && w.flaga == fKolor) {
            int kolor = 0;
            if (KolorZeSlowa(s, kolor)) {
                // A colour word alone sets this flag and not fKolor, so a command can tell the
                // colour's name from the word for colour.
                r.Flagi.set(fKolorNazwany);
                r.Kolor = kolor;
                return true;
            }
        }
    }
    return false;
}

// The pointer leads into r itself, so writing through it fills the result. Null marks a kind
// without a number, including the keys for point names, and sends the caller on to its text-key
// branch.
TParametrPolecenia* ParametrLiczbowy(RozbiorPolecenia& r, int rodzaj)
{
    switch (rodzaj) {
    case rpT: return &r.T;
    case rpRH: return &r.RH;
    case rpX: return &r.X;
    case rpH: return &r.H;
    case rpPrzeplyw: return &r.V;
    case rpSHR: return &r.SHR;
    case rpEps: return &r.Eps;
    case rpMoc: return &r.Q;
    case rpWilgoc: return &r.Mw;
    case rpTsc: return &r.Tsc;
    case rpTmokry: return &r.Wbt;
    case rpTrosy: return &r.Dpt;
    default: return nullptr;
    }
}

void ZapiszPunkt(RozbiorPolecenia& r, int n)
{
    // Storing the chart's own spelling makes the duplicate check work however the user typed the
    // name. n must be a valid index; callers pass only results above 0. A fourth point is dropped
    // silently.
    const QString nazwa = Wykres.Punkty[n].Nazwa.str();
    if (r.NazwanePunkty.size() < 3 && !r.NazwanePunkty.contains(nazwa)) r.NazwanePunkty.append(nazwa);
}

}  // namespace

RozbiorPolecenia RozbierzPolecenie(const QString& linia)
{
    RozbiorPolecenia r;
    r.Linia = linia;
    r.Norm = UproscTekst(linia);
    PodzielNaSlowa(linia, r.Slowa);
    r.Polski = core::CzyPolski();
    r.IP = core::CzyIP();

    const QStringList& s = r.Slowa;
    const qsizetype n = s.size();
    QStringList nierozpoznane;
    qsizetype i = 0;
    // The index is moved by hand because a key and its value use up two tokens, any other word
    // one.
    while (i < n) {
        // `tok` refers into r.Slowa, so that list must not be changed while the loop runs.
        const QString& tok = s[i];
        const int k = RodzajParametru(tok);
        double v = 0;
        // Pairs come before anything else, so a number after its key can't be taken for a point's
        // name. A key without a number behind it falls through and is tried as a point, verb or
        // filler.
        if (TParametrPolecenia* p = ParametrLiczbowy(r, k)) {
            bool para = i + 1 < n && OdczytajLiczbe(s[i + 1], v);
            // "shr 1 0.7": the value names a point and a number follows, so
            // this is the verb with a point, not a parameter.
            double dalej = 0;
            // With a point named 1 on the chart, "shr 1 0.7" gives the verb flag, the named point
            // 1 and the bare number 0.7. Without such a point it gives SHR = 1 and leaves 0.7 as a
            // bare number.
            if (para && (k == rpSHR || k == rpEps) && i + 2 < n && ZnajdzPunktPoNazwie(s[i + 1]) > 0
                && OdczytajLiczbe(s[i + 2], dalej))
                para = false;
            if (para) {
                // Has to be tested before `podany` is set on the next line, or the first value
                // would already count as a repeat. T given as 20 and then 25 keeps 25 and raises
                // the flag; other parameters are replaced without notice.
                if ((k == rpT || k == rpRH || k == rpX || k == rpH) && p->podany) r.StanPodanyDwukrotnie = true;
                p->podany = true;
                p->wartosc = v;
                i += 2;
                continue;
            }
        } else if ((k == rpPunkt1 || k == rpPunkt2 || k == rpNazwa) && i + 1 < n) {
            (k == rpPunkt1 ? r.Punkt1 : k == rpPunkt2 ? r.Punkt2 : r.Nazwa) = s[i + 1];
            // The value is skipped along with its key and not looked at again, so a name that is
            // also a verb sets no flag. A key standing last in the line has no value and is read
            // as an ordinary word.
            i += 2;
            continue;
        }

        // Once the word for "number" has been seen, later tokens of this loop aren't looked up as
        // points. A 3 after "numer" thus becomes a bare number even if a point is called 3.
        const bool poNumerze = r.ma(fNumer);
        const int punkt = poNumerze ? 0 : ZnajdzPunktPoNazwie(tok);
        // Recorded before the verb test, so a word that is both a point's name and a verb counts
        // as both.
        if (punkt > 0) ZapiszPunkt(r, punkt);
        if (CzytajCzasownik(tok, r) || JestWypelniaczem(tok)) {
            ++i;
            continue;
        }
        // Keeps a numeric point name out of the bare numbers: "usun 1" names point 1 if the chart
        // has it, and otherwise yields the number 1.
        if (punkt > 0) {
            // already recorded
        } else if (OdczytajLiczbe(tok, v)) {
            // A fifth number is dropped; it doesn't become an unrecognised word either.
            if (r.Liczby.size() < 4) r.Liczby.append(v);
        } else if ((r.ma(fUsun) || r.ma(fUkryj) || r.ma(fPokaz)) && r.ma(fPunkt) && r.Nazwa.isEmpty()) {
            // Takes the first unknown word as a point's name, provided the verb and the word for
            // "point" came earlier. "usun punkt abc" gives the name "abc", while in "abc usun
            // punkt" the same word is unrecognised. A second unknown word goes to the unrecognised
            // ones.
            r.Nazwa = tok;
        } else {
            nierozpoznane.append(tok);
        }
        ++i;
    }
    r.NierozpoznaneSlowa = nierozpoznane.join(u' ');

    // Points whose names are two words.
    for (qsizetype j = 0; j + 1 < n && r.NazwanePunkty.size() < 3; ++j) {
        // Runs over all neighbouring tokens, including those used in pairs above, and adds to the
        // points already found until there are three. The single words of such a name stay
        // wherever the first loop put them.
        const int p = ZnajdzPunktPoNazwie(s[j] + u' ' + s[j + 1]);
        if (p > 0) ZapiszPunkt(r, p);
    }

    r.PrzeplywNowychPrzemian = 1000;
    // The user's figure is in CFM under IP units and is converted here, so code using this field
    // can count on m³/h whatever the interface shows.
    if (r.V.podany) r.PrzeplywNowychPrzemian = r.IP ? CFM2V(r.V.wartosc) : r.V.wartosc;
    // Written as a negation so that NaN is caught along with zero and negative values; each of
    // them falls back to 1000.
    if (!(r.PrzeplywNowychPrzemian > 0)) r.PrzeplywNowychPrzemian = 1000;
    return r;
}

bool OddacModelowi(const RozbiorPolecenia& r, bool MoznaLLM)
{
    // A bubble or zone word keeps the line local even when a state parameter was doubled.
    // Otherwise one unrecognised word is enough, but nothing is handed over unless the caller
    // allows it.
    return MoznaLLM && !r.ma(fChmurka) && !r.ma(fStrefa)
           && (r.StanPodanyDwukrotnie || !r.NierozpoznaneSlowa.trimmed().isEmpty());
}

}  // namespace assistant
