// Input checks of the analysis: unknown keys collected from the working command,
// thirteen range checks in a fixed order joined with "; ", the refusal that
// stops the run, and the request for missing room or load data.
#include "analysis/checks.h"

#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/readers.h"
#include "assistant/session/session.h"
#include "platform/numtext.h"

namespace analysis {

namespace {

// "label = value" and the range text, as one entry of the list.
void Dolacz(QString& lista, const QString& etykieta, const QString& wartosc, const QString& zakres)
{
    DolaczKomunikat(lista, etykieta + QStringLiteral(" = ") + wartosc + zakres);
}

// " (allowed range lo .. hi)" with both limits shown by the value's own formatter.
QString Zakres(QString (*formatuj)(double), double od, double doWartosci)
{
    return Wybierz(" (dopuszczalny zakres ", " (allowed range ") + formatuj(od) + QStringLiteral(" .. ")
           + formatuj(doWartosci) + QStringLiteral(")");
}

// The same for a value shown in one unit whatever the unit system.
QString ZakresWJednostce(double od, double doWartosci, const char* jednostka)
{
    // Used for %, g/kg and Pa, whose values are printed without conversion, so the limits are too.
    return Wybierz(" (dopuszczalny zakres ", " (allowed range ") + numtext::FloatToStr(od) + QStringLiteral(" .. ")
           + numtext::FloatToStr(doWartosci) + u' ' + QLatin1String(jednostka) + u')';
}

}  // namespace

// Leaves StanAnalizy alone; a caller that needs it changed does so afterwards, as the range
// refusal does.
void ZatrzymajZPytaniem(const QString& odpowiedz)
{
    assistant::AsystentOdpowiedz(odpowiedz);
    assistant::PytanieProgramu = true;
    assistant::PytanieOczekujace = assistant::OstatniePytanie;
    AnalizaOdrzucona = true;
}

void SprawdzZakresTemperatury(QString& lista, const QString& etykieta, double t)
{
    // Both comparisons are false for NaN, which is how a NaN value passes unreported. Rewriting
    // the test as "not inside the range" would start reporting it. The other range checks rely on
    // the same form. A value of exactly 200 passes, 200.5 is reported.
    if (t < ZAKRES_T_MIN || t > ZAKRES_T_MAX)
        Dolacz(lista, etykieta, FormatujTemperatureSIIP(t), Zakres(FormatujTemperatureSIIP, ZAKRES_T_MIN, ZAKRES_T_MAX));
}

void SprawdzZakresWilgotnosci(QString& lista, const QString& etykieta, double rh)
{
    if (rh < ZAKRES_RH_MIN || rh > ZAKRES_RH_MAX)
        Dolacz(lista, etykieta, numtext::FormatFloat(QStringLiteral("0.#"), rh) + QStringLiteral(" %"),
               ZakresWJednostce(ZAKRES_RH_MIN, ZAKRES_RH_MAX, "%"));
}

void SprawdzZakresPrzeplywu(QString& lista, const QString& etykieta, double v)
{
    // Must come before the range test, since zero is also below ZAKRES_V_MIN. An airflow of 0 gets
    // the advice to omit the value, while 0.5 gets the ordinary range message.
    if (v <= 0)
        Dolacz(lista, etykieta, FormatujPrzeplywSIIP(v),
               Wybierz(" (strumien musi byc WIEKSZY od zera; zeby program dobral go sam, po prostu nie podawaj tej "
                       "wartosci)",
                       " (airflow must be GREATER than zero; to let the program size it, simply omit this value)"));
    else if (v < ZAKRES_V_MIN || v > ZAKRES_V_MAX)
        Dolacz(lista, etykieta, FormatujPrzeplywSIIP(v), Zakres(FormatujPrzeplywSIIP, ZAKRES_V_MIN, ZAKRES_V_MAX));
}

void SprawdzZakresZawartosciWilgoci(QString& lista, const QString& etykieta, double x)
{
    // The value is in g/kg, unlike the kg/kg of the chain routines. A value passed in kg/kg, such
    // as 0.008, would lie inside the range and go unnoticed.
    if (x < ZAKRES_X_MIN || x > ZAKRES_X_MAX)
        Dolacz(lista, etykieta, numtext::FormatFloat(QStringLiteral("0.##"), x) + QStringLiteral(" g/kg"),
               ZakresWJednostce(ZAKRES_X_MIN, ZAKRES_X_MAX, "g/kg"));
}

void SprawdzZakresMocy(QString& lista, const QString& etykieta, double q)
{
    // The range is symmetric about zero, so a negative load or power is accepted.
    if (q < ZAKRES_Q_MIN || q > ZAKRES_Q_MAX)
        Dolacz(lista, etykieta, FormatujMocSIIP(q), Zakres(FormatujMocSIIP, ZAKRES_Q_MIN, ZAKRES_Q_MAX));
}

void SprawdzZakresSpadkuCisnienia(QString& lista, const QString& etykieta, double dp)
{
    if (dp < ZAKRES_DP_MIN || dp > ZAKRES_DP_MAX)
        Dolacz(lista, etykieta, numtext::FormatFloat(QStringLiteral("0.#"), dp) + QStringLiteral(" Pa"),
               ZakresWJednostce(ZAKRES_DP_MIN, ZAKRES_DP_MAX, "Pa"));
}

// Finds each '=' and walks back over word characters to get the key in front of it. Unknown keys
// are only collected here; they don't stop the run.
void ZbierzNieznaneKlucze(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] != u'=')
            continue;
        int p = i;
        while (p > 0 && ZnakSlowa(t[p - 1]))
            --p;
        // An '=' with no word character directly before it has no key to check.
        if (p == i)
            continue;
        const QString klucz = t.mid(p, i - p);
        // The bars on both sides force a whole-key match, so a key that is merely part of an
        // accepted one still counts as unknown. The comparison is case-sensitive.
        if (KluczeAnalizy.contains(u'|' + klucz + u'|'))
            continue;
        const QString wpis = u' ' + klucz + u'=';
        // The leading space and the '=' make the duplicate test exact: " ab=" isn't found inside "
        // xab=".
        if (!k.NieznaneKlucze.contains(wpis))
            k.NieznaneKlucze += wpis;
    }
}

// Messages are only appended, and SprawdzDaneAnalizy refuses the run on a non-empty list, so
// BledyZakresu has to be empty on entry. The order of calls is the order the user reads:
// temperatures of all sections first, then humidity, airflow, and the remaining section values.
void SprawdzZakresyAnalizy(TKontekstAnalizy& k)
{
    QString& b = k.BledyZakresu;
    SprawdzZakresTemperatury(b, Wybierz("temperatura pomieszczenia", "room temperature"), k.TPom);
    // Outdoor temperature, like outdoor humidity below, is checked only when its flag says it was
    // stated, so the user isn't told off for a value that was not typed.
    if (k.TZewPodana)
        SprawdzZakresTemperatury(b, Wybierz("temperatura czerpni", "outdoor temperature"), k.TZew);
    SprawdzZakresTemperatury(b, Wybierz("temperatura mokrego termometru (czerpnia)", "outdoor wet-bulb"), k.WbtZew);
    SprawdzZakresTemperatury(b, Wybierz("temperatura mokrego termometru (pomieszczenie)", "room wet-bulb"), k.WbtPom);
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const QString n = QString::number(i);
        const TSekcjaAnalizy& s = k.Sekcje[i];
        SprawdzZakresTemperatury(b, Wybierz("temperatura za sekcja ", "section outlet temperature ") + n, s[Par::TChl]);
        SprawdzZakresTemperatury(b, Wybierz("temperatura scianki sekcji ", "section coil surface temperature ") + n,
                                 s[Par::TSc]);
        SprawdzZakresTemperatury(b, Wybierz("temperatura gruntu sekcji ", "ground temperature of section ") + n,
                                 s[Par::TGrunt]);
    }
    for (int i = 1; i <= k.IleSekcjiWywiewu; ++i) {
        const QString n = QString::number(i);
        const TSekcjaWywiewu& s = k.SekcjeWywiewu[i];
        SprawdzZakresTemperatury(b, Wybierz("temperatura sekcji wywiewnej ", "exhaust-side section temperature ") + n,
                                 s.T);
        SprawdzZakresTemperatury(
            b, Wybierz("temperatura scianki sekcji wywiewnej ", "exhaust-side coil surface temperature ") + n, s.TSc);
    }
    SprawdzZakresWilgotnosci(b, Wybierz("wilgotnosc pomieszczenia", "room relative humidity"), k.RhPomieszczenia);
    if (k.RhZewPodana)
        SprawdzZakresWilgotnosci(b, Wybierz("wilgotnosc czerpni", "outdoor relative humidity"), k.RhZew);
    // Runs even when the airflow is to be sized by the program, so a numeric placeholder in
    // VNawiew must itself lie within the range.
    SprawdzZakresPrzeplywu(b, Wybierz("strumien nawiewu", "supply airflow"), k.VNawiew);
    SprawdzZakresPrzeplywu(b, Wybierz("strumien wywiewu", "extract airflow"), k.VWywiew);
    SprawdzZakresMocy(b, Wybierz("zyski ciepla", "heat gains"), k.QZyski);
    // A second pass over the same sections keeps the list grouped by quantity: a bad temperature
    // in section 2 is listed before a bad power in section 1.
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const QString n = QString::number(i);
        const TSekcjaAnalizy& s = k.Sekcje[i];
        SprawdzZakresMocy(b, Wybierz("moc sekcji ", "section power ") + n, s[Par::Q]);
        SprawdzZakresZawartosciWilgoci(b, Wybierz("wilgotnosc za sekcja ", "section outlet humidity ") + n, s[Par::X]);
        SprawdzZakresSpadkuCisnienia(b, Wybierz("sprez sekcji ", "section pressure rise ") + n, s[Par::Dp]);
    }
    for (int i = 1; i <= k.IleSekcjiWywiewu; ++i) {
        const QString n = QString::number(i);
        const TSekcjaWywiewu& s = k.SekcjeWywiewu[i];
        SprawdzZakresMocy(b, Wybierz("moc sekcji wywiewnej ", "exhaust-side section power ") + n, s.Q);
        SprawdzZakresZawartosciWilgoci(b, Wybierz("wilgotnosc sekcji wywiewnej ", "exhaust-side section humidity ") + n,
                                       s.X);
    }
    SprawdzZakresSpadkuCisnienia(b, Wybierz("sprez wentylatora wywiewnego", "exhaust fan pressure rise"),
                                 k.DpWentylatoraWywiewu);
}

// Asks for one thing at a time, so a command lacking several values may be questioned again on the
// next run. It tests TPomPodana and RhPomPodana, not TPom, because the working room values need
// not come from the user.
QString BrakujaceDaneAnalizy(const TKontekstAnalizy& k)
{
    const bool zyskiZnane = Podana(k.QZyski) && Podana(k.MwZyski);
    const QString tempPom = Wybierz("temperature w pomieszczeniu (np. pomieszczenie t=24 rh=55)",
                                    "the room temperature (e.g. pomieszczenie t=24 rh=55)");
    // Sizing the airflow needs the room temperature and both gains; the temperature is asked for
    // first. Giving q without mw still counts as gains missing.
    if (k.VNawiewDobierany) {
        if (!Podana(k.TPomPodana))
            return tempPom;
        if (!zyskiZnane)
            return Wybierz("zyski ciepla i wilgoci albo strumien nawiewu (np. zyski q=20 mw=1 lub nawiew v=2000)",
                           "the heat and moisture gains or the supply airflow (e.g. zyski q=20 mw=1 or nawiew v=2000)");
        return {};
    }
    // With a stated airflow and both gains nothing more is requested, even when no room
    // temperature was given.
    if (zyskiZnane)
        return {};
    // SHR fixes only the slope of the room line, so one room value, temperature or relative
    // humidity, is enough to go with it.
    if (Podana(k.SHR)) {
        if (!Podana(k.TPomPodana) && !Podana(k.RhPomPodana))
            return Wybierz("temperature LUB wilgotnosc wzgledna pomieszczenia - samo SHR nie wystarczy (SHR to LINIA, "
                           "nie punkt). Podaj np. \"pomieszczenie t=25\" albo \"pomieszczenie rh=50\"",
                           "the room temperature OR relative humidity - SHR alone is not enough (SHR is a LINE, not a "
                           "point). Give e.g. \"pomieszczenie t=25\" or \"pomieszczenie rh=50\"");
        return {};
    }
    // Reached with a stated airflow, incomplete gains and no SHR; here the room temperature alone
    // is enough.
    if (!Podana(k.TPomPodana))
        return tempPom;
    return {};
}

// Unknown keys are gathered first so that they are recorded even when the run is refused. Ranges
// come before missing data: a bad number is reported before anything more is asked for.
bool SprawdzDaneAnalizy(TKontekstAnalizy& k)
{
    ZbierzNieznaneKlucze(k);
    SprawdzZakresyAnalizy(k);
    // All out-of-range values go into one answer, so the user can correct them together.
    if (!k.BledyZakresu.isEmpty()) {
        ZatrzymajZPytaniem(Wybierz("Ta liczba jest poza zakresem, w ktorym psychrometria ma sens, wiec NIC nie "
                                   "policzylem: ",
                                   "This value is out of range for psychrometrics, so I computed nothing: ")
                           + k.BledyZakresu
                           + Wybierz(". Popraw ja i powtorz polecenie.", ". Correct it and repeat the command."));
        assistant::ZapiszLogAsystenta(QStringLiteral("ANALIZA"),
                                      QStringLiteral("ODRZUCONO - wartosc poza zakresem: ") + k.BledyZakresu);
        // Set only for a range refusal; the request for missing data below returns without
        // touching StanAnalizy.
        assistant::StanAnalizy = 3;
        return false;
    }
    const QString potrzeba = BrakujaceDaneAnalizy(k);
    if (!potrzeba.isEmpty()) {
        ZatrzymajZPytaniem(Wybierz("Do analizy systemu potrzebuje jeszcze ", "To analyse the system I still need ")
                           + potrzeba + QStringLiteral("."));
        return false;
    }
    return true;
}

}  // namespace analysis
