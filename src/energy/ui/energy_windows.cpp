// Windows of the AHU annual energy calculator that start-up creates: the
// calculator (its page is built in energy_calculator_window.cpp), the heating-
// and cooling-curve windows (with the curve-point edit fields the settings
// fill), the energy prices and the component charts.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "energy/ui/energy_windows.h"

#include "core/interface_state.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace energy {

namespace {

// The curve-point fields Edit1..Edit11 and Edit13..Edit23 of a curve window.
void UtworzPolaKrzywej(QDialog* okno, QLineEdit* (&Edit)[24])
{
    auto* uklad = new QVBoxLayout(okno);
    for (int n = 1; n <= 23; ++n) {
        if (n == 12) continue;
        Edit[n] = new QLineEdit(okno);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        uklad->addWidget(Edit[n]);
    }
}

// Controls the unit switch and the relabelling reach by name before the
// calculator's page is built: hidden, of the kind their names say (a chart
// keeps its texts as properties until it draws).
void DodajKontrolki(QWidget* okno, const char* nazwy)
{
    for (const QString& n : QString::fromLatin1(nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (okno->findChild<QObject*>(n)) continue;
        QWidget* w = nullptr;
        if (n.startsWith(QLatin1String("Edit"))) w = new QLineEdit(okno);
        else if (n.startsWith(QLatin1String("Label"))) w = new QLabel(okno);
        else if (n.startsWith(QLatin1String("ComboBox"))) w = new QComboBox(okno);
        else w = new QFrame(okno);
        w->setObjectName(n);
        w->hide();
    }
}

}  // namespace

TForm21* Form21 = nullptr;
TForm41* Form41 = nullptr;
TForm42* Form42 = nullptr;
TForm43* Form43 = nullptr;
TForm44* Form44 = nullptr;

TForm21::TForm21(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form21"));
    ZbudujOkno();
    DodajKontrolki(this,
                   "Edit374 Edit17 Edit20 ComboBox1 ComboBox6 ComboBox9 Chart1 Chart2 Chart3 Chart4 "
                   "Label10 Label17 Label19 Label26 Label28 Label32 Label47 Label48 Label51 Label59 Label62 Label65 "
                   "Label67 Label73 Label74 Label77 Label88 Label103 Label112 Label118 Label127 Label130 Label131 "
                   "Label135 Label139 Label147 Label153 Label157 Label163 Label183 Label190 Label191 Label192 "
                   "Label193 Label195 Label202 Label203 Label206 Label207 Label238 Label241 Label259 Label262 "
                   "Label265 Label271 Label285 Label289 Label298 Label299 Label303 Label304 Label305 Label309 "
                   "Label312 Label313 Label314 Label317 Label319 Label320 Label321 Label334 Label335 Label336 "
                   "Label337 Label338");
    FormCreate();
}

void TForm21::OdswiezTekstyPrzyciskowWykresu()
{
    // The two chart buttons are created with the calculator's charts; none yet.
}

void TForm21::CreateRaportKZE(QObject*) { ++WywolaniaCreateRaportKZE; }

TForm41::TForm41(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form41"));
    UtworzPolaKrzywej(this, Edit);
    DodajKontrolki(this, "Label3 Label4 Label5 Label8 DBChart1 DBChart2");
}

TForm41::~TForm41()
{
    if (Form41 == this) Form41 = nullptr;
}

TForm42::TForm42(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form42"));
    UtworzPolaKrzywej(this, Edit);
    DodajKontrolki(this, "Label3 Label4 Label5 Label8 DBChart1 DBChart2");
}

TForm42::~TForm42()
{
    if (Form42 == this) Form42 = nullptr;
}

TForm43::TForm43(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form43"));
}

TForm43::~TForm43()
{
    if (Form43 == this) Form43 = nullptr;
}

TForm44::TForm44(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form44"));
}

TForm44::~TForm44()
{
    if (Form44 == this) Form44 = nullptr;
}

}  // namespace energy
