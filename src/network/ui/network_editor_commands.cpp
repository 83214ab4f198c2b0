// The editor window's interaction: routing pipes with the axis-snapped
// preview and typed lengths, the canvas mouse handlers and keys, undo, delete
// and clear, the calculate, save and open commands, and the result tables.
// The topology changes go through the editor's edit operations; what they
// decide is tested there, the handlers only choose which one to run.
#include "network/ui/network_editor_window.h"

#include "network/editor/edit_operations.h"
#include "network/editor/loss_dialog.h"
#include "network/editor/editor_state.h"
#include "network/editor/selection.h"
#include "network/editor/result_tables.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/engine/units.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace network {

namespace {

// Turns mouse, key and button events into changes of the shared network data (Wezly, Odcinki,
// Notatki) and of the selection and route state held in FStan. A left press decides what is being
// dragged and records its starting point, each move applies the total offset from there, and
// release clears the drag. FLiczy blocks the event handlers while it is set, so the network is not
// edited from here in that time. Most edits pass FOstatniDodany on to the edit operations, and
// btnCofnijClick hands the same record to the undo. Item numbers kept in the window go stale when
// items are removed, so the deleting commands reset them. After a change the handlers refresh the
// status hint and redraw the canvas.
QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// Only a question has a real answer, true for Yes. Error and information boxes return true once
// closed, so callers may ignore the result.
bool DomyslneOkno(TForm60::Okno rodzaj, const QString& tekst)
{
    QWidget* rodzic = Form60;
    const QString tytul = QStringLiteral("VY GRAF");
    switch (rodzaj) {
    case TForm60::Okno::Pytanie:
        return QMessageBox::question(rodzic, tytul, tekst, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    case TForm60::Okno::Blad: QMessageBox::critical(rodzic, tytul, tekst); return true;
    case TForm60::Okno::Informacja: QMessageBox::information(rodzic, tytul, tekst); return true;
    }
    return true;
}

// An empty string means that the user cancelled; the save and open commands test for it and stop.
QString DomyslnyPlik(bool zapis)
{
    QFileDialog d(Form60, QString(), QString(), QStringLiteral("RUROVIA edytor (*.rve)"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, while opening accepts only a file that
    // does.
    d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added when the typed name has no extension, so "plan" is returned as "plan.rve".
    d.setDefaultSuffix(QStringLiteral("rve"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

QString PlikSymulacji()
{
    QString f = FolderSymulacjiRV;
    // Adds the slash only where it is missing, so "a/b" and "a/b/" both give "a/b/sym_zapis.rve".
    // With an empty folder the bare name is left, relative to the working directory.
    if (!f.isEmpty() && !f.endsWith(QChar('/'))) f += QChar('/');
    return f + QStringLiteral("sym_zapis.rve");
}

// Writes every cell of the grid, so no text from an earlier, longer table survives. Rows the table
// does not have, and cells missing from a short row, are left blank.
void Wypelnij(QTableWidget* g, const TTabelaRV& t, int wierszeMin)
{
    g->setColumnCount(t.Naglowki.size());
    g->setHorizontalHeaderLabels(t.Naglowki);
    // The type is given explicitly because Qt's size type may be wider than int. With no result
    // rows and wierszeMin 1 the grid still shows one blank row.
    g->setRowCount(std::max<int>(wierszeMin, t.Wiersze.size()));
    for (int r = 0; r < g->rowCount(); ++r)
        for (int k = 0; k < g->columnCount(); ++k) {
            const QString tekst = r < t.Wiersze.size() && k < t.Wiersze[r].size() ? t.Wiersze[r][k] : QString();
            // The grid takes ownership of the new item and deletes the one it replaces.
            g->setItem(r, k, new QTableWidgetItem(tekst));
        }
}

}  // namespace

// Dialogs are reached through these two static hooks, shared by all windows, so assigning another
// function replaces the dialog without touching the commands.
std::function<bool(TForm60::Okno, const QString&)> TForm60::PokazOkno = DomyslneOkno;
std::function<QString(bool)> TForm60::WybierzPlik = DomyslnyPlik;

// ---- edit operations ----------------------------------------------------------------------

int TForm60::DodajWezel(double X, double Y, double Z) { return network::DodajWezel(X, Y, Z); }
// The network:: prefix is needed in these wrappers because the member's own name hides the free
// function.
int TForm60::DodajOdcinek(int w1, int w2) { return network::DodajOdcinek(w1, w2, FOstatniDodany); }
void TForm60::UsunOdcinek(int i) { network::UsunOdcinek(i, FOstatniDodany); }
void TForm60::UsunWezel(int a) { network::UsunWezel(a, FOstatniDodany); }
int TForm60::PodzielOdcinek(int s, double t) { return network::PodzielOdcinek(s, t, FOstatniDodany); }
int TForm60::WstawMaszyne(int s, int rodzaj, double t) { return network::WstawMaszyne(s, rodzaj, t, FOstatniDodany); }
// The member and the free function are called here with the same argument, so without network::
// this would call itself endlessly.
void TForm60::ZastosujRysowanieDoOdcinka(int i) { network::ZastosujRysowanieDoOdcinka(i); }

// Adds a pipe of the typed length from the route's start and makes its far end the new start, so
// several lengths can be typed in a row. The direction comes from the current preview; when there
// is none, a null pointer is passed instead.
void TForm60::DodajOdcinekODlugosci(double L)
{
    const int od = FStan.FRysujeOd;
    // The length test is written as a negation so that NaN is rejected too. The limit is the same
    // as for the preview in AktualizujPodglad: 0.04 is refused, 0.05 accepted.
    if (od < 0 || od >= Wezly.size() || !(L > 0.049)) return;
    // The point is held by value, so it stays valid when DodajWezel makes Wezly grow.
    const TWezelRV p = PunktWOdleglosci(Wezly[od], FStan.FPodgladJest ? &FStan.FPodglad : nullptr, L);
    const int n = DodajWezel(p.X, p.Y, p.Z);
    DodajOdcinek(od, n);
    FStan.FRysujeOd = n;
    FStan.FPodgladJest = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// ---- selection, drags and clipboard -------------------------------------------------------

int TForm60::LiczbaZaznaczonych() const { return network::LiczbaZaznaczonych(FStan); }

void TForm60::WyczyscZaznaczenie()
{
    network::WyczyscZaznaczenie(FStan);
    // The picked label is kept in the window and not in FStan, so it has to be cleared separately.
    FZaznEtykW = FZaznEtykO = -1;
}

void TForm60::ZaznaczRamka(int x0, int y0, int x1, int y1)
{
    if (FLiczy) return;
    network::ZaznaczRamka(FStan, x0, y0, x1, y1);
}

void TForm60::ZaznaczWszystko()
{
    if (FLiczy) return;
    network::ZaznaczWszystko(FStan);
    // The hook is empty until something is assigned, and calling an empty std::function throws.
    if (PoZaznaczeniuWszystkiego) PoZaznaczeniuWszystkiego(FStan);
}

std::function<void(TStanRysunkuRV&)> TForm60::PoZaznaczeniuWszystkiego;

// Does not redraw; callers refresh the view themselves.
void TForm60::UsunZaznaczone()
{
    if (FLiczy) return;
    network::UsunZaznaczone(FStan, FOstatniDodany);
    // After the deletion these numbers could point at a different node or pipe, or past the end of
    // the list.
    FZaznEtykW = FZaznEtykO = -1;
}

void TForm60::WypelnijSchowek()
{
    if (!FLiczy) network::WypelnijSchowek(FStan, FSchowek);
}

int TForm60::WklejKopie()
{
    if (FLiczy) return 0;
    const int n = network::WklejKopie(FSchowek, FStan);
    // Receives the same count that is returned and that WklejZeSchowka turns into its message.
    if (PoWklejeniu) PoWklejeniu(n);
    return n;
}

void TForm60::KopiujZaznaczone()
{
    if (FLiczy) return;
    WypelnijSchowek();
    KomunikatObliczen = KomunikatKopii(FSchowek);
    PokazPodpowiedzStatusu();
}

void TForm60::WklejZeSchowka()
{
    if (FLiczy) return;
    KomunikatObliczen = KomunikatWklejenia(WklejKopie());
    // setChecked does not emit clicked, so the open route is ended explicitly on the next line.
    btnWskaz->setChecked(true);
    KoniecTrasy();
    Odswiez();
}

void TForm60::ZacznijCiagnacZaznaczenie(int x, int y)
{
    if (FLiczy) return;
    network::ZacznijCiagnacZaznaczenie(FStan, FCiag);
    // The press point stays fixed during the drag. PaintBox1MouseMove passes the whole offset from
    // it: pressed at 100 and now at 130 gives 30, however many moves came between.
    FCiagSX = x;
    FCiagSY = y;
}

void TForm60::ZacznijCiagnacWezel(int w, int x, int y)
{
    if (FLiczy) return;
    network::ZacznijCiagnacWezel(FStan, w, FCiag);
    FCiagSX = x;
    FCiagSY = y;
}

void TForm60::ZacznijCiagnacOdcinek(int o, int x, int y)
{
    if (FLiczy) return;
    network::ZacznijCiagnacOdcinek(FStan, o, FCiag);
    FCiagSX = x;
    FCiagSY = y;
}

// Turns an existing node into a sprinkler and drops the calculated state. K and Pmin are filled in
// only when they are not positive, so values already set on the node are kept.
void TForm60::UstawTryskacz(int w, int rodzaj)
{
    if (FLiczy || w < 0 || w >= Wezly.size()) return;
    TWezelRV& n = Wezly[w];
    n.Rodzaj = rwTryskacz;
    n.RolaReczna = true;
    // Clamped before the cast so that the enum value stays in range: -1 becomes 0, and a number
    // past the end becomes the last kind.
    n.RodzajGlowicy = TRodzajArm(std::clamp(rodzaj, 0, LiczbaRodzajowArm - 1));
    if (!(n.KFactor > 0)) n.KFactor = DomyslnyKGlowicy(n.RodzajGlowicy);
    if (!(n.Pmin > 0)) n.Pmin = 0.5;
    n.Czynny = true;
    InstalacjaPoliczona = false;
}

// ---- pointing -----------------------------------------------------------------------------

void TForm60::Odswiez()
{
    OdswiezListeArmatury();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// A start of -1 means that no route is open; the handlers test FRysujeOd for this.
void TForm60::KoniecTrasy()
{
    FStan.FRysujeOd = -1;
    FStan.FPodgladJest = false;
    FStan.FPodgladMagnes = -1;
}

// Works out where the next pipe would end for a cursor position. A node under the cursor wins over
// axis snapping, and its number is kept in FPodgladMagnes so that the click joins that node and
// does not create a second one on the same spot.
void TForm60::AktualizujPodglad(int x, int y)
{
    const int od = FStan.FRysujeOd;
    // Cleared first, so an invalid start leaves no preview behind.
    FStan.FPodgladJest = false;
    if (od < 0 || od >= Wezly.size()) return;
    const int n = WezelPod(Model, x, y);
    // The start node is skipped, since a pipe cannot end where it begins.
    if (n >= 0 && n != od) {
        FStan.FPodglad = Wezly[n];
        FStan.FPodgladMagnes = n;
        FStan.FPodgladJest = true;
        return;
    }
    FStan.FPodgladMagnes = -1;
    const TWezelRV& w = Wezly[od];
    // The offset is measured in screen pixels from the drawn position of the start, and comes back
    // as a shift in model coordinates. FSkos carries the state of Shift.
    const TPrzesuniecieRV d = PrzesuniecieOsiowe(x - EkranX(w.X, w.Y), y - EkranY(w.Y, w.Z), FSkos);
    FStan.FPodglad = w;
    FStan.FPodglad.X = w.X + d.dX;
    FStan.FPodglad.Y = w.Y + d.dY;
    FStan.FPodglad.Z = w.Z + d.dZ;
    // An end closer than this to the start gives no preview, so a click there adds nothing: a
    // shift of 0.03 is ignored, one of 0.5 is accepted.
    FStan.FPodgladJest = Odleglosc3D(w, FStan.FPodglad) > 0.049;
}

void TForm60::PaintBox1MouseDown(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers mods, bool podwojny)
{
    if (FLiczy) return;
    // Must come before the plain middle press below, which would otherwise start another pan.
    if (b == Qt::MiddleButton && podwojny) {
        // A middle double click fits the whole installation into view.
        ZakonczPrzesuwanie();
        btnZoomFitClick();
        return;
    }
    if (b == Qt::MiddleButton) {
        ZacznijPrzesuwanie(x, y);
        return;
    }
    if (b == Qt::RightButton) {
        // While a route is open a right click only ends it. The menu needs another click.
        if (FStan.FRysujeOd >= 0) {
            KoniecTrasy();
            PokazPodpowiedzStatusu();
            Przerysuj();
            return;
        }
        FMenuX = x;
        FMenuY = y;
        double t = 0;
        FMenuOdc = OdcinekPod(Model, x, y, t);
        FMenuArmIdx = -1;
        if (FMenuOdc >= 0 && Odcinki[FMenuOdc].IleArm > 0) {
            const int n = Odcinki[FMenuOdc].IleArm;
            // Divides the pipe into as many equal parts as it has fittings and takes the part that
            // was clicked. With 3 fittings t = 0.5 gives 1; t = 1 gives 3, which the clamp brings
            // back to 2.
            FMenuArmIdx = std::min(n - 1, std::max(0, int(std::floor(n * t))));
        }
        // In simulation mode the clicked pipe and fitting are remembered, but no menu pops up.
        if (TrybSymulacjiRV) return;
        const QPoint gdzie = PaintBox1->mapToGlobal(QPoint(x, y));
        if (FMenuArmIdx >= 0) {
            if (FMenuArm) FMenuArm->popup(gdzie);   // rebuilt as it opens
        } else if (FMenuRys) {
            BudujMenuRysunku();
            FMenuRys->popup(gdzie);
        }
        return;
    }
    if (b != Qt::LeftButton) return;
    FSkos = mods.testFlag(Qt::ShiftModifier);

    if (btnRysuj->isChecked()) {
        // The first click only fixes the start: an existing node is reused, a pipe is split at the
        // hit point, and empty space gets a new node.
        if (FStan.FRysujeOd < 0) {
            const TTrafienieRV h = TrafienieRysowania(Model, x, y);
            int start = -1;
            if (h.Cel == TCelRV::Wezel) start = h.Indeks;
            else if (h.Cel == TCelRV::Odcinek) start = PodzielOdcinek(h.Indeks, h.t);
            else {
                double X = 0, Z = 0;
                EkranNaModel(x, y, X, Z);
                // The screen point yields only X and Z here, so the new node is placed at Y = 0.
                start = DodajWezel(X, 0, Z);
            }
            FStan.FRysujeOd = start;
            AktualizujPodglad(x, y);
        } else {
            // Worked out again for the click itself, since the position or Shift may differ from
            // the last move.
            AktualizujPodglad(x, y);
            if (FStan.FPodgladJest) {
                const int cel = FStan.FPodgladMagnes >= 0
                                    ? FStan.FPodgladMagnes
                                    : DodajWezel(FStan.FPodglad.X, FStan.FPodglad.Y, FStan.FPodglad.Z);
                // Keeps a pipe from joining a node to itself.
                if (cel != FStan.FRysujeOd) DodajOdcinek(FStan.FRysujeOd, cel);
                // The end becomes the next start, so the route goes on click by click until it is
                // ended.
                FStan.FRysujeOd = cel;
                FStan.FPodgladJest = false;
            }
        }
        Odswiez();
        return;
    }

    // Select mode.
    FStan.FZaznArmO = FStan.FZaznArmI = -1;
    FCiagnieArmO = FCiagnieArmI = FCiagnieW = -1;
    FCiagWez.clear();
    const TTrafienieRV h = TrafienieWskazania(Model, FProstokaty, x, y, FArmCzeka >= 0);
    if (h.Cel == TCelRV::Notatka) {
        FStan.FZaznNot = h.Indeks;
        FZaznEtykW = FZaznEtykO = -1;
        FCiagNot = h.Indeks;
        FCiagNotSX = x;
        FCiagNotSY = y;
        if (h.Indeks < Notatki.size()) {
            // The note's position at the press is kept as a base; moves combine it with the total
            // mouse offset.
            FCiagNotBX = Notatki[h.Indeks].X;
            FCiagNotBZ = Notatki[h.Indeks].Z;
        } else {
            FCiagNot = -1;   // drawn before the note was removed
        }
        PaintBox1->setCursor(Qt::SizeAllCursor);
        Przerysuj();
        return;
    }
    FStan.FZaznNot = -1;
    if (h.Cel == TCelRV::EtykietaWezla || h.Cel == TCelRV::EtykietaOdcinka) {
        // Exactly one of the two numbers is set, because nodes and pipes have separate labels.
        FZaznEtykW = h.Cel == TCelRV::EtykietaWezla ? h.Indeks : -1;
        FZaznEtykO = h.Cel == TCelRV::EtykietaOdcinka ? h.Indeks : -1;
        FCiagEtykW = FZaznEtykW;
        FCiagEtykO = FZaznEtykO;
        FCiagEtykSX = x;
        FCiagEtykSY = y;
        if (FZaznEtykW >= 0 && FZaznEtykW < Wezly.size()) {
            FCiagEtykBX = Wezly[FZaznEtykW].EtykX;
            FCiagEtykBY = Wezly[FZaznEtykW].EtykY;
        } else if (FZaznEtykO >= 0 && FZaznEtykO < Odcinki.size()) {
            FCiagEtykBX = Odcinki[FZaznEtykO].EtykX;
            FCiagEtykBY = Odcinki[FZaznEtykO].EtykY;
        } else {
            FCiagEtykW = FCiagEtykO = -1;   // drawn before the item was removed
        }
        PaintBox1->setCursor(Qt::SizeAllCursor);
        Przerysuj();
        return;
    }
    FZaznEtykW = FZaznEtykO = -1;
    // Picking a fitting also picks its pipe in FZaznO. That is why btnUsunClick has to look at the
    // fitting before the pipe.
    if (h.Cel == TCelRV::Armatura) {
        FStan.FZaznW = -1;
        FStan.FZaznO = h.Indeks;
        FStan.FZaznArmO = h.Indeks;
        FStan.FZaznArmI = h.Armatura;
        FCiagnieArmO = h.Indeks;
        FCiagnieArmI = h.Armatura;
        FCiagSX = x;
        FCiagSY = y;
        Odswiez();
        return;
    }
    FStan.FZaznW = h.Cel == TCelRV::Wezel ? h.Indeks : -1;
    FStan.FZaznO = h.Cel == TCelRV::Odcinek ? h.Indeks : -1;
    // The flag lists are indexed by node and pipe number from here on, so they must match the
    // lengths of Wezly and Odcinki.
    DopasujZaznaczenie(FStan);
    const bool wZaznaczeniu = (FStan.FZaznW >= 0 && FStan.FZazWez[FStan.FZaznW]) ||
                              (FStan.FZaznO >= 0 && FStan.FZazOdc[FStan.FZaznO]);
    // Pressing an item that is already selected keeps the group, so the group can be dragged. With
    // nodes 2 and 5 selected, pressing 5 keeps both, pressing 7 leaves only 7, and Ctrl with 7
    // gives all three.
    if (!mods.testFlag(Qt::ControlModifier) && !wZaznaczeniu) {
        FStan.FZazWez.fill(false);
        FStan.FZazOdc.fill(false);
    }
    if (FStan.FZaznW >= 0) FStan.FZazWez[FStan.FZaznW] = true;
    if (FStan.FZaznO >= 0) FStan.FZazOdc[FStan.FZaznO] = true;
    if (FStan.FZaznW < 0) {
        // With a kind waiting in FArmCzeka the press is meant to place it, so neither a pipe drag
        // nor a selection frame starts.
        if (FStan.FZaznO >= 0 && FArmCzeka < 0) ZacznijCiagnacOdcinek(FStan.FZaznO, x, y);
        else if (FStan.FZaznO < 0 && FArmCzeka < 0) {
            FRamka = true;
            FRamkaX0 = FRamkaX1 = x;
            FRamkaY0 = FRamkaY1 = y;
        }
    } else {
        FCiagnieW = FStan.FZaznW;
        ZacznijCiagnacWezel(FStan.FZaznW, x, y);
    }

    if (FArmCzeka >= 0) {
        const int k = FArmCzeka;
        if (CzyGlowicaTryskacza(k) && FStan.FZaznW >= 0) {
            // Cancels the node drag begun just above; otherwise later moves would shift the node
            // that was just changed.
            FCiagnieW = -1;
            FCiagWez.clear();
            UstawTryskacz(FStan.FZaznW, k);
            FArmCzeka = -1;
            Odswiez();
            EdytujWezel(FStan.FZaznW);
            return;
        }
        // A false result means the kind was not put on this node, and the tests below are tried
        // next.
        if (FStan.FZaznW >= 0 && UstawWezelZArm(FStan.FZaznW, k)) {
            FCiagnieW = -1;
            FCiagWez.clear();
            FArmCzeka = -1;
            InstalacjaPoliczona = false;
            Odswiez();
            EdytujWezel(FStan.FZaznW);
            return;
        }
        if (CzyMaszyna(k) && FStan.FZaznO >= 0) {
            const int m = WstawMaszyne(FStan.FZaznO, k, UlamekNaOdcinku(Model, FStan.FZaznO, x, y));
            // The waiting kind is given up whether or not the insertion worked.
            FArmCzeka = -1;
            if (m >= 0) {
                InstalacjaPoliczona = false;
                // The selection moves from the pipe that was clicked to the node returned by the
                // insertion.
                FStan.FZaznW = m;
                FStan.FZaznO = -1;
            }
            Odswiez();
            if (m >= 0 && OdcinekMaszyny(m) >= 0) EdytujStrateArm(OdcinekMaszyny(m), Odcinki[OdcinekMaszyny(m)].IleArm - 1);
            return;
        }
        if (FStan.FZaznO >= 0) {
            const int s = FStan.FZaznO;
            if (WstawArm(s, TRodzajArm(k))) {
                // The new fitting is the last one in the pipe's list, so IleArm - 1 finds it, and
                // it is then moved to the clicked point.
                TArmaturaRV& a = Odcinki[s].Arm[Odcinki[s].IleArm - 1];
                a.Pozycja = UlamekNaOdcinku(Model, s, x, y);
                a.PozycjaReczna = true;
                InstalacjaPoliczona = false;
                FStan.FZaznArmO = s;
                FStan.FZaznArmI = Odcinki[s].IleArm - 1;
                FArmCzeka = -1;
                Odswiez();
                EdytujStrateArm(s, FStan.FZaznArmI);
                return;
            }
            // The pipe did not take the fitting, so the waiting kind is dropped.
            FArmCzeka = -1;
            Odswiez();
            return;
        }
    }
    // Reached by a plain selection, and by a waiting kind that found nothing to land on; that kind
    // keeps waiting for the next press.
    Odswiez();
}

// Continues whatever the press began, taking the first drag that is active. Hovering and the route
// preview are handled only when no drag is.
void TForm60::PaintBox1MouseMove(Qt::MouseButtons b, int x, int y, Qt::KeyboardModifiers mods)
{
    if (FLiczy) return;
    if (FPanuje) {
        Przesuwaj(x, y);
        return;
    }
    const bool lewy = b.testFlag(Qt::LeftButton);
    if (lewy && FCiagNot >= 0) {
        CiagnijNotatke(FCiagNot, FCiagNotBX, FCiagNotBZ, x - FCiagNotSX, y - FCiagNotSY);
        Przerysuj();
        return;
    }
    if (lewy && (FCiagEtykW >= 0 || FCiagEtykO >= 0)) {
        CiagnijEtykiete(FCiagEtykW, FCiagEtykO, FCiagEtykBX, FCiagEtykBY, x - FCiagEtykSX, y - FCiagEtykSY);
        Przerysuj();
        return;
    }
    if (lewy && FRamka) {
        FRamkaX1 = x;
        FRamkaY1 = y;
        PokazPodpowiedzStatusu();
        Przerysuj();
        return;
    }
    // The numbers were stored at the press, so they are checked against the current lists before
    // use.
    if (lewy && FCiagnieArmO >= 0 && FCiagnieArmO < Odcinki.size() && FCiagnieArmI >= 0 &&
        FCiagnieArmI < Odcinki[FCiagnieArmO].IleArm) {
        TArmaturaRV& a = Odcinki[FCiagnieArmO].Arm[FCiagnieArmI];
        a.Pozycja = UlamekNaOdcinku(Model, FCiagnieArmO, x, y);
        a.PozycjaReczna = true;
        Przerysuj();
        return;
    }
    if (lewy && !FCiagWez.isEmpty()) {
        // Shift is read on every move, so it can be pressed or released in the middle of a drag.
        FSkos = mods.testFlag(Qt::ShiftModifier);
        CiagnijWezly(FCiag, x - FCiagSX, y - FCiagSY, FSkos);
        PokazPodpowiedzStatusu();
        Przerysuj();
        return;
    }
    if (btnWskaz->isChecked()) {
        const TTrafienieRV h = TrafienieNajechania(Model, x, y);
        const int armO = h.Cel == TCelRV::Armatura ? h.Indeks : -1, armI = h.Cel == TCelRV::Armatura ? h.Armatura : -1;
        const int w = h.Cel == TCelRV::Wezel ? h.Indeks : -1;
        // A fitting under the cursor marks its pipe as hovered too.
        const int o = h.Cel == TCelRV::Odcinek || h.Cel == TCelRV::Armatura ? h.Indeks : -1;
        // Moves arrive for very small steps, so the cursor, tooltip and drawing are updated only
        // when the hovered item changes.
        if (armO != FStan.FHovArmO || armI != FStan.FHovArmI || w != FHovW || o != FHovO) {
            FStan.FHovArmO = armO;
            FStan.FHovArmI = armI;
            FHovW = w;
            FHovO = o;
            if (h.Cel != TCelRV::Nic) PaintBox1->setCursor(Qt::PointingHandCursor);
            else PaintBox1->unsetCursor();
            const QString opis = OpisPodKursorem();
            PaintBox1->setToolTip(opis);
            if (opis.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(PaintBox1->mapToGlobal(QPoint(x, y)), opis, PaintBox1);
            Przerysuj();
        }
    } else if (FStan.FRysujeOd >= 0) {
        FSkos = mods.testFlag(Qt::ShiftModifier);
        AktualizujPodglad(x, y);
        Przerysuj();
    }
}

void TForm60::PaintBox1MouseUp(Qt::MouseButton b, int x, int y)
{
    if (FLiczy) return;
    if (b == Qt::MiddleButton) {
        ZakonczPrzesuwanie();
        return;
    }
    if (b != Qt::LeftButton) return;
    // All drag targets are reset without asking which one was active.
    FCiagnieW = FCiagnieArmO = FCiagnieArmI = FCiagEtykW = FCiagEtykO = FCiagNot = -1;
    FCiagWez.clear();
    PaintBox1->unsetCursor();
    if (FRamka) {
        FRamka = false;
        // A frame that moved at most 6 pixels in both directions counts as a click and selects
        // nothing more: 6 is ignored, 7 is a frame.
        if (std::abs(x - FRamkaX0) > 6 || std::abs(y - FRamkaY0) > 6)
            ZaznaczRamka(std::min(FRamkaX0, x), std::min(FRamkaY0, y), std::max(FRamkaX0, x), std::max(FRamkaY0, y));
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::PaintBox1DblClick(int x, int y)
{
    if (FLiczy) return;
    const TTrafienieRV h =
        TrafienieDwukliku(Model, FProstokaty, x, y, btnRysuj->isChecked() && FStan.FRysujeOd >= 0);
    switch (h.Cel) {
    case TCelRV::KoniecTrasy:
        KoniecTrasy();
        PokazPodpowiedzStatusu();
        Przerysuj();
        break;
    case TCelRV::Armatura:
        FStan.FZaznArmO = h.Indeks;
        FStan.FZaznArmI = h.Armatura;
        FStan.FZaznO = h.Indeks;
        FStan.FZaznW = -1;
        OdswiezListeArmatury();
        EdytujStrateArm(h.Indeks, h.Armatura);
        break;
    case TCelRV::Wezel: EdytujWezel(h.Indeks); break;
    case TCelRV::Odcinek: EdytujOdcinek(h.Indeks); break;
    case TCelRV::Notatka: EdytujNotatke(h.Indeks); break;
    default: break;
    }
}

// Digits, separators, Backspace and Enter are taken only while a route is open, and build the
// typed length in FBuforDl. Escape and Delete act and still return false.
bool TForm60::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    if (FLiczy) return false;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool trasa = btnRysuj->isChecked() && FStan.FRysujeOd >= 0;
    if (ctrl && key == Qt::Key_Z) {
        btnCofnijClick();
        return true;
    }
    if (ctrl && key == Qt::Key_C) {
        KopiujZaznaczone();
        return true;
    }
    if (ctrl && key == Qt::Key_V) {
        WklejZeSchowka();
        return true;
    }
    if (ctrl && key == Qt::Key_X) {
        KopiujZaznaczone();
        // The originals are deleted only if the clipboard holds nodes after the copy.
        if (!FSchowekWez.isEmpty()) {
            UsunZaznaczone();
            Odswiez();
        }
        return true;
    }
    if (ctrl && key == Qt::Key_A) {
        btnWskaz->setChecked(true);
        KoniecTrasy();
        ZaznaczWszystko();
        Odswiez();
        return true;
    }
    if (trasa && key >= Qt::Key_0 && key <= Qt::Key_9) {
        FBuforDl += QChar('0' + (key - Qt::Key_0));
        PokazPodpowiedzStatusu();
        return true;
    }
    if (trasa && (key == Qt::Key_Period || key == Qt::Key_Comma)) {
        // A point and a comma both become one comma, so 1 . 5 gives "1,5". A second separator is
        // swallowed.
        if (!FBuforDl.contains(QChar(','))) FBuforDl += QChar(',');
        PokazPodpowiedzStatusu();
        return true;
    }
    if (trasa && key == Qt::Key_Backspace && !FBuforDl.isEmpty()) {
        FBuforDl.chop(1);
        PokazPodpowiedzStatusu();
        return true;
    }
    if (trasa && (key == Qt::Key_Return || key == Qt::Key_Enter) && !FBuforDl.isEmpty()) {
        // Text that cannot be read gives 0, which DodajOdcinekODlugosci refuses.
        const double L = CzytajLiczbeRV(FBuforDl, 0);
        FBuforDl.clear();
        DodajOdcinekODlugosci(L);
        // DodajOdcinekODlugosci returns early for a refused length without refreshing the hint,
        // which would then still show the old buffer.
        PokazPodpowiedzStatusu();
        return true;
    }
    if (key == Qt::Key_F1) {
        OtworzPodrecznik();
        return true;
    }
    if (key == Qt::Key_Escape) {
        FBuforDl.clear();
        KoniecTrasy();
        FArmCzeka = -1;
        WyczyscZaznaczenie();
        WyczyscWskazanie(FStan);
        Odswiez();
        return false;
    }
    if (key == Qt::Key_Delete) {
        btnUsunClick();
        return false;
    }
    return false;
}

void TForm60::btnRysujClick()
{
    FStan.FZaznW = FStan.FZaznO = -1;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnWskazClick()
{
    KoniecTrasy();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnCofnijClick()
{
    // When there is nothing to undo, the route and the selection stay as they are.
    if (FLiczy || !CofnijOdcinek(FOstatniDodany)) return;
    KoniecTrasy();
    WyczyscZaznaczenie();
    WyczyscWskazanie(FStan);
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// Deletes one kind of thing per call, in a fixed order: note, label, group, fitting, then a single
// pipe or node.
void TForm60::btnUsunClick()
{
    if (FLiczy) return;
    if (FStan.FZaznNot >= 0) {
        UsunNotatke(FStan.FZaznNot);
        FStan.FZaznNot = -1;
    } else if ((FZaznEtykW >= 0 && FZaznEtykW < Wezly.size()) || (FZaznEtykO >= 0 && FZaznEtykO < Odcinki.size())) {
        // A label is only hidden, since its node or pipe still exists.
        if (FZaznEtykW >= 0) Wezly[FZaznEtykW].EtykUkryty = true;
        else Odcinki[FZaznEtykO].EtykUkryty = true;
        FZaznEtykW = FZaznEtykO = -1;
        KomunikatObliczen = W(u"Opis schowany. „Przywróć opisy na miejsce” (prawy klawisz) pokazuje wszystkie z powrotem.",
                              u"Label hidden. \"Reset label positions\" (right-click) brings them all back.");
    } else if (LiczbaZaznaczonych() >= 2) {
        UsunZaznaczone();
        OdswiezListeArmatury();
    } else if (FStan.FZaznArmO >= 0) {
        // The remaining fittings are laid out again only after a successful removal.
        if (UsunArm(FStan.FZaznArmO, FStan.FZaznArmI)) RozmiescArmNaOdcinku(FStan.FZaznArmO);
        FStan.FZaznArmO = FStan.FZaznArmI = -1;
        InstalacjaPoliczona = false;
        OdswiezListeArmatury();
    } else if (FStan.FZaznO >= 0 || FStan.FZaznW >= 0) {
        if (FStan.FZaznO >= 0) UsunOdcinek(FStan.FZaznO);
        else UsunWezel(FStan.FZaznW);
        // Removal can shift the numbering, so the stored numbers must not outlive it.
        WyczyscZaznaczenie();
        WyczyscWskazanie(FStan);
        InstalacjaPoliczona = false;
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnWyczyscClick()
{
    if (FLiczy || Wezly.isEmpty()) return;
    // The question is skipped in simulation mode, where no dialog may hold up the run.
    if (!TrybSymulacjiRV && !PokazOkno(Okno::Pytanie, W(u"Usunąć CAŁĄ narysowaną instalację?", u"Delete the WHOLE drawn installation?")))
        return;
    WyczyscRysunek(FOstatniDodany);
    KoniecTrasy();
    WyczyscZaznaczenie();
    WyczyscWskazanie(FStan);
    PrzytnijTabele();
    WypelnijTabeleOdcinkow();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// ---- calculation and files -----------------------------------------------------------------

void TForm60::btnObliczClick()
{
    if (FLiczy) return;
    // The current value is passed as the fallback, so a field that cannot be read leaves it
    // unchanged.
    GestoscPlynu = CzytajLiczbeRV(edRho->text(), GestoscPlynu);
    LepkoscPlynu = CzytajLiczbeRV(edMu->text(), LepkoscPlynu);
    // Never below 1: an entry of 0.4 becomes 1.
    RMaks = std::max(1.0, CzytajLiczbeRV(edKryt->text(), RMaks));
    CzytajScianke();
    CzytajChropowatosc();
    if (ObliczWTle()) {
        WypelnijTabeleWynikow();
        KomunikatObliczen.clear();
    } else {
        // After a failed calculation the old rows are removed so that they are not taken for
        // current results. KomunikatObliczen is left as it is, and cleared only on success.
        PrzytnijTabele();
        WypelnijTabeleOdcinkow();
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnZamknijClick() { close(); }

void TForm60::btnZapiszClick()
{
    if (FLiczy) return;
    // The panel values are taken over before the file is chosen, so they stay in force even if the
    // save is cancelled.
    CzytajParametryRysowania();
    GestoscPlynu = CzytajLiczbeRV(edRho->text(), GestoscPlynu);
    LepkoscPlynu = CzytajLiczbeRV(edMu->text(), LepkoscPlynu);
    RMaks = CzytajLiczbeRV(edKryt->text(), RMaks);
    KrokSiatki = std::max(0.1, CzytajLiczbeRV(edSiatka->text(), KrokSiatki));
    const QString sciezka = TrybSymulacjiRV ? PlikSymulacji() : WybierzPlik(true);
    if (sciezka.isEmpty()) return;
    try {
        ZapiszPlikRV(sciezka);
    } catch (const std::exception& e) {
        // Reported as the program's general error handling would; the old file stays whole.
        if (!TrybSymulacjiRV) PokazOkno(Okno::Blad, QString::fromUtf8(e.what()));
    }
}

void TForm60::btnWczytajClick()
{
    if (FLiczy) return;
    if (TrybSymulacjiRV) {
        const QString plik = PlikSymulacji();
        // A missing file and a failed load both end here, before the window's state is touched.
        if (!QFileInfo::exists(plik) || !WczytajPlikRV(plik)) return;
        FOstatniDodany.clear();
        KoniecTrasy();
        WyczyscZaznaczenie();
        WyczyscWskazanie(FStan);
        PokazParametryRysowania();
        PokazUstawieniaNaPasku();
        WypelnijTabeleOdcinkow();
        PokazPodpowiedzStatusu();
        Przerysuj();
        return;
    }
    const QString sciezka = WybierzPlik(false);
    if (sciezka.isEmpty()) return;
    if (!WczytajPlikRV(sciezka)) {
        PokazOkno(Okno::Blad, W(u"Nie udało się wczytać pliku edytora Rurovii.", u"Could not load the RUROVIA editor file."));
        return;
    }
    // The undo record, the route and the selection describe the network that was just replaced.
    FOstatniDodany.clear();
    KoniecTrasy();
    WyczyscZaznaczenie();
    WyczyscWskazanie(FStan);
    FBuforDl.clear();
    // The fields have to show the loaded values, because calculating and saving read them back
    // from here and would otherwise overwrite what the file brought.
    edRho->setText(FormatujLiczbeRV(3, GestoscPlynu));
    edMu->setText(numtext::FloatToStr(LepkoscPlynu));
    edKryt->setText(FormatujLiczbeRV(0, RMaks));
    edSiatka->setText(FormatujLiczbeRV(1, KrokSiatki));
    WypelnijListyPanelu();
    PokazParametryRysowania();
    chOtwarty->setChecked(UkladOtwarty);
    chSsaca->setChecked(InstalacjaSsaca);
    PokazUstawieniaNaPasku();
    PrzytnijTabele();
    WypelnijTabeleOdcinkow();
    btnZoomFitClick();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// ---- result tables -------------------------------------------------------------------------

void TForm60::PrzytnijTabele()
{
    // Leaves one blank row in each grid, so the tables are emptied but not collapsed.
    for (QTableWidget* g : {GridOdc, GridSciezki}) {
        g->setRowCount(1);
        for (int k = 0; k < g->columnCount(); ++k) g->setItem(0, k, new QTableWidgetItem(QString()));
    }
}

void TForm60::WypelnijTabeleOdcinkow()
{
    const TTabelaRV o = UkladTabeliOdcinkow(), s = UkladTabeliSciezek();
    // Compared before the new count is set; afterwards the difference could no longer be seen.
    const bool zmiana = GridOdc->columnCount() != o.Naglowki.size();
    GridOdc->setColumnCount(o.Naglowki.size());
    GridOdc->setHorizontalHeaderLabels(o.Naglowki);
    GridSciezki->setColumnCount(s.Naglowki.size());
    GridSciezki->setHorizontalHeaderLabels(s.Naglowki);
    // With a different set of columns the old cells would stand under the wrong headings.
    if (zmiana) PrzytnijTabele();
    for (QTableWidget* g : {GridOdc, GridSciezki})
        if (g->rowCount() < 1) g->setRowCount(1);
    for (int k : o.KolumnyPrzeplywu) GridOdc->setColumnWidth(k, 96);
    for (int k : s.KolumnyPrzeplywu) GridSciezki->setColumnWidth(k, 96);
    if (GridTrysk) GridTrysk->setHorizontalHeaderLabels(UkladTabeliTryskaczy().Naglowki);
    if (GridZest) GridZest->setHorizontalHeaderLabels(UkladTabeliZestawienia().Naglowki);
}

void TForm60::WypelnijTabeleWynikow()
{
    // The columns and headings are set first, then the rows; the flow columns get their width
    // again after filling.
    WypelnijTabeleOdcinkow();
    Wypelnij(GridOdc, TabelaOdcinkow(), 1);
    Wypelnij(GridSciezki, TabelaSciezek(), 1);
    for (int k : UkladTabeliOdcinkow().KolumnyPrzeplywu) GridOdc->setColumnWidth(k, 96);
    for (int k : UkladTabeliSciezek().KolumnyPrzeplywu) GridSciezki->setColumnWidth(k, 96);
    WypelnijTabeleTryskaczy();
    WypelnijZestawienie();
    if (PoWypelnieniuTabeli) PoWypelnieniuTabeli();
}

void TForm60::WypelnijTabeleTryskaczy()
{
    if (!GridTrysk) return;
    const int n = LiczbaTryskaczy();
    // The page is looked up by its widget, so this does not depend on the order of the tabs.
    // Without sprinklers the tab is hidden.
    if (FZakladkiDol && FZakTrysk) FZakladkiDol->setTabVisible(FZakladkiDol->indexOf(FZakTrysk), n > 0);
    // With no sprinklers the bare layout is used, which gives the headings and a blank row.
    Wypelnij(GridTrysk, n > 0 ? TabelaTryskaczy() : UkladTabeliTryskaczy(), 1);
}

void TForm60::WypelnijZestawienie()
{
    if (GridZest) Wypelnij(GridZest, TabelaZestawienia(), 1);
}

void TForm60::wheelEvent(QWheelEvent* e)
{
    // The event arrives in the dialog, so its position is converted to canvas coordinates through
    // the screen.
    const QPoint p = PaintBox1->mapFromGlobal(e->globalPosition().toPoint());
    // A wheel turn the canvas does not use goes on to the dialog's default handling.
    if (FormMouseWheel(p.x(), p.y(), e->angleDelta().y())) e->accept();
    else QDialog::wheelEvent(e);
}

}  // namespace network
