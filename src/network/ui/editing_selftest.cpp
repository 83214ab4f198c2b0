// The editing-session self-test of the network editor: a user's session played
// on a hidden editor window (draw, split, undo, drag, apply panel sizes, save
// and reload, close and reopen), each step checked. Run by the batch runner.
#include "network/ui/editor_selftest_harness.h"
#include "network/ui/editing_selftest_scenarios.h"
#include "network/ui/network_editor_window.h"
#include "network/ui/network_selftests.h"

#include "network/editor/canvas.h"
#include "network/editor/editor_state.h"
#include "network/editor/installation_drawing.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/engine/units.h"
#include "platform/numtext.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace network {

// Optional hook: UtworzOkno runs it, if set, just before it builds a window, so a full session
// calls it twice, at the start and when E8 reopens the editor.
std::function<void()> PrzedOknemSymulacjiEdycji;
// Optional counterpart that gets the finished window before a scenario touches it. The window E8
// builds passes through it again, so its effect must bear repeating.
std::function<void(TForm60&)> PrzygotujSymulacjeEdycji;

namespace symulacja {

void TSesjaEdycji::ZapiszSprawdzenie(bool ok, const QString& tekst) { W.Sprawdz(ok, tekst); }

// Sends a left-button press alone, with no release. A scenario that drags must follow it with
// RuszMysza and its own PaintBox1MouseUp.
void TSesjaEdycji::Kliknij(int x, int y, TPrzesuniecie s)
{
    Okno->PaintBox1MouseDown(Qt::LeftButton, x, y, s.Klawisze, s.Podwojny);
}

// The held buttons come from s.Przyciski, so a drag has to pass Qt::LeftButton here; the earlier
// Kliknij is not remembered.
void TSesjaEdycji::RuszMysza(int x, int y, TPrzesuniecie s) { Okno->PaintBox1MouseMove(s.Przyciski, x, y, s.Klawisze); }

void TSesjaEdycji::KliknijPrawym() { Okno->PaintBox1MouseDown(Qt::RightButton, 0, 0, Qt::NoModifier); }

// Draws the model into a private 1800 x 1000 image and counts the pixels unlike the background in
// a box 41 wide and 35 high, lying 10 to 44 pixels above the point. The result runs from 0 to
// 1435, and parts of the box outside the image add nothing.
int TSesjaEdycji::PoliczPikseleNadPunktem(int x, int y) const
{
    QImage obraz(1800, 1000, QImage::Format_RGB888);
    obraz.fill(Qt::white);
    {
        // The inner block destroys the painter before the pixels are read, so the drawing is
        // finished by then.
        QPainter p(&obraz);
        TPlotnoQt plotno(p);
        TProstokatyRysunku prostokaty;
        RysujInstalacje(plotno, 1800, 1000, Model, Okno->FStan, prostokaty);
    }
    // The background is sampled near the top right corner instead of being taken as white, which
    // holds as long as the drawing leaves that spot empty.
    const QRgb tlo = obraz.pixel(1798, 2);
    int ile = 0;
    for (int px = x - 20; px <= x + 20; ++px)
        for (int py = y - 44; py <= y - 10; ++py)
            if (obraz.valid(px, py) && obraz.pixel(px, py) != tlo) ++ile;
    return ile;
}

void TSesjaEdycji::TrybRysowania() { Okno->btnRysuj->setChecked(true); }
void TSesjaEdycji::TrybWskazywania() { Okno->btnWskaz->setChecked(true); }
// With -1 there is no node to draw on from, so the next click in drawing mode starts a separate
// run.
void TSesjaEdycji::NowyCiag() { Okno->FStan.FRysujeOd = -1; }

// Clicks the first point, goes on to each later one and ends the run with a right click. Drawing
// mode stays on afterwards; the NarysujCiag helpers switch back to pointing themselves.
void TSesjaEdycji::NarysujTrase(std::initializer_list<std::array<double, 3>> punkty)
{
    TrybRysowania();
    NowyCiag();
    bool pierwszy = true;
    for (const auto& [x, y, z] : punkty) {
        if (pierwszy) KliknijW(x, y, z);
        else IdzDo(x, y, z);
        pierwszy = false;
    }
    KliknijPrawym();
}

// Both arguments are positions on the X axis, not lengths: NarysujCiag(5, 8) gives one pipe of 5 m
// and another of 3 m.
void TSesjaEdycji::NarysujCiag(double a, double b)
{
    NarysujTrase({{0, 0, 0}, {a, 0, 0}, {b, 0, 0}});
    TrybWskazywania();
    NowyCiag();
}

void TSesjaEdycji::NarysujCiag(double a)
{
    NarysujTrase({{0, 0, 0}, {a, 0, 0}});
    TrybWskazywania();
    NowyCiag();
}

// An index outside the list is ignored without a word, so a scenario whose drawing failed shows it
// in its later checks. RolaReczna marks the role as set by hand.
void TSesjaEdycji::Odplyw(int i, double q)
{
    if (i < 0 || i >= Wezly.size()) return;
    Wezly[i].Rodzaj = rwOdplyw;
    Wezly[i].RolaReczna = true;
    Wezly[i].Przeplyw = q;
}

// Empties nodes and pipes and drops the calculated flag. Notes, selection, fluid and criteria
// stay, so a scenario that depends on those must set them itself.
void TSesjaEdycji::WyczyscModel()
{
    Wezly.clear();
    Odcinki.clear();
    InstalacjaPoliczona = false;
}

// Copies the fluid globals into the window's fields, in that direction alone; change the globals
// first, then call this.
void TSesjaEdycji::OdswiezPolaPlynu()
{
    Okno->edRho->setText(FormatujLiczbeRV(3, GestoscPlynu));
    // The shortest general form that reads back as the same number.
    QString mu;
    // For 0.0000181 one or two digits read back as another number and three digits match, so the
    // loop stops at 3. Seventeen digits are enough for any double.
    for (int cyfry = 1; cyfry <= 17; ++cyfry) {
        mu = numtext::FloatToStrGeneral(LepkoscPlynu, cyfry);
        if (numtext::StrToFloatDef(mu, -1) == LepkoscPlynu) break;
    }
    Okno->edMu->setText(mu);
    Okno->edKryt->setText(FormatujLiczbeRV(0, RMaks));
}

// Sets density, viscosity and the RMaks criterion only. Gas pressures and flow conditions survive
// it; ZerujWarunki clears those.
void TSesjaEdycji::Woda()
{
    GestoscPlynu = 998.2;
    LepkoscPlynu = 0.001002;
    RMaks = 150;
    OdswiezPolaPlynu();
}

void TSesjaEdycji::Powietrze()
{
    GestoscPlynu = 1.2;
    LepkoscPlynu = 0.0000181;
    RMaks = 1;
    OdswiezPolaPlynu();
}

// The argument goes straight into WarunkiPrzeplywuGazu, so one gas can be tried under several flow
// conditions. These are globals, so the settings outlast the scenario until they are reset.
void TSesjaEdycji::Gaz(int warunki)
{
    GestoscPlynu = 2.976;
    LepkoscPlynu = 0.000011;
    RMaks = 20;
    CisnienieAtmosferyczne = 101330;
    CisnienieRoboczeGazu = 350000;
    GestoscNormalna = 0.717;
    TemperaturaCzynnika = 20;
    TemperaturaRecznie = true;
    WarunkiPrzeplywuGazu = warunki;
    OdswiezPolaPlynu();
}

// Undoes the pressures, flow conditions and manual temperature flag that Gaz sets. Density,
// viscosity, RMaks and TemperaturaCzynnika keep their gas values, so a return to water needs Woda
// or the like as well.
void TSesjaEdycji::ZerujWarunki()
{
    CisnienieAtmosferyczne = 101325;
    CisnienieRoboczeGazu = 0;
    WarunkiPrzeplywuGazu = 0;
    GestoscNormalna = 0;
    TemperaturaRecznie = false;
    OdswiezPolaPlynu();
}

}  // namespace symulacja

namespace {

using symulacja::EkranXTestu;
using symulacja::EkranYTestu;
using symulacja::TSesjaEdycji;

using symulacja::Blisko;
using symulacja::L;
using symulacja::N;

// Draws the pipework that E2 to E8 go on working with: a source at the origin, a 5 m pipe along X
// and a 3 m riser at its end.
void E1(TSesjaEdycji& s)
{
    s.KliknijW(0, 0, 0);
    s.ZapiszSprawdzenie(Wezly.size() == 1, QStringLiteral("E1: pierwszy klik postawil wezel"));
    s.ZapiszSprawdzenie(Wezly.size() == 1 && Wezly[0].Rodzaj == rwZrodlo, QStringLiteral("E1: pierwszy wezel to automatycznie ZRODLO"));
    s.IdzDo(5, 0, 0);
    s.ZapiszSprawdzenie(Wezly.size() == 2 && Odcinki.size() == 1, QStringLiteral("E1: drugi klik dodal odcinek"));
    if (Odcinki.size() == 1) {
        // Both end indexes are checked before use. A bad one gives d = -1, which is 6 m away from
        // the expected 5 and fails the check.
        const TOdcinekRV& o = Odcinki[0];
        const double d = (o.W1 >= 0 && o.W1 < Wezly.size() && o.W2 >= 0 && o.W2 < Wezly.size())
                             ? Odleglosc3D(Wezly[o.W1], Wezly[o.W2])
                             : -1;
        // The tolerance is half of the 0.1 m step that E4 tests, plus a little for rounding.
        s.ZapiszSprawdzenie(std::fabs(d - 5) <= 0.051, QStringLiteral("E1: dlugosc odcinka wynika z RYSUNKU (") + L(2, d) + QStringLiteral(" m)"));
    }
    // The target is straight above the last node on the screen, and the Z check below shows that
    // such a move is read as height.
    const int x = EkranXTestu(5, 0), y = EkranYTestu(0, 3);
    s.RuszMysza(x, y);
    s.Kliknij(x, y);
    s.ZapiszSprawdzenie(Odcinki.size() == 2, QStringLiteral("E1: pion dorysowany w tym samym ciagu"));
    if (Wezly.size() > 2)
        s.ZapiszSprawdzenie(std::fabs(Wezly[2].Z - 3) < 0.051, QStringLiteral("E1: pion trafil w oś Z (z = ") + L(2, Wezly[2].Z) + QStringLiteral(" m)"));
    s.KliknijPrawym();
    // Getting here is the check: an exception would have left the scenario for the handler in
    // SymulacjaEdycjiRV.
    s.ZapiszSprawdzenie(true, QStringLiteral("E1: prawy klik zakonczyl ciag bez wyjatku"));
}

void E2(TSesjaEdycji& s)
{
    const int n = Wezly.size(), o = Odcinki.size();
    // The middle, on the screen, of the pipe E1 drew from 0 to 5 m, so the click lands on a pipe
    // and not on a node.
    const int x = (EkranXTestu(0, 0) + EkranXTestu(5, 0)) / 2, y = EkranYTestu(0, 0);
    s.Kliknij(x, y);
    s.ZapiszSprawdzenie(Wezly.size() == n + 1, QStringLiteral("E2: klik w rure wstawil wezel podzialu"));
    s.ZapiszSprawdzenie(Odcinki.size() == o + 1, QStringLiteral("E2: rura rozdzielila sie na dwie"));
    // The run goes on from the node just inserted. The split has added one pipe and this branch
    // adds the second, hence o + 2.
    s.RuszMysza(x, y - 120);
    s.Kliknij(x, y - 120);
    s.ZapiszSprawdzenie(Odcinki.size() == o + 2, QStringLiteral("E2: odgalezienie dorysowane"));
    s.KliknijPrawym();
}

// Undoes the branch from E2. Its free end belongs to no other pipe, so the node has to go along
// with the pipe.
void E3(TSesjaEdycji& s)
{
    const int n = Wezly.size(), o = Odcinki.size();
    s.Okno->btnCofnijClick();
    s.ZapiszSprawdzenie(o == Odcinki.size() + 1, QStringLiteral("E3: cofniecie usunelo ostatni odcinek"));
    s.ZapiszSprawdzenie(Wezly.size() < n, QStringLiteral("E3: cofniecie posprzatalo osierocony wezel"));
}

void E4(TSesjaEdycji& s)
{
    s.TrybWskazywania();
    if (Wezly.isEmpty()) return;
    const int ost = Wezly.size() - 1;
    // The old position is kept because the drag overwrites it in the model.
    const double X0 = Wezly[ost].X, Z0 = Wezly[ost].Z;
    const int x = EkranXTestu(Wezly[ost].X, Wezly[ost].Y), y = EkranYTestu(Wezly[ost].Y, Wezly[ost].Z);
    s.Kliknij(x, y);
    s.RuszMysza(x + 80, y, {Qt::LeftButton});
    // The release is sent at (0, 0), so the checks below hold only if the node's place comes from
    // the move and not from the release point.
    s.Okno->PaintBox1MouseUp(Qt::LeftButton, 0, 0);
    // value() returns a default node if the list has become shorter, where indexing would read
    // past its end.
    const double X = Wezly.value(ost).X, Z = Wezly.value(ost).Z;
    s.ZapiszSprawdzenie(std::fabs(X - X0) > 0.5, QStringLiteral("E4: wezel PRZESUNIETY myszka (x: ") + L(2, X0) + QStringLiteral(" -> ") +
                                                     L(2, X) + QStringLiteral(" m)"));
    s.ZapiszSprawdzenie(std::fabs(Z - Z0) < 1e-9, QStringLiteral("E4: przesuniecie trzyma sie osi (z bez zmian)"));
    // Rounding to the nearest tenth must change nothing: 4.5 stays 4.5 and passes, while 4.53
    // becomes 4.5 and fails.
    s.ZapiszSprawdzenie(Blisko(X, std::nearbyint(X / 0.1) * 0.1), QStringLiteral("E4: pozycja przyciagnieta do 0,1 m"));
}

void E5(TSesjaEdycji& s)
{
    // The drawing parameters are written directly and differ from the round pipe restored below,
    // so a new pipe that ignored them would be noticed.
    RysKsztalt = ksProstokatny;
    RysA = 400;
    RysB = 250;
    RysDN = 0;
    RysQ = 2.5;
    s.TrybRysowania();
    const int o = Odcinki.size();
    s.KliknijW(0, 0, 0);
    // Goes down from the source, away from the pipes already drawn along X and upwards.
    s.IdzDo(0, 0, -4);
    s.KliknijPrawym();
    // Without this test back() would judge an older pipe if the drawing had failed.
    if (Odcinki.size() > o) {
        s.ZapiszSprawdzenie(Odcinki.back().Ksztalt == ksProstokatny, QStringLiteral("E5: nowy odcinek dostal KSZTALT z panelu (kanal)"));
        s.ZapiszSprawdzenie(std::fabs(Odcinki.back().Amm - 400) < 0.01, QStringLiteral("E5: nowy odcinek dostal wymiar A z panelu"));
        s.ZapiszSprawdzenie(std::fabs(Wezly.back().Przeplyw - 2.5) < 0.001, QStringLiteral("E5: nowa koncowka dostala PRZEPLYW z panelu"));
    } else {
        s.ZapiszSprawdzenie(false, QStringLiteral("E5: nie udalo sie dorysowac odcinka z parametrami panelu"));
    }
    // Back to round pipes for the scenarios that follow. The duct itself stays in the model, and
    // E7 looks for it after loading.
    RysKsztalt = ksOkragly;
    RysA = 200;
    RysB = 200;
    RysQ = 0.5;
    s.TrybWskazywania();
    RysDN = 32;
}

void E6(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    // Entry 0 comes before the size series, so size i of the series sits at i + 1. If the series
    // has no 32 mm, entry 0 stays chosen.
    f.cbDN->setCurrentIndex(0);
    for (int i = 0; i < LiczbaRozmiarow(); ++i)
        if (std::fabs(RozmiarZSzeregu(i) - 32) < 0.01) f.cbDN->setCurrentIndex(i + 1);
    f.cbKsztalt->setCurrentIndex(0);
    // Selects pipe 0 through the editor state without a click; the node selection is cleared so
    // that the button acts on the pipe.
    f.FStan.FZaznO = 0;
    f.FStan.FZaznW = -1;
    f.btnZastosujClick();
    const double dn = Odcinki.isEmpty() ? 0 : Odcinki[0].DNmm;
    s.ZapiszSprawdzenie(!Odcinki.isEmpty() && std::fabs(dn - 32) < 0.01,
                        QStringLiteral("E6: przycisk zastosowal srednice do zaznaczonego odcinka (DN") + L(0, dn) + u')');
}

// Fills the model and settings with unusual values, saves, overwrites the settings with other
// values, loads and compares. A field left out by the writer or the reader then shows up as a
// failed check. A new saved field needs all three parts here: set, reset and check.
void E7(TSesjaEdycji& s)
{
    if (!Odcinki.isEmpty()) {
        TOdcinekRV& o = Odcinki[0];
        o.Zawor = zwRegulacyjny;
        o.ZetaZaworu = 3.5;
        o.KolankaDod = 2;
        o.ZetaDod = 1.25;
        o.DlugoscReczna = 7.75;
        // Starting from zero puts the three inserted fittings in slots 0, 1 and 2; the checks
        // under IleArm == 3 rely on that order.
        o.IleArm = 0;
        if (WstawArm(0, arPompa)) {
            // TypStraty decides how Wartosc is read: 2 is a pressure change, negative for a pump's
            // gain, 1 is a kvs and 0 a loss coefficient.
            Odcinki[0].Arm[0].TypStraty = 2;
            Odcinki[0].Arm[0].Wartosc = -18500.5;
        }
        if (WstawArm(0, arZawTrojdrogowy)) {
            Odcinki[0].Arm[1].TypStraty = 1;
            Odcinki[0].Arm[1].Wartosc = 6.3;
        }
        if (WstawArm(0, arFiltrSiatkowy)) {
            Odcinki[0].Arm[2].TypStraty = 0;
            Odcinki[0].Arm[2].Wartosc = 2.75;
        }
        Odcinki[0].Arm[1].Pozycja = 0.37;
        Odcinki[0].Arm[1].PozycjaReczna = true;
        Odcinki[0].Arm[2].DNPrzylacza = 25;
        Odcinki[0].Arm[2].AutoReg = true;
    }
    if (Wezly.size() > 2) {
        TWezelRV& w = Wezly.back();
        w.Rodzaj = rwTryskacz;
        w.RodzajGlowicy = arTryskaczScienny;
        w.KFactor = 115;
        w.Pmin = 0.72;
        w.Czynny = true;
    }
    if (!Wezly.isEmpty()) {
        Wezly[0].Nazwa = QStringLiteral("Pompa P1");
        Wezly[0].TypZr = tzWodociag;
    }
    if (Wezly.size() > 1) {
        TWezelRV& w = Wezly[1];
        w.MaRegulator = true;
        // Index 0 is a real node here, so the check after loading also shows that zero is not
        // taken for a missing link.
        w.MaszynaTl = 0;
        w.TypOdb = toNawiewnik;
        w.Charakt = true;
        w.QKat = 123.5;
        w.DpKat = 31.25;
    }
    if (!Odcinki.isEmpty() && Odcinki[0].IleArm == 3) {
        TArmaturaRV& a = Odcinki[0].Arm[0];
        a.Dobierz = true;
        a.Krzywa = true;
        a.A = 45000;
        a.B = 12.5;
    }
    CisnienieAtmosferyczne = 95000;
    CisnienieRoboczeGazu = 650000;
    WarunkiPrzeplywuGazu = 2;
    GestoscNormalna = 1.29;
    TemperaturaRecznie = true;
    TrybObliczen = 1;
    InstalacjaSsaca = true;
    UkladOtwarty = false;
    RMaks = 123;
    TrybSzeregu = 2;
    SDR = 17;
    GruboscScianki = 3.5;
    VMagistrali = 5.5;
    VPodejscia = 2.5;

    const int n = Wezly.size(), o = Odcinki.size();
    ZapiszPlikRV(s.PlikRoboczy);
    s.ZapiszSprawdzenie(QFile::exists(s.PlikRoboczy), QStringLiteral("E7: plik .rve zapisany"));
    // The reset values must differ from the saved ones, or a field that was never read would still
    // pass: SDR is saved as 17, reset to 11 and expected as 17.
    Wezly.clear();
    Odcinki.clear();
    TrybObliczen = 0;
    InstalacjaSsaca = false;
    UkladOtwarty = true;
    RMaks = 150;
    TrybSzeregu = 0;
    SDR = 11;
    GruboscScianki = 2;
    VMagistrali = 6.0;
    VPodejscia = 3.0;
    s.ZerujWarunki();
    s.ZapiszSprawdzenie(WczytajPlikRV(s.PlikRoboczy), QStringLiteral("E7: plik .rve wczytany"));

    const auto S = [&s](bool ok, const char16_t* m) { s.ZapiszSprawdzenie(ok, QString::fromUtf16(m)); };
    S(!Wezly.isEmpty() && Wezly[0].TypZr == tzWodociag, u"E7: typ zrodla zachowany");
    if (Wezly.size() > 1) {
        const TWezelRV& w = Wezly[1];
        s.ZapiszSprawdzenie(w.MaszynaTl == 0, QStringLiteral("E7: indeks wezla tloczenia maszyny zachowany (") + N(w.MaszynaTl) + u')');
        S(w.TypOdb == toNawiewnik && w.Charakt && Blisko(w.QKat, 123.5) && Blisko(w.DpKat, 31.25), u"E7: typ odbiornika i charakterystyka zachowane");
    }
    if (!Odcinki.isEmpty() && Odcinki[0].IleArm == 3) {
        const TArmaturaRV& a = Odcinki[0].Arm[0];
        S(a.Dobierz && a.Krzywa && Blisko(a.A, 45000, 1e-6) && Blisko(a.B, 12.5), u"E7: maszyna \"dobierz\" i krzywa zachowane");
    }
    S(Blisko(CisnienieAtmosferyczne, 95000, 1e-6) && Blisko(CisnienieRoboczeGazu, 650000, 1e-6) && WarunkiPrzeplywuGazu == 2 &&
          Blisko(GestoscNormalna, 1.29) && TemperaturaRecznie,
      u"E7: p_atm, cisnienie robocze, warunki strumieni i rho_n zachowane");
    // The gas conditions have been checked by now and are cleared for later scenarios. RMaks, SDR
    // and the calculation mode keep the loaded values.
    s.ZerujWarunki();
    s.ZapiszSprawdzenie(Wezly.size() == n, QStringLiteral("E7: liczba wezlow zachowana (") + N(Wezly.size()) + u')');
    s.ZapiszSprawdzenie(Odcinki.size() == o, QStringLiteral("E7: liczba odcinkow zachowana (") + N(Odcinki.size()) + u')');
    if (!Odcinki.isEmpty()) {
        const TOdcinekRV& d = Odcinki[0];
        S(d.Zawor == zwRegulacyjny, u"E7: rodzaj zaworu zachowany");
        S(Blisko(d.ZetaZaworu, 3.5), u"E7: dzeta zaworu zachowana");
        S(d.KolankaDod == 2, u"E7: kolanka dodatkowe zachowane");
        S(Blisko(d.ZetaDod, 1.25), u"E7: dodatkowa dzeta zachowana");
        S(Blisko(d.DlugoscReczna, 7.75), u"E7: dlugosc reczna zachowana");
        S(std::fabs(d.DNmm - 32) <= 0.01, u"E7: srednica zachowana");
        s.ZapiszSprawdzenie(d.IleArm == 3, QStringLiteral("E7: liczba elementow armatury zachowana (") + N(d.IleArm) + u')');
        if (d.IleArm == 3) {
            const TArmaturaRV* a = d.Arm;
            S(a[0].Rodzaj == arPompa && a[0].TypStraty == 2 && Blisko(a[0].Wartosc, -18500.5, 1e-6), u"E7: pompa zachowana z ujemnym dp (przyrost)");
            S(a[1].Rodzaj == arZawTrojdrogowy && a[1].TypStraty == 1 && Blisko(a[1].Wartosc, 6.3), u"E7: zawor trojdrogowy zachowany z kvs");
            S(a[2].Rodzaj == arFiltrSiatkowy && a[2].TypStraty == 0 && Blisko(a[2].Wartosc, 2.75), u"E7: filtr zachowany z dzeta");
            // The last pipe got no fittings, so it shows that the counter is read separately for
            // each pipe.
            S(Odcinki.back().IleArm == 0, u"E7: odcinek bez armatury wczytal sie z pustym licznikiem");
            S(Blisko(a[1].Pozycja, 0.37), u"E7: polozenie elementu na odcinku zachowane");
            S(a[1].PozycjaReczna, u"E7: znacznik \"ustawione recznie\" zachowany");
            S(Blisko(a[2].DNPrzylacza, 25), u"E7: srednica przylacza elementu zachowana");
            S(a[2].AutoReg, u"E7: znacznik auto-regulacji zachowany (wersja 9)");
        }
    }
    if (Wezly.size() > 2) {
        const TWezelRV& w = Wezly.back();
        S(w.Rodzaj == rwTryskacz, u"E7: rola TRYSKACZ zachowana");
        S(w.RodzajGlowicy == arTryskaczScienny, u"E7: rodzaj glowicy zachowany");
        S(Blisko(w.KFactor, 115), u"E7: wspolczynnik K zachowany");
        S(Blisko(w.Pmin, 0.72), u"E7: wymagane cisnienie zachowane");
        S(w.Czynny, u"E7: znacznik glowicy czynnej zachowany");
    }
    const QString nazwa = Wezly.isEmpty() ? QString() : Wezly[0].Nazwa;
    s.ZapiszSprawdzenie(nazwa == QStringLiteral("Pompa P1"), QStringLiteral("E7: nazwa wezla zachowana (\"") + nazwa + QStringLiteral("\")"));
    S(!Wezly.isEmpty() && Wezly[0].Rodzaj == rwZrodlo, u"E7: rola wezla zachowana");
    if (Wezly.size() > 1) S(Wezly[1].MaRegulator, u"E7: element regulacyjny zachowany");
    S(TrybObliczen == 1, u"E7: tryb obliczen zachowany");
    S(InstalacjaSsaca, u"E7: ustawienie instalacji ssacej zachowane");
    S(!UkladOtwarty, u"E7: ustawienie ukladu zamknietego zachowane");
    S(std::fabs(RMaks - 123) <= 0.01, u"E7: kryterium doboru zachowane");
    S(TrybSzeregu == 2, u"E7: sposob czytania wymiaru rur zachowany");
    S(Blisko(SDR, 17), u"E7: SDR zachowany");
    S(Blisko(GruboscScianki, 3.5), u"E7: grubosc scianki zachowana");
    S(Blisko(VMagistrali, 5.5), u"E7: kryterium predkosci sieci zachowane");
    S(Blisko(VPodejscia, 2.5), u"E7: kryterium predkosci podejscia zachowane");
    TrybSzeregu = 0;
    // Judges the first rectangular pipe, the 400 mm duct left by E5, and stops there.
    for (const TOdcinekRV& d : Odcinki)
        if (d.Ksztalt == ksProstokatny) {
            S(std::fabs(d.Amm - 400) <= 0.01, u"E7: wymiary kanalu prostokatnego zachowane");
            break;
        }
}

}  // namespace

namespace symulacja {
namespace {
// The one owner of the session's window; TSesjaEdycji holds a plain pointer that has to be renewed
// whenever this is reset.
std::unique_ptr<TForm60>& OknoSesji()
{
    static std::unique_ptr<TForm60> o;
    return o;
}

// Assigning a new window here would destroy the old one only after the new one was built, which is
// why E8 empties the owner first.
TForm60* UtworzOkno()
{
    if (PrzedOknemSymulacjiEdycji) PrzedOknemSymulacjiEdycji();
    OknoSesji() = std::make_unique<TForm60>(nullptr);
    if (PrzygotujSymulacjeEdycji) PrzygotujSymulacjeEdycji(*OknoSesji());
    return OknoSesji().get();
}

// Really destroys the window and builds another. The drawing survives because the model lives in
// globals and not in the window; the session must use the new pointer from here on.
void E8(TSesjaEdycji& s)
{
    const int n = Wezly.size(), o = Odcinki.size();
    OknoSesji().reset();
    s.Okno = nullptr;
    s.ZapiszSprawdzenie(Wezly.size() == n && Odcinki.size() == o, QStringLiteral("E8: zamkniecie okna NIE skasowalo rysunku"));
    s.Okno = UtworzOkno();
    s.ZapiszSprawdzenie(Wezly.size() == n && Odcinki.size() == o, QStringLiteral("E8: ponowne otwarcie kontynuuje edycje"));
}

// The demangler allocates its result with malloc, hence std::free, which also accepts the null
// left by a failure. In that case the raw name is used.
QString NazwaTypu(const std::type_info& t)
{
    int stan = 0;
    char* nazwa = abi::__cxa_demangle(t.name(), nullptr, nullptr, &stan);
    const QString wynik = QString::fromUtf8(stan == 0 && nazwa ? nazwa : t.name());
    std::free(nazwa);
    return wynik;
}
}  // namespace

// The order counts: E1 to E8 build on one another's drawing, so they can't be moved or run alone.
// The list is returned by reference and may be changed before a run; an entry without a function
// is skipped.
std::vector<TScenariuszEdycji>& ScenariuszeEdycji()
{
    static std::vector<TScenariuszEdycji> s{
        {"E1", E1},   {"E2", E2},   {"E3", E3},   {"E4", E4},   {"E5", E5},   {"E6", E6},   {"E7", E7},   {"E8", E8},
        {"E10", E10}, {"E11", E11}, {"E12", E12}, {"E14", E14}, {"E15", E15}, {"E16", E16}, {"E18", E18}, {"E19", E19},
        {"E22", E22}, {"E23", E23}, {"E25", E25}, {"E26", E26}, {"E27", E27}, {"E28", E28}, {"E29", E29}, {"E30", E30},
        {"E24", E24}, {"E20", E20}, {"E17", E17}, {"E13", E13}, {"E9", E9},
    };
    return s;
}

}  // namespace symulacja

// Plays the scenarios in order and writes the results to plik. An exception ends the remaining
// scenarios but is recorded as a failed check, and the clean-up and the report still follow.
void SymulacjaEdycjiRV(const QString& plik)
{
    using namespace symulacja;
    // Held for its lifetime alone: nothing below names it, and as the first local it is destroyed
    // last.
    TStanEdytora stan;
    TrybSymulacjiRV = true;
    const QString folder = FolderProgramu();
    FolderSymulacjiRV = folder;
    TWynikiSymulacji w(plik, {QStringLiteral("=== SYMULACJA PRACY W EDYTORZE RUROVII ===")});
    TSesjaEdycji s(w);
    s.PlikRoboczy = folder + QStringLiteral("symulacja_rv_test.rve");
    try {
        Wezly.clear();
        Odcinki.clear();
        Sciezki.clear();
        InstalacjaPoliczona = false;
        // Scenarios click at pixel positions, so zoom and offsets are fixed to give each model
        // point a known place on the screen.
        ZoomWidoku = 1.0;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        // The scenarios expect a new session's round pipes; the user's own come back at the end.
        DomyslneParametryRysowania();
        // Built inside the try block, so a failure in the window's constructor also reaches the
        // report.
        s.Okno = UtworzOkno();
        s.TrybRysowania();
        for (const TScenariuszEdycji& sc : ScenariuszeEdycji())
            if (sc.Uruchom) sc.Uruchom(s);
    } catch (const std::exception& e) {
        w.Sprawdz(false, QStringLiteral("WYJATEK przerwal symulacje: ") + NazwaTypu(typeid(e)) + QStringLiteral(": ") +
                             QString::fromUtf8(e.what()));
    } catch (...) {
        // Here the thrown object is no std::exception and has no message, so only its type can be
        // reported; the runtime knows it while the handler is active.
        w.Sprawdz(false, QStringLiteral("WYJATEK przerwal symulacje: ") + NazwaTypu(*abi::__cxa_current_exception_type()) +
                             QStringLiteral(": "));
    }
    w.WstawWynik();
    TrybSymulacjiRV = false;
    FolderSymulacjiRV.clear();
    // The owner is a static, so the window is destroyed here and not at program exit, when the Qt
    // application may be gone.
    OknoSesji().reset();
    QFile::remove(s.PlikRoboczy);
    w.Zapisz();
}

}  // namespace network
