// State carry-over, measured on the running program: fixed clearing and
// analysis lines run as the suite's own model lines, and the chart tables
// read after each of them. A marker point (the winter outdoor state, -18.3 C)
// shows whether anything of a drawn system survives the clearing or the next
// analysis; the climate map's extreme points are meant to survive.
#include "selftest/ui/carry_over_suite.h"

#include "assistant/model_request.h"
#include "assistant/options.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/prompt/current_system.h"
#include "chart/chart_document.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/protractor.h"
#include "chart/view.h"
#include "platform/numtext.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"

#include <cmath>

namespace selftest {

namespace zaleganie {

// Entry point for the suite's lines, kept as a replaceable std::function. Both callers test it
// before the call, because calling an empty one would throw std::bad_function_call.
std::function<void(const QString&)> WejscieZalegania = [](const QString& linia) {
    // The suite wrote the line: a clearing and a new analysis go through unasked.
    const assistant::TLinieWlasneTestu wlasna;
    // The object above must live until this call returns, so the call has to stay in the same
    // scope.
    assistant::AsystentWejscie(linia, true);
};

namespace {

const QString kCzysc = QStringLiteral("wyczysc wykres");
// The outdoor temperature here must stay equal to kZnacznik; the marker checks look for this very
// point on the chart.
const QString kZima = QStringLiteral(
    "analiza system zima czerpnia t=-18.3 rh=90 nagrzewnica t=22 zyski q=-40 mw=0 pomieszczenie t=20 rh=40 nawiew "
    "v=5000");
const QString kLato = QStringLiteral(
    "analiza system lato czerpnia t=32 rh=45 chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
const QString kWywiew = QStringLiteral(
    "analiza system lato odzysk=60 wyw_zraszanie zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000 wywiew "
    "v=5000");
// This line and the next differ only in wyw_zraszanie, so a difference in the HR temperature
// between the two runs comes from the spraying alone. Any other edit must go into both.
const QString kNowyZeZraszaniem = QStringLiteral(
    "analiza system nowy lato odzysk=60 wyw_zraszanie zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000 wywiew "
    "v=5000");
const QString kNowyBezZraszania = QStringLiteral(
    "analiza system nowy lato odzysk=60 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000 wywiew v=5000");
const QString kChlodnica =
    QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");

constexpr double kZnacznik = -18.3;          // [C] the winter outdoor state
// The comparison is strict, so a point counts as the marker between -18.35 and -18.25 C, both ends
// excluded.
constexpr double kTolerancjaZnacznika = 0.05;  // [K]
constexpr double kEpsilonLinii = 8000;       // [kJ/kg] the test line's slope
constexpr int kMnoznikPromienia = 8;         // the line reaches far beyond the dial
constexpr double kRoznicaZraszania = 0.5;    // [K]

// Gathers the report lines and the tally. A failed check is only recorded and never stops the run,
// so later steps must cope with a chart that was not drawn.
struct TSprawdzenia {
    QStringList Linie;
    int Poprawne = 0;
    int Wszystkie = 0;
    void Sprawdz(bool ok, const char* opis)
    {
        ++Wszystkie;
        if (ok) ++Poprawne;
        Linie << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) + QString::fromUtf8(opis);
    }
};

// Reads the live chart counts at the moment of the call, so it has to be called after the line it
// describes and before the next one.
QString Uklad(const char* poczatek)
{
    return QString::fromUtf8(poczatek) + QStringLiteral("punktow=") + Liczba(IlePunktow) + QStringLiteral(", przemian=")
           + Liczba(IlePrzemian);
}

bool Znacznik() { return JestPunktOTemperaturze(kZnacznik, kTolerancjaZnacznika); }

QString PunktyNaWykresie()
{
    QStringList p;
    // The chart's points are counted from 1, so the loop runs up to and including IlePunktow.
    for (int i = 1; i <= IlePunktow; ++i)
        p << Wykres.Punkty[i].Nazwa.str() + u'=' + numtext::FixedStr(Wykres.Punkty[i].T, 2) + u'C';
    return p.join(QStringLiteral(", "));
}

// The picture serves the report only and no check depends on it. After an exception the
// replacement text lacks the outdoor label, so the caller just leaves its line out.
QString ObrazUkladu()
{
    try {
        return assistant::AsystentStanUkladu();
    } catch (...) {
        return QStringLiteral("(wyjatek)");
    }
}

// Step 12: a line of the toolbox laid across the protractor's dial.
void LiniaNaTarczy(TSprawdzenia& s)
{
    s.Linie << QString() << QStringLiteral("--- LINIA Z PRZYBORNIKA ZALOZONA NA TARCZY ---");
    WykonajCzysto(kChlodnica);
    // Without a drawn process or a placed dial there is nothing to lay the line on. One failed
    // check then stands in for 4a and 4b, so the total is 12 instead of 13.
    if (IlePrzemian < 1 || KatomierzSrodek.x() < 1) {
        s.Sprawdz(false, "4. uklad narysowany i tarcza ma srodek (inaczej nie ma czego mierzyc)");
        return;
    }
    // Taken before the element is added, because the clean-up at the end returns the count to this
    // value.
    const int elementowPrzed = IleElementow;
    double dx = 0, dy = 0;
    KierunekLiniiEpsilon(kEpsilonLinii, dx, dy);
    const double r = kMnoznikPromienia * KatomierzPromien;
    // The offsets are whole pixels to either side of the dial's centre. With a radius of 50, r is
    // 400; a direction of 0.6, -0.8 gives 240 and -320, so a centre at 100, 100 yields ends at
    // -140, 420 and 340, -220. Ends outside the window are expected.
    const int ox = int(std::lround(r * dx)), oy = int(std::lround(r * dy));
    const QPoint c = KatomierzSrodek;
    double t1 = 0, x1 = 0, t2 = 0, x2 = 0;
    EkranNaWykres(c.x() - ox, c.y() - oy, t1, x1);
    EkranNaWykres(c.x() + ox, c.y() + oy, t2, x2);
    // The 2 is the element kind that check 4a reads back as a line. A result below 1 is treated as
    // no element added, hence the guards on n before every access to the table.
    const int n = DodajElementRysunku(2, t1, x1, t2, x2);
    if (n >= 1) Elementy[n].Tekst = QStringLiteral("SHR");
    const int rodzaj = n >= 1 ? Elementy[n].Rodzaj : 0;
    const bool shr = n >= 1 && Elementy[n].Tekst == QStringLiteral("SHR");
    s.Linie << QStringLiteral("  element nr ") + Liczba(n) + QStringLiteral(" typ=") + Liczba(rodzaj)
                   + QStringLiteral("  od (") + numtext::FormatFloat(QStringLiteral("0.0"), t1) + QStringLiteral(" C, ")
                   + numtext::FormatFloat(QStringLiteral("0.00"), x1) + QStringLiteral(" g/kg)") + QStringLiteral(" do (")
                   + numtext::FormatFloat(QStringLiteral("0.0"), t2) + QStringLiteral(" C, ")
                   + numtext::FormatFloat(QStringLiteral("0.00"), x2) + QStringLiteral(" g/kg)");
    s.Sprawdz(n >= 1 && rodzaj == 2 && shr, "4a. powstal element typu LINIA ze znacznikiem SHR");
    // A difference on either axis is enough, so a vertical or horizontal line passes too. This
    // judges the converted ends, whether or not the element was added.
    s.Sprawdz(std::abs(t1 - t2) > 0.01 || std::abs(x1 - x2) > 0.01,
              "4b. odcinek ma NIEZEROWA dlugosc we wspolrzednych wykresu");
    if (n >= 1) {
        // The slot goes back free and cleared, as every slot above the count.
        Elementy[n] = TElementRysunku{};
        ZaznaczoneElementy[n] = false;
        IleElementow = elementowPrzed;
    }
}

// Restores the two switches also when a step raised.
class TStrazZalegania {
public:
    // The initialisers save the caller's settings before the body overwrites them; assigning first
    // would lose them.
    TStrazZalegania() : cicha_(assistant::AnalizaCicha), zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia)
    {
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
    }
    ~TStrazZalegania()
    {
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
    }
    // A copy would restore the switches a second time, possibly after someone else had changed
    // them.
    TStrazZalegania(const TStrazZalegania&) = delete;
    TStrazZalegania& operator=(const TStrazZalegania&) = delete;

private:
    bool cicha_, zatwierdzaj_;
};

}  // namespace

}  // namespace zaleganie

// Drops any question, running query or queued utterance left by the previous line, so each line
// starts without them. The chart itself is left untouched, since what survives on it is what the
// suite measures.
void WykonajCzysto(const QString& linia)
{
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    assistant::ZapytanieWToku = false;
    assistant::KolejkaWypowiedzi.clear();
    try {
        if (zaleganie::WejscieZalegania) zaleganie::WejscieZalegania(linia);
    } catch (...) {
        // The counts the line left are what the next checks judge.
    }
}

bool JestPunktOTemperaturze(double t, double tolerancja)
{
    for (int i = 1; i <= IlePunktow; ++i)
        if (std::abs(Wykres.Punkty[i].T - t) < tolerancja) return true;
    return false;
}

// Takes the first point whose name matches exactly, case included, and gives x in g/kg: a stored
// 0.008 comes back as 8. When none matches, both values are 0, which is also a valid temperature,
// so callers must test the result.
bool DanePunktu(const QString& nazwa, double& t, double& x)
{
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        if (p.Nazwa.str() != nazwa) continue;
        t = p.T;
        x = p.X * 1000;
        return true;
    }
    t = x = 0;
    return false;
}

// Leaves out points with summer or winter in the simplified name, the map's extremes, which stay
// after a clearing. A plain IlePunktow could therefore be above zero on a properly cleared chart.
int IlePunktowUkladu()
{
    int n = 0;
    for (int i = 1; i <= IlePunktow; ++i) {
        const QString nazwa = assistant::UproscTekst(Wykres.Punkty[i].Nazwa.str());
        if (!nazwa.contains(QLatin1String("summer")) && !nazwa.contains(QLatin1String("winter"))) ++n;
    }
    return n;
}

void TestZalegania(const QString& plik)
{
    using namespace zaleganie;
    TSprawdzenia s;
    s.Linie << QStringLiteral("=== ZALEGANIE STANU: CZY CZYSZCZENIE NAPRAWDE CZYSCI ===")
            << QString::fromUtf8("Wzorzec od sesji WEB: \"wrocilo\" nie moze znaczyc \"nigdy nie znikło\".")
            << QStringLiteral("Nasze testy czyszcza wykres miedzy scenariuszami i ZAKLADAJA, ze sie udalo.")
            << QStringLiteral("Tutaj to SPRAWDZAMY.") << QString();
    {
        // The guard lives in an inner block, so the caller's switches are back before the final
        // clearing below.
        const TStrazZalegania straz;

        // (0) Pinned start.
        WykonajCzysto(kCzysc);
        // Kept aside because the second clearing overwrites the global count. Check 0a compares
        // the two counts rather than asking for zero, as the extremes may remain.
        const int poPierwszym = IlePunktow;
        WykonajCzysto(kCzysc);
        s.Linie << QStringLiteral("  (0) stan wejsciowy przypiety: po 1. czyszczeniu punktow=") + Liczba(poPierwszym)
                       + QStringLiteral(", po 2. czyszczeniu punktow=") + Liczba(IlePunktow);
        s.Sprawdz(poPierwszym == IlePunktow,
                  "0a. dwa czyszczenia pod rzad daja TEN SAM stan (czyszczenie jest idempotentne)");

        // (1) Winter, then cleared.
        WykonajCzysto(kZima);
        s.Linie << Uklad("  (1) uklad zimowy narysowany: ");
        // Without this check an analysis that drew nothing would let the checks after the clearing
        // pass on an empty chart.
        s.Sprawdz(IlePunktow >= 1 && IlePrzemian >= 1,
                  "1a. uklad w ogole sie narysowal (inaczej reszta testu nic nie znaczy)");
        s.Linie << QStringLiteral("      punkty na wykresie: ") + PunktyNaWykresie();
        const QString obraz = ObrazUkladu();
        const int oa = obraz.indexOf(QLatin1String("OUTDOOR OA:"));
        if (oa >= 0) {
            QString widzi = obraz.mid(oa, 90);
            // The CR LF pair has to be replaced before the bare line feed, otherwise stray
            // carriage returns would stay in the report line.
            widzi.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
            widzi.replace(u'\n', QStringLiteral(" | "));
            s.Linie << QStringLiteral("      silnik widzi: ") + widzi.trimmed();
        }
        // Proves that the marker was there to begin with; its absence in 1e means something only
        // after this.
        s.Sprawdz(Znacznik(), "1b. punkt znacznikowy -18,3 C JEST na wykresie przed czyszczeniem");
        WykonajCzysto(kCzysc);
        s.Linie << Uklad("  po komendzie czyszczenia: ");
        s.Sprawdz(IlePunktowUkladu() == 0,
                  "1c. po czyszczeniu nie zostal ZADEN punkt ukladu (ekstrema mapy zostaja celowo)");
        s.Sprawdz(IlePrzemian == 0, "1d. po czyszczeniu ZERO przemian");
        s.Sprawdz(!Znacznik(), "1e. punkt znacznikowy -18,3 C ZNIKNAL");

        // (2) Summer without a clearing first.
        WykonajCzysto(kLato);
        s.Linie << Uklad("  (2) uklad letni narysowany: ");
        s.Sprawdz(IlePunktow >= 1, "2a. uklad letni sie narysowal");
        s.Sprawdz(!Znacznik(), "2b. w ukladzie LETNIM nie ma punktu -18,3 C z ukladu zimowego");

        // (3) An exhaust-side section, then cleared.
        WykonajCzysto(kCzysc);
        WykonajCzysto(kWywiew);
        const int przemianWywiewu = IlePrzemian;
        s.Linie << Uklad("  (3) uklad z sekcja WYWIEWNA: ");
        s.Sprawdz(przemianWywiewu >= 1, "3a. uklad ze zraszaniem wywiewnym sie narysowal");
        WykonajCzysto(kCzysc);
        s.Sprawdz(IlePunktowUkladu() == 0, "3b. po czyszczeniu nie zostal zaden punkt ukladu Z WYWIEWEM");

        // (3) Exhaust spraying cools the air after the recovery.
        double t1 = 0, t2 = 0, x = 0;
        WykonajCzysto(kNowyZeZraszaniem);
        // The temperature must be read before the next analysis redraws the chart. The x value is
        // required by the call but not used.
        const bool jest1 = DanePunktu(QStringLiteral("HR"), t1, x);
        WykonajCzysto(kNowyBezZraszania);
        const bool jest2 = DanePunktu(QStringLiteral("HR"), t2, x);
        s.Linie << QStringLiteral("  (3) za odzyskiem ZE zraszaniem: ") + numtext::FixedStr(t1, 2)
                       + QStringLiteral(" C,  BEZ zraszania: ") + numtext::FixedStr(t2, 2) + QStringLiteral(" C");
        // Both flags are needed, as a missing point reads 0 C and could pass for a cooler one.
        // With 27.0 C unsprayed, 26.4 passes and 26.5 does not.
        s.Sprawdz(jest1 && jest2 && t1 < t2 - kRoznicaZraszania,
                  "3c. zraszanie wywiewne DZIALA: za odzyskiem jest CHLODNIEJ niz bez niego");

        LiniaNaTarczy(s);
    }
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    try {
        if (WejscieZalegania) WejscieZalegania(kCzysc);
    } catch (...) {
        // The chart stays as the last step left it.
    }
    s.Linie << QString()
            << QStringLiteral("WYNIK: ") + Liczba(s.Poprawne) + u'/' + Liczba(s.Wszystkie)
                   + QStringLiteral(" sprawdzen poprawnych.");
    // Written after the last clearing, whose exceptions are caught, so a failure there does not
    // cost the report.
    ZapiszPlikWyniku(plik, s.Linie);
}

}  // namespace selftest
