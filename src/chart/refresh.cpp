// The refresh as one pass over the chart engine's steps in a fixed order, with
// the window's steps as hooks; a re-entry flag turns a nested request into one
// more pass right after the running one, and every failure is caught.
#include "chart/refresh.h"

#include "chart/bound_points.h"
#include "chart/chart_document.h"
#include "chart/chart_grid.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/process_lines.h"
#include "chart/process_table.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/table_box.h"
#include "chart/theme.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "chart/view.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QPainter>

#include <cmath>

TKrokiOdswiezania KrokiOdswiezania;
int PrzesuniecieOpisuX = 0, PrzesuniecieOpisuY = 0;
bool KursorNadObiektem = false;
bool TabelaZwinieta = false;
bool KropkiAnimacjiNaObrazie[21] = {};

namespace {

// Set from the first pass to the last of one OdswiezWykres call; a nested call finds it set and
// leaves only the mark in ponownie.
bool trwa = false;
bool ponownie = false;
// Null means that no bad text is on record, which differs from an empty text that has been
// reported.
QString zgloszonyTekstCisnienia;  // the bad pressure text reported last

// Calling an empty std::function throws, which would end the whole pass; the test turns an
// unplugged hook into a skipped step.
template <class F, class... A>
void Hak(const F& f, A&&... a)
{
    if (f) f(std::forward<A>(a)...);
}

// Runs one step whose failure only skips that step.
template <class F>
void Bezpiecznie(F&& f)
{
    // The exception goes no further, so the caller continues with its next statement; what the
    // step changed before failing stays changed.
    try {
        f();
    } catch (...) {
    }
}

// One full pass. An exception outside the inner Bezpiecznie calls drops all the steps after it and
// is caught in OdswiezWykres, so the order here also decides what a failure leaves undone.
void Przebieg()
{
    TKrokiOdswiezania& k = KrokiOdswiezania;
    Hak(k.zapiszSladTestu, QStringLiteral("FormActivate: wejscie"));

    if (TrybBialejKartki) {
        if (!ObrazWykresu.isNull()) {
            QPainter p(&ObrazWykresu);
            p.fillRect(QRect(0, 0, ObrazWykresu.width(), ObrazWykresu.height()), Qt::white);
        }
        RysujElementyRysunku();
        Hak(k.pokazObraz);
        return;
    }
    // Without this hook the windows count as ready; a false answer ends the pass before any state
    // or picture is touched.
    if (k.oknaGotowe && !k.oknaGotowe()) return;

    // The undo step sees the chart as the previous refresh left it.
    RejestrujStanDoCofniecia();
    // A refresh ends a running drag of a label, the table or the diagram.
    PrzesuwanieOpisu = false;
    PrzesuwanieTabeli = false;
    PrzesuwanieSchematu = false;
    Hak(k.naWierzch);
    Hak(k.obowiazkiStartowe);

    // Kept as a copy, so that the check and the altitude label work on the same text even if the
    // message hook changes the settings.
    const QString tekstCisnienia = UstawieniaWykresu.Edit1;
    if (OdczytajCisnienieOdswiezania(tekstCisnienia)) Hak(k.pokazWysokosc, TekstWysokosci(tekstCisnienia));
    Hak(k.paskiITytul);
    Hak(k.legenda);
    UstawCisnienieZUstawien();
    {
        QString wartosc, jednostka;
        TekstCisnienia(wartosc, jednostka);
        Hak(k.pokazCisnienie, wartosc, jednostka);
    }
    KursorNadObiektem = false;

    // The hook settles the window and image size, so it has to run before the view is computed.
    Hak(k.rozmiarObrazu);
    AktualizujWidok();
    Hak(k.panele);
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    // With none of the four set, the previous offset stays. Image y grows downwards, so -10 lifts
    // the label and 30 lowers it.
    if (u.RadioButton1) PrzesuniecieOpisuX = 0, PrzesuniecieOpisuY = -10;
    if (u.RadioButton2) PrzesuniecieOpisuX = 12, PrzesuniecieOpisuY = 10;
    if (u.RadioButton3) PrzesuniecieOpisuX = -10, PrzesuniecieOpisuY = 30;
    if (u.RadioButton4) PrzesuniecieOpisuX = -28, PrzesuniecieOpisuY = 10;

    RysujTloWykresu();

    // The derived points and the airflow are settled before the points, the lists and the process
    // lines below use them. A failure of the fog hook alone does not stop this chain.
    PrzeliczPunktyMieszania();
    if (ChartHooks.uzupelnijPunktyMgly) Bezpiecznie([] { ChartHooks.uzupelnijPunktyMgly(); });
    PrzeliczPunktyZwiazane();
    UstawAutomatycznyStrumienPowietrza();

    Hak(k.rysujMapeCzestosci);
    RysujPunktyWykresu();
    RysujLinieKierunkowe();
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
    Hak(k.listyPunktow);
    RysujLiniePrzemian();
    RysujStrefyUzytkownika();
    RysujElementyRysunku();
    RysujOpisyLiniiSHR();
    RysujZaznaczeniePrzemiany();
    Hak(k.wygladz);
    Hak(k.umiescObrazy);
    if (IlePrzemian > 0 && u.CheckBox17 && !TabelaZwinieta) {
        RysujTabelePrzemian();
    } else {
        // With no table on the picture its old areas must go, or the mouse would still find the
        // table where it was last drawn.
        ObszaryTabeli = TObszaryTabeli{};
        StanOknaGlownego.ProstokatTabeli = QRect();
        if (IlePrzemian > 0 && u.CheckBox17 && !ObrazWykresu.isNull()) {
            // One coordinate above 0 is enough for a kept place: (0, 300) is used as it is, while
            // (0, 0) on an image 1000 px wide gives (880, 40).
            const QPoint miejsce = PolozenieTabeli.x() > 0 || PolozenieTabeli.y() > 0
                                       ? PolozenieTabeli
                                       : QPoint(ObrazWykresu.width() - 120, 40);
            // The painter lives only in this block, so it has released the image before the block
            // diagram and the copy need it.
            QPainter p(&ObrazWykresu);
            const QRect r = RysujUchwytPanelu(p, miejsce.x(), miejsce.y(), KolorTlaWykresu, KolorTekstuWykresu);
            // QRect::right() is left + width - 1, so the far edges are built from the sizes: left
            // 880 and width 20 give 900, not 899.
            ObszaryTabeli.uchwytZwinietej = TProstokat{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
            Hak(k.wyczyscNajechanie);
        }
        PrzeliczWynikiPrzemian();
    }
    Hak(k.rysujSchematBlokowy);

    Hak(k.pokazObraz);
    // Lowered before the copying, so a copy that throws stays marked as out of date; an empty
    // image also leaves the flag false.
    KopiaObrazuWykresuAktualna = false;
    Bezpiecznie([] {
        KopiujObrazWykresu(KopiaObrazuWykresu, ObrazWykresu);
        KopiaObrazuWykresuAktualna = !KopiaObrazuWykresu.isNull();
    });
    for (bool& kropki : KropkiAnimacjiNaObrazie) kropki = false;
    if (k.pokazRozmiarKomorkiMapy) Bezpiecznie([&] { k.pokazRozmiarKomorkiMapy(); });
}

}  // namespace

bool TrwaOdswiezanie() { return trwa; }

void OdswiezWykres()
{
    // The nested caller gets control back before its refresh has been drawn.
    if (trwa) {
        ponownie = true;
        return;
    }
    trwa = true;
    do {
        // Cleared before the pass, so that a request made during it survives to the loop test.
        // Three requests in one pass still give one more pass; a step that asks on every pass
        // would keep the loop going.
        ponownie = false;
        // The catch also guarantees that trwa is lowered below; left set, it would turn every
        // later call into a mere mark.
        Bezpiecznie(Przebieg);
    } while (ponownie);
    trwa = false;
}

// Traced: "abc" is reported and returns false with the pressure unchanged; "0" is reported, sets
// 101325 and returns true.
bool OdczytajCisnienieOdswiezania(const QString& tekst)
{
    double p = 0;
    const bool liczba = numtext::TryStrToFloat(tekst, p) && std::isfinite(p);
    if (liczba && p > 0) {
        CisnienieBarometryczne = p;
        // Back to null, so the same bad text is reported again if it returns after a good one.
        zgloszonyTekstCisnienia.clear();
        return true;
    }
    // Not a number, or a pressure of zero or below, whose altitude (a power of
    // the pressure) is not finite: the platform's error text, once per text.
    if (tekst != zgloszonyTekstCisnienia || zgloszonyTekstCisnienia.isNull()) {
        // Stored before the message is shown, so a repeated pass finds it already reported. Qt
        // treats null and empty strings as equal, hence the isNull test above and the non-null ""
        // here: an empty text is reported once too.
        zgloszonyTekstCisnienia = tekst.isNull() ? QStringLiteral("") : tekst;
        Hak(KrokiOdswiezania.komunikat, QStringLiteral("VY GRAF"),
            liczba ? numtext::BladOperacjiBezWartosci()
                   : numtext::BladKonwersjiLiczby(tekst));
    }
    if (!liczba) return false;
    // The tolerant read of the same refresh draws at the standard pressure.
    CisnienieBarometryczne = 101325;
    return true;
}

QString TekstWysokosci(const QString& tekstCisnienia)
{
    double p = 0;
    if (!numtext::TryStrToFloat(tekstCisnienia, p) || !std::isfinite(p)) return {};
    if (p <= 0) p = 101325;  // the pressure the chart is drawn at
    // The altitude function is given hPa, so 101325 Pa goes in as 1013.25.
    const double h = numtext::RoundHalfEven(WysokoscZCisnienia(p / 100), 1);
    return core::TekstJezyka(1232, QString()) + QLatin1Char(' ') + numtext::FloatToStr(h) + QStringLiteral(" m");
}

void TekstCisnienia(QString& wartosc, QString& jednostka)
{
    const double p = CisnienieBarometryczne;
    if (core::CzyIP()) {
        wartosc = numtext::FloatToStr(numtext::RoundHalfEven(PA2INHG(p), 4));
        jednostka = QStringLiteral("InHg");
    } else {
        // Ties go to the even number: 101250 Pa is 1012.5 hPa and shows as 1012.
        wartosc = numtext::FloatToStr(numtext::RoundHalfEven(p / 100, 0));
        jednostka = QStringLiteral("hPa");
    }
}

std::vector<TPodpisJednostki> PodpisyJednostek(bool ip)
{
    // The literals hold characters such as ³, φ and ρ, so they are decoded as UTF-8.
    const auto s = [ip](const char* si, const char* imp) { return QString::fromUtf8(ip ? imp : si); };
    // These words are read from the language table at each call, so the list has to be built again
    // after a change of language or units.
    const QString gestosc = core::TekstJezyka(72, QString());
    const QString entalpia = core::TekstJezyka(73, QString());
    return {
        {"Form25", "Label7", s("g/kg", "gr/lb")},
        {"Form25", "Label6", s("C", "F")},
        {"Form25", "Label32", s("C", "F")},
        {"Form25", "Label34", s("C", "F")},
        {"Form25", "Label12", s("kg/m³", "lb/ft3")},
        {"Form25", "Label9", s("kJ/kg", "btu/lb")},
        {"Form25", "Label29", s("Pa", "inHg")},
        {"Form25", "Label30", s("Pa", "inHg")},
        {"Form25", "Label23", s("DPT =", "DP=")},
        {"Form25", "Label24", s("WBT =", "WB=")},
        {"Form25", "Label22", s("vd =", "vd=")},
        {"Form25", "Label21", s("vp =", "vp=")},
        {"Form25", "Label3", s("DBT =", "DB=")},
        {"Form25", "Label1", s("X =", "W =")},
        {"Form25", "Label8", s("h =", "h =")},
        {"Form25", "Label14", s("φ =", "RH=")},
        {"Form25", "Label11", s("ρ =", "d =")},
        {"Form25", "Label44", gestosc + s(" [kg/m³]", " [lb/ft3]")},
        {"Form25", "Label42", entalpia + s(" [kJ/kg]", " [Btu/lb]")},
        {"Form29", "RadioButton4", s("φ", "RH")},
        {"Form29", "Label5", s("ρ", "d")},
        {"Form29", "Label3", s("DBT", "DB")},
        {"Form29", "RadioButton3", s("X", "W")},
        {"Form29", "RadioButton7", s("h", "h")},
        {"Form29", "Label7", s("vp", "vp")},
        {"Form29", "Label8", s("vd", "vd")},
        {"Form29", "Label9", s("DPT", "DPT")},
        {"Form29", "Label13", s("C", "F")},
        {"Form29", "Label20", s("C", "F")},
        {"Form29", "Label22", s("C", "F")},
        {"Form29", "Label11", s("g/kg", "gr/lb")},
        {"Form29", "Label14", s("kJ/kg", "BTU/lb")},
        {"Form29", "Label15", s("kg/m³", "lb/ft3")},
        {"Form29", "Label17", s("Pa", "in.Hg")},
        {"Form29", "Label18", s("Pa", "in.Hg")},
        {"Form29", "Label24", s("m³/h", "cfm")},
    };
}

QString TytulOknaGlownego() { return core::TekstJezyka(105, QString()) + TytulPliku; }
