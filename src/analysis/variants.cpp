// The section-load table and the variant bank.
#include "analysis/variants.h"

#include "analysis/block_diagram_state.h"
#include "analysis/last_analysis.h"
#include "analysis/messages.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace analysis {

// Turns the chart's processes and their result texts into an aligned load table and keeps such
// layouts in a bank that drops its oldest entry when full. ZapiszWariant banks the whole chart,
// while ZapiszUkladyJakoWarianty splits it in two and passes each half to DodajWariant; both ways
// take their slot from NowySlot, which alone here moves LiczbaWariantow. The joined lists are tied
// together by position, so entry i of the values belongs to label i and blanks must keep their
// place.
TBuforWariantow BuforWariantow;
int LiczbaWariantow = 0;

namespace {

const QString kLinia = QStringLiteral("\r\n");
// Caps the printed table alone; the label and value lists still carry every process.
constexpr int kMaksWierszyTabeli = 20;

// A process named "X" from A to B is labelled "X (A->B)", an unnamed one "A->B", so a label is
// never empty.
QString EtykietaPrzemiany(int n)
{
    const TPrzemianaWykresu& p = Wykres.Przemiany[n];
    const QString odDo = p.Punkt1.str().trimmed() + QStringLiteral("->") + p.Punkt2.str().trimmed();
    const QString nazwa = p.Nazwa.str().trimmed();
    return nazwa.isEmpty() ? odDo : nazwa + QStringLiteral(" (") + odDo + u')';
}

QString Wartosc(const TShortString<10>& s)
{
    return s.str().trimmed();
}

// Takes the next slot, dropping slot 1 when the bank is full.
TWariant& NowySlot()
{
    // Slots 2 to 8 move down to 1 to 7 and the count becomes 7, so the common step below makes
    // slot 8 the newest.
    if (LiczbaWariantow >= kMaksWariantow) {
        std::move(BuforWariantow.Sloty.begin() + 2, BuforWariantow.Sloty.end(), BuforWariantow.Sloty.begin() + 1);
        LiczbaWariantow = kMaksWariantow - 1;
    }
    ++LiczbaWariantow;
    TWariant& w = BuforWariantow.Sloty[LiczbaWariantow];
    // Clears what an earlier variant left behind; DodajWariant relies on this for the fields it
    // does not set.
    w = {};
    return w;
}

QString ParametryOstatniejAnalizy()
{
    if (!OstatniaAnaliza.Jest)
        return {};
    // NaN is written as 0. The order of the five values must match the parameter rows of the
    // workbook export, which reads them by position.
    const auto f = [](double v, int miejsca) { return LiczbaZaokraglona(std::isnan(v) ? 0.0 : v, miejsca); };
    return QStringList{f(OstatniaAnaliza.V, 0), f(OstatniaAnaliza.TPom, 1), f(OstatniaAnaliza.RhPom, 0),
                       f(OstatniaAnaliza.TNawiewu, 1), f(OstatniaAnaliza.SHR, 2)}
        .join(u'|');
}

}  // namespace

// A tie goes to the even neighbour: at 0 places 2.5 gives 2 and 3.5 gives 4.
QString LiczbaZaokraglona(double wartosc, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(wartosc, miejsca));
}

// A text longer than the width comes back whole, not cut.
QString DopelnijSpacjamiZPrawej(const QString& tekst, int szerokosc)
{
    return tekst.leftJustified(szerokosc, u' ');
}

QString DopelnijSpacjamiZLewej(const QString& tekst, int szerokosc)
{
    return tekst.rightJustified(szerokosc, u' ');
}

bool MaPrzyrostekNumeru(const QString& tekst)
{
    for (int i = 0; i + 1 < tekst.size(); ++i)
        if (tekst[i] == u'_' && tekst[i + 1].isDigit())
            return true;
    return false;
}

QString UsunPrzyrostkiNumerow(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (int i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'_' && i + 1 < tekst.size() && tekst[i + 1].isDigit()) {
            // Skips to the last digit and the loop step then passes it: "CC_12->SA_2" becomes
            // "CC->SA", while "a_b" stays as it is.
            ++i;
            while (i + 1 < tekst.size() && tekst[i + 1].isDigit())
                ++i;
            continue;
        }
        wynik += tekst[i];
    }
    return wynik;
}

double TekstNaLiczbe(const QString& tekst)
{
    double v = 0;
    // Infinity and NaN are refused as well, since one such entry would spoil a whole sum.
    if (!numtext::TryStrToFloat(tekst.trimmed(), v, numtext::kProgramSeparator, true) || !std::isfinite(v))
        return 0;
    return v;
}

QString WartoscDlaEtykiety(const QString& etykiety, const QString& wartosci, const QString& etykieta)
{
    const QStringList e = etykiety.split(u'|');
    const QStringList w = wartosci.split(u'|');
    qsizetype i = 0;
    // The first match wins when a label occurs twice. With labels "A|B|C" and values "1|2", "b"
    // gives "2" and "c" gives an empty text because its value is absent.
    while (i < e.size() && e[i].compare(etykieta, Qt::CaseInsensitive) != 0)
        ++i;
    return i < e.size() && i < w.size() ? w[i] : QString();
}

void ZbudujTabeleMocySekcji(QString& etykiety, QString& wartosciQt, QString& tabela)
{
    etykiety.clear();
    wartosciQt.clear();
    // The cleared labels are the sign of an empty chart that ZapiszWariant tests; the table text
    // then holds the message.
    if (IlePrzemian < 1) {
        tabela = Wybierz("Brak przemian na wykresie - najpierw wykonaj analize systemu albo narysuj przemiane.",
                         "No processes on the chart - run a system analysis or draw a process first.");
        return;
    }
    QStringList e, qt;
    std::vector<std::array<QString, 5>> wiersze{{Wybierz("Przemiana", "Process"), QStringLiteral("Qt"),
                                                  QStringLiteral("Qs"), QStringLiteral("Ql"), QStringLiteral("Wt")}};
    for (int n = 1; n <= IlePrzemian; ++n) {
        const TWynikPrzemiany& w = WynikiPrzemian[n];
        e << EtykietaPrzemiany(n);
        qt << Wartosc(w.Qt);
        // Comes after both lists have grown, so process 21 is missing from the table but not from
        // the labels and Qt values.
        if (n > kMaksWierszyTabeli)
            continue;
        std::array<QString, 5> wiersz{e.back(), Wartosc(w.Qt), Wartosc(w.Qs), Wartosc(w.Ql), Wartosc(w.W)};
        for (int k = 1; k < 5; ++k)
            if (wiersz[k].isEmpty())
                wiersz[k] = QStringLiteral("-");
        wiersze.push_back(wiersz);
    }
    etykiety = e.join(u'|');
    wartosciQt = qt.join(u'|');

    // The heading is the first row, so its words count towards the widths too.
    std::array<int, 5> szer{};
    for (const auto& w : wiersze)
        for (int k = 0; k < 5; ++k)
            szer[k] = std::max(szer[k], static_cast<int>(w[k].size()));
    const bool ip = core::CzyIP();
    tabela = Wybierz("Moce sekcji (Qt/Qs/Ql w ", "Section loads (Qt/Qs/Ql in ")
             + (ip ? QStringLiteral("Btu/h") : QStringLiteral("kW")) + Wybierz(", wilgoc Wt w ", ", moisture Wt in ")
             + (ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h")) + QStringLiteral("):") + kLinia;
    for (const auto& w : wiersze) {
        tabela += QStringLiteral("| ") + DopelnijSpacjamiZPrawej(w[0], szer[0]);
        for (int k = 1; k < 5; ++k)
            tabela += QStringLiteral(" | ") + DopelnijSpacjamiZLewej(w[k], szer[k]);
        tabela += QStringLiteral(" |") + kLinia;
    }
}

void ZapiszWariant(const QString& nazwa)
{
    QString etykiety, qt, tabela;
    ZbudujTabeleMocySekcji(etykiety, qt, tabela);
    if (etykiety.isEmpty())
        return;
    QStringList qs, ql, wt;
    // Runs over the same processes as the table builder, blanks included, so these lists stay
    // level with the labels.
    for (int n = 1; n <= IlePrzemian; ++n) {
        qs << Wartosc(WynikiPrzemian[n].Qs);
        ql << Wartosc(WynikiPrzemian[n].Ql);
        wt << Wartosc(WynikiPrzemian[n].W);
    }
    const QString parametry = ParametryOstatniejAnalizy();
    QString wybrana = nazwa.trimmed();
    // The given name comes first, then NazwaAnalizy, then a number; the counter moves only when
    // that number is used.
    if (wybrana.isEmpty())
        wybrana = NazwaAnalizy;
    if (wybrana.isEmpty())
        wybrana = Wybierz("Wariant ", "Variant ") + QString::number(++LicznikWariantow);
    // Taken once nothing can return early any more, because a full bank loses its oldest variant
    // here.
    TWariant& w = NowySlot();
    w.Nazwa = wybrana;
    w.Tabela = tabela;
    w.Etykiety = etykiety;
    w.Qt = qt;
    w.Qs = qs.join(u'|');
    w.Ql = ql.join(u'|');
    w.Wt = wt.join(u'|');
    w.Parametry = parametry;
}

void DodajWariant(const QString& nazwa, const QString& etykiety, const QString& qt, const QString& qs)
{
    if (etykiety.isEmpty())
        return;
    TWariant& w = NowySlot();
    w.Nazwa = nazwa;
    w.Etykiety = etykiety;
    w.Qt = qt;
    w.Qs = qs;
}

bool ZapiszUkladyJakoWarianty(const QString& etykiety, const QString& wartosciQt)
{
    const QStringList e = etykiety.split(u'|');
    const QStringList qt = wartosciQt.split(u'|');
    std::array<QStringList, 2> et, wqt, wqs;
    for (int i = 0; i < e.size(); ++i) {
        // Labels count from 0 and results from 1, so the labels must come in chart order. A
        // missing value becomes "0" to hold its position.
        QString qs = i < IlePrzemian ? Wartosc(WynikiPrzemian[i + 1].Qs) : QString();
        if (qs.isEmpty())
            qs = QStringLiteral("0");
        // A label with a numbered suffix belongs to the second system, any other to the first.
        const int u = MaPrzyrostekNumeru(e[i]) ? 1 : 0;
        et[u] << e[i];
        wqt[u] << (i < qt.size() ? qt[i] : QStringLiteral("0"));
        wqs[u] << qs;
    }
    // Tested before anything is banked, so a chart with one system leaves the bank untouched.
    if (et[0].isEmpty() || et[1].isEmpty())
        return false;
    const QString drugie = et[1].join(u'|');
    QString przyrostek;
    // Takes the first suffix with a single digit: "CC_2->SA_2" gives "_2", the key looked up among
    // the saved layouts below.
    for (int i = 0; i + 1 < drugie.size(); ++i)
        if (drugie[i] == u'_' && drugie[i + 1].isDigit()) {
            przyrostek = QStringLiteral("_") + drugie[i + 1];
            break;
        }
    QString nazwa1 = Wybierz("Uklad 1", "System 1");
    QString nazwa2 = Wybierz("Uklad 2", "System 2");
    for (const TZapisanyUklad& u : ZapisaneUklady) {
        const QString wariant = u.NazwaWariantu.str();
        if (wariant.isEmpty())
            continue;
        // An empty key marks the first system's layout; a key of any other suffix adds to neither
        // name.
        if (u.Klucz.str().isEmpty())
            nazwa1 += QStringLiteral(" [") + wariant + u']';
        else if (u.Klucz.str() == przyrostek)
            nazwa2 += QStringLiteral(" [") + wariant + u']';
    }
    // The second system is banked last and so becomes the newest. On a full bank the two calls
    // drop the two oldest variants.
    DodajWariant(nazwa1, et[0].join(u'|'), wqt[0].join(u'|'), wqs[0].join(u'|'));
    DodajWariant(nazwa2, drugie, wqt[1].join(u'|'), wqs[1].join(u'|'));
    return true;
}

}  // namespace analysis
