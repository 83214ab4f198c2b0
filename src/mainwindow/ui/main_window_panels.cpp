// The main window's side panels and layout: the pins that let the four side
// panels auto-hide into a bar, the 150 ms pin timer (also auto-hiding the
// chart's process table), the drags of the point panel, the movable group
// boxes and the floating panels, the group boxes' stored places, and the
// window's size after minimising. The tick and geometry arithmetic is the chart
// engine's (chart/side_panels.h).
#include "mainwindow/ui/main_window.h"

#include "assistant/language.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/protractor.h"
#include "chart/refresh.h"
#include "chart/chart_pictures.h"
#include "chart/side_panels.h"
#include "chart/view.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "chart/table_box.h"
#include "chart/theme.h"
#include "platform/gui/font_table.h"
#include "platform/settings_store.h"
#include "shell/ui/theme_window.h"
#include "shell/ui/window_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kKluczProgramu = QStringLiteral("Software\\VY GRAF");

// The movable group boxes with their numbers in the stored places.
const struct {
    int numer;
    const char* nazwa;
} kGrupy[] = {{1, "GroupBox1"}, {2, "GroupBox2"}, {4, "GroupBox4"}, {5, "GroupBox5"},
              {6, "GroupBox6"}, {7, "GroupBox7"}, {8, "GroupBox8"}};

// The close buttons the four side panels are found from.
const char* const kZamykajace[kIlePaneliBocznych] = {"BitBtn21", "BitBtn28", "SpeedButton34", "SpeedButton35"};

bool Gotowa(const QWidget* w) { return w && !w->property("VyNiegotowe").toBool(); }

// Forwards the mouse of the pins' bars, the point panel and the group boxes to
// the window's handlers.
class TFiltrPaneli : public QObject {
public:
    TFiltrPaneli(TForm25* okno) : QObject(okno), okno_(okno) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // Nothing once the window is being destroyed (it is no longer Form25 then).
        if (Form25 != okno_) return false;
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w) return false;
        const QVariant belka = w->property("BelkaPinu");
        if (belka.isValid()) {
            if (zdarzenie->type() == QEvent::MouseButtonPress || zdarzenie->type() == QEvent::Enter)
                okno_->PinBelkaClick(belka.toInt());
            return false;
        }
        const bool grupa = w->property("GrupaPrzesuwana").isValid();
        const bool punkty = w == okno_->GroupBox3;
        if (punkty && zdarzenie->type() == QEvent::Resize) okno_->UlozZamknieciePaneluPunktow();
        if (!grupa && !punkty) return false;
        switch (zdarzenie->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(zdarzenie);
            if (e->button() != Qt::LeftButton) return false;
            okno_->GBUniwersalnyMouseDown(w, e->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(zdarzenie);
            okno_->GBUniwersalnyMouseMove(w, e->buttons(), e->globalPosition().toPoint());
            return e->buttons() & Qt::LeftButton;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(zdarzenie)->button() != Qt::LeftButton) return false;
            okno_->GBUniwersalnyMouseUp(w);
            return true;
        default: return false;
        }
    }

private:
    TForm25* okno_;
};

// The window's one filter of the panels, found by its name.
QObject* Filtr(TForm25* okno)
{
    const QString nazwa = QStringLiteral("FiltrPaneli");
    if (auto* f = okno->findChild<QObject*>(nazwa, Qt::FindDirectChildrenOnly)) return f;
    auto* f = new TFiltrPaneli(okno);
    f->setObjectName(nazwa);
    return f;
}

}  // namespace

// ---- pins -----------------------------------------------------------------------

QWidget* TForm25::PanelPinu(int i) const
{
    if (i < 0 || i >= kIlePaneliBocznych) return nullptr;
    if (i == 1) return GroupBox3;
    auto* zamknij = findChild<QWidget*>(QLatin1String(kZamykajace[i]));
    if (!Gotowa(zamknij)) return nullptr;
    // The control holding the close button that lies directly on the window.
    QWidget* w = zamknij->parentWidget();
    while (w && w->parentWidget() && w->parentWidget() != centralWidget()) w = w->parentWidget();
    return w && w->parentWidget() == centralWidget() ? w : nullptr;
}

void TForm25::UtworzPinyPaneli()
{
    if (TimerPinow) return;
    // 1. The stored states; a failing store leaves the defaults.
    try {
        platform::SettingsStore r;
        if (r.OpenKeyReadOnly(kKluczProgramu)) {
            const TStanPinow s = OdczytajPiny({}, [&r](const QString& nazwa) -> std::optional<QString> {
                if (!r.ValueExists(nazwa)) return std::nullopt;
                return r.ReadString(nazwa);
            });
            for (int i = 0; i < kIlePaneliBocznych; ++i) PaneleBoczne[size_t(i)].Przypiety = s.przypiete[size_t(i)];
            TabelaAutoUkrywanie = s.tabelaAutoukrywanie;
            SchematAutoukrywanie = s.schematAutoukrywanie;
        }
    } catch (...) {
    }
    // 2. A pin beside each close button, a hidden bar with its label on the window.
    for (int i = 0; i < kIlePaneliBocznych; ++i) {
        auto* zamknij = findChild<QWidget*>(QLatin1String(kZamykajace[i]));
        QWidget* panel = PanelPinu(i);
        if (!Gotowa(zamknij) || !panel || !zamknij->parentWidget()) continue;
        PanelePinow[size_t(i)] = panel;
        auto* pin = new QToolButton(zamknij->parentWidget());
        pin->setObjectName(QStringLiteral("PinPanelu%1").arg(i));
        pin->setGeometry(QRect(PolozeniePinu(zamknij->geometry()), QSize(kSzerokoscPinu, kWysokoscPinu)));
        pin->setAutoRaise(true);
        pin->setCheckable(true);
        pin->setChecked(!PaneleBoczne[size_t(i)].Przypiety);
        pin->setProperty("Tag", i);
        pin->setCursor(Qt::ArrowCursor);
        connect(pin, &QToolButton::clicked, this, [this, i] { PinPaneluClick(i); });
        pin->show();
        pin->raise();
        PrzyciskiPinow[size_t(i)] = pin;
        RysujGlifPinu(i);

        auto* belka = new QFrame(centralWidget());
        belka->setObjectName(QStringLiteral("BelkaPanelu%1").arg(i));
        belka->setFrameStyle(QFrame::Panel | QFrame::Raised);
        belka->setAutoFillBackground(true);
        belka->resize(kSzerokoscBelki, kWysokoscBelki);
        belka->setCursor(Qt::PointingHandCursor);
        belka->setProperty("BelkaPinu", i);
        belka->installEventFilter(Filtr(this));
        belka->hide();
        auto* etykieta = new QLabel(QStringLiteral("»"), belka);
        etykieta->setAlignment(Qt::AlignCenter);
        QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")), 10);
        f.setBold(true);
        etykieta->setFont(f);
        etykieta->setCursor(Qt::PointingHandCursor);
        etykieta->setProperty("BelkaPinu", i);
        etykieta->installEventFilter(Filtr(this));
        BelkiPaneli[size_t(i)] = belka;
        EtykietyBelek[size_t(i)] = etykieta;
    }
    // 3.
    TimerPinow = new QTimer(this);
    TimerPinow->setObjectName(QStringLiteral("TimerPinow"));
    TimerPinow->setInterval(150);
    connect(TimerPinow, &QTimer::timeout, this, [this] { PinPaneluTimerTimer(); });
    TimerPinow->start();
    // 4.
    UstawPodpowiedziPinow();
    // The theme switch redraws the pins' glyphs, besides what it drew before.
    MotywHooks.rysujGlify = [this, wczesniej = MotywHooks.rysujGlify] {
        if (wczesniej) wczesniej();
        for (int i = 0; i < kIlePaneliBocznych; ++i) RysujGlifPinu(i);
    };
}

void UstawPodpowiedziPinow()
{
    if (!Form25) return;
    const QString pin = assistant::WybierzTekstJezyka(
        QStringLiteral("Zwijaj panel do belki, gdy mysz odjedzie (autoukrywanie)"),
        QStringLiteral("Auto-hide: collapse the panel to a bar when the mouse moves away"));
    const QString belka = assistant::WybierzTekstJezyka(QStringLiteral("Rozwin panel"), QStringLiteral("Expand the panel"));
    for (int i = 0; i < kIlePaneliBocznych; ++i) {
        if (QToolButton* p = Form25->PrzyciskiPinow[size_t(i)]) p->setToolTip(pin);
        if (QFrame* b = Form25->BelkiPaneli[size_t(i)]) b->setToolTip(belka);
    }
}

void TForm25::RysujGlifPinu(int i)
{
    if (i < 0 || i >= kIlePaneliBocznych || !PrzyciskiPinow[size_t(i)]) return;
    QPixmap glif(15, 15);
    glif.fill(Qt::transparent);
    QPainter p(&glif);
    p.setPen(QPen(CiemnyMotyw ? Qt::white : Qt::black, 2));
    p.drawPolyline(QPolygon({{7, 4}, {4, 7}, {7, 11}}));
    p.drawPolyline(QPolygon({{10, 4}, {7, 7}, {10, 11}}));
    p.end();
    PrzyciskiPinow[size_t(i)]->setIcon(QIcon(glif));
}

void TForm25::ZapiszPinyPaneli()
{
    ::ZapiszPinyPaneli();
}

void TForm25::PinPaneluClick(int i)
{
    if (i < 0 || i >= kIlePaneliBocznych || !PrzyciskiPinow[size_t(i)]) return;
    TPanelBoczny& s = PaneleBoczne[size_t(i)];
    s.Przypiety = !PrzyciskiPinow[size_t(i)]->isChecked();
    ZapiszPinyPaneli();
    if (s.Przypiety && s.Zwiniety) RozwinPanel(i);
    s.Licznik = 0;
}

void TForm25::PinBelkaClick(int i)
{
    if (i >= 0 && i < kIlePaneliBocznych && PaneleBoczne[size_t(i)].Zwiniety) RozwinPanel(i);
}

void TForm25::ZwinPanel(int i)
{
    if (i < 0 || i >= kIlePaneliBocznych) return;
    QWidget* panel = PanelePinow[size_t(i)];
    QFrame* belka = BelkiPaneli[size_t(i)];
    TPanelBoczny& s = PaneleBoczne[size_t(i)];
    if (!panel || !belka || s.Zwiniety || !panel->isVisible()) return;
    const TBelka b = GeometriaBelki(panel->geometry(), centralWidget()->width());
    belka->setGeometry(b.prostokat);
    QLabel* etykieta = EtykietyBelek[size_t(i)];
    etykieta->setText(b.prawa ? QStringLiteral("«") : QStringLiteral("»"));
    QPalette pal = belka->palette();
    pal.setColor(QPalette::Window, CiemnyMotyw ? QColor(64, 64, 64) : QApplication::palette().color(QPalette::Button));
    belka->setPalette(pal);
    QPalette palE = etykieta->palette();
    palE.setColor(QPalette::WindowText, CiemnyMotyw ? Qt::white : Qt::black);
    etykieta->setPalette(palE);
    etykieta->setGeometry(1, belka->height() / 2 - 10, belka->width() - 2, 20);
    panel->hide();
    belka->show();
    belka->raise();
    s.Zwiniety = true;
    s.Licznik = 0;
}

void TForm25::RozwinPanel(int i)
{
    if (i < 0 || i >= kIlePaneliBocznych) return;
    QWidget* panel = PanelePinow[size_t(i)];
    QFrame* belka = BelkiPaneli[size_t(i)];
    TPanelBoczny& s = PaneleBoczne[size_t(i)];
    if (!panel || !belka || !s.Zwiniety) return;
    panel->move(PolozenieRozwinietego(belka->geometry(), panel->size(), centralWidget()->width()));
    belka->hide();
    panel->show();
    panel->raise();
    s.Zwiniety = false;
    s.Licznik = 0;
}

void TForm25::PinPaneluTimerTimer()
{
    const QPoint wskaznik = PozycjaWskaznikaPinow ? PozycjaWskaznikaPinow() : QCursor::pos();
    QWidget* fokus = FokusPinow ? FokusPinow() : QApplication::focusWidget();
    for (int i = 0; i < kIlePaneliBocznych; ++i) {
        QWidget* panel = PanelePinow[size_t(i)];
        QFrame* belka = BelkiPaneli[size_t(i)];
        if (!panel || !belka) continue;
        TWidokPanelu w;
        w.panelWidoczny = panel->isVisible();
        w.belkaWidoczna = belka->isVisible();
        w.wskaznikNaBelce = WskaznikWPoblizu(belka->mapFromGlobal(wskaznik), belka->size(), 0);
        // The keyboard focus keeps a panel open while it is in a field that takes
        // typing (an edit, a spin box); a list that merely holds the window's
        // first focus does not.
        const bool pisze = fokus && fokus->testAttribute(Qt::WA_InputMethodEnabled);
        w.blisko = WskaznikWPoblizu(panel->mapFromGlobal(wskaznik), panel->size(), 4) ||
                   (pisze && (fokus == panel || panel->isAncestorOf(fokus)));
        switch (KrokPanelu(PaneleBoczne[size_t(i)], w)) {
        case TAkcjaPanelu::Zwin: ZwinPanel(i); break;
        case TAkcjaPanelu::Rozwin:
            PaneleBoczne[size_t(i)].Zwiniety = true;
            RozwinPanel(i);
            break;
        case TAkcjaPanelu::AnulujZwiniecie: belka->hide(); break;
        case TAkcjaPanelu::Nic: break;
        }
    }
    // The process table auto-hides while the chart shows.
    if (!Image1 || !Image1->isVisible()) return;
    try {
        const QPoint p = Image1->mapFromGlobal(wskaznik);
        TNakladkaAutoukrywana tabela{TabelaAutoUkrywanie, TabelaZwinieta, LicznikTabeli};
        // The collapsed table's tab, as the refresh drew it.
        const bool zmiana = KrokNakladki(tabela, StanOknaGlownego.ProstokatTabeli, ObszaryTabeli.uchwytZwinietej.qrect(), p,
                                         IlePrzemian > 0 && !PrzesuwanieTabeli);
        LicznikTabeli = tabela.Licznik;
        if (zmiana) {
            TabelaZwinieta = tabela.Zwinieta;
            FormActivate();
        }
    } catch (...) {
    }
}

// ---- the panels' close buttons -------------------------------------------------

void TForm25::BitBtn28Click()
{
    // The point panel's "X": the settings' point-panel box, the panel follows.
    const bool pokaz = !UstawieniaWykresu.CheckBox22;
    UstawieniaWykresu.CheckBox22 = pokaz;
    StanOknaGlownego.GroupBox3Widoczny = pokaz;
    GroupBox3->setVisible(pokaz);
}

// ---- dragging the point panel and the group boxes ---------------------------------

void TForm25::UstawPrzeciaganieGrupy(QWidget* grupa)
{
    if (!Gotowa(grupa)) return;
    grupa->setProperty("GrupaPrzesuwana", true);
    grupa->setCursor(Qt::SizeAllCursor);
    grupa->installEventFilter(Filtr(this));
}

void TForm25::UstawPrzeciaganieGrup()
{
    for (const auto& g : kGrupy) UstawPrzeciaganieGrupy(findChild<QWidget*>(QLatin1String(g.nazwa)));
    if (GroupBox3) {
        GroupBox3->setCursor(Qt::SizeAllCursor);
        GroupBox3->installEventFilter(Filtr(this));
    }
}

void TForm25::GBUniwersalnyMouseDown(QWidget* grupa, QPoint globalnie)
{
    PrzesuwanaGrupa = grupa;
    PunktChwytuGrupy = globalnie;
    grupa->setCursor(Qt::SizeAllCursor);
}

void TForm25::GBUniwersalnyMouseMove(QWidget* grupa, Qt::MouseButtons przyciski, QPoint globalnie)
{
    if (PrzesuwanaGrupa != grupa || !(przyciski & Qt::LeftButton)) {
        grupa->setCursor(Qt::SizeAllCursor);
        return;
    }
    const QPoint d = globalnie - PunktChwytuGrupy;
    PunktChwytuGrupy = globalnie;
    grupa->move(grupa->pos() + d);
    if (grupa == GroupBox3) {
        // The point panel stays inside the window and remembers its place.
        UtrzymajKontrolkeWOknie(GroupBox3);
        PanelPunktowX = GroupBox3->x();
        PanelPunktowY = GroupBox3->y();
        // Where the user lets it go it stays, whatever it lies over.
        GroupBox3->setProperty("PolozenieZapamietane", true);
    } else {
        grupa->setProperty("PolozenieZapamietane", true);
    }
}

void TForm25::GBUniwersalnyMouseUp(QWidget* grupa)
{
    if (PrzesuwanaGrupa != grupa) return;
    PrzesuwanaGrupa = nullptr;
    // A moved group box is part of the chart's look: closing asks about saving.
    if (grupa != GroupBox3) WykresZmieniony = true;
}

// ---- stored places of the group boxes -------------------------------------------

void TForm25::ZapiszPolozeniaGrup()
{
    platform::SettingsStore r;
    if (!r.OpenKey(kKluczProgramu, true)) return;
    for (const auto& g : kGrupy) {
        auto* w = findChild<QWidget*>(QLatin1String(g.nazwa));
        if (!Gotowa(w)) continue;
        // Where it shows: at the next start a stored place stays as it is, so a
        // box the spreading moved keeps the free place it found.
        r.WriteString(QStringLiteral("GB_%1_X").arg(g.numer), QString::number(w->x()));
        r.WriteString(QStringLiteral("GB_%1_Y").arg(g.numer), QString::number(w->y()));
    }
    r.CloseKey();
}

void TForm25::WczytajPolozeniaGrup()
{
    platform::SettingsStore r;
    if (!r.OpenKeyReadOnly(kKluczProgramu)) return;
    for (const auto& g : kGrupy) {
        auto* w = findChild<QWidget*>(QLatin1String(g.nazwa));
        if (!Gotowa(w)) continue;
        const std::optional<QPoint> p = PolozenieGrupyZTekstu(r.ReadString(QStringLiteral("GB_%1_X").arg(g.numer)),
                                                              r.ReadString(QStringLiteral("GB_%1_Y").arg(g.numer)), w->pos());
        if (!p) continue;
        w->move(PolozenieGrupyWOknie(*p, w->size(), centralWidget()->size()));
        w->setProperty("PolozenieZapamietane", true);
    }
}

void TForm25::UstawKursorStrzalkiDzieci(QWidget* panel)
{
    if (!panel) return;
    for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setCursor(Qt::ArrowCursor);
}

// ---- the floating panels' release and the window's size ---------------------------

void TForm25::Panel4MouseUp()
{
    if (!PrzeciaganiePanelu) return;
    PrzeciaganiePanelu = false;
    FormActivate();
}

void TForm25::Panel5MouseUp()
{
    // The chart keeps its protractor clear of the toolbox where it was let go.
    ZapiszPolozeniaPaneli();
    if (!PrzeciaganiePanelu) return;
    PrzeciaganiePanelu = false;
    FormActivate();
}

void TForm25::WMSize()
{
    try {
        if (isMinimized()) {
            // It comes back at the full size of its monitor.
            int w = 0, h = 0;
            GetCurrentMonitorDimensions(w, h);
            if (w > 0 && h > 0) setGeometry(QRect(normalGeometry().left(), 0, w, h));
        } else if (isMaximized()) {
            FormActivate();
        }
    } catch (...) {
    }
}

// ---- the section-picture palette ----------------------------------------------------

namespace {

// The twelve section buttons: designed hint (language line 1482 + index) and
// the image name the assistant's commands match a section word against.
const struct {
    const char* podpowiedz;
    const char* nazwaObrazu;
} kSekcje[12] = {
    {"WSTAW CZERPNIĘ POWIETRZA", "CZERPNIA/WYRZUTNIA"},
    {"WSTAW CHŁODNICĘ POWIETRZA", "CHŁODNICA"},
    {"WSTAW NAGRZEWNICĘ POWIETRZA", "NAGRZEWNICA"},
    {"WSTAW KOMORĘ MIESZANIA", "KOMORA MIESZANIA"},
    {"WSTAW KRZYŻOWY WYMIENNIK ODZYSKU CIEPŁA", "ODZYSK KRZYŻOWY"},
    {"WSTAW OBROTOWY WYMIENNIK ODZYSKU CIEPŁA", "ODZYSK OBROTOWY"},
    {"WSTAW CHŁODNICĘ ADIABATYCZNĄ", "CHŁODNICA ADIABATYCZNA"},
    {"WSTAW NAWILŻACZ ADIABATYCZNY", "NAWILŻACZ ADIABATYCZNY"},
    {"WSTAW NAWILŻACZ PAROWY", "NAWILŻACZ PAROWY"},
    {"WSTAW OSUSZACZ ADSORBCYJNY", "OSUSZACZ ADSORPBCYJNY"},
    {"WSTAW NAWIEWNIK POWIETRZA", "NAWIEWNIK"},
    {"WSTAW SYMBOL POMIESZCZENIA", "POMIESZCZENIE"},
};

// The control `nazwa` of the window made real in `rodzic`: the language's
// placeholder when there is one, else a new control of type T.
template <class T>
T* KontrolkaPalety(TForm25* okno, QWidget* rodzic, const QString& nazwa)
{
    T* w = okno->findChild<T*>(nazwa);
    if (!w) {
        w = new T(rodzic);
        w->setObjectName(nazwa);
    } else if (w->parentWidget() != rodzic) {
        w->setParent(rodzic);
    }
    w->setProperty("VyNiegotowe", false);
    w->show();
    return w;
}

}  // namespace

void TForm25::PodepnijPanele()
{
    // The section palette at its designed place and size.
    GroupBox7->setTitle(QStringLiteral("SECTION IMAGES"));
    GroupBox7->setGeometry(168, 49, 868, 95);
    GroupBox7->setCursor(Qt::SizeAllCursor);
    for (int k = 0; k < 12; ++k) {
        auto* b = KontrolkaPalety<QToolButton>(this, GroupBox7, QStringLiteral("SpeedButton%1").arg(12 + k));
        b->setGeometry(8 + 67 * k, 16, 65, 65);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(QString::fromUtf8(kSekcje[k].podpowiedz));
        b->setProperty("NazwaObrazu", QString::fromUtf8(kSekcje[k].nazwaObrazu));
        disconnect(b, &QToolButton::clicked, this, nullptr);
        connect(b, &QToolButton::clicked, this, [this, k] { WstawZdjecieSekcji(k); });
    }
    // "+", "-", "X" and "CL" beside them, two by two.
    const struct {
        const char* nazwa;
        const char* podpis;
        QPoint miejsce;
    } male[] = {{"BitBtn19", "+", {814, 16}}, {"BitBtn20", "-", {840, 16}}, {"BitBtn21", "X", {814, 50}},
                {"BitBtn22", "CL", {840, 50}}};
    for (const auto& m : male) {
        auto* b = KontrolkaPalety<QPushButton>(this, GroupBox7, QLatin1String(m.nazwa));
        b->setText(QString::fromLatin1(m.podpis));
        b->setGeometry(QRect(m.miejsce, QSize(24, 28)));
    }
    // "+" and "-" resize every chart picture, "CL" clears them ("X" below).
    const std::pair<const char*, void (TForm25::*)()> polecenia[] = {
        {"BitBtn19", &TForm25::BitBtn19Click}, {"BitBtn20", &TForm25::BitBtn20Click}, {"BitBtn22", &TForm25::BitBtn22Click}};
    for (const auto& [nazwa, polecenie] : polecenia)
        if (auto* b = findChild<QPushButton*>(QLatin1String(nazwa))) {
            disconnect(b, &QPushButton::clicked, this, nullptr);
            connect(b, &QPushButton::clicked, this, [this, polecenie] { (this->*polecenie)(); });
        }
    if (auto* x = findChild<QPushButton*>(QStringLiteral("BitBtn21"))) {
        x->setToolTip(QStringLiteral("ZAMKNIJ PASEK"));
        disconnect(x, &QPushButton::clicked, this, nullptr);
        connect(x, &QPushButton::clicked, this, [this] { CheckBox(2)->setChecked(false); });
    }
    GroupBox7->setVisible(CheckBox(2)->isChecked());
    // The point panel's "X" at its top right, outside its layout.
    auto* x = KontrolkaPalety<QPushButton>(this, GroupBox3, QStringLiteral("BitBtn28"));
    x->setText(QStringLiteral("X"));
    x->resize(22, 20);
    disconnect(x, &QPushButton::clicked, this, nullptr);
    connect(x, &QPushButton::clicked, this, [this] { BitBtn28Click(); });
    GroupBox3->installEventFilter(Filtr(this));
    UlozZamknieciePaneluPunktow();
}

void TForm25::UlozZamknieciePaneluPunktow()
{
    // The "X" at the panel's top right, its pin beside it, whatever the panel's width.
    auto* x = findChild<QPushButton*>(QStringLiteral("BitBtn28"));
    if (!x || x->parentWidget() != GroupBox3) return;
    x->move(GroupBox3->width() - x->width() - 4, 2);
    x->raise();
    if (QToolButton* pin = PrzyciskiPinow[1]) {
        pin->move(PolozeniePinu(x->geometry()));
        pin->raise();
    }
}

void TForm25::CheckBox2Click()
{
    GroupBox7->setVisible(CheckBox(2)->isChecked());
    UstawieniaWykresu.CheckBox28 = CheckBox(2)->isChecked();
}

void TForm25::WstawZdjecieSekcji(int k)
{
    if (k < 0 || k >= 12 || !Form26) return;
    QLabel* zdjecie = Form26->Zdjecia[size_t(k)];
    if (!zdjecie || zdjecie->pixmap().isNull()) return;
    const QImage obraz = zdjecie->pixmap().toImage();
    auto* przycisk = findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(12 + k));
    if (!przycisk) return;
    // The picture at its natural size, smaller on a screen below the designed
    // density, under the clicked button and 150 px below the palette's top.
    const double skala = logicalDpiX() / 96.0;
    const int maksSzer = int(std::nearbyint(obraz.width() * skala));
    const int maksWys = int(std::nearbyint(obraz.height() * skala));
    const QPoint miejsce = Image1->mapFrom(centralWidget(), QPoint(GroupBox7->x() + przycisk->x(), GroupBox7->y() + 150));
    WstawObrazNaWykres(obraz, maksSzer, maksWys, miejsce.x(), miejsce.y());
    FormActivate();
}

