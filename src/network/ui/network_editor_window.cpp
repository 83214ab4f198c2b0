// The editor window's frame: its controls and their texts, the flow layout of
// the top panel, the status line, the settings pushed into the bars and read
// back on close, the pressure pairs of its dialogs, the canvas painted through
// an off-screen picture, the view handlers, and the calculation run on a
// worker thread behind a progress dialog.
#include "network/ui/network_editor_window.h"

#include "network/editor/button_glyphs.h"
#include "network/editor/editor_state.h"
#include "network/editor/hover_text.h"
#include "network/editor/settings_panel.h"
#include "network/editor/status_text.h"
#include "network/editor/top_bar_layout.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/solver.h"
#include "network/engine/units.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"

#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <chrono>
#include <optional>

namespace network {

// The destructor resets this pointer only while it still names the window being destroyed, so the
// end of one instance does not clear a pointer already set to another.
TForm60* Form60 = nullptr;
// Gets the progress dialog after it is fully set up and before the worker starts. It is not called
// when TrybSymulacjiRV is set, because no dialog is made then.
std::function<void(QProgressDialog*)> TForm60::PoStarcieObliczen;
// Runs on the worker thread, just ahead of the work itself, so whatever is put here must not touch
// widgets.
std::function<void()> TForm60::WTrakcieObliczen;

// The top panel: lays its children out whenever its size changes.
class TPanelGorny60 : public QWidget {
public:
    TPanelGorny60(TForm60* okno, QWidget* parent) : QWidget(parent), okno_(okno) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        okno_->PanelTopResize();
    }

private:
    // Not owned: the window creates the panel as its own child and passes itself in.
    TForm60* okno_;
};

// The canvas: opaque, painted from the window's off-screen picture; the
// middle button pans and its double click fits the view.
class TPaintBox60 : public QWidget {
public:
    TPaintBox60(TForm60* okno, QWidget* parent) : QWidget(parent), okno_(okno)
    {
        // Qt no longer erases the background before painting, so paintEvent has to cover the whole
        // widget. It does so with a picture that PaintBox1Paint keeps at the size of the canvas.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking Qt sends move events only while a button is held, and
        // PaintBox1MouseMove would not hear of the pointer merely passing over the drawing.
        setMouseTracking(true);
        // The splitter does not collapse its children, so this minimum is what keeps the canvas
        // from being squeezed away when the tables are dragged upwards.
        setMinimumSize(50, 50);
    }
    TForm60* okno_;

protected:
    // Brings the off-screen picture up to date, copies it to the widget and draws the selection
    // frame on top. The frame goes straight to the widget and never into the picture, so it leaves
    // no trace there when it moves or ends.
    void paintEvent(QPaintEvent*) override
    {
        okno_->PaintBox1Paint();
        QPainter p(this);
        p.drawImage(0, 0, okno_->Obraz());
        if (okno_->FRamka) {
            p.setPen(QPen(kolory::Ramka, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // The frame may be dragged in any direction, so its corners are sorted first. A drag
            // from (120, 80) to (40, 200) gives l = 40, t = 80, r = 120, b = 200, a rectangle 80
            // wide and 120 high.
            const int l = std::min(okno_->FRamkaX0, okno_->FRamkaX1), t = std::min(okno_->FRamkaY0, okno_->FRamkaY1);
            const int r = std::max(okno_->FRamkaX0, okno_->FRamkaX1), b = std::max(okno_->FRamkaY0, okno_->FRamkaY1);
            p.drawRect(QRect(l, t, r - l, b - t));
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->PaintBox1MouseDown(e->button(), p.x(), p.y(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->PaintBox1MouseMove(e->buttons(), p.x(), p.y(), e->modifiers());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->PaintBox1MouseUp(e->button(), p.x(), p.y());
    }
    // Qt delivers the second press of a quick pair as this event instead of a mousePressEvent, so
    // the press has to be passed on from here or the window would miss it. For the middle button
    // the extra true marks the double click; for the left button an ordinary press goes first and
    // the double click follows.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        if (e->button() == Qt::MiddleButton) {
            okno_->PaintBox1MouseDown(e->button(), p.x(), p.y(), e->modifiers(), true);
        } else if (e->button() == Qt::LeftButton) {
            // The first press of the pair has already acted; the second finishes it.
            okno_->PaintBox1MouseDown(e->button(), p.x(), p.y(), e->modifiers());
            okno_->PaintBox1DblClick(p.x(), p.y());
        }
    }
};

// The status line: one line, cut with an ellipsis when too long; text() keeps it whole.
class TEtykietaStatusu60 : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The base class painting is bypassed, so the colour has to be taken from the palette
        // here. This is how the red set by PokazPodpowiedzStatusu reaches the screen.
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // The cut is worked out at each paint from the current width, so widening the label brings
        // back more of the text without setting it again.
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width()));
    }
};

namespace {

// Polish comes first and English second. Both are plain UTF-16 literals, so swapping them at a
// call compiles without complaint.
QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// Two-line hints are joined by CR LF.
QString Dwie(const char16_t* a, const char16_t* b) { return QString::fromUtf16(a) + QStringLiteral("\r\n") + QString::fromUtf16(b); }

// The family name passes through the platform's font table before it reaches QFont. The size is in
// points, so its pixel height, and with it the measured layout of the top panel, depends on the
// screen's resolution.
QFont CzcionkaOkna() { return QFont(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")), 9); }

// Caption as the layout measures it: a doubled ampersand shows one.
QString Widoczny(const QString& t) { return QString(t).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// The glyph arrives on a background of KolorPrzezroczysty, and the mask turns the pixels of that
// colour transparent. The match is exact: a pixel one step away from the key colour stays visible.
QIcon Ikona(int nr, const QColor& kolor)
{
    const QImage obraz = RysujIkonePrzycisku(nr, kolor);
    QPixmap px = QPixmap::fromImage(obraz);
    px.setMask(QBitmap::fromImage(obraz.createMaskFromColor(KolorPrzezroczysty.rgb(), Qt::MaskInColor)));
    return QIcon(px);
}

}  // namespace

QString TForm60::WybierzTekst(const QString& pl, const QString& en) { return CzyPolskiRV() ? pl : en; }

// Makes a wrapped label at a fixed place. The parent owns it in the usual Qt way, while the owner
// may be another object whose end also removes the label. With a null owner, or one equal to the
// parent, the parent alone decides its life.
QLabel* UtworzEtykiete(QObject* owner, QWidget* parent, int left, int top, int width, int height, const QString& text)
{
    auto* l = new QLabel(text, parent);
    // The label is the receiver of the connection, so if it is deleted first the connection goes
    // with it and nothing is deleted twice.
    if (owner && owner != parent) QObject::connect(owner, &QObject::destroyed, l, &QObject::deleteLater);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(left, top, width, height);
    // A wrapped label keeps its width: left to size itself it folds into a column of words.
    l->setFixedWidth(width);
    return l;
}

// The order is fixed: FormCreate writes texts, icons and settings into controls that
// ZbudujKontrolki must have created and named already.
TForm60::TForm60(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form60"));
    ZbudujKontrolki();
    FormCreate();
}

// The key filter comes off first, so no key press reaches FormKeyDown while the window is being
// taken apart. FormDestroy then runs while the child widgets still exist, since it moves the
// palette between parents.
TForm60::~TForm60()
{
    qApp->removeEventFilter(this);
    FormDestroy();
    if (Form60 == this) Form60 = nullptr;
}

// Creates the fixed controls, names them and connects their handlers. Captions are left to
// UstawTeksty and positions in the top panel to UlozPasekGorny. The object names matter: the
// layout finds controls by them and the click handlers are stored under them, so a renamed control
// has to be renamed there too.
void TForm60::ZbudujKontrolki()
{
    setFont(CzcionkaOkna());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    resize(1500, 860);
    // The window opens maximised; 1500 by 860 is the size it takes when restored.
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanelTop = new TPanelGorny60(this, this);
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setMinimumWidth(200);
    uklad->addWidget(PanelTop);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    uklad->addWidget(Splitter1, 1);
    PaintBox1 = new TPaintBox60(this, Splitter1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PanelDol = new QWidget(Splitter1);
    PanelDol->setObjectName(QStringLiteral("PanelDol"));
    // The order of these two calls decides the order on screen: the canvas has index 0 and lies on
    // top, the tables have index 1. The stretch factors below refer to the same indexes.
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(PanelDol);
    // With factors 1 and 0 the height gained by enlarging the window goes to the canvas and the
    // tables keep theirs.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({600, 260});

    const auto przycisk = [this](const char* nazwa, bool przelacznik) {
        auto* b = new QToolButton(PanelTop);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(24, 24));
        b->setCheckable(przelacznik);
        b->setAutoRaise(false);
        return b;
    };
    btnRysuj = przycisk("btnRysuj", true);
    btnWskaz = przycisk("btnWskaz", true);
    btnCofnij = przycisk("btnCofnij", false);
    btnUsun = przycisk("btnUsun", false);
    btnWyczysc = przycisk("btnWyczysc", false);
    btnZoomFit = przycisk("btnZoomFit", false);
    btnOblicz = przycisk("btnOblicz", false);
    btnZapisz = przycisk("btnZapisz", false);
    btnWczytaj = przycisk("btnWczytaj", false);
    btnZamknij = przycisk("btnZamknij", false);
    btnPomoc = przycisk("btnPomoc", false);
    btnPredkosci = przycisk("btnPredkosci", false);
    btnWarunki = przycisk("btnWarunki", false);
    btnTermika = przycisk("btnTermika", false);
    btnWykres = przycisk("btnWykres", false);
    btnRaport = przycisk("btnRaport", false);
    btnZastosuj = przycisk("btnZastosuj", false);
    btnBalans = przycisk("btnBalans", true);
    btnRegulacja = przycisk("btnRegulacja", true);
    // Drawing and selecting exclude each other, so exactly one of the two buttons is down and the
    // mode can be read from btnRysuj alone. btnBalans and btnRegulacja are checkable too, but stay
    // outside the group and switch independently.
    auto* grupa = new QButtonGroup(this);
    grupa->setExclusive(true);
    grupa->addButton(btnRysuj);
    grupa->addButton(btnWskaz);
    btnRysuj->setChecked(true);

    const auto etykieta = [this](const char* nazwa) {
        auto* l = new QLabel(PanelTop);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    LabRho = etykieta("LabRho");
    LabMu = etykieta("LabMu");
    LabKryt = etykieta("LabKryt");
    LabSiatka = etykieta("LabSiatka");
    LabPlyn = etykieta("LabPlyn");
    LabTryb = etykieta("LabTryb");
    LabRys = etykieta("LabRys");
    // The bold font belongs to the label itself, which is why the layout measures each control
    // with its own font and not with the panel's.
    QFont gruba = LabRys->font();
    gruba.setBold(true);
    LabRys->setFont(gruba);
    LabWymiar = etykieta("LabWymiar");
    LabD1 = etykieta("LabD1");
    LabAB = etykieta("LabAB");
    LabHmax = etykieta("LabHmax");
    LabQ = etykieta("LabQ");
    LabStatus = new TEtykietaStatusu60(PanelTop);
    LabStatus->setObjectName(QStringLiteral("LabStatus"));

    const auto pole = [this](const char* nazwa, const char* tekst) {
        auto* e = new QLineEdit(QString::fromUtf8(tekst), PanelTop);
        e->setObjectName(QString::fromLatin1(nazwa));
        return e;
    };
    // These are starting texts only. FormCreate replaces them with the stored settings, except
    // that edScianka is filled only when the chosen size series has a wall value to show.
    edRho = pole("edRho", "998,2");
    edMu = pole("edMu", "0,001002");
    edKryt = pole("edKryt", "150");
    edSiatka = pole("edSiatka", "0,5");
    edScianka = pole("edScianka", "2");
    edHmax = pole("edHmax", "400");
    edA = pole("edA", "200");
    edB = pole("edB", "200");
    edQ = pole("edQ", "0,5");

    const auto lista = [this](const char* nazwa) {
        auto* c = new QComboBox(PanelTop);
        c->setObjectName(QString::fromLatin1(nazwa));
        return c;
    };
    cbPlyn = lista("cbPlyn");
    cbTryb = lista("cbTryb");
    cbKsztalt = lista("cbKsztalt");
    cbWymiar = lista("cbWymiar");
    cbDN = lista("cbDN");

    chOtwarty = new QCheckBox(PanelTop);
    chOtwarty->setObjectName(QStringLiteral("chOtwarty"));
    chOtwarty->setChecked(true);
    chSsaca = new QCheckBox(PanelTop);
    chSsaca->setObjectName(QStringLiteral("chSsaca"));

    // The tables only show results, so editing a cell in place is switched off.
    const auto siatka = [](QTableWidget* g) {
        g->verticalHeader()->setVisible(false);
        g->verticalHeader()->setDefaultSectionSize(20);
        g->setShowGrid(true);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    };
    GridOdc = new QTableWidget(PanelDol);
    GridOdc->setObjectName(QStringLiteral("GridOdc"));
    siatka(GridOdc);
    GridSciezki = new QTableWidget(PanelDol);
    GridSciezki->setObjectName(QStringLiteral("GridSciezki"));
    siatka(GridSciezki);

    PolaczKlikniecie(btnZoomFit, [this](QObject*) { btnZoomFitClick(); });
    PolaczKlikniecie(btnZamknij, [this](QObject*) { btnZamknijClick(); });
    PolaczKlikniecie(btnRysuj, [this](QObject*) { btnRysujClick(); });
    PolaczKlikniecie(btnWskaz, [this](QObject*) { btnWskazClick(); });
    PolaczKlikniecie(btnCofnij, [this](QObject*) { btnCofnijClick(); });
    PolaczKlikniecie(btnUsun, [this](QObject*) { btnUsunClick(); });
    PolaczKlikniecie(btnWyczysc, [this](QObject*) { btnWyczyscClick(); });
    PolaczKlikniecie(btnOblicz, [this](QObject*) { btnObliczClick(); });
    PolaczKlikniecie(btnZapisz, [this](QObject*) { btnZapiszClick(); });
    PolaczKlikniecie(btnWczytaj, [this](QObject*) { btnWczytajClick(); });
    PolaczKlikniecie(btnRaport, [this](QObject*) { btnRaportClick(); });
    PolaczKlikniecie(btnWykres, [this](QObject*) { btnWykresClick(); });
    PolaczPanelUstawien();
    PolaczDialogiUstawien();
}

// Stores the handler under the button's object name and looks it up again at each click, so the
// same action can also be fetched by ObslugaKlikniecia. The name must be set before this call.
// Each call adds a connection, so a button is to be registered once: after a second registration
// one click would run the handler twice.
void TForm60::PolaczKlikniecie(QAbstractButton* b, std::function<void(QObject*)> f)
{
    FObslugiKlikniec[b->objectName()] = std::move(f);
    connect(b, &QAbstractButton::clicked, this, [this, b] {
        if (const auto f = ObslugaKlikniecia(b)) f(b);
    });
}

// Returns a copy of the handler, or an empty function for a null or unregistered object. The
// caller must test it before use, because calling an empty std::function throws. Being a copy, it
// stays valid even if the map changes while it runs.
std::function<void(QObject*)> TForm60::ObslugaKlikniecia(const QObject* c) const
{
    if (!c) return {};
    const auto it = FObslugiKlikniec.find(c->objectName());
    return it == FObslugiKlikniec.end() ? std::function<void(QObject*)>{} : it->second;
}

// Sets the captions and hints of the controls from one table in the current language. Controls
// created later than the constructor, such as chKrytR and chKrytV, must exist before this runs,
// because a null pointer in the table is skipped silently.
void TForm60::UstawTeksty()
{
    setWindowTitle(W(u"RUROVIA – edytor instalacji (aksonometria: długości z rysunku)",
                     u"RUROVIA – piping editor (axonometry: lengths from the drawing)"));
    struct Opis {
        QWidget* k;
        QString tekst, podpowiedz;
    };
    // An empty caption or hint means that the control keeps what it has. The edit fields and lists
    // carry only hints here, as their contents come from the settings. In a button caption a
    // single ampersand would mark a shortcut letter, hence the doubled one in "Number &&
    // calculate", which the layout measures as one.
    const Opis opisy[] = {
        {btnRysuj, W(u"Rysuj", u"Draw"),
         W(u"Klik = węzeł (pierwszy = źródło), następne kliknięcia prowadzą rurę po osiach aksonometrii. Prawy klik kończy ciąg. Klik w istniejący węzeł lub rurę = odgałęzienie.",
           u"Click = node (first = source), further clicks route the pipe along axonometric axes. Right-click ends the run. Click an existing node or pipe = branch.")},
        {btnWskaz, W(u"Wskaż", u"Select"),
         W(u"Klik = zaznacz, dwuklik = właściwości (długość, DN, kształtki, zawór), Del = usuń.",
           u"Click = select, double-click = properties (length, DN, fittings, valve), Del = delete.")},
        {btnCofnij, W(u"Cofnij", u"Undo"),
         W(u"Cofa ostatnio narysowany odcinek wraz z osieroconym węzłem (Ctrl+Z).",
           u"Undoes the last drawn segment together with the orphaned node (Ctrl+Z).")},
        {btnUsun, W(u"Usuń", u"Delete"),
         W(u"Usuwa zaznaczony element, węzeł albo odcinek (Del). Po Ctrl+A kasuje całe zaznaczenie.",
           u"Deletes the selected item, node or segment (Del). After Ctrl+A it removes the whole selection.")},
        {btnWyczysc, W(u"Wyczyść", u"Clear"),
         W(u"Kasuje CAŁY rysunek i wyniki. Operacji nie da się cofnąć.", u"Clears the WHOLE drawing and the results. This cannot be undone.")},
        {btnZoomFit, W(u"Dopasuj widok", u"Fit view"),
         W(u"Pokazuje cały rysunek. To samo robi DWUKLIK KÓŁKIEM myszy na rysunku.",
           u"Shows the whole drawing. A MIDDLE-BUTTON DOUBLE-CLICK on the canvas does the same.")},
        {btnOblicz, W(u"Ponumeruj i oblicz --->", u"Number && calculate --->"),
         W(u"Numeruje węzły i liczy całą sieć: przepływy, prędkości, opory, dobór średnic i bilans. Wyniki trafiają do zakładek na dole.",
           u"Numbers the nodes and solves the whole network: flows, velocities, losses, diameter sizing and the balance. Results go to the tabs below.")},
        {btnZapisz, W(u"Zapisz", u"Save"),
         W(u"Zapisuje instalację do pliku .rve razem z armaturą, tryskaczami i ustawieniami obliczeń.",
           u"Saves the installation to a .rve file together with the fittings, sprinklers and calculation settings.")},
        {btnWczytaj, W(u"Wczytaj", u"Open"),
         W(u"Wczytuje instalację z pliku .rve. Starsze pliki otwierają się bez zmian.", u"Opens an installation from a .rve file. Older files load unchanged.")},
        {btnZamknij, W(u"Zamknij (rysunek zostaje)", u"Close (drawing is kept)"),
         W(u"Zamyka edytor. Rysunek ZOSTAJE - po ponownym otwarciu wracasz do tej samej instalacji.",
           u"Closes the editor. The drawing IS KEPT - reopening returns you to the same installation.")},
        {btnZastosuj, W(u"Zastosuj do zaznaczenia", u"Apply to selection"),
         W(u"Ustawia parametry z paska (kształt, średnica, przepływ) na zaznaczeniu. Po Ctrl+A - na całej instalacji.",
           u"Applies the parameters from the bar (shape, size, flow) to the selection. After Ctrl+A - to the whole installation.")},
        {btnPomoc, QStringLiteral("F1"),
         W(u"Podręcznik edytora wraz z zasadami projektowania wszystkich instalacji (klawisz F1).",
           u"Editor manual together with the design rules for every installation type (F1).")},
        {btnPredkosci, W(u"Prędkości", u"Velocities"),
         W(u"Dopuszczalne prędkości osobno dla magistrali, odgałęzienia i podejścia. Role odcinków program rozpoznaje sam.",
           u"Permissible velocities for main, branch and terminal branch. Segment roles are recognised automatically.")},
        {btnTermika, W(u"Termika", u"Heat"),
         W(u"Wychłodzenie na odcinkach, dobór izolacji i kondensacja pary.", u"Heat loss along segments, insulation sizing and steam condensation.")},
        {btnRegulacja, W(u"Regulacja", u"Regulation"),
         W(u"PRZEŁĄCZNIK. Wciśnięty: program wstawia elementy regulacyjne (przepustnica / zawór / reduktor wg płynu) z nastawami dławienia, tak by każdy odbiornik dostał dokładnie zadany strumień - część wspólną nadwyżki gałęzi na jej początku, resztę na podejściu; każde kolejne obliczenie rozdziela nastawy od nowa. Wyciśnięty: wszystkie elementy wstawione przez program znikają i sieć liczy się bez regulatorów.",
           u"TOGGLE. Pressed: the program inserts regulating elements (damper / valve / regulator per fluid) with throttling settings so every receiver gets exactly its design flow - the common branch excess at the branch start, the rest at the terminal; every recalculation redistributes them. Released: every element the program inserted disappears and the network is solved without regulators.")},
        {btnWarunki, W(u"Warunki", u"Conditions"),
         W(u"Ciśnienie atmosferyczne, temperatura czynnika, ciśnienie robocze gazu i warunki, w jakich podajesz strumienie (normalne / rzeczywiste). Z tego liczy się gęstość gazu i NPSH pompy.",
           u"Atmospheric pressure, fluid temperature, gas working pressure and the conditions your flows refer to (normal / actual). Gas density and pump NPSH follow from these.")},
        {btnWykres, W(u"Wykres ciśnień", u"Pressure chart"),
         W(u"Rozkład ciśnienia statycznego, dynamicznego i całkowitego na wybranej trasie (od węzła do węzła).",
           u"Static, dynamic and total pressure along a chosen route (from node to node).")},
        {btnRaport, W(u"Raport", u"Report"),
         W(u"Tworzy gotowy raport HTML z rysunkiem, założeniami i tabelami wyników (drukowalny do PDF).",
           u"Builds a ready HTML report with the drawing, assumptions and result tables (printable to PDF).")},
        {btnBalans, W(u"Balansuj średnicami", u"Balance by diameters"),
         W(u"PRZEŁĄCZNIK. Wciśnięty: nadwyżka ciśnienia dławiona jest ZMNIEJSZANIEM średnic gałęzi zamiast zaworami - rozłożonym na całą trasę (tam, gdzie jest zapas prędkości), nie tylko na podejściu, i nigdy powyżej limitu prędkości dla roli odcinka. Wyciśnięty: średnice wracają do zwykłego doboru.",
           u"TOGGLE. Pressed: excess pressure is throttled by REDUCING branch diameters instead of valves - spread along the whole route (where velocity headroom is), not just at the terminal, and never above the velocity limit for the segment role. Released: diameters return to plain sizing.")},
        {LabRho, QStringLiteral("ρ [kg/m³]"), QString()},
        {LabMu, QStringLiteral("μ [Pa·s]"), QString()},
        {chKrytR, W(u"kryterium R maks [Pa/m]", u"R max criterion [Pa/m]"),
         W(u"Dobór szuka najmniejszego przekroju, w którym jednostkowy spadek nie przekracza podanej wartości. Wyłączenie zostawia sam warunek prędkości.",
           u"Sizing looks for the smallest section whose unit pressure drop stays below this value. Switching it off leaves the velocity condition alone.")},
        {chKrytV, W(u"kryterium prędkości", u"velocity criterion"),
         W(u"Dobór pilnuje limitu prędkości zależnego od roli odcinka (magistrala / odgałęzienie / podejście); wartości ustawia przycisk „Prędkości”. Wyłączenie obu kryteriów znaczy „nie dobieraj” - zostaje średnica narysowana lub wpisana ręcznie.",
           u"Sizing respects the velocity limit for the segment role (main / branch / terminal); values are set with the \"Velocities\" button. Switching BOTH off means \"do not size\" - the drawn or manually entered diameter stays.")},
        {edKryt, QString(),
         W(u"Kryterium autodoboru średnic [Pa/m] dla odcinków bez ręcznego DN.", u"Auto-sizing criterion [Pa/m] for segments without a manual DN.")},
        {LabSiatka, W(u"Siatka [m]", u"Grid [m]"), QString()},
        {edSiatka, QString(),
         W(u"Rozstaw kropek siatki [m] - tylko wizualny; przyciąganie długości co 0,1 m.", u"Grid dot spacing [m] - visual only; lengths snap to 0.1 m.")},
        {LabPlyn, W(u"Płyn", u"Fluid"), QString()},
        {LabTryb, W(u"Tryb", u"Mode"), QString()},
        {cbTryb, QString(),
         CzyPolskiRV() ? Dwie(u"„znam odbiorniki” - podajesz przepływy odbiorników, program liczy wydajność i ciśnienie źródła.",
                              u"„znam źródła” - podajesz wydajność źródeł, program liczy rozpływ na odpływach (układy ssące, wywiewne).")
                       : Dwie(u"\"known receivers\" - you give receiver flows, the program sizes the source.",
                              u"\"known sources\" - you give source capacities, the program computes the distribution (exhaust systems).")},
        {chOtwarty, W(u"układ otwarty (hydrostatyka)", u"open system (hydrostatics)"),
         CzyPolskiRV() ? Dwie(u"Układ otwarty: różnica wysokości wchodzi do wymaganego ciśnienia źródła (wypływ do atmosfery).",
                              u"Układ zamknięty (obieg): hydrostatyka znosi się w pętli i nie obciąża pompy.")
                       : Dwie(u"Open system: elevation difference adds to the required source pressure (discharge to atmosphere).",
                              u"Closed loop: hydrostatics cancels around the circuit and does not load the pump.")},
        {chSsaca, W(u"instalacja ssąca / wywiewna", u"suction / exhaust system"),
         CzyPolskiRV() ? Dwie(u"Odwraca kierunek przepływu: płyn płynie DO źródła (wentylator wywiewny, pompa ssąca).",
                              u"Zakończenia rur stają się wtedy wlotami (kratkami), a nie wylotami.")
                       : Dwie(u"Reverses the flow direction: the fluid flows TOWARDS the source (exhaust fan, suction pump).",
                              u"Pipe terminals then become intakes (grilles) instead of outlets.")},
        {LabRys, W(u"Rysowany odcinek:", u"Segment being drawn:"), QString()},
        {LabWymiar, W(u"Wymiar rur", u"Pipe size"), QString()},
        {LabD1, QStringLiteral("Ø [mm]"), QString()},
        {cbDN, QString(),
         W(u"Średnica nowych odcinków. „auto” = program dobierze wg kryterium R [Pa/m].",
           u"Diameter of new segments. \"auto\" = sized by the R [Pa/m] criterion.")},
        {LabAB, W(u"A×B [mm] (puste = auto)", u"A×B [mm] (empty = auto)"), QString()},
        {edA, QString(),
         W(u"Boki kanału A×B. Puste pola = program dobiera przekrój sam wg prędkości i R, nie wyżej niż H maks.",
           u"Duct sides A×B. Empty fields = the program sizes the section by velocity and R, no taller than H max.")},
        {LabHmax, W(u"H maks [mm]", u"H max [mm]"), QString()},
        {edHmax, QString(),
         W(u"Największa dopuszczalna WYSOKOŚĆ kanału przy autodoborze - tyle, ile zmieści się w suficie. Program bierze najniższy kanał spełniający kryteria, a szerokość dobiera z szeregu.",
           u"Largest permissible duct HEIGHT for auto-sizing - whatever fits the ceiling void. The program takes the lowest duct meeting the criteria and sizes the width from the series.")},
        {edQ, QString(),
         W(u"Przepływ nadawany nowym odbiornikom oraz stosowany przyciskiem do zaznaczonego węzła.",
           u"Flow assigned to new receivers and applied to the selected node with the button.")},
    };
    for (const Opis& o : opisy) {
        if (!o.k) continue;
        if (!o.tekst.isEmpty()) {
            // Check boxes are QAbstractButtons as well, so this branch serves both them and the
            // tool buttons.
            if (auto* b = qobject_cast<QAbstractButton*>(o.k)) b->setText(o.tekst);
            else if (auto* l = qobject_cast<QLabel*>(o.k)) l->setText(o.tekst);
        }
        if (!o.podpowiedz.isEmpty()) o.k->setToolTip(o.podpowiedz);
    }
}

// Pairs each button with a glyph number and a colour. The number selects the drawing in
// RysujIkonePrzycisku, so the two have to change together; 13 is not used here. The buttons are
// used without a null test and must all exist.
void TForm60::UstawIkony()
{
    const struct {
        QToolButton* b;
        int nr;
        QColor kolor;
    } ikony[] = {{btnRysuj, 0, {0, 48, 96}},      {btnWskaz, 1, {0, 48, 96}},       {btnCofnij, 2, {112, 112, 112}},
                 {btnUsun, 3, {192, 48, 48}},     {btnWyczysc, 4, {192, 48, 48}},   {btnZoomFit, 5, {112, 112, 112}},
                 {btnOblicz, 6, {32, 128, 32}},   {btnZapisz, 7, {112, 112, 112}},  {btnWczytaj, 8, {112, 112, 112}},
                 {btnZamknij, 9, {80, 80, 80}},   {btnBalans, 10, {128, 48, 160}},  {btnZastosuj, 11, {32, 128, 32}},
                 {btnRaport, 12, {0, 64, 160}},   {btnWykres, 14, {0, 48, 160}},    {btnTermika, 15, {192, 0, 0}},
                 {btnPomoc, 16, {0, 48, 96}},     {btnPredkosci, 17, {0, 96, 160}}, {btnWarunki, 18, {32, 96, 128}},
                 {btnRegulacja, 19, {192, 32, 192}}};
    for (const auto& i : ikony) i.b->setIcon(Ikona(i.nr, i.kolor));
}

// Fills the window from the global settings, in an order that later steps depend on. The criteria
// boxes must exist before their captions are set, laying out the bar also creates the material
// controls, and the lists and results come after the tabs and tables that hold them. FormClose is
// the counterpart that reads some of the fields back.
void TForm60::FormCreate()
{
    // 1. Fields, keys seen first, the off-screen picture.
    FStan = TStanRysunkuRV{};
    FOstatniDodany.clear();
    FPanuje = false;
    FBuf = QImage();
    // Installed on the application and not on the window, because a key press goes to the focused
    // child first and an edit field would consume it. The destructor removes it again.
    qApp->installEventFilter(this);

    // 2. Captions and hints; the sizing criteria built here.
    LabKryt->hide();
    // The null tests keep a repeated run from adding a second box or a second connection.
    if (!chKrytR) {
        chKrytR = new QCheckBox(PanelTop);
        chKrytR->setObjectName(QStringLiteral("chKrytR"));
        // Connected to clicked, which only the user or a simulated click raises. The setChecked
        // calls that load the settings therefore do not reach KryteriaDoboruClick, which would
        // mark the stored results as out of date.
        connect(chKrytR, &QCheckBox::clicked, this, [this] { KryteriaDoboruClick(); });
    }
    if (!chKrytV) {
        chKrytV = new QCheckBox(PanelTop);
        chKrytV->setObjectName(QStringLiteral("chKrytV"));
        connect(chKrytV, &QCheckBox::clicked, this, [this] { KryteriaDoboruClick(); });
    }
    UstawTeksty();
    chKrytR->setChecked(KryteriumR);
    chKrytV->setChecked(KryteriumPredkosci);

    // 3. Settings into the fields.
    edRho->setText(FormatujLiczbeRV(1, GestoscPlynu));
    // The viscosity is far below one, so a fixed one or two decimals would turn 0,001002 into
    // zero. It goes through FloatToStr instead.
    edMu->setText(numtext::FloatToStr(LepkoscPlynu));
    edKryt->setText(FormatujLiczbeRV(0, RMaks));
    edSiatka->setText(FormatujLiczbeRV(1, KrokSiatki));
    chOtwarty->setChecked(UkladOtwarty);
    chSsaca->setChecked(InstalacjaSsaca);
    LabQ->setText(W(u"Q odbiornika [", u"Receiver Q [") + JednostkaPrzeplywuGazu() + QStringLiteral("]"));

    // 4. Glyphs.
    UstawIkony();

    // 5. Size series.
    cbWymiar->clear();
    // The order of the entries is the meaning of TrybSzeregu: 0 for the inside diameter, 1 for the
    // wall thickness, 2 for SDR. PokazPoleScianki tests the same numbers.
    cbWymiar->addItems({W(u"DN = średnica wewnętrzna", u"DN = inside diameter"),
                        W(u"Dz + grubość ścianki [mm]", u"Do + wall thickness [mm]"),
                        W(u"Dz + SDR (tworzywa)", u"Do + SDR (plastics)")});
    // The clamp keeps a setting outside the list from clearing the selection: 5 selects the third
    // entry and -1 the first.
    cbWymiar->setCurrentIndex(std::clamp<int>(TrybSzeregu, 0, 2));

    // 6. Wall field, result tabs, palette, layout.
    PokazPoleScianki();
    BudujZakladkiWynikow();
    BudujPalete();
    UlozPasekGorny();

    // 7. Lists and drawing parameters; table headers.
    WypelnijListyPanelu();
    PokazParametryRysowania();
    WypelnijTabeleOdcinkow();

    // 8. Results shown are those of the current model.
    if (InstalacjaPoliczona && ObliczWTle()) WypelnijTabeleWynikow();

    // 9.
    PokazPodpowiedzStatusu();
    // Comes last because it also fills the material list and roughness field, which exist only
    // after the bar has been laid out.
    PokazUstawieniaNaPasku();
}

// Accepting, rejecting and closing a QDialog all come through done, so this is the one place where
// the fields are read back. FZamkniete keeps FormClose to a single run if done is called again.
void TForm60::done(int r)
{
    if (!FZamkniete) {
        FZamkniete = true;
        FormClose();
    }
    QDialog::done(r);
}

// While the worker runs, ObliczWTle is still waiting further down the stack in its own event loop
// and uses this window afterwards. The close request is therefore dropped until the calculation
// ends.
void TForm60::closeEvent(QCloseEvent* e)
{
    if (FLiczy) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Reads the fields back into the settings that FormCreate had shown. Each read is also given the
// present setting as the value to fall back on.
void TForm60::FormClose()
{
    GestoscPlynu = CzytajLiczbeRV(edRho->text(), GestoscPlynu);
    LepkoscPlynu = CzytajLiczbeRV(edMu->text(), LepkoscPlynu);
    RMaks = CzytajLiczbeRV(edKryt->text(), RMaks);
    // The grid step is kept at 0.1 m or more, so a typed 0 becomes 0.1 while 0,5 stays 0.5.
    KrokSiatki = std::max(0.1, CzytajLiczbeRV(edSiatka->text(), KrokSiatki));
}

void TForm60::FormDestroy()
{
    // The palette is put back into the window before its floating window goes.
    if (FPalForm) PrzypnijPaleteClick();
    // A palette panel that is still a window of its own would outlive this one. With the form as
    // its parent, Qt deletes it together with the form.
    if (FPalPanel && FPalPanel->parentWidget() != this && FPalPanel->isWindow()) FPalPanel->setParent(this);
    FBuf = QImage();
}

// Offers every key press inside this window to FormKeyDown before the focused control sees it, and
// swallows the key when that reports it handled. The filter sees the whole application, so keys
// for other windows, such as dialogs opened from here, are let through by the window() test. The
// native QWindow gets the key too, and isWidgetType leaves it out.
bool TForm60::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        // A key a child ignores travels on to its parents as the same event: it is handled once.
        const bool dalej = e == FOstatniKlawisz && k->timestamp() == FOstatniCzas && FOstatniOdbiorca &&
                           w != FOstatniOdbiorca && w->isAncestorOf(FOstatniOdbiorca);
        if (w->window() == this && !dalej) {
            // The first receiver is remembered before FormKeyDown is called and is not replaced
            // while the event climbs. For a key ignored by edRho, PanelTop and then the window are
            // recognised as its ancestors. The address alone would not do, since a later event can
            // occupy the same memory; hence the time stamp as well.
            FOstatniKlawisz = e;
            FOstatniCzas = k->timestamp();
            FOstatniOdbiorca = w;
            if (FormKeyDown(k->key(), k->modifiers())) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}


void TForm60::keyPressEvent(QKeyEvent* e)
{
    // Esc clears the editor's state (FormKeyDown); it does not close the window.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Collects facts about the live controls, lets network::UlozPasekGorny compute the arrangement and
// applies the answer. That function works with names, a width and the callbacks in p, not with
// widgets. It has to be called again whenever a caption, a control's visibility or the panel's
// width changes.
void TForm60::UlozPasekGorny()
{
    if (!PanelTop) return;
    // Must precede the measuring: it creates the material controls on the first call and sets the
    // captions whose widths are asked for below.
    WypelnijMaterialy();
    const QFontMetrics fm(PanelTop->font());
    const auto kontrolka = [this](const QString& n) -> QWidget* {
        // An empty name is answered here, as findChild could otherwise return an arbitrary child.
        // Only direct children are searched, which keeps out the inner parts of lists and edit
        // fields.
        return n.isEmpty() ? nullptr : PanelTop->findChild<QWidget*>(n, Qt::FindDirectChildrenOnly);
    };
    TPytaniaPaskaRV p;
    p.Jest = [&](const QString& n) { return kontrolka(n) != nullptr; };
    p.Widoczny = [&](const QString& n) {
        QWidget* w = kontrolka(n);
        // isHidden and not isVisible: before the window is first shown isVisible is false for
        // every child, and the layout run from FormCreate would find the bar empty.
        return w && !w->isHidden();
    };
    // Measures the caption in the control's own font. Controls that are neither buttons nor labels
    // have no caption here and give 0.
    p.SzerokoscTekstu = [&](const QString& n) {
        QWidget* w = kontrolka(n);
        QString t;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t = Widoczny(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
        const QFont f = w ? w->font() : PanelTop->font();
        return QFontMetrics(f).horizontalAdvance(t);
    };
    const TUkladPaskaRV u = network::UlozPasekGorny(PanelTop->width(), p);
    // Hiding comes before showing, so a name found in both lists ends up shown.
    for (const QString& n : u.Ukryj)
        if (QWidget* w = kontrolka(n)) w->hide();
    for (const QString& n : u.Pokaz)
        if (QWidget* w = kontrolka(n)) w->show();
    for (auto it = u.Pozycje.constBegin(); it != u.Pozycje.constEnd(); ++it) {
        QWidget* w = kontrolka(it.key());
        if (!w) continue;
        // A height of 0 in the answer leaves the choice to the kind of control. With a font 15 px
        // high a label gets 17, a check box 20 and any other control 22; a height above 0 is taken
        // as it is.
        const QRect r = it.value();
        // The two system boxes stand 20 px apart, one under the other: a taller box would overlap the next.
        const int h = r.height() > 0 ? r.height()
                      : qobject_cast<QLabel*>(w)  ? fm.height() + 2
                      : qobject_cast<QCheckBox*>(w) ? 20
                                                    : 22;
        w->setGeometry(r.x(), r.y(), r.width(), h);
    }
    // The arrangement decides how many pixels the rows need. A changed height raises another
    // resizeEvent, but the width that the arrangement is computed from stays the same.
    PanelTop->setFixedHeight(u.Wysokosc);
}

// Gathers the editor's state into one structure and shows the text and colour that
// PodpowiedzStatusu derives from it. It has to be called after a change of mode, selection, drawn
// run or typed length, as nothing here watches them.
void TForm60::PokazPodpowiedzStatusu()
{
    TStanStatusuRV s;
    s.FArmCzeka = FArmCzeka;
    s.TrybRysowania = btnRysuj->isChecked();
    s.Trasa = FStan.FRysujeOd >= 0;
    s.Dlugosc = FBuforDl;
    s.Ramka = FRamka;
    s.Zaznaczonych = LiczbaZaznaczonych();
    const TStatusRV st = PodpowiedzStatusu(s);
    LabStatus->setText(st.Tekst);
    QPalette pal = LabStatus->palette();
    // The palette being changed is the label's own, so the normal colour has to be put back
    // explicitly from the window. Otherwise the red would remain after the first warning.
    pal.setColor(QPalette::WindowText, st.Czerwony ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
    LabStatus->setPalette(pal);
    LabStatus->update();
}

// Pushes the settings into the controls, for use after they have changed elsewhere. The
// later-built controls are tested for null, so it can run before they exist.
void TForm60::PokazUstawieniaNaPasku()
{
    btnBalans->setChecked(BalansowanieSrednicami);
    btnRegulacja->setChecked(RegulacjaAuto);
    // An opened file may read its sizes from another series than the list showed.
    if (cbWymiar->currentIndex() != std::clamp<int>(TrybSzeregu, 0, 2)) {
        cbWymiar->setCurrentIndex(std::clamp<int>(TrybSzeregu, 0, 2));
        PokazPoleScianki();
    }
    if (chKrytR) chKrytR->setChecked(KryteriumR);
    if (chKrytV) chKrytV->setChecked(KryteriumPredkosci);
    if (cbMaterial) {
        // An index outside the list leaves the current selection as it is; setCurrentIndex would
        // clear it.
        if (IndeksMaterialu >= 0 && IndeksMaterialu < cbMaterial->count()) cbMaterial->setCurrentIndex(IndeksMaterialu);
        if (edChrop) edChrop->setText(FormatujLiczbeRV(4, ChropowatoscK));
    }
    edKryt->setEnabled(KryteriumR);
}

// Takes over the two sizing criteria after a click. Stored results no longer match the new
// criteria, so they are marked as not calculated; nothing is recalculated here.
void TForm60::KryteriaDoboruClick()
{
    if (!chKrytR || !chKrytV) return;
    if (FLiczy) {
        // The click has already ticked the box; the settings stay as the worker reads them.
        chKrytR->setChecked(KryteriumR);
        chKrytV->setChecked(KryteriumPredkosci);
        return;
    }
    KryteriumR = chKrytR->isChecked();
    KryteriumPredkosci = chKrytV->isChecked();
    edKryt->setEnabled(KryteriumR);
    InstalacjaPoliczona = false;
    // The message is set only when both boxes are off, since then no section is sized at all.
    // Ticking either one again clears it.
    if (KryteriumR || KryteriumPredkosci) KomunikatObliczen.clear();
    else
        KomunikatObliczen =
            W(u"Oba kryteria doboru wyłączone - program NIE dobiera przekrojów. Liczy to, co narysowano; średnicę ustaw sama/sam w oknie odcinka.",
              u"Both sizing criteria are off - the program does NOT size sections. It calculates what was drawn; set the diameter yourself in the segment window.");
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::OdswiezEtykieteQ()
{
    if (!LabQ) return;
    LabQ->setText(W(u"Q odbiornika [", u"Receiver Q [") + JednostkaPrzeplywuGazu() + QStringLiteral("]"));
    LabQ->setToolTip(W(u"Strumień podawany w warunkach: ", u"Flow given in: ") + OpisWarunkowOdniesienia(WarunkiPrzeplywuGazu));
    // The unit in the caption can change its width, so the controls beside it have to be placed
    // anew.
    UlozPasekGorny();
}

// Only asks for a repaint. Qt merges requests made before the next paint event, so several calls
// in a row cost one drawing.
void TForm60::Przerysuj() { PaintBox1->update(); }

// Builds the result tabs once; later calls return at once, because the pointer to the tab widget
// is already set. The two tables from ZbudujKontrolki are moved into their pages, and the other
// two are created here.
void TForm60::BudujZakladkiWynikow()
{
    if (FZakladkiDol) return;
    auto* uklad = new QVBoxLayout(PanelDol);
    uklad->setContentsMargins(0, 0, 0, 0);
    FZakladkiDol = new QTabWidget(PanelDol);
    FZakladkiDol->setObjectName(QStringLiteral("FZakladkiDol"));
    uklad->addWidget(FZakladkiDol);
    const auto zakladka = [this](QTableWidget* g, const QString& tytul, const char* nazwa) {
        auto* z = new QWidget;
        z->setObjectName(QString::fromLatin1(nazwa));
        auto* l = new QVBoxLayout(z);
        l->setContentsMargins(0, 0, 0, 0);
        // Adding the table to the layout makes it a child of the page, whatever parent it had
        // before, and addTab then hands the page to the tab widget. From there on both are deleted
        // with the window.
        l->addWidget(g);
        FZakladkiDol->addTab(z, tytul);
        return z;
    };
    zakladka(GridOdc, W(u"Odcinki", u"Segments"), "FZakOdc");
    zakladka(GridSciezki, W(u"Obiegi", u"Circuits"), "FZakSciezki");
    const auto utworzona = [](const char* nazwa, int kolumny, int szerokosc) {
        auto* g = new QTableWidget(1, kolumny);
        g->setObjectName(QString::fromLatin1(nazwa));
        g->verticalHeader()->setVisible(false);
        g->horizontalHeader()->setDefaultSectionSize(szerokosc);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        g->setShowGrid(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return g;
    };
    GridTrysk = utworzona("GridTrysk", 9, 96);
    FZakTrysk = zakladka(GridTrysk, W(u"Tryskacze", u"Sprinklers"), "FZakTrysk");
    GridZest = utworzona("GridZest", 5, 150);
    FZakZest = zakladka(GridZest, W(u"Zestawienie", u"Take-off"), "FZakZest");
    FZakladkiDol->setCurrentIndex(0);
}

// Adds beside a pressure field a second one showing the same pressure in the other unit, and links
// the two in both directions through SynchronizujParyCisnien. The parent owns the new field. It
// must already sit in its final window, because the pair is later forgotten by that window.
QLineEdit* TForm60::DodajPoleDrugiejJednostki(QWidget* parent, QLineEdit* edit, int left, int top, int width)
{
    auto* druga = new QLineEdit(parent);
    druga->setGeometry(left, top, width, 24);
    druga->setToolTip(W(u"To samo ciśnienie w ", u"The same pressure in ") + JednostkaCisnieniaDruga() +
                      W(u". Wpisz w którymkolwiek polu - drugie przeliczy się samo.", u". Type into either field - the other one follows."));
    auto* jednostka = new QLabel(JednostkaCisnieniaDruga(), parent);
    jednostka->setGeometry(left + width + 4, top + 4, 30, 15);
    QPalette pal = jednostka->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    jednostka->setPalette(pal);
    FOstatniaEtykCisn = jednostka;
    FParyCisn.append(qMakePair(QPointer<QLineEdit>(edit), QPointer<QLineEdit>(druga)));
    // The conversion goes through pascals: from the first unit to Pa and from Pa to the second. An
    // empty field gives an empty twin and not a zero. The text is set before the signals are
    // connected, so it does not start a synchronisation.
    druga->setText(edit->text().trimmed().isEmpty()
                       ? QString()
                       : FormatujLiczbeRV(4, PaNaJednostkeDruga(JednostkaNaPa(CzytajLiczbeRV(edit->text(), 0)))));
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { SynchronizujParyCisnien(edit); });
    connect(druga, &QLineEdit::textChanged, this, [this, druga] { SynchronizujParyCisnien(druga); });
    // The pairs live as long as their dialog is open.
    QWidget* okno = parent->window();
    // Drops the pairs of the closing window, along with pairs whose fields are already deleted and
    // so read as null. The loop runs backwards because removeAt shifts the later entries down.
    const auto zapomnij = [this, okno] {
        for (int i = FParyCisn.size() - 1; i >= 0; --i) {
            const auto& p = FParyCisn[i];
            if (!p.first || !p.second || p.first->window() == okno || p.second->window() == okno) FParyCisn.removeAt(i);
        }
        if (FOstatniaEtykCisn && FOstatniaEtykCisn->window() == okno) FOstatniaEtykCisn = nullptr;
    };
    // A dialog may be finished yet kept in memory, or destroyed without finishing, so both signals
    // are used. Running twice does no harm, as the second run finds nothing to remove. Pairs
    // placed directly in this window stay until it ends.
    if (auto* d = qobject_cast<QDialog*>(okno); d && d != this) connect(d, &QDialog::finished, this, zapomnij);
    if (okno != this) connect(okno, &QObject::destroyed, this, zapomnij);
    return druga;
}

// Rewrites the partner of the field that was just edited. Setting the partner's text raises its
// textChanged, which leads back here. FCisnSync makes that inner call return at once, so the field
// being typed in is not reformatted under the cursor.
void TForm60::SynchronizujParyCisnien(QObject* sender)
{
    if (FCisnSync) return;
    FCisnSync = true;
    // Clears the flag on every way out, including the early returns below; a flag left set would
    // stop all later synchronisation.
    struct Zwolnij {
        bool& f;
        ~Zwolnij() { f = false; }
    } zwolnij{FCisnSync};
    // The sender is looked for first among the main fields and then, in the second loop, among the
    // twins. The loops differ in the direction of conversion and in the format of the result.
    for (const auto& p : FParyCisn)
        if (p.first == sender && p.second) {
            const QString t = p.first->text();
            p.second->setText(t.trimmed().isEmpty()
                                  ? QString()
                                  : FormatujLiczbeRV(4, PaNaJednostkeDruga(JednostkaNaPa(CzytajLiczbeRV(t, 0)))));
            return;
        }
    for (const auto& p : FParyCisn)
        if (p.second == sender && p.first) {
            const QString t = p.second->text();
            p.first->setText(t.trimmed().isEmpty() ? QString() : FormatujCisnienie(JednostkaDrugaNaPa(CzytajLiczbeRV(t, 0))));
            return;
        }
}

// The twin field and its label are shown only for the third entry of the list. The test is by
// position, so reordering the entries means changing the number here. A sender that is not a combo
// box is ignored.
void TForm60::PokazPoleDrugiejJednostki(QObject* sender)
{
    auto* c = qobject_cast<QComboBox*>(sender);
    if (!c) return;
    const bool widac = c->currentIndex() == 2;
    if (FArmDruga) FArmDruga->setVisible(widac);
    if (FArmEtykDruga) FArmEtykDruga->setVisible(widac);
}

// Redraws the off-screen picture from the model, both for paint events and once before a
// calculation starts. While FLiczy is set the model belongs to the worker and is not read here at
// all.
void TForm60::PaintBox1Paint()
{
    // A QImage without width or height is null and cannot be painted on, so the picture is at
    // least 1 by 1.
    const int w = std::max(1, PaintBox1->width()), h = std::max(1, PaintBox1->height());
    if (FLiczy) {
        // While the worker changes the model, the picture of the copy taken at the start stays.
        if (FBuf.size() != QSize(w, h)) {
            // The window can still be resized during a calculation. The frozen picture is then
            // copied to the top left corner of a white one of the new size, unscaled, so enlarging
            // leaves a white margin.
            QImage nowy(w, h, QImage::Format_RGB32);
            nowy.fill(Qt::white);
            QPainter p(&nowy);
            p.drawImage(0, 0, FBuf);
            FBuf = nowy;
        }
        return;
    }
    // The picture is allocated anew only when the size differs. Its pixels are undefined at first,
    // so RysujInstalacje has to cover all of it.
    if (FBuf.size() != QSize(w, h)) FBuf = QImage(w, h, QImage::Format_RGB32);
    QPainter p(&FBuf);
    TPlotnoQt c(p);
    RysujInstalacje(c, w, h, Model, FStan, FProstokaty);
    // Runs after the drawing and receives the rectangles which that drawing has just filled in.
    if (PoNarysowaniu) PoNarysowaniu(FProstokaty);
}

// Called after the wheel has really changed the view and before the repaint is requested, so
// changes made here are part of that repaint.
std::function<void()> TForm60::PoZoomieKolkiem;
std::function<void(int)> TForm60::PoWklejeniu;
std::function<void(TProstokatyRysunku&)> TForm60::PoNarysowaniu;
// Called on the window's thread after a calculation that succeeded and was not cancelled. The
// model is free again by then.
std::function<void()> TForm60::PoObliczeniu;
std::function<void()> TForm60::PoWypelnieniuTabeli;

// Returns true only when the zoom changed the view. During a calculation the picture is frozen, so
// the wheel does nothing.
bool TForm60::FormMouseWheel(int x, int y, int delta)
{
    if (FLiczy || !ZoomKolkiem(x, y, delta, PaintBox1->width(), PaintBox1->height())) return false;
    if (PoZoomieKolkiem) PoZoomieKolkiem();
    Przerysuj();
    return true;
}

void TForm60::btnZoomFitClick()
{
    // Fitting reads the model to find the extent of the drawing, which must not happen while the
    // worker is changing it.
    if (FLiczy) return;
    DopasujWidok(Model, PaintBox1->width(), PaintBox1->height());
    Przerysuj();
}

void TForm60::ZacznijPrzesuwanie(int x, int y)
{
    FPanuje = true;
    FPanX = x;
    FPanY = y;
    PaintBox1->setCursor(Qt::SizeAllCursor);
}

// Moves the view by the distance from the last point and makes the current point the new start.
// With moves from x = 100 to 107 and then 112 the view shifts by 7 and by 5, together the 12 px of
// the whole drag.
void TForm60::Przesuwaj(int x, int y)
{
    if (!FPanuje || FLiczy) return;
    PrzesunWidok(x - FPanX, y - FPanY);
    FPanX = x;
    FPanY = y;
    Przerysuj();
}

void TForm60::ZakonczPrzesuwanie()
{
    FPanuje = false;
    PaintBox1->unsetCursor();
}

// Shows the wall field in the form that the size series needs. One edit field serves two
// quantities: with Do = 110 a wall of 10 mm gives 110 − 2·10 = 90, and an SDR of 11 gives the same
// wall, 110 / 11 = 10. For series 0 the field is hidden and keeps its last text.
void TForm60::PokazPoleScianki()
{
    if (!LabScianka) {
        LabScianka = new QLabel(PanelTop);
        LabScianka->setObjectName(QStringLiteral("LabScianka"));
    }
    const bool widac = TrybSzeregu != 0;
    edScianka->setVisible(widac);
    LabScianka->setVisible(widac);
    LabScianka->setText(TrybSzeregu == 2 ? QStringLiteral("SDR") : W(u"ścianka e [mm]", u"wall e [mm]"));
    if (TrybSzeregu == 1) {
        edScianka->setText(FormatujLiczbeRV(2, GruboscScianki));
        edScianka->setToolTip(W(u"Grubość ścianki e [mm]. Średnica do obliczeń = Dz − 2·e.", u"Wall thickness e [mm]. Calculated diameter = Do − 2·e."));
    } else if (TrybSzeregu == 2) {
        edScianka->setText(FormatujLiczbeRV(1, SDR));
        edScianka->setToolTip(W(u"SDR = Dz / e. Ścianka rośnie razem ze średnicą (PE, PP, PVC).", u"SDR = Do / e. The wall grows with the diameter (PE, PP, PVC)."));
    }
    LabScianka->setToolTip(edScianka->toolTip());
    cbWymiar->setToolTip(PodpowiedzSzeregu());
    // The field and its label have just appeared or disappeared, so the rest of the bar has to
    // close up or make room.
    UlozPasekGorny();
}

// Creates the material controls on the first call and refreshes their entries and texts on each
// one. It runs with every layout of the bar, so it has to stay cheap and must not trigger the
// handlers it connects.
void TForm60::WypelnijMaterialy()
{
    if (!cbMaterial) {
        cbMaterial = new QComboBox(PanelTop);
        cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
        LabMaterial = new QLabel(PanelTop);
        LabMaterial->setObjectName(QStringLiteral("LabMaterial"));
        LabChrop = new QLabel(PanelTop);
        LabChrop->setObjectName(QStringLiteral("LabChrop"));
        edChrop = new QLineEdit(PanelTop);
        edChrop->setObjectName(QStringLiteral("edChrop"));
        // The activated signal comes only from a choice made by the user. Selecting the entry from
        // code does not call MaterialZmiana and leaves the stored roughness alone.
        connect(cbMaterial, &QComboBox::activated, this, [this] { MaterialZmiana(); });
        connect(edChrop, &QLineEdit::editingFinished, this, [this] { ChropowatoscExit(); });
        // A child created under a visible parent stays hidden until it is shown, and the layout
        // would then count these controls as hidden.
        cbMaterial->show();
        LabMaterial->show();
        LabChrop->show();
        edChrop->show();
    }
    // Emptying and refilling the list changes its index several times; blocked signals keep those
    // passing values from any listener.
    const QSignalBlocker blokada(cbMaterial);
    cbMaterial->clear();
    for (int i = 0; i < LiczbaMaterialow(); ++i) cbMaterial->addItem(NazwaMaterialu(i));
    if (IndeksMaterialu >= 0 && IndeksMaterialu < cbMaterial->count()) cbMaterial->setCurrentIndex(IndeksMaterialu);
    const QString hm = W(u"Materiał przewodu podstawia typową chropowatość k. Do obliczeń idzie ZAWSZE liczba z pola obok - można ją nadpisać, a pozycja „Inny materiał” zostawia ją bez zmian.",
                         u"The conduit material fills in a typical roughness k. The calculation ALWAYS uses the number in the field next to it - you may overwrite it, and \"Other material\" leaves it untouched.");
    cbMaterial->setToolTip(hm);
    LabMaterial->setToolTip(hm);
    const QString hk = W(u"Chropowatość bezwzględna k [mm] - wchodzi wprost do wzoru Colebrooka. Stal nowa 0,05; ocynk 0,15; skorodowana 0,5; miedź 0,0015; tworzywa 0,007; spiro 0,09; flex 1,5.",
                         u"Absolute roughness k [mm] - it goes straight into the Colebrook formula. New steel 0.05; galvanised 0.15; corroded 0.5; copper 0.0015; plastics 0.007; spiral duct 0.09; flexible 1.5.");
    LabChrop->setToolTip(hk);
    edChrop->setToolTip(hk);
    LabMaterial->setText(W(u"Materiał", u"Material"));
    LabChrop->setText(QStringLiteral("k [mm]"));
    edChrop->setText(FormatujLiczbeRV(4, ChropowatoscK));
}

void TForm60::WypelnijListyPanelu()
{
    // The list of fluids has to be built before it is read into the combo box below, and
    // IndeksPlynu is a position in it.
    BudujListePlynow();
    cbPlyn->clear();
    for (const TPlynRV& p : ListaPlynow) cbPlyn->addItem(CzyPolskiRV() ? p.NazwaPL : p.NazwaEN);
    cbPlyn->setMaxVisibleItems(24);
    // Keeps the index inside the list: with 30 fluids 45 becomes 29 and -1 becomes 0. An empty
    // list gives -1, which means no selection.
    cbPlyn->setCurrentIndex(std::min<int>(cbPlyn->count() - 1, std::max(0, IndeksPlynu)));
    double t = 0;
    // A temperature set by hand is kept. Otherwise it is read from the fluid's name, from the
    // Polish one in either language, and an unsuccessful reading changes nothing.
    if (!TemperaturaRecznie && TemperaturaZNazwyPlynu(PobierzPlyn(IndeksPlynu).NazwaPL, t)) TemperaturaCzynnika = t;
    cbTryb->clear();
    cbTryb->addItems({W(u"znam odbiorniki -> licz źródło", u"known receivers -> size the source"),
                      W(u"znam źródła -> licz rozpływ", u"known sources -> compute distribution")});
    cbTryb->setCurrentIndex(TrybObliczen == 1 ? 1 : 0);
    cbKsztalt->clear();
    cbKsztalt->addItems({W(u"okrągły Ø", u"round Ø"), W(u"kanał A×B", u"duct A×B")});
    cbKsztalt->setCurrentIndex(RysKsztalt == ksProstokatny ? 1 : 0);
    cbDN->clear();
    cbDN->addItem(QStringLiteral("auto"));
    // Position 0 is "auto", so the size with index 3 in the series stands at position 4. A stored
    // size of 0, or one not found in the series within 0.01, leaves "auto" selected.
    int wybrany = 0;
    for (int i = 0; i < LiczbaRozmiarow(); ++i) {
        cbDN->addItem(FormatujLiczbeRV(0, RozmiarZSzeregu(i)));
        if (RysDN > 0 && std::fabs(RozmiarZSzeregu(i) - RysDN) <= 0.01) wybrany = i + 1;
    }
    cbDN->setCurrentIndex(wybrany);
}

void TForm60::PokazParametryRysowania()
{
    cbKsztalt->setCurrentIndex(RysKsztalt == ksProstokatny ? 1 : 0);
    edA->setText(FormatujLiczbeRV(0, RysA));
    // An RysB of 0 or less is shown as an empty field, which for the duct sides stands for
    // automatic sizing.
    edB->setText(RysB > 0 ? FormatujLiczbeRV(0, RysB) : QString());
    edHmax->setText(FormatujLiczbeRV(0, HMaks));
    edQ->setText(FormatujLiczbeRV(3, RysQ));
    // Has to follow the selection of the shape above, because it reads the combo box and not the
    // setting.
    PokazPolaKsztaltu();
}

// Shows the diameter controls for a round section and the side and height controls for a duct. It
// only switches visibility.
void TForm60::PokazPolaKsztaltu()
{
    const bool kanal = cbKsztalt->currentIndex() == 1;
    LabD1->setVisible(!kanal);
    cbDN->setVisible(!kanal);
    for (QWidget* w : {static_cast<QWidget*>(LabAB), static_cast<QWidget*>(edA), static_cast<QWidget*>(edB),
                       static_cast<QWidget*>(LabHmax), static_cast<QWidget*>(edHmax)})
        w->setVisible(kanal);
}

// BudujPalete and OdswiezListeArmatury: network_editor_palette.cpp.
QString TForm60::OpisPodKursorem() const
{
    return network::OpisPodKursorem(FStan.FHovArmO, FStan.FHovArmI, FHovW, FHovO);
}

// Runs the given work, or the plain calculation if none is given, on a worker thread and returns
// when it has ended, while the window keeps painting and answering. It returns false at once if a
// calculation is already running, and otherwise the result of the work. After a cancel the model
// is restored, and FObliczenieAnulowane tells the caller so.
bool TForm60::ObliczWTle(std::function<bool()> praca)
{
    FObliczenieAnulowane = false;
    if (FLiczy) return false;
    if (!praca) praca = [] { return ObliczInstalacje(); };
    // A routine other than the calculation may leave the model half changed when cancelled.
    const TModelRV przed = Model;
    // The picture of the model as it is now, painted before the worker starts.
    PaintBox1Paint();
    // Set only after the picture has been painted, since with the flag on PaintBox1Paint would
    // keep the old one. From here on the model belongs to the worker.
    FLiczy = true;
    // Clears the flag even when an exception leaves this method. A flag left set would keep the
    // window from closing and the drawing from being refreshed.
    struct Koniec {
        bool& f;
        ~Koniec() { f = false; }
    } koniec{FLiczy};

    // Shared by the Cancel button and the worker through references, so it is declared ahead of
    // the dialog and the future and outlives both.
    TPostepObliczen postep;
    // A self-test waits for its worker without a window: the modal guard of a batch run would
    // close the dialog, and closing it cancels the calculation.
    std::optional<QProgressDialog> okno;
    if (!TrybSymulacjiRV) {
        // The range 0 to 0 gives a busy indicator without a percentage.
        okno.emplace(W(u"Obliczanie instalacji…", u"Calculating the installation…"), W(u"Anuluj", u"Cancel"), 0, 0, this);
        okno->setObjectName(QStringLiteral("FPostepObliczen"));
        okno->setWindowTitle(QStringLiteral("RUROVIA"));
        okno->setWindowModality(Qt::WindowModal);
        // A calculation shorter than 300 ms ends before the dialog would appear, so quick runs do
        // not flash a window.
        okno->setMinimumDuration(300);
        okno->setAutoClose(false);
        okno->setAutoReset(false);
        // Cancel only raises a flag. The waiting goes on until the work notices it and returns, so
        // the model is never restored under a running worker.
        connect(&*okno, &QProgressDialog::canceled, this, [&postep] { postep.Anuluj = true; });
        if (PoStarcieObliczen) PoStarcieObliczen(&*okno);
    }
    // The hook and the work are copied into the task, so replacing the static hook meanwhile does
    // not affect a run already started.
    std::future<bool> wynik = UruchomWTle(
        [hak = WTrakcieObliczen, praca] {
            if (hak) hak();
            return praca();
        },
        postep);
    QEventLoop petla;
    QTimer zegar;
    // Asks every 10 ms, without waiting, whether the worker is done and then leaves the local
    // event loop. Blocking on the future instead would freeze the window and its Cancel button.
    connect(&zegar, &QTimer::timeout, &petla, [&] {
        if (wynik.wait_for(std::chrono::seconds(0)) == std::future_status::ready) petla.quit();
    });
    zegar.start(10);
    // Work finished within 5 ms skips the event loop altogether. Work that takes 42 ms enters it
    // and is noticed at one of the next timer ticks.
    if (wynik.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) petla.exec();
    zegar.stop();
    // Closing the progress dialog reports a cancel of its own: the user's is read first.
    const bool anulowano = postep.Anuluj;
    if (okno) okno->close();
    // An exception thrown by the work comes out here, after the dialog has been closed.
    const bool ok = wynik.get();
    // Cleared before the hook and the repaint below, so that both already work with the model and
    // not with the frozen picture.
    FLiczy = false;
    // A cancel wins even if the work still finished: the model goes back to the copy taken at the
    // start and PoObliczeniu is not called. Without a cancel a failed run leaves the model as the
    // work left it. The returned value is the worker's own in either case.
    if (anulowano) {
        Model = przed;
        FObliczenieAnulowane = true;
    } else if (ok && PoObliczeniu) {
        PoObliczeniu();
    }
    Przerysuj();
    return ok;
}

}  // namespace network
