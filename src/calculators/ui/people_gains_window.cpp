// The window of heat gains from people: its inputs with their up-downs, the
// results, a picture of ours, and the handlers that recalculate at every change.
#include "calculators/ui/people_gains_window.h"

#include "calculators/ui/calculator_windows.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "shell/ui/image_cache.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace calculators {

// Works out the heat and moisture given off by people and refreshes the results while the user
// types. A typed number goes through ZmianaPola, which sets the matching up-down and calls Oblicz.
// An arrow click takes the opposite way: it writes the field's text, and the text's change signal
// then runs ZmianaPola. The loop ends there because SetPosition does not call OnClick. Wiersz
// holds the activity picked in ComboBox1 and is read by each calculation.
TForm13* Form13 = nullptr;

namespace {

// A null `nazwa` leaves the label without an object name; the unit cells of the people and factor
// rows use that.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    if (nazwa) l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* tekst, bool tylkoOdczyt)
{
    auto* e = new QLineEdit(QString::fromUtf8(tekst), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(tylkoOdczyt);
    e->setFixedWidth(90);
    return e;
}

// Our picture of the third group: three people at a table under warm air.
QPixmap ObrazLudzi()
{
    // The coordinates below are absolute pixels of this 200 × 140 area, the same size that Image1
    // is fixed to, so the two have to change together.
    QPixmap p(200, 140);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Rising warm air.
    g.setPen(QPen(QColor(230, 120, 40), 2));
    for (int x : {55, 100, 145}) {
        QPainterPath fala(QPointF(x, 42));
        // The control points lie 8 pixels to the left and then to the right of the axis, which
        // bends the line from y = 42 up to y = 8 into an S. The two short lines make its
        // arrowhead.
        fala.cubicTo(x - 8, 32, x + 8, 22, x, 8);
        g.drawPath(fala);
        g.drawLine(QPointF(x, 8), QPointF(x - 4, 14));
        g.drawLine(QPointF(x, 8), QPointF(x + 4, 14));
    }
    // The people.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 90, 160));
    for (int x : {55, 100, 145}) {
        g.drawEllipse(QPointF(x, 58), 10, 10);
        g.drawRoundedRect(QRectF(x - 14, 71, 28, 40), 8, 8);
    }
    // The table.
    g.setBrush(QColor(140, 100, 60));
    // Painted after the people, so the table top at y 100 to 108 covers part of the bodies, which
    // reach down to y = 111, and they appear to sit behind it.
    g.drawRect(QRectF(25, 100, 150, 8));
    g.drawRect(QRectF(35, 108, 6, 26));
    g.drawRect(QRectF(159, 108, 6, 26));
    return p;
}

}  // namespace

// --- the up-down ------------------------------------------------------------------------

TStrzalki::TStrzalki(int min, int max, int pozycja, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), pozycja_(std::clamp(pozycja, min, max))
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // +1 comes first, so the upward arrow is laid out on top.
    for (int krok : {1, -1}) {
        auto* b = new QToolButton(this);
        b->setObjectName(krok > 0 ? QStringLiteral("Gora") : QStringLiteral("Dol"));
        b->setArrowType(krok > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(17, 11);
        // Holding an arrow down repeats `clicked`, so each repeat runs Klik and, through OnClick,
        // a new calculation.
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, krok] { Klik(krok); });
        uklad->addWidget(b);
    }
}

// NaN needs its own branch because clamping leaves it NaN, and converting that to int is
// undefined. Numbers beyond the limits stop at them: 5000 people put UpDown2 at 1000 while the
// field keeps its text.
void TStrzalki::SetPosition(double p)
{
    // Clamped before the conversion, so a huge typed number cannot overflow it.
    pozycja_ = std::isnan(p) ? min_ : int(std::clamp(p, double(min_), double(max_)));
}

void TStrzalki::Klik(int krok)
{
    // At a limit nothing changes and OnClick is skipped. With 35 typed as the temperature UpDown1
    // stands at 290, so the upper arrow does nothing and the lower one moves to 289, writing 28.9.
    const int nowa = std::clamp(pozycja_ + krok, min_, max_);
    if (nowa == pozycja_) return;
    pozycja_ = nowa;
    if (OnClick) OnClick();
}

// --- the window -------------------------------------------------------------------------

TForm13::TForm13(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Zyski ciepła od ludzi"));
    BialeOkno(this);

    // Inputs.
    GroupBox1 = new QGroupBox(QStringLiteral("DANE WEJŚCIOWE"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = Etykieta(GroupBox1, "Label1", "AKTYWNOŚĆ");
    Label2 = Etykieta(GroupBox1, "Label2", "TEMPERATURA POWIETRZA");
    Label3 = Etykieta(GroupBox1, "Label3", "ILOŚĆ LUDZI");
    Label4 = Etykieta(GroupBox1, "Label4", "WSPÓŁCZYNNIK JEDNOCZESNOŚCI");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const auto& a : gains::kAktywnosci) ComboBox1->addItem(QString::fromUtf8(a.nazwa));
    // Adding the first entry to an empty box selects it, so the choice is undone here. The box
    // then starts blank, in step with the zero Wiersz.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Edit1 = Pole(GroupBox1, "Edit1", "20", false);
    Edit2 = Pole(GroupBox1, "Edit2", "1", false);
    Edit3 = Pole(GroupBox1, "Edit3", "1", false);
    // Counts tenths of a degree: 150 to 290 stands for 15 to 29 °C, and 200 matches the "20" in
    // Edit1. The fields are not connected yet, so starting texts and positions have to be made to
    // agree by hand.
    UpDown1 = new TStrzalki(150, 290, 200, GroupBox1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown2 = new TStrzalki(0, 1000, 1, GroupBox1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    // Counts hundredths: 0 to 100 stands for a factor of 0 to 1, and the starting 100 matches the
    // "1" in Edit3.
    UpDown3 = new TStrzalki(0, 100, 100, GroupBox1);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    auto* wejscia = new QGridLayout(GroupBox1);
    wejscia->addWidget(Label1, 0, 0);
    wejscia->addWidget(ComboBox1, 0, 1, 1, 4);
    const struct {
        QLabel* podpis;
        const char *nazwaSymbolu, *symbol;
        QLineEdit* pole;
        TStrzalki* strzalki;
        const char *nazwaJednostki, *jednostka;
    } wiersze[] = {
        {Label2, "Label8", "T", Edit1, UpDown1, "Label9", "°C"},
        {Label3, "Label10", "n", Edit2, UpDown2, nullptr, ""},
        {Label4, "Label11", "f", Edit3, UpDown3, nullptr, ""},
    };
    // Row 0 is taken by the activity box, so the table rows start at 1.
    int r = 1;
    for (const auto& w : wiersze) {
        wejscia->addWidget(w.podpis, r, 0);
        wejscia->addWidget(Etykieta(GroupBox1, w.nazwaSymbolu, w.symbol), r, 1, Qt::AlignRight);
        wejscia->addWidget(w.pole, r, 2);
        wejscia->addWidget(w.strzalki, r, 3);
        wejscia->addWidget(Etykieta(GroupBox1, w.nazwaJednostki, w.jednostka), r, 4);
        ++r;
    }
    wejscia->setColumnStretch(4, 1);

    // Results, top to bottom.
    GroupBox2 = new QGroupBox(QStringLiteral("WYNIKI"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label5 = Etykieta(GroupBox2, "Label5", "CIEPŁO CAŁKOWITE");
    Label6 = Etykieta(GroupBox2, "Label6", "CIEPŁO SUCHE");
    Label22 = Etykieta(GroupBox2, "Label22", "CIEPŁO MOKRE");
    Label7 = Etykieta(GroupBox2, "Label7", "WILGOĆ CAŁKOWITA");
    Edit4 = Pole(GroupBox2, "Edit4", "", true);
    Edit5 = Pole(GroupBox2, "Edit5", "", true);
    Edit7 = Pole(GroupBox2, "Edit7", "", true);
    // Edit7 is the latent heat and Edit6 the moisture, so the numbering does not follow the order
    // on screen; Oblicz assigns them the same way.
    Edit6 = Pole(GroupBox2, "Edit6", "", true);
    auto* wyniki = new QGridLayout(GroupBox2);
    const struct {
        QLabel* podpis;
        const char *nazwaSymbolu, *symbol;
        QLineEdit* pole;
        const char *nazwaJednostki, *jednostka;
    } wynikiWiersze[] = {
        {Label5, "Label12", "Qc", Edit4, "Label13", "W"},
        {Label6, "Label14", "Qs", Edit5, "Label15", "W"},
        {Label22, "Label16", "Qm", Edit7, "Label17", "W"},
        {Label7, "Label18", "Wc", Edit6, "Label19", "kg/h"},
    };
    r = 0;
    for (const auto& w : wynikiWiersze) {
        wyniki->addWidget(w.podpis, r, 0);
        wyniki->addWidget(Etykieta(GroupBox2, w.nazwaSymbolu, w.symbol), r, 1, Qt::AlignRight);
        wyniki->addWidget(w.pole, r, 2);
        wyniki->addWidget(Etykieta(GroupBox2, w.nazwaJednostki, w.jednostka), r, 3);
        ++r;
    }
    wyniki->setColumnStretch(3, 1);

    // The picture.
    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Image1 = new TImage(GroupBox3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(200, 140);
    Image1->setPixmap(ObrazLudzi());
    auto* obraz = new QVBoxLayout(GroupBox3);
    obraz->addWidget(Image1, 0, Qt::AlignCenter);

    Button1 = new QPushButton(QStringLiteral("Oblicz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);

    auto* dol = new QHBoxLayout;
    dol->addWidget(GroupBox2, 1);
    dol->addWidget(GroupBox3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addLayout(dol);
    uklad->addLayout(przyciski);

    // `activated` reports the user's pick, not an index set from code.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    // The handler just writes the field; the recalculation follows from the field's textChanged
    // signal.
    UpDown1->OnClick = [this] { UpDown1Click(); };
    // Tied to its field: the position itself is written there.
    UpDown2->OnClick = [this] { Edit2->setText(QString::number(UpDown2->Position())); };
    UpDown3->OnClick = [this] { UpDown3Click(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm13::~TForm13()
{
    ForgetFormImages(this);
    if (Form13 == this) Form13 = nullptr;
}

// The event is passed on to the dialog afterwards. FormActivate can run many times for one
// opening, so what it does has to bear repeating.
bool TForm13::event(QEvent* e)
{
    // Also when focus comes back from another window.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

void TForm13::FormActivate()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    SharpenFormImages(this);
}

void TForm13::FormPaint()
{
    SharpenFormImages(this);
}

// Undoes the hiding done by FormActivate.
void TForm13::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm13::Oblicz(bool zKomunikatem)
{
    // The raw texts are passed, not the up-down positions, so a number beyond the arrows' limits
    // enters the calculation as typed.
    const auto w = gains::ObliczZyskiLudzi(Wiersz, Edit1->text(), Edit2->text(), Edit3->text());
    if (!w.policzony) {
        // Half-typed texts are normal while editing, so the message is kept for the button. On
        // either path the results keep their last values.
        if (zKomunikatem) TForm15::Komunikat(TForm15::Okno::Blad, w.blad);
        return;
    }
    Edit4->setText(w.Qc);
    Edit5->setText(w.Qs);
    Edit7->setText(w.Qm);
    Edit6->setText(w.Wc);
}

void TForm13::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Entries were added in the order of kAktywnosci, so the index of the box is the index in the
    // table. With no entry chosen (−1) the earlier Wiersz stays.
    if (i >= 0 && i < int(gains::kAktywnosci.size())) Wiersz = gains::kAktywnosci[size_t(i)].wiersz;
    Oblicz(false);
}

void TForm13::ZmianaPola(QLineEdit* pole, TStrzalki* strzalki, double skala)
{
    double v = 0;
    if (!numtext::TryStrToFloat(pole->text(), v)) return;
    // SetPosition cuts off the fraction, so rounding has to come first: 0.29 × 100 is
    // 28.999999999999996 in binary and would become 28 instead of 29.
    strzalki->SetPosition(numtext::RoundHalfEven(v * skala, 0));
    Oblicz(false);
}

// The factors 10 and 100 here must match the divisors in UpDown1Click and UpDown3Click, or a click
// would shift the value on its way back from the text.
void TForm13::Edit1Change() { ZmianaPola(Edit1, UpDown1, 10); }
void TForm13::Edit2Change() { ZmianaPola(Edit2, UpDown2, 1); }
void TForm13::Edit3Change() { ZmianaPola(Edit3, UpDown3, 100); }

void TForm13::UpDown1Click()
{
    // From 200 one step up gives 201 and the text 20.1; its change signal sets the position to 201
    // again and recalculates.
    Edit1->setText(numtext::FloatToStr(UpDown1->Position() / 10.0));
}

void TForm13::UpDown3Click()
{
    Edit3->setText(numtext::FloatToStr(UpDown3->Position() / 100.0));
}

}  // namespace calculators
