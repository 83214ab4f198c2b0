// The editor's fittings palette: seven trade bars of kind buttons drawn with the
// fitting symbols, the list of the selected segment's fittings with its edit and
// remove buttons, the placing of a kind chosen on the palette, and the docking of
// the palette and of each bar into plain floating tool windows.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/fitting_symbols.h"
#include "network/editor/loss_dialog.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace network {

namespace {

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// A floating tool window whose close box runs the given handler instead of closing.
class TOknoPlywajace60 : public QWidget {
public:
    // The owner is the Qt parent, so the window is destroyed with it at the latest, and the
    // Qt::Tool flag makes it a separate top-level window.
    TOknoPlywajace60(QWidget* wlasciciel, const QString& tytul, std::function<void()> przyZamknieciu)
        : QWidget(wlasciciel, Qt::Tool), FZamknij(std::move(przyZamknieciu))
    {
        setWindowTitle(tytul);
    }
    // Public because callers change it after construction: the docking code sets it once the
    // window pointer exists, and clears it before closing the window itself.
    std::function<void()> FZamknij;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Ignoring the event stops Qt from closing the window. Hiding and deleting it is left to
        // the handler, which first has to move the contents out.
        e->ignore();
        if (auto f = FZamknij) {
            // The handler runs from a local copy, so clearing the member cannot destroy the
            // function while it executes. A second close event then finds nothing to run.
            FZamknij = nullptr;
            f();
        }
    }
};

void Tlo(QWidget* w, const QColor& c)
{
    // A plain child widget does not paint its palette background unless this is switched on.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

QColor KolorPrzycisku(int k)
{
    // The first match wins, so a machine is green even if it would also pass a later test. The
    // next test is a range comparison and relies on the kinds from arGrzejnik to arDysza standing
    // together in the enum.
    if (CzyMaszyna(k)) return QColor(32, 96, 32);
    if (k >= arGrzejnik && k <= arDysza) return QColor(192, 96, 0);
    if (CzyArmPowietrzna(k)) return QColor(0, 96, 160);
    return QColor(64, 64, 64);
}

QString OpisStraty(std::uint8_t typ, double wartosc)
{
    // Loss type 2 is a pressure and goes through the pressure formatter; the other types are shown
    // as plain numbers.
    return OpisPolaStraty(typ) + QStringLiteral(" = ") +
           (typ == 2 ? FormatujCisnienie(wartosc) : FormatujLiczbeRV(2, wartosc));
}

QToolButton* MalyPrzycisk(QWidget* rodzic, const QString& tekst, int x, int y, int w, int h, const QString& hint)
{
    auto* b = new QToolButton(rodzic);
    b->setText(tekst);
    b->setGeometry(x, y, w, h);
    b->setToolTip(hint);
    return b;
}

}  // namespace

// May be called repeatedly: the pending kind and the selection, hover and drag indexes are reset
// each time, but the widgets are created only on the first call.
void TForm60::BudujPalete()
{
    FArmCzeka = FMenuOdc = FMenuArmIdx = -1;
    FStan.FZaznArmO = FStan.FZaznArmI = FStan.FHovArmO = FStan.FHovArmI = -1;
    FHovO = FHovW = FCiagnieArmO = FCiagnieArmI = -1;
    if (FPalPanel) return;

    // 1. The panel at the right edge, beside the canvas and the result tabs.
    FPalPanel = new QWidget(this);
    FPalPanel->setObjectName(QStringLiteral("FPalPanel"));
    FPalPanel->setFixedWidth(214);
    if (auto* uklad = qobject_cast<QVBoxLayout*>(layout())) {
        // The position has to be read before the splitter is removed, since indexOf gives -1
        // afterwards. The new row then takes the same place in the column, holding the splitter
        // and the palette side by side.
        const int i = uklad->indexOf(Splitter1);
        uklad->removeWidget(Splitter1);
        FPalUklad = new QHBoxLayout;
        FPalUklad->setContentsMargins(0, 0, 0, 0);
        FPalUklad->setSpacing(0);
        FPalUklad->addWidget(Splitter1, 1);
        FPalUklad->addWidget(FPalPanel);
        uklad->insertLayout(i, FPalUklad, 1);
    }
    auto* pion = new QVBoxLayout(FPalPanel);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);

    // 2. Title row.
    auto* tytul = new QWidget(FPalPanel);
    tytul->setObjectName(QStringLiteral("FPalTytulPasek"));
    tytul->setFixedHeight(26);
    Tlo(tytul, QColor(224, 232, 240));
    FPalTytul = new QLabel(W(u"Armatura", u"Fittings"), tytul);
    FPalTytul->setObjectName(QStringLiteral("FPalTytul"));
    FPalTytul->setGeometry(5, 5, 174, 15);
    QFont gruba = FPalTytul->font();
    gruba.setBold(true);
    FPalTytul->setFont(gruba);
    auto* paski = MalyPrzycisk(tytul, W(u"Paski", u"Bars"), 148, 2, 34, 22,
                               W(u"Pokaż lub ukryj poszczególne paski branżowe.", u"Show or hide individual discipline bars."));
    paski->setObjectName(QStringLiteral("btnPaski"));
    // PolaczKlikniecie hands the clicked object to the callback. The title buttons ignore it,
    // while the bar and fitting buttons need it to read their Tag.
    PolaczKlikniecie(paski, [this](QObject*) { PaskiClick(); });
    FPalPrzypnij = MalyPrzycisk(tytul, QStringLiteral("⇱"), 184, 2, 26, 22,
                                W(u"Odepnij paletę (okno pływające) / przypnij z powrotem do krawędzi.",
                                  u"Undock the palette (floating window) / dock it back to the edge."));
    FPalPrzypnij->setObjectName(QStringLiteral("FPalPrzypnij"));
    PolaczKlikniecie(FPalPrzypnij, [this](QObject*) { PrzypnijPaleteClick(); });
    pion->addWidget(tytul);

    // 4. The bars fill the middle; 5. one tab per category.
    FPalZakl = new QTabWidget(FPalPanel);
    FPalZakl->setObjectName(QStringLiteral("FPalZakl"));
    FPalZakl->setTabPosition(QTabWidget::North);
    FPalZakl->tabBar()->setExpanding(false);
    FPalZakl->setUsesScrollButtons(true);   // Qt's tab bar has one row: the rest scroll
    pion->addWidget(FPalZakl, 1);
    for (int c = 0; c < LiczbaPaskow; ++c) {
        auto* zak = new QWidget;
        zak->setObjectName(QStringLiteral("FPasZakl%1").arg(c));
        auto* zp = new QVBoxLayout(zak);
        zp->setContentsMargins(0, 0, 0, 0);
        zp->setSpacing(0);
        auto* naglowek = new QWidget(zak);
        naglowek->setFixedHeight(22);
        Tlo(naglowek, QColor(232, 238, 244));
        auto* odepnij = MalyPrzycisk(naglowek, QStringLiteral("⇱"), 2, 1, 20, 20,
                                     W(u"Odepnij ten pasek do osobnego okna / przypnij z powrotem.",
                                       u"Undock this bar into its own window / dock it back."));
        odepnij->setObjectName(QStringLiteral("btnOdepnijPasek%1").arg(c));
        // The bar number travels in the Tag property, and the handlers use it as an index into the
        // FPas arrays.
        odepnij->setProperty("Tag", c);
        PolaczKlikniecie(odepnij, [this](QObject* s) { OdepnijPasekClick(s); });
        auto* zamknij = MalyPrzycisk(naglowek, QStringLiteral("✕"), 24, 1, 20, 20,
                                     W(u"Zamknij ten pasek. Wrócisz do niego przyciskiem „Paski”.",
                                       u"Close this bar. Bring it back with the \u201cBars\u201d button."));
        zamknij->setObjectName(QStringLiteral("btnZamknijPasek%1").arg(c));
        zamknij->setProperty("Tag", c);
        PolaczKlikniecie(zamknij, [this](QObject* s) { ZamknijPasekClick(s); });
        auto* nazwa = new QLabel(NazwaKategoriiArm(c), naglowek);
        nazwa->setGeometry(50, 4, 110, 15);
        QPalette pal = nazwa->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 48, 96));
        nazwa->setPalette(pal);
        zp->addWidget(naglowek);

        // Only this scroll box moves when a bar is undocked. The tab page and its header strip
        // stay in the tab widget.
        auto* box = new QScrollArea(zak);
        box->setObjectName(QStringLiteral("FPasBox%1").arg(c));
        box->setFrameShape(QFrame::NoFrame);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->verticalScrollBar()->setTracking(true);
        auto* przyciski = new QWidget;
        // Counts the buttons placed on this bar, apart from the kind number k, so skipped kinds
        // leave no holes in the grid.
        int i = 0;
        for (int k = 0; k < LiczbaRodzajowArm; ++k) {
            // Categories are a bit mask, so one kind can appear on several bars: a mask of 5 puts
            // it on bars 0 and 2.
            if (!(KategorieArm(k) & (1u << c))) continue;
            auto* b = new QToolButton(przyciski);
            b->setObjectName(QStringLiteral("btnArm%1_%2").arg(c).arg(k));
            b->setProperty("Tag", k);
            // Four buttons to a row at a pitch of 50 pixels. The sixth button, i = 5, lands in
            // column 1 of row 1, at x = 55 and y = 54.
            b->setGeometry(5 + 50 * (i % 4), 4 + 50 * (i / 4), 48, 48);
            QImage obraz(42, 42, QImage::Format_RGB888);
            // The image format has no alpha channel, so magenta marks the background and is used
            // for the mask below. A symbol must not be drawn in exactly this colour.
            obraz.fill(QColor(255, 0, 255));
            {
                // The inner scope ends the painter before the image is converted to a pixmap.
                QPainter p(&obraz);
                TPlotnoQt plotno(p);
                RysujSymbolArm(plotno, 21, 21, 1, 0, k, KolorPrzycisku(k), (42 - 4) / 34.0);
            }
            QPixmap glif = QPixmap::fromImage(obraz);
            glif.setMask(QBitmap::fromImage(obraz.createMaskFromColor(QColor(255, 0, 255).rgb(), Qt::MaskInColor)));
            b->setIcon(QIcon(glif));
            b->setIconSize(QSize(42, 42));
            std::uint8_t typ = 0;
            double wartosc = 0;
            DomyslnaStrataArm(k, typ, wartosc);
            QString trzecia;
            // The node text is tested before the machine text, so a kind that passes both tests
            // gets the node hint.
            if (CzyArmNaWezle(k))
                trzecia = W(u"Klik na zaznaczony WĘZEŁ: nadaje mu ten TYP (domyślne parametry i symbol). Na odcinku – zwykły element.",
                            u"Click on a selected NODE: sets this TYPE (defaults and symbol). On a segment - a plain element.");
            else if (CzyMaszyna(k))
                trzecia = W(u"Klik: rozcina zaznaczony odcinek na węzeł ssania i tłoczenia; na węźle-źródle – źródło aktywne.",
                            u"Click: splits the selected segment into suction and discharge nodes; on a source node - active source.");
            else
                trzecia = W(u"Klik: wstawia na zaznaczonym odcinku; bez zaznaczenia – wskaż odcinek na rysunku.",
                            u"Click: inserts on the selected segment; with nothing selected – point at a segment.");
            b->setToolTip(SymbolArm(k) + QStringLiteral(" · ") + NazwaArm(k) + QLatin1Char('\n') +
                          W(u"domyślnie ", u"default ") + OpisStraty(typ, wartosc) + QLatin1Char('\n') + trzecia);
            PolaczKlikniecie(b, [this](QObject* s) { PrzyciskPaletyClick(s); });
            ++i;
        }
        // The buttons are placed without a layout, so the scroll area learns the content size from
        // here. Adding 3 rounds the rows up: 9 buttons make 3 rows and a height of 158.
        przyciski->setMinimumSize(5 + 50 * 4, 4 + 50 * ((i + 3) / 4) + 4);
        box->setWidget(przyciski);
        zp->addWidget(box, 1);
        FPasZakl[c] = zak;
        FPasBox[c] = box;
        // A null window means the bar is docked. Whether the user wants the bar at all is kept
        // separately in FPasWidoczny, so hiding and docking do not get mixed up.
        FPasOkno[c] = nullptr;
        FPasWidoczny[c] = true;
        FPalZakl->addTab(zak, NazwaKategoriiArm(c));
    }
    // 6. The first tab is active.
    FPalZakl->setCurrentIndex(0);

    // 3. Bottom part.
    auto* dol = new QWidget(FPalPanel);
    dol->setFixedHeight(132);
    auto* naLabel = new QLabel(W(u"Na zaznaczonym odcinku:", u"On the selected segment:"), dol);
    naLabel->setGeometry(5, 3, 180, 15);
    naLabel->setFont(gruba);
    FPalLista = new QListWidget(dol);
    FPalLista->setObjectName(QStringLiteral("FPalLista"));
    FPalLista->setGeometry(5, 20, 202, 78);
    FPalLista->setToolTip(W(u"Klik = zaznacza element na rysunku, dwuklik = zmiana parametru.",
                            u"Click = selects the item on the drawing, double-click = edit its parameter."));
    connect(FPalLista, &QListWidget::itemClicked, this, [this] { ListaArmClick(); });
    connect(FPalLista, &QListWidget::itemDoubleClicked, this, [this] { ListaArmDblClick(); });
    auto* zmien = new QPushButton(W(u"Zmień…", u"Edit…"), dol);
    zmien->setObjectName(QStringLiteral("btnZmienArm"));
    zmien->setGeometry(5, 102, 99, 24);
    connect(zmien, &QPushButton::clicked, this, [this] { ZmienArmZListyClick(); });
    auto* usun = new QPushButton(W(u"Usuń", u"Remove"), dol);
    usun->setObjectName(QStringLiteral("btnUsunArm"));
    usun->setGeometry(108, 102, 99, 24);
    usun->setToolTip(W(u"Każdy wstawiony element da się usunąć z tego miejsca (albo klawiszem Del).",
                       u"Every inserted item can be removed here (or with the Del key)."));
    connect(usun, &QPushButton::clicked, this, [this] { UsunArmZListyClick(); });
    pion->addWidget(dol);

    // The three popup menus; the bars and fitting menus are rebuilt as they open.
    FMenuRys = new QMenu(this);
    FMenuRys->setObjectName(QStringLiteral("FMenuRys"));
    FMenuArm = new QMenu(this);
    FMenuArm->setObjectName(QStringLiteral("FMenuArm"));
    // The signal comes just before the menu appears, so the entries match the fitting that was
    // targeted for this opening.
    connect(FMenuArm, &QMenu::aboutToShow, this, [this] { BudujMenuArmatury(); });
    FMenuPaski = new QMenu(this);
    FMenuPaski->setObjectName(QStringLiteral("FMenuPaski"));
    connect(FMenuPaski, &QMenu::aboutToShow, this, [this] { MenuPaskowPopup(); });
}

// Row k of the list stands for fitting k of the selected segment. The handlers below use the row
// directly as an index, so nothing else may be added to the list and the order must be kept.
void TForm60::OdswiezListeArmatury()
{
    if (!FPalLista) return;
    FPalLista->clear();
    const int s = FStan.FZaznO;
    if (s < 0 || s >= Odcinki.size()) return;
    const TOdcinekRV& o = Odcinki[s];
    for (int k = 0; k < o.IleArm; ++k)
        FPalLista->addItem(NazwaArm(o.Arm[k].Rodzaj) + QStringLiteral("   ") + OpisStraty(o.Arm[k].TypStraty, o.Arm[k].Wartosc));
    // The first row is made current so the edit and remove buttons have a target at once. This
    // does not emit itemClicked, so the selection on the drawing is not touched.
    if (FPalLista->count() > 0) FPalLista->setCurrentRow(0);
}

// Carries the choice from the list to the drawing by storing the segment and row as the selected
// fitting.
void TForm60::ListaArmClick()
{
    const int s = FStan.FZaznO, k = FPalLista ? FPalLista->currentRow() : -1;
    // The row is checked against the segment as it is now, because the list is only a copy made at
    // its last refresh. A list without a current row gives -1 and stops here.
    if (FLiczy || s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    FStan.FZaznArmO = s;
    FStan.FZaznArmI = k;
    Przerysuj();
}

void TForm60::ZmienArmZListyClick()
{
    const int s = FStan.FZaznO, k = FPalLista ? FPalLista->currentRow() : -1;
    if (FLiczy || s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    EdytujStrateArm(s, k);
}

void TForm60::UsunArmZListyClick()
{
    const int s = FStan.FZaznO, k = FPalLista ? FPalLista->currentRow() : -1;
    if (FLiczy || s < 0 || s >= Odcinki.size() || k < 0 || k >= Odcinki[s].IleArm) return;
    // The others stay where they are: only Del spreads them again.
    if (UsunArm(s, k)) {
        // The stored position may name a different fitting after the removal, so the selection is
        // dropped.
        FStan.FZaznArmO = FStan.FZaznArmI = -1;
        InstalacjaPoliczona = false;
        Odswiez();
    }
}

void TForm60::PrzyciskPaletyClick(QObject* sender)
{
    if (FLiczy || !sender) return;
    bool ok = false;
    // The flag tells a missing Tag from kind 0, since toInt returns 0 in both cases.
    const int k = sender->property("Tag").toInt(&ok);
    if (!ok || k < 0 || k >= LiczbaRodzajowArm) return;
    // Arms the kind for a later click on the drawing: the pointing tool is switched on, drawing is
    // switched off and a route in progress is ended.
    const auto czekaj = [this, k] {
        FArmCzeka = k;
        btnWskaz->setChecked(true);
        btnRysuj->setChecked(false);
        KoniecTrasy();
        PokazPodpowiedzStatusu();
        Przerysuj();
    };
    const int w = FStan.FZaznW, s = FStan.FZaznO;
    // Sprinkler heads are settled first because they belong to nodes. A selected segment is not
    // used for them, and without a selected node the head waits for a click.
    if (CzyGlowicaTryskacza(k)) {
        if (w < 0 || w >= Wezly.size()) {
            czekaj();
            return;
        }
        UstawTryskacz(w, k);
        PokazPodpowiedzStatusu();
        Przerysuj();
        EdytujWezel(w);
        return;
    }
    // UstawWezelZArm changes the node, so it is called last in the condition, once the node is
    // valid and no segment is selected. If it refuses the kind, control falls through and ends at
    // czekaj, because s is negative.
    if (w >= 0 && w < Wezly.size() && s < 0 && UstawWezelZArm(w, k)) {
        InstalacjaPoliczona = false;
        PokazPodpowiedzStatusu();
        Przerysuj();
        EdytujWezel(w);
        return;
    }
    if (s >= 0 && s < Odcinki.size() && CzyMaszyna(k)) {
        // The machine goes to the middle of the segment. The result is a node index, and a
        // negative one means nothing was inserted.
        const int m = WstawMaszyne(s, k, 0.5);
        if (m < 0) return;
        InstalacjaPoliczona = false;
        // The selection moves from the segment to the machine's node before the refresh, so the
        // window shows the new element.
        FStan.FZaznW = m;
        FStan.FZaznO = -1;
        Odswiez();
        // The machine's segment is looked up again instead of reusing s, since the insertion
        // splits the segment.
        const int o = OdcinekMaszyny(m);
        if (o >= 0) EdytujStrateArm(o, Odcinki[o].IleArm - 1);
        return;
    }
    // Nothing suitable is selected, so the kind waits for the user to point at a segment.
    if (s < 0 || s >= Odcinki.size()) {
        czekaj();
        return;
    }
    if (!WstawArm(s, TRodzajArm(k))) {
        // The refusal is silent in the self-test mode, where a message box would hold up the run.
        if (!TrybSymulacjiRV)
            PokazOkno(Okno::Informacja, W(u"Na tym odcinku nie ma już miejsca na kolejny element (maks. ",
                                          u"No room left for another item on this segment (max ") +
                                            QStringLiteral("8).") );
        return;
    }
    InstalacjaPoliczona = false;
    Odswiez();
    // The new fitting is taken to be the last on the segment: with 3 fittings, index 2 is edited.
    EdytujStrateArm(s, Odcinki[s].IleArm - 1);
}

// ---- docking ------------------------------------------------------------------------------

void TForm60::PrzypnijPaleteClick()
{
    if (!FPalPanel) return;
    // FPalForm tells the two states apart: null means docked. The same method therefore serves the
    // pin button and the close box of the floating window.
    if (!FPalForm) {
        auto* okno = new TOknoPlywajace60(this, W(u"Armatura", u"Fittings"), [this] { PrzypnijPaleteClick(); });
        okno->setObjectName(QStringLiteral("FPalForm"));
        // A tall main window gives its height less 220, otherwise 400 is used: a height of 900
        // gives 680, while 800 would give 580 and so gets 400.
        const int h = height() - 220 >= 620 ? height() - 220 : 400;
        okno->resize(214, h);
        const QRect g = frameGeometry();
        okno->move(g.left() + g.width() - 260, g.top() + 120);
        auto* l = new QVBoxLayout(okno);
        l->setContentsMargins(0, 0, 0, 0);
        if (FPalUklad) FPalUklad->removeWidget(FPalPanel);
        FPalPanel->setParent(okno);
        // The docked panel has its minimum and maximum width both fixed at 214. Both limits are
        // released so it can follow the size of the floating window.
        FPalPanel->setMinimumWidth(0);
        FPalPanel->setMaximumWidth(QWIDGETSIZE_MAX);
        l->addWidget(FPalPanel);
        // Changing the parent hides a widget, so it has to be shown again explicitly.
        FPalPanel->show();
        FPalForm = okno;
        okno->show();
        FPalPrzypnij->setText(QStringLiteral("⇲"));
        return;
    }
    QWidget* okno = FPalForm;
    FPalForm = nullptr;
    // The panel must leave the floating window before that window is deleted, or it would be
    // destroyed along with its parent.
    FPalPanel->setParent(this);
    FPalPanel->setFixedWidth(214);
    if (FPalUklad) FPalUklad->addWidget(FPalPanel);
    FPalPanel->show();
    // Deletion is deferred because this can run inside the window's own close event.
    okno->deleteLater();
    okno->hide();
    FPalPrzypnij->setText(QStringLiteral("⇱"));
}

namespace {
// The bar's scroll box back into its tab under the header strip.
void WlozDoZakladki(QWidget* zak, QScrollArea* box)
{
    // The box is added after the header strip with stretch 1, so it takes the remaining height. It
    // is shown explicitly because the change of parent hid it.
    box->setParent(zak);
    if (auto* l = qobject_cast<QVBoxLayout*>(zak->layout())) l->addWidget(box, 1);
    box->show();
}
}  // namespace

void TForm60::OdepnijPasekClick(QObject* sender)
{
    if (!sender) return;
    const int c = sender->property("Tag").toInt();
    if (c < 0 || c >= LiczbaPaskow || !FPasBox[c]) return;
    if (!FPasOkno[c]) {
        // Created without a handler because the handler has to capture the window's own pointer,
        // which exists only after construction.
        auto* okno = new TOknoPlywajace60(this, NazwaKategoriiArm(c), nullptr);
        okno->setObjectName(QStringLiteral("FPasOkno%1").arg(c));
        okno->setProperty("Tag", c);
        okno->FZamknij = [this, okno] { OknoPaskaClose(okno); };
        okno->resize(214, 300);
        const QRect g = frameGeometry();
        // Each bar opens 24 pixels further left and lower than the one before, so they do not
        // cover each other fully. Bar 2 opens 322 left of the right edge and 188 below the top.
        okno->move(g.left() + g.width() - 24 * c - 274, g.top() + 24 * c + 140);
        auto* l = new QVBoxLayout(okno);
        l->setContentsMargins(0, 0, 0, 0);
        FPasBox[c]->setParent(okno);
        l->addWidget(FPasBox[c]);
        FPasBox[c]->show();
        FPasOkno[c] = okno;
        // A self-test docks and undocks on a window nobody sees: its bars stay unseen too.
        if (!TrybSymulacjiRV) okno->show();
        // The tab is hidden rather than removed, which keeps tab number and bar number equal for
        // all later calls.
        FPalZakl->setTabVisible(c, false);
        return;
    }
    auto* okno = static_cast<TOknoPlywajace60*>(FPasOkno[c]);
    // The handler is cleared first so that a close event during the docking cannot start it a
    // second time.
    okno->FZamknij = nullptr;
    OknoPaskaClose(okno);
}

void TForm60::OknoPaskaClose(QObject* sender)
{
    if (!sender) return;
    const int c = sender->property("Tag").toInt();
    if (c < 0 || c >= LiczbaPaskow || !FPasOkno[c]) return;
    QWidget* okno = FPasOkno[c];
    // Cleared before the rest, so a repeated call for the same bar stops at the check above.
    FPasOkno[c] = nullptr;
    // The box goes back to its tab before the window is deleted, otherwise it would be destroyed
    // with it.
    WlozDoZakladki(FPasZakl[c], FPasBox[c]);
    // The tab returns only if the bar is still wanted. When the bar is being hidden, the flag is
    // already false and the tab stays hidden.
    FPalZakl->setTabVisible(c, FPasWidoczny[c]);
    okno->hide();
    okno->deleteLater();
}

void TForm60::ZamknijPasekClick(QObject* sender)
{
    if (!sender) return;
    const int c = sender->property("Tag").toInt();
    if (c >= 0 && c < LiczbaPaskow) UstawWidocznoscPaska(c, false);
}

void TForm60::UstawWidocznoscPaska(int c, bool widoczny)
{
    if (c < 0 || c >= LiczbaPaskow || !FPalZakl) return;
    // The flag must be set before the floating window is closed, because OknoPaskaClose reads it
    // to decide on the tab.
    FPasWidoczny[c] = widoczny;
    if (!widoczny && FPasOkno[c]) {
        auto* okno = static_cast<TOknoPlywajace60*>(FPasOkno[c]);
        okno->FZamknij = nullptr;
        OknoPaskaClose(okno);
    }
    // A bar that is wanted but still floating keeps its tab hidden, so it is not offered in two
    // places.
    FPalZakl->setTabVisible(c, widoczny && !FPasOkno[c]);
}

void TForm60::PaskiClick()
{
    // The button is found by its object name, which has to stay the same as the one given in
    // BudujPalete. The search also works while the panel is floating.
    auto* b = FPalPanel ? FPalPanel->findChild<QToolButton*>(QStringLiteral("btnPaski")) : nullptr;
    if (!b || !FMenuPaski) return;
    FMenuPaski->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void TForm60::MenuPaskowPopup()
{
    FMenuPaski->clear();
    for (int c = 0; c < LiczbaPaskow; ++c) {
        QAction* a = FMenuPaski->addAction(NazwaKategoriiArm(c));
        a->setCheckable(true);
        // The tick follows the wanted state, so a floating bar is ticked as well.
        a->setChecked(FPasWidoczny[c]);
        connect(a, &QAction::triggered, this, [this, c] { MenuPasekClick(c); });
    }
}

void TForm60::MenuPasekClick(int c)
{
    // Toggles the stored flag rather than reading the action, so the action's own tick has no
    // influence.
    if (c >= 0 && c < LiczbaPaskow) UstawWidocznoscPaska(c, !FPasWidoczny[c]);
}

}  // namespace network
