// Chart editing and lookup for the assistant, the dialogs and the analysis
// engine: points are inserted with the same property rule as every chart point,
// names that clash get the suffixes _2.._9, deletions compact the tables through
// the chart engine, and fog companions follow the points above saturation.
#include "assistant/chart_services.h"
#include "assistant/mascot_timer.h"

#include "assistant/language.h"
#include "assistant/request_text.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <cmath>

namespace assistant {

namespace {

// Edits and searches the shared chart tables, which count from 1, so a search result of 0 means
// not found. An insertion checks its input, settles a free name, appends a row, marks the chart as
// changed and leaves a message for the user. DodajPunktIPrzemiane chains the point and process
// insertions, and UzupelnijPunktyMgly first removes outdated companions and then adds or moves the
// needed ones. The lookups differ in how loosely they compare names, which decides what a caller
// may pass. Typical SHR ranges and the record of the assistant's bubbles close the set.
constexpr int kLimitWstawiania = 49;  // the 50th slot stays free for a fog companion

QString Cudzyslow(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }

QString PodkreslenieJakoSpacja(QStringView s)
{
    QString r = s.toString();
    r.replace(u'_', u' ');
    return r;
}

// A stored name equals the searched one without regard to case, either as it
// is or with every "_" read as a blank on both sides (`wSpacje` is the searched
// name already read that way).
bool NazwaPasuje(QStringView nazwa, QStringView w, QStringView wSpacje)
{
    // The second comparison lets "RA 2" find "RA_2" and the other way round.
    return RowneBezWielkosciLiter(nazwa, w) || RowneBezWielkosciLiter(PodkreslenieJakoSpacja(nazwa), wSpacje);
}

// A number of a message: fixed point with `miejsca` decimals and the decimal
// comma, the digits rounded as the platform's fixed format does (halves away
// from zero on the decimal value).
QString Liczba(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }

// First used point whose name equals `nazwa` without regard to letter case; 0 when none.
int PunktBezWielkosci(QStringView nazwa)
{
    // Bounded by the table size as well as by the count, so a count beyond the table cannot lead
    // the loop past its end.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (RowneBezWielkosciLiter(Wykres.Punkty[i].Nazwa.view(), nazwa)) return i;
    return 0;
}

bool KonczySieApostrofem(const TShortString<10>& nazwa)
{
    // The empty test must come first, because an empty view has no last character. The closing
    // apostrophe is what marks a fog companion.
    return !nazwa.isEmpty() && nazwa.view().back() == u'\'';
}

// Above saturation by more than 0.002 g/kg at the chart pressure.
bool PowyzejNasycenia(const TPunktWykresu& pt, double p)
{
    // X is in kg/kg, hence the factor 1000. The margin keeps a point on the curve from counting as
    // above it through rounding: with saturation at 14.700 g/kg, 14.701 does not count and 14.703
    // does.
    return pt.X * 1000 > ObliczXNasyceniaGkg(pt.T, p) + 0.002;
}

}  // namespace

// Every refusal comes before the count is raised, so false means that the chart is unchanged.
bool WstawPunktNaWykres(const QString& nazwa, QString& komunikat, double t, double x)
{
    if (IlePunktow >= kLimitWstawiania) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Osiagnieto maksymalna liczbe punktow (49)."),
                                       QStringLiteral("Maximum number of points (49) reached."));
        return false;
    }
    // Written as a negated range so that NaN, which fails every comparison, is refused too; the
    // moisture and rh tests below do the same.
    if (!(t >= -80 && t <= 250)) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Temperatura poza zakresem programu."),
                                       QStringLiteral("Temperature out of program range."));
        return false;
    }
    if (!(x >= 0)) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Zawartosc wilgoci nie moze byc ujemna."),
                                       QStringLiteral("Moisture content cannot be negative."));
        return false;
    }
    const double p = CisnienieBarometryczne;
    const double ps = cisnienie_nasycenia(t);
    double rh = wilgotnosc(x, ps, p);
    if (!(rh <= 1.001)) {
        komunikat = WybierzTekstJezyka(
            QStringLiteral("Ten stan lezy POWYZEJ krzywej nasycenia (rh>100%) - punkt nie istnieje fizycznie."),
            QStringLiteral("This state lies ABOVE the saturation curve (rh>100%) - physically impossible."));
        return false;
    }
    // Up to 1.001 passes as rounding on the saturation curve and is set to exactly 1, so 1.0005 is
    // stored as 1 and the pressures below follow from that.
    if (rh > 1) rh = 1;

    const QString obciete = ObetnijBiale(nazwa);
    QString nowa = obciete.left(10);
    if (nowa.isEmpty()) {
        // The count gives the first guess: with three points the name is P4, or P5 if P4 is taken.
        int n = IlePunktow + 1;
        nowa = QStringLiteral("P") + QString::number(n);
        while (PunktBezWielkosci(nowa) > 0) nowa = QStringLiteral("P") + QString::number(++n);
    } else {
        // Eight characters and the suffix fill the ten a name can hold. "Nawiewnik12" is first cut
        // to "Nawiewnik1"; if that is taken, "Nawiewni_2" is tried.
        for (int k = 2; k <= 9 && PunktBezWielkosci(nowa) > 0; ++k)
            nowa = obciete.left(8) + QStringLiteral("_") + QString::number(k);
    }
    // Reached with a taken name only when _9 failed as well.
    if (PunktBezWielkosci(nowa) > 0) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Punkt o nazwie "), QStringLiteral("Point named ")) +
                    Cudzyslow(nowa) +
                    WybierzTekstJezyka(QStringLiteral(" juz istnieje (wyczerpano tez przyrostki _2.._9)."),
                                       QStringLiteral(" already exists (suffixes _2.._9 exhausted too)."));
        return false;
    }

    ++IlePunktow;
    TPunktWykresu& pt = Wykres.Punkty[IlePunktow];
    // The slot may still hold values of a deleted point, so it is reset before the new ones are
    // filled in.
    pt = TPunktWykresu{};
    pt.Nazwa = nowa;
    pt.X = x;
    pt.T = t;
    pt.RH = rh;
    pt.H = entalpia(x, t);
    pt.Ro = gestosc(x, t, p);
    // Both pressures use the limited rh, so together they make up p.
    pt.Pp = rh * ps;
    pt.Pg = p - rh * ps;
    pt.TM = temp_mokra(x, t, p);
    pt.TR = punkt_rosy(x, p);
    pt.PolozenieOpisu = "_D";
    WykresZmieniony = true;

    // Quotes the name as stored, so the user sees any cut or suffix.
    const QString poczatek =
        WybierzTekstJezyka(QStringLiteral("Wstawiono punkt "), QStringLiteral("Inserted point ")) + Cudzyslow(pt.Nazwa.str());
    const bool ip = core::CzyIP();
    // The chart keeps SI values and only the message is converted: x = 0.01 reads 10 g/kg, or 70
    // gr/lb at 7000 grains to the pound.
    komunikat = poczatek + QStringLiteral(": t=") + Liczba(ip ? T2F(t) : t, 1) +
                (ip ? QStringLiteral("°F, rh=") : QStringLiteral("°C, rh=")) + Liczba(rh * 100, 1) +
                QStringLiteral("%, x=") + Liczba(ip ? x * 7000 : x * 1000, 2) +
                (ip ? QStringLiteral(" gr/lb, h=") : QStringLiteral(" g/kg, h=")) + Liczba(ip ? I2H(pt.H) : pt.H, 2) +
                (ip ? QStringLiteral(" BTU/lb") : QStringLiteral(" kJ/kg"));
    return true;
}

bool UsunPunktZPrzemianami(const QString& nazwa, QString& komunikat)
{
    // Only letter case is forgiven here: section words and blanks in place of "_" are not resolved
    // as in ZnajdzPunktPoNazwie.
    const int n = PunktBezWielkosci(nazwa);
    if (n == 0) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Nie znalazlem punktu ") + Cudzyslow(nazwa) + QStringLiteral("."),
                                       QStringLiteral("Point ") + Cudzyslow(nazwa) + QStringLiteral(" not found."));
        return false;
    }
    // Point numbers noted before this call may no longer fit, because the tables close up.
    UsunPunktNrZPrzemianami(n, nazwa);
    komunikat = WybierzTekstJezyka(QStringLiteral("Usunieto punkt "), QStringLiteral("Deleted point ")) +
                Cudzyslow(nazwa) +
                WybierzTekstJezyka(QStringLiteral(" (wraz z przemianami, ktore go uzywaly)."),
                                   QStringLiteral(" (with the processes that used it)."));
    return true;
}

bool DodajPrzemiane(const QString& a, const QString& b, QString& komunikat, double przeplyw)
{
    if (IlePrzemian >= MaksPrzemian) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Osiagnieto maksymalna liczbe przemian (20)."),
                                       QStringLiteral("Maximum number of processes (20) reached."));
        return false;
    }
    // Two names of ten characters and the dash make 21, one more than the process name holds.
    const QString nazwa = a + QStringLiteral("-") + b;
    // Compared as it would be stored, so that a name cut to 20 characters still
    // finds its process.
    const TShortString<20> zapisana(nazwa);
    for (int i = 1; i <= IlePrzemian; ++i) {
        if (RowneBezWielkosciLiter(Wykres.Przemiany[i].Nazwa.view(), zapisana.view())) {
            // Only the airflow of the existing process changes. Direction counts in the name, so
            // B-A is not found for A-B.
            Wykres.Przemiany[i].V = przeplyw;
            WykresZmieniony = true;
            komunikat = WybierzTekstJezyka(
                QStringLiteral("Przemiana ") + nazwa + QStringLiteral(" juz istniala - zaktualizowano przeplyw."),
                QStringLiteral("Process ") + nazwa + QStringLiteral(" already existed - airflow updated."));
            return true;
        }
    }
    ++IlePrzemian;
    TPrzemianaWykresu& pr = Wykres.Przemiany[IlePrzemian];
    pr = TPrzemianaWykresu{};
    pr.Nazwa = zapisana;
    pr.Punkt1 = a;
    pr.Punkt2 = b;
    pr.Rysuj = true;
    pr.V = przeplyw;
    WykresZmieniony = true;
    // An empty message on success marks a new process; an update leaves a text instead.
    komunikat.clear();
    return true;
}

bool DodajPunktIPrzemiane(int nrStartu, const QString& kod, const QString& nazwa, QString& komunikat, double t,
                          double x, double przeplyw)
{
    // Checked before the insertion, so a wrong start number adds no point.
    if (nrStartu < 1 || nrStartu > IlePunktow || nrStartu > MaksPunktow) {
        komunikat = WybierzTekstJezyka(QStringLiteral("Brak punktu poczatkowego nr ") + QString::number(nrStartu) +
                                           QStringLiteral("."),
                                       QStringLiteral("No start point number ") + QString::number(nrStartu) +
                                           QStringLiteral("."));
        return false;
    }
    const QString baza = ObetnijBiale(nazwa);
    QString nowa = baza;
    if (!nowa.isEmpty())
        for (int k = 2; k <= 9 && ZnajdzPunktPoNazwie(nowa) > 0; ++k)
            nowa = baza + QStringLiteral("_") + QString::number(k);

    QString pierwszy;
    if (!WstawPunktNaWykres(nowa, pierwszy, t, x)) {
        komunikat = pierwszy;
        return false;
    }
    // The point just inserted is the last one, so this must follow the successful call directly.
    TPunktWykresu& nowy = Wykres.Punkty[IlePunktow];
    nowy.KodPrzemiany = kod;
    const QString start = Wykres.Punkty[nrStartu].Nazwa.str();
    // Read back from the table, since the insertion may have changed the name; the process must
    // refer to the stored one.
    const QString koniec = nowy.Nazwa.str();
    QString drugi;
    // The point stays on the chart when the process is refused, so false does not mean an
    // unchanged chart here. Both messages are joined to tell the user so.
    if (!DodajPrzemiane(start, koniec, drugi, przeplyw)) {
        komunikat = pierwszy + QStringLiteral(" ") + drugi;
        return false;
    }
    komunikat = pierwszy + QStringLiteral(" ") +
                WybierzTekstJezyka(QStringLiteral("Utworzono przemiane "), QStringLiteral("Created process ")) + start +
                QStringLiteral("-") + koniec + QStringLiteral(".");
    return true;
}

void UzupelnijPunktyMgly()
{
    const double p = CisnienieBarometryczne;

    // Companions whose base is gone or no longer above saturation go, with the
    // processes that use them.
    for (int i = std::min(IlePunktow, MaksPunktow); i >= 1; --i) {
        // A deletion can leave the count below the loop's position.
        if (i > IlePunktow) continue;
        // A copy, because the deletion below shifts the rows while the name is still needed.
        const TShortString<10> nazwa = Wykres.Punkty[i].Nazwa;
        if (!KonczySieApostrofem(nazwa)) continue;
        const QStringView rdzen = nazwa.view().chopped(1);
        int baza = 0;
        // A companion's name keeps nine characters of its base, so "Nawiewnik'" belongs to
        // "Nawiewnik1". Cut to nine, the companion's own name would match as well, which is why i
        // itself is left out.
        for (int k = 1; k <= IlePunktow; ++k)
            if (k != i && RowneBezWielkosciLiter(Wykres.Punkty[k].Nazwa.view().left(9), rdzen)) { baza = k; break; }
        if (baza == 0 || !PowyzejNasycenia(Wykres.Punkty[baza], p)) UsunPunktNrZPrzemianami(i, nazwa.str());
    }

    // Every point above saturation gets its companion on the saturation curve at
    // its wet bulb; points appended here are not visited.
    const int ile = std::min(IlePunktow, MaksPunktow);
    for (int i = 1; i <= ile; ++i) {
        const TPunktWykresu baza = Wykres.Punkty[i];
        // Companions are passed over, so none gets a companion of its own.
        if (KonczySieApostrofem(baza.Nazwa) || !PowyzejNasycenia(baza, p)) continue;
        const double tw = temp_mokra(baza.X, baza.T, p);
        // The first argument is the relative humidity, 1 for saturation.
        const double xw = wilgoc_x(1, cisnienie_nasycenia(tw), p);
        const QString nazwaMgly = baza.Nazwa.view().left(9).toString() + QStringLiteral("'");
        int m = PunktBezWielkosci(nazwaMgly);
        if (m == 0) {
            // Skips this point and not the rest, because later points may have companions that
            // only need moving.
            if (IlePunktow >= MaksPunktow) continue;
            m = ++IlePunktow;
            TPunktWykresu& mg = Wykres.Punkty[m];
            // Starts from the base and then drops its description and its ties to a process or
            // direction line, which hold for the base alone.
            mg = baza;
            mg.Nazwa = nazwaMgly;
            mg.Opis.clear();
            mg.NaPrzemianie = false;
            mg.Przemiana.clear();
            mg.NaWspolczynniku = false;
            mg.Wspolczynnik.clear();
        }
        // An existing companion is moved too, so it follows a base that has changed; its other
        // settings stay. Both values must be stored before PrzeliczPunkt runs.
        Wykres.Punkty[m].T = tw;
        Wykres.Punkty[m].X = xw;
        PrzeliczPunkt(m);
    }
}

QString KodSekcjiZeSlowa(const QString& w)
{
    struct Para {
        const char* slowo;
        const char* kod;
    };
    static const Para kSlowa[] = {
        {"pomieszczenie", "RA"}, {"pomieszczenia", "RA"}, {"room", "RA"}, {"pom", "RA"},
        {"czerpnia", "OA"}, {"czerpni", "OA"}, {"zewnetrze", "OA"}, {"outdoor", "OA"}, {"outdoor air", "OA"},
        {"wyrzutnia", "EHA"}, {"wyrzutni", "EHA"}, {"exhaust", "EHA"}, {"exhaust air", "EHA"},
        {"mieszanie", "MA"}, {"komora mieszania", "MA"}, {"mixing", "MA"}, {"mixing box", "MA"},
        {"chlodnica", "CC"}, {"chlodnicy", "CC"}, {"cooler", "CC"}, {"cooling coil", "CC"},
        {"nagrzewnica", "HC"}, {"nagrzewnicy", "HC"}, {"heater", "HC"}, {"heating coil", "HC"},
        {"nawilzacz", "HU"}, {"nawilzacza", "HU"}, {"humidifier", "HU"},
        {"osuszacz", "DH"}, {"osuszacza", "DH"}, {"dehumidifier", "DH"},
        {"odzysk", "HR"}, {"rekuperator", "HR"}, {"recovery", "HR"}, {"recuperator", "HR"},
        {"wentylator", "SF"}, {"fan", "SF"},
        {"gwc", "GWC"}, {"czerpnia gruntowa", "GWC"}, {"wymiennik gruntowy", "GWC"},
    };
    // Entries in the table above must be lower case with blanks, because the word is brought to
    // that form first: "Cooling_Coil " becomes "cooling coil" and gives CC.
    const QString klucz = ObetnijBiale(PodkreslenieJakoSpacja(w)).toLower();
    for (const Para& p : kSlowa)
        if (klucz == QLatin1String(p.slowo)) return QString::fromLatin1(p.kod);
    // An unknown word returns exactly as given, which ZnajdzPunktPoNazwie uses to tell that
    // nothing was translated.
    return w;
}

int ZnajdzPunktPoNazwie(const QString& w)
{
    const QString kod = KodSekcjiZeSlowa(w);
    // For "room" a point named RA is preferred; without one the search goes on and can still find
    // a point named "room".
    if (!RowneBezWielkosciLiter(kod, w)) {
        const int n = PunktBezWielkosci(kod);
        if (n > 0) return n;
    }
    const QString wSpacje = PodkreslenieJakoSpacja(w);
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (NazwaPasuje(Wykres.Punkty[i].Nazwa.view(), w, wSpacje)) return i;
    return 0;
}

int ZnajdzLinieKierunkowa(const QString& w, bool poKotwicy)
{
    // A blank name would otherwise match an unnamed line.
    if (ObetnijBiale(w).isEmpty()) return 0;
    const int ile = std::min(IleWspolczynnikow, MaksWspolczynnikow);
    for (int i = 1; i <= ile; ++i)
        if (RowneBezWielkosciLiter(Wykres.Wspolczynniki[i].Nazwa.view(), w)) return i;
    // Names go first over the whole table, so an anchor counts only when no line bears the name.
    // Only the anchor comparison reads "_" as a blank.
    if (poKotwicy) {
        const QString wSpacje = PodkreslenieJakoSpacja(w);
        for (int i = 1; i <= ile; ++i)
            if (RowneBezWielkosciLiter(PodkreslenieJakoSpacja(Wykres.Wspolczynniki[i].PunktPrzeciecia.view()), wSpacje))
                return i;
    }
    return 0;
}

int ZnajdzPrzemianePoNazwie(const QString& w)
{
    if (ObetnijBiale(w).isEmpty()) return 0;
    const QString wSpacje = PodkreslenieJakoSpacja(w);
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i)
        if (NazwaPasuje(Wykres.Przemiany[i].Nazwa.view(), w, wSpacje)) return i;
    return 0;
}

// Direction does not matter: asking for A and B also finds a process from B to A, and the lowest
// number wins if both exist.
int ZnajdzPrzemianeMiedzy(const QString& a, const QString& b)
{
    const QString ua = UproscTekst(a);
    const QString ub = UproscTekst(b);
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const QString p1 = UproscTekst(Wykres.Przemiany[i].Punkt1.str());
        const QString p2 = UproscTekst(Wykres.Przemiany[i].Punkt2.str());
        if ((p1 == ua && p2 == ub) || (p1 == ub && p2 == ua)) return i;
    }
    return 0;
}

QString PodajKodPrzemiany(int n)
{
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return {};
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    QString kod;
    // The end point's code decides and the start point's is the fallback; a code of blanks counts
    // as none.
    const int koniec = ZnajdzPunktPoNazwie(pr.Punkt2.str());
    if (koniec > 0) kod = ObetnijBiale(Wykres.Punkty[koniec].KodPrzemiany.str());
    if (kod.isEmpty()) {
        const int start = ZnajdzPunktPoNazwie(pr.Punkt1.str());
        if (start > 0) kod = ObetnijBiale(Wykres.Punkty[start].KodPrzemiany.str());
    }
    return kod;
}

// t and x are written only when the point is found, so a miss leaves the caller's values as they
// were.
bool PodajTXPunktu(const QString& nazwa, double& t, double& x)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        if (Wykres.Punkty[i].Nazwa == nazwa) {
            t = Wykres.Punkty[i].T;
            x = Wykres.Punkty[i].X;
            return true;
        }
    }
    return false;
}

int OstatniElementRodzaju(int rodzaj)
{
    // Searching from the end returns the newest element of the kind without going through the
    // older ones.
    for (int i = std::min(IleElementow, MaksElementow); i >= 1; --i)
        if (Elementy[i].Rodzaj == rodzaj) return i;
    return 0;
}

QString PodajTypoweSHR()
{
    struct Wiersz {
        const char* pl;
        const char* en;
        const char* od;
        const char* doo;
    };
    static const Wiersz kWiersze[] = {
        {"serwerownie i sale techniczne", "server and plant rooms", "0,90", "1,00"},
        {"biura i sale konferencyjne", "offices and meeting rooms", "0,75", "0,90"},
        {"mieszkania", "apartments", "0,70", "0,85"},
        {"sale widowiskowe i kina", "auditoriums and cinemas", "0,65", "0,80"},
        {"restauracje", "restaurants", "0,65", "0,75"},
        {"sale gimnastyczne", "gyms", "0,60", "0,75"},
        {"kuchnie", "kitchens", "0,60", "0,70"},
        {"baseny", "swimming pools", "0,50", "0,65"},
    };
    const bool polski = core::CzyPolski();
    const auto wartosc = [polski](const char* v) {
        QString s = QString::fromLatin1(v);
        // The ranges are stored with the decimal comma, so "0,75" turns into "0.75" when the
        // language is not Polish.
        if (!polski) s.replace(u',', u'.');
        return s;
    };
    QStringList linie;
    for (const Wiersz& w : kWiersze)
        linie.append(QStringLiteral("  - ") + WybierzTekstJezyka(QString::fromLatin1(w.pl), QString::fromLatin1(w.en))
                     + QStringLiteral(": ") + wartosc(w.od) + QStringLiteral(" - ") + wartosc(w.doo));
    // Joining puts line breaks between the lines and none after the last.
    return linie.join(QStringLiteral("\r\n"));
}

namespace {
QStringList& Dymki()
{
    // Created at the first call and kept until the program ends, so the list is ready whenever a
    // bubble is first shown.
    static QStringList dymki;
    return dymki;
}
}  // namespace

void PokazDymekAsystenta(const QString& tekst)
{
    // Recorded before it is shown, so the text is already in the list while the bubble is being
    // opened.
    Dymki() << tekst;
    PokazDymekAsystentaWDymku(tekst);
}

// Gives the live list, not a copy: bubbles shown later appear in it too.
const QStringList& DymkiAsystenta() { return Dymki(); }

}  // namespace assistant
