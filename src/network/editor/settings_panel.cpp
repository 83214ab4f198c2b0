// The settings panel's rules; numbers are read through the editor's number
// reader, so a comma or a point both work and a field that holds no number
// keeps the value it had.
#include "network/editor/settings_panel.h"

#include "network/editor/edit_operations.h"
#include "network/editor/editor_state.h"
#include "network/editor/selection.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <algorithm>

namespace network {

namespace {

// Turns the texts and list indices of the settings fields into the shared drawing values
// (RysKsztalt, RysDN, RysA, RysB, HMaks, RysQ), then copies those onto segments and nodes. Reading
// alone leaves the drawn model as it was, so CzytajParametryRysowania has to run before the
// functions that count, ask about or apply the shape if fresh entries are to count. Functions that
// apply values to the model, and a change of material, clear InstalacjaPoliczona so that old
// results stop being shown as current.
double Bok(const QString& tekst, double dotad)
{
    if (tekst.trimmed().isEmpty()) return 0;
    return std::max(0.0, CzytajLiczbeRV(tekst, dotad));
}

}  // namespace

void CzytajParametryRysowania(const TPolaRysowaniaRV& p)
{
    // An index below 0 keeps the shape; 1 is rectangular and any other from 0 up is round.
    if (p.Ksztalt >= 0) RysKsztalt = p.Ksztalt == 1 ? ksProstokatny : ksOkragly;
    // Entry 0 is "auto", so list entry 1 is size 0 of the series. Auto and no choice both store 0,
    // unlike the shape, which survives a missing choice.
    RysDN = p.IndeksDN > 0 ? RozmiarZSzeregu(p.IndeksDN - 1) : 0;
    // An empty text gives 0, a text without a number gives back the present RysA, and -5 is raised
    // to 0.
    RysA = Bok(p.A, RysA);
    RysB = Bok(p.B, RysB);
    HMaks = std::max(50.0, CzytajLiczbeRV(p.HMaks, HMaks));
    RysQ = std::max(0.0, CzytajLiczbeRV(p.Q, RysQ));
}

int LiczbaOdcinkowInnegoKsztaltu()
{
    // Compares with the current RysKsztalt, so the answer depends on the shape field having been
    // read already.
    return int(std::count_if(Odcinki.begin(), Odcinki.end(), [](const TOdcinekRV& o) { return o.Ksztalt != RysKsztalt; }));
}

QString PytanieOKsztalcie(int n)
{
    const bool kanal = RysKsztalt == ksProstokatny;
    const QString ile = QString::number(n);
    if (CzyPolskiRV())
        return QStringLiteral("Zmienić kształt przewodów na ") +
               (kanal ? QStringLiteral("KANAŁ A×B") : QStringLiteral("OKRĄGŁY")) + QStringLiteral(" we WSZYSTKICH ") + ile +
               QStringLiteral(" narysowanych odcinkach?\nŚrednice i wymiary zostaną dobrane od nowa.");
    return QStringLiteral("Change the duct shape to ") + (kanal ? QStringLiteral("RECTANGULAR A×B") : QStringLiteral("ROUND")) +
           QStringLiteral(" on ALL ") + ile + QStringLiteral(" drawn segments?\nSizes will be re-selected from scratch.");
}

void ZastosujRysowanieWszystkim()
{
    for (int i = 0; i < Odcinki.size(); ++i) ZastosujRysowanieDoOdcinka(i);
    InstalacjaPoliczona = false;
}

bool ZastosujDoZaznaczenia(const TStanRysunkuRV& s)
{
    // With no group flagged, the single selection counts: a segment goes before a node, and when
    // neither index is valid the function leaves early with the results still marked as current.
    if (LiczbaZaznaczonych(s) < 2) {
        if (s.FZaznO >= 0 && s.FZaznO < Odcinki.size()) ZastosujRysowanieDoOdcinka(s.FZaznO);
        else if (s.FZaznW >= 0 && s.FZaznW < Wezly.size()) Wezly[s.FZaznW].Przeplyw = RysQ;
        else return false;
    } else {
        for (int i = 0; i < Odcinki.size(); ++i)
            if (s.CzyOdcinekZaznaczony(i)) ZastosujRysowanieDoOdcinka(i);
        // In a group only receivers take the flow; flagged nodes of other kinds keep theirs.
        for (int i = 0; i < Wezly.size(); ++i)
            if (s.CzyWezelZaznaczony(i) && CzyOdbiornik(Wezly[i].Rodzaj)) Wezly[i].Przeplyw = RysQ;
    }
    InstalacjaPoliczona = false;
    return true;
}

QString KomunikatBrakuZaznaczenia()
{
    return TekstRV(u"Zaznacz najpierw odcinek albo węzeł (tryb \"Wskaż\").", u"Select a segment or a node first (mode \"Select\").");
}

void CzytajScianke(const QString& tekst)
{
    if (tekst.trimmed().isEmpty()) return;
    // The fallback -1 makes an unreadable text look like a negative entry, and the negated test
    // below rejects both, as well as NaN.
    const double a = CzytajLiczbeRV(tekst, -1);
    if (!(a >= 0)) return;
    // SDR is outside diameter over wall, so the bore is D·(1 − 2/SDR): at 2 nothing is left, at
    // 2.5 a fifth of D. A smaller entry leaves the old SDR in place.
    if (TrybSzeregu == 2) {
        if (a >= 2.5) SDR = a;
    } else {
        GruboscScianki = a;
    }
}

void CzytajChropowatosc(const QString& tekst)
{
    if (tekst.trimmed().isEmpty()) return;
    const double k = CzytajLiczbeRV(tekst, -1);
    // Zero is refused here, while a wall of 0 is accepted above.
    if (k > 0) ChropowatoscK = k;
}

bool UstawMaterial(int i)
{
    if (i < 0 || i >= LiczbaMaterialow()) return false;
    // The material is stored and the results dropped before its roughness is looked up, so false
    // can also mean that the material changed but k stayed.
    IndeksMaterialu = i;
    InstalacjaPoliczona = false;
    const double k = ChropowatoscMaterialu(i);
    if (!(k > 0)) return false;
    ChropowatoscK = k;
    return true;
}

QString PodpowiedzSzeregu()
{
    if (CzyPolskiRV())
        return QStringLiteral("Jak czytać liczbę z szeregu średnic:\n"
                              "• DN – liczba JEST średnicą wewnętrzną (stal, kanały spiro),\n"
                              "• Dz + ścianka – miedź i stal cienkościenna (stała grubość),\n"
                              "• Dz + SDR – tworzywa (ścianka rośnie ze średnicą).\n"
                              "Do obliczeń zawsze idzie średnica WEWNĘTRZNA – kolumna „d wewn”.");
    return QStringLiteral("How to read the size from the series:\n"
                          "• DN – the number IS the inside diameter (steel, spiral ducts),\n"
                          "• Do + wall – copper and thin-wall steel (constant thickness),\n"
                          "• Do + SDR – plastics (wall grows with diameter).\n"
                          "The calculation always uses the INSIDE diameter - column \"d in\".");
}

void ZaznaczRegulowane(TStanRysunkuRV& s)
{
    // Old flags and the single selection go first, otherwise they would mix with the segments
    // marked below.
    WyczyscZaznaczenie(s);
    WyczyscWskazanie(s);
    for (int i = 0; i < Odcinki.size(); ++i) {
        const TOdcinekRV& o = Odcinki[i];
        // At most eight fittings are looked at, whatever IleArm says; one set by regulation is
        // enough to flag the segment.
        for (int k = 0; k < std::min(o.IleArm, 8); ++k)
            if (o.Arm[k].AutoReg) s.FZazOdc[i] = true;
    }
}

QString KomunikatRegulacjiWylaczonej()
{
    return TekstRV(u"Regulacja wyłączona - elementy wstawione przez program zostały zdjęte.",
                   u"Regulation off - the elements inserted by the program were removed.");
}

QString KomunikatBalansu(bool wlaczony)
{
    return wlaczony ? TekstRV(u"Dławienie średnicami WŁĄCZONE - sprawdź prędkości i kolumnę nadwyżki.",
                              u"Diameter throttling ON - check velocities and the excess column.")
                    : TekstRV(u"Dławienie średnicami wyłączone - średnice wróciły do zwykłego doboru.",
                              u"Diameter throttling off - diameters back to plain sizing.");
}

}  // namespace network
