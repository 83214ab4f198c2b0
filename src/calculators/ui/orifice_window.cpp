// The orifice plate and damper sizing window: the inputs with their prompts and
// units, the cross-section and element groups, the two pictures in one place,
// the results and the buttons, in a scroll box that the wheel moves.
#include "calculators/ui/orifice_window.h"

#include "calculators/ui/calculator_windows.h"
#include "calculators/ventilation/orifice_sizing.h"
#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace calculators {

// Sizes an orifice plate or a damper from texts typed into a scrolling form. The constructor
// builds the widgets once, some of them sharing a grid cell, and PokazWybor then shows the set
// that fits the two radio pairs. A click on a radio button runs PokazWybor again, which also
// empties the results. Button1Click reads the same radio buttons, hands the unparsed field texts
// to DobierzElement and writes either a message or the values. Visibility, captions and
// calculation thus hang on the radio state, so a new variant has to be added to both methods.
TForm8* Form8 = nullptr;

namespace {

// The text is decoded as UTF-8 because the captions carry Polish letters; the object name is plain
// Latin-1. The label belongs to `rodzic`, which deletes it.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QLabel* Obraz(QWidget* rodzic, const char* nazwa, const char* plik)
{
    QLabel* l = Etykieta(rodzic, nazwa, "");
    QPixmap p;
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/") + QString::fromLatin1(plik));
    // An empty path or a failed load leaves the pixmap null, so the label stays blank and the
    // window still opens.
    if (!sciezka.isEmpty()) p.load(sciezka);
    l->setPixmap(p);
    return l;
}

}  // namespace

TForm8::TForm8(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Dobór elementów regulacyjnych"));
    // This call replaces the whole flag set, so Qt::Dialog has to be repeated to keep a dialog
    // window. It belongs before the first show, since changing the flags hides a visible widget.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BialeOkno(this);
    // Read after BialeOkno, so the scrolled content below gets the window's palette as that call
    // left it.
    const QPalette paleta = palette();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The content follows the width and height of the viewport; scroll bars appear once the
    // viewport is smaller than the content's minimum.
    ScrollBox1->setWidgetResizable(true);
    auto* tresc = new QWidget;
    tresc->setAutoFillBackground(true);
    tresc->setPalette(paleta);

    // Inputs.
    auto* wejscia = new QGridLayout;
    Label1 = Etykieta(tresc, "Label1", "Podaj cisnienie do zdławienia");
    Label3 = Etykieta(tresc, "Label3", "Podaj przepływ w regulowanym obiegu");
    Label19 = Etykieta(tresc, "Label19", "Gęstość powietrza");
    Label5 = Etykieta(tresc, "Label5", "Podaj srednicę przewodu");
    Label15 = Etykieta(tresc, "Label15", "Podaj wymiar boku A");
    Label7 = Etykieta(tresc, "Label7", "Podaj wymiar boku B");
    Label2 = Etykieta(tresc, "Label2", "Pa");
    Label4 = Etykieta(tresc, "Label4", "m3/h");
    Label20 = Etykieta(tresc, "Label20", "kg/m3");
    Label6 = Etykieta(tresc, "Label6", "mm");
    Label8 = Etykieta(tresc, "Label8", "mm");
    auto pole = [tresc](const char* nazwa) {
        auto* e = new QLineEdit(tresc);
        e->setObjectName(QString::fromLatin1(nazwa));
        return e;
    };
    Edit1 = pole("Edit1");
    Edit2 = pole("Edit2");
    Edit2->setToolTip(QStringLiteral("Podaj przepływ, który chcesz otrzymać"));
    Edit5 = pole("Edit5");
    // The one input with a starting value, written with a decimal comma. Like the other fields it
    // reaches DobierzElement as text.
    Edit5->setText(QStringLiteral("1,2"));
    Edit3 = pole("Edit3");
    Edit4 = pole("Edit4");
    wejscia->addWidget(Label1, 0, 0);
    wejscia->addWidget(Edit1, 0, 1);
    wejscia->addWidget(Label2, 0, 2);
    wejscia->addWidget(Label3, 1, 0);
    wejscia->addWidget(Edit2, 1, 1);
    wejscia->addWidget(Label4, 1, 2);
    wejscia->addWidget(Label19, 2, 0);
    wejscia->addWidget(Edit5, 2, 1);
    wejscia->addWidget(Label20, 2, 2);
    // The diameter and side A prompts share the row of Edit3.
    wejscia->addWidget(Label5, 3, 0);
    // Widgets in one grid cell are drawn over each other, so PokazWybor has to leave just one of
    // Label5 and Label15 visible.
    wejscia->addWidget(Label15, 3, 0);
    wejscia->addWidget(Edit3, 3, 1);
    wejscia->addWidget(Label6, 3, 2);
    wejscia->addWidget(Label7, 4, 0);
    wejscia->addWidget(Edit4, 4, 1);
    wejscia->addWidget(Label8, 4, 2);

    // Cross-section and element.
    GroupBox1 = new QGroupBox(QStringLiteral("  Przekrój kanału wentylacyjnego"), tresc);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Radio buttons exclude each other within one parent. Giving each pair its own group box as
    // parent keeps shape and element two independent choices.
    RadioButton4 = new QRadioButton(QStringLiteral("Okrągły"), GroupBox1);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5 = new QRadioButton(QStringLiteral("Prostokątny"), GroupBox1);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    // With one button checked from the start in each pair, PokazWybor and Button1Click need no
    // case for "nothing chosen".
    RadioButton4->setChecked(true);
    auto* przekrojUklad = new QVBoxLayout(GroupBox1);
    przekrojUklad->addWidget(RadioButton4);
    przekrojUklad->addWidget(RadioButton5);
    GroupBox2 = new QGroupBox(QStringLiteral("GroupBox2"), tresc);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    RadioButton1 = new QRadioButton(QStringLiteral("Kryza osiowosymetryczna"), GroupBox2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Przepustnica jednopłaszczyznowa"), GroupBox2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    auto* elementUklad = new QVBoxLayout(GroupBox2);
    elementUklad->addWidget(RadioButton1);
    elementUklad->addWidget(RadioButton2);
    auto* grupy = new QHBoxLayout;
    grupy->addWidget(GroupBox1);
    grupy->addWidget(GroupBox2);

    // Pictures in one place.
    Image1 = Obraz(tresc, "Image1", "kryza.bmp");
    Image2 = Obraz(tresc, "Image2", "przepustnica.bmp");
    Image2->hide();
    auto* obrazy = new QGridLayout;
    obrazy->addWidget(Image1, 0, 0, Qt::AlignCenter);
    obrazy->addWidget(Image2, 0, 0, Qt::AlignCenter);

    // Results: the side A caption and the angle caption share the bore's row.
    auto* wyniki = new QGridLayout;
    Label9 = Etykieta(tresc, "Label9", "Srednica kryzy wynosi");
    Label16 = Etykieta(tresc, "Label16", "Dlugosc boku A kryzy wynosi");
    Label17 = Etykieta(tresc, "Label17", "Kąt otwarcia przepustnicy");
    Label10 = Etykieta(tresc, "Label10", "Dlugosc boku B kryzy wynosi");
    Label11 = Etykieta(tresc, "Label11", "0");
    Label12 = Etykieta(tresc, "Label12", "");
    Label13 = Etykieta(tresc, "Label13", "mm");
    Label14 = Etykieta(tresc, "Label14", "mm");
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    Label11->setFont(pogrubiona);
    Label12->setFont(pogrubiona);
    for (QLabel* l : {Label9, Label16, Label17}) wyniki->addWidget(l, 0, 0);
    wyniki->addWidget(Label11, 0, 1, Qt::AlignRight);
    wyniki->addWidget(Label13, 0, 2);
    wyniki->addWidget(Label10, 1, 0);
    wyniki->addWidget(Label12, 1, 1, Qt::AlignRight);
    wyniki->addWidget(Label14, 1, 2);
    // Keeps the unit column from moving when the values are empty or short.
    wyniki->setColumnMinimumWidth(1, 50);

    Button1 = new QPushButton(QStringLiteral("Oblicz"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"), tresc);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn2);

    auto* trescUklad = new QVBoxLayout(tresc);
    trescUklad->addLayout(wejscia);
    trescUklad->addLayout(grupy);
    trescUklad->addLayout(obrazy);
    trescUklad->addLayout(wyniki);
    trescUklad->addLayout(przyciski);
    trescUklad->addStretch(1);
    // The layout is already installed on `tresc` at this point; Qt needs that order, or the
    // content would not show. The scroll area also takes ownership of `tresc`, which was created
    // without a parent.
    ScrollBox1->setWidget(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ScrollBox1);
    PrzewijajKolkiem(ScrollBox1);

    // Brings the visible set in line with the preselected round duct and orifice plate. It empties
    // Label11, which is why the opening "0" is written after it; later choices leave the value
    // blank.
    PokazWybor();
    Label11->setText(QStringLiteral("0"));
    // Measured after PokazWybor, so hidden widgets do not count. The 4 extra pixels leave the
    // viewport slightly larger than the content's hint.
    resize(tresc->sizeHint() + QSize(4, 4));

    // `clicked` fires once per user click, where `toggled` would fire for both buttons of a pair.
    // It also fires on the button already chosen, so that click empties the results too, while
    // setChecked from code refreshes nothing.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { RadioButton5Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TForm8::~TForm8()
{
    // Runs while the child labels still exist; the base class destructor deletes them later.
    ForgetFormImages(this);
    // Cleared just when it points at this instance, so destroying another one leaves the global
    // pointer intact.
    if (Form8 == this) Form8 = nullptr;
}

void TForm8::FormActivate()
{
    // Hidden while this window is in use; FormClose is the counterpart that shows it again. Both
    // accept that there may be no such widget.
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    SharpenFormImages(this);
}

void TForm8::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm8::PokazWybor()
{
    // Everything that depends on the choice is hidden first, then the needed part is shown. A new
    // dependent widget must join this list, or it would stay visible after a switch. Edit3 and
    // Label6 are absent because both shapes use them.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Label15, Label7, Edit4, Label8, Label9, Label16, Label10, Label17, Label11, Label12,
                       Label13, Label14})
        w->hide();
    // Emptied so that a value worked out for one element cannot be read under the caption of
    // another.
    Label11->clear();
    Label12->clear();
    const bool okragly = RadioButton4->isChecked(), kryza = RadioButton1->isChecked();
    if (okragly) {
        Label5->show();
    } else {
        Label15->show();
        Label7->show();
        Edit4->show();
        Label8->show();
    }
    Label11->show();
    Label13->show();
    // The damper is tested first because its angle is a single value for either duct shape. For
    // the plate, a round duct needs the bore alone and a rectangular one needs sides A and B,
    // hence the second value row.
    if (!kryza) {
        Label17->show();
    } else if (okragly) {
        Label9->show();
    } else {
        Label16->show();
        Label10->show();
        Label12->show();
        Label14->show();
    }
    Label13->setText(kryza ? QStringLiteral("mm") : QStringLiteral("deg"));
    Image1->setVisible(kryza);
    Image2->setVisible(!kryza);
}

void TForm8::Button1Click()
{
    using ventilation::TBrakDoboru;
    // Edit3 carries the diameter or side A, depending on the shape. Edit4 is passed for a round
    // duct too, although it is hidden then and may hold an earlier text.
    const auto d = ventilation::DobierzElement(
        RadioButton4->isChecked() ? ventilation::TPrzekroj::Okragly : ventilation::TPrzekroj::Prostokatny,
        RadioButton1->isChecked() ? ventilation::TElement::Kryza : ventilation::TElement::Przepustnica, Edit1->text(),
        Edit2->text(), Edit5->text(), Edit3->text(), Edit4->text());
    // An empty field is named by its own prompt's text.
    switch (d.brak) {
    // This and the following error cases return before the results are written, so Label11 and
    // Label12 stay as they were.
    case TBrakDoboru::Cisnienie: KomunikatInfo(core::TekstJezyka(426, Label1->text()), false); return;
    case TBrakDoboru::Przeplyw: KomunikatInfo(core::TekstJezyka(427, Label3->text()), false); return;
    case TBrakDoboru::Srednica: KomunikatInfo(core::TekstJezyka(432, Label5->text()), false); return;
    case TBrakDoboru::BokA: KomunikatInfo(core::TekstJezyka(433, Label15->text()), false); return;
    case TBrakDoboru::BokB: KomunikatInfo(core::TekstJezyka(434, Label7->text()), false); return;
    case TBrakDoboru::Blad: TForm15::Komunikat(TForm15::Okno::Blad, d.blad); return;
    case TBrakDoboru::Nic: break;
    }
    Label11->setText(numtext::FloatToStr(d.wynik1));
    // The second value exists on screen just for a plate in a rectangular duct; in the other cases
    // Label12 is hidden and left empty.
    if (RadioButton5->isChecked() && RadioButton1->isChecked()) Label12->setText(numtext::FloatToStr(d.wynik2));
}

}  // namespace calculators
