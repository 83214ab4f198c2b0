// Hit tests by pixel distance to process segments and stored curves; the kind of
// a process from dT [K], dX [g/kg] and dH [kJ/kg] between its ends with the end
// state's relative humidity; hover texts chosen by the interface language.
#include "chart/chart_hit_test.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/process_lines.h"
#include "chart/protractor.h"
#include "chart/user_zones.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <cmath>

// Ends in chart pixels of the last process hit by ZnajdzOdcinekPrzemiany. They change only on a
// hit there; a miss leaves the previous ends in place, so read them only after a non-zero result.
QPoint OdcinekPrzemianyA, OdcinekPrzemianyB;
// Optional override for the choice of language. While it is null, PoJezyku falls back to
// core::CzyPolski().
QString (*WyborJezykaPodpowiedzi)(const QString& polski, const QString& angielski) = nullptr;

namespace {

// Both literals are decoded as UTF-8, so a text with non-ASCII letters must be stored as UTF-8 in
// the source. The choice is made on each call, so a change of language shows in the next hint.
QString PoJezyku(const char* pl, const char* en)
{
    // The override gets both texts and its answer is returned as it stands; core::CzyPolski() is
    // then not asked at all.
    if (WyborJezykaPodpowiedzi) return WyborJezykaPodpowiedzi(QString::fromUtf8(pl), QString::fromUtf8(en));
    return core::CzyPolski() ? QString::fromUtf8(pl) : QString::fromUtf8(en);
}

// Pixels of the ends of process n; false when it is not drawn or an end is missing.
bool KonceOdcinka(int n, QPoint& a, QPoint& b)
{
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    if (!pr.Rysuj) return false;
    // A process refers to its ends by point name, and the name is looked up on every call. Index 0
    // means that no point was found; both ends are checked before a or b is written, so a false
    // result leaves them untouched.
    const int s = OstatniPunktONazwie(pr.Punkt1), e = OstatniPunktONazwie(pr.Punkt2);
    if (s == 0 || e == 0) return false;
    int x = 0, y = 0;
    PunktNaEkran(Wykres.Punkty[s], x, y);
    a = {x, y};
    PunktNaEkran(Wykres.Punkty[e], x, y);
    b = {x, y};
    return true;
}

}  // namespace

// Returns the 1-based number of the first process whose straight segment lies within 6 pixels of
// (px, py), or 0. Where segments overlap, the lowest number wins, not the nearest segment.
int ZnajdzOdcinekPrzemiany(int px, int py)
{
    if (TrybBialejKartki) return 0;
    // Bounded by the number of processes in use and by the array limit, so a count above
    // MaksPrzemian can't run past the table.
    for (int n = 1; n <= IlePrzemian && n <= MaksPrzemian; ++n) {
        QPoint a, b;
        if (!KonceOdcinka(n, a, b)) continue;
        // The limit is inclusive: a distance of exactly 6 pixels is still a hit.
        if (OdlegloscOdOdcinka(px, py, a.x(), a.y(), b.x(), b.y()) <= 6) {
            OdcinekPrzemianyA = a;
            OdcinekPrzemianyB = b;
            return n;
        }
    }
    return 0;
}

// Widens the segment test to the stored curves. Straight segments of all processes are tried
// first, so a segment of process 5 wins over a curve of process 2. A hit on a curve returns the
// number but doesn't touch OdcinekPrzemianyA and OdcinekPrzemianyB.
int ZnajdzPrzemianePodKursorem(int px, int py)
{
    if (const int n = ZnajdzOdcinekPrzemiany(px, py)) return n;
    for (int n = 1; n <= MaksPrzemian; ++n) {
        if (!Wykres.Przemiany[n].Rysuj) continue;
        // The stored count is clamped to the capacity of the curve. Fewer than two points make no
        // segment, so such a curve is skipped.
        const int ile = std::min(IlePunktowKrzywej[n], MaksPunktowKrzywej);
        if (ile <= 1) continue;
        const auto& k = KrzywePrzemian[n];
        // Treats the curve as a polyline: each step tests the segment from point i-1 to point i,
        // so 4 points give 3 segments.
        for (int i = 1; i < ile; ++i)
            if (OdlegloscOdOdcinka(px, py, k[size_t(i - 1)].x(), k[size_t(i - 1)].y(), k[size_t(i)].x(), k[size_t(i)].y()) <= 6)
                return n;
    }
    return 0;
}

// Classifies the process from its end states alone, not from its stored name or results. The tests
// depend on their order: negligible change, then constant moisture, then humidification, then
// drying. Returns an empty string for a number out of range, a missing end or a process too short
// to judge.
QString NazwaPrzemiany(int n)
{
    // Must come before the table is indexed; a number above IlePrzemian counts as no process even
    // if the array has room for it.
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return {};
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    const int is = OstatniPunktONazwie(pr.Punkt1), ie = OstatniPunktONazwie(pr.Punkt2);
    if (is == 0 || ie == 0) return {};
    const TPunktWykresu& S = Wykres.Punkty[is];
    const TPunktWykresu& E = Wykres.Punkty[ie];
    const double dT = E.T - S.T;
    // X is held in kg/kg and the thresholds below are in g/kg: from 0.006 to 0.008 gives dX = 2.
    const double dX = 1000 * (E.X - S.X);
    const double dH = E.H - S.H;
    // Relative humidity of the end state at the current barometric pressure, so the same two
    // points can get another name after the pressure changes.
    const double rhE = wilgotnosc(E.X, cisnienie_nasycenia(E.T), CisnienieBarometryczne);
    // Both changes must be small to give up here. This also guarantees that the next line sees
    // |dT| of at least 0.2 K, so the sign of dT is meaningful there.
    if (std::fabs(dT) < 0.2 && std::fabs(dX) < 0.05) return {};
    if (std::fabs(dX) < 0.05) return dT > 0 ? PoJezyku("ogrzewanie", "heating") : PoJezyku("chlodzenie suche", "dry cooling");
    if (dX > 0) {
        // The enthalpy tolerance grows with the moisture added. For dX = 5 g/kg it is 0.4 * 5 +
        // 0.5 = 2.5 kJ/kg; a larger change of enthalpy, up or down, rules out the
        // constant-enthalpy names below.
        if (std::fabs(dH) > 0.4 * std::fabs(dX) + 0.5) {
            // Same idea for temperature: for dX = 5 g/kg the limit is 0.2 * 5 + 0.3 = 1.3 K. A
            // change of 0.5 K stays within it and is named isothermal, a change of 4 K is named
            // polytropic.
            if (std::fabs(dT) > 0.2 * std::fabs(dX) + 0.3)
                return PoJezyku("politropa (nawilzanie z grzaniem/chlodzeniem)",
                                "polytropic (humidification with heating/cooling)");
            return PoJezyku("nawilzanie parowe (izotermiczne)", "steam humidification (isothermal)");
        }
        if (rhE >= 0.93)
            return PoJezyku("chlodzenie adiabatyczne / nawilzanie wodne (h=const, koniec przy nasyceniu)",
                            "adiabatic cooling / water humidification (h=const, ends near saturation)");
        return PoJezyku("nawilzanie adiabatyczne (wodne, h=const)", "adiabatic water humidification (h=const)");
    }
    // Here dX is -0.05 g/kg or less, so the air is being dried. Warming by more than 0.2 K means
    // sorption, and a change within 0.2 K either way counts as isothermal.
    if (dT >= -0.2) {
        if (dT > 0.2) return PoJezyku("osuszanie sorpcyjne (adsorpcyjne)", "desiccant (adsorption) drying");
        return PoJezyku("politropa (osuszanie izotermiczne)", "polytropic (isothermal drying)");
    }
    // Only drying with cooling gets here. With dT = -16 K, dX = -3 g/kg and an end at 0.95
    // relative humidity, the first text is chosen; with an end at 0.70, the one below.
    if (rhE >= 0.85)
        return PoJezyku("osuszanie kondensacyjne / chlodzenie z odwilzaniem (koniec przy nasyceniu)",
                        "condensing dehumidification / wet cooling (ends near saturation)");
    return PoJezyku("chlodzenie z odwilzaniem / osuszanie kondensacyjne", "wet cooling / condensing dehumidification");
}

// Builds the hint line by line: name, air flow, the results that are filled in, and the recognised
// kind. The flow line is added for every valid number, so the text is empty only when n is out of
// range.
QString OpisPrzemianyPodKursorem(int n)
{
    if (n < 1 || n > MaksPrzemian) return {};
    const QChar cr('\r');
    const bool ip = core::CzyIP();
    QString s;
    // The name from PodajNazwePrzemiany takes precedence; the one stored with the process is used
    // only when that is empty.
    QString nazwa = PodajNazwePrzemiany(n);
    if (nazwa.isEmpty()) nazwa = Wykres.Przemiany[n].Nazwa.str().trimmed();
    if (!nazwa.isEmpty()) s += nazwa + cr;
    // V is kept in m³/h and converted only for display in IP.
    const double v = Wykres.Przemiany[n].V;
    if (ip) s += QStringLiteral("V=") + numtext::FixedStr(V2CFM(v), 0) + QStringLiteral("cfm") + cr;
    else s += QStringLiteral("V=") + numtext::FixedStr(v, 0) + QStringLiteral("m³/h") + cr;
    // These results are ready texts: only the unit label is switched below, with no conversion, so
    // they have to be in the interface's units already.
    const TWynikPrzemiany& w = WynikiPrzemian[n];
    const QString jc = ip ? QStringLiteral("BTU/h") : QStringLiteral("kW");
    const QString jw = ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h");
    // Appends one result line, or nothing when the text is blank, so a missing result leaves no
    // bare label. Labels are read as Latin-1.
    auto dopisz = [&](const char* etykieta, const QString& wartosc, const QString& jednostka) {
        const QString t = wartosc.trimmed();
        if (!t.isEmpty()) s += QString::fromLatin1(etykieta) + t + jednostka + cr;
    };
    dopisz("Qt=", w.Qt.str(), jc);
    dopisz("Qs=", w.Qs.str(), jc);
    dopisz("Ql=", w.Ql.str(), jc);
    dopisz("Wt=", w.W.str(), jw);
    // NazwaPrzemiany also rejects numbers above IlePrzemian, so this line can be absent although
    // the rest of the hint was built.
    const QString rodzaj = NazwaPrzemiany(n);
    if (!rodzaj.isEmpty()) s += PoJezyku("rozpoznanie: ", "detected: ") + rodzaj + cr;
    while (s.endsWith(cr)) s.chop(1);
    // Lines are joined with a single CR until this point, so that trailing breaks can be removed
    // one character at a time; they are widened to CR LF last.
    s.replace(cr, QStringLiteral("\r\n"));
    return s;
}

// Fixed texts, looked up in the current language on each call. The switch has no default branch; a
// value outside the listed kinds falls through to the empty string at the end.
QString TekstHintuWykresu(THintWykresu rodzaj)
{
    switch (rodzaj) {
    case THintWykresu::AutoukrywanieSchematu:
        return PoJezyku("Autoukrywanie schematu - wlaczone: schemat zwija sie do belki, gdy mysz odjedzie; najechanie "
                        "na belke rozwija go z powrotem.",
                        "Diagram auto-hide - when on, the diagram collapses to a small bar when the mouse moves away; "
                        "hovering the bar expands it again.");
    case THintWykresu::AutoukrywanieTabeli:
        return PoJezyku("Autoukrywanie tabeli - wlaczone: tabela zwija sie do belki, gdy mysz odjedzie; najechanie na "
                        "belke rozwija ja z powrotem.",
                        "Table auto-hide - when on, the table collapses to a small bar when the mouse moves away; "
                        "hovering the bar expands it again.");
    case THintWykresu::PinezkaSchematu:
        return PoJezyku("Pinezka schematu - odpieta: schemat stoi w miejscu EKRANU; zapieta: schemat PRZYPIETY DO "
                        "WYKRESU - jedzie razem z zoomem i przewijaniem.",
                        "Diagram pin - released: the diagram stays at its SCREEN position; pinned: the diagram is "
                        "ATTACHED TO THE CHART and moves with zoom and panning.");
    case THintWykresu::UchwytSchematu:
        return PoJezyku("Uchwyt schematu - przeciagnij, aby rozciagnac lub pomniejszyc caly schemat blokowy (bloki i "
                        "opisy skaluja sie razem z nim).",
                        "Diagram handle - drag to stretch or shrink the whole block diagram (blocks and labels scale "
                        "with it).");
    case THintWykresu::PinezkaTabeli:
        return PoJezyku("Pinezka - odpieta: tabela stoi w miejscu EKRANU (jak dotad); zapieta: tabela PRZYPIETA DO "
                        "WYKRESU - jedzie razem z zoomem i przewijaniem.",
                        "Pin - released: the table stays at its SCREEN position; pinned: the table is ATTACHED TO THE "
                        "CHART and moves with zoom and panning.");
    case THintWykresu::UchwytTabeli:
        return PoJezyku("Uchwyt - przeciagnij, aby rozciagnac lub pomniejszyc tabele (opisy skaluja sie razem z nia).",
                        "Handle - drag to stretch or shrink the table (labels scale with it).");
    case THintWykresu::PinezkaKatomierza: return PodpowiedzPinezkiKatomierza();
    case THintWykresu::Katomierz: return PodpowiedzKatomierza(QString());
    case THintWykresu::Przemiana:
        return PoJezyku("Kliknij, aby zaznaczyc; przeciagnij, aby przesunac cala przemiane; Delete usuwa (punkty "
                        "zostaja); przycisk koloru zmienia kolor linii.",
                        "Click to select; drag to move the whole process; Delete removes it (points stay); the colour "
                        "button changes the line colour.");
    case THintWykresu::LiniaSHR:
        return PoJezyku("LINIA SHR\r\nNachylenie odpowiada stosunkowi ciepla jawnego do calkowitego.\r\nKliknij, aby "
                        "zaznaczyc. Przeciagnij linie albo jej uchwyty.\r\nPrzycisk wyboru czcionki zmienia rozmiar "
                        "opisu, Delete usuwa.",
                        "SHR LINE\r\nThe slope corresponds to the sensible-to-total heat ratio.\r\nClick to select. "
                        "Drag the line or its handles.\r\nThe font button changes the label size, Delete removes it.");
    case THintWykresu::ElementTekstowy:
        return PoJezyku("Tekst - kliknij, aby zaznaczyc; przeciagnij, aby przesunac; dwuklik edytuje tresc; przycisk "
                        "wyboru czcionki zmienia czcionke i kolor; Delete usuwa.",
                        "Text - click to select; drag to move; double-click edits the content; the font button "
                        "changes font and colour; Delete removes it.");
    case THintWykresu::DymekKomentarza:
        return PoJezyku("Dymek komentarza - przeciagnij, aby przesunac; uchwyty zmieniaja rozmiar; dwuklik edytuje "
                        "tekst; przycisk wyboru czcionki (przy zaznaczonym dymku) zmienia czcionke; Delete usuwa.",
                        "Comment bubble - drag to move; the handles resize it; double-click edits the text; the font "
                        "button (with the bubble selected) changes the font; Delete removes it.");
    case THintWykresu::InnyElement:
        return PoJezyku("Element rysunkowy - kliknij, aby zaznaczyc; przeciagnij, aby przesunac; uchwyty rozciagaja; "
                        "przyciski koloru i grubosci zmieniaja wyglad; Delete usuwa.",
                        "Drawing element - click to select; drag to move; the handles stretch it; the colour and "
                        "thickness buttons change its look; Delete removes it.");
    }
    return {};
}

// The order of the tests is the priority of the hints: diagram and table controls, table rows,
// drawn elements, protractor, user zones, and process lines last. The first match ends the search,
// and an empty result means no hint.
QString HintWykresu(int px, int py, const TKontekstHintu& k)
{
    const QPoint p(px, py);
    if (k.autoukrywanieSchematu.contains(p)) return TekstHintuWykresu(THintWykresu::AutoukrywanieSchematu);
    if (k.autoukrywanieTabeli.contains(p)) return TekstHintuWykresu(THintWykresu::AutoukrywanieTabeli);
    // The pin and handle rectangles count only while the diagram is present, so leftover
    // rectangles of a hidden one give no hint; the table below is handled the same way.
    if (k.schematJest) {
        if (k.pinezkaSchematu.contains(p)) return TekstHintuWykresu(THintWykresu::PinezkaSchematu);
        if (k.uchwytSchematu.contains(p)) return TekstHintuWykresu(THintWykresu::UchwytSchematu);
    }
    if (k.tabelaPokazana) {
        if (k.pinezkaTabeli.contains(p)) return TekstHintuWykresu(THintWykresu::PinezkaTabeli);
        if (k.uchwytTabeli.contains(p)) return TekstHintuWykresu(THintWykresu::UchwytTabeli);
        for (const auto& [r, tekst] : k.wierszeTabeli)
            if (r.contains(p)) return tekst;
    }
    // Placed after the controls on purpose: during drawing or dragging their hints still work,
    // while everything on the chart itself stays silent.
    if (k.narzedzieAktywne || k.elementPrzeciagany) return {};

    int czesc = 0;
    // The part of the element that was hit is returned in czesc; the hint depends only on the
    // element, so it isn't read again.
    const int e = ZnajdzElementPodKursorem(px, py, czesc);
    if (e == 0) {
        if (KatomierzWidoczny && PrzyciskPinezkiKatomierza.contains(p))
            return TekstHintuWykresu(THintWykresu::PinezkaKatomierza);
        if (CzyKursorNaKatomierzu(px, py)) return PodpowiedzKatomierza(k.typoweSHR);
        if (const int z = ZnajdzStrefePodKursorem(px, py)) return PodpowiedzStrefy(z);
        // Needed here because KonceOdcinka doesn't check the blank-page mode itself.
        if (TrybBialejKartki) return {};
        // Repeats the segment search instead of calling ZnajdzOdcinekPrzemiany, so mere hovering
        // doesn't overwrite OdcinekPrzemianyA and OdcinekPrzemianyB. Stored curves aren't tested,
        // so a process gives a hint only along its straight segment.
        for (int n = 1; n <= IlePrzemian && n <= MaksPrzemian; ++n) {
            QPoint a, b;
            if (!KonceOdcinka(n, a, b)) continue;
            if (OdlegloscOdOdcinka(px, py, a.x(), a.y(), b.x(), b.y()) > 6) continue;
            const QString opis = OpisPrzemianyPodKursorem(n);
            if (opis.isEmpty()) return {};
            return opis + QStringLiteral("\r\n") + TekstHintuWykresu(THintWykresu::Przemiana);
        }
        return {};
    }
    const TElementRysunku& el = Elementy[e];
    // An SHR line is recognised by kind 2 together with the exact, case-sensitive text "SHR"; any
    // other element of kind 2 gets the general hint at the end.
    if (el.Rodzaj == 2 && el.Tekst.str() == QLatin1String("SHR"))
        return TekstHintuWykresu(THintWykresu::LiniaSHR) + QStringLiteral("\r\n\r\n") +
               PoJezyku("TYPOWE WARTOSCI SHR", "TYPICAL SHR VALUES") + QStringLiteral("\r\n") + k.typoweSHR;
    if (el.Rodzaj == 1) return TekstHintuWykresu(THintWykresu::ElementTekstowy);
    if (el.Rodzaj == 7) return TekstHintuWykresu(THintWykresu::DymekKomentarza);
    return TekstHintuWykresu(THintWykresu::InnyElement);
}
