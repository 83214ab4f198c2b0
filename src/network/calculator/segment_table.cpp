// The segment table of the pipe calculator without widgets: headers, the unit
// switch of stored rows, and the reading and writing of its semicolon file.
#include "network/calculator/segment_table.h"

#include "network/calculator/pipe_loss.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

#include <QStringConverter>
#include <QStringDecoder>

#include <functional>

namespace network {

namespace {

// Only the upper bound is tested, so k must not be negative; the callers here count from column 1.
QString Komorka(const TWierszTabeli57& w, int k)
{
    return k < w.size() ? w[k] : QString();
}

// "pl" / "en" by language, SI / IP by unit system.
QString PL(bool polski, const char16_t* pl, const char16_t* en)
{
    return QString::fromUtf16(polski ? pl : en);
}

QString SI(bool ip, const char16_t* si, const char16_t* imp)
{
    return QString::fromUtf16(ip ? imp : si);
}

// A stored row keeps the fluid's name, not its index, so steam is found by comparing that text
// with both language names of every steam entry. The match is exact apart from outer blanks, and a
// blank cell is turned away before the search.
bool CzyNazwaPary(const QString& nazwa, const TBazaPlynow57& plyny)
{
    const QString n = nazwa.trimmed();
    if (n.isEmpty()) return false;
    for (int k = 0; k < plyny.size(); ++k)
        if (CzyPara57(k) && (n == plyny[k].NamePL || n == plyny[k].NameEN)) return true;
    return false;
}

// Text without a semicolon or quote passes unchanged. Otherwise inner quotes are doubled and the
// whole is wrapped, so a;"b" becomes "a;""b""", which PodzielLinie turns back into the same text.
QString Pole(const QString& tekst)
{
    if (!tekst.contains(QChar(';')) && !tekst.contains(QChar('"'))) return tekst;
    QString t = tekst;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar('"') + t + QChar('"');
}

// Splits a line at the semicolons outside quotes. A field opening with a quote
// runs to the closing quote (a doubled quote inside is one quote); anything
// after the closing quote up to the next ";" is kept as it stands.
QStringList PodzielLinie(const QString& linia)
{
    QStringList pola;
    QString pole;
    qsizetype i = 0;
    const qsizetype n = linia.size();
    bool poczatekPola = true;
    while (i < n) {
        const QChar c = linia[i];
        // A quote has a special meaning only as the first character of a field. In 5" pipe it is
        // ordinary text, which lets files written without quoting keep such cells.
        if (poczatekPola && c == QChar('"')) {
            ++i;
            while (i < n) {
                if (linia[i] == QChar('"')) {
                    // The pair must be tested before the closing quote, or a doubled quote would
                    // end the field early. A field left unclosed simply runs to the end of the
                    // line.
                    if (i + 1 < n && linia[i + 1] == QChar('"')) {
                        pole += QChar('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pole += linia[i++];
            }
            // Clearing the flag makes a further quote after the closing one plain text instead of
            // the start of a second quoted part.
            poczatekPola = false;
            continue;
        }
        if (c == QChar(';')) {
            pola << pole;
            pole.clear();
            poczatekPola = true;
        } else {
            pole += c;
            poczatekPola = false;
        }
        ++i;
    }
    // The last field has no semicolon after it, so it is added here: n separators give n + 1
    // fields, and an empty line gives one empty field.
    pola << pole;
    return pola;
}

QString Dekoduj(QByteArrayView bajty)
{
    if (const auto kodowanie = QStringConverter::encodingForData(bajty)) {
        // The default decoder drops the mark itself.
        QStringDecoder d(*kodowanie);
        return d.decode(bajty);
    }
    // Stateless makes a sequence cut off at the end of the data count as an error instead of being
    // held back for a next block, so hasError judges the whole input.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString t = utf8.decode(bajty);
    if (!utf8.hasError()) return t;
    // Reached only when the bytes break the UTF-8 rules, as a lone 0xB3 (ł in Windows-1250) does.
    // Plain ASCII never gets here and would read the same either way.
    return platform::ToUnicode(bajty, 1250);
}

}  // namespace

KlasaPlynu57 KlasaPlynu(int k, bool gazUzytkownika)
{
    // The flag counts for index 0 only; an index that is neither steam nor a table gas ends up as
    // a liquid.
    if (k == 0) return gazUzytkownika ? KlasaPlynu57::GazUzytkownika : KlasaPlynu57::Ciecz;
    if (CzyPara57(k)) return KlasaPlynu57::Para;
    if (CzyGazTabeli57(k)) return KlasaPlynu57::GazTabeli;
    return KlasaPlynu57::Ciecz;
}

double CzytajLiczbe57(const QString& tekst, double domyslna)
{
    QString t = tekst.trimmed();
    if (t.isEmpty()) return domyslna;
    // Both marks become the one separator the parser is given, so 1,5 and 1.5 read alike. There is
    // no thousands grouping.
    t.replace(QChar(','), QChar(numtext::kProgramSeparator));
    t.replace(QChar('.'), QChar(numtext::kProgramSeparator));
    return numtext::StrToFloatDef(t, domyslna, QChar(numtext::kProgramSeparator));
}

QString TekstGrawitacyjny57(bool polski)
{
    return PL(polski, u"Grawitacyjny", u"Gravity");
}

QStringList NaglowkiTabeli57(bool polski, bool ip, KlasaPlynu57 klasa, bool g)
{
    // The user's gas takes the liquid headers; gravity flow takes them too
    // where it has no own header.
    const bool S = !g && klasa == KlasaPlynu57::Para;
    const bool G = !g && klasa == KlasaPlynu57::GazTabeli;
    // Exactly one of S, G and L is true, and gravity flow always sets L. Expressions that test
    // both g and L must therefore ask for g first, or columns 22 and 23 would lose their gravity
    // headers.
    const bool L = !S && !G;
    // Creates all 27 texts empty, so column 0 needs no assignment.
    QStringList h(KolumnyTabeli57);
    h[1] = PL(polski, u"Nazwa", u"Name");
    h[2] = PL(polski, u"Płyn", u"Fluid");
    h[3] = g ? PL(polski, u"Tryb", u"Mode") : QStringLiteral("Rs [J/kgK]");
    h[4] = g ? QString() : SI(ip, u"pb [bar]", u"pb [psi]");
    h[5] = G ? SI(ip, u"ρ(N) [kg/m3]", u"ρ(N) [lb/ft3]") : SI(ip, u"ρ [kg/m3]", u"ρ [lb/ft3]");
    h[6] = G ? SI(ip, u"μ(N) [Pa*s]", u"μ(N) [lb/(ft*s)]") : SI(ip, u"μ [Pa*s]", u"μ [lb/(ft*s)]");
    h[7] = g   ? SI(ip, u"Q [l/s]", u"Q [GPM]")
         : S   ? SI(ip, u"ṁ [kg/h]", u"ṁ [lb/h]")
         : G   ? SI(ip, u"Q(N) [Nm3/h]", u"Q(N) [SCFH]")
               : SI(ip, u"Q [m3/h]", u"Q [ft3/h]");
    h[8] = g ? QStringLiteral("i [%]") : SI(ip, u"L [m]", u"L [ft]");
    h[9] = SI(ip, u"d/A [mm]", u"d/A [in]");
    h[10] = g ? QString() : SI(ip, u"B [mm]", u"B [in]");
    h[11] = QStringLiteral("ε [-]");
    h[12] = g ? QStringLiteral("h/hmax [%]") : QStringLiteral("ζ [-]");
    h[13] = SI(ip, u"t [°C]", u"t [°F]");
    h[14] = g ? QString() : QStringLiteral("Z [-]");
    h[15] = SI(ip, u"F [m2]", u"F [ft2]");
    h[16] = G ? SI(ip, u"v(N) [m/s]", u"v(N) [ft/s]") : SI(ip, u"v [m/s]", u"v [ft/s]");
    h[17] = SI(ip, u"m [kg/s]", u"m [lb/s]");
    h[18] = QStringLiteral("Re [-]");
    h[19] = QStringLiteral("λ [-]");
    h[20] = L ? SI(ip, u"ρ [kg/m3]", u"ρ [lb/ft3]") : SI(ip, u"ρ(r) [kg/m3]", u"ρ(r) [lb/ft3]");
    h[21] = L ? SI(ip, u"μ [Pa*s]", u"μ [lb/(ft*s)]") : SI(ip, u"μ(r) [Pa*s]", u"μ(r) [lb/(ft*s)]");
    h[22] = g ? SI(ip, u"Pzw [m]", u"P [ft]") : L ? QString() : SI(ip, u"Q(r) [m3/h]", u"Q(r) [ft3/h]");
    h[23] = g ? SI(ip, u"Dh [mm]", u"Dh [in]") : L ? QString() : SI(ip, u"v(r) [m/s]", u"v(r) [ft/s]");
    h[24] = g ? QString() : SI(ip, u"p1 [bar(a)]", u"p1 [psi(a)]");
    h[25] = g ? QString() : SI(ip, u"p2 [bar(a)]", u"p2 [psi(a)]");
    h[26] = g ? QString() : SI(ip, u"dp [Pa]", u"dp [inH2O]");
    return h;
}

void PrzeliczWiersz57(TWierszTabeli57& wiersz, bool zIP, bool doIP, const TBazaPlynow57& plyny)
{
    using namespace jednostki57;
    // Past this point exactly one of the two flags is true, so each cell below is converted once,
    // in one direction.
    if (zIP == doIP) return;
    while (wiersz.size() < KolumnyTabeli57) wiersz << QString();
    // The row's own text decides its kind, not the window's state, and both languages are accepted
    // because the row may have been stored under the other one.
    const QString tryb = wiersz[3].trimmed();
    const bool grawitacyjny = tryb == TekstGrawitacyjny57(true) || tryb == TekstGrawitacyjny57(false);
    const bool para = !grawitacyjny && CzyNazwaPary(wiersz[2], plyny);

    auto przelicz = [&](int k, const std::function<double(double)>& doSI, const std::function<double(double)>& zSI) {
        // A blank cell must stay blank; read as 0 it would turn into a number, for temperature
        // even 32 °F.
        if (wiersz[k].trimmed().isEmpty()) return;
        double v = CzytajLiczbe57(wiersz[k], 0);
        if (zIP) v = doSI(v);
        if (doIP) v = zSI(v);
        wiersz[k] = numtext::FloatToStr(v);
    };
    auto czynnik = [&](int k, double f) {
        // Factors lead from SI to IP, so going back divides: 10 bar × 14.5038 gives 145.038 psi.
        przelicz(k, [f](double v) { return v / f; }, [f](double v) { return v * f; });
    };
    for (int k : {4, 24, 25}) czynnik(k, kBar);
    for (int k : {5, 20}) czynnik(k, kGestosc);
    for (int k : {6, 21}) czynnik(k, kLepkosc);
    // The time unit cancels for steam, so the plain mass factor serves kg/h: 100 kg/h becomes
    // 220.46 lb/h. A gravity row goes from l/s to GPM, 10 becoming about 158.5.
    czynnik(7, grawitacyjny ? kGrawitacyjny : para ? kMasa : kPrzeplyw);
    // In a gravity row this column holds the slope in percent, which has no unit to convert.
    if (!grawitacyjny) czynnik(8, kDlugosc);
    for (int k : {9, 10}) czynnik(k, kMmIn);
    // Temperature has an offset as well as a scale, so it cannot use czynnik: 20 °C becomes 68 °F,
    // and (68 - 32) / 1.8 is 20 again.
    przelicz(13, [](double f) { return (f - 32) / 1.8; }, [](double c) { return c * 1.8 + 32; });
    czynnik(15, kPole);
    czynnik(16, kPredkosc);
    czynnik(17, kMasa);
    czynnik(22, grawitacyjny ? kDlugosc : kPrzeplyw);
    czynnik(23, grawitacyjny ? kMmIn : kPredkosc);
    czynnik(26, kPaInH2O);
}

bool PustyWiersz57(const TWierszTabeli57& wiersz)
{
    for (int k = 1; k < KolumnyTabeli57; ++k)
        if (!Komorka(wiersz, k).trimmed().isEmpty()) return false;
    return true;
}

int OstatniWierszDanych57(const QList<TWierszTabeli57>& wiersze)
{
    // Row 0 is the header and is never examined, which leaves 0 free to mean no data. An empty
    // list starts at -1 and skips the loop.
    for (qsizetype r = wiersze.size() - 1; r >= 1; --r)
        if (!PustyWiersz57(wiersze[r])) return int(r);
    return 0;
}

QByteArray ZapiszCsvTabeli57(const QList<TWierszTabeli57>& wiersze)
{
    QString tekst;
    for (const TWierszTabeli57& w : wiersze) {
        // Column 0 is not written, so field 0 of a line read back is table column 1. Short rows
        // are padded with blanks to 26 fields.
        for (int k = 1; k < KolumnyTabeli57; ++k) {
            if (k > 1) tekst += QChar(';');
            tekst += Pole(Komorka(w, k));
        }
        tekst += QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + tekst.toUtf8();
}

QList<QStringList> CzytajCsvTabeli57(QByteArrayView bajty)
{
    const QString tekst = Dekoduj(bajty);
    // Lines end with CR LF, LF or CR; a break at the very end opens no line.
    QList<QStringList> linie;
    qsizetype poczatek = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst[i];
        if (c != QChar('\r') && c != QChar('\n')) continue;
        linie << PodzielLinie(tekst.mid(poczatek, i - poczatek));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line after every
        // row.
        if (c == QChar('\r') && i + 1 < n && tekst[i + 1] == QChar('\n')) ++i;
        poczatek = i + 1;
    }
    if (poczatek < n) linie << PodzielLinie(tekst.mid(poczatek));
    return linie;
}

}  // namespace network
