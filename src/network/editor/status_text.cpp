// The status line: the first base text that applies, then, while the results
// belong to the model, the machine or source pressure part, the gas part, the
// balance and the deviation part, in this order.
#include "network/editor/status_text.h"

#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/units.h"

namespace network {

namespace {

// Composes the status line and its red flag from the editor state passed in and the shared results
// of the last calculation. TekstPodstawowy returns at the first case that matches, so the order of
// its tests is the order of priority. PodpowiedzStatusu then appends the result parts, but only
// while InstalacjaPoliczona is set, and decides the colour last. Each wording exists in Polish and
// English, and both must be changed together.
QString T(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
// The number and the unit name both come from the units module, so they have to be used as a pair.
QString P(double pa) { return FormatujCisnienie(pa) + QStringLiteral(" ") + JednostkaCisnienia(); }

QString TekstPodstawowy(const TStanStatusuRV& s)
{
    // A palette kind waiting to be placed outranks even a calculation message, because the next
    // click depends on it.
    if (s.FArmCzeka >= 0) {
        const QString nazwa = NazwaArm(s.FArmCzeka);
        // The sprinkler head is tested ahead of the general node kinds, so its own wording wins
        // even if it also belongs to them.
        if (CzyGlowicaTryskacza(s.FArmCzeka))
            return T(u"Wskaż WĘZEŁ, na którym ma stanąć: ", u"Point at the NODE to place: ") + nazwa +
                   T(u"   (Esc = rezygnacja)", u"   (Esc = cancel)");
        if (CzyArmNaWezle(s.FArmCzeka))
            return T(u"Wskaż WĘZEŁ (odbiornik / źródło), który ma być typu: ",
                     u"Point at the NODE (receiver / source) to type as: ") +
                   nazwa;
        if (CzyMaszyna(s.FArmCzeka))
            return T(u"Wskaż odcinek - maszyna rozetnie go na węzeł ssania i tłoczenia: ",
                     u"Point at the segment - the machine splits it into suction and discharge nodes: ") +
                   nazwa;
        return T(u"Wskaż odcinek, na którym ma stanąć: ", u"Point at the segment to place: ") + nazwa;
    }
    // While this message is not empty it hides the hints below, and it also turns the line red at
    // the end of PodpowiedzStatusu.
    if (!KomunikatObliczen.isEmpty()) return KomunikatObliczen;
    if (Wezly.isEmpty())
        return T(u"Kliknij na kartce, aby postawić ŹRÓDŁO i zacząć prowadzić rurę. Osie: poziomo = X, ukośnie 45° = głąb, pionowo = pion.",
                 u"Click the sheet to place the SOURCE and start routing a pipe. Axes: horizontal = X, 45° = depth, vertical = riser.");
    // Needs at least one typed character; with Dlugosc empty the general routing hint below is
    // shown instead.
    if (s.Trasa && !s.Dlugosc.isEmpty())
        return T(u"Długość z klawiatury: ", u"Length from keyboard: ") + s.Dlugosc +
               T(u" m   — Enter stawia węzeł w kierunku myszy, Backspace cofa, Esc czyści.",
                 u" m   — Enter places the node towards the mouse, Backspace deletes, Esc clears.");
    if (s.Trasa)
        return T(u"Rysujesz rurę: klik = kolejny węzeł, WPISZ LICZBĘ + Enter = odcinek o tej długości w kierunku myszy, SHIFT = skos, prawy klik / Esc = koniec.",
                 u"Routing a pipe: click = next node, TYPE A NUMBER + Enter = segment of that length towards the mouse, SHIFT = oblique, right-click / Esc = end.");
    // Draw mode is tested before the rubber band and the selection, so the hints below appear only
    // in select mode.
    if (s.TrybRysowania)
        return T(u"Tryb rysowania: klik w pustym miejscu / węźle / rurze = start. Końcówki rur to ODBIORNIKI - dwuklik ustawia ich przepływ. SHIFT = skos.",
                 u"Draw mode: click empty space / a node / a pipe = start. Pipe ends are RECEIVERS - double-click sets their flow. SHIFT = oblique.");
    if (s.Ramka)
        return T(u"Ramka zaznaczania: puść klawisz, aby zaznaczyć wszystko w oknie. Z wciśniętym Ctrl ramka DOKŁADA do zaznaczenia.",
                 u"Selection window: release the button to select everything inside. Hold Ctrl to ADD to the selection.");
    // Neither none nor one flagged item makes a group; the count is shown from two up.
    if (s.Zaznaczonych < 2)
        return T(u"Tryb wskazywania: klik = zaznacz, dwuklik = właściwości, Del = usuń. Kółko = zoom, wciśnięte kółko = przesuwanie, dwuklik kółkiem = cały rysunek. Prawy klik na elemencie = menu.",
                 u"Select mode: click = select, double-click = properties, Del = delete. Wheel = zoom, middle button held = pan, middle double-click = fit drawing. Right-click an item = menu.");
    return T(u"Zaznaczono ", u"Selected ") + QString::number(s.Zaznaczonych) +
           T(u" elementów: Del = usuń, przeciągnięcie za element = przesuń grupę, Ctrl+klik = dołóż.",
             u" items: Del = delete, drag an item = move the group, Ctrl+click = add.");
}

}  // namespace

TStatusRV PodpowiedzStatusu(const TStanStatusuRV& s)
{
    TStatusRV w;
    w.Tekst = TekstPodstawowy(s);
    if (InstalacjaPoliczona) {
        // At most one pressure part is added. A sized machine comes first, then a passive source,
        // then the required source pressure. For the passive source a shortage of up to 1 still
        // reads as sufficient: 0.4 is not reported, 30 is.
        if (LiczbaMaszynDoDoboru > 0 && PrzyrostDobrany > 0)
            w.Tekst += T(u"   |  Dobrany przyrost maszyny: ", u"   |  Sized machine rise: ") + P(PrzyrostDobrany);
        else if (CzyJestZrodloPasywne() && DeficytPoliczony)
            w.Tekst += BrakCisnienia > 1 ? T(u"   |  BRAKUJE ", u"   |  SHORT BY ") + P(BrakCisnienia)
                                         : T(u"   |  Źródło pasywne: ciśnienie wystarcza", u"   |  Passive source: pressure sufficient");
        else if (WymaganeCisnienieZrodla > 0)
            w.Tekst += T(u"   |  Wymagane ciśnienie źródła: ", u"   |  Required source pressure: ") + P(WymaganeCisnienieZrodla);
        if (CzyGaz()) {
            // The division turns pascals into kilopascals: 101325 becomes 101.325 before
            // formatting.
            w.Tekst += QStringLiteral("   |  p_atm ") + FormatujLiczbeRV(1, CisnienieAtmosferyczne / 1000) + QStringLiteral(" kPa");
            // The reference conditions of the flows are named only when WarunkiPrzeplywuGazu is
            // above 0.
            if (WarunkiPrzeplywuGazu > 0)
                w.Tekst += T(u", strumienie: ", u", flows: ") + OpisWarunkowOdniesienia(WarunkiPrzeplywuGazu);
        }
        QString bilans;
        TekstBilansu(bilans);
        // The balance follows every calculation, gas or not, with its text filled in through the
        // argument of TekstBilansu.
        w.Tekst += QStringLiteral("   |  ") + bilans;
        // A deviation of 4.9 is left out and 5 is shown; the colour test below uses the same
        // limit, so text and colour must change together.
        if (OdchylkaRozplywu >= 5)
            w.Tekst += T(u"   |  bez regulacji do ±", u"   |  unregulated up to ±") + FormatujLiczbeRV(0, OdchylkaRozplywu) +
                       T(u"% na odbiornikach – przycisk „Regulacja”", u"% at receivers – \"Regulation\" button");
    }
    // A message alone is enough for red. The other two conditions repeat InstalacjaPoliczona
    // because the shortage and deviation may still hold values of an earlier calculation, which
    // must not colour the line once the model has changed.
    w.Czerwony = !KomunikatObliczen.isEmpty() ||
                 (InstalacjaPoliczona && DeficytPoliczony && BrakCisnienia > 1) ||
                 (InstalacjaPoliczona && OdchylkaRozplywu >= 5);
    return w;
}

}  // namespace network
