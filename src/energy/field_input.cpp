// Numeric fields of the energy calculator: trimmed text, "." and "," both read as
// the decimal point, a field error naming the field by its hint; the calculate
// button's error report and the location lists of a climate package folder.
#include "energy/field_input.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "platform/numtext.h"
#include "platform/paths.h"

namespace energy {

// Turns the text of edit fields into numbers and failures into message boxes, and fills the
// location lists from folders. Message texts are fetched by line number through the `tekst`
// callback; TekstDomyslny is the plain form of it, which ignores the number and returns the
// default. WartoscPola throws on bad input, and RaportBleduPrzycisku later picks the text by the
// class name the exception carries, so those names must agree in both places.
QString TekstDomyslny(int, const QString& domyslny) { return domyslny; }

QString NazwaPola(const TPoleEdycji* pole, const TTekstJezyka& tekst)
{
    if (!pole) return tekst(2586, QString());
    // Trimming comes first, so a hint that starts with a line break does not end up as an empty
    // name. The cut at the break precedes the length check, so only the first line counts towards
    // the 70 characters.
    QString n = pole->Hint.trimmed();
    if (n.isEmpty()) n = pole->Name;
    const int cr = n.indexOf(QChar(u'\r'));
    if (cr >= 0) n = n.left(cr);
    if (n.size() > 70) n = n.left(67) + QStringLiteral("...");
    return n;
}

double WartoscPola(const TPoleEdycji* pole, const TTekstJezyka& tekst)
{
    if (!pole) throw EBladObliczen(QStringLiteral("Exception"), tekst(2587, QString()));
    const QString t = pole->Text.trimmed();
    if (t.isEmpty()) throw EBladPola(pole->Name, tekst(2588, QString()) + NazwaPola(pole, tekst));
    double v = 0;
    // The finiteness check also refuses texts that parse to infinity or NaN, so callers can
    // calculate with the result. The message quotes the field's text untrimmed, as it was typed.
    if (!numtext::TryStrToFloat(t, v, numtext::kProgramSeparator, true) || !std::isfinite(v))
        throw EBladPola(pole->Name, tekst(2589, QString()) + NazwaPola(pole, tekst) + QStringLiteral("\r\n") +
                                        tekst(2590, QString()) + pole->Text + QStringLiteral("\""));
    return v;
}

int WartoscPolaCalkowita(const TPoleEdycji* pole, const TTekstJezyka& tekst)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The limit is tested after
    // rounding and before the cast, which would be undefined for a value outside int; 2147483647
    // itself is already refused.
    const double v = numtext::RoundHalfEven(WartoscPola(pole, tekst), 0);
    if (!(std::fabs(v) < 2147483647.0))
        throw EBladObliczen(QStringLiteral("ERangeError"), tekst(2621, QString()));
    return static_cast<int>(v);
}

TKomunikat PokazBladObliczen(const QString& tekstBledu, const QString& porada, const EBladObliczen& e,
                             const TStanObliczen& stan, const TTekstJezyka& tekst)
{
    const QString crlf = QStringLiteral("\r\n");
    TKomunikat k;
    k.Tytul = QStringLiteral("VY GRAF - ") + tekst(2612, QString());
    k.Ikona = TIkona::Ostrzezenie;
    QString s = tekstBledu + crlf + crlf;
    if (!stan.EtapObliczen.isEmpty()) {
        s += tekst(2607, QString()) + QStringLiteral(":    ") + stan.EtapObliczen + crlf;
        k.Linie << 2607;
    }
    if (stan.GodzinaObliczen > 0 && stan.EtapObliczen == tekst(2608, QStringLiteral("obliczenia godzinowe"))) {
        s += tekst(2609, QString()) + QStringLiteral(": ") + numtext::FloatToStr(stan.GodzinaObliczen) +
             QStringLiteral(" z ") + numtext::FloatToStr(stan.LiczbaGodzinObliczen) + tekst(2610, QString()) +
             QStringLiteral(" (: ") + numtext::FloatToStr(stan.Dzien) + QStringLiteral(".") +
             numtext::FloatToStr(stan.Miesiac) + QStringLiteral(", ") +
             numtext::FloatToStr(numtext::RoundHalfEven(stan.T, 1)) + QStringLiteral(" C, ") +
             numtext::FloatToStr(numtext::RoundHalfEven(stan.RH, 0)) + QStringLiteral("% RH)") + crlf;
        k.Linie << 2609 << 2610;
    }
    s += crlf;
    if (!porada.isEmpty()) s += porada + crlf + crlf;
    s += tekst(2611, QString()) + QStringLiteral(": ") + e.Klasa() + QStringLiteral(": ") + e.Tresc();
    k.Linie << 2611 << 2612;
    k.Tekst = s;
    return k;
}

TKomunikat RaportBleduPrzycisku(const EBladObliczen& e, const TStanObliczen& stan, const TTekstJezyka& tekst)
{
    const QString& kl = e.Klasa();
    int linia = 2625;
    QList<int> porady;
    QString tresc;
    if (kl == QLatin1String("EBladPola")) {
        tresc = tekst(2613, QString()) + QStringLiteral("Nieprawidlowa dana wejsciowa.");
        linia = 2613;
    } else if (kl == QLatin1String("EConvertError")) {
        linia = 2614; porady << 2615;
    } else if (kl == QLatin1String("EZeroDivide")) {
        linia = 2616; porady << 2617 << 2618;
    } else if (kl == QLatin1String("EInvalidOp")) {
        linia = 2619; porady << 2620;
    } else if (kl == QLatin1String("ERangeError")) {
        linia = 2621; porady << 2622;
    } else if (kl == QLatin1String("EAccessViolation")) {
        linia = 2623; porady << 2624;
    }
    if (tresc.isEmpty()) tresc = tekst(linia, QString());
    QString porada;
    for (int i = 0; i < porady.size(); ++i) {
        if (i) porada += QStringLiteral("\r\n");
        porada += tekst(porady[i], QString());
    }
    TKomunikat k = PokazBladObliczen(tresc, porada, e, stan, tekst);
    k.Linie.prepend(linia);
    // Inserting backwards at index 1 keeps the advice in order behind the main line: EZeroDivide
    // yields 2616, 2617, 2618 and then the lines PokazBladObliczen added.
    for (int i = porady.size() - 1; i >= 0; --i) k.Linie.insert(1, porady[i]);
    return k;
}

void WypelnijKraje21(const QString& folder, TForm21Model& okno)
{
    QDir d(folder);
    // An empty path needs its own test, because QDir treats it as the current directory, which
    // exists. On return the old list stays as it was.
    if (folder.isEmpty() || !d.exists()) return;
    // Clearing a combo box clears its text with its items.
    okno.ComboBox6.clear();
    okno.ComboBox6Items.clear();
    for (const QString& n : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
        okno.ComboBox6Items << n;
}

void WypelnijMiasta21(const QString& folder, TForm21Model& okno)
{
    QDir d(folder);
    if (folder.isEmpty() || !d.exists()) return;
    okno.ComboBox1.clear();
    okno.ComboBox1Items.clear();
    okno.ComboBox1Index = -1;
    // completeBaseName drops only the last extension, so "a.b.txt" becomes "a.b". Names are listed
    // in the order the file system gives them, hidden files included.
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        okno.ComboBox1Items << f.completeBaseName();
}

}  // namespace energy
