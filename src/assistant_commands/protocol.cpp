// The protocol executor: its line reader, the table of the 31 command names
// and the commands themselves. A line is never parsed into a structure; each
// command looks its keys up in the line when it needs them. Commands that
// delete chart content or open a file dialog pass the destructive-command
// guard first, so a model line (or an injected or remembered one) cannot wipe
// the user's work unasked.
#include "assistant_commands/protocol.h"

#include "analysis/new_chart.h"
#include "analysis/point_from_properties.h"
#include "assistant/chart_services.h"
#include "assistant/language.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/file_commands.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/process_outlet.h"
#include "assistant_commands/prompt/context_sources.h"
#include "assistant_commands/visibility.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>
#include <limits>

namespace assistant {

namespace {

// Number text for the replies, with miejsca decimals: Calc asks for 1 for a temperature and 2 for
// an enthalpy, AddSlope for 0 for eps.
QString L(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }
// Takes the Polish text first. Both literals are read as UTF-8 and WybierzTekstJezyka picks one by
// the interface language.
QString PE(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

// One command: its line and lower-cased name in, the reply and text command out.
struct TWywolanie {
    // All four members are references to strings of AsystentProtokolWykonaj, so the object must
    // not outlive that call. It is also why the const endings below can write odpowiedz and
    // komenda.
    const QString& linia;
    const QString& nazwa;
    QString& odpowiedz;
    QString& komenda;
    QString tekst(const char* klucz) const { return ParametrTekst(linia, klucz); }
    bool liczba(const char* klucz, double& v) const { return ParametrLiczba(linia, klucz, v); }
    // The three endings: a reply (status 1), a usage text (3), a text command (2).
    int wykonano(const QString& t) const
    {
        odpowiedz = t;
        return spWykonano;
    }
    int odmowa(const QString& t) const
    {
        odpowiedz = t;
        return spOdrzucono;
    }
    int przepisz(const QString& t) const
    {
        komenda = t;
        return spPrzepisano;
    }
};

// The common steps after a chart change.
void PoZmianie()
{
    // WykresZmieniony marks unsaved work, so this pair belongs after a change to the document. A
    // pure view change calls PrzerysujWykres alone.
    WykresZmieniony = true;
    PrzerysujWykres();
}

// Ends with status 1, not 3: the command was well formed and the text is its answer. The two
// helpers below do the same for slope lines and processes.
int NieZnalezionoPunktu(const TWywolanie& w, const QString& nazwa)
{
    return w.wykonano(PE("Nie znalazlem punktu ", "Point not found: ") + nazwa);
}
int NieZnalezionoLinii(const TWywolanie& w, const QString& nazwa)
{
    return w.wykonano(PE("Nie znalazlem linii ", "Slope line not found: ") + nazwa);
}
int NieZnalezionoPrzemiany(const TWywolanie& w)
{
    return w.wykonano(PE("Nie znalazlem takiej przemiany.", "No such process found."));
}

// A process number of the table, or 0.
int PrzemianaWTabeli(int n) { return n >= 1 && n <= IlePrzemian && n <= MaksPrzemian ? n : 0; }

// ---- answers ---------------------------------------------------------------

int Ask(const TWywolanie& w)
{
    // The text parameter is what the user gets to read. It needs quotes in the line when it
    // contains blanks, otherwise only its first word arrives here.
    const QString t = w.tekst("text");
    return w.wykonano(t.isEmpty() ? PE("Doprecyzuj polecenie.", "Please clarify the request.") : t);
}

// Computes a whole air state from two known quantities at the chart's pressure without touching
// the chart. Everything between reading and replying is in SI; IP units exist only at the two
// ends.
int Calc(const TWywolanie& w)
{
    struct Wlasnosc {
        const char* klucz;
        const char* nazwa;  // property name of the solver
        // Converter from the IP value to SI, used only when the program is in IP units. It is null
        // for rh, which is a percentage in both systems.
        double (*zIP)(double);
    };
    static const Wlasnosc kWlasnosci[] = {
        {"t", "t", F2T}, {"rh", "rh", nullptr}, {"x", "x", W2X}, {"h", "i", H2I}, {"wbt", "tm", F2T}, {"dpt", "tr", F2T},
    };
    const bool ip = core::CzyIP();
    QString nazwy[2];
    double wartosci[2] = {0, 0};
    int ile = 0;
    // The quantities are picked in table order, not line order, and reading stops at two. For "x=8
    // rh=50 t=20" the pair is t and rh, and x is not read.
    for (const Wlasnosc& k : kWlasnosci) {
        if (ile == 2) break;
        double v = 0;
        if (!w.liczba(k.klucz, v)) continue;
        nazwy[ile] = QString::fromLatin1(k.nazwa);
        // The index moves on only here, after a value was really read, so nazwy and wartosci stay
        // paired and ile counts complete pairs.
        wartosci[ile++] = ip && k.zIP ? k.zIP(v) : v;
    }
    if (ile < 2)
        return w.wykonano(PE("Podaj dokladnie dwie wielkosci: t/rh/x/h/wbt/dpt.",
                               "Provide exactly two quantities: t/rh/x/h/wbt/dpt."));
    // The chart's pressure takes part in the solution and in the derived values, so the same two
    // quantities can give another state on a chart with a different pressure.
    const double p = PodajCisnienieWykresu();
    double t = 0, x = 0;
    QString msg;
    if (!analysis::PunktZNazwWlasnosci(nazwy[0], nazwy[1], wartosci[0], wartosci[1], p, t, x, msg))
        return w.wykonano(PE("Nie moge policzyc tego stanu: ", "Cannot compute this state: ") + msg);
    // wilgotnosc gives a fraction, hence the factor 100. The cap keeps a state on the saturation
    // line from being shown slightly above 100% through rounding.
    const double rh = std::min(wilgotnosc(x, cisnienie_nasycenia(t), p) * 100, 100.0);
    const double h = entalpia(x, t);
    const double tm = temp_mokra(x, t, p);
    const double tr = punkt_rosy(x, p);
    const double ro = gestosc(x, t, p);
    // The results are SI (t in C, x in kg/kg) and are converted only while the text is built, so
    // both replies describe the same computed state.
    if (ip)
        return w.wykonano(QStringLiteral("t=") + L(T2F(t), 1) + QStringLiteral("F, rh=") + L(rh, 1)
                            + QStringLiteral("%, x=") + L(X2W(x) * 1000, 2) + QStringLiteral("gr/lb, h=")
                            + L(I2H(h), 2) + QStringLiteral("BTU/lb, wbt=") + L(T2F(tm), 1)
                            + QStringLiteral("F, dpt=") + L(T2F(tr), 1) + QStringLiteral("F, ro=") + L(RO2D(ro), 4)
                            + QStringLiteral("lb/ft3"));
    return w.wykonano(QStringLiteral("t=") + L(t, 1) + QStringLiteral("C, rh=") + L(rh, 1) + QStringLiteral("%, x=")
                        + L(x * 1000, 2) + QStringLiteral("g/kg, h=") + L(h, 2) + QStringLiteral("kJ/kg, wbt=")
                        + L(tm, 1) + QStringLiteral("C, dpt=") + L(tr, 1) + QStringLiteral("C, ro=") + L(ro, 3)
                        + QStringLiteral("kg/m3"));
}

int Check(const TWywolanie& w)
{
    // The notes go to the user as they are, in the interface's language.
    const bool pl = core::CzyPolski();
    auto T = [pl](const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); };
    QString uwagi;
    int ile = 0;
    // The point table is counted from 1. The second bound keeps the loop inside the array whatever
    // IlePunktow holds. A point can get one humidity note and one temperature note, and ile counts
    // notes, not points.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        const QString kto = QStringLiteral("- ") + p.Nazwa.str();
        const double rh = p.RH * 100;
        // RH is stored as a fraction, so 0.985 becomes 98.5 and counts as high humidity, while
        // 0.99 counts as saturation. Written as a negation, the test also takes a NaN here instead
        // of letting it pass all three comparisons unnoticed. Exactly 70 and exactly 20 give no
        // note.
        if (!(rh < 99)) {
            uwagi += kto + T(": stan przy nasyceniu (rh~100%) - ryzyko wykroplenia. ",
                             ": at saturation (rh~100%) - condensation risk. ");
            ++ile;
        } else if (rh > 70) {
            uwagi += kto + T(": wysoka wilgotnosc (", ": high humidity (") + L(rh, 0) + QStringLiteral("%). ");
            ++ile;
        } else if (rh < 20) {
            uwagi += kto + T(": bardzo sucho (", ": very dry (") + L(rh, 0) + QStringLiteral("%). ");
            ++ile;
        }
        // Both limits belong to the usual range: -20 and 60 give no note. The negated form reports
        // a NaN temperature too.
        if (!(p.T >= -20 && p.T <= 60)) {
            uwagi += kto + T(": temperatura nietypowa (", ": unusual temperature (") + L(p.T, 1) + QStringLiteral("C). ");
            ++ile;
        }
    }
    // A chart without points also ends here, since the loop then adds no notes.
    if (ile == 0)
        return w.wykonano(PE("Sprawdzenie projektu: nie znalazlem problemow fizycznych.",
                               "Design check: no physical issues found."));
    const QString n = QString::number(ile);
    return w.wykonano(WybierzTekstJezyka(QStringLiteral("Sprawdzenie projektu (") + n + QStringLiteral(" uwag): "),
                                           QStringLiteral("Design check (") + n + QStringLiteral(" notes): "))
                        + uwagi);
}

int Remember(const TWywolanie& w)
{
    // Quotes in the line let the value hold blanks: value="20 wymian" is stored as 20 wymian,
    // without the quotes.
    PamiecZapisz(w.tekst("key"), w.tekst("value"));
    return w.wykonano(PE("Zapamietane.", "Remembered."));
}

int Forget(const TWywolanie& w)
{
    PamiecUsun(w.tekst("key"));
    return w.wykonano(PE("Zapomniane.", "Forgotten."));
}

// Hands over the whole line, because ObliczPrzemianeProtokolu looks up its own keys.
int CalcProcess(const TWywolanie& w) { return w.wykonano(ObliczPrzemianeProtokolu(w.linia)); }

// ---- rewritten into the interpreter's catalogue ------------------------------

int Undo(const TWywolanie& w) { return w.przepisz(QStringLiteral("cofnij")); }

int List(const TWywolanie& w)
{
    // Only "processes", in any letter case, selects the processes; another target or none lists
    // the points.
    const bool przemiany = w.tekst("target").compare(QLatin1String("processes"), Qt::CaseInsensitive) == 0;
    return w.przepisz(przemiany ? QStringLiteral("lista przemian") : QStringLiteral("lista punktow"));
}

int SetView(const TWywolanie& w)
{
    // One line yields one text command, so units are looked at first and a valid units value hides
    // a layout given beside it. With units=IP the result is "jednostki ip".
    const QString jednostki = w.tekst("units").toLower();
    if (jednostki == u"si" || jednostki == u"ip") return w.przepisz(QStringLiteral("jednostki ") + jednostki);
    const QString uklad = w.tekst("layout").toLower();
    if (uklad == u"mollier" || uklad == u"carrier") return w.przepisz(uklad);
    return w.odmowa(QStringLiteral("set_view: units=si|ip albo layout=mollier|carrier"));
}

// " key=value" for each present key, under the catalogue's key names.
QString Kawalki(const TWywolanie& w, std::initializer_list<const char*> klucze)
{
    // The pieces follow the order of klucze, not of the line: "rh=50 t=20" becomes " t=20 rh=50".
    // Values are copied as text, without being read as numbers. Each piece starts with a blank, so
    // the result can be appended directly to a verb or a name.
    QString s;
    for (const char* k : klucze) {
        const QString v = w.tekst(k);
        if (!v.isEmpty()) s += u' ' + QString::fromLatin1(k) + u'=' + v;
    }
    return s;
}

int AddPoint(const TWywolanie& w)
{
    // For example "cmd=add_point rh=50 t=20 name=N" becomes "wstaw punkt t=20 rh=50 nazwa=N". The
    // number of quantities is not checked here.
    QString s = QStringLiteral("wstaw punkt") + Kawalki(w, {"t", "rh", "x", "h", "wbt", "dpt", "v"});
    if (const QString n = w.tekst("name"); !n.isEmpty()) s += QStringLiteral(" nazwa=") + n;
    return w.przepisz(s);
}

int ChangePoint(const TWywolanie& w)
{
    // The name is required because it stands right after the verb; without it the first key=value
    // piece would take its place. "name=N rh=60 new_name=M" becomes "zmien N rh=60 nazwa=M".
    const QString nazwa = w.tekst("name");
    if (nazwa.isEmpty()) return w.odmowa(QStringLiteral("change_point: brak name="));
    QString s = QStringLiteral("zmien ") + nazwa + Kawalki(w, {"t", "rh", "x", "h", "wbt", "dpt"});
    if (const QString n = w.tekst("new_name"); !n.isEmpty()) s += QStringLiteral(" nazwa=") + n;
    return w.przepisz(s);
}

int AddProcess(const TWywolanie& w)
{
    // Builds the sentence in three steps: verb with its points, then the target state for the
    // one-point kinds, then the airflow. "type=heat p1=A to_t=35 v=5000" becomes "ogrzej A do 35
    // v=5000".
    const QString typ = w.tekst("type").toLower();
    const QString p1 = w.tekst("p1");
    QString s;
    if (typ == u"connect") {
        s = QStringLiteral("polacz ") + p1 + u' ' + w.tekst("p2");
    } else if (typ == u"mix") {
        // The two ratios follow the points in the same order, so ratio1 belongs to p1: "zmieszaj A
        // B 30 70".
        s = QStringLiteral("zmieszaj ") + p1 + u' ' + w.tekst("p2") + u' ' + w.tekst("ratio1") + u' ' + w.tekst("ratio2");
    } else {
        static const std::pair<const char*, const char*> kCzasowniki[] = {
            {"heat", "ogrzej "}, {"cool", "ochlodz "}, {"humidify_steam", "nawilz "},
            {"humidify_water", "nawilz "}, {"dehumidify", "osusz "},
        };
        // At most one row matches. If none does, s stays empty, and that is how an unknown type is
        // recognised below.
        for (const auto& [rodzaj, czasownik] : kCzasowniki)
            if (typ == QLatin1String(rodzaj)) s = QString::fromLatin1(czasownik) + p1;
        if (s.isEmpty()) return w.odmowa(QStringLiteral("add_process: nieznany type=") + typ);
        // Only one target is written, with to_t before to_x before to_rh. A temperature goes in
        // bare, the other two carry their key: "do 35" but "do x=8". Without any of them the
        // sentence has no "do" part.
        if (const QString t = w.tekst("to_t"); !t.isEmpty()) s += QStringLiteral(" do ") + t;
        else if (const QString x = w.tekst("to_x"); !x.isEmpty()) s += QStringLiteral(" do x=") + x;
        else if (const QString rh = w.tekst("to_rh"); !rh.isEmpty()) s += QStringLiteral(" do rh=") + rh;
        // Both humidifying kinds share the verb "nawilz", so this last word is the only thing that
        // tells them apart in the rewritten command.
        if (typ == u"humidify_steam") s += QStringLiteral(" steam");
        if (typ == u"humidify_water") s += QStringLiteral(" water");
    }
    // Applies to every kind above, including connect and mix, so it must stay after the whole
    // choice.
    if (const QString v = w.tekst("v"); !v.isEmpty()) s += QStringLiteral(" v=") + v;
    return w.przepisz(s);
}

int ChangeAirflow(const TWywolanie& w)
{
    const QString v = w.tekst("v");
    if (v.isEmpty()) return w.odmowa(QStringLiteral("change_airflow: brak v="));
    // A readable nr wins over p1 and p2: "nr=3 v=5000" becomes "edytuj przemiane 3 v=5000". The
    // number is not compared with the process table at this point.
    int nr = 0;
    if (ParametrCalkowity(w.linia, "nr", nr))
        return w.przepisz(QStringLiteral("edytuj przemiane ") + QString::number(nr) + QStringLiteral(" v=") + v);
    return w.przepisz(QStringLiteral("edytuj przemiane ") + w.tekst("p1") + u' ' + w.tekst("p2") + QStringLiteral(" v=")
                      + v);
}

// ---- files -------------------------------------------------------------------

int Plik(const TWywolanie& w, const std::function<void()>& polecenie, const char* pl, const char* en)
{
    // Must come before the file command is started. On a refusal odpowiedz stays empty, as the
    // executor cleared it, so the guard's own message is not followed by a second one.
    if (!ZgodaNaKomendeNiszczaca(w.linia)) return spWykonano;  // the guard has replied
    // polecenie returns nothing, so the reply below can only name the action, not tell how it
    // ended.
    UruchomPoleceniePliku(polecenie);
    return w.wykonano(PE(pl, en));
}
int SaveProject(const TWywolanie& w)
{
    // The four file commands differ only in the hook and the reply; the hook is read from
    // PlikiAsystentaHooks at the time of the call.
    return Plik(w, PlikiAsystentaHooks.zapiszProjekt, "Zapis projektu (.vyc).", "Saving the project (.vyc).");
}
int OpenProject(const TWywolanie& w)
{
    return Plik(w, PlikiAsystentaHooks.otworzProjekt, "Otwieranie projektu (.vyc).", "Opening a project (.vyc).");
}
int SaveImage(const TWywolanie& w)
{
    return Plik(w, PlikiAsystentaHooks.zapiszObraz, "Zapis wykresu jako obraz.", "Saving the chart as an image.");
}
int ExportPoints(const TWywolanie& w)
{
    return Plik(w, PlikiAsystentaHooks.eksportujPunkty, "Eksport wartosci punktow do pliku txt.",
                "Exporting point values to txt.");
}

// ---- chart content -------------------------------------------------------------

int ClearChart(const TWywolanie& w)
{
    // Two ways lead through here. With confirm=yes the guard decides and the chart is cleared at
    // once; without it nothing is deleted and the question below is asked instead.
    if (w.tekst("confirm").toLower() == u"yes") {
        if (!ZgodaNaKomendeNiszczaca(w.linia)) return spWykonano;  // the guard has replied
        // Must precede NowyWykresAnalizy, which would otherwise find the chart still marked as
        // changed.
        WykresZmieniony = false;  // no question about unsaved work
        analysis::NowyWykresAnalizy();
        // Called directly because PoZmianie would set WykresZmieniony again on the fresh chart.
        PrzerysujWykres();
        return w.wykonano(PE("Wykres wyczyszczony.", "Chart cleared."));
    }
    // This flag keeps the question open after the function returns, so that a following "tak" or
    // "nie" can be taken as its answer.
    CzekaNaPotwierdzenieCzyszczenia = true;
    return w.wykonano(PE("Wyczyscic CALY wykres? Napisz: tak / nie.",
                           "Clear the WHOLE chart? Type: tak (yes) / nie (no)."));
}

int DeletePoint(const TWywolanie& w)
{
    const QString nazwa = w.tekst("name");
    if (nazwa.isEmpty()) return w.odmowa(QStringLiteral("delete_point: brak name="));
    // One consent covers both points, since the guard is given the whole line with name and name2.
    if (!ZgodaNaKomendeNiszczaca(w.linia)) return spWykonano;
    QString odp;
    UsunPunktZPrzemianami(nazwa, odp);
    if (const QString nazwa2 = w.tekst("name2"); !nazwa2.isEmpty()) {
        QString drugi;
        UsunPunktZPrzemianami(nazwa2, drugi);
        odp += QStringLiteral("  ") + drugi;
    }
    PoZmianie();
    return w.wykonano(odp);
}

int DeleteProcess(const TWywolanie& w)
{
    // The process is looked up before the guard is called, so the user is not asked to agree to
    // deleting something that does not exist.
    const int n = PrzemianaWTabeli(NumerPrzemianyZParametrow(w.linia));
    if (n == 0) return NieZnalezionoPrzemiany(w);
    if (!ZgodaNaKomendeNiszczaca(w.linia)) return spWykonano;
    // UsunWybranaPrzemiane takes no argument and works on the current selection, so the selection
    // must be set first, and only to a number already checked against the table.
    WybranaPrzemiana = n;
    UsunWybranaPrzemiane();
    PoZmianie();
    return w.wykonano(PE("Usunieto przemiane (punkty zostaly).", "Process deleted (its points stay)."));
}

int AddSlope(const TWywolanie& w)
{
    const QString nazwa = w.tekst("point");
    // The point must exist before anything is written, because the new line is anchored to it and
    // the shr formula needs its temperature.
    const int k = ZnajdzPunktPoNazwie(nazwa);
    if (k < 1 || k > MaksPunktow) return NieZnalezionoPunktu(w, nazwa);
    // The last slot of the record carries the automatic-airflow link in chart
    // files; the other writers of slope lines stop before it too.
    if (IleWspolczynnikow >= MaksLiniiKierunkowych)
        return w.wykonano(PE("Osiagnieto maksymalna liczbe wspolczynnikow (20).",
                               "Maximum number of slope coefficients (20) reached."));
    const TPunktWykresu& p = Wykres.Punkty[k];
    double shr = 0, eps = 0;
    // shr is preferred; eps is read only when shr is missing or unreadable.
    if (w.liczba("shr", shr)) {
        // The negated range also refuses NaN, which would otherwise slip past both comparisons and
        // end up in eps.
        if (!(shr >= -5 && shr <= 5)) return w.wykonano(PE("SHR poza zakresem -5..5.", "SHR outside -5..5."));
        // eps is the enthalpy change per kg of moisture. The latent share 1 - shr is carried by
        // vapour of enthalpy 2501 + 1.84 t, hence the quotient. At 20 C and shr = 0.8 that is
        // 2537.8 / 0.2 = 12689 kJ/kg; shr = 1.2 gives the same value with a minus. Near shr = 1
        // the divisor vanishes, so a large fixed value stands for the line without moisture
        // change.
        eps = std::fabs(1 - shr) < 0.001 ? 1500000.0 : (2501 + 1.84 * p.T) / (1 - shr);
    } else if (!w.liczba("eps", eps)) {
        return w.odmowa(QStringLiteral("add_slope: brak shr= albo eps="));
    }
    // Slots are counted from 1, so with two lines present the new one goes into slot 3 and is
    // named E3.
    const int n = IleWspolczynnikow + 1;
    TWspolczynnikKierunkowy& e = Wykres.Wspolczynniki[n];
    // Resets the slot first, so that no field left from an earlier line survives in those not set
    // below.
    e = TWspolczynnikKierunkowy{};
    e.Nazwa = QStringLiteral("E") + QString::number(n);
    e.Wartosc = eps;
    // The link to the point is its name, not its number. The stored name is written, not the text
    // typed in the request.
    e.PunktPrzeciecia = p.Nazwa.str();
    e.Rysuj = true;
    // Raised only after the record is complete, so the count never covers a half-filled slot.
    IleWspolczynnikow = n;
    PoZmianie();
    return w.wykonano(PE("Dodano wspolczynnik kierunkowy przez punkt ", "Slope coefficient added through point ")
                        + p.Nazwa.str() + QStringLiteral(" (eps=") + L(eps, 0) + QStringLiteral(" kJ/kg)"));
}

int DeleteSlope(const TWywolanie& w)
{
    const QString nazwa = w.tekst("name");
    const int n = ZnajdzLinieKierunkowa(nazwa, true);
    // Here the bound is the size of the whole table, not the lower limit AddSlope uses for new
    // lines.
    if (n < 1 || n > MaksWspolczynnikow) return NieZnalezionoLinii(w, nazwa);
    if (!ZgodaNaKomendeNiszczaca(w.linia)) return spWykonano;
    // Points placed on the line keep no link to a line that is gone, and the
    // automatic airflow no longer follows its heat gains.
    UsunWspolczynnikZPowiazaniami(n);
    PoZmianie();
    return w.wykonano(PE("Usunieto linie wsp. kierunkowego.", "Slope line deleted."));
}

// ---- visibility ------------------------------------------------------------------

// The kind of isolines or label lines a line names: all of them when it names
// none or "all".
bool RodzajWybrany(const QString& rodzaj, const char* ten)
{
    // The comparison is case-sensitive, so callers pass rodzaj already in lower case.
    return rodzaj.isEmpty() || rodzaj == u"all" || rodzaj == QLatin1String(ten);
}

// Serves both hide and show. The target decides the way: map and protractor are rewritten for the
// interpreter, points and processes go to one shared visibility function, slope lines are switched
// in their records, and isolines and labels in the chart settings.
int UkryjPokaz(const TWywolanie& w)
{
    // The only place where the two commands differ. The exact comparison works because the
    // executor has lower-cased the name.
    const bool ukryj = w.nazwa == u"hide";
    const QString cel = w.tekst("target").toLower();
    const QString nazwa = w.tekst("name");
    if (cel == u"map") return w.przepisz(ukryj ? QStringLiteral("ukryj mape") : QStringLiteral("pokaz mape"));
    if (cel == u"protractor")
        return w.przepisz(ukryj ? QStringLiteral("ukryj katomierz") : QStringLiteral("pokaz katomierz"));

    if (cel == u"point" || cel == u"chain" || cel == u"process" || cel == u"processes" || cel == u"summer"
        || cel == u"winter" || cel == u"all") {
        // nazwy and nr are filled according to the target: one name for a point or chain, a number
        // or two end points for a process, and nothing for the group targets.
        QStringList nazwy;
        int nr = 0;
        if (cel == u"point" || cel == u"chain") {
            if (nazwa.isEmpty()) return w.odmowa(w.nazwa + QStringLiteral(": brak name="));
            nazwy << nazwa;
        } else if (cel == u"process") {
            nr = NumerPrzemianyZParametrow(w.linia);
            // 0 means that no number was given or that no process joins p1 and p2. Only a missing
            // end point is refused here; otherwise both names are passed on with nr still 0.
            if (nr == 0) {
                const QString p1 = w.tekst("p1"), p2 = w.tekst("p2");
                if (p1.isEmpty() || p2.isEmpty()) return w.odmowa(w.nazwa + QStringLiteral(": podaj nr= albo p1= i p2="));
                nazwy << p1 << p2;
            }
        }
        // Three switches describe the request to the shared function. "chain" sets only przemiany,
        // "processes" sets przemiany and wszystko, "all" sets punkty and wszystko. A season sets
        // przemiany together with its own argument in the call.
        const bool przemiany = cel == u"process" || cel == u"processes" || cel == u"chain" || cel == u"summer"
                               || cel == u"winter";
        const bool punkty = cel == u"point" || cel == u"all";
        const bool wszystko = cel == u"all" || cel == u"processes";
        QString odp;
        UstawWidocznoscPunktowIPrzemian(ukryj, cel == u"summer", cel == u"winter", odp, nr, QString(), 2, nazwy,
                                        int(nazwy.size()), przemiany, punkty, wszystko);
        PoZmianie();
        return w.wykonano(odp);
    }
    if (cel == u"epsilon") {
        if (nazwa.isEmpty() || nazwa.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
            int ile = 0;
            for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i) {
                // Records without a name are neither switched nor counted, so the reply gives the
                // number of named lines.
                if (Wykres.Wspolczynniki[i].Nazwa.isEmpty()) continue;
                Wykres.Wspolczynniki[i].Rysuj = !ukryj;
                ++ile;
            }
            PoZmianie();
            return w.wykonano(PE("Linie wsp. kierunkowego: ", "Slope lines: ") + QString::number(ile));
        }
        const int n = ZnajdzLinieKierunkowa(nazwa, true);
        if (n < 1 || n > MaksWspolczynnikow) return NieZnalezionoLinii(w, nazwa);
        Wykres.Wspolczynniki[n].Rysuj = !ukryj;
        PoZmianie();
        return w.wykonano(PE("Linia ", "Line ") + Wykres.Wspolczynniki[n].Nazwa.str() + PE(": gotowe.", ": done."));
    }
    // The view-only settings change the picture, not the document.
    if (cel == u"isolines") {
        const QString rodzaj = w.tekst("kind").toLower();
        auto wybrany = [&rodzaj](const char* r) { return RodzajWybrany(rodzaj, r); };
        // These are separate tests, not an else chain, because an absent kind or "all" has to set
        // every one of them. The same holds for the label lines below.
        if (wybrany("humidity")) UstawieniaWykresu.CheckBox1 = !ukryj;
        if (wybrany("density")) UstawieniaWykresu.CheckBox2 = !ukryj;
        if (wybrany("enthalpy")) UstawieniaWykresu.CheckBox3 = !ukryj;
        PrzerysujWykres();
        return w.wykonano(PE("Izolinie: gotowe.", "Isolines: done."));
    }
    if (cel == u"labels") {
        const QString rodzaj = w.tekst("kind").toLower();
        auto wybrany = [&rodzaj](const char* r) { return RodzajWybrany(rodzaj, r); };
        if (wybrany("dbt")) UstawieniaWykresu.CheckBox9 = !ukryj;
        if (wybrany("x")) UstawieniaWykresu.CheckBox10 = !ukryj;
        if (wybrany("rh")) UstawieniaWykresu.CheckBox11 = !ukryj;
        if (wybrany("h")) UstawieniaWykresu.CheckBox12 = !ukryj;
        if (wybrany("rho")) UstawieniaWykresu.CheckBox13 = !ukryj;
        PrzerysujWykres();
        return w.wykonano(PE("Etykiety: gotowe.", "Labels: done."));
    }
    // w.nazwa puts the command really used, hide or show, in front of the message.
    return w.odmowa(w.nazwa + QStringLiteral(": nieznany target=") + cel);
}

// ---- colour and label size -----------------------------------------------------------

int SetColor(const TWywolanie& w)
{
    const QString tekstKoloru = w.tekst("color");
    int kolor = 0;
    // Checked before the target, so an unreadable colour changes nothing and gets its own message.
    if (!KolorZTekstu(tekstKoloru, kolor)) return w.odmowa(PE("Nieznany kolor: ", "Unknown colour: ") + tekstKoloru);
    const QString cel = w.tekst("target").toLower();
    const QString nazwa = w.tekst("name");
    if (cel == u"point") {
        const int n = ZnajdzPunktPoNazwie(nazwa);
        if (n < 1 || n > MaksPunktow) return NieZnalezionoPunktu(w, nazwa);
        // The colour is stored one higher than KolorZTekstu returns it, in all three branches, so
        // a value of 0 is kept as 1. Code that reads it back has to subtract that one.
        Wykres.Punkty[n].Kolor = kolor + 1;
    } else if (cel == u"process") {
        const int n = PrzemianaWTabeli(NumerPrzemianyZParametrow(w.linia));
        if (n == 0) return NieZnalezionoPrzemiany(w);
        // Process colours live in an array beside the records, under the same number as the
        // process, and slope line colours likewise; a point carries its colour in its own record.
        KoloryPrzemian[n] = kolor + 1;
    } else if (cel == u"epsilon") {
        const int n = ZnajdzLinieKierunkowa(nazwa, true);
        if (n < 1 || n > MaksWspolczynnikow) return NieZnalezionoLinii(w, nazwa);
        KoloryWspolczynnikow[n] = kolor + 1;
    } else {
        return w.odmowa(QStringLiteral("set_color: target=point|process|epsilon"));
    }
    PoZmianie();
    return w.wykonano(PE("Kolor zmieniony.", "Colour changed."));
}

int SetSize(const TWywolanie& w)
{
    int pt = 0;
    // The limits are inclusive and apply after rounding: pt=3.6 counts as 4 and is accepted,
    // pt=96.6 becomes 97 and is refused. A missing or unreadable pt gets the same message.
    if (!ParametrCalkowity(w.linia, "pt", pt) || pt < 4 || pt > 96) return w.odmowa(QStringLiteral("set_size: pt=4..96"));
    const QString cel = w.tekst("target").toLower();
    const QString nazwa = w.tekst("name");
    if (cel == u"point") {
        const int n = ZnajdzPunktPoNazwie(nazwa);
        if (n < 1 || n > MaksPunktow) return NieZnalezionoPunktu(w, nazwa);
        Wykres.Punkty[n].RozmiarCzcionki = pt;
    } else if (cel == u"epsilon") {
        const int n = ZnajdzLinieKierunkowa(nazwa, true);
        if (n < 1 || n > MaksWspolczynnikow) return NieZnalezionoLinii(w, nazwa);
        // The label size of a slope line is kept in an array indexed by the line's number, while a
        // point holds it in its record.
        RozmiaryOpisowWspolczynnikow[n] = pt;
    } else {
        return w.odmowa(QStringLiteral("set_size: target=point|epsilon"));
    }
    PoZmianie();
    return w.wykonano(PE("Rozmiar opisu zmieniony.", "Label size changed."));
}

// ---- the command table -------------------------------------------------------------------

struct TPolecenie {
    // Has to be written in lower case, because it is compared exactly with the lower-cased cmd
    // value.
    const char* nazwa;
    int (*wykonaj)(const TWywolanie&);
};
// A new command needs a row here to be reachable. Several names may share a function; one that
// must know which was used reads it from w.nazwa, as UkryjPokaz does.
const TPolecenie kPolecenia[] = {
    {"ask", Ask},
    {"calc", Calc}, {"oblicz", Calc},
    {"check", Check}, {"sprawdz", Check},
    {"remember", Remember}, {"zapamietaj", Remember},
    {"forget", Forget}, {"zapomnij", Forget},
    {"calc_process", CalcProcess}, {"oblicz_przemiane", CalcProcess},
    {"undo", Undo},
    {"list", List},
    {"set_view", SetView},
    {"save_project", SaveProject},
    {"open_project", OpenProject},
    {"save_image", SaveImage},
    {"export_points", ExportPoints},
    {"clear_chart", ClearChart},
    {"delete_point", DeletePoint},
    {"delete_process", DeleteProcess},
    {"add_slope", AddSlope},
    {"delete_slope", DeleteSlope},
    {"hide", UkryjPokaz}, {"show", UkryjPokaz},
    {"set_color", SetColor},
    {"set_size", SetSize},
    {"add_point", AddPoint},
    {"change_point", ChangePoint},
    {"add_process", AddProcess},
    {"change_airflow", ChangeAirflow},
};

}  // namespace

// Walks through the line token by token and returns the value of the first token that starts with
// the key. Because only token starts are compared, asking for "t" does not hit "to_t=35" or
// "rh=50". Letter case of the key does not matter.
QString WartoscParametru(const QString& linia, const QString& klucz)
{
    // The equals sign belongs to the pattern, so "p1" does not match a token such as "p10=A".
    const QString wzor = klucz + u'=';
    qsizetype i = 0;
    const qsizetype n = linia.size();
    while (i < n) {
        while (i < n && linia[i] == u' ') ++i;
        if (i >= n) break;
        const qsizetype start = i;
        bool cytat = false;
        // A blank ends the token only outside quotes: name="Sala 2" is one token and gives Sala 2.
        // A quote that is never closed extends the token to the end of the line.
        while (i < n && (cytat || linia[i] != u' ')) {
            if (linia[i] == u'"') cytat = !cytat;
            ++i;
        }
        const QStringView token = QStringView(linia).mid(start, i - start);
        if (token.size() >= wzor.size() && RowneBezWielkosciLiter(token.left(wzor.size()), wzor)) {
            QString wartosc = token.mid(wzor.size()).toString();
            // Removes every quote of the value, not just the outer pair.
            wartosc.remove(u'"');
            return wartosc;
        }
    }
    // An absent key and a key with nothing after its equals sign both give an empty text, so
    // callers cannot tell them apart.
    return {};
}

QString ParametrTekst(const QString& linia, const char* klucz)
{
    return WartoscParametru(linia, QString::fromLatin1(klucz));
}

bool ParametrLiczba(const QString& linia, const char* klucz, double& liczba)
{
    const QString s = ParametrTekst(linia, klucz);
    // A missing key stops the test before OdczytajLiczbe runs, so liczba then keeps the caller's
    // value.
    return !s.isEmpty() && OdczytajLiczbe(s, liczba);
}

bool ParametrCalkowity(const QString& linia, const char* klucz, int& liczba)
{
    double v = 0;
    if (!ParametrLiczba(linia, klucz, v)) return false;
    // Rounded as a double: a huge value is unreadable here, not an undefined conversion.
    const double r = numtext::RoundHalfEven(v, 0);
    // The negated test also refuses NaN. Halves go to the even neighbour, so nr=2.5 gives 2 and
    // nr=3.5 gives 4. liczba is written only on success, and callers rely on the 0 they put in
    // beforehand.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return false;
    liczba = int(r);
    return true;
}

int NumerPrzemianyZParametrow(const QString& linia)
{
    int nr = 0;
    // An explicit number wins over p1 and p2 and is returned unchecked: nr=99 comes back as 99
    // even with three processes. Callers that index a table pass the result through
    // PrzemianaWTabeli first.
    if (ParametrCalkowity(linia, "nr", nr)) return nr;
    const QString p1 = ParametrTekst(linia, "p1"), p2 = ParametrTekst(linia, "p2");
    if (p1.isEmpty() || p2.isEmpty()) return 0;
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const QStringView a = Wykres.Przemiany[i].Punkt1.view(), b = Wykres.Przemiany[i].Punkt2.view();
        // The direction does not matter: p1=B p2=A also finds the process from A to B. If several
        // processes join the same points, the first in the table is returned.
        if ((RowneBezWielkosciLiter(a, p1) && RowneBezWielkosciLiter(b, p2))
            || (RowneBezWielkosciLiter(a, p2) && RowneBezWielkosciLiter(b, p1)))
            return i;
    }
    return 0;
}

int AsystentProtokolWykonaj(const QString& linia, QString& odpowiedz, QString& komenda)
{
    // Both outputs are emptied first, because a command fills at most one of them and text left
    // from an earlier line would look like its result.
    odpowiedz.clear();
    komenda.clear();
    // Without a cmd key this is empty, matches no row and ends in the refusal below.
    const QString cmd = WartoscParametru(linia, QStringLiteral("cmd")).toLower();
    // The temporary TWywolanie lives until the command returns, which is long enough for its
    // references. The command's status is passed on unchanged.
    for (const TPolecenie& p : kPolecenia)
        if (cmd == QLatin1String(p.nazwa)) return p.wykonaj(TWywolanie{linia, cmd, odpowiedz, komenda});
    odpowiedz = WybierzTekstJezyka(QStringLiteral("Nieznana komenda protokolu: "),
                                   QStringLiteral("Unknown protocol command: ")) + cmd;
    return spOdrzucono;
}

}  // namespace assistant
