// The main window's launchers: the menu items and bar buttons that open a
// calculator or dialog modally or do one small job, the chart's pop-up menu,
// the calculators, balance and link bars, and the legend and close panels.
#include "mainwindow/ui/main_window.h"

#include "ahu/ui/ahu_windows.h"
#include "calculators/ui/calculator_windows.h"
#include "calculators/ui/pressure_loss_window.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/cursor_readout.h"
#include "chart/point_commands.h"
#include "chart/point_library.h"
#include "core/language_table.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/point_library_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "energy/shared_values.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "network/ui/network_welcome_window.h"
#include "network/ui/pipe_calculator_window.h"
#include "shell/ui/window_helpers.h"
#include "simulation/ui/simulation_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The control of that name made ready for use: a stand-in left by the language
// step loses its mark; a missing one is made. It goes into `uklad`.
template <class T>
T* Kontrolka(TForm25* okno, const QString& nazwa, QLayout* uklad, const QString& tekst = {})
{
    T* k = okno->findChild<T*>(nazwa);
    if (!k) {
        k = new T(okno->centralWidget());
        k->setObjectName(nazwa);
    }
    k->setProperty("VyNiegotowe", QVariant());
    if constexpr (std::is_base_of_v<QAbstractButton, T>)
        if (!tekst.isEmpty()) k->setText(tekst);
    if constexpr (std::is_base_of_v<QGroupBox, T>)
        if (!tekst.isEmpty()) k->setTitle(tekst);
    if (uklad) uklad->addWidget(k);
    k->show();
    return k;
}

// A menu item of that name made usable and tied to its handler.
void Pozycja(TForm25* okno, const char* nazwa, std::function<void()> obsluga, QMenu* menu = nullptr)
{
    QAction* a = okno->findChild<QAction*>(QString::fromLatin1(nazwa));
    if (!a) {
        a = new QAction(QString::fromLatin1(nazwa), okno);
        a->setObjectName(QString::fromLatin1(nazwa));
    }
    a->setProperty("VyNiegotowe", QVariant());
    a->setToolTip(QString());
    a->setEnabled(true);
    if (menu) menu->addAction(a);
    QObject::connect(a, &QAction::triggered, okno, [obsluga = std::move(obsluga)] { obsluga(); });
}

}  // namespace

void TForm25::PodepnijPoleceniaIPaski()
{
    if (!PytanieTakNieAnuluj)
        PytanieTakNieAnuluj = [this](const QString& tytul, const QString& tekst) {
            return int(QMessageBox::question(this, tytul, tekst,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                             QMessageBox::Cancel));
        };
    if (!PytanieOKAnuluj)
        PytanieOKAnuluj = [this](const QString& tytul, const QString& tekst) {
            return QMessageBox::question(this, tytul, tekst, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
                   == QMessageBox::Ok;
        };
    // The window closing ends the program, even with other windows still open.
    if (!ZakonczAplikacje) ZakonczAplikacje = [] { QCoreApplication::exit(0); };
    if (!Czekaj)
        Czekaj = [](int ms) {
            QEventLoop petla;
            QTimer::singleShot(ms, &petla, &QEventLoop::quit);
            petla.exec();
        };
    // The windows are created after this one: each is looked up when clicked.
    const auto modalnie = [this](auto*& okno) {
        return std::function<void()>([this, &okno] {
            if (okno && PokazModalnie) PokazModalnie(okno);
        });
    };
    // ---- the main menu ----
    Pozycja(this, "Kalkulatorbilansupowietrza1", modalnie(calculators::Form7));
    Pozycja(this, "Kalkulatorelementwregulacyjnych1", modalnie(calculators::Form8));
    Pozycja(this, "KalkulatorbasenwVDI20892", modalnie(calculators::Form18));
    Pozycja(this, "Kalkulatorakustyczny1", modalnie(calculators::Form22));
    Pozycja(this, "Kalkulatorstratzyskwciepawkanale1", modalnie(calculators::Form24));
    Pozycja(this, "Zyskiciepaodpowierzchniwody1", modalnie(calculators::Form11));
    Pozycja(this, "Zyskiciepaodludzi1", modalnie(calculators::Form13));
    Pozycja(this, "Definiujpunktchodzenia2", [this] { Definiujpunktchodzenia2Click(); });
    Pozycja(this, "Lis1", [this] { Lis1Click(); });
    Pozycja(this, "Stronawwwprogramu1", [this] { Stronawwwprogramu1Click(); });
    PodepnijLogo();
    if (auto* pomoc = findChild<QMenu*>(QStringLiteral("Pomoc1"))) {
        if (!findChild<QAction*>(QStringLiteral("OnlineUsermnual25languages1"))) {
            QAction* a = pomoc->addAction(QStringLiteral("Online user manual (25 languages)"));
            a->setObjectName(QStringLiteral("OnlineUsermnual25languages1"));
        }
    }
    Pozycja(this, "OnlineUsermnual25languages1", [this] { OnlineUsermnual25languages1Click(); });

    // ---- the chart's pop-up menu and the picture menu of "POBIERZ WYKRES" ----
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pozycja(this, "DodajPunkt4", [this] { DodajPunkt4Click(); }, PopupMenu2);
    Pozycja(this, "Definiujpunktmieszania3", [this] { Dodajpunktmieszania1Click(); }, PopupMenu2);
    Pozycja(this, "Definiujpunktchodzenia4", [this] { Definiujpunktchodzenia4Click(); }, PopupMenu2);
    PopupMenu2->addAction(Edytujpunkt2);
    Pozycja(this, "Usupunkt2", [this] { Usupunkt1Click(); }, PopupMenu2);
    Pozycja(this, "DodajPrzemian1", modalnie(Form30), PopupMenu2);
    PopupMenu2->addAction(Dodajwspczynnikkierunkowy1);
    connect(Dodajwspczynnikkierunkowy1, &QAction::triggered, this, [this] { Wspkierunkowyprzemiany1Click(); });
    Pozycja(this, "Zapamitajpunktwbibliotece1", [this] { Zapamitajpunktwbibliotece1Click(); }, PopupMenu2);
    Pozycja(this, "Wczytajpunktzbiblioteki2", [this] { Wczytajpunktzbiblioteki2Click(); }, PopupMenu2);
    // Storing needs a point under the pointer: the hover enables it with the edit item.
    if (auto* a = findChild<QAction*>(QStringLiteral("Zapamitajpunktwbibliotece1"))) a->setEnabled(false);
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    Pozycja(this, "KOPIUJDOSCHOWKA1", [this] { KOPIUJDOSCHOWKA1Click(); }, PopupMenu4);
    Pozycja(this, "OTWRZIEDYTUJWPAINT1", [this] { OTWRZIEDYTUJWPAINT1Click(); }, PopupMenu4);
    for (const char* n : {"KOPIUJDOSCHOWKA1", "OTWRZIEDYTUJWPAINT1"})
        if (auto* a = findChild<QAction*>(QString::fromLatin1(n))) a->setText(QString::fromLatin1(n) == u"KOPIUJDOSCHOWKA1"
                                                                                    ? QStringLiteral("KOPIUJ DO SCHOWKA")
                                                                                    : QStringLiteral("OTWÓRZ I EDYTUJ W PAINT"));

    // "Wt" refreshes as "Ql" does.
    if (CheckBox(11)) connect(CheckBox(11), &QCheckBox::toggled, this, [this] { CheckBox6Click(); });

    // ---- the bars ----
    QWidget* c = centralWidget();
    const auto pasek = [this, c](QGroupBox*& pole, const char* nazwa, const QString& tytul) {
        pole = Kontrolka<QGroupBox>(this, QString::fromLatin1(nazwa), nullptr, tytul);
        if (pole->parentWidget() != c) pole->setParent(c);
        if (!pole->layout()) {
            auto* u = new QHBoxLayout(pole);
            u->setContentsMargins(3, 3, 3, 3);
            u->setSpacing(2);
        }
        return pole->layout();
    };
    QLayout* kalkulatory = pasek(GroupBox1, "GroupBox1", QStringLiteral("KALKULATORY"));
    QLayout* bilans = pasek(GroupBox2, "GroupBox2", QStringLiteral("BILANS"));
    QLayout* linki = pasek(GroupBox8, "GroupBox8", QStringLiteral("LINKI"));
    const struct {
        QLayout* uklad;
        const char* nazwa;
        const char* tekst;
        std::function<void()> obsluga;
    } przyciski[] = {
        {kalkulatory, "BitBtn2", "K.S.C.", [this] { Kalkulatorstratcinienia1Click(); }},
        {kalkulatory, "BitBtn3", "K.B.P.", modalnie(calculators::Form7)},
        {kalkulatory, "BitBtn4", "K.E.R.", modalnie(calculators::Form8)},
        {kalkulatory, "BitBtn5", "K.C.W.", modalnie(ahu::Form14)},
        {kalkulatory, "BitBtn6", "K.H.B.", modalnie(calculators::Form18)},
        {kalkulatory, "BitBtn9", "K.Z.E.", [this] {
             energy::NiezapisanyKZE = true;
             if (energy::Form21 && PokazModalnie) PokazModalnie(energy::Form21);
         }},
        {kalkulatory, "BitBtn10", "K.O.A", [this] { BitBtn10Click(); }},
        {kalkulatory, "BitBtn11", "K.W.P", modalnie(calculators::Form24)},
        {kalkulatory, "BitBtn25", "S.H.G", modalnie(calculators::Form51)},
        {kalkulatory, "BitBtn26", "FLOW", modalnie(network::Form58)},
        {bilans, "BitBtn7", "Z.C.W", modalnie(calculators::Form11)},
        {bilans, "BitBtn8", "Z.C.L.", modalnie(calculators::Form13)},
        {bilans, "BitBtn27", "K.C.W.", modalnie(ahu::Form14)},
        {linki, "BitBtn12", "Wiedza", [this] { BitBtn12Click(); }},
        {linki, "BitBtn15", "YouTube", [this] { BitBtn15Click(); }},
    };
    for (const auto& p : przyciski) {
        auto* b = Kontrolka<QPushButton>(this, QString::fromLatin1(p.nazwa), p.uklad, QString::fromUtf8(p.tekst));
        // As wide as the caption: the bars share the top of the chart with the other panels.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
        connect(b, &QPushButton::clicked, this, [o = p.obsluga] { o(); });
    }
    for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox8}) g->adjustSize();
    GroupBox1->move(GroupBox4->geometry().right() + 8, 2);
    GroupBox2->move(GroupBox1->geometry().right() + 8, 2);
    GroupBox8->move(GroupBox2->geometry().right() + 8, 2);

    // ---- the point panel's buttons ----
    QLayout* panel = GroupBox3->layout();
    // Captions and hints as designed; the language step gives them in the chosen language.
    auto* lista1 = Kontrolka<QPushButton>(this, QStringLiteral("Button1"), nullptr, QStringLiteral("LISTA PRZEMIAN"));
    auto* lista2 = Kontrolka<QPushButton>(this, QStringLiteral("Button2"), nullptr, QStringLiteral("LISTA WSP. KIER. PRZEMIAN"));
    lista1->setToolTip(QStringLiteral("Lista przemian wykresu"));
    lista2->setToolTip(QString::fromUtf8("Lista współczynników kierunkowych przemian"));
    auto* wykres = Kontrolka<QPushButton>(this, QStringLiteral("BitBtn14"), nullptr, QStringLiteral("POBIERZ WYKRES"));
    auto* ustawienia = Kontrolka<QPushButton>(this, QStringLiteral("BitBtn23"), nullptr, QStringLiteral("⚙"));
    // Two rows under the point tree: the two lists, then the picture and settings buttons.
    auto* pionowy = qobject_cast<QBoxLayout*>(panel);
    for (const auto& rzad : {std::array<QWidget*, 2>{lista1, lista2}, std::array<QWidget*, 2>{wykres, ustawienia}}) {
        auto* u = new QHBoxLayout;
        u->setSpacing(2);
        for (QWidget* w : rzad) {
            w->setParent(GroupBox3);
            u->addWidget(w);
            w->show();
        }
        if (pionowy) pionowy->addLayout(u);
    }
    connect(lista1, &QPushButton::clicked, this, [this] { Listaprzemian1Click(); });
    connect(lista2, &QPushButton::clicked, this, [this] { Lis1Click(); });
    connect(wykres, &QPushButton::clicked, this, [this] { BitBtn14Click(); });
    connect(ustawienia, &QPushButton::clicked, this, [this] {
        if (Form26 && PokazModalnie) PokazModalnie(Form26);
    });

    // ---- the read-out rows framed by Panel3, shown and hidden as one ----
    if (pionowy && EtykietyOdczytu[0]) {
        for (int i = 0; i < pionowy->count(); ++i) {
            auto* stary = qobject_cast<QGridLayout*>(pionowy->itemAt(i)->layout());
            if (!stary || stary->indexOf(EtykietyOdczytu[0]) < 0) continue;
            auto* ramka = Kontrolka<QFrame>(this, QStringLiteral("Panel3"), nullptr);
            ramka->setParent(GroupBox3);
            ramka->setFrameShape(QFrame::Box);
            ramka->setLineWidth(1);
            auto* nowy = new QGridLayout(ramka);
            nowy->setContentsMargins(1, 0, 1, 0);
            nowy->setHorizontalSpacing(stary->horizontalSpacing());
            nowy->setVerticalSpacing(stary->verticalSpacing());
            const int wiersze = stary->rowCount(), kolumny = stary->columnCount();
            for (int r = 0; r < wiersze; ++r)
                for (int k = 0; k < kolumny; ++k) {
                    QLayoutItem* e = stary->itemAtPosition(r, k);
                    QWidget* w = e ? e->widget() : nullptr;
                    if (!w) continue;
                    stary->removeWidget(w);
                    w->setParent(ramka);
                    nowy->addWidget(w, r, k);
                    w->show();
                }
            pionowy->removeItem(stary);
            delete stary;
            pionowy->insertWidget(i, ramka);
            ramka->show();
            break;
        }
    }

    // ---- the legend (Panel1) and the close panel (Panel2 with "ZAMKNIJ"): floating
    // frames of the client area, kept clear of the other panels by RozsunPanele ----
    auto* legenda = Kontrolka<QFrame>(this, QStringLiteral("Panel1"), nullptr);
    legenda->setParent(c);
    legenda->setFrameShape(QFrame::StyledPanel);
    legenda->setAutoFillBackground(true);
    QFont drobna = legenda->font();
    drobna.setPointSizeF(std::max(6.0, drobna.pointSizeF() - 1.5));
    legenda->setFont(drobna);
    if (!legenda->layout()) {
        auto* u = new QGridLayout(legenda);
        u->setContentsMargins(4, 2, 4, 2);
        u->setVerticalSpacing(0);
        // Each row: a sample in the line's colour (for the coloured lines) and
        // the line's name (the language step and the refresh give the texts).
        const struct { const char* probka; const char* podpis; const char* tekst; } wiersze[] = {
            {"Label43", "Label42", "Entalpia [kJ/kg]"},
            {"Label45", "Label44", "Gęstość [kg/m³]"},
            {"Label47", "Label48", "Wilgotność względna [%]"},
            {nullptr, "Label46", "Temperatura termometru suchego [°C]"},
            {nullptr, "Label50", "Zawartość wilgoci [g/kg]"},
            {nullptr, "Label49", "WYKRES h-x POWIETRZA WILGOTNEGO"},
        };
        // Two columns of three rows: the legend stays low enough to find a free place.
        int n = 0;
        for (const auto& w : wiersze) {
            const int r = n % 3, k = 2 * (n / 3);
            if (w.probka) {
                auto* p = Kontrolka<QLabel>(this, QString::fromLatin1(w.probka), nullptr);
                p->setParent(legenda);
                p->setText(QStringLiteral("———"));
                u->addWidget(p, r, k);
                p->show();
            }
            auto* l = Kontrolka<QLabel>(this, QString::fromLatin1(w.podpis), nullptr);
            l->setParent(legenda);
            if (l->text().isEmpty()) l->setText(QString::fromUtf8(w.tekst));
            u->addWidget(l, r, k + 1);
            l->show();
            ++n;
        }
    }
    legenda->adjustSize();
    auto* zamykanie = Kontrolka<QFrame>(this, QStringLiteral("Panel2"), nullptr);
    zamykanie->setParent(c);
    if (!zamykanie->layout()) {
        auto* u = new QHBoxLayout(zamykanie);
        u->setContentsMargins(0, 0, 0, 0);
    }
    auto* zamknij = Kontrolka<QPushButton>(this, QStringLiteral("BitBtn1"), zamykanie->layout(), QStringLiteral("ZAMKNIJ"));
    connect(zamknij, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    zamykanie->adjustSize();
    // Bottom left of the client area, above the option strip, until RozsunPanele moves them.
    legenda->move(24, std::max(2, c->height() - kWysokoscPaskaOpcji - legenda->height() - zamykanie->height() - 30));
    zamykanie->move(24, legenda->geometry().bottom() + 4);
    legenda->show();
    zamykanie->show();
    GroupBox3->adjustSize();
}

void TForm25::DopasujPaneleDoPodpisow()
{
    // A translated caption is often longer than the designed one; the text is never cut.
    for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox8}) {
        if (!g) continue;
        for (QPushButton* b : g->findChildren<QPushButton*>())
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 14);
        g->adjustSize();
    }
    // Panels only grow: a size the user or the layout gave them stays when it is enough.
    for (QWidget* p : {static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(Panel5)}) {
        if (!p || !p->layout()) continue;
        // The new captions' sizes now, not at the next turn of the event loop.
        p->layout()->activate();
        const QSize potrzeba = p->sizeHint();
        if (potrzeba.width() > p->width() || potrzeba.height() > p->height())
            p->resize(std::max(p->width(), potrzeba.width()), std::max(p->height(), potrzeba.height()));
        p->layout()->activate();
    }
}

void TForm25::Definiujpunktchodzenia2Click() { SpeedButton4Click(); }
void TForm25::Definiujpunktchodzenia4Click() { SpeedButton3Click(); }

void TForm25::Lis1Click()
{
    if (Form2 && PokazModalnie) PokazModalnie(Form2);
}

void TForm25::DodajPunkt4Click()
{
    NowyPunkt = true;
    if (Form29 && PokazModalnie) PokazModalnie(Form29);
}

void TForm25::BitBtn10Click()
{
    if (Image4) Image4->hide();
    if (calculators::Form22 && PokazModalnie) PokazModalnie(calculators::Form22);
}

void TForm25::Wczytajpunktzbiblioteki2Click()
{
    // An error raised by the library window does not reach the main window.
    try {
        if (Form5 && PokazModalnie) PokazModalnie(Form5);
    } catch (...) {
    }
}

void TForm25::Zapamitajpunktwbibliotece1Click()
{
    if (PunktPodKursorem < 1 || PunktPodKursorem > IlePunktow) return;
    QString blad;
    if (!DopiszDoBibliotekiPunktow(Wykres.Punkty[PunktPodKursorem], &blad)) {
        if (Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
        return;
    }
    if (Komunikat)
        Komunikat(QStringLiteral("VY GRAF"),
                  core::TekstJezyka(118, QStringLiteral("Punkt został zapisany w bibliotece punktów.")));
}

void TForm25::BitBtn22Click()
{
    // The pictures go as an undo rebuild lets them go: their controls freed and
    // their cache indexes dropped; the cached sources stay, so undo brings them back.
    OdtworzObrazyWykresu(nullptr, 0);
    OdznaczObraz();
    for (int i = 1; i <= MaksObrazow; ++i) ZaznaczoneObrazy[i] = false;
    FormActivate();
}

void TForm25::Button3Click()
{
    // Without an owner, modally, and freed when closed.
    auto okno = std::make_unique<network::TForm57>(nullptr);
    if (PokazModalnie) PokazModalnie(okno.get());
}
