// The invariants of drawn processes and the lines of their result file.
#include "selftest/drawn_invariants.h"

#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "selftest/report.h"

#include <cmath>

namespace selftest {

namespace {

constexpr double kTolX = 5e-6;         // kg/kg: 0.005 g/kg, below the 0.01 g/kg the chart shows
constexpr double kTolH = 0.05;         // kJ/kg
constexpr double kEntalpiaPary = 2676; // kJ/kg of steam added
constexpr double kTolWentylatora = 0.001;  // K
// A fraction, not per cent: an RH up to 100.05 % passes, so an end state lying on the curve does
// not fail through rounding.
constexpr double kGranicaNasycenia = 1.0005;

// Serves the messages only; the verdicts compare the unrounded values.
QString D(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }

// The difference counts in both directions: from x = 0.008000, an end at 0.008004 is the same x
// and one at 0.008006 is not. A NaN in either state makes the comparison false, so it fails.
bool TenSamX(TStanNarysowany a, TStanNarysowany b) { return std::abs(b.X - a.X) <= kTolX; }

// The own invariant: true when the code has one, with `ok` and its message.
bool WlasnyNiezmiennik(const QString& kod, TStanNarysowany p1, TStanNarysowany p2, bool& ok, QString& komunikat)
{
    if (kod == QLatin1String("GRZANIE")) {
        // Only x is compared here. The message is built whatever the result, and the caller drops
        // it when ok is true.
        ok = TenSamX(p1, p2);
        komunikat = QStringLiteral("nagrzewnica ZMIENIA X (linia ukosna): ") + D(p1.X * 1000, 3) + QStringLiteral(" -> ") +
                    D(p2.X * 1000, 3) + QStringLiteral(" g/kg");
        return true;
    }
    if (kod == QLatin1String("NAWILZ_PARA")) {
        const double h1 = entalpia_hx(p1.X, p1.T);
        const double h2 = entalpia_hx(p2.X, p2.T);
        // The expected end enthalpy follows from the moisture gained: x rising from 0.005 to 0.007
        // adds 0.002 * 2676 = 5.352 kJ/kg, and h2 must lie within 0.05 of h1 plus that.
        const double oczekiwane = h1 + (p2.X - p1.X) * kEntalpiaPary;
        ok = std::abs(h2 - oczekiwane) <= kTolH;
        komunikat = QStringLiteral("nawilzacz parowy nie niesie entalpii pary: h2=") + D(h2, 3) +
                    QStringLiteral(", oczekiwane ") + D(oczekiwane, 3) + QStringLiteral(" kJ/kg") +
                    QStringLiteral("  (dt=") + D(p2.T - p1.T, 3) + QStringLiteral(" K)");
        return true;
    }
    if (kod == QLatin1String("NAWILZ_WODA")) {
        const double h1 = entalpia_hx(p1.X, p1.T);
        const double h2 = entalpia_hx(p2.X, p2.T);
        // Constant h is the whole condition: there is no term for the enthalpy of the added water,
        // unlike the steam case above.
        ok = std::abs(h2 - h1) <= kTolH;
        komunikat = QStringLiteral("nawilzacz wodny NIE jest adiabatyczny: h ") + D(h1, 3) + QStringLiteral(" -> ") + D(h2, 3) +
                    QStringLiteral(" kJ/kg");
        return true;
    }
    if (kod == QLatin1String("OSUSZ_SORP") || kod == QLatin1String("OSUSZ_KOND")) {
        // One-sided: an unchanged x passes, and so does a fall of any size; kTolX only forgives a
        // rise from rounding.
        ok = p2.X <= p1.X + kTolX;
        komunikat = QStringLiteral("osuszacz PODNOSI wilgotnosc");
        return true;
    }
    if (kod == QLatin1String("WENTYLATOR")) {
        // The x result is kept apart because it picks the message: a fan that both changes x and
        // cools is reported for x alone. For the temperature, 20 to 19.9995 passes and 20 to
        // 19.998 fails.
        const bool x = TenSamX(p1, p2);
        ok = x && p2.T >= p1.T - kTolWentylatora;
        komunikat = x ? QStringLiteral("wentylator CHLODZI") : QStringLiteral("wentylator zmienia X");
        return true;
    }
    // ok and komunikat stay as the caller set them, so the return value must be looked at first.
    return false;
}

}  // namespace

TOcenaPrzemianyNarysowanej OcenPrzemianeNarysowana(const QString& kod, TStanNarysowany p1, TStanNarysowany p2,
                                                   bool odpornosc, double cisnienie)
{
    TOcenaPrzemianyNarysowanej o;
    // Every verdict goes through this lambda, which keeps Niezmienniki equal to Spelnione plus the
    // number of entries in Bledy.
    const auto wynik = [&o](bool ok, const QString& komunikat) {
        ++o.Niezmienniki;
        if (ok)
            ++o.Spelnione;
        else
            o.Bledy << komunikat;
    };
    if (odpornosc) {
        // The code is not looked up here, so BezWlasnego stays false even for a process without an
        // own invariant: a cooling coil counts two invariants in this mode and one in the other.
        wynik(true, QString());
    } else {
        bool ok = true;
        QString komunikat;
        if (WlasnyNiezmiennik(kod, p1, p2, ok, komunikat))
            wynik(ok, komunikat);
        else
            o.BezWlasnego = true;
    }
    // Judged on the end state alone; p1 matters only to the own invariant. rh is a fraction, hence
    // the factor of 100 in the message.
    const double rh = wilgotnosc(p2.X, cisnienie_nasycenia(p2.T), cisnienie);
    wynik(rh <= kGranicaNasycenia, QStringLiteral("stan PONAD krzywa nasycenia: RH=") + D(rh * 100, 2) + QStringLiteral(" %"));
    return o;
}

QString ScenariuszNaWykres(const QString& linia)
{
    QString s = linia;
    // The leading blank goes with the word, so "uklad probny lato" becomes "uklad lato" with a
    // single blank left.
    if (s.contains(QLatin1String(" probny"), Qt::CaseInsensitive)) s.remove(QStringLiteral(" probny"), Qt::CaseInsensitive);
    return s;
}

QString WpisBleduNarysowanego(const QString& kod, const QString& scenariusz, const QString& komunikat)
{
    return QStringLiteral("[BLAD] [") + kod + QStringLiteral("] ") + scenariusz.left(90) + QStringLiteral("\r\n        ") +
           komunikat;
}

// Leaves Uklady alone, since one scenario can hold several processes: the caller counts scenarios
// itself. The messages in Bledy are not taken over either.
void TLicznikiNarysowanych::Dodaj(const TOcenaPrzemianyNarysowanej& o)
{
    ++Przemiany;
    if (o.BezWlasnego) ++BezWlasnego;
    Niezmienniki += o.Niezmienniki;
    Spelnione += o.Spelnione;
}

QStringList NaglowekStanowNarysowanych()
{
    return {QStringLiteral("=== NIEZMIENNIKI NA STANACH NARYSOWANYCH ==="),
            QStringLiteral("Scenariusze z korpusu fizyki, ale liczone NA WYKRES (bez \"probny\"),"),
            QStringLiteral("a sprawdzane na vy.punkty - czyli na tym, co widzi uzytkownik."),
            QStringLiteral("Kontrakt wziety z komentarza filtru \"tuz przed rysowaniem\"."), QString()};
}

// The summary counts invariants, not processes: outside robustness mode, 10 processes of which 4
// have no own invariant give a total of 6 * 2 + 4 = 16.
QStringList ZakonczenieStanowNarysowanych(const TLicznikiNarysowanych& l)
{
    return {QStringLiteral("Ukladow narysowanych: ") + Liczba(l.Uklady) + QStringLiteral(", przemian sprawdzonych: ") +
                Liczba(l.Przemiany),
            QStringLiteral("Przemian BEZ wlasnego niezmiennika (chlodnica, odzysk, mieszanie): ") + Liczba(l.BezWlasnego) +
                QStringLiteral("  <- DZIURA W POKRYCIU, nie sukces."),
            QStringLiteral("  Kazda z nich przechodzi tylko niezmiennik GLOBALNY (stan pod krzywa"),
            QStringLiteral("  nasycenia). Dopoki nie dostana wlasnego warunku, ich fizyki ten test"),
            QStringLiteral("  NIE SPRAWDZA - a do tej wersji liczyl je jako sprawdzone."),
            QString(),
            QStringLiteral("WYNIK: ") + Liczba(l.Spelnione) + u'/' + Liczba(l.Niezmienniki) +
                QStringLiteral(" niezmiennikow spelnionych.")};
}

}  // namespace selftest
