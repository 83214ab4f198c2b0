// The boundary readings, measured on the running program: each value is typed
// into an analysis command as the suite's own model line, without a model key
// and with the Polish messages, and the reply tells whether the engine's range
// check refused it. The values are the declared limits themselves and a step
// to either side, so the table follows the engine's constants.
#include "selftest/ui/boundary_readings_suite.h"

#include "analysis/checks.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "platform/numtext.h"
#include "selftest/report.h"
#include "selftest/ui/key_guard.h"
#include "selftest/ui/suites.h"

#include <cmath>

namespace selftest {

namespace granice {

const char* const kPlikStalych = "src/analysis/checks.h";

// The guard object lives until AsystentWejscie returns, so the whole command runs as the suite's
// own line. This is a replaceable std::function; both callers test it for emptiness first, so an
// empty one means no command is run.
std::function<void(const QString&)> WykonajKomendeGraniczna = [](const QString& komenda) {
    const assistant::TLinieWlasneTestu wlasna;
    assistant::AsystentWejscie(komenda, true);
};

namespace {

// Counted in QString characters and applied after line breaks have become spaces, so the excerpt
// stays on one report row.
constexpr int kDlugoscWycinka = 130;

// Appended after kInnyPowod when both apply: a value that should have been refused but was let
// through and then stopped for another reason carries both remarks.
const QString kNiezgodne = QStringLiteral("   <<< NIEZGODNE Z DEKLAROWANA GRANICA");
const QString kInnyPowod = QStringLiteral("   (bramka PRZEPUSCILA; odrzucone z innego powodu)");

// The command templates; "@" stands for the value.
const char* const kSzablonT = "analiza system lato zyski q=30 mw=5 pomieszczenie t=@ rh=50";
// Within a template the marked value alone varies between readings. The marker is replaced
// wherever it occurs, so a template must hold exactly one "@".
const char* const kSzablonRH = "analiza system lato zyski q=30 mw=5 pomieszczenie t=24 rh=@";
const char* const kSzablonV = "analiza system lato nawiew v=@ zyski q=30 mw=5 pomieszczenie t=24 rh=50";
const char* const kSzablonQ = "analiza system lato zyski q=@ mw=5 pomieszczenie t=24 rh=50";
const char* const kSzablonX =
    "analiza system zima nagrzewnica t=30 nawilzacz para x=@ zyski q=-40 mw=0 pomieszczenie t=20 rh=40";
const char* const kSzablonDp = "analiza system lato wentylator dp=@ zyski q=30 mw=5 pomieszczenie t=24 rh=50";

// A value as typed into a command: '.' as the decimal point, as many digits
// as it needs.
QString Wartosc(double v) { return numtext::FloatToStr(v, u'.'); }

// A limit as the declared-limits lines show it: powers of ten from 1e5 up as
// "1e5", any other as typed.
QString Granica(double v)
{
    // The comparison is exact and covers positive powers alone: 1000000 becomes "1e6", while
    // -1000000 or 1000000.1 falls through to Wartosc.
    for (int k = 5; k <= 15; ++k)
        if (v == std::pow(10.0, k)) return QStringLiteral("1e") + QString::number(k);
    return Wartosc(v);
}

// Just below, at and just above a limit; the outer value is the refused one.
TGrupaOdczytow Grupa(const char* naglowek, const char* etykieta, const char* jednostka, const char* szablon,
                     double granica, double krok, bool dolna)
{
    TGrupaOdczytow g;
    g.Naglowek = QLatin1String(naglowek);
    const double wartosci[] = {granica - krok, granica, granica + krok};
    // The expected verdict follows from the position. With a limit of 50 and a step of 0.1, a
    // lower limit expects 49.9 refused and 50 and 50.1 let through; an upper limit expects 50.1
    // refused and the other two let through. The limit itself is thus expected to be allowed in
    // both cases.
    for (int i = 0; i < 3; ++i)
        g.Odczyty.push_back({QLatin1String(etykieta), QLatin1String(jednostka), QLatin1String(szablon),
                             Wartosc(wartosci[i]), dolna ? i == 0 : i == 2});
    return g;
}

std::vector<TGrupaOdczytow> ZbudujGrupy()
{
    using namespace analysis;
    // Twelve limits with three readings each give the 36 rows that the text further down mentions.
    // The lower limit of X is stepped by 0.001, a hundred times finer than the others.
    std::vector<TGrupaOdczytow> g{
        Grupa("  -- TEMPERATURA POMIESZCZENIA, dol --", "t dol", "[C]", kSzablonT, ZAKRES_T_MIN, 0.1, true),
        Grupa("  -- TEMPERATURA POMIESZCZENIA, gora --", "t gora", "[C]", kSzablonT, ZAKRES_T_MAX, 0.1, false),
        Grupa("  -- WILGOTNOSC WZGLEDNA, dol --", "RH dol", "[%]", kSzablonRH, ZAKRES_RH_MIN, 0.1, true),
        Grupa("  -- WILGOTNOSC WZGLEDNA, gora --", "RH gora", "[%]", kSzablonRH, ZAKRES_RH_MAX, 0.1, false),
        Grupa("  -- STRUMIEN NAWIEWU, dol --", "V dol", "[m3/h]", kSzablonV, ZAKRES_V_MIN, 0.1, true),
        Grupa("  -- STRUMIEN NAWIEWU, gora --", "V gora", "[m3/h]", kSzablonV, ZAKRES_V_MAX, 0.1, false),
        Grupa("  -- ZYSKI CIEPLA, dol --", "Q dol", "[kW]", kSzablonQ, ZAKRES_Q_MIN, 0.1, true),
        Grupa("  -- ZYSKI CIEPLA, gora --", "Q gora", "[kW]", kSzablonQ, ZAKRES_Q_MAX, 0.1, false),
        Grupa("  -- WILGOTNOSC DOCELOWA SEKCJI, dol --", "X dol", "[g/kg]", kSzablonX, ZAKRES_X_MIN, 0.001, true),
        Grupa("  -- WILGOTNOSC DOCELOWA SEKCJI, gora --", "X gora", "[g/kg]", kSzablonX, ZAKRES_X_MAX, 0.1, false),
        Grupa("  -- SPREZ WENTYLATORA, dol --", "dp dol", "[Pa]", kSzablonDp, ZAKRES_DP_MIN, 0.1, true),
        Grupa("  -- SPREZ WENTYLATORA, gora --", "dp gora", "[Pa]", kSzablonDp, ZAKRES_DP_MAX, 0.1, false),
    };
    // Zero and negative airflows have a check of their own, outside the 36.
    TGrupaOdczytow osobno;
    osobno.Naglowek = QStringLiteral("  -- OSOBNO: ZERO I LICZBA UJEMNA STRUMIENIA --");
    osobno.Objasnienie = {QStringLiteral("  (odmawia je WLASNY warunek v<=0, z wlasnym komunikatem, a nie ogolna"),
                          QStringLiteral("   granica 1..1e6 - stad osobne wiersze, poza pula 36)")};
    osobno.OdstepPrzed = true;
    // Both rows expect a refusal, and OdmowaZakresu judges by how the reply begins. The airflow
    // check's own message therefore has to open with the same words for these rows to agree.
    osobno.Odczyty = {{QStringLiteral("V zero"), QStringLiteral("[m3/h]"), QLatin1String(kSzablonV), QStringLiteral("0"), true},
                      {QStringLiteral("V ujemny"), QStringLiteral("[m3/h]"), QLatin1String(kSzablonV),
                       QStringLiteral("-5000"), true}};
    g.push_back(osobno);
    return g;
}

QString JednaLinia(QString t)
{
    // The pair goes first so that one line break gives one space; replacing '\r' and '\n'
    // separately from the start would leave two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

}  // namespace

bool OdmowaZakresu(const QString& odpowiedz)
{
    // A prefix test, so the range message quoted later in a longer reply does not count. An empty
    // reply is no refusal either, and its row shows "OK".
    const QString male = odpowiedz.trimmed().toLower();
    return male.startsWith(QLatin1String("ta liczba jest poza zakresem"))
           || male.startsWith(QLatin1String("this value is out of range"));
}

TProba OcenProbe(const QString& odpowiedz, bool pytanieProgramu)
{
    TProba p;
    const QString t = odpowiedz.trimmed();
    p.Odmowa = OdmowaZakresu(t);
    // The question flag alone is not enough, because a range refusal may raise it too. Requiring
    // no refusal keeps the two outcomes exclusive, so a reading is never counted as both.
    p.ZatrzymanaInaczej = !p.Odmowa && pytanieProgramu;
    p.Wycinek = JednaLinia(t).left(kDlugoscWycinka);
    return p;
}

void ZapiszOdczyt(TOdczyty& d, const QString& etykieta, const QString& jednostka, const QString& wartosc,
                  bool oczekiwanaOdmowa, const TProba& p)
{
    // Agreement and "stopped otherwise" are counted independently. A value inside the limits that
    // the engine rejects later adds to both Zgodne and ZatrzymaneInaczej; an expected refusal that
    // ends that way adds to ZatrzymaneInaczej alone and gets its reply printed.
    ++d.Odczyty;
    const bool zgodny = p.Odmowa == oczekiwanaOdmowa;
    if (zgodny) ++d.Zgodne;
    if (p.ZatrzymanaInaczej) ++d.ZatrzymaneInaczej;
    const QString uwaga = (p.ZatrzymanaInaczej ? kInnyPowod : QString()) + (zgodny ? QString() : kNiezgodne);
    d.Linie << QString::asprintf("  %-10s %-8s %-12s  %s%s", qUtf8Printable(etykieta), qUtf8Printable(jednostka),
                                 qUtf8Printable(wartosc), p.Odmowa ? "X " : "OK", qUtf8Printable(uwaga));
    if (!zgodny) d.Linie << QStringLiteral("             program odpowiedzial: ") + p.Wycinek;
}

const std::vector<TGrupaOdczytow>& GrupyOdczytow()
{
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const std::vector<TGrupaOdczytow> g = ZbudujGrupy();
    return g;
}

QStringList LinieGranic()
{
    using namespace analysis;
    // Symmetric limits are shortened: -1000000 and 1000000 print as "+/-1e6". Otherwise both ends
    // are written out as for the other quantities.
    const QString q = ZAKRES_Q_MIN == -ZAKRES_Q_MAX ? QStringLiteral("+/-") + Granica(ZAKRES_Q_MAX)
                                                    : Granica(ZAKRES_Q_MIN) + QStringLiteral("..") + Granica(ZAKRES_Q_MAX);
    return {QStringLiteral("  t  ") + Granica(ZAKRES_T_MIN) + QStringLiteral("..") + Granica(ZAKRES_T_MAX)
                + QStringLiteral(" C | RH ") + Granica(ZAKRES_RH_MIN) + QStringLiteral("..") + Granica(ZAKRES_RH_MAX)
                + QStringLiteral(" % | V ") + Granica(ZAKRES_V_MIN) + QStringLiteral("..") + Granica(ZAKRES_V_MAX)
                + QStringLiteral(" m3/h (v<=0 odmawia osobno)"),
            QStringLiteral("  Q  ") + q + QStringLiteral(" kW  | X  ") + Granica(ZAKRES_X_MIN) + QStringLiteral("..")
                + Granica(ZAKRES_X_MAX) + QStringLiteral(" g/kg | dp ") + Granica(ZAKRES_DP_MIN)
                + QStringLiteral("..") + Granica(ZAKRES_DP_MAX) + QStringLiteral(" Pa")};
}

}  // namespace granice

bool ProbaGraniczna(const QString& komenda, bool& zatrzymanaInaczej, QString& wycinek)
{
    // No waiting line, no awaited completion, no running request.
    assistant::OstatniaOdpowiedz.clear();
    // OcenProbe reads this flag after the run, so a value left by the previous reading would be
    // taken for this one's. The reply is cleared for the same reason: a command that throws before
    // answering is then judged on an empty text, not on the last reading's refusal.
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    assistant::ZapytanieWToku = false;
    assistant::KolejkaWypowiedzi.clear();
    try {
        if (granice::WykonajKomendeGraniczna) granice::WykonajKomendeGraniczna(komenda);
    } catch (...) {
        // Judged on whatever reply was shown.
    }
    const granice::TProba p = granice::OcenProbe(assistant::OstatniaOdpowiedz, assistant::PytanieProgramu);
    zatrzymanaInaczej = p.ZatrzymanaInaczej;
    wycinek = p.Wycinek;
    return p.Odmowa;
}

void OdczytGraniczny(granice::TOdczyty& d, const QString& etykieta, const QString& jednostka, const QString& szablon,
                     const QString& wartosc, bool oczekiwanaOdmowa)
{
    granice::TProba p;
    // One call fills all three fields of p: the verdict by return value, the other two through
    // references. The template is copied first because replace changes the string in place.
    p.Odmowa = ProbaGraniczna(QString(szablon).replace(u'@', wartosc), p.ZatrzymanaInaczej, p.Wycinek);
    granice::ZapiszOdczyt(d, etykieta, jednostka, wartosc, oczekiwanaOdmowa, p);
}

void TestOdczytowGranicznych(const QString& plik)
{
    using namespace granice;
    TOdczyty d;
    d.Linie << QStringLiteral("=== ODCZYTY GRANICZNE: TUZ POD / DOKLADNIE NA / TUZ NAD ===")
            << QStringLiteral("Mierzone NA PROGRAMIE.  X = odmowa zakresu,  OK = bramka przepuscila.")
            << QStringLiteral("Do porownania z druga implementacja ODCZYTEM, nie zestawieniem wiadomosci.")
            << QStringLiteral("Kazda liczba RAZEM Z JEDNOSTKA POLA - bez niej porownanie jest bezwartosciowe")
            << QStringLiteral("w obie strony (nasze 1000 g/kg to ich 1 kg/kg - TA SAMA granica).") << QString()
            << QStringLiteral("Deklarowane granice (") + QLatin1String(kPlikStalych) + QStringLiteral(", stale ZAKRES_*):")
            << LinieGranic() << QString();
    {
        // The guard's scope ends with the last reading, so the chart-clearing command below
        // already runs without it.
        TStrazBezModelu straz(true);
        d.Linie << QStringLiteral("  wielkosc   jedn.    wartosc       wynik") << QStringLiteral("  ") + QString(69, u'-');
        for (const TGrupaOdczytow& g : GrupyOdczytow()) {
            if (g.OdstepPrzed) d.Linie << QString();
            d.Linie << g.Naglowek << g.Objasnienie;
            for (const TOdczytGraniczny& o : g.Odczyty) {
                // Repeated before each reading rather than done once, so that a reading does not
                // depend on how the previous command left the keys.
                straz.Klucze().UkryjPonownie();
                OdczytGraniczny(d, o.Etykieta, o.Jednostka, o.Szablon, o.Wartosc, o.OczekiwanaOdmowa);
            }
        }
    }
    // The last reading may have left a question open; it is dropped so that the clearing command,
    // which enters through the same hook, does not meet it.
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    try {
        if (WykonajKomendeGraniczna) WykonajKomendeGraniczna(QStringLiteral("wyczysc wykres"));
    } catch (...) {
        // The chart stays as the last reading left it.
    }
    // The final ratio compares agreement alone. Readings stopped for another reason are listed
    // separately and do not lower it, since passing the range check is what their rows measure.
    d.Linie << QString()
            << QStringLiteral("Odczytow: ") + Liczba(d.Odczyty) + QStringLiteral(", zgodnych z deklarowana granica: ")
                   + Liczba(d.Zgodne)
            << QStringLiteral("Przepuszczonych przez bramke, ale odrzuconych z INNEGO powodu: ")
                   + Liczba(d.ZatrzymaneInaczej)
            << QStringLiteral("  (to NIE sa odmowy graniczne - liczba niemieszczaca sie w ukladzie moze")
            << QStringLiteral("   byc odrzucona pozniej i to jest w porzadku; wazne, ze bramka jej NIE tknela)")
            << QString()
            << QStringLiteral("WYNIK: ") + Liczba(d.Zgodne) + u'/' + Liczba(d.Odczyty)
                   + QStringLiteral(" odczytow zgodnych z deklaracja.");
    ZapiszPlikWyniku(plik, d.Linie);
}

}  // namespace selftest
