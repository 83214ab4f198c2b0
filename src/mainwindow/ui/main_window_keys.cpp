// The main window's keyboard and menu commands: the key table seen before the
// focused control (first applicable row acts), the diagnostic switches of the
// drawing code, help, the white canvas mode, deleting and selecting on the
// chart, undo, the flow labels' drag and selection, and the comfort-zone picker.
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include "assistant/chart_services.h"
#include "assistant/ui/chat_panel.h"
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/drawing_layer.h"
#include "chart/flow_labels.h"
#include "chart/point_commands.h"
#include "chart/pointer_constraints.h"
#include "chart/protractor.h"
#include "chart/ui/standard_zone_windows.h"
#include "chart/undo.h"
#include "chart/user_zones.h"
#include "climate/extreme_points.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "platform/program_settings.h"
#include "shell/platform_utils.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/window_lookup.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Language lines of the bubbles, in one block after the program's own lines.
constexpr int kLiniaF2 = 2968;
// In each Wl/Wyl pair the first line is the text for a mode just switched on and the second for
// the same mode switched off. The numbers address the language table, so changing one here would
// show a different line's text.
constexpr int kLiniaOrtoWl = 2956;
constexpr int kLiniaOrtoWyl = 2957;
constexpr int kLiniaSnapWl = 2958;
constexpr int kLiniaSnapWyl = 2959;
constexpr int kLiniaSkokWl = 2960;
constexpr int kLiniaSkokWyl = 2961;
constexpr int kLiniaBialaKartka = 2962;

// A bubble in the interface language: its line, with the Polish or English
// text as the default.
void Dymek(int linia, const char* pl, const char* en)
{
    assistant::PokazDymekAsystenta(core::TekstJezyka(linia, QString::fromUtf8(core::CzyPolski() ? pl : en)));
}

// The toolbox buttons F2 repeats, by number.
constexpr int kNarzedzia[] = {25, 26, 27, 28, 29, 33, 37};
// Paired with kNarzedzia by index, so both arrays must keep the same length and order: the caption
// "O" at index 2 goes to SpeedButton27. A caption is used only when the button has to be created.
constexpr const char* kPodpisyNarzedzi[] = {"T", "/", "O", "[]", "->", "Aa*", "SHR"};

// The seven controls the white canvas mode hides.
constexpr const char* kKontrolkiBialejKartki[7] = {"GroupBox3", "Panel4",        "TreeView1", "Image5",
                                                    "Label72",   "CheckListBox1", "GroupBox7"};

// Sees every key of the main window (its focused control or the window
// itself) before the control does.
class FiltrKlawiszy : public QObject {
public:
    // The window is the filter's QObject parent, so the filter is deleted with it and okno_ does
    // not outlive its target.
    explicit FiltrKlawiszy(TForm25* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress) return false;
        // Qt offers an application-wide filter the same key first on the QWindow behind the
        // widgets. That object is not a QWidget, so the cast yields null and the key is not
        // handled before it reaches a control.
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w || w->window() != okno_) return false;
        // A key that a control ignores climbs to its parents and passes this filter again. The
        // parents in between are skipped; the window itself is let through so that the keys also
        // work when no child has the focus.
        if (w != okno_ && w != QApplication::focusWidget()) return false;  // a propagated copy
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        if (!okno_->FormKeyDown(k->key(), k->modifiers())) return false;
        k->accept();
        return true;
    }

private:
    TForm25* okno_;
};

// A setting stored as an empty string counts as not set and gives the default as well.
QString Ustawienie(const QString& nazwa, const QString& domyslne)
{
    const QString v = platform::UstawienieProgramu(nazwa);
    return v.isEmpty() ? domyslne : v;
}

}  // namespace

// Expects Panel5, ComboBox1 and the menu bar to exist already. It has no guard against a second
// call, which would add another filter and another undo action and would connect the commands
// twice.
void TForm25::PodepnijKlawiszeIPolecenia()
{
    qApp->installEventFilter(new FiltrKlawiszy(this));
    // A function assigned before this call is kept, so the opening of addresses and the network
    // probe can be replaced from outside without touching the commands that use them.
    if (!OtworzAdres) OtworzAdres = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
    if (!SondaInternetu) SondaInternetu = [] { return shell::CzyJestInternet(); };

    // The toolbox buttons F2 repeats; until their tools exist a click only
    // remembers the tool.
    for (int i = 0; i < int(std::size(kNarzedzia)); ++i) {
        const int numer = kNarzedzia[i];
        const QString nazwa = QStringLiteral("SpeedButton%1").arg(numer);
        auto* b = findChild<QToolButton*>(nazwa);
        // A button that already sits in the toolbox is left as it is: no new caption, no move and
        // no click handler from here.
        if (b && b->parentWidget() == Panel5) continue;
        if (!b) {
            b = new QToolButton(Panel5);
            b->setObjectName(nazwa);
            b->setText(QString::fromLatin1(kPodpisyNarzedzi[i]));
        } else {
            b->setParent(Panel5);
        }
        if (Panel5->layout()) Panel5->layout()->addWidget(b);
        // Needed in both branches: setParent hides a widget, and a child created under an already
        // visible parent starts hidden.
        b->show();
        // The number stored here is what F2 later turns back into an object name, so it has to
        // stay the number in "SpeedButton%1".
        connect(b, &QToolButton::clicked, this, [numer] { OstatnieNarzedzie = numer; });
    }
    Panel5->adjustSize();

    // Menu commands and their shortcuts.
    auto* plik = menuBar()->findChild<QMenu*>(QStringLiteral("PLIK1"));
    Cofnij1 = new QAction(QStringLiteral("Cofnij"), this);
    Cofnij1->setObjectName(QStringLiteral("Cofnij1"));
    Cofnij1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // With the file menu present, undo goes just above Zakocz1. Otherwise it is added to the
    // window itself, because a QAction's shortcut works only once the action belongs to some
    // widget.
    if (plik && Zakocz1) plik->insertAction(Zakocz1, Cofnij1);
    else addAction(Cofnij1);
    connect(Cofnij1, &QAction::triggered, this, [this] { Cofnij1Click(); });
    // This action gets neither a shortcut nor a menu here. The Delete key reaches the same code
    // through the key filter, and triggering the action goes through FormKeyDown as well.
    UsunElement1 = new QAction(QStringLiteral("DELETE OBJECT"), this);
    UsunElement1->setObjectName(QStringLiteral("UsunElement1"));
    connect(UsunElement1, &QAction::triggered, this, [this] { UsunElement1Click(); });
    // UzupelnijKontrolkiJezyka creates this item, and the about and update items below, as
    // disabled placeholders where they are missing, so it has to run before this method. An item
    // that is not found stays without a handler, and nothing reports it.
    Ustawienia1 = findChild<QAction*>(QStringLiteral("Ustawienia1"));
    if (Ustawienia1) {
        Ustawienia1->setProperty("VyNiegotowe", false);
        Ustawienia1->setToolTip(QString());
        Ustawienia1->setEnabled(true);
        Ustawienia1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
        connect(Ustawienia1, &QAction::triggered, this, [this] { Ustawienia1Click(); });
    }
    if (auto* about = findChild<QAction*>(QStringLiteral("Oprogramie1"))) {
        about->setProperty("VyNiegotowe", false);
        about->setToolTip(QString());
        about->setEnabled(true);
        connect(about, &QAction::triggered, this, [this] { Oprogramie1Click(); });
    }
    if (auto* aktualizacja = findChild<QAction*>(QStringLiteral("Sprawdaktualizacj1"))) {
        aktualizacja->setProperty("VyNiegotowe", false);
        aktualizacja->setToolTip(QString());
        aktualizacja->setEnabled(true);
        connect(aktualizacja, &QAction::triggered, this, [this] { Sprawdaktualizacj1Click(); });
    }
    // The feedback button "Błąd" sits in the menu bar's corner, clear of the chart's strips.
    if (auto* blad = shell::KontrolkaOkna<QPushButton>(this, QStringLiteral("BitBtn18"))) {
        blad->setText(QStringLiteral("Błąd"));
        blad->setFlat(true);
        blad->setFixedHeight(menuBar()->sizeHint().height());  // the menu bar keeps its height
        DodajDoRoguMenu(blad);
        connect(blad, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    }
    if (auto* pomoc = menuBar()->findChild<QMenu*>(QStringLiteral("Pomoc1"))) {
        Usermanual1 = pomoc->addAction(QStringLiteral("User manual"));
        Usermanual1->setObjectName(QStringLiteral("Usermanual1"));
        connect(Usermanual1, &QAction::triggered, this, [this] { Usermanual1Click(); });
    }

    PodepnijSamouczek();

    // The comfort-zone picker acts on the user's choice. Until a language file
    // relabels the window it holds the items with their default texts.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // The order of insertion fixes the meaning of each row: row 0 hides the zones, and rows 1 to 3
    // are stored in the shell positions that ComboBox1Change compares with. Inserting a row means
    // updating those positions too.
    if (ComboBox1->count() == 0) {
        const QSignalBlocker cicho(ComboBox1);
        ComboBox1->addItem(core::TekstJezyka(2363, QStringLiteral("UKRYJ WSZYSTKIE STREFY")));
        ComboBox1->addItem(core::TekstJezyka(2364, QStringLiteral("ASHRAE 55-2017/2020...")));
        shell::PozycjaASHRAE55 = 1;
        ComboBox1->addItem(core::TekstJezyka(2365, QStringLiteral("EN 16798-1:2019...")));
        shell::PozycjaEN16798 = 2;
        ComboBox1->addItem(core::TekstJezyka(2366, QStringLiteral("ASHRAE TC 9.9...")));
        shell::PozycjaTC99 = 3;
        // Adding the first item to an empty combo box makes it current, so the selection is
        // cleared again and the picker starts with nothing chosen.
        ComboBox1->setCurrentIndex(-1);
    }
}

void TForm25::keyPressEvent(QKeyEvent* event)
{
    // The key filter has seen the key already.
    QMainWindow::keyPressEvent(event);
}

QString TForm25::LiniaDiagnostyczna() const
{
    // The flags with Bez in their name, and KompozycjaGDIPlus, are printed negated, so that 1
    // stands for the feature named in the text being on. With BezAnimacji set to true, for
    // example, the line shows "F5 animacja=0".
    return QStringLiteral("DIAG MIGOTANIA:  F1 buforowanie=%1   F2 GDIplus=%2   F3 kompozycjaAA-nowa=%3   "
                          "F4 wlasne-kursory=%4   F5 animacja=%5   F6 celownik=%6")
        .arg(int(PrzelacznikBuforowania))
        .arg(int(!BezGDIPlus))
        .arg(int(!KompozycjaGDIPlus))
        .arg(int(!BezWlasnychKursorow))
        .arg(int(!StanOknaGlownego.BezAnimacji))
        .arg(int(!BezCelownika));
}

bool TForm25::CzyPoleTekstoweMaFokus() const
{
    try {
        // An empty chat box does not count as a text field, although the focus is in it, so Ctrl+A
        // and Ctrl+Z then act on the chart. Once it holds text, the type tests below decide.
        if (assistant::CzyPustePoleCzatuMaFokus()) return false;
        const QWidget* w = QApplication::focusWidget();
        if (!w || w->window() != this) return false;
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
               qobject_cast<const QPlainTextEdit*>(w);
    } catch (...) {
        return false;
    }
}

// Returning true means the key is used up: the filter accepts it and the focused control never
// receives it. Returning false lets the control handle it as usual, so a row that finds nothing to
// do must not return true.
bool TForm25::FormKeyDown(int klawisz, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    const bool sh = shift & Qt::ShiftModifier;
    const bool alt = shift & Qt::AltModifier;
    // Tests just Ctrl, Shift and Alt. Other modifiers, such as the keypad flag, do not stop a
    // plain function key from being recognised.
    const bool sam = !ctrl && !sh && !alt;
    // No in-place text editor exists yet, so only the chat box can hold the keys.
    const bool wolny = !assistant::CzyPoleCzatuMaTekst();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;

    // 1. The diagnostic switches.
    if (ctrl && sh && klawisz >= Qt::Key_F1 && klawisz <= Qt::Key_F6) {
        switch (klawisz) {
        case Qt::Key_F1:
            PrzelacznikBuforowania = !PrzelacznikBuforowania;
            setProperty("DoubleBuffered", PrzelacznikBuforowania);
            break;
        case Qt::Key_F2: BezGDIPlus = !BezGDIPlus; break;
        case Qt::Key_F3: KompozycjaGDIPlus = !KompozycjaGDIPlus; break;
        case Qt::Key_F4:
            BezWlasnychKursorow = !BezWlasnychKursorow;
            // Both images change together. With own cursors switched off they get the cross; with
            // them on they get KursorWlasny1 if it was loaded, and otherwise they fall back to the
            // cursor inherited from their parent.
            for (QLabel* obraz : {Image1, Image4}) {
                if (BezWlasnychKursorow) obraz->setCursor(Qt::CrossCursor);
                else if (MaKursorWlasny1) obraz->setCursor(KursorWlasny1);
                else obraz->unsetCursor();
            }
            break;
        case Qt::Key_F5: StanOknaGlownego.BezAnimacji = !StanOknaGlownego.BezAnimacji; break;
        default: BezCelownika = !BezCelownika; break;
        }
        // The redraw writes the usual caption; the diagnostic line goes over it.
        FormActivate();
        setWindowTitle(LiniaDiagnostyczna());
        return true;
    }
    // 2. Repeat the last drawing tool.
    if (klawisz == Qt::Key_F2 && sam) {
        // Zero means that no tool has been picked yet. Otherwise the button is found by name, so
        // 28 looks for "SpeedButton28" in Panel5, and clicking it runs the same handlers as a
        // mouse click. If the button is missing, the hint appears as it does for zero.
        QToolButton* b = OstatnieNarzedzie > 0
                             ? Panel5->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(OstatnieNarzedzie))
                             : nullptr;
        if (b) b->click();
        else
            Dymek(kLiniaF2, "F2 powtarza ostatnie narzedzie rysowania - najpierw wybierz cos z przybornika.",
                  "F2 repeats the last drawing tool - pick something from the toolbox first.");
        return true;
    }
    // 3. Help.
    if (klawisz == Qt::Key_F1 && sam) {
        PomocF1();
        return true;
    }
    // 4. White canvas.
    if (klawisz == Qt::Key_F11 && sam) {
        PrzelaczTrybBialejKartki();
        return true;
    }
    // 5. Redraw.
    if (klawisz == Qt::Key_F5 && sam) {
        FormActivate();
        return true;
    }
    // 6–8. Drawing aids.
    if (klawisz == Qt::Key_F8 && sam) {
        TrybOrto = !TrybOrto;
        if (TrybOrto)
            Dymek(kLiniaOrtoWl,
                  "ORTO wlaczone (F8): prowadzisz poziomo, pionowo, po stalej entalpii albo po stalej wilgotnosci "
                  "wzglednej. Chwilowo: przytrzymaj Shift. F8 wylacza.",
                  "ORTHO on (F8): move horizontally, vertically, along constant enthalpy or constant relative "
                  "humidity. Temporarily: hold Shift. F8 turns it off.");
        else
            Dymek(kLiniaOrtoWyl, "ORTO wylaczone (F8) - rysowanie swobodne.", "ORTHO off (F8) - free drawing.");
        return true;
    }
    if (klawisz == Qt::Key_F3 && sam) {
        TrybSnap = !TrybSnap;
        if (TrybSnap)
            Dymek(kLiniaSnapWl,
                  "SNAP wlaczony (F3): kursor przyciaga do punktow wykresu oraz koncow i srodkow elementow - cel "
                  "podswietla sie na zielono. F3 wylacza.",
                  "SNAP on (F3): the cursor attaches to chart points and element ends/midpoints - the target "
                  "highlights in green. F3 turns it off.");
        else
            Dymek(kLiniaSnapWyl, "SNAP wylaczony (F3).", "SNAP off (F3).");
        return true;
    }
    if (klawisz == Qt::Key_F9 && sam) {
        SkokPoSiatce = !SkokPoSiatce;
        if (SkokPoSiatce)
            Dymek(kLiniaSkokWl, "SKOK PO SIATCE wlaczony (F9): kursor rysowania skacze co 0,1 stC i 0,05 g/kg. F9 wylacza.",
                  "GRID STEP on (F9): the drawing cursor snaps every 0.1 C and 0.05 g/kg. F9 turns it off.");
        else
            Dymek(kLiniaSkokWyl, "SKOK PO SIATCE wylaczony (F9).", "GRID STEP off (F9).");
        return true;
    }
    if (klawisz == Qt::Key_Escape) {
        // 9. The multiple selection, and a rubber band being dragged: its frame
        //    is erased and the band ends with the selection.
        if (wolny && (IleZaznaczonych > 0 || StanGestow.ramka)) {
            // An XOR frame disappears when it is drawn a second time over the same pixels. This is
            // therefore done only if the frame is on screen at the moment, and before the flags
            // that record this are cleared; otherwise the call would leave a frame behind.
            if (StanGestow.ramka && StanGestow.ramkaRysowana)
                RysujProstokatXOR(QRect(StanGestow.ramkaA, StanGestow.ramkaB).normalized());
            StanGestow.ramka = StanGestow.ramkaRysowana = false;
            WyczyscZaznaczenie();
            FormActivate();
            return true;
        }
        // 10. A point drag.
        if (PrzesuwaniePunktu && !assistant::CzyPoleCzatuMaTekst()) {
            PrzesuwaniePunktu = false;
            PrzywrocKursorWykresu();
            FormActivate();
            return true;
        }
        // 11. A drawing tool (a drawing whose first corner is placed is cancelled with its preview).
        if (wolny && PierwszyNaroznik) {
            AnulujRysowanie();
            return true;
        }
        if (wolny && (RodzajNarzedzia > 0 || PierwszyNaroznik || RysowanieStrefy)) {
            PierwszyNaroznik = false;
            RodzajNarzedzia = 0;
            // Called for its side effect of resetting the corners. RysowanieStrefy is cleared
            // after it, not before, so that the drawing mode ends up off whatever the start of a
            // polygon sets.
            RozpocznijRysowanieStrefy();  // no corners
            RysowanieStrefy = false;
            Image1->unsetCursor();
            PrzywrocKursorWykresu();
            FormActivate();
            return true;
        }
        // 12. The single picks.
        if (wolny && (WybranyElement || WybranaPrzemiana || WybranyPunkt || WybranaStrefa || WybranyWspolczynnik ||
                      WybranyObraz)) {
            // Items are numbered from 1, so 0 stands for nothing picked. The picks are dropped
            // together: one Esc is enough even when several kinds are picked.
            WybranyElement = WybranaPrzemiana = WybranyPunkt = WybranaStrefa = WybranyWspolczynnik = WybranyObraz = 0;
            FormActivate();
            return true;
        }
        // With nothing to cancel, Esc goes on to the focused control.
        return false;
    }
    if (klawisz == Qt::Key_Delete && wolny) {
        // 13. The picked picture.
        if (WybranyObraz >= 1 && WybranyObraz <= std::min(IleObrazow, int(MaksObrazow))) {
            // The picture to remove is taken from WybranyObraz, which the condition above has
            // checked against both the count and the size of the array.
            UsunZaznaczonyObraz();
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        // 14. The multiple selection: elements, processes, points, pictures,
        //     each from the last to the first.
        if (IleZaznaczonych > 0) {
            int usuniete = 0;
            // The loops start from the smaller of the count and the array size, which keeps the
            // index inside the mark arrays. Going downwards means that if a removal moves later
            // items down by one, the lower numbers still to be visited keep their marks: with 2
            // and 5 marked, removing 5 leaves 2 where it was.
            for (int n = std::min(IleElementow, int(MaksElementow)); n >= 1; --n) {
                if (!ZaznaczoneElementy[n]) continue;
                // Reported before the removal, while n still names this element. Afterwards the
                // same number could belong to another one.
                climate::OznaczUsunietyDymekEkstremum(n);
                UsunElementRysunku(n);
                ++usuniete;
            }
            for (int n = std::min(IlePrzemian, int(MaksPrzemian)); n >= 1; --n) {
                if (!ZaznaczonePrzemiany[n]) continue;
                // UsunWybranaPrzemiane takes no argument and works on the picked process, so each
                // marked process is made the picked one first.
                WybranaPrzemiana = n;
                UsunWybranaPrzemiane();
                ++usuniete;
            }
            // Points come after processes because removing a point also removes the processes that
            // use it. In the opposite order, the process marks might no longer match the numbers
            // they were set for.
            for (int n = std::min(IlePunktow, int(MaksPunktow)); n >= 1; --n) {
                if (!ZaznaczonePunkty[n]) continue;
                UsunPunktNrZPrzemianami(n, Wykres.Punkty[n].Nazwa.str());
                ++usuniete;
            }
            // Unlike the loops above, this one walks the whole array and compares with IleObrazow
            // in each round, so a count that changes during the removals is taken into account.
            // Empty slots are skipped through Jest.
            for (int n = MaksObrazow; n >= 1; --n) {
                if (!ZaznaczoneObrazy[n] || n > IleObrazow || !Obrazy[n].Jest) continue;
                WybranyObraz = n;
                UsunZaznaczonyObraz();
                ++usuniete;
            }
            WyczyscZaznaczenie();
            // Marks can point at nothing that is left to delete, for example a picture slot whose
            // Jest is false. Then usuniete stays 0, the marks are already cleared, and the key
            // falls through to the single picks below instead of being used up.
            if (usuniete > 0) {
                WybranyElement = 0;
                WykresZmieniony = true;
                FormActivate();
                return true;
            }
        }
        // 15. The picked element.
        if (WybranyElement >= 1 && WybranyElement <= IleElementow) {
            climate::OznaczUsunietyDymekEkstremum(WybranyElement);
            UsunElementRysunku(WybranyElement);
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        // 16. The picked zone.
        if (WybranaStrefa >= 1 && WybranaStrefa <= IleStref) {
            UsunStrefeUzytkownika(WybranaStrefa);
            WybranaStrefa = 0;
            OdswiezListeStref();
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        // 17. The picked process.
        if (WybranaPrzemiana >= 1 && WybranaPrzemiana <= IlePrzemian) {
            UsunWybranaPrzemiane();
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        // 18. The picked point, with the processes that use it.
        if (WybranyPunkt >= 1 && WybranyPunkt <= IlePunktow) {
            UsunWybranyPunkt();
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        // 19. The picked slope line.
        if (WybranyWspolczynnik >= 1 && WybranyWspolczynnik <= 20) {
            UsunWybranyWspolczynnikKierunkowy();
            WykresZmieniony = true;
            FormActivate();
            return true;
        }
        return false;
    }
    // 20. Select all.
    if (klawisz == Qt::Key_A && ctrl && !alt && !CzyPoleTekstoweMaFokus()) {
        bool obraz = false;
        // The picture count alone does not prove that there is a picture, because a slot below it
        // can be empty. With IleObrazow at 2 and both slots without Jest, obraz stays false.
        for (int n = 1; n <= std::min(IleObrazow, int(MaksObrazow)); ++n) obraz = obraz || Obrazy[n].Jest;
        if (IleElementow > 0 || IlePunktow > 0 || IlePrzemian > 0 || obraz) {
            ZaznaczWszystkoNaWykresie();
            return true;
        }
        // On an empty chart the key is passed on, so the focused control can use its own Ctrl+A.
        return false;
    }
    // 21. Undo.
    if (klawisz == Qt::Key_Z && ctrl && !alt && !CzyPoleTekstoweMaFokus()) {
        // The Cofnij1 action has the same key as its shortcut and also ends in WykonajCofnij when
        // no text field has the focus. In a text field this row is skipped and the field undoes
        // its own typing.
        WykonajCofnij();
        return true;
    }
    // 22. Close the zone polygon.
    if (enter && wolny && RysowanieStrefy) {
        ZakonczRysowanieStrefy();
        return true;
    }
    return false;
}

void TForm25::ZaznaczWszystkoNaWykresie()
{
    bool obraz = false;
    for (int n = 1; n <= std::min(IleObrazow, int(MaksObrazow)); ++n) obraz = obraz || Obrazy[n].Jest;
    // An empty chart returns before WyczyscZaznaczenie, so the call changes nothing and does not
    // redraw.
    if (IleElementow <= 0 && IlePunktow <= 0 && IlePrzemian <= 0 && !obraz) return;
    WyczyscZaznaczenie();
    // Each loop skips entries that are not in use: elements without a kind, points without a name,
    // processes not drawn. With five points of which one is nameless, four are marked.
    for (int n = 1; n <= std::min(IleElementow, int(MaksElementow)); ++n)
        if (Elementy[n].Rodzaj > 0) ZaznaczoneElementy[n] = true;
    for (int n = 1; n <= std::min(IlePunktow, int(MaksPunktow)); ++n)
        if (!Wykres.Punkty[n].Nazwa.str().isEmpty()) ZaznaczonePunkty[n] = true;
    for (int n = 1; n <= std::min(IlePrzemian, int(MaksPrzemian)); ++n)
        if (Wykres.Przemiany[n].Rysuj) ZaznaczonePrzemiany[n] = true;
    for (int n = 1; n <= MaksObrazow; ++n) {
        const auto* w = qobject_cast<const QWidget*>(Obrazy[n].Obraz);
        // isHidden reports the widget's own state, not whether its parents are on screen. An image
        // object that is not a widget gives null here and counts as visible.
        if (Obrazy[n].Jest && (!w || !w->isHidden())) ZaznaczoneObrazy[n] = true;
    }
    // Has to follow the marking, because Esc and Delete decide by IleZaznaczonych whether there is
    // a multiple selection and do not look at the marks for that.
    PoliczZaznaczone();
    WybranyElement = 0;
    FormActivate();
}

// Undo from the menu serves two targets. With a text field in focus, the typing in that field is
// undone and the chart is left alone; otherwise the chart's own undo runs. An empty chat box falls
// in the second case, as CzyPoleTekstoweMaFokus does not count it.
void TForm25::Cofnij1Click()
{
    if (!CzyPoleTekstoweMaFokus()) {
        WykonajCofnij();
        return;
    }
    try {
        QWidget* w = QApplication::focusWidget();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->undo();
        else if (auto* t = qobject_cast<QTextEdit*>(w)) t->undo();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->undo();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->undo();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            // The spin box's own line edit accessor is protected in Qt, so the editor is found as
            // a child widget.
            if (auto* pole = s->findChild<QLineEdit*>()) pole->undo();
        }
    } catch (...) {
    }
}

// Going through the key table gives the command the same order of targets as the key. It also
// inherits the chat rule: while the chat box holds text, nothing is deleted.
void TForm25::UsunElement1Click() { FormKeyDown(Qt::Key_Delete, Qt::NoModifier); }

void TForm25::Zakocz1Click() { close(); }

void TForm25::Usermanual1Click()
{
    // The manuals come only from the installation data folder.
    const QString plik = platform::InstallationFile(core::CzyPolski() ? QStringLiteral("USER_MANUAL_PL.pdf")
                                                                      : QStringLiteral("USER_MANUAL_EN.pdf"));
    // If the manual is not installed, the command ends without a message.
    if (!plik.isEmpty()) OtworzAdres(QUrl::fromLocalFile(plik));
}

void TForm25::Ustawienia1Click()
{
    if (!Form26) return;
    // When PokazModalnie is set, it takes the place of the blocking exec(). The other window
    // commands below follow the same pattern.
    if (PokazModalnie) PokazModalnie(Form26);
    else Form26->exec();
}

void TForm25::Oprogramie1Click()
{
    if (!shell::Form1) return;
    if (PokazModalnie) PokazModalnie(shell::Form1);
    else shell::Form1->exec();
}

void TForm25::Sprawdaktualizacj1Click()
{
    if (!shell::Form6) return;
    if (PokazModalnie) PokazModalnie(shell::Form6);
    else shell::Form6->exec();
}

void TForm25::BitBtn18Click()
{
    if (!shell::Form46) return;
    if (PokazModalnie) PokazModalnie(shell::Form46);
    else shell::Form46->exec();
}

// Help falls back step by step: the web page if the probe succeeds, otherwise a local HTML file,
// and finally the PDF manual. A step that opens something returns at once; a failed opening or an
// exception leads to the manual.
void TForm25::PomocF1()
{
    try {
        const bool pl = Polski1 && Polski1->isChecked();
        // The probe blocks for up to its time-out: it runs on a worker while
        // the window keeps painting.
        bool jest = false;
        {
            // The worker gets its own copy of the function, so it does not read the window's
            // member from another thread. An empty function counts as no connection.
            const std::function<bool()> sonda = SondaInternetu;
            std::unique_ptr<QThread> watek(QThread::create([&jest, sonda] { jest = sonda && sonda(); }));
            QEventLoop petla;
            // Connected before the start and queued on purpose: a probe that ends before exec()
            // leaves its quit waiting in the event queue. A direct quit() at that moment would
            // come before the loop runs and be lost, and the loop would then never end.
            connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit, Qt::QueuedConnection);
            watek->start();
            // Keys and clicks are held back until the loop ends, so a second F1 cannot start
            // another probe inside this one.
            petla.exec(QEventLoop::ExcludeUserInputEvents);
            // The finished signal comes slightly before the thread has really ended. Waiting makes
            // sure that jest is written before it is read, and that the QThread is not destroyed
            // while still running, which Qt treats as fatal.
            watek->wait();
        }
        if (jest) {
            const QString adres = pl ? Ustawienie(QStringLiteral("StronaPomocyPL"), QStringLiteral("https://www.vy-graf.com/pl/"))
                                     : Ustawienie(QStringLiteral("StronaPomocyEN"), QStringLiteral("https://www.vy-graf.com/en/"));
            if (OtworzAdres(QUrl(adres))) return;
        } else {
            const QString pierwszy = pl ? QStringLiteral("POMOC_VY-GRAF_PL.html") : QStringLiteral("HELP_VY-GRAF_EN.html");
            const QString drugi = pl ? QStringLiteral("HELP_VY-GRAF_EN.html") : QStringLiteral("POMOC_VY-GRAF_PL.html");
            for (const QString& nazwa : {pierwszy, drugi}) {
                const QString plik = platform::InstallationFile(nazwa);
                if (!plik.isEmpty() && QFile::exists(plik)) {
                    if (OtworzAdres(QUrl::fromLocalFile(plik))) return;
                    // Reached when the file exists but could not be opened. The file in the other
                    // language is then not tried, and the PDF manual comes next.
                    break;
                }
            }
        }
    } catch (...) {
    }
    Usermanual1Click();
}

void TForm25::PrzelaczTrybBialejKartki()
{
    // Flipped before anything else, so that the FormActivate call near the end already draws the
    // new mode.
    TrybBialejKartki = !TrybBialejKartki;
    if (TrybBialejKartki) {
        for (int i = 0; i < 7; ++i) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(kKontrolkiBialejKartki[i]));
            // Remembers three states: 1 shown, 0 hidden, -1 not found. isHidden is used because
            // isVisible would also report false for a control whose parent was hidden in an
            // earlier round of this loop, and that control would then stay hidden after the
            // return.
            WidocznoscPrzedBialaKartka[size_t(i)] = w ? int(!w->isHidden()) : -1;
            if (w) w->hide();
        }
        StanOknaGlownego.GroupBox3Widoczny = false;
        StanOknaGlownego.Panel4Widoczny = false;
        // Saved before the toolbox is moved to the corner of the chart below; the way back to the
        // chart uses this position.
        PozycjaPrzybornikaPrzedBialaKartka = Panel5->pos();
        Panel5->show();
        StanOknaGlownego.Panel5Widoczny = true;
        for (int n = 1; n <= 20; ++n) UkryjEtykietyPrzemiany(n);
        // Nothing of the overlays can be hit on the blank page.
        StanOknaGlownego.ProstokatTabeli = StanOknaGlownego.ProstokatLegendy = StanOknaGlownego.ProstokatKatomierza = QRect();
        ProstokatSchematu = QRect();
        WyczyscPrzyciskPinezkiKatomierza();
        WybranyPunkt = WybranaPrzemiana = WybranaStrefa = 0;
        Dymek(kLiniaBialaKartka,
              "Tryb bialej kartki (F11): rysuj przybornikiem na czystym tle. Ponowne F11 przywraca wykres.",
              "White canvas mode (F11): draw with the toolbox on a blank page. F11 again restores the chart.");
    } else {
        for (int i = 0; i < 7; ++i) {
            const int bylo = WidocznoscPrzedBialaKartka[size_t(i)];
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(kKontrolkiBialejKartki[i]));
            // Puts back the remembered state instead of showing everything: a control that was
            // hidden before F11 stays hidden, and one that was not found at that time is left
            // untouched.
            if (w && bylo >= 0) w->setVisible(bylo != 0);
        }
        // Read back from the controls, since either of them may have been hidden before the mode
        // was entered.
        StanOknaGlownego.GroupBox3Widoczny = !GroupBox3->isHidden();
        StanOknaGlownego.Panel4Widoczny = !Panel4->isHidden();
    }
    FormActivate();
    if (TrybBialejKartki) {
        // Done after FormActivate, so that this position is the last one set. The toolbox goes 10
        // pixels inside the chart's top-left corner but never to negative coordinates: an image at
        // x = -30 gives 0, not -20.
        Panel5->move(std::max(0, Image1->x() + 10), std::max(0, Image1->y() + 10));
    } else if (PozycjaPrzybornikaPrzedBialaKartka.x() >= 0) {
        Panel5->move(PozycjaPrzybornikaPrzedBialaKartka);
    }
    Panel5->show();
}

void TForm25::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // The picker works as a list of commands, not as a lasting choice. Returning to -1 shows the
    // placeholder and lets the user pick the same row twice in a row. The index must be read
    // before this runs, because it is lost afterwards.
    const auto wybierz = [this] {
        const QSignalBlocker cicho(ComboBox1);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setPlaceholderText(QStringLiteral("WYBIERZ"));
    };
    if (i == 0) {
        for (int n = 1; n <= std::min(IleStref, int(MaksStref)); ++n) Strefy[n].Widoczna = false;
        OdswiezListeStref();
        wybierz();
        FormActivate();
        return;
    }
    // The picker is reset before a zone window opens, so it already shows the placeholder while
    // that window is up.
    wybierz();
    if (i < 0) return;
    if (i == shell::PozycjaASHRAE55) PokazOknoASHRAE55();
    else if (i == shell::PozycjaEN16798) PokazOknoEN16798();
    else if (i == shell::PozycjaTC99) PokazOknoTC99();
}

void TForm25::EtykietaAnimacjiMouseDown(QLabel* etykieta, QMouseEvent* e)
{
    // The label's Tag property holds the number of its process. A label without the property gives
    // 0, which PrzesuwanaEtykieta uses for "no drag", so such a label cannot be dragged.
    const int tag = etykieta->property("Tag").toInt();
    if (e->button() == Qt::RightButton && (e->modifiers() & Qt::ShiftModifier)) {
        if (tag < 1 || tag > 20) return;
        // Shift with the right button adds the process to the multiple selection or takes it out
        // again, without touching the other marks.
        ZaznaczonePrzemiany[tag] = !ZaznaczonePrzemiany[tag];
        PoliczZaznaczone();
        FormActivate();
    } else if (e->button() == Qt::LeftButton) {
        PrzesuwanaEtykieta = tag;
        PunktChwytuEtykiety = e->position().toPoint();
    }
}

void TForm25::EtykietaAnimacjiMouseMove(QLabel* etykieta, QMouseEvent* e)
{
    if (PrzesuwanaEtykieta == 0 || !(e->buttons() & Qt::LeftButton)) return;
    // The press point stays under the pointer: its offset from there is the move.
    const QPoint d = e->position().toPoint() - PunktChwytuEtykiety;
    // The pointer position is relative to the label, so moving the label brings the pointer back
    // to the press point and the next event measures a fresh step. Pressed at (5,5) and now at
    // (8,5), the label moves by 3; a further 2 pixels come in as 2, not 5.
    etykieta->move(etykieta->pos() + d);
    const int tag = etykieta->property("Tag").toInt();
    if (tag >= 1 && tag <= 20) {
        // The steps are added up, so DX and DY hold the total shift over this drag and earlier
        // ones: steps of 3 and 2 add 5.
        PrzesuniecieEtykiety[tag].DX += d.x();
        PrzesuniecieEtykiety[tag].DY += d.y();
    }
    // Turns the label's position into chart image coordinates, which holds as long as the label
    // and Image1 share a parent. A label at x = 140 over an image at x = 40 gives 100.
    const QPoint lewyGorny = etykieta->pos() - Image1->pos();
    RysujRamkePrzeciaganiaEtykiety(lewyGorny.x(), lewyGorny.y(), etykieta->width(), etykieta->height());
    Image1->setPixmap(QPixmap::fromImage(ObrazWykresu));
}

void TForm25::EtykietaAnimacjiMouseUp(QLabel*, QMouseEvent*)
{
    // A release without a drag, such as the one after Shift with the right button, must not mark
    // the chart as changed.
    if (PrzesuwanaEtykieta == 0) return;
    PrzesuwanaEtykieta = 0;
    WykresZmieniony = true;
    FormActivate();
}
