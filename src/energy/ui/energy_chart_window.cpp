// The energy calculator window's annual chart: the picture Image1 (white until a
// run has finished), redrawn from the last run over the current view, whole year
// and zoom about an hour. The statistics of the visible stretch go to the
// labels beside it.
#include "energy/ui/energy_windows.h"
#include "energy/ui/annual_chart_view.h"

#include <qcustomplot.h>

#include <QLabel>

#include "core/interface_state.h"
#include "core/language_table.h"

namespace energy {

QWidget* TForm21::ZbudujWykresRoczny()
{
    Image1 = new QCustomPlot;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumHeight(360);
    Image1->setBackground(Qt::white);
    Image1->axisRect()->setBackground(Qt::white);
    for (QCPAxis* a : {Image1->xAxis, Image1->yAxis}) a->setVisible(false);
    Image1->setInteractions(QCP::Interactions());
    return Image1;
}

void TForm21::OdswiezWykresRoczny()
{
    if (!Image1) return;
    TForm21Model skladniki;
    for (int b : {15, 16, 17, 18, 19, 20, 30, 36})
        if (CheckBox[b]) skladniki.SetCheckBox(b, CheckBox[b]->isChecked());
    TWejscieWykresu we;
    we.W = Image1->width();
    we.H = Image1->height();
    we.IP = core::CzyIP();
    we.Okno = &skladniki;
    we.Tekst = core::TekstJezyka;
    we.SzerokoscTekstu = SzerokoscTekstuWykresu;
    const TTrescWykresu c = PoliczWykresRoczny(we);
    for (const auto& [n, tekst] : c.Etykiety) {
        Model.Label[n] = tekst;
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(tekst);
    }
    RysujWykresRoczny(Image1, c);
}

void TForm21::PokazCalyRok()
{
    UstawCalyRok();
    OdswiezWykresRoczny();
}

void TForm21::PowiekszWykresRoczny(int godzina, bool przybliz)
{
    if (ZmienWidokWykresu(godzina, przybliz)) OdswiezWykresRoczny();
}

}  // namespace energy
