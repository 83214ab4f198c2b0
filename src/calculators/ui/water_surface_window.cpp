// The water-surface window: six inputs and sixteen results, each with its
// symbol, unit and a hint naming the quantity, in a scrolling window.
#include "calculators/ui/water_surface_window.h"

#include "calculators/ui/calculator_windows.h"
#include "platform/gui/font_table.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace calculators {

namespace {

// The strings are UTF-8 and reach Qt through fromUtf8 in Wiersz. podpowiedz becomes the field's
// tooltip, which Button1Click later reads back to describe a field it could not convert.
struct TOpisPola {
    const char* symbol;
    const char* jednostka;
    const char* podpowiedz;
};

// The row order is a contract: row i becomes Dane[i] and the i-th text passed to
// ZyskiOdPowierzchniWody. The constructor also relies on the pressure being at index 3, so moving
// a row means changing those places too.
const std::array<TOpisPola, water::kIleDanychWody> kDane = {{
    {"F =", "m2", "Powierzchnia lustra wody"},
    {"ti =", "°C", "Temperatura powietrza w pomieszczeniu"},
    {"fi =", "%", "Wilgotność względna powietrza w pomieszczeniu"},
    {"po =", "Pa", "Ciśnienie atmosferyczne"},
    {"tw =", "°C", "Temperatura wody"},
    {"w =", "m/s", "Prędkość powietrza nad powierzchnią wody"},
}};

// Row i labels w.wyniki[i], so this order has to follow the order in which the calculation fills
// its results.
const std::array<TOpisPola, water::kIleWynikowWody> kWyniki = {{
    {"tmo =", "°C", "Temperatura termometru mokrego powietrza w pomieszczeniu"},
    {"υpc =", "°C", "Temperatura powierzchni cieczy"},
    {"tr =", "°C", "Temperatura punktu rosy powietrza w pomieszczeniu"},
    {"ps(υpc) =", "Pa", "Ciśnienie nasycenia przy temperaturze powierzchni cieczy"},
    {"ps(ti) =", "Pa", "Ciśnienie nasycenia przy temperaturze powietrza w pomieszczeniu"},
    {"pg =", "Pa", "Ciśnienie cząstkowe powietrza suchego w pomieszczeniu"},
    {"α =", "W/m2K", "Współczynnik przejmowania ciepła na powierzchni"},
    {"a =", "-", "Współczynnik ruchu grawitacyjnego otaczającego powietrza"},
    {"σ =", "kg/(s·Pa·m2)", "Współczynnik wymiany masy przy parowaniu"},
    {"mp =", "kg/s", "Strumień wody odparowującej z powierzchni"},
    {"X =", "g/kg", "Zawartość wilgoci w powietrzu w pomieszczeniu"},
    {"i =", "kJ/kg", "Entalpia powietrza w pomieszczeniu"},
    {"ρ =", "kg/m3", "Gęstość powietrza w pomieszczeniu"},
    {"Qs =", "W", "Jawne zyski ciepła od powierzchni wody"},
    {"Qm =", "W", "Utajone zyski ciepła od powierzchni wody"},
    {"Qc =", "W", "Całkowite zyski ciepła od powierzchni wody"},
}};

// Appends one symbol, field and unit row to the grid and returns the field. The group box g is the
// parent of all three widgets and deletes them; the arrays in TForm11 merely point at the fields.
QLineEdit* Wiersz(QGroupBox* g, QGridLayout* siatka, int numer, const TOpisPola& opis)
{
    const QString nazwa = QStringLiteral("Edit%1").arg(numer);
    auto* e = new QLineEdit(g);
    e->setObjectName(nazwa);
    e->setToolTip(QString::fromUtf8(opis.podpowiedz));
    e->setMinimumWidth(130);
    auto* s = new QLabel(QString::fromUtf8(opis.symbol), g);
    s->setObjectName(QStringLiteral("Symbol") + nazwa);
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* j = new QLabel(QString::fromUtf8(opis.jednostka), g);
    j->setObjectName(QStringLiteral("Jednostka") + nazwa);
    // Read once, before anything is added: the first addWidget extends the grid, so asking again
    // for the field or the unit would put them on a lower row.
    const int w = siatka->rowCount();
    siatka->addWidget(s, w, 0);
    siatka->addWidget(e, w, 1);
    siatka->addWidget(j, w, 2);
    return e;
}

}  // namespace

TForm11::TForm11(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("ZYSKI OD POW. WODY (NAWROCKI, LIPSKA)"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Tahoma"))));

    Przewijanie = new QScrollArea(this);
    Przewijanie->setObjectName(QStringLiteral("Przewijanie"));
    Przewijanie->setWidgetResizable(true);
    Przewijanie->setFrameShape(QFrame::NoFrame);
    // Created without a parent on purpose: setWidget below hands it to the scroll area, which then
    // owns it and everything inside.
    auto* tresc = new QWidget;

    GroupBox1 = new QGroupBox(QStringLiteral("DANE OBLICZENIOWE"), tresc);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* dane = new QGridLayout(GroupBox1);
    for (int i = 0; i < water::kIleDanychWody; ++i) Dane[i] = Wiersz(GroupBox1, dane, i + 1, kDane[i]);
    // Index 3 is the "po =" row; its field starts with a pressure already entered, while the other
    // inputs start empty.
    Dane[3]->setText(QStringLiteral("101300"));

    GroupBox2 = new QGroupBox(QStringLiteral("WYNIKI"), tresc);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* wyniki = new QGridLayout(GroupBox2);
    // Numbering continues after the six inputs, so object names stay unique in the window. The 7
    // is kIleDanychWody + 1 and has to change with that count.
    for (int i = 0; i < water::kIleWynikowWody; ++i) Wyniki[i] = Wiersz(GroupBox2, wyniki, i + 7, kWyniki[i]);

    Button1 = new QPushButton(QStringLiteral("OBLICZ"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), tresc);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
    // would then press one of them. With both switched off, Enter neither calculates nor closes
    // the window.
    Button1->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);

    auto* trescUklad = new QVBoxLayout(tresc);
    trescUklad->addWidget(GroupBox1);
    trescUklad->addWidget(GroupBox2);
    trescUklad->addLayout(przyciski);
    trescUklad->addStretch(1);
    // The content gets its layout before this call, as QScrollArea requires for the content to be
    // shown and sized properly.
    Przewijanie->setWidget(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Przewijanie);
    resize(tresc->sizeHint() + QSize(4, 4));

    PrzewijajKolkiemWszedzie(Przewijanie);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm11::~TForm11()
{
    // The global is cleared only when it refers to this object, so destroying another instance
    // leaves a pointer to the registered one intact.
    if (Form11 == this) Form11 = nullptr;
}

// Hides the chart image while this window is in use; FormClose shows it again, so the two have to
// stay paired. Both accept a null ObrazWykresu().
void TForm11::FormActivate()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran) {
        const QRect obszar = ekran->availableGeometry();
        // One dimension that does not fit is enough. The comparison uses the available geometry,
        // which excludes areas such as a taskbar.
        if (obszar.width() < width() || obszar.height() < height()) {
            // The program's window fitting clamps the size; the border lets the user change it.
            setSizeGripEnabled(true);
        }
    }
}

void TForm11::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm11::Button1Click()
{
    std::array<QString, water::kIleDanychWody> teksty;
    for (int i = 0; i < water::kIleDanychWody; ++i) teksty[i] = Dane[i]->text();
    // The texts go in exactly as typed; conversion happens in the calculation, which reports the
    // offending field by its index.
    const water::TWynikWody w = water::ZyskiOdPowierzchniWody(teksty);
    switch (w.stan) {
    case water::TStanWody::ZlyTekst:
        // An empty result must not pass for a failed method: the field is named.
        for (QLineEdit* e : Wyniki) e->clear();
        // zlePole indexes Dane, so the name and the hint come from the widget itself: index 4 adds
        // "(Edit5: Temperatura wody)" on a second line.
        TForm15::Komunikat(TForm15::Okno::Blad, w.blad + QStringLiteral("\n(") + Dane[w.zlePole]->objectName() +
                                                    QStringLiteral(": ") + Dane[w.zlePole]->toolTip() +
                                                    QLatin1Char(')'));
        return;
    case water::TStanWody::Blad: TForm15::Komunikat(TForm15::Okno::Blad, w.blad); return;
    case water::TStanWody::Policzony: break;
    }
    // Reached only for Policzony, so the sixteen results are replaced together and come from one
    // calculation. They arrive as finished texts.
    for (int i = 0; i < water::kIleWynikowWody; ++i) Wyniki[i]->setText(w.wyniki[i]);
}

}  // namespace calculators
