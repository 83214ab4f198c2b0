// The table of the energy calculator's stored values and their conversions:
// flows in cfm, temperatures in °F, the working pressure in inHg, the fan
// pressures in inWG, the dehumidification target in gr/lb and the room loads in
// Btu/h when the program works in IP; the rest unchanged.
#include "energy/stored_settings.h"

#include <cmath>

#include "physics/converters.h"
#include "platform/numtext.h"

namespace energy {

namespace {

using P = TPrzelicznikIP;
using R = TRodzajWartosci;

// Converts a stored SI value for display. Brak leaves the switch and returns the value unchanged.
// A new kind of conversion needs a case both here and in DoSI, or it would pass through
// unconverted in one direction.
double DoIP(P p, double v)
{
    switch (p) {
    case P::Przeplyw: return V2CFM(v);
    case P::Temperatura: return T2F(v);
    case P::CisnienieHg: return PA2INHG(v);
    case P::CisnienieWG: return PA2INWG(v);
    case P::Wilgotnosc: return X2W(v);
    case P::Moc: return Q2BTU(v);
    case P::Brak: break;
    }
    return v;
}

double DoSI(P p, double v)
{
    switch (p) {
    case P::Przeplyw: return CFM2V(v);
    case P::Temperatura: return F2T(v);
    case P::CisnienieHg: return INHG2PA(v);
    case P::CisnienieWG: return INWG2PA(v);
    case P::Wilgotnosc: return W2X(v);
    case P::Moc: return BTU2Q(v);
    case P::Brak: break;
    }
    return v;
}

// Builds a row for an edit field of Form21; callers overwrite the fields that differ. The decimals
// matter for converted values alone, so a row without conversion gets 0 for both.
TWartoscKZE Wiersz(const char* nazwa, int edit, P p = P::Brak, int odczyt = 1, int zapis = 1)
{
    TWartoscKZE w;
    w.Nazwa = QString::fromLatin1(nazwa);
    w.Okno = QStringLiteral("Form21");
    w.Numer = edit;
    w.Przelicznik = p;
    w.MiejscaOdczytu = p == P::Brak ? 0 : odczyt;
    w.MiejscaZapisu = p == P::Brak ? 0 : zapis;
    return w;
}

QList<TWartoscKZE> Zbuduj()
{
    // The pressure in inHg needs four decimals because the unit is large: 101325 Pa is about 29.92
    // inHg, and a step of 0.1 inHg would be some 339 Pa.
    QList<TWartoscKZE> t = {
        Wiersz("VSUP", 1, P::Przeplyw),       Wiersz("VEX", 30, P::Przeplyw),    Wiersz("VFA", 28, P::Przeplyw),
        Wiersz("HREC", 27),                   Wiersz("TSW", 2, P::Temperatura),  Wiersz("TEH", 22, P::Temperatura),
        Wiersz("TSS", 8, P::Temperatura),     Wiersz("TCCS", 23, P::Temperatura), Wiersz("TSC", 9, P::Temperatura),
        Wiersz("TAC", 24, P::Temperatura),    Wiersz("FIS", 29),                 Wiersz("TIS", 13, P::Temperatura),
        Wiersz("FIW", 14),                    Wiersz("TIW", 31, P::Temperatura), Wiersz("TDR", 380, P::Temperatura),
        Wiersz("PBKZE", 374, P::CisnienieHg, 4, 4),
    };
    const struct {
        const char* nazwa;
        int edit, upDown;
    } okres[] = {{"STARTDAY", 3, 1}, {"ENDDAY", 5, 3}, {"STARTMONTH", 4, 2}, {"ENDMONTH", 6, 4}};
    // Period rows keep the default Brak, so days and months are never converted. Each also records
    // its up-down control, whose number differs from the edit's: Edit3 goes with UpDown1.
    for (const auto& o : okres) {
        TWartoscKZE w = Wiersz(o.nazwa, o.edit);
        w.Rodzaj = R::Okres;
        w.UpDown = o.upDown;
        t << w;
    }
    // Fan pressures take four decimals because 0.1 inWG is already about 25 Pa. XDR is shown with
    // one decimal but saved with four, as one gr/lb is only about 0.14 g/kg.
    t << Wiersz("HTW", 7) << Wiersz("HTS", 12) << Wiersz("HVM", 15) << Wiersz("HA", 25) << Wiersz("HSF", 18)
      << Wiersz("HEXF", 21) << Wiersz("CH", 10) << Wiersz("CC", 11) << Wiersz("CVM", 16) << Wiersz("CH2O", 26)
      << Wiersz("CFAN", 19) << Wiersz("CAF", 387) << Wiersz("CDR", 386) << Wiersz("DPS", 17, P::CisnienieWG, 4, 4)
      << Wiersz("DPEX", 20, P::CisnienieWG, 4, 4) << Wiersz("XDR", 388, P::Wilgotnosc, 1, 4) << Wiersz("HHS", 370)
      << Wiersz("HCS", 371) << Wiersz("HMS", 372) << Wiersz("HFS", 373) << Wiersz("HAF", 381) << Wiersz("HDR", 383);
    const struct {
        const char* nazwa;
        int lista;
    } zrodla[] = {{"ZRODLO CIEPLA", 2},       {"ZRODLO CHLODU", 3},         {"ZRODLO PARY", 4},
                  {"ZRODLO WENTYLATOROW", 5}, {"ZRODLO NAGRZEWNICY AF", 7}, {"ZRODLO NAGRZEWNICY DR", 8}};
    for (const auto& z : zrodla) {
        TWartoscKZE w = Wiersz(z.nazwa, z.lista);
        // This kind makes Kontrolka name a combo box, so the number taken from lista is that of a
        // ComboBox, not of an Edit.
        w.Rodzaj = R::Zrodlo;
        t << w;
    }
    // The curve windows: points, loads and the derived temperatures.
    for (const char* przedrostek : {"HC", "CC"})
        for (int n = 1; n <= 28; ++n) {
            // Fields 12 and 25 hold loads in both curve windows; the other numbers are
            // temperatures.
            const bool moc = n == 12 || n == 25;
            TWartoscKZE w = Wiersz("", n, moc ? P::Moc : P::Temperatura);
            // The name is the prefix plus the field number, HC1 to HC28 and CC1 to CC28, and the
            // prefix's first letter picks the window.
            w.Nazwa = QString::fromLatin1(przedrostek) + QString::number(n);
            w.Okno = QString::fromLatin1(przedrostek[0] == 'H' ? "Form41" : "Form42");
            t << w;
        }
    return t;
}

}  // namespace

// The name is unique only within its window: VSUP and HC1 both give "Edit1", so it has to be used
// together with Okno.
QString TWartoscKZE::Kontrolka() const
{
    return (Rodzaj == TRodzajWartosci::Zrodlo ? QStringLiteral("ComboBox") : QStringLiteral("Edit")) + QString::number(Numer);
}

const QList<TWartoscKZE>& WartosciKZE()
{
    static const QList<TWartoscKZE> tabela = Zbuduj();
    return tabela;
}

// Outside IP, or without a conversion, the stored text passes through unparsed, even if it is not
// a number. In IP a temperature of "21" becomes "69.8", and unreadable text gives nullopt.
std::optional<QString> TekstDoPola(const TWartoscKZE& w, const QString& zapisany, bool ip)
{
    if (!ip || w.Przelicznik == P::Brak) return zapisany;
    double v = 0;
    if (!numtext::TryStrToFloat(zapisany, v)) return std::nullopt;
    return numtext::FloatToStr(numtext::RoundHalfEven(DoIP(w.Przelicznik, v), w.MiejscaOdczytu));
}

std::optional<QString> TekstDoZapisu(const TWartoscKZE& w, const QString& pole, bool ip)
{
    // An empty field is saved as empty instead of failing as a number.
    if (!ip || w.Przelicznik == P::Brak || pole.isEmpty()) return pole;
    double v = 0;
    if (!numtext::TryStrToFloat(pole, v)) return std::nullopt;
    // Rounding can alter the saved value slightly: 70 °F is stored as 21.1 °C, which reads back as
    // 69.98 and is shown as 70 again.
    return numtext::FloatToStr(numtext::RoundHalfEven(DoSI(w.Przelicznik, v), w.MiejscaZapisu));
}

std::optional<int> LiczbaCalkowita(const QString& tekst)
{
    double v = 0;
    // The limit lies below the largest int, 2147483647, so a large number is refused before the
    // cast could overflow.
    if (!numtext::TryStrToFloat(tekst, v) || std::abs(v) > 2e9) return std::nullopt;
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(numtext::RoundHalfEven(v, 0));
}

}  // namespace energy
