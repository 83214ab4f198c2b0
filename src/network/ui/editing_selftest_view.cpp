// The editing-session self-test goes on past the first drawing: zoom, pan and fit
// of the view, the fittings palette with its trade bars and docking, the HTML
// report written without dialogs, a pipe split by mistake and mended, an outlet on
// a joining node, and the shape switch, a lone point, a typed length and a fan
// placed as a node.
#include "network/ui/editing_selftest_scenarios.h"
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/units.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace network::symulacja {

// The value comes second and the number of decimals first, so L(2, 7.5) asks for two decimals. The
// separator and rounding come from FormatujLiczbeRV, which keeps the messages in the same number
// style as the program.
QString L(int miejsc, double v) { return FormatujLiczbeRV(miejsc, v); }
QString N(long long n) { return QString::number(n); }
// The bound is inclusive: a difference exactly equal to tol still counts as equal. A NaN on either
// side gives false, because the comparison with NaN fails, so an undefined result cannot pass a
// check.
bool Blisko(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// An empty file and an unreadable one give the same empty string, so a caller that must tell them
// apart has to test for the file first, as E12 does with QFile::exists.
QString CzytajUtf8(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString FolderProgramu()
{
    // The separator is added only when the folder does not already end with one, so callers can
    // append a bare file name without producing a double slash.
    QString folder = platform::ProgramFolder();
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

// Maps the row a user counts to the table's own row: r = 0 reads the column header, r = 1 reads
// item row 0, r = 3 reads item row 2. A null table, a column out of range, and a header or cell
// that has no item all give an empty string, so a check on a missing cell fails on its text
// instead of crashing.
QString Komorka(const QTableWidget* g, int r, int k)
{
    if (!g || k < 0 || k >= g->columnCount()) return {};
    if (r == 0) {
        const QTableWidgetItem* h = g->horizontalHeaderItem(k);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* i = g->item(r - 1, k);
    return i ? i->text() : QString();
}

// Draws a small route with raw mouse events and then tests wheel zoom, middle-button pan and
// fit-to-window on it. The route is left in the model on purpose of order: E11 and E12 work on
// these segments and return at once if there are none.
void E10(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    Wezly.clear();
    Odcinki.clear();
    // The canvas outside layout control at a fixed size, for the rest of the run.
    f.PaintBox1->setParent(&f);
    // The mouse positions below are plain pixels inside this 800 by 500 area, so changing the size
    // means checking that they still fall on the canvas.
    f.PaintBox1->setGeometry(0, 100, 800, 500);
    // Zoom and offsets are global view state. They are set before the first click because the same
    // pixel would otherwise land on a different model point, depending on what ran earlier.
    ZoomWidoku = 1.0;
    OffsetXWidoku = 120;
    OffsetYWidoku = 420;
    s.TrybRysowania();
    // Three presses give a horizontal run from (100, 400) to (300, 400) and a vertical one up to
    // (300, 250). Each further press is preceded by a move to the same pixel, as with a real
    // mouse, so the preview position is up to date when the button goes down.
    f.PaintBox1MouseDown(Qt::LeftButton, 100, 400, Qt::NoModifier);
    f.PaintBox1MouseMove(Qt::NoButton, 300, 400, Qt::NoModifier);
    f.PaintBox1MouseDown(Qt::LeftButton, 300, 400, Qt::NoModifier);
    f.PaintBox1MouseMove(Qt::NoButton, 300, 250, Qt::NoModifier);
    f.PaintBox1MouseDown(Qt::LeftButton, 300, 250, Qt::NoModifier);
    s.TrybWskazywania();
    s.NowyCiag();
    s.ZapiszSprawdzenie(Odcinki.size() > 1, QStringLiteral("E10: rysunek testowy gotowy (") + N(Odcinki.size()) + QStringLiteral(" odcinki)"));

    double z0 = ZoomWidoku;
    // 120 is the usual delta of one wheel notch, and the sign gives the direction. The handler's
    // return value is checked too, since it tells whether the window took the event.
    const bool obsluzone = f.FormMouseWheel(400, 300, 120);
    s.ZapiszSprawdzenie(obsluzone && ZoomWidoku > z0,
                        QStringLiteral("E10: kolko w gore PRZYBLIZA (") + L(3, z0) + QStringLiteral(" -> ") + L(3, ZoomWidoku) + u')');
    // The starting zoom is taken again, because the notch upwards has already changed it.
    // Comparing with the first value would not prove that the downward notch zoomed out.
    z0 = ZoomWidoku;
    f.FormMouseWheel(400, 300, -120);
    s.ZapiszSprawdzenie(ZoomWidoku < z0,
                        QStringLiteral("E10: kolko w dol ODDALA (") + L(3, z0) + QStringLiteral(" -> ") + L(3, ZoomWidoku) + u')');

    // The cursor is placed exactly where the model point X = 2.5, Y = 0, Z = 1 is drawn, so after
    // the zoom the same point has to be drawn there again. Two pixels of slack allow for
    // whole-pixel screen coordinates.
    const int x0 = EkranX(2.5, 0), y0 = EkranY(0, 1);
    f.FormMouseWheel(x0, y0, 120);
    s.ZapiszSprawdzenie(std::abs(EkranX(2.5, 0) - x0) <= 2 && std::abs(EkranY(0, 1) - y0) <= 2,
                        QStringLiteral("E10: zoom trzyma punkt POD KURSOREM w tym samym miejscu"));

    int ox = OffsetXWidoku;
    const int oy = OffsetYWidoku;
    // The drag goes from (400, 300) to (460, 275), so the offsets must change by exactly +60 and
    // -25. There is no tolerance here, because panning is one pixel of drawing for one pixel of
    // mouse.
    f.PaintBox1MouseDown(Qt::MiddleButton, 400, 300, Qt::NoModifier);
    f.PaintBox1MouseMove(Qt::MiddleButton, 460, 275, Qt::NoModifier);
    s.ZapiszSprawdzenie(OffsetXWidoku - ox == 60 && OffsetYWidoku == oy - 25,
                        QStringLiteral("E10: wcisniete kolko przesuwa rysunek dokladnie za mysza (dx=") + N(OffsetXWidoku - ox) +
                            QStringLiteral(", dy=") + N(OffsetYWidoku - oy) + u')');
    f.PaintBox1MouseUp(Qt::MiddleButton, 460, 275);
    // The reference offset is taken after the drag. The next move has no button held and travels
    // 140 pixels sideways, so a pan still in progress would show up at once.
    ox = OffsetXWidoku;
    f.PaintBox1MouseMove(Qt::NoButton, 600, 275, Qt::NoModifier);
    s.ZapiszSprawdzenie(OffsetXWidoku == ox, QStringLiteral("E10: po puszczeniu kolka rysunek stoi"));

    // An extreme zoom and far offsets are forced first, so the fit has to work out a new view
    // rather than keep one that already suited. The last argument of the press marks it as a
    // double click.
    ZoomWidoku = 6.0;
    OffsetXWidoku = -4000;
    OffsetYWidoku = 9000;
    f.PaintBox1MouseDown(Qt::MiddleButton, 400, 300, Qt::NoModifier, true);
    const int szer = f.PaintBox1->width(), wys = f.PaintBox1->height();
    // Each node is projected with the new view and must lie within the canvas, borders included.
    // all_of is true for an empty list, so the check means something only while the route drawn
    // above still exists.
    const bool caly = std::all_of(Wezly.cbegin(), Wezly.cend(), [&](const TWezelRV& w) {
        const int x = EkranX(w.X, w.Y), y = EkranY(w.Y, w.Z);
        return x >= 0 && x <= szer && y >= 0 && y <= wys;
    });
    s.ZapiszSprawdzenie(caly, QStringLiteral("E10: dwuklik kolkiem pokazal CALY rysunek w oknie"));
    // A double click begins with a press of the same button that starts a pan. No release is sent
    // here, so the flag must already be down after the double click itself.
    s.ZapiszSprawdzenie(!f.FPanuje, QStringLiteral("E10: dwuklik kolkiem nie zostawil trybu przesuwania"));
}

// Needs the segments left by E10. It puts a fitting on a segment and removes it through the
// palette list, then checks the seven trade strips and the detaching and docking of a strip and of
// the whole palette. It ends with the strips and palette docked again and segment 0 without
// fittings.
void E11(TSesjaEdycji& s)
{
    if (Odcinki.isEmpty()) return;
    TForm60& f = *s.Okno;
    f.FStan.FZaznO = 0;
    f.FStan.FZaznW = -1;
    // Emptying the segment's fittings first makes the expected list length exactly 1 after the
    // insertion and 0 after the removal.
    Odcinki[0].IleArm = 0;
    // FArmCzeka holds the palette element waiting to be placed, as a plain int, hence the cast
    // below. It goes back to -1 after the insertion, so a later canvas click does not find an
    // element still waiting.
    f.FArmCzeka = arZawKulowy;
    s.ZapiszSprawdzenie(WstawArm(f.FStan.FZaznO, TRodzajArm(f.FArmCzeka)), QStringLiteral("E11: element z palety trafil na wskazany odcinek"));
    f.FArmCzeka = -1;
    // WstawArm is called directly here, not through a canvas click, so the list is refreshed
    // explicitly before its rows are counted.
    f.OdswiezListeArmatury();
    s.ZapiszSprawdzenie(f.FPalLista->count() == 1, QStringLiteral("E11: lista palety pokazuje wstawiony element"));
    const QString pozycja = f.FPalLista->count() > 0 ? f.FPalLista->item(0)->text() : QString();
    s.ZapiszSprawdzenie(!pozycja.isEmpty() && pozycja.contains(NazwaArm(arZawKulowy)),
                        QStringLiteral("E11: na liscie widac NAZWE elementu (\"") + pozycja + QStringLiteral("\")"));
    // The removal handler takes no argument, so the row to remove has to be selected in the list
    // beforehand.
    if (f.FPalLista->count() > 0) f.FPalLista->setCurrentRow(0);
    f.UsunArmZListyClick();
    s.ZapiszSprawdzenie(Odcinki[0].IleArm == 0, QStringLiteral("E11: przycisk \"Usuń element\" faktycznie usuwa"));
    s.ZapiszSprawdzenie(f.FPalLista->count() == 0, QStringLiteral("E11: lista palety odswiezona po usunieciu"));
    s.ZapiszSprawdzenie(f.FPasZakl[6] != nullptr, QStringLiteral("E11: pasek sieci zewnetrznych istnieje"));
    s.ZapiszSprawdzenie(f.FPasZakl[2] != nullptr, QStringLiteral("E11: pasek tryskaczy istnieje"));
    const int paski = int(std::count_if(std::begin(f.FPasZakl), std::end(f.FPasZakl), [](QWidget* z) { return z != nullptr; }));
    s.ZapiszSprawdzenie(paski == 7, QStringLiteral("E11: jest 7 paskow branzowych (") + N(paski) + u')');
    bool wszystkie = true;
    // Walks the whole range of fitting kinds, from 0 to LiczbaRodzajowArm - 1. A new kind added
    // without a trade category gives 0 and fails this check.
    for (int k = 0; k < LiczbaRodzajowArm; ++k) wszystkie = wszystkie && KategorieArm(k) != 0;
    s.ZapiszSprawdzenie(wszystkie, QStringLiteral("E11: kazdy element katalogu ma przypisana branze"));

    // The tab is looked up by its page widget, not by strip number, so the answer does not depend
    // on the tab order. A page that is not in the tab widget gives index -1, which counts as not
    // visible.
    const auto zakladkaWidoczna = [&f](int c) { return f.FPalZakl && f.FPalZakl->isTabVisible(f.FPalZakl->indexOf(f.FPasZakl[c])); };
    {
        // A temporary button plays the sender, with the strip number in its "Tag" property. The
        // handler is a toggle: the first call moves the strip's box into its own window, and the
        // second moves it back to its tab. The button has to live through both calls, and it is
        // deleted at the end of this block.
        auto przycisk = std::make_unique<QToolButton>(&f);
        przycisk->setProperty("Tag", 6);
        f.OdepnijPasekClick(przycisk.get());
        s.ZapiszSprawdzenie(f.FPasOkno[6] != nullptr, QStringLiteral("E11: pasek ODPIETY do osobnego okna"));
        // The window pointer alone would not prove the move. The box must really have become a
        // child of the new window, and after docking a child of its tab page again.
        s.ZapiszSprawdzenie(f.FPasOkno[6] && f.FPasBox[6] && f.FPasBox[6]->parentWidget() == f.FPasOkno[6],
                            QStringLiteral("E11: zawartosc paska przeniesiona do okna"));
        s.ZapiszSprawdzenie(!zakladkaWidoczna(6), QStringLiteral("E11: zakladka odpietego paska schowana"));
        f.OdepnijPasekClick(przycisk.get());
        s.ZapiszSprawdzenie(f.FPasOkno[6] == nullptr, QStringLiteral("E11: pasek PRZYPIETY z powrotem"));
        s.ZapiszSprawdzenie(f.FPasBox[6] && f.FPasBox[6]->parentWidget() == f.FPasZakl[6],
                            QStringLiteral("E11: zawartosc paska wrocila na zakladke"));
    }
    // Closing differs from detaching: it is checked through the visibility flag together with the
    // tab. Both have to change and both have to come back, since a menu reading the flag and a tab
    // showing the strip could otherwise disagree.
    f.UstawWidocznoscPaska(4, false);
    s.ZapiszSprawdzenie(!f.FPasWidoczny[4], QStringLiteral("E11: pasek gazu ZAMKNIETY"));
    s.ZapiszSprawdzenie(!zakladkaWidoczna(4), QStringLiteral("E11: zakladka zamknietego paska schowana"));
    f.UstawWidocznoscPaska(4, true);
    s.ZapiszSprawdzenie(f.FPasWidoczny[4] && zakladkaWidoczna(4), QStringLiteral("E11: pasek gazu PRZYWROCONY z menu"));
    // The same handler detaches and docks the whole palette. When docked, the panel is a direct
    // child of the main window and FPalForm is null, so both are checked.
    f.PrzypnijPaleteClick();
    s.ZapiszSprawdzenie(f.FPalForm && f.FPalPanel->parentWidget() == f.FPalForm, QStringLiteral("E11: paleta ODPIETA do osobnego okna"));
    f.PrzypnijPaleteClick();
    s.ZapiszSprawdzenie(!f.FPalForm && f.FPalPanel->parentWidget() == &f,
                        QStringLiteral("E11: paleta PRZYPIETA z powrotem do krawedzi"));
}

// Completes the route from E10 into a solvable network with a source, an outlet, a pump and fixed
// diameters, then writes the report twice. The first copy is inspected and removed, and the second
// checks that the screen view survives and stays on disk for the user.
void E12(TSesjaEdycji& s)
{
    if (Odcinki.isEmpty()) return;
    TForm60& f = *s.Okno;
    // Node 0 becomes the source and the last node an outlet of 2.5. All segments get DN 50, so the
    // report does not depend on diameters left from drawing.
    Wezly[0].Rodzaj = rwZrodlo;
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 2.5);
    for (TOdcinekRV& o : Odcinki) o.DNmm = 50;
    WstawArm(0, arPompa);
    TrybObliczen = 0;
    InstalacjaSsaca = false;
    UkladOtwarty = true;

    const QString plik = FolderProgramu() + QStringLiteral("symulacja_raport.html");
    // A report from an earlier run is removed first, otherwise the existence test below could
    // succeed on an old file.
    QFile::remove(plik);
    s.ZapiszSprawdzenie(f.ZapiszRaportRV(plik), QStringLiteral("E12: raport zapisany bez okien dialogowych"));
    if (QFile::exists(plik)) {
        const QString t = CzytajUtf8(plik);
        s.ZapiszSprawdzenie(t.contains(QStringLiteral("data:image/png;base64,")), QStringLiteral("E12: rysunek WKLEJONY w raport (PNG base64)"));
        // The size is counted in characters of the decoded text, and the division by 1024 is
        // whole-number: 20480 characters are shown as 20.
        s.ZapiszSprawdzenie(t.size() > 20000, QStringLiteral("E12: raport ma sensowny rozmiar (") + N(t.size() / 1024) + QStringLiteral(" kB)"));
        int wiersze = 0;
        // A row is counted only when its line begins with these exact tags, so the check relies on
        // the report putting each row on a new line. More rows than segments are accepted, because
        // other tables may use the same tags.
        for (const QStringView linia : QStringView(t).split(u'\n'))
            if (linia.startsWith(u"<tr><td>")) ++wiersze;
        s.ZapiszSprawdzenie(wiersze >= Odcinki.size(), QStringLiteral("E12: tabela ma wiersz dla kazdego odcinka (") + N(wiersze) +
                                                           QStringLiteral(" >= ") + N(Odcinki.size()) + u')');
        s.ZapiszSprawdzenie(t.contains(NazwaArm(arPompa)), QStringLiteral("E12: armatura wymieniona w raporcie"));
        s.ZapiszSprawdzenie(t.contains(QStringLiteral("<html")) && t.contains(QStringLiteral("</html>")),
                            QStringLiteral("E12: raport jest kompletnym dokumentem HTML"));
        s.ZapiszSprawdzenie(t.contains(QStringLiteral("@page")), QStringLiteral("E12: raport ma arkusz do druku (A4)"));
        QFile::remove(plik);
    }
    // Zoom and horizontal offset are remembered before the second write, because the report
    // contains a picture of the drawing and making it must not leave the user's view changed.
    const double zoom = ZoomWidoku;
    const int ox = OffsetXWidoku;
    f.ZapiszRaportRV(plik);   // left for the user
    s.ZapiszSprawdzenie(Blisko(ZoomWidoku, zoom) && OffsetXWidoku == ox, QStringLiteral("E12: raport NIE zmienil kadru na ekranie"));
    s.W.Info(QStringLiteral("przykladowy raport: ") + plik);
}

// Simulates a common mistake: a click meant for something else splits a pipe, and deleting the
// extra point must join the two halves again. The repaired network is then solved and its flow
// balance checked. E15 goes on with this same network.
void E14(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysQ = 0.5;
    s.NarysujTrase({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // The counts taken here are the target of the repair. Three points give two segments, the
    // split makes more, and deleting the point must bring both numbers back.
    const int n = Wezly.size(), o = Odcinki.size();
    s.ZapiszSprawdzenie(o == 2, QStringLiteral("E14: narysowano trase z dwoch odcinkow (") + N(o) + u')');
    s.NowyCiag();
    // X = 5 is the middle of the first pipe, which runs from 0 to 10, so the click falls on the
    // pipe and away from its end nodes.
    s.KliknijW(5, 0, 0);
    s.KliknijPrawym();
    s.ZapiszSprawdzenie(Odcinki.size() > o, QStringLiteral("E14: klik w rure podzielil ja (") + N(Odcinki.size()) + QStringLiteral(" odcinki)"));
    s.TrybWskazywania();
    s.NowyCiag();
    // The split point is found by position, not by index, so the test does not rely on where new
    // nodes are stored. The 0.2 margin covers a click that passes through whole screen pixels, and
    // the nearest original nodes, at 0 and 10, are far outside it.
    int punkt = -1;
    for (int i = 0; i < Wezly.size(); ++i)
        if (std::fabs(Wezly[i].X - 5) < 0.2 && std::fabs(Wezly[i].Z) < 0.2) punkt = i;
    s.ZapiszSprawdzenie(punkt >= 0, QStringLiteral("E14: znaleziono omylkowo wstawiony punkt"));
    if (punkt >= 0) {
        // The delete button acts on the selection, so the node is selected and the segment
        // selection cleared first.
        f.FStan.FZaznW = punkt;
        f.FStan.FZaznO = -1;
        f.btnUsunClick();
        s.ZapiszSprawdzenie(Odcinki.size() == o, QStringLiteral("E14: rura ZROSLA SIE po skasowaniu punktu (") + N(Odcinki.size()) +
                                                     QStringLiteral(" odcinki, bylo ") + N(o) + u')');
        s.ZapiszSprawdzenie(Wezly.size() == n, QStringLiteral("E14: liczba wezlow wrocila do wyjsciowej"));
    }
    TSesjaEdycji::Odplyw(Wezly.size() - 1, 0.5);
    const bool policzona = ObliczInstalacje();
    s.ZapiszSprawdzenie(policzona, QStringLiteral("E14: siec po naprawie policzona (") + KomunikatObliczen + u')');
    bool rolaNaKoncach = true;
    double suma = 0;
    for (int i = 0; i < Wezly.size(); ++i) {
        if (!CzyOdbiornik(Wezly[i].Rodzaj)) continue;
        suma += Wezly[i].Przeplyw;
        int konce = 0;
        // Counts the pipe ends that meet at a receiver: 1 for the end of a route, 2 for a node in
        // the middle of it. A segment with both ends on the node would count twice.
        for (const TOdcinekRV& d : Odcinki) konce += (d.W1 == i) + (d.W2 == i);
        rolaNaKoncach = rolaNaKoncach && konce < 2;
    }
    s.ZapiszSprawdzenie(rolaNaKoncach, QStringLiteral("E14: zaden wezel laczacy rury nie ma roli odbiornika"));
    double maks = 0;
    for (const TOdcinekRV& d : Odcinki) maks = std::max(maks, d.Q);
    // In a network with one feed, the pipe next to the source carries the whole demand, so the
    // largest segment flow must equal the sum of the receivers. With a single outlet of 0.5, both
    // give 0.5.
    s.ZapiszSprawdzenie(std::fabs(maks - suma) < 1e-6, QStringLiteral("E14: najbardziej obciazony odcinek = suma odbiornikow (") + L(3, maks) +
                                                          QStringLiteral(" = ") + L(3, suma) + QStringLiteral(" m3/h)"));
    QString ostrzezenia;
    ZbierzOstrzezenia(ostrzezenia);
    s.ZapiszSprawdzenie(ostrzezenia.isEmpty(), QStringLiteral("E14: straznik bilansu nie zglasza zastrzezen"));
}

// Takes the network left by E14 and makes its middle node an outlet, to show that the balance
// guard warns about it. It then checks that a role set by hand is kept by the calculation, while
// an automatic one is dropped.
void E15(TSesjaEdycji& s)
{
    if (Wezly.size() < 2) return;
    TSesjaEdycji::Odplyw(1, 0.5);
    ObliczInstalacje();
    QString ostrzezenia;
    ZbierzOstrzezenia(ostrzezenia);
    s.ZapiszSprawdzenie(!ostrzezenia.isEmpty(), QStringLiteral("E15: straznik ZLAPAL odbiornik laczacy kilka rur"));
    // Both wordings are accepted, because the program's messages may be in Polish or English.
    s.ZapiszSprawdzenie(ostrzezenia.contains(QStringLiteral("Sprawdź")) || ostrzezenia.contains(QStringLiteral("Check")),
                        QStringLiteral("E15: komunikat wskazuje wezel do sprawdzenia"));
    // The summary is built twice from an unchanged network and both texts must match, which shows
    // that building it does not alter what it reports.
    QString bilans1, bilans2;
    TekstBilansu(bilans1);
    TekstBilansu(bilans2);
    s.ZapiszSprawdzenie(!bilans1.isEmpty() && bilans1 == bilans2, QStringLiteral("E15: podsumowanie bilansu sie sklada"));
    s.ZapiszSprawdzenie(bilans2.contains(QStringLiteral("m³/h")), QStringLiteral("E15: podsumowanie podaje jednostki (") + bilans2 + u')');
    s.ZapiszSprawdzenie(Wezly[1].Rodzaj == rwOdplyw, QStringLiteral("E15: rola nadana recznie PRZETRWALA przeliczenie"));
    // Clearing the flag turns the same outlet into an automatically assigned one. Since the node
    // joins pipes, the next calculation must make it a plain node and clear its demand, otherwise
    // flow would keep leaving at a node that no longer shows as an outlet.
    Wezly[1].RolaReczna = false;
    ObliczInstalacje();
    s.ZapiszSprawdzenie(Wezly[1].Rodzaj == rwWezel, QStringLiteral("E15: rola nadana AUTOMATYCZNIE zdjeta, bo wezel laczy rury"));
    s.ZapiszSprawdzenie(std::fabs(Wezly[1].Przeplyw) < 1e-9, QStringLiteral("E15: razem z rola zniknal tez pobor"));
}

namespace {

// Draws a route for air, solves it with round pipes, switches all of it to rectangular ducts and
// back, and checks that sizes follow the shape each time. The route stays in the model for
// E16SamotnyPunkt.
void E16Ksztalt(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.Powietrze();
    s.TrybRysowania();
    s.NowyCiag();
    // Setting the index a combo box already has emits no signal, so the handler is called directly
    // to apply the shape in either case.
    f.cbKsztalt->setCurrentIndex(0);
    f.cbKsztaltChange();
    s.KliknijW(0, 0, 0);
    s.IdzDo(10, 0, 0);
    s.IdzDo(20, 0, 0);
    s.KliknijPrawym();
    s.TrybWskazywania();
    s.NowyCiag();

    TSesjaEdycji::Odplyw(Wezly.size() - 1, 800);
    f.btnObliczClick();
    // A null pointer stands for an empty drawing, so the check and its message both cope with a
    // route that was not drawn.
    const TOdcinekRV* o0 = Odcinki.isEmpty() ? nullptr : &Odcinki[0];
    s.ZapiszSprawdzenie(InstalacjaPoliczona && o0 && o0->Ksztalt == ksOkragly && o0->DN > 0,
                        QStringLiteral("E16: policzone jako rury okragle (DN ") + L(0, o0 ? o0->DN : 0) + u')');
    f.cbKsztalt->setCurrentIndex(1);
    // With both side fields empty there are no typed dimensions to apply, so the sides checked
    // below have to come from automatic sizing.
    f.edA->clear();
    f.edB->clear();
    f.cbKsztaltChange();
    const bool kanaly = !Odcinki.isEmpty() &&
                        std::all_of(Odcinki.cbegin(), Odcinki.cend(), [](const TOdcinekRV& d) { return d.Ksztalt == ksProstokatny; });
    s.ZapiszSprawdzenie(kanaly, QStringLiteral("E16: przelacznik w panelu zmienil ksztalt WSZYSTKICH odcinkow na kanal"));
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E16: po przelaczeniu siec przeliczyla sie sama"));
    // value(0) gives a default element when the list is empty, so the following checks fail with a
    // message instead of reading out of range.
    const double a = Odcinki.value(0).Amm, b = Odcinki.value(0).Bmm;
    s.ZapiszSprawdzenie(a > 0 && b > 0, QStringLiteral("E16: kanaly dostaly wymiary A x B z autodoboru (") + L(0, a) + u'x' + L(0, b) + u')');
    // The 0.01 allows for rounding only. The height limit HMaks has to hold for sides chosen by
    // automatic sizing.
    s.ZapiszSprawdzenie(b <= HMaks + 0.01,
                        QStringLiteral("E16: wysokosc kanalu nie przekracza H maks (") + L(0, b) + QStringLiteral(" <= ") + L(0, HMaks) + u')');
    f.cbKsztalt->setCurrentIndex(0);
    f.cbKsztaltChange();
    const TOdcinekRV d0 = Odcinki.value(0);
    // Going back to round pipes must clear the side as well as choose a diameter, so that no
    // rectangular size remains on a round segment.
    s.ZapiszSprawdzenie(!Odcinki.isEmpty() && d0.Ksztalt == ksOkragly && d0.DN > 0 && d0.Amm == 0,
                        QStringLiteral("E16: powrot na okragle: srednica dobrana, boki wyzerowane"));
}

// Adds a single unconnected point to the route from E16Ksztalt, checks that the solver refuses the
// network and explains why, then deletes the marked nodes and expects the calculation to work
// again.
void E16SamotnyPunkt(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    s.TrybRysowania();
    s.NowyCiag();
    // The point is placed at X = 5, Z = 6, well above the route at Z = 0, so the click does not
    // hit the pipe and split it. The right click then ends the run before a second point, leaving
    // a node without any segment.
    s.Kliknij(EkranXTestu(5, 0), EkranYTestu(0, 6));
    s.KliknijPrawym();
    s.TrybWskazywania();
    s.NowyCiag();
    s.ZapiszSprawdzenie(!ObliczInstalacje(), QStringLiteral("E16: siec z samotnym punktem NIE liczy sie"));
    s.ZapiszSprawdzenie(KomunikatObliczen.contains(QStringLiteral("SAMOTNY")) || KomunikatObliczen.contains(QStringLiteral("LONE")),
                        QStringLiteral("E16: komunikat mowi wprost o SAMOTNYM punkcie"));
    s.ZapiszSprawdzenie(KomunikatObliczen.contains(QStringLiteral("Del")), QStringLiteral("E16: komunikat podpowiada, co zrobic (Del)"));
    s.ZapiszSprawdzenie(std::any_of(Wezly.cbegin(), Wezly.cend(), [](const TWezelRV& w) { return w.Odciety; }),
                        QStringLiteral("E16: winny wezel oznaczony do podswietlenia na czerwono"));
    // Goes from the last node down, because deleting a node can shift the indices after it. The
    // size is tested again in each pass, since one deletion may shorten the list by more than one
    // node.
    for (int i = Wezly.size() - 1; i >= 0; --i) {
        if (i >= Wezly.size() || !Wezly[i].Odciety) continue;
        f.FStan.FZaznW = i;
        f.FStan.FZaznO = -1;
        f.btnUsunClick();
    }
    s.ZapiszSprawdzenie(ObliczInstalacje(), QStringLiteral("E16: po usunieciu samotnego punktu siec liczy sie znow"));
}

// Checks that a length typed while drawing overrides the mouse distance and takes only the
// direction from it.
void E16Dlugosc(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    s.TrybRysowania();
    s.NowyCiag();
    s.KliknijW(0, 0, 0);
    // The mouse stops at X = 3 without clicking. This gives the direction along X, while the typed
    // 7,5 must decide the length, so the new node belongs at 7.5 and not at 3.
    s.RuszDo(3, 0, 0);
    // These are Windows virtual-key codes for 7, comma and 5, translated to Qt keys by KlawiszQt.
    // Further down, 13 is Enter and 27 is Escape.
    for (const int vk : {55, 188, 53}) f.FormKeyDown(KlawiszQt(vk), Qt::NoModifier);
    s.ZapiszSprawdzenie(f.FBuforDl == QStringLiteral("7,5"), QStringLiteral("E16: bufor dlugosci zebral \"7,5\" (") + f.FBuforDl + u')');
    f.FormKeyDown(KlawiszQt(13), Qt::NoModifier);
    s.ZapiszSprawdzenie(Odcinki.size() == 1, QStringLiteral("E16: Enter postawil odcinek"));
    const double x = Wezly.value(1).X;
    // The size is tested before Wezly[1] is read, so a missing node fails the check without an
    // out-of-range access.
    s.ZapiszSprawdzenie(Wezly.size() == 2 && std::fabs(x - 7.5) < 1e-6 && std::fabs(Wezly[1].Z) < 1e-6,
                        QStringLiteral("E16: odcinek ma DOKLADNIE 7,5 m w kierunku myszy (x=") + L(2, x) + u')');
    s.ZapiszSprawdzenie(f.FBuforDl.isEmpty(), QStringLiteral("E16: bufor wyczyszczony po Enter"));
    // Drawing has to continue from node 1, the one just placed, so the next typed length would
    // extend the same run.
    s.ZapiszSprawdzenie(f.FStan.FRysujeOd == 1, QStringLiteral("E16: rysowanie trwa od nowego wezla"));
    f.FormKeyDown(KlawiszQt(27), Qt::NoModifier);
    s.TrybWskazywania();
}

// The printf-like detail of one segment, with the program's decimal comma.
QString OpisOdcinka(const TOdcinekRV& d)
{
    return QStringLiteral(" [") + N(d.W1) + u'-' + N(d.W2) + QStringLiteral(" L=") + L(2, d.Dlug) + QStringLiteral(" DN=") + L(0, d.DN) +
           QStringLiteral(" Q=") + L(1, d.Q) + QStringLiteral(" v=") + L(2, d.V) + QStringLiteral(" dp=") + L(1, d.DpRazem) +
           QStringLiteral(" arm=") + N(d.IleArm) + u']';
}

// Puts a fan in the middle of a single pipe as a pair of nodes, suction and discharge, joined by a
// short segment that carries the fan element. It then solves the network and checks the pressures
// on both sides and the hover texts.
void E16Wentylator(TSesjaEdycji& s)
{
    TForm60& f = *s.Okno;
    TSesjaEdycji::WyczyscModel();
    RysDN = 0;
    s.OdswiezPolaPlynu();
    s.NarysujTrase({{0, 0, 0}, {20, 0, 0}});
    s.TrybWskazywania();
    s.NowyCiag();

    TSesjaEdycji::Odplyw(1, 1200);
    const int n = Wezly.size(), o = Odcinki.size();
    // The arguments are segment 0, the fan kind and the position halfway along. The result is the
    // index of the suction node, and a negative one means failure, so each later use is guarded by
    // w >= 0. The pipe is cut into three: 2 nodes become 4, and 1 segment becomes 3.
    const int w = f.WstawMaszyne(0, arWentylator, 0.5);
    s.ZapiszSprawdzenie(w >= 0, QStringLiteral("E16: wentylator wstawiony jako WEZEL (nr ") + N(w) + u')');
    s.ZapiszSprawdzenie(Wezly.size() == n + 2, QStringLiteral("E16: przybyly DWA wezly - ssanie i tloczenie (") + N(Wezly.size() - n) + u')');
    s.ZapiszSprawdzenie(Odcinki.size() == o + 2, QStringLiteral("E16: odcinek rozcieto na trzy: rura, krociec maszyny, rura"));
    const TWezelRV ws = w >= 0 ? Wezly.value(w) : TWezelRV{};
    s.ZapiszSprawdzenie(w >= 0 && ws.MaszynaTl >= 0, QStringLiteral("E16: wezel ssania zna swoj wezel tloczenia"));
    s.ZapiszSprawdzenie(w >= 0 && ws.MaMaszyne && ws.Maszyna == arWentylator, QStringLiteral("E16: wezel wie, ze siedzi w nim wentylator"));
    // The segment must run from suction to discharge in that order and have the fan as its first
    // fitting. The direction matters, because it tells which side is under suction.
    const bool naKrocu = w >= 0 && std::any_of(Odcinki.cbegin(), Odcinki.cend(), [&](const TOdcinekRV& d) {
                             return d.W1 == w && d.W2 == ws.MaszynaTl && d.IleArm > 0 && d.Arm[0].Rodzaj == arWentylator;
                         });
    s.ZapiszSprawdzenie(naKrocu, QStringLiteral("E16: element wentylatora siedzi na KROCCU miedzy ssaniem a tloczeniem"));
    // The fan gets a fixed value on whichever segment holds it. The negative sign makes a loss
    // into a gain, so pressure is raised across the element.
    for (TOdcinekRV& d : Odcinki)
        for (int k = 0; k < d.IleArm; ++k)
            if (d.Arm[k].Rodzaj == arWentylator) {
                d.Arm[k].TypStraty = 2;
                d.Arm[k].Wartosc = -350;
            }
    f.btnObliczClick();
    s.ZapiszSprawdzenie(InstalacjaPoliczona, QStringLiteral("E16: siec z wentylatorem-wezlem policzona (") + KomunikatObliczen + u')');
    // The description of all segments goes only into the message, so a failed pressure check shows
    // flows, speeds and losses straight away.
    QString opis;
    for (const TOdcinekRV& d : Odcinki) opis += OpisOdcinka(d);
    // The node is read again, since ws is a copy made before the calculation and does not hold the
    // new pressures.
    const TWezelRV wp = w >= 0 ? Wezly.value(w) : TWezelRV{};
    s.ZapiszSprawdzenie(w >= 0 && wp.PSsanie < 0 && wp.PTloczenie > 0,
                        QStringLiteral("E16: ssanie ") + L(0, wp.PSsanie) + QStringLiteral(" Pa przed, tloczenie ") + L(0, wp.PTloczenie) +
                            QStringLiteral(" Pa za wentylatorem") + opis);
    // The hover state is set by hand instead of moving the mouse. One target is set at a time and
    // the others stay at -1, so the text is for the node first and then for segment 0.
    f.FHovW = w;
    f.FHovO = -1;
    f.FStan.FHovArmO = -1;
    const QString dymekW = f.OpisPodKursorem();
    s.ZapiszSprawdzenie(dymekW.contains(QStringLiteral("ssanie")) || dymekW.contains(QStringLiteral("suction")),
                        QStringLiteral("E16: dymek nad wentylatorem pokazuje ssanie i tloczenie"));
    f.FHovW = -1;
    f.FHovO = 0;
    const QString dymekO = f.OpisPodKursorem();
    s.ZapiszSprawdzenie(dymekO.contains(QStringLiteral("v = ")) && dymekO.contains(QStringLiteral("Q = ")) && dymekO.contains(QStringLiteral("Δp")),
                        QStringLiteral("E16: dymek nad rura pokazuje Q, v i spadek cisnienia"));
    f.FHovO = -1;
    // Brings water back after the air chosen in E16Ksztalt, so later scenarios do not inherit the
    // fluid.
    s.Woda();
}

}  // namespace

// The order matters: the lone-point part needs the route left by the shape part, and the fan part
// restores the fluid that the shape part changed. The length and fan parts clear the model
// themselves.
void E16(TSesjaEdycji& s)
{
    E16Ksztalt(s);
    E16SamotnyPunkt(s);
    E16Dlugosc(s);
    E16Wentylator(s);
}

}  // namespace network::symulacja
