// Comparison of two banked variants and the replies of the variant commands.
#include "analysis/messages.h"
#include "analysis/readers.h"
#include "analysis/variants.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "platform/numtext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace analysis {

namespace {

// Compares two stored variants section by section and builds the whole reply as one text: a table,
// totals, an energy verdict and, when source data are given, a cost verdict. Each slot is unpacked
// from its '|'-separated strings into a side with parallel lists, whose loads are summed by kind
// before the rows are made. The rows then add up the cost of each side, so the cost text has to
// come after them. The command replies at the end decide what is banked in BuforWariantow first,
// and a comparison they start takes the two newest slots.
const QString kLinia = QStringLiteral("\r\n");
// Limits the data rows; the heading row comes on top of it.
constexpr int kMaksWierszy = 41;

// Zadna marks a process that is left out of the rows and the sums, such as recovery, mixing or
// supply to room.
enum class TRodzaj { Zadna, Chlodzenie, Grzanie, Nawilzanie, Osuszanie };

// Looks for the marker anywhere in the label, case-sensitively, and the first match in this order
// wins. A label without a marker gives Zadna.
TRodzaj RodzajSekcji(const QString& etykieta)
{
    if (etykieta.contains(QLatin1String(">CC")))
        return TRodzaj::Chlodzenie;
    if (etykieta.contains(QLatin1String(">HC")))
        return TRodzaj::Grzanie;
    if (etykieta.contains(QLatin1String(">HU")))
        return TRodzaj::Nawilzanie;
    if (etykieta.contains(QLatin1String(">DH")))
        return TRodzaj::Osuszanie;
    return TRodzaj::Zadna;
}

QString TekstRodzaju(TRodzaj r)
{
    switch (r) {
    case TRodzaj::Chlodzenie: return Wybierz("chlodzenie", "cooling");
    case TRodzaj::Grzanie: return Wybierz("grzanie", "heating");
    case TRodzaj::Nawilzanie: return Wybierz("nawilzanie", "humidification");
    case TRodzaj::Osuszanie: return Wybierz("osuszanie (regen.)", "drying (regen.)");
    case TRodzaj::Zadna: break;
    }
    return {};
}

// A value that is not finite becomes 0, which the cost code treats as not given because it asks
// for values above 0.
double Odczytaj(const QString& prosba, const char* klucz)
{
    const double v = OdczytajLiczbePoSlowie(prosba, QString::fromLatin1(klucz));
    return std::isfinite(v) ? v : 0.0;
}

// One banked slot with its labels stripped of number suffixes.
struct TStrona {
    // Parallel lists: index i means the same section in all three. The value lists may be shorter
    // than the labels, so Energia checks their length.
    QStringList Etykiety, Qt, Qs;
    double Suma[3] = {0, 0, 0};  // cooling, heating, (de)humidification
    // Added to row by row while the table is built, so it is complete only after the last row.
    double Koszt = 0;

    // Returns the first match, ignoring case, or -1. With duplicated sections the later ones are
    // never found this way, which is one reason for the warning in PorownajWarianty.
    int Znajdz(const QString& etykieta) const
    {
        for (int i = 0; i < Etykiety.size(); ++i)
            if (Etykiety[i].compare(etykieta, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // Gives the section's load as an absolute value, 0 when the list has no entry for it. A >DH
    // section with a noticeable Qs is treated as a desiccant dryer and gets its regeneration heat
    // instead: Qs = -3 gives 3 / 0.75 = 4. The flag is only ever raised, so one variable can
    // gather the answer over many calls. The index must be valid for Etykiety.
    double Energia(int i, bool& sorpcyjny) const
    {
        const double qt = i < Qt.size() ? std::abs(TekstNaLiczbe(Qt[i])) : 0.0;
        const double qs = i < Qs.size() ? std::abs(TekstNaLiczbe(Qs[i])) : 0.0;
        if (Etykiety[i].contains(QLatin1String(">DH")) && qs > 0.005) {
            sorpcyjny = true;
            return qs / 0.75;
        }
        return qt;
    }
    // Compares each section that carries a load with all later labels. Repeated recovery or mixing
    // labels do not count, since those sections stay out of the sums.
    bool Dubel() const
    {
        for (int i = 0; i < Etykiety.size(); ++i)
            if (RodzajSekcji(Etykiety[i]) != TRodzaj::Zadna)
                for (int j = i + 1; j < Etykiety.size(); ++j)
                    if (Etykiety[i].compare(Etykiety[j], Qt::CaseInsensitive) == 0)
                        return true;
        return false;
    }
};

// Slots are numbered from 1; a number outside the range gives an empty side, which
// PorownajWarianty handles as a variant without sections.
TStrona Strona(int slot)
{
    TStrona s;
    if (slot < 1 || slot > kMaksWariantow)
        return s;
    const TWariant& w = BuforWariantow.Sloty[slot];
    // Splitting an empty string yields one empty element, which would become a nameless section.
    // The value lists need no such test, as the loops run over the labels.
    if (!w.Etykiety.isEmpty())
        for (const QString& e : w.Etykiety.split(u'|'))
            s.Etykiety << UsunPrzyrostkiNumerow(e);
    s.Qt = w.Qt.split(u'|');
    s.Qs = w.Qs.split(u'|');
    return s;
}

}  // namespace

// Keys that are absent leave 0. The currency is the text after "waluta=" up to the next space, cut
// to 6 characters: "waluta=PLN cenachl=0.9" gives "PLN". The key is matched in lower case only.
TDaneKosztow CzytajDaneKosztow(const QString& prosba)
{
    TDaneKosztow d;
    d.SprChl = Odczytaj(prosba, "sprchl");
    d.SprGrz = Odczytaj(prosba, "sprgrz");
    d.CenaChl = Odczytaj(prosba, "cenachl");
    d.CenaGrz = Odczytaj(prosba, "cenagrz");
    const int p = prosba.indexOf(QLatin1String("waluta="));
    if (p >= 0) {
        // 7 is the length of "waluta=".
        const int od = p + 7;
        int koniec = od;
        while (koniec < prosba.size() && prosba[koniec] != u' ')
            ++koniec;
        d.Waluta = prosba.mid(od, std::min(koniec - od, 6));
    }
    return d;
}

// Works in one pass over prepared sides: sums first, then rows with costs, then the texts that use
// both. A slot number out of range gives an empty name and an empty side. Sums and table are in
// the current unit system, while costs are worked out in kW.
QString PorownajWarianty(int a, int b, const QString& prosba)
{
    const bool ip = core::CzyIP();
    const QString jedn = ip ? QStringLiteral("Btu/h") : QStringLiteral("kW");
    const QString nazwaA = a >= 1 && a <= kMaksWariantow ? BuforWariantow.Sloty[a].Nazwa : QString();
    const QString nazwaB = b >= 1 && b <= kMaksWariantow ? BuforWariantow.Sloty[b].Nazwa : QString();
    QString t = Wybierz("POROWNANIE MOCY Qt [", "Qt LOAD COMPARISON [") + jedn + QStringLiteral("]:  A = ") + nazwaA
                + QStringLiteral(",  B = ") + nazwaB
                + Wybierz("  (moce jako wartosci bezwzgledne)", "  (loads as absolute values)") + kLinia;

    const TDaneKosztow k = CzytajDaneKosztow(prosba);
    // A source counts only with both its efficiency and its price above 0, which also keeps the
    // divisors in koszt away from zero. One complete pair is enough to open the cost columns.
    const bool kosztChl = k.SprChl > 0 && k.CenaChl > 0;
    const bool kosztGrz = k.SprGrz > 0 && k.CenaGrz > 0;
    const bool koszty = kosztChl || kosztGrz;

    TStrona A = Strona(a), B = Strona(b);
    bool sorpcyjny = false;
    // Fills the sums of both sides before any row is made, so the totals also cover sections that
    // the row limit keeps out of the table. Humidification and drying share the third sum.
    for (TStrona* s : {&A, &B})
        for (int i = 0; i < s->Etykiety.size(); ++i) {
            const TRodzaj r = RodzajSekcji(s->Etykiety[i]);
            if (r == TRodzaj::Zadna)
                continue;
            const double e = s->Energia(i, sorpcyjny);
            s->Suma[r == TRodzaj::Chlodzenie ? 0 : r == TRodzaj::Grzanie ? 1 : 2] += e;
        }
    // Checked per side, since the same section in both A and B is the normal case.
    if (A.Dubel() || B.Dubel())
        t += Wybierz("UWAGA: migawka wariantu zawiera ZDUBLOWANE sekcje (na wykresie bylo kilka ukladow naraz) - "
                     "porownanie moze laczyc dwa systemy. Narysuj kazdy wariant OSOBNO (wyczysc wykres) i porownaj "
                     "ponownie.",
                     "WARNING: a variant snapshot contains DUPLICATED sections (several systems were on the chart at "
                     "once) - the comparison may merge two systems. Draw each variant SEPARATELY (clear the chart) and "
                     "compare again.")
             + kLinia;

    // The cost of a section's value on one side; false when its source data are missing.
    bool wykluczono = false;
    // Anything but cooling is charged to the heat source, humidification and drying included. A
    // cooling load of 10 kW at price 0.9 and efficiency 3 costs 10 * 0.9 / 3 = 3.00 per hour. The
    // amount is added to the side as well as written in the cell.
    const auto koszt = [&](TRodzaj r, double wartosc, TStrona& s, QString& komorka) {
        // Prices are per kWh, so a load in Btu/h is converted before the cost is worked out.
        const double kW = ip ? BTU2Q(wartosc) : wartosc;
        if (r == TRodzaj::Chlodzenie ? kosztChl : kosztGrz) {
            const double c = r == TRodzaj::Chlodzenie ? kW * k.CenaChl / k.SprChl : kW * k.CenaGrz / k.SprGrz;
            s.Koszt += c;
            komorka = LiczbaZaokraglona(c, 2);
        } else {
            komorka = QStringLiteral("-");
            wykluczono = true;
        }
    };

    std::vector<QStringList> wiersze;
    QStringList naglowek{Wybierz("Sekcja", "Section"), Wybierz("proces", "process"), QStringLiteral("A"),
                         QStringLiteral("B"), Wybierz("roznica", "diff")};
    // The two cost columns go between the difference and the verdict, and each row must add its
    // cells under the same condition, or the cells would slip under the wrong headings.
    if (koszty) {
        if (k.Waluta.isEmpty())
            naglowek << Wybierz("koszt A/h", "cost A/h") << Wybierz("koszt B/h", "cost B/h");
        else
            naglowek << Wybierz("koszt A [", "cost A [") + k.Waluta + QStringLiteral("/h]")
                     << Wybierz("koszt B [", "cost B [") + k.Waluta + QStringLiteral("/h]");
    }
    naglowek << Wybierz("wniosek", "verdict");
    wiersze.push_back(naglowek);
    const QString kreska = QStringLiteral("-");
    // Takes the desiccant flag from the repeated Energia calls; sorpcyjny was already settled by
    // the summing loop.
    bool dummy = false;
    // An index of -1 means that the side lacks the section: its load cell shows a dash and so does
    // the difference, which is B minus A and therefore negative when B needs less.
    const auto wiersz = [&](const QString& etykieta, TRodzaj r, int ia, int ib) {
        const double va = ia >= 0 ? A.Energia(ia, dummy) : 0;
        const double vb = ib >= 0 ? B.Energia(ib, dummy) : 0;
        QStringList w{etykieta, TekstRodzaju(r), ia >= 0 ? LiczbaZaokraglona(va, 2) : kreska,
                      ib >= 0 ? LiczbaZaokraglona(vb, 2) : kreska,
                      ia >= 0 && ib >= 0 ? LiczbaZaokraglona(vb - va, 2) : kreska};
        if (koszty) {
            QString ka = kreska, kb = kreska;
            if (ia >= 0)
                koszt(r, va, A, ka);
            if (ib >= 0)
                koszt(r, vb, B, kb);
            w << ka << kb;
        }
        // Absence is tested first, because a missing side holds 0 and would otherwise read as a
        // lower load. The band of 0.005 is half of the last printed digit: 12.00 against 11.98 is
        // lower in B, 12.000 against 12.003 is no change.
        if (ib < 0)
            w << Wybierz("brak w B", "absent in B");
        else if (ia < 0)
            w << Wybierz("brak w A", "absent in A");
        else if (vb < va - 0.005)
            w << Wybierz("w B MNIEJSZA", "LOWER in B");
        else if (vb > va + 0.005)
            w << Wybierz("w B WIEKSZA", "HIGHER in B");
        else
            w << Wybierz("bez zmian", "no change");
        // The heading is already in the list, so this lets in 41 data rows. A row dropped here has
        // still added its cost above.
        if (static_cast<int>(wiersze.size()) <= kMaksWierszy)
            wiersze.push_back(w);
    };
    // Goes through the sections of A in their order, paired with B where possible; the second loop
    // adds only those that A lacks, so a shared section is not listed again.
    for (int i = 0; i < A.Etykiety.size(); ++i) {
        const TRodzaj r = RodzajSekcji(A.Etykiety[i]);
        if (r != TRodzaj::Zadna)
            wiersz(A.Etykiety[i], r, i, B.Znajdz(A.Etykiety[i]));
    }
    for (int i = 0; i < B.Etykiety.size(); ++i) {
        const TRodzaj r = RodzajSekcji(B.Etykiety[i]);
        if (r != TRodzaj::Zadna && A.Znajdz(B.Etykiety[i]) < 0)
            wiersz(B.Etykiety[i], r, -1, i);
    }

    // Widths need all the rows, so nothing is printed before this point. The vector has one entry
    // per heading, hence no row may have more cells than the heading.
    std::vector<int> szer(naglowek.size(), 0);
    for (const QStringList& w : wiersze)
        for (int c = 0; c < w.size(); ++c)
            szer[c] = std::max(szer[c], static_cast<int>(w[c].size()));
    for (const QStringList& w : wiersze) {
        t += QStringLiteral("| ");
        for (int c = 0; c < w.size(); ++c) {
            // The section, process and verdict columns are padded on the right, the numeric ones
            // on the left so that their digits line up.
            const bool tekst = c < 2 || c == w.size() - 1;
            if (c > 0)
                t += QStringLiteral(" | ");
            t += tekst ? DopelnijSpacjamiZPrawej(w[c], szer[c]) : DopelnijSpacjamiZLewej(w[c], szer[c]);
        }
        t += QStringLiteral(" |") + kLinia;
    }

    t += Wybierz("(pominieto: odzysk i mieszanie - odzyskuja energie za darmo - oraz przemiane nawiewu do "
                 "pomieszczenia: to asymilacja zyskow, nie moc sekcji centrali)",
                 "(omitted: recovery and mixing - they recover energy for free - and the supply-to-room process: it "
                 "is gain assimilation, not an AHU section load)")
         + kLinia;
    if (sorpcyjny)
        t += Wybierz("(osuszacz SORPCYJNY: energia = Qs/0,75 - szacowane cieplo regeneracji rotora goracym powietrzem "
                     "przy zalozonej sprawnosci 75%; nie dotyczy osuszacza kondensacyjnego)",
                     "(DESICCANT dehumidifier: energy = Qs/0.75 - estimated rotor regeneration heat with hot air at an "
                     "assumed 75% effectiveness; does not apply to a condensing dehumidifier)")
             + kLinia;

    const auto z1 = [](double v) { return LiczbaZaokraglona(v, 1); };
    t += Wybierz("SUMY [", "TOTALS [") + jedn + Wybierz("]: chlodzenie A=", "]: cooling A=") + z1(A.Suma[0])
         + QStringLiteral(" / B=") + z1(B.Suma[0]) + Wybierz(";  grzanie A=", ";  heating A=") + z1(A.Suma[1])
         + QStringLiteral(" / B=") + z1(B.Suma[1]);
    // The third sum is printed only when one side has a noticeable value, but it is part of the
    // grand totals below in any case.
    if (A.Suma[2] > 0.005 || B.Suma[2] > 0.005)
        t += Wybierz(";  nawilzanie/osuszanie A=", ";  (de)humidification A=") + z1(A.Suma[2])
             + QStringLiteral(" / B=") + z1(B.Suma[2]);
    t += u'.' + kLinia;

    const double ta = A.Suma[0] + A.Suma[1] + A.Suma[2];
    const double tb = B.Suma[0] + B.Suma[1] + B.Suma[2];
    // Takes the smaller total first, and the percentage is relative to the larger one: 15 against
    // 20 is less by 5, that is 25%. The floor of 0.001 keeps the division defined even for a zero
    // total.
    const auto werdykt = [&](const QString& lepszy, const QString& nazwa, double mniej, double wiecej) {
        const double p = numtext::RoundHalfEven((wiecej - mniej) / std::max(wiecej, 0.001) * 100.0, 0);
        return Wybierz("WERDYKT: bardziej energooszczedny jest wariant ", "VERDICT: the more energy-efficient variant is ")
               + lepszy + QStringLiteral(" (") + nazwa + QStringLiteral("): ") + z1(mniej) + QStringLiteral(" vs ")
               + z1(wiecej) + u' ' + jedn
               + Wybierz(" lacznej mocy sekcji - mniej o ", " total section load - less by ") + z1(wiecej - mniej)
               + u' ' + jedn + QStringLiteral(" (") + numtext::FloatToStr(p) + QStringLiteral("%).");
    };
    // The band of 0.05 is half of the last digit in the totals, which have one decimal, so a
    // winner is not named for a difference lost in rounding.
    if (tb < ta - 0.05)
        t += werdykt(QStringLiteral("B"), nazwaB, tb, ta);
    else if (ta < tb - 0.05)
        t += werdykt(QStringLiteral("A"), nazwaA, ta, tb);
    else
        t += Wybierz("WERDYKT: oba warianty maja praktycznie identyczna laczna moc sekcji.",
                     "VERDICT: both variants have practically identical total section load.");

    // Without a complete efficiency and price pair there are no cost sums to show, and the reply
    // ends with a note on which data to provide.
    if (koszty) {
        const QString naGodzine = k.Waluta.isEmpty()
                                      ? Wybierz("na godzine (w walucie podanej ceny)", "per hour (in the price currency)")
                                      : k.Waluta + QStringLiteral("/h");
        t += kLinia
             + Wybierz("KOSZT eksploatacji (koszt = energia x cena / sprawnosc; EER chlodu=",
                       "OPERATING COST (cost = energy x price / efficiency; cooling EER=")
             + numtext::FloatToStr(k.SprChl) + Wybierz(", spr. ciepla=", ", heat source eff=")
             + numtext::FloatToStr(k.SprGrz) + QStringLiteral("): A = ") + LiczbaZaokraglona(A.Koszt, 2) + u' '
             + naGodzine + QStringLiteral(",  B = ") + LiczbaZaokraglona(B.Koszt, 2) + u' ' + naGodzine + u'.';
        // Set when at least one section had no complete source data, for example when only the
        // cooling pair was given and a heating section exists. The note tells the reader that the
        // cost totals are partial.
        if (wykluczono)
            t += kLinia
                 + Wybierz("(sekcje oznaczone \"-\" nie maja danych swojego zrodla - nie weszly do sumy kosztow)",
                           "(sections marked \"-\" lack their source data - excluded from the cost totals)");
        t += kLinia;
        // Costs are printed with two decimals, so the band is 0.005 here and not the 0.05 used for
        // loads.
        if (B.Koszt < A.Koszt - 0.005)
            t += Wybierz("WERDYKT KOSZTOWY: tanszy w eksploatacji jest wariant B.",
                         "COST VERDICT: variant B is cheaper to run.");
        else if (A.Koszt < B.Koszt - 0.005)
            t += Wybierz("WERDYKT KOSZTOWY: tanszy w eksploatacji jest wariant A.",
                         "COST VERDICT: variant A is cheaper to run.");
        else
            t += Wybierz("WERDYKT KOSZTOWY: koszty obu wariantow sa praktycznie rowne.",
                         "COST VERDICT: both variants cost practically the same to run.");
    } else {
        t += kLinia
             + Wybierz("UWAGA KOSZTOWA: \"bardziej energooszczedny\" NIE oznacza \"tanszy w eksploatacji\" - o koszcie "
                       "decyduja sprawnosci zrodel i ceny energii. Moge ROZBUDOWAC te tabele o KOSZTY - podaj: "
                       "sprawnosc zrodla chlodu (EER), sprawnosc zrodla ciepla oraz ceny energii dla obu (np. "
                       "\"porownaj koszty: EER 3, sprawnosc ciepla 0.9, prad 0.9 zl/kWh, cieplo 0.4 zl/kWh\").",
                       "COST NOTE: \"more energy-efficient\" does NOT mean \"cheaper to run\" - source efficiencies "
                       "and energy prices decide. I can EXTEND this table with COSTS - provide: cold source efficiency "
                       "(EER), heat source efficiency and the energy prices for both (e.g. \"compare costs: EER 3, "
                       "heat eff 0.9, electricity 0.9/kWh, heat 0.4/kWh\").");
    }
    return t;
}

// Refuses an empty chart before anything is stored. The reply reads the name and the count after
// the save, taking slot LiczbaWariantow as the newest one.
QString OdpowiedzZapiszWariant()
{
    if (IlePrzemian < 1)
        return Wybierz("Nie ma czego zapisac - brak przemian na wykresie.",
                       "Nothing to save - no processes on the chart.");
    ZapiszWariant(QString());
    return Wybierz("Zapisano jako ", "Saved as ") + u'"' + BuforWariantow.Sloty[LiczbaWariantow].Nazwa + u'"'
           + Wybierz(". Wariantow w buforze: ", ". Variants in buffer: ") + QString::number(LiczbaWariantow) + u'.';
}

// Lists slots from 1 up to LiczbaWariantow; slot 0 is not used.
QString OdpowiedzListaWariantow()
{
    if (LiczbaWariantow < 1)
        return Wybierz("Bufor wariantow jest pusty. Kazda \"analiza system nowy ...\" bankuje poprzedni uklad; mozesz "
                       "tez zapisac recznie: \"zapisz wariant\".",
                       "The variant buffer is empty. Each \"analiza system nowy ...\" banks the previous layout; you "
                       "can also save one manually: \"zapisz wariant\".");
    QString t = Wybierz("Zapisane warianty:", "Stored variants:");
    for (int k = 1; k <= LiczbaWariantow; ++k)
        t += kLinia + QStringLiteral("  ") + QString::number(k) + QStringLiteral(". ") + BuforWariantow.Sloty[k].Nazwa;
    return t;
}

// Banks what is on the chart first, then compares the two newest slots. The optional porownano is
// true only when a comparison is returned, not the request for a second variant.
QString OdpowiedzPorownanieWariantow(const QString& prosba, bool* porownano)
{
    if (porownano)
        *porownano = false;
    if (IlePrzemian > 0) {
        QString etykiety, qt, tabela;
        ZbudujTabeleMocySekcji(etykiety, qt, tabela);
        // When this succeeds the chart itself has supplied the variants, so the comparison follows
        // at once and the single save below is skipped.
        if (ZapiszUkladyJakoWarianty(etykiety, qt)) {
            if (porownano)
                *porownano = true;
            return PorownajWarianty(LiczbaWariantow - 1, LiczbaWariantow, prosba);
        }
        // The current layout is saved only if its labels or loads differ from the newest slot.
        // Without this test, asking twice would store the same chart again and compare it with
        // itself. The null test must stay first in the condition, as the buffer may be empty.
        const TWariant* ostatni = LiczbaWariantow > 0 ? &BuforWariantow.Sloty[LiczbaWariantow] : nullptr;
        if (!ostatni || ostatni->Etykiety != etykiety || ostatni->Qt != qt)
            ZapiszWariant(QString());
    }
    // Reached with an empty chart too, in which case two variants stored earlier are enough.
    if (LiczbaWariantow < 2)
        return Wybierz("Do porownania potrzebne sa DWA warianty. Wykonaj drugi uklad (\"analiza system nowy ...\") "
                       "albo zapisz recznie (\"zapisz wariant\"), a potem powtorz porownanie.",
                       "Two variants are needed. Run a second layout (\"analiza system nowy ...\") or save one "
                       "manually (\"zapisz wariant\"), then compare again.");
    if (porownano)
        *porownano = true;
    return PorownajWarianty(LiczbaWariantow - 1, LiczbaWariantow, prosba);
}

// The builder fills three texts, and only the finished table is needed here. Nothing is banked by
// this reply itself.
QString OdpowiedzTabelaMocy()
{
    QString etykiety, qt, tabela;
    ZbudujTabeleMocySekcji(etykiety, qt, tabela);
    return tabela;
}

}  // namespace analysis
