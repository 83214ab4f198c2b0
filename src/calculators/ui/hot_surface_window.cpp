// The window of heat gains from hot surfaces: the type and colour lists, the
// dimensions and temperatures, one picture per type in one place (pictures of
// ours), the results, and the button that opens the manual of the method.
#include "calculators/ui/hot_surface_window.h"

#include "calculators/internal_gains/hot_surface_gains.h"
#include "calculators/ui/calculator_windows.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace calculators {

TForm51* Form51 = nullptr;

namespace {

const char* const kTypy[] = {"Płaska powierzchnia pionowa", "Płaska powierzchnia pozioma (grzejąca do góry)",
                             "Cylinder pionowy", "Cylinder poziomy"};
const char* const kKolory[] = {"Stal polerowana", "Stal utleniona", "Aluminium", "Farba biała",
                               "Farba czarna matowa", "Izolacja z płaszczem aluminiowym", "Beton, cegła, tynk"};

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    if (nazwa) l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* tekst, const char* podpowiedz)
{
    auto* e = new QLineEdit(QString::fromUtf8(tekst), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    if (podpowiedz) e->setToolTip(QString::fromUtf8(podpowiedz));
    e->setFixedWidth(90);
    return e;
}

// Our pictures of the four types: a warm surface (red) with the air it warms
// (blue arrows); the dimensions L and W or d marked.
QPixmap ObrazTypu(int typ)
{
    QPixmap p(180, 150);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor cieplo(210, 60, 40), powietrze(40, 110, 190);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(cieplo);
    switch (typ) {
    case 0: g.drawRect(QRectF(75, 20, 14, 110)); break;                                  // vertical plate
    case 1: g.drawRect(QRectF(25, 100, 130, 14)); break;                                 // plate heating upwards
    case 2: g.drawRoundedRect(QRectF(75, 15, 26, 120), 13, 6); break;                    // vertical cylinder
    default: g.drawRoundedRect(QRectF(20, 85, 140, 26), 6, 13); break;                   // horizontal cylinder
    }
    g.setPen(QPen(powietrze, 2));
    const auto strzalka = [&g](QPointF a, QPointF b) {
        g.drawLine(a, b);
        const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
        const QPointF n(-d.y(), d.x());
        g.drawLine(b, b - 7 * d + 4 * n);
        g.drawLine(b, b - 7 * d - 4 * n);
    };
    if (typ == 0 || typ == 2) {
        strzalka(QPointF(55, 125), QPointF(55, 30));
        strzalka(QPointF(125, 125), QPointF(125, 30));
    } else {
        for (int x : {50, 90, 130}) strzalka(QPointF(x, 75), QPointF(x, 20));
    }
    g.setPen(Qt::black);
    g.drawText(QRectF(0, 132, 180, 18), Qt::AlignCenter,
               typ < 2 ? QStringLiteral("L × W") : QStringLiteral("L, d"));
    return p;
}

// The program's general error message for a field that is not a number.
void BladPola(const QString& tekst)
{
    TForm15::Komunikat(TForm15::Okno::Blad, tekst);
}

}  // namespace

TForm51::TForm51(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form51"));
    setWindowTitle(QStringLiteral("ZYSKI CIEPŁA OD GORĄCYCH POWIERZCHNI"));
    BialeOkno(this);

    // Inputs.
    GroupBox1 = new QGroupBox(QStringLiteral("DANE WEJŚCIOWE"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = Etykieta(GroupBox1, "Label1", "TYPE");
    Label2 = Etykieta(GroupBox1, "Label2", "ε");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("TYP POWIERZCHNI"));
    ComboBox2 = new QComboBox(GroupBox1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setToolTip(QStringLiteral("WYBIERZ KOLOR POWIERZCHNI DLA OKREŚLENIA WSPÓŁCZYNNIKA EMISYJNOŚCI"));
    // Both lists take typed text, which chooses nothing.
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(28);
    }
    for (int i = 0; i < 4; ++i) ComboBox1->addItem(core::TekstJezykaZakresu(2076, 2079, i, QString::fromUtf8(kTypy[i])));
    for (int i = 0; i < 7; ++i)
        ComboBox2->addItem(core::TekstJezykaZakresu(2080, 2086, i, QString::fromUtf8(kKolory[i])));
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);

    Edit1 = Pole(GroupBox1, "Edit1", "1", "DŁUGOŚĆ");
    Edit2 = Pole(GroupBox1, "Edit2", "1", "SZEROKOŚĆ/ŚREDNICA");
    Edit3 = Pole(GroupBox1, "Edit3", "100", "TEMPERATURA POWIERZCHNI");
    Edit4 = Pole(GroupBox1, "Edit4", "20", "TEMPERATURA POMIESZCZENIA");
    Edit5 = Pole(GroupBox1, "Edit5", "0,5",
                 "PRĘDKOŚĆ RUCHU POWIETRZA W POMIESZCZENIU (DLA KONWEKCJI SWOBODNEJ WPISZ wi=0m/s)");
    Edit6 = Pole(GroupBox1, "Edit6", "", "WSPÓŁCZYNNIK EMISYJNOŚCI POWIERZCHNI ZALEŻNY OD KOLORU");
    Edit6->setText(numtext::FloatToStr(gains::EmisyjnoscKoloru(1)));
    Label3 = Etykieta(GroupBox1, "Label3", "L");
    Label4 = Etykieta(GroupBox1, "Label4", "W");
    Label5 = Etykieta(GroupBox1, "Label5", "ts");
    Label6 = Etykieta(GroupBox1, "Label6", "ti");
    Label7 = Etykieta(GroupBox1, "Label7", "wi");
    Label8 = Etykieta(GroupBox1, "Label8", "ε");

    auto* wejscia = new QGridLayout;
    wejscia->addWidget(Label1, 0, 0);
    wejscia->addWidget(ComboBox1, 0, 1, 1, 2);
    wejscia->addWidget(Label2, 1, 0);
    wejscia->addWidget(ComboBox2, 1, 1, 1, 2);
    const struct {
        QLabel* podpis;
        QLineEdit* pole;
        const char *nazwaJednostki, *jednostka;
    } wiersze[] = {
        {Label3, Edit1, "Label9", "m"},      {Label4, Edit2, "Label10", "m"},  {Label5, Edit3, "Label11", "°C"},
        {Label6, Edit4, "Label12", "°C"},    {Label7, Edit5, "Label13", "m/s"}, {Label8, Edit6, nullptr, ""},
    };
    int r = 2;
    for (const auto& w : wiersze) {
        wejscia->addWidget(w.podpis, r, 0, Qt::AlignRight);
        wejscia->addWidget(w.pole, r, 1);
        wejscia->addWidget(Etykieta(GroupBox1, w.nazwaJednostki, w.jednostka), r, 2);
        ++r;
    }
    // The four pictures share one place; at most one is shown.
    auto* obrazy = new QGridLayout;
    int typ = 0;
    for (TImage** obraz : {&Image1, &Image2, &Image3, &Image4}) {
        *obraz = new TImage(GroupBox1);
        (*obraz)->setObjectName(QStringLiteral("Image%1").arg(typ + 1));
        (*obraz)->setFixedSize(180, 150);
        (*obraz)->setPixmap(ObrazTypu(typ++));
        (*obraz)->hide();
        obrazy->addWidget(*obraz, 0, 0, Qt::AlignCenter);
    }
    auto* grupa1 = new QHBoxLayout(GroupBox1);
    grupa1->addLayout(wejscia);
    grupa1->addLayout(obrazy);

    // Results.
    GroupBox2 = new QGroupBox(QStringLiteral("WYNIKI"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Edit7 = Pole(GroupBox2, "Edit7", "0", nullptr);
    Edit8 = Pole(GroupBox2, "Edit8", "0", nullptr);
    Edit9 = Pole(GroupBox2, "Edit9", "0", nullptr);
    auto* wyniki = new QGridLayout(GroupBox2);
    const struct {
        const char *nazwa, *symbol;
        QLineEdit* pole;
        const char* nazwaJednostki;
    } wynikiWiersze[] = {{"Label14", "Qk", Edit7, "Label15"}, {"Label16", "Qr", Edit8, "Label17"},
                         {"Label18", "Qt", Edit9, "Label19"}};
    r = 0;
    for (const auto& w : wynikiWiersze) {
        w.pole->setReadOnly(true);
        wyniki->addWidget(Etykieta(GroupBox2, w.nazwa, w.symbol), r, 0, Qt::AlignRight);
        wyniki->addWidget(w.pole, r, 1);
        wyniki->addWidget(Etykieta(GroupBox2, w.nazwaJednostki, "W"), r, 2);
        ++r;
    }
    wyniki->setColumnStretch(2, 1);

    Button1 = new QPushButton(QStringLiteral("OBLICZ"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("PODSTAWY TEORETYCZNE"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // The cancel button is never shown: Esc and the title bar close the window.
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->hide();
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addStretch(1);
    przyciski->addWidget(Button2);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addWidget(GroupBox2);
    uklad->addLayout(przyciski);

    ComboBox1ChangeSurface(0);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm51::~TForm51()
{
    ForgetFormImages(this);
    if (Form51 == this) Form51 = nullptr;
}

bool TForm51::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

// The chart picture of the main window stays as it is.
void TForm51::FormActivate() { SharpenFormImages(this); }
void TForm51::FormPaint() { SharpenFormImages(this); }

int TForm51::PozycjaTypu() const
{
    const int i = ComboBox1->currentIndex();
    if (i >= 0 && ComboBox1->itemText(i) == ComboBox1->currentText()) return i;
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly);
}

void TForm51::ComboBox1ChangeSurface(int pozycja)
{
    int i = 0;
    for (TImage* obraz : {Image1, Image2, Image3, Image4}) obraz->setVisible(i++ == pozycja);
}

void TForm51::ComboBox1Change()
{
    const int typ = PozycjaTypu();
    ComboBox1ChangeSurface(typ);
    Label4->setText(typ == 2 || typ == 3 ? QStringLiteral("d") : QStringLiteral("W"));
}

void TForm51::ComboBox2Change()
{
    const int i = ComboBox2->currentIndex();
    if (i < 0 || i > 5 || ComboBox2->itemText(i) != ComboBox2->currentText()) return;
    Edit6->setText(numtext::FloatToStr(gains::EmisyjnoscKoloru(i + 1)));
}

void TForm51::Button1Click()
{
    const gains::TPolaPowierzchni teksty{Edit3->text(), Edit4->text(), Edit5->text(),
                                         Edit6->text(), Edit1->text(), Edit2->text()};
    static const gains::TPolaPowierzchni pola{"Edit3", "Edit4", "Edit5", "Edit6", "Edit1", "Edit2"};
    const auto w = gains::ObliczZyskiPowierzchni(PozycjaTypu(), teksty, pola);
    if (!w.policzony) {
        // A text that is not a number is named; a result without value ends it silently.
        if (!w.blad.isEmpty()) BladPola(w.blad);
        return;
    }
    Edit7->setText(w.Qk);
    Edit8->setText(w.Qr);
    Edit9->setText(w.Qt);
}

void TForm51::Button2Click()
{
    const QString nazwa = core::CzyPolski() ? QStringLiteral("SHG_MANUAL_PL.pdf") : QStringLiteral("SHG_MANUAL_EN.pdf");
    // Only the installation's own manual, and only when it is there.
    const QString plik = platform::InstallationFile(nazwa);
    if (plik.isEmpty() || !QFileInfo(plik).isFile()) {
        KomunikatInfo(core::TekstJezyka(2987, core::CzyPolski()
                                                  ? QStringLiteral("Nie znaleziono podręcznika podstaw teoretycznych "
                                                                   "w folderze instalacji programu.")
                                                  : QStringLiteral("The manual of the theoretical basis is not in "
                                                                   "the program's installation folder.")),
                      false);
        return;
    }
    TForm15::OtworzDokument(QUrl::fromLocalFile(plik));
}

}  // namespace calculators
