// Pressure and flow units of the network engine, the gas reference conditions
// (flow factor 101325/p_abs · T/T_ref) and the tolerant number text that every
// field of the editor goes through (via the program's number module).
#include "network/engine/units.h"

#include "network/engine/model.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

const QString kM3h = QStringLiteral("m³/h");

}  // namespace

// Both marks are turned into the program's separator before parsing, so "2.5" and "2,5" give the
// same number on any system locale. Text that still does not parse gives domyslna.
double CzytajLiczbeRV(const QString& tekst, double domyslna)
{
    QString t = tekst;
    t.replace(QChar('.'), QChar(numtext::kProgramSeparator));
    t = t.trimmed();
    t.replace(QChar(','), QChar(numtext::kProgramSeparator));
    return numtext::StrToFloatDef(t, domyslna, QChar(numtext::kProgramSeparator));
}

QString FormatujLiczbeRV(int miejsc, double wartosc)
{
    // Fixed notation of at most 12 significant digits, halves away from zero;
    // a value with more integer digits is written in exponent form.
    return numtext::FloatToStrFixed(wartosc, 12, std::clamp(miejsc, 0, 18));
}

// Finds the unit, then walks left over blanks and collects the number backwards. In "Woda 80 °C"
// the unit is at index 8, the blank at 7 is skipped, "0" and "8" are taken and the next blank
// stops the walk, giving 80.
bool TemperaturaZNazwyPlynu(const QString& nazwa, double& temperatura)
{
    temperatura = 20;
    int p = nazwa.indexOf(QStringLiteral("°C"));
    if (p < 0) p = nazwa.indexOf(QStringLiteral(" C"));
    // Besides a missing unit (-1) this rejects a unit at index 0, which has nothing before it to
    // read.
    if (p <= 0) return false;
    int i = p - 1;
    while (i >= 0 && nazwa[i] == QChar(' ')) --i;
    QString zebrane;
    while (i >= 0) {
        const QChar c = nazwa[i];
        // isDigit() also accepts digits of other scripts, hence the limit to ASCII.
        if (!(c.isDigit() && c.unicode() < 128) && c != QChar(',') && c != QChar('-') && c != QChar('.')) break;
        // The walk runs right to left, so prepending keeps the digits in reading order.
        zebrane.prepend(c);
        --i;
    }
    if (zebrane.isEmpty()) return false;
    const int przecinek = zebrane.indexOf(QChar(','));
    if (przecinek >= 0) zebrane[przecinek] = QChar('.');
    temperatura = numtext::StrToFloatDef(zebrane, 20, QChar('.'));
    return true;
}

// The second test keeps a dense, compressed gas a gas: 120 kg/m³ with a normal density given still
// counts.
bool CzyGaz()
{
    return GestoscPlynu < 100 || GestoscNormalna > 0;
}

// The unit names and the conversions below must branch alike. For a liquid 25000 Pa is 25 kPa and
// 0.25 bar; for a gas it stays 25000 Pa, paired with 25 kPa. The fluid is read at the call, so a
// number taken under one kind must not be converted back under the other.
QString JednostkaCisnienia() { return CzyGaz() ? QStringLiteral("Pa") : QStringLiteral("kPa"); }
double PaNaJednostke(double pa) { return CzyGaz() ? pa : pa / 1000; }
double JednostkaNaPa(double wartosc) { return CzyGaz() ? wartosc : wartosc * 1000; }
QString JednostkaCisnieniaDruga() { return CzyGaz() ? QStringLiteral("kPa") : QStringLiteral("bar"); }
double PaNaJednostkeDruga(double pa) { return CzyGaz() ? pa / 1000 : pa / 100000; }
double JednostkaDrugaNaPa(double wartosc) { return CzyGaz() ? wartosc * 1000 : wartosc * 100000; }

QString FormatujCisnienie(double pa)
{
    return CzyGaz() ? FormatujLiczbeRV(0, pa) : FormatujLiczbeRV(2, pa / 1000);
}

QString OpisPolaStraty(int typStraty)
{
    if (typStraty == 0) return QStringLiteral("ζ [-]");
    if (typStraty == 1) return QStringLiteral("kvs [m³/h]");
    return QStringLiteral("Δp [") + JednostkaCisnienia() + QStringLiteral("]");
}

double CisnienieBezwzgledne(double nadcisnieniePa)
{
    // The floor keeps the divisor of the flow factor positive even for a gauge pressure below
    // minus one atmosphere; a NaN also ends up at 1000.
    const double p = CisnienieAtmosferyczne + nadcisnieniePa;
    return p >= 1000 ? p : 1000.0;
}

// Ideal gas scaling from 0 °C and 101325 Pa: a normal density of 1.293 at 20 °C and 101325 Pa
// absolute gives 1.293 · 273.15 / 293.15 ≈ 1.205.
double GestoscGazuRobocza(double tC, double nadcisnieniePa, double gestoscNormalna)
{
    double T = tC + 273.15;
    // Written as a negation so that a NaN is caught along with temperatures under 100 K.
    if (!(T >= 100)) T = 100;
    return gestoscNormalna * CisnienieBezwzgledne(nadcisnieniePa) / 101325.0 * 273.15 / T;
}

// Magnus formula over water: 610.94 Pa at 0 °C, about 2333 Pa at 20 °C. The denominator reaches
// zero at -243.04 °C, so it is meant for ordinary temperatures.
double CisnienieParyNasyconej(double tC)
{
    return 610.94 * std::exp(17.625 * tC / (tC + 243.04));
}

bool CzyPrzeplywWWarunkachOdniesienia()
{
    return CzyGaz() && WarunkiPrzeplywuGazu > 0;
}

int LiczbaKolumnPrzeplywuOdniesienia()
{
    return CzyPrzeplywWWarunkachOdniesienia() ? 1 : 0;
}

// Actual volume per unit of reference volume. At 20 °C and 101325 Pa absolute with normal
// conditions it is 293.15 / 273.15 ≈ 1.073, so 100 Nm³/h fills 107.3 m³/h; doubling the absolute
// pressure halves it.
double WspolczynnikPrzeplywuRzeczywistego()
{
    // A factor of 1 lets the two conversions below pass liquids and actual flows through
    // unchanged.
    if (!CzyPrzeplywWWarunkachOdniesienia()) return 1.0;
    const double pAbs = CisnienieBezwzgledne(CisnienieRoboczeGazu);
    double T = TemperaturaCzynnika + 273.15;
    if (!(T >= 100)) T = 100;
    const double tRef = WarunkiPrzeplywuGazu == 1 ? 273.15 : 288.15;
    return 101325.0 / pAbs * T / tRef;
}

double PrzeplywRzeczywisty(double qOdniesienia)
{
    return WspolczynnikPrzeplywuRzeczywistego() * qOdniesienia;
}

double PrzeplywOdniesiony(double qRzeczywisty)
{
    const double f = WspolczynnikPrzeplywuRzeczywistego();
    // Guards the division; a NaN factor also takes this way out and returns the flow as given.
    if (!(std::fabs(f) >= 1e-12)) return qRzeczywisty;
    return qRzeczywisty / f;
}

QString JednostkaPrzeplywuGazu()
{
    if (CzyGaz() && WarunkiPrzeplywuGazu == 1) return QStringLiteral("Nm³/h");
    if (CzyGaz() && WarunkiPrzeplywuGazu == 2) return QStringLiteral("Sm³/h");
    return kM3h;
}

QString JednostkaPrzeplywuRzeczywistego() { return kM3h; }

QString SymbolPrzeplywu()
{
    if (CzyGaz() && WarunkiPrzeplywuGazu == 1) return QStringLiteral("Qn");
    if (CzyGaz() && WarunkiPrzeplywuGazu == 2) return QStringLiteral("Qs");
    return QStringLiteral("Q");
}

QString OpisWarunkowOdniesienia(int tryb)
{
    if (tryb == 1) return TekstRV(u"normalne (0 °C, 101,325 kPa) - Nm³/h", u"normal (0 °C, 101.325 kPa) - Nm³/h");
    if (tryb == 2) return TekstRV(u"standardowe (15 °C, 101,325 kPa) - Sm³/h", u"standard (15 °C, 101.325 kPa) - Sm³/h");
    return TekstRV(u"rzeczywiste, w przewodzie (p i T w rurze) - m³/h", u"actual, in the pipe (p and T in the duct) - m³/h");
}

// Expects q at reference conditions. With the factor 1.073 and d = 0, 100 reads "100 Nm³/h (107,3
// m³/h)", the actual flow having one decimal more.
QString FormatujPrzeplywOdniesiony(int d, double q)
{
    QString s = FormatujLiczbeRV(d, q) + QStringLiteral(" ") + JednostkaPrzeplywuGazu();
    if (CzyPrzeplywWWarunkachOdniesienia())
        s += QStringLiteral(" (") + FormatujLiczbeRV(d + 1, PrzeplywRzeczywisty(q)) + QStringLiteral(" ") + kM3h +
             QStringLiteral(")");
    return s;
}

// Takes the actual flow and converts it back for the leading number, so both formatters print the
// same text for the same stream. Handing it a reference flow would divide by the factor once too
// often.
QString FormatujPrzeplywRzeczywisty(int d, double q)
{
    if (CzyPrzeplywWWarunkachOdniesienia())
        return FormatujLiczbeRV(d, PrzeplywOdniesiony(q)) + QStringLiteral(" ") + JednostkaPrzeplywuGazu() +
               QStringLiteral(" (") + FormatujLiczbeRV(d + 1, q) + QStringLiteral(" ") + kM3h + QStringLiteral(")");
    return FormatujLiczbeRV(d, q) + QStringLiteral(" ") + kM3h;
}

QString FormatujPrzeplywOdniesionyZSymbolem(int d, double q)
{
    return SymbolPrzeplywu() + QStringLiteral("=") + FormatujPrzeplywOdniesiony(d, q);
}

QString FormatujPrzeplywRzeczywistyZSymbolem(int d, double q)
{
    return SymbolPrzeplywu() + QStringLiteral("=") + FormatujPrzeplywRzeczywisty(d, q);
}

}  // namespace network
