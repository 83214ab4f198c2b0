// The click-through self-test of the network editor: a person clicking every
// button, shortcut, menu, tab and palette bar of a hidden editor window and
// building small installations with the mouse. Run by the batch runner.
#include "network/ui/editor_selftest_harness.h"
#include "network/ui/network_selftests.h"
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/engine/network_solve.h"
#include "network/engine/units.h"
#include "platform/numtext.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QBoxLayout>

#include <cmath>
#include <exception>
#include <memory>

namespace network {

namespace {

using symulacja::EkranXTestu;
using symulacja::EkranYTestu;
using symulacja::Komunikat;
using symulacja::TWynikiSymulacji;

// „…" in the check texts closes with a straight double quote.
const QString q = QStringLiteral("\"");

QString Liczba(long long n) { return QString::number(n); }

// Turns gestures into direct calls of the form's handlers and records the outcome, so no Qt events
// are posted. It holds only references, so the results object and the form must outlive it. Only
// exceptions derived from std::exception become failed checks; other types leave the current
// scenario and end the run in SymulacjaInterfejsuRV.
class TKlikacz {
public:
    TKlikacz(TWynikiSymulacji& w, TForm60& f) : w_(w), f_(f) {}

    // Records exactly one check per call, with separate messages for a missing button, a button
    // without a handler and a handler that throws. The scenario goes on in each of these cases, so
    // one broken button does not hide the state of the next.
    void Klik(QObject* c, const QString& nazwa)
    {
        if (!c) {
            w_.Sprawdz(false, QStringLiteral("przycisk ") + nazwa + QStringLiteral(" nie istnieje"));
            return;
        }
        const auto obsluga = f_.ObslugaKlikniecia(c);
        if (!obsluga) {
            w_.Sprawdz(false, QStringLiteral("przycisk „") + nazwa + q + QStringLiteral(" NIC NIE ROBI (brak obsługi kliknięcia)"));
            return;
        }
        try {
            // The clicked object is passed as the sender, because one handler can serve several
            // buttons and tell them apart by it.
            obsluga(c);
            w_.Sprawdz(true, QStringLiteral("kliknięcie „") + nazwa + q + QStringLiteral(" obsłużone"));
        } catch (const std::exception& e) {
            w_.Sprawdz(false, QStringLiteral("kliknięcie „") + nazwa + q + QStringLiteral(" WYWALIŁO PROGRAM: ") + Komunikat(e));
        }
    }

    // Takes a Windows virtual-key code, such as 65 for A, 27 for Esc, 46 for Delete or 112 for F1,
    // and converts it to the Qt key before calling the form. A pass means only that nothing was
    // thrown; the caller has to check what the shortcut did.
    void Klawisz(int vk, Qt::KeyboardModifiers mods, const QString& nazwa)
    {
        try {
            f_.FormKeyDown(symulacja::KlawiszQt(vk), mods);
            w_.Sprawdz(true, QStringLiteral("skrót ") + nazwa + QStringLiteral(" obsłużony"));
        } catch (const std::exception& e) {
            w_.Sprawdz(false, QStringLiteral("skrót ") + nazwa + QStringLiteral(" WYWALIŁ PROGRAM: ") + Komunikat(e));
        }
    }

    void Wcisnij(int x, int y) { f_.PaintBox1MouseDown(Qt::LeftButton, x, y, Qt::NoModifier); }
    void Rusz(int x, int y, Qt::MouseButtons b = Qt::NoButton) { f_.PaintBox1MouseMove(b, x, y, Qt::NoModifier); }
    // ProbnaInstalacja uses a right press to end a run of pipe, so the position does not matter
    // there and is fixed at (0, 0).
    void WcisnijPrawym() { f_.PaintBox1MouseDown(Qt::RightButton, 0, 0, Qt::NoModifier); }
    // Takes a point in metres. Its screen x comes from X and Y and its screen y from Y and Z, so
    // the depth axis shifts both.
    void WcisnijW(double X, double Y, double Z) { Wcisnij(EkranXTestu(X, Y), EkranYTestu(Y, Z)); }
    void RuszDo(double X, double Y, double Z) { Rusz(EkranXTestu(X, Y), EkranYTestu(Y, Z)); }

    // A source at (0, 0, 0), a straight run of two 8 m segments and a 5 m riser from the middle node.
    void ProbnaInstalacja()
    {
        // The lists are globals shared by the scenarios, so they are emptied first and each
        // scenario can address nodes and segments by small fixed indexes. InstalacjaPoliczona is
        // dropped with them, otherwise an earlier result would still count as solved.
        Wezly.clear();
        Odcinki.clear();
        InstalacjaPoliczona = false;
        f_.btnRysuj->setChecked(true);
        // -1 means no run is in progress. An index kept from before would point into the list that
        // has just been emptied.
        f_.FStan.FRysujeOd = -1;
        WcisnijW(0, 0, 0);
        RuszDo(8, 0, 0);
        WcisnijW(8, 0, 0);
        RuszDo(16, 0, 0);
        WcisnijW(16, 0, 0);
        WcisnijPrawym();
        // Cleared again so that the next click on the middle node starts the riser there instead
        // of continuing from the end at x = 16.
        f_.FStan.FRysujeOd = -1;
        WcisnijW(8, 0, 0);
        RuszDo(8, 0, 5);
        WcisnijW(8, 0, 5);
        WcisnijPrawym();
        // Back to the pointing tool, so that mouse events sent later do not add more pipe.
        f_.btnWskaz->setChecked(true);
        f_.FStan.FRysujeOd = -1;
    }

private:
    TWynikiSymulacji& w_;
    TForm60& f_;
};

// Takes direct children only, so buttons nested in other widgets on the panel are neither counted
// nor clicked.
QList<QToolButton*> PrzyciskiPaska(const TForm60& f)
{
    return f.PanelTop->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// Gives an empty list for a bar without a box or content widget, so callers can loop over all bars
// without testing for null first.
QList<QToolButton*> PrzyciskiPalety(const TForm60& f, int c)
{
    if (!f.FPasBox[c] || !f.FPasBox[c]->widget()) return {};
    return f.FPasBox[c]->widget()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// A null label and a text of spaces alone both count as showing nothing.
bool PokazujeTekst(const QLabel* l) { return l && !l->text().trimmed().isEmpty(); }

// The names of the buttons that fail `ok`, as " (" + etykieta + ": " + names + ")".
template <class F>
QString Brakujace(const QList<QToolButton*>& przyciski, const QString& etykieta, F ok)
{
    // With the label "brak" and failing buttons a and b the result is " (brak: a, b)". It is empty
    // when all buttons pass, so callers use isEmpty() as the verdict and append the same string to
    // the check text.
    QStringList zle;
    for (QToolButton* b : przyciski)
        if (!ok(b)) zle << b->objectName();
    return zle.isEmpty() ? QString() : QStringLiteral(" (") + etykieta + QStringLiteral(": ") + zle.join(QStringLiteral(", ")) + u')';
}

// Runs on the empty drawing before anything is clicked. Toolbar, fluid and diameter counts are
// lower bounds, so those lists may grow freely, while the mode, shape and dimension lists must
// match exactly and need a change here when an entry is added.
void I1(TWynikiSymulacji& w, TForm60& f)
{
    w.Etykieta = QStringLiteral("I1 inwentaryzacja");
    const QList<QToolButton*> p = PrzyciskiPaska(f);
    // Refreshes the status bar by hand, because the last check reads it and no mouse or key event
    // has filled it yet.
    f.PokazPodpowiedzStatusu();
    w.Sprawdz(p.size() > 13, QStringLiteral("pasek ma komplet przycisków (") + Liczba(p.size()) + u')');
    const QString bezPodpisu = Brakujace(p, QStringLiteral("brak"), [](QToolButton* b) { return !b->text().trimmed().isEmpty(); });
    w.Sprawdz(bezPodpisu.isEmpty(), QStringLiteral("każdy przycisk ma podpis") + bezPodpisu);
    const QString bezDymka = Brakujace(p, QStringLiteral("brak"), [](QToolButton* b) { return !b->toolTip().trimmed().isEmpty(); });
    w.Sprawdz(bezDymka.isEmpty(), QStringLiteral("każdy przycisk ma dymek") + bezDymka);
    // Uses the same handler lookup as TKlikacz::Klik, so a button listed here as dead would also
    // fail when it is clicked later.
    const QString martwe = Brakujace(p, QStringLiteral("martwe"), [&f](QToolButton* b) { return bool(f.ObslugaKlikniecia(b)); });
    w.Sprawdz(martwe.isEmpty(), QStringLiteral("każdy przycisk coś robi") + martwe);
    w.Sprawdz(f.cbPlyn->count() > 20, QStringLiteral("lista płynów wypełniona (") + Liczba(f.cbPlyn->count()) + QStringLiteral(" pozycji)"));
    w.Sprawdz(f.cbTryb->count() == 2, QStringLiteral("lista trybów obliczeń wypełniona"));
    w.Sprawdz(f.cbKsztalt->count() == 2, QStringLiteral("lista kształtów wypełniona"));
    w.Sprawdz(f.cbDN->count() > 10, QStringLiteral("lista średnic wypełniona"));
    w.Sprawdz(f.cbWymiar->count() == 3, QStringLiteral("lista sposobów czytania wymiaru wypełniona"));
    w.Sprawdz(PokazujeTekst(f.LabStatus), QStringLiteral("pasek stanu podpowiada na pustym rysunku"));
}

// Presses the whole toolbar, including undo, delete and clear, which I3 leaves out. With nothing
// drawn there is nothing to lose, and the node list must still be empty afterwards.
void I2(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I2 pusty rysunek");
    for (QToolButton* b : PrzyciskiPaska(f)) k.Klik(b, b->objectName());
    w.Sprawdz(Wezly.isEmpty(), QStringLiteral("klikanie na pustym rysunku niczego nie stworzyło"));
    w.Sprawdz(PokazujeTekst(f.LabStatus), QStringLiteral("pasek stanu nadal coś mówi"));
}

// Clicks the toolbar over a solved installation and compares the segment count before and after.
// The drawing it leaves behind is also what I4 and I5 work on, so these three must run in this
// order.
void I3(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I3 gotowa instalacja");
    k.ProbnaInstalacja();
    f.btnObliczClick();
    const int przed = Odcinki.size();
    w.Sprawdz(przed > 2, QStringLiteral("próbna instalacja narysowana (") + Liczba(przed) + QStringLiteral(" odcinki)"));
    w.Sprawdz(InstalacjaPoliczona, QStringLiteral("instalacja policzona"));
    for (QToolButton* b : PrzyciskiPaska(f)) {
        // These three may remove segments by design, which would spoil the comparison with the
        // count taken before the loop.
        if (b == f.btnCofnij || b == f.btnUsun || b == f.btnWyczysc) continue;
        k.Klik(b, b->objectName());
    }
    w.Sprawdz(Odcinki.size() == przed, QStringLiteral("przyciski niekasujące NIE ruszyły rysunku (") + Liczba(Odcinki.size()) +
                                           QStringLiteral(" z ") + Liczba(przed) + u')');
    // The same folder that SymulacjaInterfejsuRV sets for the run. A manual in either language is
    // enough, since the interface language is not fixed here.
    const QDir folder(FolderSymulacjiRV);
    w.Sprawdz(QFile::exists(folder.filePath(QStringLiteral("sym_raport.html"))),
              QStringLiteral("przycisk Raport faktycznie wytworzył plik"));
    w.Sprawdz(QFile::exists(folder.filePath(QStringLiteral("podrecznik_rurovia_pl.html"))) ||
                  QFile::exists(folder.filePath(QStringLiteral("podrecznik_rurovia_en.html"))),
              QStringLiteral("przycisk F1 faktycznie wytworzył podręcznik"));
}

// Switches through the palette tabs and the result tabs. The row checks at the end need the
// installation drawn and solved in I3.
void I4(TWynikiSymulacji& w, TForm60& f)
{
    w.Etykieta = QStringLiteral("I4 zakładki");
    int zakladki = 0;
    bool wszystkie = true;
    for (int c = 0; c < TForm60::LiczbaPaskow; ++c) {
        // A missing page is skipped here and shows up below, where the counter must equal
        // LiczbaPaskow.
        if (!f.FPasZakl[c]) continue;
        ++zakladki;
        bool ok = true;
        try {
            f.FPalZakl->setCurrentWidget(f.FPasZakl[c]);
        } catch (...) {
            ok = false;
        }
        // indexOf gives -1 for a page that is not in the tab widget, and the name is read only
        // when the index is valid. Each page needs three things: it can be made current, it has a
        // tab title, and its box holds at least one widget.
        const int idx = f.FPalZakl->indexOf(f.FPasZakl[c]);
        const bool nazwa = idx >= 0 && !f.FPalZakl->tabText(idx).trimmed().isEmpty();
        const bool elementy = f.FPasBox[c] && f.FPasBox[c]->widget() &&
                              !f.FPasBox[c]->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        if (!(ok && nazwa && elementy)) wszystkie = false;
    }
    w.Sprawdz(zakladki == TForm60::LiczbaPaskow, QStringLiteral("paleta ma 7 zakładek branżowych (") + Liczba(zakladki) + u')');
    w.Sprawdz(wszystkie, QStringLiteral("każda zakładka palety ma nazwę i elementy w środku"));
    bool bezBledu = true;
    const int strony = f.FZakladkiDol ? f.FZakladkiDol->count() : 0;
    try {
        // Hidden tabs are passed over, since a person could not click them; the sprinkler tab, for
        // one, is expected to appear only in I8Tryskacze. The count in the check text includes
        // hidden tabs. The first tab is made current again at the end.
        for (int i = 0; i < strony; ++i)
            if (f.FZakladkiDol->isTabVisible(i)) f.FZakladkiDol->setCurrentIndex(i);
        if (strony > 0) f.FZakladkiDol->setCurrentIndex(0);
    } catch (...) {
        bezBledu = false;
    }
    w.Sprawdz(bezBledu && f.FZakladkiDol, QStringLiteral("zakładki wyników przełączają się bez błędu (") + Liczba(strony) + u')');
    w.Sprawdz(f.GridOdc->rowCount() > 1, QStringLiteral("zakładka Odcinki ma wiersze"));
    w.Sprawdz(f.GridZest && f.GridZest->rowCount() > 1, QStringLiteral("zakładka Zestawienie ma wiersze"));
}

// Goes through the palette in four stages: inventory of the buttons, insertion of one element per
// bar, undocking and docking, then hiding and showing. The insertions change the installation left
// by I3, so it is solved again before the window handling is tested.
void I5(TWynikiSymulacji& w, TForm60& f)
{
    w.Etykieta = QStringLiteral("I5 paleta");
    f.FStan.FZaznO = 0;
    f.FStan.FZaznW = -1;
    int ile = 0;
    bool komplet = true;
    for (int c = 0; c < TForm60::LiczbaPaskow; ++c)
        for (QToolButton* b : PrzyciskiPalety(f, c)) {
            ++ile;
            if (b->toolTip().trimmed().isEmpty() || !f.ObslugaKlikniecia(b)) komplet = false;
        }
    w.Sprawdz(ile > 80, QStringLiteral("katalog palety ma komplet elementów (") + Liczba(ile) + u')');
    w.Sprawdz(komplet, QStringLiteral("każdy element palety ma dymek i obsługę kliknięcia"));
    int udane = 0;
    for (int c = 0; c < TForm60::LiczbaPaskow; ++c) {
        const QList<QToolButton*> p = PrzyciskiPalety(f, c);
        if (p.isEmpty()) continue;
        QToolButton* b = p.first();
        // The selection is set anew before each insertion, so every element starts from segment 0
        // and node 1 whatever the previous handler left selected.
        f.FStan.FZaznO = 0;
        f.FStan.FZaznW = 1;
        const auto obsluga = f.ObslugaKlikniecia(b);
        if (!obsluga) continue;
        try {
            obsluga(b);
            ++udane;
        } catch (const std::exception& e) {
            // The button's Tag property carries the element type, which gives the readable name
            // for the message.
            w.Sprawdz(false, QStringLiteral("wstawianie „") + NazwaArm(b->property("Tag").toInt()) + q +
                                 QStringLiteral(" WYWALIŁO PROGRAM: ") + Komunikat(e));
        }
    }
    // An empty bar, a missing handler and an exception each leave the counter short, so this one
    // comparison catches all three.
    w.Sprawdz(udane == TForm60::LiczbaPaskow,
              QStringLiteral("wstawiono po jednym elemencie z każdej branży (") + Liczba(udane) + u')');
    w.Sprawdz(ObliczInstalacje(), QStringLiteral("instalacja z wstawionymi elementami nadal się liczy"));
    bool dokowanie = true;
    try {
        for (int c = 0; c < TForm60::LiczbaPaskow; ++c) {
            // The handler learns which bar is meant from the sender's Tag, so a temporary button
            // is enough. The same call works as a switch: after the first one the bar must have
            // its own window, after the second FPasOkno must be null again.
            QToolButton tymczasowy;
            tymczasowy.setProperty("Tag", c);
            f.OdepnijPasekClick(&tymczasowy);
            if (!f.FPasOkno[c]) dokowanie = false;
            f.OdepnijPasekClick(&tymczasowy);
            if (f.FPasOkno[c]) dokowanie = false;
        }
    } catch (...) {
        dokowanie = false;
    }
    w.Sprawdz(dokowanie, QStringLiteral("każdy pasek daje się odpiąć i przypiąć"));
    bool zamykanie = true;
    try {
        for (int c = 0; c < TForm60::LiczbaPaskow; ++c) {
            // Hides and then shows, in that order, so each bar is visible again when the loop
            // moves on.
            f.UstawWidocznoscPaska(c, false);
            if (f.FPasWidoczny[c]) zamykanie = false;
            f.UstawWidocznoscPaska(c, true);
            if (!f.FPasWidoczny[c]) zamykanie = false;
        }
    } catch (...) {
        zamykanie = false;
    }
    w.Sprawdz(zamykanie, QStringLiteral("każdy pasek daje się zamknąć i przywrócić"));
}

// Checks the effect of shortcuts, not only that they return. The order matters: select all, clear,
// select again, drag the whole drawing, then delete it and press undo on the empty result.
void I6(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I6 skróty");
    k.ProbnaInstalacja();
    f.btnObliczClick();
    k.Klawisz(65, Qt::ControlModifier, QStringLiteral("Ctrl+A (zaznacz wszystko)"));
    // Nodes and segments are selected separately, so the expected number is the sum of both lists.
    const int razem = Wezly.size() + Odcinki.size();
    w.Sprawdz(f.LiczbaZaznaczonych() == razem, QStringLiteral("Ctrl+A zaznaczył WSZYSTKO (") + Liczba(f.LiczbaZaznaczonych()) +
                                                   QStringLiteral(" z ") + Liczba(razem) + u')');
    k.Klawisz(27, Qt::NoModifier, QStringLiteral("Esc"));
    w.Sprawdz(f.LiczbaZaznaczonych() == 0, QStringLiteral("Esc zdjął zaznaczenie"));
    k.Klawisz(65, Qt::ControlModifier, QStringLiteral("Ctrl+A przed przesunięciem"));
    // The X positions are stored before the drag, because the move changes the nodes in place.
    QVector<double> x;
    for (const TWezelRV& n : Wezly) x << n.X;
    f.FStan.FZaznW = 0;
    // Grabs node 0 at (300, 300) and pulls it 100 px to the right with the left button held.
    // Releasing the button ends the drag before the positions are compared.
    f.ZacznijCiagnacWezel(0, 300, 300);
    k.Rusz(400, 300, Qt::LeftButton);
    f.PaintBox1MouseUp(Qt::LeftButton, 400, 300);
    // Node 0 sets the reference shift and the other nodes must match it within 1e-6 m. If node 0
    // goes from 0 to 2.5 and node 1 from 8 to 10.5, both moved by 2.5 and the check passes.
    const double przesuniecie = Wezly.isEmpty() ? 0 : Wezly[0].X - x.value(0);
    // Needs at least two nodes and an unchanged node count; otherwise the loop is skipped, which
    // also keeps x[i] within range.
    bool rowno = Wezly.size() > 1 && Wezly.size() == x.size();
    for (int i = 0; rowno && i < Wezly.size(); ++i)
        if (std::fabs((Wezly[i].X - x[i]) - przesuniecie) > 1e-6) rowno = false;
    w.Sprawdz(rowno, QStringLiteral("po Ctrl+A przeciągnięcie przesuwa CAŁĄ instalację o tyle samo (o ") +
                         FormatujLiczbeRV(2, przesuniecie) + QStringLiteral(" m)"));
    k.Klawisz(27, Qt::NoModifier, QStringLiteral("Esc po przesunięciu"));
    k.Klawisz(65, Qt::ControlModifier, QStringLiteral("Ctrl+A przed kasowaniem"));
    k.Klawisz(46, Qt::NoModifier, QStringLiteral("Del po Ctrl+A"));
    w.Sprawdz(Wezly.isEmpty() && Odcinki.isEmpty(), QStringLiteral("Ctrl+A + Del czyści cały rysunek (zostało ") +
                                                        Liczba(Wezly.size()) + QStringLiteral(" węzłów, ") +
                                                        Liczba(Odcinki.size()) + QStringLiteral(" odcinków)"));
    // Each press records its own check, so this loop adds twenty of them to the report. The
    // segment list has to stay empty through all of them.
    for (int i = 0; i < 20; ++i) k.Klawisz(90, Qt::ControlModifier, QStringLiteral("Ctrl+Z na pustym"));
    w.Sprawdz(Odcinki.isEmpty(), QStringLiteral("20x Ctrl+Z na pustym rysunku nic nie psuje"));
    k.Klawisz(112, Qt::NoModifier, QStringLiteral("F1"));
}

// Builds the context menu for a plain valve on segment 0 and for a pump on segment 1, then runs
// the menu commands. It sets the menu's target fields directly instead of simulating a right click
// on an element.
void I7(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I7 menu podręczne");
    k.ProbnaInstalacja();
    WstawArm(0, arZawKulowy);
    // The size test comes first, so nothing is inserted into a segment that does not exist. A new
    // element goes to the end, hence the index IleArm - 1.
    if (Odcinki.size() > 1 && WstawArm(1, arPompa)) {
        TArmaturaRV& pompa = Odcinki[1].Arm[Odcinki[1].IleArm - 1];
        pompa.TypStraty = 2;
        pompa.Wartosc = -20000;
    }
    f.btnObliczClick();
    try {
        // The builder reads its target from these two fields: the segment and the position of the
        // element on it. The index stays 0 for both menus, as each segment holds one element.
        f.FMenuOdc = 0;
        f.FMenuArmIdx = 0;
        f.BudujMenuArmatury();
        // The plain element's entry count is the baseline; the pump's menu must be longer than
        // this, whatever the exact numbers are.
        const int zwykle = f.FMenuArm ? f.FMenuArm->actions().size() : 0;
        w.Sprawdz(zwykle > 3, QStringLiteral("menu zwykłego elementu ma pozycje (") + Liczba(zwykle) + u')');
        f.FMenuOdc = 1;
        f.BudujMenuArmatury();
        const int pompy = f.FMenuArm ? f.FMenuArm->actions().size() : 0;
        w.Sprawdz(pompy > zwykle, QStringLiteral("menu POMPY ma dodatkową pozycję z wykresem (") + Liczba(pompy) + u')');
        bool wykres = false;
        // The words are matched without their first letter, so "Wykres" and "Chart" are found in
        // either interface language and with a capital or small initial.
        if (f.FMenuArm)
            for (const QAction* a : f.FMenuArm->actions())
                if (a->text().contains(QStringLiteral("ykres")) || a->text().contains(QStringLiteral("hart"))) wykres = true;
        w.Sprawdz(wykres, QStringLiteral("w menu pompy jest pozycja „Wykres rozkładu ciśnień”"));
    } catch (const std::exception& e) {
        w.Sprawdz(false, QStringLiteral("menu elementu WYWALIŁO PROGRAM: ") + Komunikat(e));
    }
    try {
        // FMenuOdc still points at segment 1, so the chart is asked for on the pump's segment.
        f.MenuWykresClick();
        w.Sprawdz(true, QStringLiteral("wykres ciśnień z menu składa się bez błędu"));
    } catch (const std::exception& e) {
        w.Sprawdz(false, QStringLiteral("wykres z menu WYWALIŁ PROGRAM: ") + Komunikat(e));
    }
    try {
        // Editing comes before removal, because removal takes away the element the menu fields
        // point at.
        f.MenuZmienParametrClick();
        f.MenuUsunElementClick();
        w.Sprawdz(true, QStringLiteral("edycja i usuwanie z menu obsłużone"));
    } catch (const std::exception& e) {
        w.Sprawdz(false, QStringLiteral("menu elementu WYWALIŁO PROGRAM: ") + Komunikat(e));
    }
}

// Follows a ventilation designer: choose air, enter a rectangular duct, apply it to one segment,
// solve. The checks then cover units, table header, shape and hydraulic diameter.
void I8Wentylacja(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I8 projektant wentylacji");
    k.ProbnaInstalacja();
    // The entry's Polish name, so that an English interface picks the same air.
    for (int i = 0; i < f.cbPlyn->count(); ++i) {
        // Looks for "owietrz" so that the case of the first letter does not matter, and rejects
        // names with "prężon", which are compressed air. The first match is taken. The list index
        // and the catalogue index have to agree for this to select the right fluid.
        const QString t = PobierzPlyn(i).NazwaPL;
        if (t.contains(QStringLiteral("owietrz")) && !t.contains(QStringLiteral("prężon"))) {
            f.cbPlyn->setCurrentIndex(i);
            f.cbPlynChange();
            break;
        }
    }
    f.WypelnijTabeleOdcinkow();
    // Entry 1 is the rectangular shape, as the ksProstokatny check below confirms. The drawing
    // parameters are set first and Apply then copies them to the selected segment 0, so the
    // selection must be made before btnZastosujClick.
    f.cbKsztalt->setCurrentIndex(1);
    f.edA->setText(QStringLiteral("400"));
    f.edB->setText(QStringLiteral("200"));
    f.ParamRysChange();
    f.FStan.FZaznO = 0;
    f.btnZastosujClick();
    f.btnObliczClick();
    w.Sprawdz(CzyGaz(), QStringLiteral("po wyborze powietrza program wie, że to gaz"));
    w.Sprawdz(JednostkaCisnienia() == QStringLiteral("Pa"), QStringLiteral("jednostki przeszły na Pa"));
    // Reference-flow columns, when present, push the pressure column to the right, so their number
    // is added to the fixed position 16.
    const QTableWidgetItem* h = f.GridOdc->horizontalHeaderItem(16 + LiczbaKolumnPrzeplywuOdniesienia());
    const QString naglowek = h ? h->text() : QString();
    w.Sprawdz(naglowek.contains(QStringLiteral("Pa]")), QStringLiteral("nagłówek tabeli pokazuje Pa (") + naglowek + u')');
    w.Sprawdz(!Odcinki.isEmpty() && Odcinki[0].Ksztalt == ksProstokatny, QStringLiteral("odcinek zmieniony na kanał prostokątny"));
    w.Sprawdz(InstalacjaPoliczona, QStringLiteral("instalacja wentylacyjna policzona"));
    // The 400 x 200 mm duct in metres gives 2 * 0.4 * 0.2 / (0.4 + 0.2) = 0.16 / 0.6, about 0.2667
    // m.
    w.Sprawdz(!Odcinki.isEmpty() && std::fabs(Odcinki[0].Dh - 2 * 0.4 * 0.2 / 0.6) <= 1e-9,
              QStringLiteral("średnica hydrauliczna kanału policzona wzorem 2AB/(A+B)"));
}

// Turns the open ends of the sample installation into sprinkler heads by writing to the nodes
// directly, then solves through the form so that the tab and the table are refreshed as well.
void I8Tryskacze(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I8 instalator tryskaczy");
    k.ProbnaInstalacja();
    // Starts at 1 because node 0 is the source. The inner loop counts segment ends that touch the
    // node: the middle node has three and is skipped, while the far end at x = 16 and the top of
    // the riser have one each and become heads.
    for (int i = 1; i < Wezly.size(); ++i) {
        int konce = 0;
        for (const TOdcinekRV& o : Odcinki) konce += (o.W1 == i) + (o.W2 == i);
        if (konce != 1) continue;
        TWezelRV& n = Wezly[i];
        n.Rodzaj = rwTryskacz;
        n.RolaReczna = true;
        n.KFactor = 80;
        n.Pmin = 0.5;
        n.Czynny = true;
    }
    f.btnObliczClick();
    w.Sprawdz(InstalacjaPoliczona, QStringLiteral("instalacja tryskaczowa policzona (") + KomunikatObliczen + u')');
    w.Sprawdz(CzySaCzynneTryskacze(), QStringLiteral("głowice rozpoznane jako czynne"));
    // -1 covers both a missing tab widget and a missing page. The tab is never shown from here, so
    // it must have become visible through the calculation.
    const int zak = f.FZakladkiDol && f.FZakTrysk ? f.FZakladkiDol->indexOf(f.FZakTrysk) : -1;
    w.Sprawdz(zak >= 0 && f.FZakladkiDol->isTabVisible(zak), QStringLiteral("zakładka Tryskacze pokazała się sama"));
    w.Sprawdz(f.GridTrysk && f.GridTrysk->rowCount() > 2, QStringLiteral("tabela głowic wypełniona"));
    // The pressure is held in Pa and divided by 100000 for the text, so 150000 is reported as 1.5
    // bar.
    w.Sprawdz(CisnienieZasilaniaTryskaczy > 0, QStringLiteral("program dobrał ciśnienie zasilania (") +
                                                   FormatujLiczbeRV(3, CisnienieZasilaniaTryskaczy / 100000) +
                                                   QStringLiteral(" bar)"));
}

// Needs no form and works only on the global lists, using the installation I8Tryskacze left
// behind. It saves, empties the lists, loads, changes a diameter and solves.
void I8Serwisant(TWynikiSymulacji& w)
{
    w.Etykieta = QStringLiteral("I8 serwisant");
    const QString plik = QDir(FolderSymulacjiRV).filePath(QStringLiteral("sym_interfejs.rve"));
    ZapiszPlikRV(plik);
    // Emptied between saving and loading, so whatever is solved afterwards can only have come from
    // the file.
    Wezly.clear();
    Odcinki.clear();
    const bool wczytany = WczytajPlikRV(plik);
    if (!Odcinki.isEmpty()) Odcinki[0].DNmm = 50;
    const bool liczy = ObliczInstalacje();
    // The file is removed before the checks are recorded, whichever way they turn out.
    QFile::remove(plik);
    w.Sprawdz(wczytany, QStringLiteral("projekt wczytany z pliku"));
    w.Sprawdz(!Odcinki.isEmpty(), QStringLiteral("po wczytaniu jest co liczyć"));
    w.Sprawdz(liczy, QStringLiteral("po zmianie średnicy przelicza się bez błędu"));
}

// Mixes presses, right clicks, moves and option changes in an order no real task would need. The
// test is that no handler throws and that the status bar still has text.
void I9(TWynikiSymulacji& w, TForm60& f, TKlikacz& k)
{
    w.Etykieta = QStringLiteral("I9 klikanie bez sensu");
    Wezly.clear();
    Odcinki.clear();
    InstalacjaPoliczona = false;
    // The lists were just emptied, so the old selection indexes must go as well.
    f.FStan.FZaznO = -1;
    f.FStan.FZaznW = -1;
    try {
        for (int i = 1; i <= 12; ++i) {
            // The press position drifts from (117, 211) to (304, 332), so the twelve presses do
            // not hit the same point. The move has no button held.
            k.Wcisnij(100 + 17 * i, 200 + 11 * i);
            f.PaintBox1MouseDown(Qt::RightButton, 150, 150, Qt::NoModifier);
            k.Rusz(200, 200);
        }
        f.btnUsunClick();
        f.btnCofnijClick();
        f.cbTryb->setCurrentIndex(1);
        f.cbTrybChange();
        f.cbTryb->setCurrentIndex(0);
        f.cbTrybChange();
        f.chOtwarty->setChecked(!f.chOtwarty->isChecked());
        f.chOtwartyClick();
        f.chSsaca->setChecked(!f.chSsaca->isChecked());
        f.chSsacaClick();
        f.cbWymiar->setCurrentIndex(2);
        f.cbWymiarChange();
        f.cbWymiar->setCurrentIndex(0);
        f.cbWymiarChange();
        f.btnZoomFitClick();
        f.PaintBox1DblClick(0, 0);
        f.Przerysuj();
        // Both options were only flipped above, so they are set to fixed values here, with their
        // handlers, and later scenarios start from a known state.
        f.chSsaca->setChecked(false);
        f.chSsacaClick();
        f.chOtwarty->setChecked(true);
        f.chOtwartyClick();
        w.Sprawdz(true, QStringLiteral("chaotyczne klikanie nie wywaliło programu"));
    } catch (const std::exception& e) {
        w.Sprawdz(false, QStringLiteral("chaotyczne klikanie WYWALIŁO PROGRAM: ") + Komunikat(e));
    }
    w.Sprawdz(PokazujeTekst(f.LabStatus), QStringLiteral("pasek stanu nadal podpowiada"));
}

// A word-wrapped label that sizes itself: in Qt, one without a fixed width.
bool SamDobieraRozmiar(const QLabel* l) { return l->minimumWidth() != l->maximumWidth(); }

// Searches the form's whole child tree, so labels in dialogs owned by the form are included. A
// word-wrapped label passes when its width is fixed and at least 120 px; otherwise it could shrink
// until the text runs down as a narrow column.
void I11(TWynikiSymulacji& w, TForm60& f)
{
    w.Etykieta = QStringLiteral("I11 etykiety dialogów");
    int sprawdzone = 0;
    QStringList zle;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->wordWrap()) continue;
        ++sprawdzone;
        if (!SamDobieraRozmiar(l) && l->width() >= 120) continue;
        const QWidget* okno = l->window();
        // A label in another window is reported as window title/label name, one in the editor
        // itself by its name alone.
        zle << (okno && okno != &f ? okno->windowTitle() + u'/' + l->objectName() : l->objectName());
    }
    w.Sprawdz(zle.isEmpty(), QStringLiteral("żadna etykieta wieloliniowa nie zawija się w kolumnę słów (sprawdzono ") +
                                 Liczba(sprawdzone) + u')' +
                                 (zle.isEmpty() ? QString() : QStringLiteral(" - złe: ") + zle.join(QStringLiteral(", "))));
    // The label is a child of the form but is owned here: deleting it first also detaches it from
    // the parent, so it is not deleted twice. Its text is far longer than 300 px, which would show
    // if the helper let the text decide the width.
    std::unique_ptr<QLabel> l(UtworzEtykiete(&f, &f, 10, 10, 300, 40,
                                             QStringLiteral("bardzo długi tekst który na pewno nie zmieści się w jednej linii przy tej szerokości")));
    w.Sprawdz(l->width() == 300 && !SamDobieraRozmiar(l.get()),
              QStringLiteral("pomocnik etykiet trzyma zadaną szerokość (") + Liczba(l->width()) + QStringLiteral(" px)"));
}

// Lays out the top panel at four widths, from wide to narrow, and counts overlapping pairs of its
// direct children at each.
void I10(TWynikiSymulacji& w, TForm60& f)
{
    w.Etykieta = QStringLiteral("I10 układ paska");
    auto* uklad = qobject_cast<QBoxLayout*>(f.layout());
    // The panel leaves the layout for the test, because the layout would otherwise be free to
    // override the widths set below. Its place is remembered so that it can be put back.
    const int miejsce = uklad ? uklad->indexOf(f.PanelTop) : -1;
    if (uklad) uklad->removeWidget(f.PanelTop);
    for (const int szer : {1600, 1460, 1320, 1180}) {
        f.PanelTop->resize(szer, f.PanelTop->height());
        f.UlozPasekGorny();
        // Uses isHidden() because the window itself is not on screen: isVisible() would be false
        // for all children, while isHidden() is true only for those hidden on their own account.
        QList<QRect> r;
        for (QWidget* c : f.PanelTop->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!c->isHidden()) r << c->geometry();
        int kolizje = 0;
        // Compares each pair once. The inequalities are strict, so neighbours that only touch are
        // allowed: a widget at x = 0 with width 50 does not collide with one at x = 50.
        for (int i = 0; i < r.size(); ++i)
            for (int j = i + 1; j < r.size(); ++j)
                if (r[i].x() < r[j].x() + r[j].width() && r[j].x() < r[i].x() + r[i].width() &&
                    r[i].y() < r[j].y() + r[j].height() && r[j].y() < r[i].y() + r[i].height())
                    ++kolizje;
        w.Sprawdz(kolizje == 0, QStringLiteral("pasek ") + Liczba(szer) + QStringLiteral(" px - żaden opis nie nachodzi na formatkę") +
                                    (kolizje ? QStringLiteral(" (") + Liczba(kolizje) + QStringLiteral(" kolizji)") : QString()));
    }
    // indexOf may have given -1, and QBoxLayout would put a negative index at the end, so it is
    // raised to 0 and the panel returns to the top.
    if (uklad) uklad->insertWidget(qMax(0, miejsce), f.PanelTop);
}

}  // namespace

// Runs the scenarios in a fixed order on one window and writes the results to plik. They share the
// global lists, and some rely on what the previous one left, so moving or removing a call can
// break a later scenario. An exception that escapes a scenario skips the rest, but the report is
// still saved before it is passed on.
void SymulacjaInterfejsuRV(const QString& plik)
{
    // Declared first so that it is destroyed last, after the results object and the window.
    symulacja::TStanEdytora stan;
    TWynikiSymulacji w(plik, {QStringLiteral("=== SYMULACJA: CZLOWIEK KLIKA PO CALYM INTERFEJSIE ==="),
                              QStringLiteral("Okna modalne pracuja w trybie bez okien, wiec klikane sa WSZYSTKIE przyciski."),
                              QString()});
    w.Etykieta = QStringLiteral("START");
    // Must be on before the window is built and clicked: in this mode modal dialogs run without
    // windows, and otherwise a click could wait for a person to answer.
    TrybSymulacjiRV = true;
    QString folder = platform::ProgramFolder();
    if (!folder.endsWith(u'/')) folder += u'/';
    FolderSymulacjiRV = folder;
    std::unique_ptr<TForm60> okno;
    std::exception_ptr blad;
    try {
        Wezly.clear();
        Odcinki.clear();
        InstalacjaPoliczona = false;
        okno = std::make_unique<TForm60>(nullptr);
        TForm60& f = *okno;
        // An optional hook, called only when one is set, and before the canvas is moved so that it
        // sees the form as built.
        if (PrzygotujSymulacjeInterfejsu) PrzygotujSymulacjeInterfejsu(f);
        // The canvas outside layout control at a fixed size, so that screen points mean the same everywhere.
        f.PaintBox1->setParent(&f);
        f.PaintBox1->setGeometry(0, 114, 900, 520);
        // Zoom and offsets are globals that may hold values from earlier use, so the view is fixed
        // before the first simulated click.
        ZoomWidoku = 1.0;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        TKlikacz k(w, f);
        I1(w, f);
        I2(w, f, k);
        I3(w, f, k);
        I4(w, f);
        I5(w, f);
        I6(w, f, k);
        I7(w, f, k);
        I8Wentylacja(w, f, k);
        I8Tryskacze(w, f, k);
        I8Serwisant(w);
        I9(w, f, k);
        I11(w, f);
        I10(w, f);
        w.WstawWynik();
    } catch (...) {
        // Kept instead of left to propagate, so that the mode flag is cleared, the window
        // destroyed and the report written first. The last line then rethrows it to the caller.
        blad = std::current_exception();
    }
    TrybSymulacjiRV = false;
    FolderSymulacjiRV.clear();
    // The window is destroyed here, while stan still exists and before the report is saved.
    okno.reset();
    w.Zapisz();
    if (blad) std::rethrow_exception(blad);
}

}  // namespace network
