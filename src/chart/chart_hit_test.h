#pragma once
// What lies under the pointer on the chart: the process whose straight line or
// stored curve passes within 6 px, the recognised kind of a process from the
// change of t, x and h between its ends, the hover text of a process (name,
// airflow, capacities, kind), and the hover hint of the chart's objects in the
// interface language. Pixels are those of the chart image.
#include <QPoint>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

// Chooses the Polish or the English hover text; the main window plugs in the
// assistant's choice. Unset: Polish while the Polish interface is on.
extern QString (*WyborJezykaPodpowiedzi)(const QString& polski, const QString& angielski);

// The end pixels of the segment ZnajdzOdcinekPrzemiany found last (the process
// drag starts from them).
extern QPoint OdcinekPrzemianyA, OdcinekPrzemianyB;

// The first drawn process 1..IlePrzemian whose straight start-end segment passes
// within 6 px of (px, py); end points by exact name, the last point of a name
// winning. 0 when none and always in the white canvas mode.
int ZnajdzOdcinekPrzemiany(int px, int py);
// ZnajdzOdcinekPrzemiany, else the first drawn process 1..20 whose stored curve
// (more than one point) has a segment within 6 px; else 0.
int ZnajdzPrzemianePodKursorem(int px, int py);

// The recognised kind of process n from its end states at the chart pressure;
// empty when n is outside 1..IlePrzemian, an end point is missing or the change
// is below 0.2 K and 0.05 g/kg.
QString NazwaPrzemiany(int n);
// The hover text of process n: its name, "V=" airflow, the non-empty results
// (Qt, Qs, Ql, Wt) and the recognised kind, lines joined by CR LF with no
// trailing break; empty outside 1..20.
QString OpisPrzemianyPodKursorem(int n);

// The fixed hint texts of the chart, in the interface language (the zones' own
// come from PodpowiedzStrefy, the protractor's with its SHR list from
// PodpowiedzKatomierza).
enum class THintWykresu {
    AutoukrywanieSchematu, AutoukrywanieTabeli, PinezkaSchematu, UchwytSchematu, PinezkaTabeli, UchwytTabeli,
    PinezkaKatomierza, Katomierz, Przemiana, LiniaSHR, ElementTekstowy,
    DymekKomentarza, InnyElement
};
QString TekstHintuWykresu(THintWykresu rodzaj);

// The overlay rectangles of the last redraw that the hint tests (empty when the
// overlay is not drawn), the table rows with their own hints, and the state of
// the tools.
struct TKontekstHintu {
    QRect autoukrywanieSchematu, autoukrywanieTabeli;
    bool schematJest = false;
    QRect pinezkaSchematu, uchwytSchematu;
    bool tabelaPokazana = false;
    QRect pinezkaTabeli, uchwytTabeli;
    std::vector<std::pair<QRect, QString>> wierszeTabeli;
    bool narzedzieAktywne = false;   // a drawing tool is on
    bool elementPrzeciagany = false; // a drawing element is dragged
    QString typoweSHR;               // the assistant's list of typical SHR values
};
// The hint at (px, py) after the block-diagram blocks: overlay buttons and table
// rows, then (no tool, no element drag) the protractor, zone labels, the first
// process within 6 px, or the drawing element under the pointer. Empty when none.
QString HintWykresu(int px, int py, const TKontekstHintu& k);
