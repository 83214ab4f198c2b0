// Main window: the chart click that turns the air state under the pointer into
// a named point (or ends the point-move mode), and the point commands of the
// point tree and the menus: add, edit and delete a point, define a process and
// list the processes. The tables change through the chart's point commands.
#include "mainwindow/ui/main_window.h"
#include "shell/ui/window_helpers.h"

#include "analysis/new_chart.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/user_zones.h"
#include "chart/point_commands.h"
#include "chart/point_labels.h"
#include "chart/process_kinds.h"
#include "chart/protractor.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/mixing_point_window.h"
#include "dialogs/ui/point_definition_dialog.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_list_window.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

namespace {

// Turns a release of the left button on the chart image or its overlay into a
// click that runs after the window's own release handler. It sees the release
// before that handler, so it can tell whether the release dropped a moved point.
class KlikniecieWykresu : public QObject {
public:
    explicit KlikniecieWykresu(TForm25* okno) : QObject(okno), okno_(okno) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(zdarzenie);
            wcisniety_ = e->button() == Qt::LeftButton ? obiekt : nullptr;
            // A press the protractor or the map legend takes is no click on the chart.
            const QPoint p = e->position().toPoint();
            if (wcisniety_ && (CzyKursorNaKatomierzu(p.x(), p.y()) || StanOknaGlownego.ProstokatLegendy.contains(p)))
                PominKlikniecie = true;
        } else if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(zdarzenie);
            if (e->button() == Qt::LeftButton && wcisniety_ == obiekt) {
                okno_->KlikPoPrzesunieciuPunktu = PrzesuwaniePunktu;
                const QPoint poz = e->position().toPoint();
                if (!PrzesuwaniePunktu && ZnajdzPunktPodKursorem(poz.x(), poz.y()) > 0) {
                    // On a point the click may be the first half of a double click.
                    pozycja_ = poz;
                    okno_->OdlozoneKlikniecie->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
                } else {
                    QTimer::singleShot(0, okno_, [o = okno_, poz] { o->Image1Click(poz); });
                }
            }
            wcisniety_ = nullptr;
        } else if (zdarzenie->type() == QEvent::MouseButtonDblClick) {
            // The double click takes the place of the click still waiting.
            if (static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) okno_->OdlozoneKlikniecie->stop();
        }
        return false;
    }

public:
    QPoint pozycja_;

private:
    TForm25* okno_;
    QObject* wcisniety_ = nullptr;
};

template <class T>
T* Kontrolka(QObject* okno, const char* nazwa)
{
    return okno ? okno->findChild<T*>(QString::fromLatin1(nazwa)) : nullptr;
}

void UstawTekst(QObject* okno, const char* nazwa, const QString& tekst)
{
    if (auto* e = Kontrolka<QLineEdit>(okno, nazwa)) e->setText(tekst);
}

void Zaznacz(QObject* okno, const char* nazwa, bool stan)
{
    if (auto* b = Kontrolka<QAbstractButton>(okno, nazwa)) b->setChecked(stan);
}

// Label radios of the point data dialog in the order below, right, above, left.
constexpr const char* kRadiaOpisuForm29[4] = {"RadioButton1", "RadioButton2", "RadioButton5", "RadioButton6"};

int IndeksDomyslnegoOpisu()
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    return u.RadioButton2 ? 1 : u.RadioButton3 ? 2 : u.RadioButton4 ? 3 : 0;
}

}  // namespace

void TForm25::PodepnijPoleceniaPunktowIProjektu()
{
    if (TreeView1) return;
    if (!PokazModalnie) PokazModalnie = [](QDialog* d) { d->exec(); };
    if (!WybierzPlik) WybierzPlik = [this](int rodzaj, const QString& folder) { return OknoPliku(rodzaj, folder); };

    TreeView1 = new QTreeView(GroupBox3);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setModel(&DrzewoPunktow());
    TreeView1->setMaximumHeight(120);
    if (GroupBox3->layout()) GroupBox3->layout()->addWidget(TreeView1);
    connect(TreeView1, &QTreeView::clicked, this, [this] { TreeView1Click(); });
    connect(TreeView1, &QTreeView::doubleClicked, this, [this] { TreeView1DblClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& tekst, void (TForm25::*h)()) {
        auto* a = new QAction(tekst, this);
        if (menu) menu->addAction(a);
        a->setObjectName(QString::fromLatin1(nazwa));
        if (h) connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    Edytujpunkt1 = pozycja(PopupMenu1, "Edytujpunkt1", QStringLiteral("Edytuj punkt"), &TForm25::TreeView1DblClick);
    Usupunkt1 = pozycja(PopupMenu1, "Usupunkt1", QStringLiteral("Usuń punkt"), &TForm25::Usupunkt1Click);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(TreeView1->viewport()->mapToGlobal(p)); });
    if (Edytujpunkt2) connect(Edytujpunkt2, &QAction::triggered, this, [this] { TreeView1DblClick(); });

    QMenu* punkty = menuBar()->addMenu(QStringLiteral("Punkty"));
    punkty->setObjectName("Dodajpunkt1");
    Dodajpunkt2 = pozycja(punkty, "Dodajpunkt2", QStringLiteral("Dodaj punkt dowolny"), &TForm25::Dodajpunkt2Click);
    Definiujprzemian1 = pozycja(punkty, "Definiujprzemian1", QStringLiteral("Definiuj przemianę"), &TForm25::Definiujprzemian1Click);
    Listaprzemian1 = pozycja(punkty, "Listaprzemian1", QStringLiteral("Lista przemian"), &TForm25::Listaprzemian1Click);
    Wspkierunkowyprzemiany1 = pozycja(punkty, "Wspkierunkowyprzemiany1", QStringLiteral("Współczynnik kierunkowy przemiany"),
                                      &TForm25::Wspkierunkowyprzemiany1Click);
    dialogs::DodajPunktGlowny = [this] { Dodajpunkt2Click(); };
    UstawDostepnosc(Wspkierunkowyprzemiany1, IlePunktow > 0 && !Wykres.Punkty[1].Nazwa.isEmpty());

    // The project items open the File menu, above its exit item.
    QMenu* plik = menuBar()->findChild<QMenu*>(QStringLiteral("PLIK1"));
    if (!plik) plik = menuBar()->addMenu(QStringLiteral("Plik"));
    const struct {
        QAction** cel;
        const char* nazwa;
        const char* tekst;
        QKeySequence skrot;
        void (TForm25::*h)();
    } projekt[] = {
        {&Nowy1, "Nowy1", "Nowy", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm25::Nowy1Click},
        {&Otwrz1, "Otwrz1", "Otwórz", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm25::Otwrz1Click},
        {&Za, "Za", "Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm25::ZaClick},
        {&Zapisz1, "Zapisz1", "Zapisz jako", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &TForm25::Zapisz1Click},
        {&Zapiszjakoobraz1, "Zapiszjakoobraz1", "Zapisz jako obraz", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O),
         &TForm25::Zapiszjakoobraz1Click},
        {&Ustawieniawydruku1, "Ustawieniawydruku1", "Ustawienia wydruku", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
         &TForm25::Ustawieniawydruku1Click},
        {&Drukuj1, "Drukuj1", "Drukuj", QKeySequence(Qt::CTRL | Qt::Key_P), &TForm25::Drukuj1Click},
    };
    QAction* przed = plik->actions().isEmpty() ? nullptr : plik->actions().first();
    for (const auto& p : projekt) {
        QAction* a = pozycja(nullptr, p.nazwa, QString::fromUtf8(p.tekst), p.h);
        a->setShortcut(p.skrot);
        plik->insertAction(przed, a);
        *p.cel = a;
    }
    if (przed) plik->insertSeparator(przed);

    auto* klik = new KlikniecieWykresu(this);
    OdlozoneKlikniecie = new QTimer(this);
    OdlozoneKlikniecie->setSingleShot(true);
    connect(OdlozoneKlikniecie, &QTimer::timeout, this, [this, klik] { Image1Click(klik->pozycja_); });
    Image1->installEventFilter(klik);
    Image4->installEventFilter(klik);

    analysis::UstawNowyWykresAnalizy([this] { Nowy1Click(); });
}

void TForm25::OdswiezListyPunktow()
{
    WyczyscListePunktowForm31();
    WypelnijListePunktowForm31(IlePunktow);
    QStandardItemModel& drzewo = DrzewoPunktow();
    drzewo.removeRows(0, drzewo.rowCount());
    WypelnijDrzewoPunktow(IlePunktow);
}

void TForm25::Image1Click(QPoint poz)
{
    // The release that ended a point drag has already dropped the point where the
    // move preview showed it and refreshed; its click still runs the suppression
    // rules and marks the chart changed, but moves nothing again and names no point.
    const bool poPrzesunieciu = KlikPoPrzesunieciuPunktu;
    KlikPoPrzesunieciuPunktu = false;
    const TSkutekKlikniecia skutek = RozstrzygnijKlikniecie(poz);
    if (poPrzesunieciu) return;
    switch (skutek) {
    case TSkutekKlikniecia::Nic:
        return;
    case TSkutekKlikniecia::PrzesunPunkt:
        PrzesunPunktDoOdczytu(PrzesuwanyPunkt);
        PrzywrocKursorWykresu();
        FormActivate();
        return;
    case TSkutekKlikniecia::LimitPunktow:
        if (Komunikat) Komunikat(QStringLiteral("VY GRAF INFO"), KomunikatLimituPunktow());
        return;
    case TSkutekKlikniecia::NowyPunkt:
        break;
    }
    if (!Form27) return;
    // Presetting the label side is no pick by hand: no hint box about automatic placement.
    WypelnianieDanychPunktu = true;
    static const char* const kody[4] = {"_D", "_P", "_G", "_L"};
    Form27->UstawKodOpisu(QString::fromLatin1(kody[IndeksDomyslnegoOpisu()]));
    WypelnianieDanychPunktu = false;

    Image4->hide();
    PokazModalnie(Form27);
    Image4->show();
    const QString nazwa = Form27->Edit1->text();
    if (nazwa.isEmpty() || !Form27->Zaakceptowany) return;
    NowyPunkt = true;
    if (!DodajPunktZOdczytu(nazwa, Form27->KodOpisu())) return;
    OdswiezListyPunktow();
    if (Wspkierunkowyprzemiany1) Wspkierunkowyprzemiany1->setEnabled(!Wykres.Punkty[1].Nazwa.isEmpty());
    FormActivate();
}

void TForm25::Dodajpunkt2Click()
{
    NowyPunkt = true;
    static const char* const pola[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                                       "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};
    for (const char* p : pola) UstawTekst(Form29, p, QString());
    WypelnianieDanychPunktu = true;
    Zaznacz(Form29, kRadiaOpisuForm29[IndeksDomyslnegoOpisu()], true);
    WypelnianieDanychPunktu = false;
    if (Form29) PokazModalnie(Form29);
}

QString TForm25::NazwaPunktuZDrzewa() const
{
    if (!TreeView1) return {};
    QModelIndex i = TreeView1->currentIndex();
    if (!i.isValid()) return {};
    while (i.parent().isValid()) i = i.parent();
    return i.data().toString();
}

void TForm25::TreeView1Click()
{
    const int n = OstatniPunktONazwie(NazwaPunktuZDrzewa());
    if (n > 0) EdytowanyPunkt = n;
}

void TForm25::TreeView1DblClick()
{
    if (PokazanyKursorWlasny == 2 && PunktPodKursorem > 0) EdytowanyPunkt = PunktPodKursorem;
    else if (const int n = OstatniPunktONazwie(NazwaPunktuZDrzewa()); n > 0) EdytowanyPunkt = n;
    EdytujPunkt(EdytowanyPunkt);
}

void TForm25::EdytujPunkt(int n)
{
    if (n < 1 || n > IlePunktow || n > MaksPunktow || !Form29 || !PokazModalnie) return;
    NowyPunkt = false;
    const QString kod = Wykres.Punkty[n].PolozenieOpisu.str();
    // The dialog's own edit opening fills the fields in its humidity-ratio mode,
    // so a mode left from an earlier session cannot recompute the point.
    Form29->PrzygotujEdycje(n);

    PokazModalnie(Form29);
    // A placement chosen in the dialog is kept instead of the automatic one.
    if (n <= IlePunktow && Wykres.Punkty[n].PolozenieOpisu.str() != kod) Wykres.Punkty[n].OpisPrzesuniety = true;
}

void TForm25::Usupunkt1Click()
{
    if (!UsunPunktWykresu(EdytowanyPunkt)) return;
    for (const char* p : {"Edit1", "Edit2", "Edit3"}) UstawTekst(Form40, p, QString());
    OdswiezListyPunktow();
    FormActivate();
}

void TForm25::Definiujprzemian1Click()
{
    if (Form30) PokazModalnie(Form30);
}

void TForm25::Listaprzemian1Click()
{
    if (Form32) PokazModalnie(Form32);
}

void TForm25::Wspkierunkowyprzemiany1Click()
{
    if (Form3) PokazModalnie(Form3);
}

void TForm25::Dodajpunktmieszania1Click()
{
    if (!Form10) return;
    const int przed = IlePrzemian;
    dialogs::TrybWyboruPunktu = 2;
    PokazModalnie(Form10);
    OznaczPunktyKoncowePrzemian(przed, QStringLiteral("MIESZANIE"));
}
