// The data sheet's capacity summary: every described capacity is recorded
// while the sections are written, then printed per season, per variant or for
// the whole unit with totals of heating, cooling, humidification, condensate,
// electric power and gas; a variant sheet then compares the first two
// variants section by section and names the one with the lower total load.
#include "reports/data_sheet.h"

#include "physics/converters.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <cmath>

namespace reports {

namespace {

double Liczba(double v) { return std::isnan(v) ? 0 : v; }

bool Pasuje(const TWpisPodsumowania& w, std::optional<int> sezon, std::optional<int> lancuch)
{
    const bool sezonOk = !sezon || w.Sezon == *sezon || w.Sezon == -1;
    return sezonOk && (!lancuch || w.Lancuch == *lancuch);
}

void Pogrubiona9(TStanKarty& s, const QString& t) { s.Doc->Tekst(t, 9, true, Qt::black); }

bool Sekcja3do6(int rodzaj) { return rodzaj >= 3 && rodzaj <= 6; }

}  // namespace

void DodajDoPodsumowania(TStanKarty& s, int rodzaj, const QString& nazwa, const QString& etykieta, double pel,
                         double wt, double qs, double qt)
{
    if (s.Podsumowanie.size() >= size_t(kMaksPodsumowania)) return;
    TWpisPodsumowania w;
    w.Sezon = s.Sezon;
    w.Lancuch = s.NumerLancucha;
    w.Rodzaj = rodzaj;
    w.Nazwa = nazwa;
    w.Etykieta = etykieta;
    w.Qt = Liczba(qt);
    w.Qs = Liczba(qs);
    w.Wt = Liczba(wt);
    w.Pel = (std::isnan(pel) || pel < 0) ? 0 : pel;
    s.Podsumowanie.push_back(w);
}

void UstawGazOstatniego(TStanKarty& s, double gaz)
{
    if (s.Podsumowanie.empty()) return;
    s.Podsumowanie.back().Gaz = (std::isnan(gaz) || gaz < 0) ? 0 : gaz;
}

QString BezJednostki(const QString& wartosc, const QString& jednostka)
{
    QString w = wartosc;
    if (!jednostka.isEmpty()) w.remove(jednostka);
    return w.trimmed();
}

QString NazwaProcesuSekcji(const TStanKarty& s, int rodzaj)
{
    switch (rodzaj) {
    case 3: return TekstKarty(s, {"chlodzenie", "cooling"});
    case 4: return TekstKarty(s, {"grzanie", "heating"});
    case 5: return TekstKarty(s, {"nawilzanie", "humidification"});
    case 6: return TekstKarty(s, {"osuszanie (regen.)", "drying (regen.)"});
    default: return {};
    }
}

bool TabelaMocySekcji(TStanKarty& s, std::optional<int> sezon, const QString& tytul, std::optional<int> lancuch)
{
    std::vector<const TWpisPodsumowania*> wpisy;
    for (const TWpisPodsumowania& w : s.Podsumowanie)
        if (Pasuje(w, sezon, lancuch)) wpisy.push_back(&w);
    if (wpisy.empty()) return false;
    TPdfDoc& d = *s.Doc;
    d.Zarezerwuj(d.MmY(26) + int(wpisy.size()) * d.MmY(5));
    d.Tekst(tytul, 10, true, Qt::black);
    d.TabelaStart({TekstKarty(s, {"Sekcja", "Section"}), TekstKarty(s, {"Rodzaj sekcji", "Section type"}),
                   QStringLiteral("Qt [") + s.JQ + QLatin1Char(']'), QStringLiteral("Qs [") + s.JQ + QLatin1Char(']'),
                   QStringLiteral("wt [") + s.JM + QLatin1Char(']'), QStringLiteral("P el. [") + s.JQ + QLatin1Char(']')},
                  {0.11, 0.35, 0.14, 0.14, 0.13, 0.13}, 8, true);
    double grzanie = 0, chlodzenie = 0, nawilzanie = 0, osuszanie = 0, pel = 0, gaz = 0;
    for (const TWpisPodsumowania* w : wpisy) {
        d.TabelaWiersz({w->Nazwa, w->Etykieta, BezJednostki(TekstMocy(s, w->Qt), s.JQ),
                        BezJednostki(TekstMocy(s, w->Qs), s.JQ), BezJednostki(TekstStrumieniaMasy(s, w->Wt), s.JM),
                        BezJednostki(TekstMocy(s, w->Pel), s.JQ)},
                       false);
        pel += w->Pel;
        gaz += w->Gaz;
        if (!Sekcja3do6(w->Rodzaj) && w->Rodzaj != 10) continue;
        if (w->Qt > 0.005) grzanie += w->Qt;
        if (w->Qt < -0.005) chlodzenie -= w->Qt;
        if (w->Wt > 0.0005) nawilzanie += w->Wt;
        if (w->Wt < -0.0005) osuszanie -= w->Wt;
    }
    d.TabelaKoniec();
    d.Odstep(1);
    Pogrubiona9(s, TekstKarty(s, {"   RAZEM moc grzewcza do zainstalowania: ", "   TOTAL heating capacity to install: "}) +
                       TekstMocy(s, grzanie) + TekstKarty(s, {";   moc chlodnicza: ", ";   cooling capacity: "}) +
                       TekstMocy(s, chlodzenie));
    Pogrubiona9(s, TekstKarty(s, {"   RAZEM wydajnosc nawilzania: ", "   TOTAL humidification: "}) +
                       TekstStrumieniaMasy(s, nawilzanie) +
                       TekstKarty(s, {";   ilosc odebranej wilgoci (kondensat): ", ";   moisture removed (condensate): "}) +
                       TekstStrumieniaMasy(s, osuszanie));
    Pogrubiona9(s, TekstKarty(s, {"   RAZEM szacowany pobor mocy elektrycznej: ", "   TOTAL estimated electric power input: "}) +
                       TekstMocy(s, pel) +
                       TekstKarty(s, {"  (wg rodzajow zrodel wybranych w oknie danych karty)",
                                      "  (according to the source types selected in the input dialog)"}));
    if (gaz > 0.001)
        Pogrubiona9(s, TekstKarty(s, {"   RAZEM zuzycie gazu ziemnego (nawilzanie parowe gazowe): ",
                                      "   TOTAL natural gas consumption (gas-fired steam humidification): "}) +
                           numtext::FixedStr(gaz, 2) + QStringLiteral(" m3/h"));
    d.Odstep(2);
    return true;
}

void PodsumowanieKarty(TStanKarty& s)
{
    if (s.Podsumowanie.empty()) return;
    TPdfDoc& d = *s.Doc;
    d.Odstep(3);
    d.Tekst(TekstKarty(s, {"PODSUMOWANIE - MOCE SEKCJI", "SUMMARY - SECTION CAPACITIES"}), 11, true, Qt::black);
    TekstZawijany(s,
                  TekstKarty(s, {"Konwencja znakow: Qt/Qs dodatnie = moc ODDANA powietrzu (grzanie), ujemne = moc "
                                 "ODEBRANA (chlodzenie); wt dodatnie = nawilzanie, ujemne = osuszanie lub wykroplony "
                                 "kondensat.",
                                 "Sign convention: positive Qt/Qs = heat ADDED to the air, negative = heat REMOVED "
                                 "(cooling); positive wt = humidification, negative = dehumidification or condensate."}),
                  9);
    d.Odstep(1.5);
    if (s.Wariantowa) {
        for (int i = 0; i < int(s.We.Lancuchy.size()); ++i)
            TabelaMocySekcji(s, std::nullopt, TekstKarty(s, {"WARIANT: ", "VARIANT: "}) + NazwaWariantu(s, i), i + 1);
    } else {
        bool lato = false, zima = false;
        for (const TWpisPodsumowania& w : s.Podsumowanie) {
            lato = lato || w.Sezon == 1;
            zima = zima || w.Sezon == 0;
        }
        if (lato && zima) {
            TabelaMocySekcji(s, 1, TekstKarty(s, {"LATO", "SUMMER"}), std::nullopt);
            TabelaMocySekcji(s, 0, TekstKarty(s, {"ZIMA", "WINTER"}), std::nullopt);
        } else {
            TabelaMocySekcji(s, std::nullopt, TekstKarty(s, {"Wszystkie sekcje ukladu", "All unit sections"}),
                             std::nullopt);
        }
    }
    if (s.Wariantowa) PorownanieWariantow(s);
}

void PorownanieWariantow(TStanKarty& s)
{
    if (s.Podsumowanie.empty()) return;
    TPdfDoc& d = *s.Doc;
    const QString wariantA = NazwaWariantu(s, 0), wariantB = NazwaWariantu(s, 1);
    d.Odstep(3);
    d.Tekst(TekstKarty(s, {"POROWNANIE SYSTEMOW - MOCE SEKCJI (wartosci bezwzgledne)",
                           "SYSTEM COMPARISON - SECTION LOADS (absolute values)"}),
            11, true, Qt::black);
    const QString jQ = QStringLiteral(" [") + s.JQ + QLatin1Char(']');
    d.TabelaStart({TekstKarty(s, {"Sekcja", "Section"}), TekstKarty(s, {"Proces", "Process"}), wariantA + jQ,
                   wariantB + jQ, TekstKarty(s, {"roznica [", "diff ["}) + s.JQ + QLatin1Char(']')},
                  {0.16, 0.3, 0.18, 0.18, 0.18}, 8, true);
    auto podstawa = [&](const QString& nazwa) {
        const QString p = s.We.Przyrostek ? s.We.Przyrostek(nazwa) : QString();
        return nazwa.left(nazwa.size() - p.size());
    };
    auto obciazenie = [](const TWpisPodsumowania& w) {
        if (w.Rodzaj == 6 && std::abs(w.Qs) > 0.005) return std::abs(w.Qs) / 0.75;
        return std::abs(w.Qt);
    };
    auto moc = [&](double kw) { return numtext::FixedStr(s.SI ? kw : Q2BTU(kw), 2); };
    const QString kreska = QStringLiteral("-");
    std::vector<bool> dopasowany(s.Podsumowanie.size(), false);
    double sumaA = 0, sumaB = 0;
    for (const TWpisPodsumowania& a : s.Podsumowanie) {
        if (a.Lancuch != 1 || !Sekcja3do6(a.Rodzaj)) continue;
        const QString baza = podstawa(a.Nazwa);
        const double A = obciazenie(a);
        int znaleziony = -1;
        for (size_t j = 0; j < s.Podsumowanie.size() && znaleziony < 0; ++j) {
            const TWpisPodsumowania& b = s.Podsumowanie[j];
            if (b.Lancuch == 2 && !dopasowany[j] && b.Rodzaj == a.Rodzaj &&
                podstawa(b.Nazwa).compare(baza, Qt::CaseInsensitive) == 0)
                znaleziony = int(j);
        }
        if (znaleziony >= 0) {
            dopasowany[size_t(znaleziony)] = true;
            const double B = obciazenie(s.Podsumowanie[size_t(znaleziony)]);
            d.TabelaWiersz({baza, NazwaProcesuSekcji(s, a.Rodzaj), moc(A), moc(B), moc(B - A)});
            sumaB += B;
        } else {
            d.TabelaWiersz({baza, NazwaProcesuSekcji(s, a.Rodzaj), moc(A), kreska, kreska});
        }
        sumaA += A;
    }
    for (size_t j = 0; j < s.Podsumowanie.size(); ++j) {
        const TWpisPodsumowania& b = s.Podsumowanie[j];
        if (b.Lancuch != 2 || dopasowany[j] || !Sekcja3do6(b.Rodzaj)) continue;
        const double B = obciazenie(b);
        d.TabelaWiersz({podstawa(b.Nazwa), NazwaProcesuSekcji(s, b.Rodzaj), kreska, moc(B), kreska});
        sumaB += B;
    }
    d.TabelaKoniec();
    d.Odstep(1);
    Pogrubiona9(s, TekstKarty(s, {"   SUMA mocy sekcji:  ", "   TOTAL section loads:  "}) + wariantA +
                       QStringLiteral(" = ") + TekstMocy(s, sumaA) + QStringLiteral(";   ") + wariantB +
                       QStringLiteral(" = ") + TekstMocy(s, sumaB));
    if (sumaA >= sumaB - 0.05 && sumaB >= sumaA - 0.05) {
        Pogrubiona9(s, TekstKarty(s, {"   WERDYKT: oba warianty maja praktycznie identyczna laczna moc sekcji.",
                                      "   VERDICT: both variants have practically identical total section load."}));
    } else {
        const QString lepszy = sumaA < sumaB ? wariantA : wariantB;
        Pogrubiona9(s, s.Polski ? QStringLiteral("   WERDYKT: energetycznie korzystniejszy jest ") + lepszy +
                                      QLatin1Char('.')
                                : QStringLiteral("   VERDICT: ") + lepszy +
                                      QStringLiteral(" is the more energy-efficient system."));
    }
    TekstZawijany(
        s,
        TekstKarty(s, {"   Osuszacz sorpcyjny: energia = |Qs|/0,75 (cieplo regeneracji rotora przy sprawnosci 75%). "
                       "Odzysk i mieszanie pominieto - odzyskuja energie za darmo. UWAGA: \"bardziej "
                       "energooszczedny\" nie oznacza \"tanszy w eksploatacji\" - koszt = energia procesu x cena "
                       "nosnika energii / sprawnosc zrodla.",
                       "   Desiccant dehumidifier: energy = |Qs|/0.75 (rotor regeneration heat at 75% effectiveness). "
                       "Recovery and mixing omitted - they recover energy for free. NOTE: \"more energy-efficient\" "
                       "does not mean \"cheaper to run\" - cost = process energy x energy price / source efficiency."}),
        8);
}

}  // namespace reports
