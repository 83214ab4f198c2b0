// The editing-session self-test's last scenarios: copy and paste, the size mode,
// wall field and materials, node labels, a pump's label and drawing notes; then
// the developer's sample networks and the editor's own source text when they lie
// beside the program, the top panel at three widths and the buttons on an empty
// sheet.
#include "network/ui/editing_selftest_scenarios.h"
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/editor/wrap_guard.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/engine/units.h"
#include "platform/paths.h"

#include <QBoxLayout>
#include <QLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

namespace network::symulacja {

namespace {




// The picture of the model in the window's buffer at the canvas's size, which
// also gives the hit rectangles of labels and notes.
void PrzerysujDoBufora(TForm60& f) { f.PaintBox1Paint(); }

// The centre in whole pixels, used as a click point well inside a label or note.
QPoint Srodek(const TProstokatRV& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Plays a whole drag: press at c, one move with the left button held, release at the end point.
// The offset is in pixels and arrives in a single move event.
void Przeciagnij(TSesjaEdycji& s, QPoint c, int dx, int dy)
{
    s.Kliknij(c.x(), c.y());
    s.RuszMysza(c.x() + dx, c.y() + dy, {Qt::LeftButton});
    s.Okno->PaintBox1MouseUp(Qt::LeftButton, c.x() + dx, c.y() + dy);
}

// Label rectangles are indexed by node and come from the last drawing, so call PrzerysujDoBufora
// first. An index outside the list gives a default rectangle.
TProstokatRV EtykietaWezla(const TForm60& f, int w) { return f.Prostokaty().EtykW.value(w); }

}  // namespace

// Gives one pipe and its end node as many properties as possible, then copies the node alone and
// after that the whole group. The group is calculated twice, first as a separate island and then
// joined to the original.
void E28(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    PrzelacznikiWylaczone(f);
    GestoscPlynu = 1.2;
    LepkoscPlynu = 0.0000181;
    RMaks = 1;
    KryteriumR = true;
    KryteriumPredkosci = true;
    s.OdswiezPolaPlynu();
    s.NarysujCiag(8);
    // The rest indexes the last node and pipe 0, so a failed drawing ends the scenario here with
    // one failed check.
    if (Wezly.size() < 2 || Odcinki.isEmpty()) {
        s.ZapiszSprawdzenie(false, QStringLiteral("E28: nie udalo sie narysowac odcinka do kopiowania"));
        return;
    }
    const int w = Wezly.size() - 1;
    {
        TWezelRV& n = Wezly[w];
        n.Rodzaj = rwOdplyw;
        n.RolaReczna = true;
    }
    // The type is set before the values below, so nothing this call fills in can replace them. The
    // references to the node are kept in blocks of their own and don't live across the call.
    UstawTypOdbiornikaWezla(w, toNawiewnik);
    {
        TWezelRV& n = Wezly[w];
        n.Przeplyw = 137.5;
        n.Nazwa = QStringLiteral("N-17");
        n.Charakt = true;
        n.QKat = 150;
        n.DpKat = 42;
        n.PwlZadane = true;
        n.Pwl = 33;
        n.Zeta = 1.7;
        n.ZetaZadana = true;
        n.Z = 3.2;
    }
    WstawArm(0, arPrzepustnica);
    Odcinki[0].Arm[0].TypStraty = 0;
    Odcinki[0].Arm[0].Wartosc = 4.25;
    Odcinki[0].DlugoscReczna = 6.5;
    Odcinki[0].KolankaDod = 2;
    // Sizes before pasting, 2 nodes and 1 pipe; the later checks count from them.
    const int a = Wezly.size(), b = Odcinki.size();

    f.WyczyscZaznaczenie();
    // Selects just the outlet node, so the clipboard must end up with one node.
    f.FStan.FZaznW = w;
    f.FStan.FZaznO = -1;
    f.KopiujZaznaczone();
    s.ZapiszSprawdzenie(f.FSchowekWez.size() == 1, QStringLiteral("E28: pojedynczy węzeł trafił do schowka (") + N(f.FSchowekWez.size()) + u')');
    // Either language will do, since the message follows the program's language setting.
    s.ZapiszSprawdzenie(KomunikatObliczen.contains(QStringLiteral("Skopiowano")) || KomunikatObliczen.contains(QStringLiteral("Copied")),
                        QStringLiteral("E28: program potwierdza kopiowanie (") + KomunikatObliczen + u')');
    int k = f.WklejKopie();
    s.ZapiszSprawdzenie(k == 1, QStringLiteral("E28: wklejono jeden element (") + N(k) + u')');
    s.ZapiszSprawdzenie(Wezly.size() == a + 1, QStringLiteral("E28: przybyl dokladnie jeden wezel"));
    const int c = Wezly.size() - 1;
    // Taken by value, because the second paste below appends to Wezly and may move its elements,
    // which would leave a reference dangling.
    const TWezelRV kopia = Wezly[c], oryginal = Wezly[w];
    s.ZapiszSprawdzenie(kopia.TypOdb == toNawiewnik && Blisko(kopia.Przeplyw, 137.5) && kopia.Nazwa == QStringLiteral("N-17") && kopia.Charakt &&
                            Blisko(kopia.QKat, 150) && Blisko(kopia.DpKat, 42) && kopia.PwlZadane && Blisko(kopia.Pwl, 33) && kopia.ZetaZadana &&
                            Blisko(kopia.Zeta, 1.7) && Blisko(kopia.Z, 3.2) && kopia.RolaReczna,
                        QStringLiteral("E28: kopia niesie WSZYSTKIE właściwości (typ, Q, nazwa, charakterystyka, p, dzeta, rzędna)"));
    // A copy lying exactly on the original could not be told from it on the screen, so some shift
    // along X is required.
    s.ZapiszSprawdzenie(std::fabs(kopia.X - oryginal.X) > 0.1, QStringLiteral("E28: kopia stoi obok oryginału, nie na nim (") + L(2, oryginal.X) +
                                                                  QStringLiteral(" -> ") + L(2, kopia.X) + u')');
    // Numer is given by a calculation, and the copy has not been through one yet.
    s.ZapiszSprawdzenie(kopia.Numer == 0, QStringLiteral("E28: kopia nie dziedziczy numeru z obliczen"));
    s.ZapiszSprawdzenie(f.CzyWezelZaznaczony(c), QStringLiteral("E28: wklejone jest ZAZNACZONE - da sie od razu przeciagnac"));
    s.ZapiszSprawdzenie(f.WklejKopie() == 1, QStringLiteral("E28: drugie wklejenie tez dziala"));
    // Compared with the first copy and not with the original, so a shift that is the same for each
    // paste fails here.
    s.ZapiszSprawdzenie(std::fabs(Wezly.back().X - kopia.X) > 0.1, QStringLiteral("E28: druga kopia nie nachodzi na pierwszą"));

    // Pasted elements are appended, so cutting the lists back to the old sizes removes both copies
    // and leaves the original.
    Wezly.resize(a);
    Odcinki.resize(b);
    f.ZaznaczWszystko();
    f.KopiujZaznaczone();
    s.ZapiszSprawdzenie(f.FSchowekWez.size() == a && f.FSchowekOdc.size() == b,
                        QStringLiteral("E28: cała grupa w schowku (") + N(f.FSchowekWez.size()) + QStringLiteral(" w, ") + N(f.FSchowekOdc.size()) +
                            QStringLiteral(" o)"));
    k = f.WklejKopie();
    // The return value counts nodes and pipes together: 2 + 1 = 3.
    s.ZapiszSprawdzenie(k == a + b, QStringLiteral("E28: wklejono całą grupę (") + N(k) + u')');
    s.ZapiszSprawdzenie(Odcinki.size() == 2 * b, QStringLiteral("E28: odcinki się zdublowały"));
    const TOdcinekRV o = Odcinki.back();
    s.ZapiszSprawdzenie(o.IleArm == 1 && o.Arm[0].Rodzaj == arPrzepustnica && Blisko(o.Arm[0].Wartosc, 4.25),
                        QStringLiteral("E28: armatura na odcinku skopiowana z nastawą"));
    s.ZapiszSprawdzenie(Blisko(o.DlugoscReczna, 6.5) && o.KolankaDod == 2, QStringLiteral("E28: długość ręczna i kolanka też"));
    // The originals are nodes 0 and 1 and their copies 2 and 3, so both ends of the copied pipe
    // must be at least 2. Ends that were not renumbered would tie the copy to the original nodes.
    s.ZapiszSprawdzenie(o.W1 >= a && o.W2 >= a, QStringLiteral("E28: kopia odcinka trzyma się kopii węzłów, nie oryginałów (w1=") + N(o.W1) +
                                                    QStringLiteral(" w2=") + N(o.W2) + u')');
    // The two halves share no pipe, so the calculation must refuse and say why instead of
    // returning results.
    f.btnObliczClick();
    s.ZapiszSprawdzenie(!InstalacjaPoliczona && !KomunikatObliczen.isEmpty(),
                        QStringLiteral("E28: sama kopia to osobna wyspa i program to mowi (") + KomunikatObliczen + u')');
    TOdcinekRV lacznik;
    // Joins the last original node, the outlet, to the first pasted one, which is the copy of the
    // source.
    lacznik.W1 = a - 1;
    lacznik.W2 = a;
    lacznik.Amm = 200;
    lacznik.Bmm = 200;
    Odcinki.append(lacznik);
    if (a < Wezly.size()) {
        // The copied source becomes an ordinary node, which leaves the joined network with a
        // single source.
        Wezly[a].Rodzaj = rwWezel;
        Wezly[a].RolaReczna = false;
    }
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona,
                        QStringLiteral("E28: po połączeniu kopii z oryginałem sieć liczy się poprawnie (") + KomunikatObliczen + u')');
    f.FSchowekWez.clear();
    f.FSchowekOdc.clear();
    // With both clipboard lists emptied, the menu's paste has to explain itself, in whichever
    // language is set.
    f.WklejZeSchowka();
    s.ZapiszSprawdzenie(KomunikatObliczen.contains(QStringLiteral("pusty")) || KomunikatObliczen.contains(QStringLiteral("empty")),
                        QStringLiteral("E28: pusty schowek mówi o tym wprost (") + KomunikatObliczen + u')');
    TSesjaEdycji::WyczyscModel();
    s.Woda();
}

// Covers the size mode and the wall field, the layout of the top bar, the pipe materials and the
// movable node labels. The parts share one window and one set of globals, so each sets the mode it
// needs first.
void E29(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    PrzelacznikiWylaczone(f);
    KryteriumR = true;
    KryteriumPredkosci = true;
    s.Woda();
    // The field is first made to show the 2 mm wall. When the mode then changes to SDR, a handler
    // that read the field too early would store 2 in SDR in place of 17.
    TrybSzeregu = 1;
    GruboscScianki = 2;
    f.PokazPoleScianki();
    f.cbWymiar->setCurrentIndex(2);
    SDR = 17;
    f.cbWymiarChange();
    s.ZapiszSprawdzenie(TrybSzeregu == 2, QStringLiteral("E29: tryb wymiaru przelaczony na Dz + SDR"));
    s.ZapiszSprawdzenie(Blisko(SDR, 17), QStringLiteral("E29: przelaczenie trybu NIE nadpisalo SDR gruboscia scianki (") + L(2, SDR) + u')');
    // The wall is 110 / 17 = 6.47 mm, and taking it off twice leaves 110 - 12.94 = 97.06 mm.
    const double d = SrednicaWewnetrzna(110);
    s.ZapiszSprawdzenie(std::fabs(d - 97.058823529411764705) < 1e-9, QStringLiteral("E29: Dz 110 przy SDR 17 daje d wewn ") + L(2, d) + QStringLiteral(" mm"));
    // Typed with a decimal comma, as a user would; the value must reach SDR as 11.5 while the
    // field keeps the text just as it was typed.
    f.edScianka->setText(QStringLiteral("11,5"));
    f.SciankaExit();
    s.ZapiszSprawdzenie(Blisko(SDR, 11.5), QStringLiteral("E29: ulamkowy SDR wpisany z pola (") + L(2, SDR) + u')');
    s.ZapiszSprawdzenie(f.edScianka->text() == QStringLiteral("11,5"),
                        QStringLiteral("E29: pole NIE przepisuje tekstu w trakcie pisania (") + f.edScianka->text() + u')');
    // The hidden window is never laid out by showing: its bar gets the window's width here.
    if (f.layout()) f.layout()->activate();
    // The positions below are read only after this call, since it is what places the controls for
    // the current width.
    f.UlozPasekGorny();
    const QRect lab = f.LabScianka->geometry(), ed = f.edScianka->geometry(), wym = f.cbWymiar->geometry(), mat = f.cbMaterial->geometry();
    s.ZapiszSprawdzenie(!f.LabScianka->isHidden() && f.LabScianka->text() == QStringLiteral("SDR"),
                        QStringLiteral("E29: pole ma wlasny podpis, a nie stoi nagie (") + f.LabScianka->text() + u')');
    s.ZapiszSprawdzenie(lab.x() > 8, QStringLiteral("E29: podpis scianki NIE siedzi w rogu paska (Left=") + N(lab.x()) + u')');
    s.ZapiszSprawdzenie(lab.y() >= wym.y(), QStringLiteral("E29: podpis scianki w wierszu rury, nie na przyciskach (Top=") + N(lab.y()) + u')');
    // The field starts 6 pixels after its caption: a caption at 300 that is 30 wide puts the field
    // at 336.
    s.ZapiszSprawdzenie(ed.x() == lab.x() + lab.width() + 6, QStringLiteral("E29: pole stoi tuz za swoim podpisem (") + N(ed.x()) +
                                                                 QStringLiteral(" vs ") + N(lab.x() + lab.width() + 6) + u')');
    s.ZapiszSprawdzenie(lab.x() >= wym.x() + wym.width(), QStringLiteral("E29: para scianki stoi ZA lista sposobu wymiarowania"));
    // The two can collide only when they share a row, so a list placed in another row passes
    // whatever its x is.
    s.ZapiszSprawdzenie(!(mat.y() == ed.y() && mat.x() < ed.x() + ed.width()), QStringLiteral("E29: pole scianki NIE nachodzi na liste materialow"));
    s.ZapiszSprawdzenie(!f.LabMaterial->isHidden() && mat.x() >= f.LabMaterial->x() + f.LabMaterial->width(),
                        QStringLiteral("E29: lista materialow ma podpis przed soba"));
    s.ZapiszSprawdzenie(f.PanelTop->width() >= ed.x() + ed.width(), QStringLiteral("E29: pole scianki miesci sie w pasku"));

    TrybSzeregu = 0;
    f.cbWymiar->setCurrentIndex(0);
    f.cbWymiarChange();
    f.WypelnijMaterialy();
    s.ZapiszSprawdzenie(f.cbMaterial->count() == LiczbaMaterialow(), QStringLiteral("E29: lista materialow zbudowana (") + N(f.cbMaterial->count()) + u')');
    // Entries are chosen by their place in the material catalogue: 5 is expected to carry 0.007
    // mm. Reordering the catalogue breaks this check and the comparison of two materials further
    // down.
    f.cbMaterial->setCurrentIndex(5);
    f.MaterialZmiana();
    s.ZapiszSprawdzenie(Blisko(ChropowatoscK, 0.007), QStringLiteral("E29: wybor materialu podstawil chropowatosc (") + L(4, ChropowatoscK) + QStringLiteral(" mm)"));
    // The field and the global hold millimetres while the calculation takes metres: 0.007 mm is
    // 0.000007 m.
    s.ZapiszSprawdzenie(std::fabs(ChropowatoscM() - 0.000007) < 1e-12, QStringLiteral("E29: do obliczen idzie k w metrach"));
    f.edChrop->setText(QStringLiteral("0,25"));
    f.ChropowatoscExit();
    s.ZapiszSprawdzenie(Blisko(ChropowatoscK, 0.25), QStringLiteral("E29: wlasna wartosc k z pola przyjeta"));
    // The last entry stands for a material of the user's own, so choosing it must leave the 0.25
    // typed above alone.
    f.cbMaterial->setCurrentIndex(LiczbaMaterialow() - 1);
    f.MaterialZmiana();
    s.ZapiszSprawdzenie(Blisko(ChropowatoscK, 0.25),
                        QStringLiteral("E29: pozycja \"inny material\" zostawia wpisane k bez zmian (") + L(4, ChropowatoscK) + u')');

    s.NarysujCiag(30);
    if (Wezly.size() < 2 || Odcinki.isEmpty()) {
        s.ZapiszSprawdzenie(false, QStringLiteral("E29: nie udalo sie narysowac odcinka z odbiornikiem"));
        return;
    }
    const int w = Wezly.size() - 1;
    Wezly[w].Rodzaj = rwOdplyw;
    Wezly[w].RolaReczna = true;
    UstawTypOdbiornikaWezla(w, toGrzejnik);
    Wezly[w].Nazwa = QStringLiteral("G-3");
    Wezly[w].Przeplyw = 8;
    // The diameter is given, so both calculations below use the same pipe and differ in roughness
    // alone.
    Odcinki[0].DNmm = 50;
    f.cbMaterial->setCurrentIndex(5);
    f.MaterialZmiana();
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E29: siec z rura z tworzywa policzona"));
    // Kept aside because the second calculation overwrites DpLin in the same pipe.
    const double dpTworzywo = Odcinki.value(0).DpLin;
    f.cbMaterial->setCurrentIndex(2);
    f.MaterialZmiana();
    f.btnObliczClick();
    const double dpStal = Odcinki.value(0).DpLin;
    // A margin of 20% is asked for, so a tiny difference from rounding can't pass as the effect of
    // roughness.
    s.ZapiszSprawdzenie(dpStal > 1.2 * dpTworzywo, QStringLiteral("E29: rura skorodowana stawia WIEKSZY opor niz tworzywo (") + L(1, dpTworzywo) +
                                                       QStringLiteral(" -> ") + L(1, dpStal) + QStringLiteral(" Pa)"));
    f.Przerysuj();
    // Fills the label rectangles for the present model; without it the checks below would see
    // those of an earlier picture.
    PrzerysujDoBufora(f);
    s.ZapiszSprawdzenie(f.Prostokaty().EtykW.size() == Wezly.size(), QStringLiteral("E29: kazdy wezel ma obszar opisu"));
    const TProstokatRV r = EtykietaWezla(f, w);
    s.ZapiszSprawdzenie(r.Bottom - r.Top > 25, QStringLiteral("E29: opis odbiornika ma WIECEJ NIZ JEDNA linie (") + N(r.Bottom - r.Top) + QStringLiteral(" px)"));
    const QPoint c = Srodek(r);
    int etykW = -1, etykO = -1;
    // The order matters: EtykietaPod fills etykW through its reference, and the right-hand side
    // reads it only after a hit.
    const bool trafiony = EtykietaPod(f.Prostokaty(), c.x(), c.y(), etykW, etykO) && etykW >= 0;
    s.ZapiszSprawdzenie(trafiony, QStringLiteral("E29: opis daje sie trafic myszka"));
    s.ZapiszSprawdzenie(trafiony && etykW == w, QStringLiteral("E29: trafiony opis nalezy do wlasciwego wezla"));
    Przeciagnij(s, c, 40, 25);
    // The label offset is kept in screen pixels, so it must equal the drag exactly, with no
    // snapping to the grid.
    s.ZapiszSprawdzenie(Wezly[w].EtykX == 40 && Wezly[w].EtykY == 25, QStringLiteral("E29: opis przesuniety dokladnie o ruch myszy (") +
                                                                         N(Wezly[w].EtykX) + QStringLiteral(", ") + N(Wezly[w].EtykY) + u')');
    const QString plik = FolderProgramu() + QStringLiteral("sym_etykiety.rve");
    ZapiszPlikRV(plik);
    // Nodes and pipes are emptied before loading, so the offsets checked next can only come from
    // the file.
    Wezly.clear();
    Odcinki.clear();
    s.ZapiszSprawdzenie(WczytajPlikRV(plik), QStringLiteral("E29: plik z przesunietymi opisami wczytany"));
    s.ZapiszSprawdzenie(Wezly.value(w).EtykX == 40 && Wezly.value(w).EtykY == 25, QStringLiteral("E29: polozenie opisu przezylo zapis i odczyt"));
    QFile::remove(plik);
    f.PrzywrocOpisy();
    s.ZapiszSprawdzenie(Wezly.value(w).EtykX == 0 && Wezly.value(w).EtykY == 0, QStringLiteral("E29: menu przywraca opisy na domyslne miejsce"));
    f.cbMaterial->setCurrentIndex(0);
    f.MaterialZmiana();
}

// Follows a pump's label through drawing, dragging, hiding and restoring, then does much the same
// with a note. In both halves Del must act on the selected text and leave the pipework alone.
void E30(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    // WyczyscModel leaves notes alone, and the checks below expect the first new note at index 0.
    Notatki.clear();
    RysDN = 0;
    PrzelacznikiWylaczone(f);
    s.Woda();
    s.NarysujCiag(20);
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 5);
    // Puts the pump halfway along pipe 0 and returns the index of its node, or a negative number
    // on failure; p is used as a node index from here on.
    const int p = Odcinki.isEmpty() ? -1 : f.WstawMaszyne(0, arPompa, 0.5);
    s.ZapiszSprawdzenie(p >= 0, QStringLiteral("E30: pompa wstawiona (wezel ") + N(p) + u')');
    if (p < 0) return;
    // Inserting the machine may change which pipe carries it, so all fittings are searched. The
    // setting is a fixed pressure change, and the minus sign makes it a gain of 40 kPa.
    for (TOdcinekRV& d : Odcinki)
        for (int k = 0; k < d.IleArm; ++k)
            if (CzyMaszyna(d.Arm[k].Rodzaj)) {
                d.Arm[k].TypStraty = 2;
                d.Arm[k].Wartosc = -40000;
            }
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E30: siec z pompa policzona (") + KomunikatObliczen + u')');
    PrzerysujDoBufora(f);
    TProstokatRV r = EtykietaWezla(f, p);
    s.ZapiszSprawdzenie(r.Left < r.Right, QStringLiteral("E30: opis pompy ma obszar, w ktory da sie kliknac"));
    // E29 takes more than 25 pixels as proof of a second line; 38 is the matching limit for a
    // third.
    s.ZapiszSprawdzenie(r.Bottom - r.Top > 38, QStringLiteral("E30: opis pompy ma co najmniej trzy linie (") + N(r.Bottom - r.Top) + QStringLiteral(" px)"));
    const QPoint c = Srodek(r);
    Przeciagnij(s, c, 30, 18);
    s.ZapiszSprawdzenie(Wezly[p].EtykX == 30 && Wezly[p].EtykY == 18, QStringLiteral("E30: opis POMPY daje sie przesunac (") + N(Wezly[p].EtykX) +
                                                                         QStringLiteral(", ") + N(Wezly[p].EtykY) + u')');
    // With -40000 set on the pump, the discharge pressure must lie 40000 Pa above the suction
    // pressure, give or take 50.
    const double przyrost = Wezly[p].PTloczenie - Wezly[p].PSsanie;
    s.ZapiszSprawdzenie(std::fabs(przyrost - 40000) < 50,
                        QStringLiteral("E30: przyrost pompy = tloczenie - ssanie = ") + L(0, przyrost) + QStringLiteral(" Pa"));
    // The label has moved with the drag, so the click goes to the old centre plus the same 30 and
    // 18 pixels.
    s.Kliknij(c.x() + 30, c.y() + 18);
    s.ZapiszSprawdzenie(f.FZaznEtykW == p, QStringLiteral("E30: klik w opis zaznacza go"));
    // The label is selected and not its node, so Del may only hide the text; the next two checks
    // tell these cases apart.
    f.btnUsunClick();
    s.ZapiszSprawdzenie(Wezly.value(p).EtykUkryty, QStringLiteral("E30: Del schowal opis"));
    s.ZapiszSprawdzenie(p < Wezly.size(), QStringLiteral("E30: Del schowal OPIS, a nie skasowal wezla"));
    PrzerysujDoBufora(f);
    r = EtykietaWezla(f, p);
    // A hidden label keeps its place in the list, which is indexed by node, but its rectangle is
    // empty: the left edge is not less than the right.
    s.ZapiszSprawdzenie(r.Left >= r.Right, QStringLiteral("E30: schowany opis nie ma juz obszaru trafien"));
    f.PrzywrocOpisy();
    s.ZapiszSprawdzenie(!Wezly.value(p).EtykUkryty, QStringLiteral("E30: menu przywraca schowany opis"));

    // The bar character separates the lines of a note, so this text has three. The return value is
    // the index of the new note, 0 in an empty list.
    s.ZapiszSprawdzenie(DodajNotatke(QStringLiteral("przejście przez ścianę|oddzielenia pożarowego|EI 60"), 4.0, 2.0) == 0,
                        QStringLiteral("E30: notatka dodana"));
    const int linie = PodzielNaLinie(Notatki.value(0).Tekst).size();
    s.ZapiszSprawdzenie(linie == 3, QStringLiteral("E30: notatka ma TRZY wiersze (") + N(linie) + u')');
    // Text from a multi-line field may end its lines with CR and LF; the pair must become one bar,
    // or an empty line would appear in between.
    s.ZapiszSprawdzenie(ZlaczLinie(QStringLiteral("pierwsza\r\ndruga")) == QStringLiteral("pierwsza|druga"),
                        QStringLiteral("E30: tekst z okna zamienia sie na wiersze"));
    PrzerysujDoBufora(f);
    s.ZapiszSprawdzenie(f.Prostokaty().Not.size() == 1, QStringLiteral("E30: notatka ma obszar trafien"));
    const TProstokatRV rn = f.Prostokaty().Not.value(0);
    s.ZapiszSprawdzenie(rn.Bottom - rn.Top > 38, QStringLiteral("E30: obszar notatki obejmuje trzy wiersze (") + N(rn.Bottom - rn.Top) + QStringLiteral(" px)"));
    const QPoint cn = Srodek(rn);
    s.ZapiszSprawdzenie(NotatkaPod(f.Prostokaty(), cn.x(), cn.y()) == 0, QStringLiteral("E30: notatka daje sie trafic myszka"));
    const double x0 = Notatki.value(0).X;
    s.Kliknij(cn.x(), cn.y());
    s.ZapiszSprawdzenie(f.FStan.FZaznNot == 0, QStringLiteral("E30: klik zaznacza notatke"));
    // One metre is 40 pixels at zoom 1, so a zoom of 1.5 would give 60. Rounding to whole pixels
    // is the reason for the 0.05 m tolerance below.
    const int metr = int(std::nearbyint(ZoomWidoku * 40));
    s.RuszMysza(cn.x() + metr, cn.y(), {Qt::LeftButton});
    f.PaintBox1MouseUp(Qt::LeftButton, cn.x() + metr, cn.y());
    const double x1 = Notatki.value(0).X;
    s.ZapiszSprawdzenie(std::fabs(x1 - (x0 + 1)) < 0.05, QStringLiteral("E30: przeciagniecie o metr przesuwa notatke o metr (") + L(2, x0) +
                                                            QStringLiteral(" -> ") + L(2, x1) + u')');
    // The click above selected the note, so it must go while the pipework stays.
    f.btnUsunClick();
    s.ZapiszSprawdzenie(Notatki.isEmpty(), QStringLiteral("E30: Del skasowal notatke"));
    s.ZapiszSprawdzenie(!Wezly.isEmpty(), QStringLiteral("E30: Del skasowal NOTATKE, a nie instalacje"));

    DodajNotatke(QStringLiteral("uwaga|dwa wiersze"), 1.5, 3.5);
    const QString plik = FolderProgramu() + QStringLiteral("sym_notatki.rve");
    ZapiszPlikRV(plik);
    // Notes alone are emptied here, because they are what the file has to bring back.
    Notatki.clear();
    s.ZapiszSprawdzenie(WczytajPlikRV(plik), QStringLiteral("E30: plik z notatka wczytany"));
    s.ZapiszSprawdzenie(Notatki.size() == 1, QStringLiteral("E30: notatka wrocila z pliku"));
    s.ZapiszSprawdzenie(PodzielNaLinie(Notatki.value(0).Tekst).size() == 2, QStringLiteral("E30: oba wiersze notatki przezyly zapis"));
    s.ZapiszSprawdzenie(std::fabs(Notatki.value(0).X - 1.5) < 1e-9, QStringLiteral("E30: polozenie notatki przezylo zapis"));
    QFile::remove(plik);
    Notatki.clear();
    TSesjaEdycji::WyczyscModel();
}

// Runs a user's gas network through calculation, tables and report, and checks that flows in
// reference and in actual conditions are never mixed. Without the file beside the program the
// scenario is noted as skipped and does not fail.
void E24(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    const QString proba = FolderProgramu() + QStringLiteral("proba_gaz_uzytkownika.rve");
    if (!QFile::exists(proba)) {
        s.W.Info(QStringLiteral("E24: brak proba_gaz_uzytkownika.rve obok programu - poligon pominiety"));
        return;
    }
    TSesjaEdycji::WyczyscModel();
    s.ZapiszSprawdzenie(WczytajPlikRV(proba), QStringLiteral("E24: gazowy plik uzytkownika wczytany"));
    s.ZapiszSprawdzenie(CzyGaz() && CzyPrzeplywWWarunkachOdniesienia() && WarunkiPrzeplywuGazu == 1,
                        QStringLiteral("E24: gaz w warunkach normalnych odczytany z pliku"));
    // Read after the file is loaded, since it depends on the gas conditions stored there. Every
    // later comparison of the two flow units uses this one factor.
    const double wsp = WspolczynnikPrzeplywuRzeczywistego();
    s.OdswiezPolaPlynu();
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E24: siec gazowa policzona (") + KomunikatObliczen + u')');
    // The main is found by its node numbers, 2 and 4 in either direction, which exist only after
    // the calculation. If no pipe matches, g stays -1 and the diameter is not judged.
    int g = -1;
    for (int i = 0; i < Odcinki.size(); ++i) {
        const int n1 = Wezly.value(Odcinki[i].W1).Numer, n2 = Wezly.value(Odcinki[i].W2).Numer;
        if ((n1 == 2 && n2 == 4) || (n1 == 4 && n2 == 2)) g = i;
    }
    if (g >= 0)
        s.ZapiszSprawdzenie(std::fabs(Odcinki[g].DN - 100) < 0.5, QStringLiteral("E24: PIERWSZE przeliczenie dobiera juz wlasciwa srednice magistrali (O") +
                                                                     L(0, Odcinki[g].DN) + QStringLiteral(", rola ") + NazwaRoli(Odcinki[g].Rola) + u')');
    // The same outlets are added up twice, as entered and converted one by one, so the second
    // total must be the first times wsp.
    double suma = 0, rzecz = 0;
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwOdplyw) {
            suma += w.Przeplyw;
            rzecz += PrzeplywRzeczywisty(w.Przeplyw);
        }
    s.ZapiszSprawdzenie(std::fabs(suma - 900) < 1, QStringLiteral("E24: odbiorniki sumuja sie do 900 Nm3/h (") + L(1, suma) + u')');
    s.ZapiszSprawdzenie(std::fabs(rzecz - wsp * suma) < 0.01, QStringLiteral("E24: ta sama suma w warunkach rury (") + L(2, rzecz) + QStringLiteral(" m3/h)"));
    // Takes the largest flow among the pipes at node 0, which this file is expected to have as its
    // source; such a pipe should carry everything the outlets draw.
    double m = 0;
    for (const TOdcinekRV& d : Odcinki)
        if (d.W1 == 0 || d.W2 == 0) m = std::max(m, d.Q);
    s.ZapiszSprawdzenie(std::fabs(m - rzecz) < 0.5, QStringLiteral("E24: odcinek przy zrodle niesie sume odbiornikow w m3/h rzecz. (") + L(2, m) +
                                                        QStringLiteral(" vs ") + L(2, rzecz) + u')');
    f.WypelnijTabeleWynikow();
    s.ZapiszSprawdzenie(f.GridOdc->columnCount() == 18, QStringLiteral("E24: tabela odcinkow ma obie kolumny strumienia"));
    // Compares two columns row by row after multiplying the first by wsp; Komorka counts rows from
    // 1. The fallbacks differ so that two unreadable cells don't agree: with a factor of 0.3 they
    // give -0.3 against -2 and fail.
    const auto zgodne = [wsp](const QTableWidget* t, int kn, int kq) {
        bool ok = true;
        for (int r = 1; r <= t->rowCount(); ++r)
            ok = ok && std::fabs(wsp * CzytajLiczbeRV(Komorka(t, r, kn), -1) - CzytajLiczbeRV(Komorka(t, r, kq), -2)) <= 0.01;
        return ok;
    };
    s.ZapiszSprawdzenie(zgodne(f.GridOdc, 2, 3), QStringLiteral("E24: w KAZDYM wierszu Qn x przelicznik = Q rzeczywiste"));
    s.ZapiszSprawdzenie(zgodne(f.GridSciezki, 1, 2), QStringLiteral("E24: to samo w tabeli obiegow - zadnego misz-maszu jednostek"));
    // A deliberately wide limit: an outlet set to 10 may reach 500. It is there to catch flows
    // computed in the wrong unit, not poor balancing.
    bool wTychSamych = true;
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwOdplyw && w.QNat > 0 && w.Przeplyw > 1e-9) wTychSamych = wTychSamych && w.QNat <= 50 * w.Przeplyw;
    s.ZapiszSprawdzenie(wTychSamych, QStringLiteral("E24: q_real nie jest liczony w innych warunkach niz q_req"));
    const QString raport = FolderProgramu() + QStringLiteral("sym_raport_gaz.html");
    // Caught here so that the failure is recorded under E24 and the settings below are still put
    // back.
    try {
        f.ZapiszRaportRV(raport);
    } catch (const std::exception&) {
        s.ZapiszSprawdzenie(false, QStringLiteral("E24: zapis raportu wywalil sie wyjatkiem"));
    }
    if (QFile::exists(raport)) {
        const QString t = CzytajUtf8(raport);
        s.ZapiszSprawdzenie(t.contains(QStringLiteral("Qn [Nm³/h]")) && t.contains(QStringLiteral("Q [m³/h]")),
                            QStringLiteral("E24: raport z sieci uzytkownika ma obie kolumny strumienia"));
    }
    // The loaded file has replaced the fluid, pressures and criteria, which are globals. They are
    // returned to water at 80 degrees and plain settings before the next scenario.
    TSesjaEdycji::WyczyscModel();
    s.ZerujWarunki();
    TemperaturaCzynnika = 80;
    WartosciWody();
    IndeksPlynu = 0;
    KryteriumPredkosci = false;
    InstalacjaSsaca = false;
    s.OdswiezPolaPlynu();
}

// Calculates a user's ring network before and after automatic balancing. Like E24, it is skipped
// with a note when the file is not there.
void E20(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    const QString proba = FolderProgramu() + QStringLiteral("proba_uzytkownika.rve");
    if (!QFile::exists(proba)) {
        s.W.Info(QStringLiteral("E20: brak proba_uzytkownika.rve obok programu - poligon pominiety"));
        return;
    }
    Wezly.clear();
    Odcinki.clear();
    s.ZapiszSprawdzenie(WczytajPlikRV(proba), QStringLiteral("E20: plik uzytkownika wczytany"));
    s.ZapiszSprawdzenie(Wezly.size() > 39, QStringLiteral("E20: komplet wezlow (") + N(Wezly.size()) + u')');
    s.OdswiezPolaPlynu();
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E20: siec pierscieniowa policzona (") + KomunikatObliczen + u')');
    // Shows first that there is something to balance; if the outlets were even from the start, the
    // checks after AutoRegulacja would prove nothing.
    s.ZapiszSprawdzenie(OdchylkaRozplywu > 3, QStringLiteral("E20: bez regulacji odbiorniki dostana inne strumienie (do ±") + L(0, OdchylkaRozplywu) +
                                                  QStringLiteral("%)"));
    int n = 0;
    QString tekst;
    const bool uregulowana = AutoRegulacja(n, tekst);
    s.W.Info(QStringLiteral("E20: ") + tekst);
    s.ZapiszSprawdzenie(uregulowana, QStringLiteral("E20: auto-regulacja przeszla"));
    // The largest pressure surplus left on a path, which must not exceed 5 Pa. Paths whose end
    // node has a regulator of its own are passed over.
    double m = 0;
    for (const TSciezkaRV& p : Sciezki)
        if (!Wezly.value(p.Lisc).MaRegulator) m = std::max(m, p.NadwyzkaPa);
    s.ZapiszSprawdzenie(m <= 5, QStringLiteral("E20: nadwyzki na CALYM pierscieniu zdlawione (max ") + L(2, m) + QStringLiteral(" Pa, ") + N(n) +
                                    QStringLiteral(" elementow)"));
    // Collects details for the message only and has no say in the verdict. An outlet is listed
    // when it is more than 20% off: with 10 required, 12.5 is listed and 11.5 is not.
    QString szczegoly;
    for (int i = 0; i < Wezly.size(); ++i) {
        const TWezelRV& w = Wezly[i];
        if (w.Rodzaj != rwOdplyw || w.Przeplyw <= 1e-9 || w.QNat <= 0 || std::fabs(w.QNat / w.Przeplyw - 1) <= 0.2) continue;
        szczegoly += QStringLiteral(" [w") + N(i) + QStringLiteral(" nr") + N(w.Numer) + QStringLiteral(" zad=") + L(1, w.Przeplyw) +
                     QStringLiteral(" nat=") + L(1, w.QNat) + QStringLiteral(" char=") + (w.Charakt ? u'1' : u'0') + QStringLiteral(" pwl=") +
                     (w.PwlZadane ? L(0, w.Pwl) : QStringLiteral("-")) + u']';
    }
    // Negative when no outlet has been singled out as the worst.
    if (WezelMaksOdchylenia >= 0) {
        const TWezelRV w = Wezly.value(WezelMaksOdchylenia);
        szczegoly += QStringLiteral(" (najgorszy: wezel nr ") + N(w.Numer) + QStringLiteral(", zadane ") + L(0, w.Przeplyw) + QStringLiteral(", poplynie ") +
                     L(0, w.QNat) + u')';
    }
    s.ZapiszSprawdzenie(OdchylkaRozplywu <= 10, QStringLiteral("E20: kazdy odbiornik w tolerancji odbiorowej +/-10% (odchylka ") + L(1, OdchylkaRozplywu) +
                                                    u'%' + szczegoly + u')');
}

// Reads the editor's source as text and checks that each word-wrapping label turns automatic
// sizing off first. It is skipped with a note when the text is not beside the program.
void E17(TSesjaEdycji& s)
{
    // The editor window's unit is spread over several files; the test build puts their joined text here.
    const QString plik = FolderProgramu() + QStringLiteral("network_editor_window.cpp");
    if (!QFile::exists(plik)) {
        s.W.Info(QStringLiteral("E17: brak Unit60 obok exe - straznik zawijania pominiety"));
        return;
    }
    const TWynikZawijania w = SprawdzZawijanieEtykiet(CzytajUtf8(plik));
    // Guards the next check: an empty or misread text has no labels, so it would have nothing
    // missing either and would pass.
    s.ZapiszSprawdzenie(w.Etykiety > 4, QStringLiteral("E17: straznik widzi etykiety z WordWrap w zrodle (") + N(w.Etykiety) + u')');
    s.ZapiszSprawdzenie(w.Braki.isEmpty(), QStringLiteral("E17: kazda etykieta z WordWrap ma AutoSize := False PRZED nim") +
                                               (w.Braki.isEmpty() ? QString() : QStringLiteral(" - BRAK:") + w.Braki.join(QString())));
}

// Lays the top bar out at 1500, 1340 and 1180 pixels and looks for overlapping controls at each
// width.
void E13(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    auto* uklad = qobject_cast<QBoxLayout*>(f.layout());
    const int miejsce = uklad ? uklad->indexOf(f.PanelTop) : -1;
    // A bar that stays in the layout can have its width set back by it, so it is taken out for the
    // test; its index is kept for the way back.
    if (uklad && miejsce >= 0) uklad->removeWidget(f.PanelTop);
    for (int k = 0; k <= 2; ++k) {
        const int szer = 1500 - 160 * k;
        f.PanelTop->resize(szer, f.PanelTop->height());
        f.UlozPasekGorny();
        QList<QWidget*> dzieci;
        // Only direct children share the bar's coordinates; anything nested deeper is placed
        // relative to its own parent. isHidden() is asked because isVisible() would be false for
        // everything in a window never shown.
        for (QWidget* c : f.PanelTop->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden()) dzieci << c;
        int pary = 0;
        QString pierwsza;
        // Each pair is looked at once, since j starts after i.
        for (int i = 0; i < dzieci.size(); ++i)
            for (int j = i + 1; j < dzieci.size(); ++j)
                if (dzieci[i]->geometry().intersects(dzieci[j]->geometry())) {
                    // The counter is still zero for the first overlap, so that pair gives its
                    // names to the message and later ones are just counted.
                    if (pary++ == 0) pierwsza = dzieci[i]->objectName() + QStringLiteral(" x ") + dzieci[j]->objectName();
                }
        s.ZapiszSprawdzenie(pary == 0, QStringLiteral("E13: pasek ") + N(szer) + QStringLiteral(" px - brak nachodzacych kontrolek") +
                                           (pary ? QStringLiteral(" (") + N(pary) + QStringLiteral(", np. ") + pierwsza + u')' : QString()));
    }
    // The bar returns to its old place in the layout and is laid out again, so the last test width
    // doesn't stay behind.
    if (uklad && miejsce >= 0) uklad->insertWidget(miejsce, f.PanelTop);
    f.UlozPasekGorny();
}

// Presses zoom to fit, undo and delete on an empty sheet, where there is no node to measure, no
// pipe to take back and nothing selected.
void E9(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    // WyczyscModel leaves the selection as it was, and an old index would point into lists that
    // are now empty.
    f.FStan.FZaznW = -1;
    f.FStan.FZaznO = -1;
    // Caught here and not in SymulacjaEdycjiRV, so the message can say that the drawing was empty.
    try {
        f.btnZoomFitClick();
        f.btnCofnijClick();
        f.btnUsunClick();
        f.Przerysuj();
        s.ZapiszSprawdzenie(true, QStringLiteral("E9: przyciski na pustym rysunku nie wywalaja programu"));
    } catch (const std::exception& e) {
        s.ZapiszSprawdzenie(false, QStringLiteral("E9: WYJATEK na pustym rysunku: ") + Komunikat(e));
    }
}

}  // namespace network::symulacja
