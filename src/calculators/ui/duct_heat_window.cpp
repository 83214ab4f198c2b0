// The duct heat loss and gain window and its calculation scheme: inputs,
// geometry, results and the wall temperatures at both ends in a scroll box
// that the wheel moves; the condensation pictures show only after a warning.
#include "calculators/ui/duct_heat_window.h"

#include "calculators/duct/duct_heat.h"
#include "calculators/ui/calculator_windows.h"
#include "core/language_table.h"
#include "dialogs/ui/dialog_support.h"
#include "energy/ui/energy_windows.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace calculators {

TForm24* Form24 = nullptr;
TForm33* Form33 = nullptr;

std::function<void(int)> TForm24::PomocWideo = [](int linia) { dialogs::OtworzPomocWideo(linia); };

namespace {

// The window's help video is line 19 of the language's list.
constexpr int kLiniaPomocy = 19;

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, const char* nazwa = nullptr)
{
    auto* l = new QLabel(tekst, rodzic);
    if (nazwa) l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

// One row of a field grid, below the rows already there: symbol, field, unit;
// the field's hint names its quantity and the symbol is its label's buddy.
QLineEdit* Wiersz(QGridLayout* siatka, QWidget* rodzic, const char* nazwa, const QString& symbol,
                  const QString& jednostka, const char* podpowiedz, const QString& tekst = QString(),
                  bool tylkoOdczyt = false)
{
    // An empty grid still reports one row.
    const int w = siatka->count() == 0 ? 0 : siatka->rowCount();
    auto* e = new QLineEdit(tekst, rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setToolTip(QString::fromUtf8(podpowiedz));
    e->setReadOnly(tylkoOdczyt);
    e->setMinimumWidth(90);
    QLabel* opis = Etykieta(rodzic, symbol);
    opis->setBuddy(e);
    siatka->addWidget(opis, w, 0);
    siatka->addWidget(e, w, 1);
    siatka->addWidget(Etykieta(rodzic, jednostka), w, 2);
    return e;
}

// The symbol and unit labels of a field's row.
QLabel* Opis(QGridLayout* siatka, QLineEdit* pole, int kolumna)
{
    int wiersz = 0, k = 0, rs = 0, cs = 0;
    siatka->getItemPosition(siatka->indexOf(pole), &wiersz, &k, &rs, &cs);
    return qobject_cast<QLabel*>(siatka->itemAtPosition(wiersz, kolumna)->widget());
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const char* tytul)
{
    auto* g = new QGroupBox(QString::fromUtf8(tytul), rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    return g;
}

TImage* Obraz(QWidget* rodzic, const char* nazwa)
{
    auto* o = new TImage(rodzic);
    o->setObjectName(QString::fromLatin1(nazwa));
    o->setAlignment(Qt::AlignCenter);
    return o;
}

QString Pokaz(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

}  // namespace

TForm24::TForm24(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("KALKULATOR STRAT/ZYSKÓW CIEPŁA W KANALE WENYLACYJNYM"));
    BialeOkno(this);
    const QPalette paleta = palette();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(true);
    auto* tresc = new QWidget;
    tresc->setAutoFillBackground(true);
    tresc->setPalette(paleta);

    const QString stC = QStringLiteral("°C"), proc = QStringLiteral("%"), mm = QStringLiteral("mm"),
                  lambda = QStringLiteral("W/(m·K)"), alfa = QStringLiteral("W/(m2·K)");

    GroupBox2 = Grupa(tresc, "GroupBox2", "DANE WEJŚCIOWE OGÓLNE");
    auto* wejscia = new QGridLayout(GroupBox2);
    Edit1 = Wiersz(wejscia, GroupBox2, "Edit1", "tip", stC, "TEMPERATURA POWIETRZA NA POCZĄTKU KANAŁU", "20");
    Edit11 = Wiersz(wejscia, GroupBox2, "Edit11", QStringLiteral("φip"), proc,
                    "WILGOTNOŚĆ WZGLĘDNA POWIETRZA W KANALE", "50");
    Edit2 = Wiersz(wejscia, GroupBox2, "Edit2", "te", stC, "TEMPERATURA POWIETRZA OTACZAJĄCEGO KANAŁ", "-20");
    Edit12 = Wiersz(wejscia, GroupBox2, "Edit12", QStringLiteral("φe"), proc,
                    "WILGOTNOŚĆ WZGLĘDNA POWIETRZA OTACZAJĄCEGO KANAŁ", "100");
    Edit3 = Wiersz(wejscia, GroupBox2, "Edit3", "V", QStringLiteral("m3/h"), "STRUMIEŃ OBJĘTOŚCI POWIETRZA", "1000");
    Edit4 = Wiersz(wejscia, GroupBox2, "Edit4", QStringLiteral("λ1"), lambda,
                   "WSPÓŁCZYNNIK PRZEWODZENIA CIEPŁA ŚCIANKI KANAŁU", "58");
    Edit5 = Wiersz(wejscia, GroupBox2, "Edit5", QStringLiteral("δ1"), mm, "GRUBOŚĆ ŚCIANKI KANAŁU", "1");
    Edit6 = Wiersz(wejscia, GroupBox2, "Edit6", QStringLiteral("λ2"), lambda,
                   "WSPÓŁCZYNNIK PRZEWODZENIA CIEPŁA IZOLACJI", "0,04");
    Edit7 = Wiersz(wejscia, GroupBox2, "Edit7", QStringLiteral("δ2"), mm, "GRUBOŚĆ IZOLACJI", "50");
    Edit13 = Wiersz(wejscia, GroupBox2, "Edit13", "pb", QStringLiteral("Pa"), "CIŚNIENIE ATMOSFERYCZNE", "101300");
    Edit22 = Wiersz(wejscia, GroupBox2, "Edit22", "we", QStringLiteral("m/s"),
                    "PRĘDKOŚĆ POWIETRZA OMYWAJĄCEGO KANAŁ Z ZEWNĄTRZ", "0,5");

    GroupBox1 = Grupa(tresc, "GroupBox1", "GEOMETRIA PRZEWODU");
    auto* geometria = new QVBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Przwód okągły"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Przewód prostokątny"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    geometria->addWidget(RadioButton1);
    geometria->addWidget(RadioButton2);
    auto* wymiary = new QGridLayout;
    Edit8 = Wiersz(wymiary, GroupBox1, "Edit8", "L", QStringLiteral("m"), "DŁUGOŚĆ KANAŁU", "1");
    Edit9 = Wiersz(wymiary, GroupBox1, "Edit9", "d", mm, "ŚREDNICA KANAŁU LUB BOK A", "250");
    Edit10 = Wiersz(wymiary, GroupBox1, "Edit10", "B", mm, "BOK B KANAŁU PROSTOKĄTNEGO", "250");
    LabelWymiar = Opis(wymiary, Edit9, 0);
    LabelB = Opis(wymiary, Edit10, 0);
    LabelBJednostka = Opis(wymiary, Edit10, 2);
    LabelWymiar->setObjectName(QStringLiteral("LabelWymiaru"));
    LabelB->setObjectName(QStringLiteral("LabelB"));
    geometria->addLayout(wymiary);
    // Fixed places: the pictures of both duct kinds share them, so switching
    // the kind never changes the window's layout.
    Image1 = Obraz(GroupBox1, "Image1");
    Image1->setFixedSize(170, 165);
    Image2 = Obraz(GroupBox1, "Image2");
    Image2->setFixedSize(250, 130);
    auto* obrazy = new QHBoxLayout;
    obrazy->addWidget(Image1);
    obrazy->addWidget(Image2);
    geometria->addLayout(obrazy);

    GroupBox3 = Grupa(tresc, "GroupBox3", "WYNIK OBLICZEŃ");
    auto* wyniki = new QGridLayout(GroupBox3);
    Edit14 = Wiersz(wyniki, GroupBox3, "Edit14", "tik", stC, "KOŃCOWA TEMPERATURA POWIETRZA W KANALE", {}, true);
    Edit15 = Wiersz(wyniki, GroupBox3, "Edit15", QStringLiteral("αi"), alfa,
                    "WSPÓŁCZYNNIK PRZEJMOWANIA CIEPŁA WEWNĄTRZ KANAŁU", {}, true);
    Edit16 = Wiersz(wyniki, GroupBox3, "Edit16", QStringLiteral("αe"), alfa,
                    "WSPÓŁCZYNNIK PRZEJMOWANIA CIEPŁA NA ZEWNĄTRZ KANAŁU", {}, true);
    Edit17 = Wiersz(wyniki, GroupBox3, "Edit17", "U", QStringLiteral("W/m2K"),
                    "WSPÓŁCZYNNIK PRZENIKANIA CIEPŁA ŚCIANKI KANAŁU", {}, true);
    Edit18 = Wiersz(wyniki, GroupBox3, "Edit18", "Q", QStringLiteral("W"),
                    "CIEPŁO PRZEJĘTE PRZEZ POWIETRZE (UJEMNE: STRACONE)", {}, true);
    Edit19 = Wiersz(wyniki, GroupBox3, "Edit19", "wi", QStringLiteral("m/s"), "PRĘDKOŚĆ POWIETRZA W KANALE", {}, true);
    Edit20 = Wiersz(wyniki, GroupBox3, "Edit20", QStringLiteral("ρi"), QStringLiteral("kg/m3"),
                    "GĘSTOŚĆ POWIETRZA W KANALE", {}, true);
    Edit21 = Wiersz(wyniki, GroupBox3, "Edit21", "tri", stC, "TEMPERATURA PUNKTU ROSY POWIETRZA W KANALE", {}, true);
    Edit23 = Wiersz(wyniki, GroupBox3, "Edit23", "tre", stC,
                    "TEMPERATURA PUNKTU ROSY POWIETRZA OTACZAJĄCEGO KANAŁ", {}, true);

    const auto sciany = [&](QGroupBox* g, const char* n1, const char* n2, const char* n3, QLineEdit*& e1,
                            QLineEdit*& e2, QLineEdit*& e3) {
        auto* s = new QGridLayout(g);
        e1 = Wiersz(s, g, n1, "t1", stC, "TEMPERATURA WEWNĘTRZNEJ POWIERZCHNI ŚCIANKI KANAŁU", {}, true);
        e2 = Wiersz(s, g, n2, "t2", stC, "TEMPERATURA NA STYKU ŚCIANKI I IZOLACJI", {}, true);
        e3 = Wiersz(s, g, n3, "t3", stC, "TEMPERATURA ZEWNĘTRZNEJ POWIERZCHNI IZOLACJI", {}, true);
    };
    GroupBox5 = Grupa(tresc, "GroupBox5", "WYKROPLENIE - POCZĄTEK KANAŁU");
    sciany(GroupBox5, "Edit24", "Edit25", "Edit26", Edit24, Edit25, Edit26);
    GroupBox6 = Grupa(tresc, "GroupBox6", "WYKROPLENIE - KONIEC KANAŁU");
    sciany(GroupBox6, "Edit27", "Edit28", "Edit29", Edit27, Edit28, Edit29);

    Image3 = Obraz(tresc, "Image3");
    Image3->setFixedSize(130, 135);
    Image4 = Obraz(tresc, "Image4");
    Image4->setFixedSize(130, 135);
    Wczytaj(Image3, "kanal_wykroplenie_zew.bmp");
    Wczytaj(Image4, "kanal_wykroplenie_wew.bmp");
    Image3->setToolTip(core::TekstJezyka(1332, QString()));
    Image3->hide();
    Image4->hide();

    Button1 = new QPushButton(QStringLiteral("Oblicz"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Schemat obliczeniowy"), tresc);
    Button2->setObjectName(QStringLiteral("Button2"));
    SpeedButton1 = new QToolButton(tresc);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("HELP"));
    SpeedButton2 = new QToolButton(tresc);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->hide();
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), tresc);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* gora = new QHBoxLayout;
    gora->addWidget(GroupBox2);
    gora->addWidget(GroupBox1);
    auto* srodek = new QHBoxLayout;
    srodek->addWidget(GroupBox3);
    auto* kolumnaScian = new QVBoxLayout;
    kolumnaScian->addWidget(GroupBox5);
    kolumnaScian->addWidget(GroupBox6);
    auto* ostrzezenia = new QHBoxLayout;
    ostrzezenia->addWidget(Image3);
    ostrzezenia->addWidget(Image4);
    kolumnaScian->addLayout(ostrzezenia);
    kolumnaScian->addStretch(1);
    srodek->addLayout(kolumnaScian);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    auto* trescUklad = new QVBoxLayout(tresc);
    trescUklad->addLayout(gora);
    trescUklad->addLayout(srodek);
    trescUklad->addLayout(przyciski);
    trescUklad->addStretch(1);
    ScrollBox1->setWidget(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ScrollBox1);
    PrzewijajKolkiem(ScrollBox1);

    PrzelaczRodzaj(true);
    resize(tresc->sizeHint() + QSize(4, 4));

    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony) RadioButton2Click();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm24::~TForm24()
{
    ForgetFormImages(this);
    if (Form24 == this) Form24 = nullptr;
}

void TForm24::Wczytaj(TImage* obraz, const char* plik)
{
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/") + QString::fromLatin1(plik));
    if (!sciezka.isEmpty()) p.load(sciezka);
    // A picture that cannot be read leaves the control empty; the rest of the
    // switch still happens.
    obraz->setPixmap(p);
}

void TForm24::PrzelaczRodzaj(bool okragly)
{
    LabelWymiar->setText(okragly ? QStringLiteral("d") : QStringLiteral("A"));
    Edit10->setVisible(!okragly);
    LabelB->setVisible(!okragly);
    LabelBJednostka->setVisible(!okragly);
    Image3->hide();
    Image4->hide();
    Wczytaj(Image1, okragly ? "ko.bmp" : "kp.bmp");
    Wczytaj(Image2, okragly ? "okr1.bmp" : "pro1.bmp");
}

void TForm24::RadioButton1Click()
{
    if (RadioButton1->isChecked()) PrzelaczRodzaj(true);
}

void TForm24::RadioButton2Click()
{
    if (RadioButton2->isChecked()) PrzelaczRodzaj(false);
}

void TForm24::Button1Click()
{
    Image3->hide();
    Image4->hide();
    duct::TDaneKanaluCieplo d;
    d.okragly = RadioButton1->isChecked();
    d.tip = Edit1->text();
    d.fip = Edit11->text();
    d.te = Edit2->text();
    d.fe = Edit12->text();
    d.v = Edit3->text();
    d.lambda1 = Edit4->text();
    d.delta1 = Edit5->text();
    d.lambda2 = Edit6->text();
    d.delta2 = Edit7->text();
    d.pb = Edit13->text();
    d.we = Edit22->text();
    d.l = Edit8->text();
    d.d = Edit9->text();
    d.b = Edit10->text();
    const duct::TWynikKanaluCieplo w = duct::ObliczKanalCieplo(d);
    if (!w.policzony()) {
        TForm15::Komunikat(TForm15::Okno::Blad, w.blad);
        return;
    }
    Edit14->setText(Pokaz(w.tik, 2));
    Edit15->setText(Pokaz(w.alfaI, 2));
    Edit16->setText(Pokaz(w.alfaE, 2));
    Edit17->setText(Pokaz(w.u, 4));
    Edit18->setText(Pokaz(w.q, 2));
    Edit19->setText(Pokaz(w.w, 2));
    Edit20->setText(Pokaz(w.rhoI, 2));
    Edit21->setText(Pokaz(w.tri, 2));
    Edit23->setText(Pokaz(w.tre, 2));
    Edit24->setText(Pokaz(w.poczatek.t1, 2));
    Edit25->setText(Pokaz(w.poczatek.t2, 2));
    Edit26->setText(Pokaz(w.poczatek.t3, 2));
    Edit27->setText(Pokaz(w.koniec.t1, 2));
    Edit28->setText(Pokaz(w.koniec.t2, 2));
    Edit29->setText(Pokaz(w.koniec.t3, 2));
    if (w.wykroplenieZewnatrz) {
        Image3->show();
        TForm15::Komunikat(TForm15::Okno::Info,
                           core::TekstJezyka(1332, QStringLiteral("Na zewnętrznej powierzchni przewodu wykrapla się wilgoć.")));
    }
    if (w.wykroplenieWewnatrz) {
        Image4->show();
        TForm15::Komunikat(TForm15::Okno::Info,
                           core::TekstJezyka(1333, QStringLiteral("Na wewnętrznej powierzchni przewodu wykrapla się wilgoć.")));
    }
}

void TForm24::Button2Click()
{
    if (Form33) TForm15::PokazModalnie(Form33);
}

void TForm24::SpeedButton1Click()
{
    if (PomocWideo) PomocWideo(kLiniaPomocy);
}

void TForm24::SpeedButton2Click()
{
    // The component charts open as they last were: their mode is not set here.
    if (energy::Form44) TForm15::PokazModalnie(energy::Form44);
}

void TForm24::FormActivate()
{
    SharpenFormImages(this);
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    DopasujOknoDoEkranu24();
}

void TForm24::FormPaint() { SharpenFormImages(this); }

void TForm24::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

QRect TForm24::GeometriaNaEkranie24(const QSize& okno, const QRect& ekran)
{
    const QSize rozmiar(std::min(okno.width(), ekran.width()), std::min(okno.height(), ekran.height()));
    return QRect(ekran.x() + (ekran.width() - rozmiar.width()) / 2, ekran.y() + (ekran.height() - rozmiar.height()) / 2,
                 rozmiar.width(), rozmiar.height());
}

void TForm24::DopasujOknoDoEkranu24()
{
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    // The content lives in the scroll box, so a smaller window scrolls it.
    const QRect g = GeometriaNaEkranie24(frameGeometry().size(), ekran->availableGeometry());
    const QSize ramka = frameGeometry().size() - size();
    resize(g.size() - ramka);
    move(g.topLeft());
}

TForm33::TForm33(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form33"));
    setWindowTitle(QStringLiteral("SCHEMAT OBLICZENIOWY"));
    Image1 = Obraz(this, "Image1");
    Image1->setScaledContents(false);
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/kanal_schemat.bmp"));
    if (!sciezka.isEmpty()) p.load(sciezka);
    Image1->setPixmap(p);
    Image1->setFixedSize(640, 400);
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Image1);
    uklad->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

TForm33::~TForm33()
{
    ForgetFormImages(this);
    if (Form33 == this) Form33 = nullptr;
}

void TForm33::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    SharpenFormImages(this);
}

void TForm33::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

}  // namespace calculators
