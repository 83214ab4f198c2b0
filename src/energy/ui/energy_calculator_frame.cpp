// What the energy calculator window's creation adds around its page: the
// drop-down lists of country and region widened to their longest item when
// they open, the word-wrapping hint window and its timings for the whole
// program, and the result pies emptied.
#include "energy/ui/energy_windows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "energy/ui/pie_chart.h"
#include "shell/ui/hint_window.h"

namespace energy {

void TForm21::ComboBox69DropDown(QComboBox* lista) { DopasujSzerokoscListy(lista); }

void TForm21::PodepnijListy69()
{
    // A list opens by showing its popup: that is the drop-down.
    for (QComboBox* lista : {ComboBox6, ComboBox9}) lista->view()->window()->installEventFilter(this);
}

bool TForm21::ZdarzenieListy69(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
    for (QComboBox* lista : {ComboBox6, ComboBox9})
        if (o == lista->view()->window()) {
            if (e->type() == QEvent::Show) ComboBox69DropDown(lista);
            else ComboBox69CloseUp();
        }
    return false;
}

void TForm21::UstawPodpowiedzi21()
{
    CzasyPodpowiedzi.wlaczone = true;
    CzasyPodpowiedzi.ukrycie = 50000;
    CzasyPodpowiedzi.krotkaPauza = 1;
    InstalujOknoPodpowiedzi();
    ZastosujCzasyPodpowiedzi();
}

void TForm21::UlozPrzyciskiProjektu()
{
    // The project buttons under "OBLICZENIA".
    auto* siatka = qobject_cast<QGridLayout*>(Button[1]->parentWidget()->layout());
    auto* zapisz = findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    auto* otworz = findChild<QPushButton*>(QStringLiteral("BitBtn5"));
    if (!siatka || !zapisz || !otworz) return;
    auto* rzad = new QWidget(Button[1]->parentWidget());
    auto* h = new QHBoxLayout(rzad);
    h->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {zapisz, otworz}) {
        b->setParent(rzad);
        h->addWidget(b);
        b->show();
    }
    if (zapisz->text().isEmpty()) zapisz->setText(QStringLiteral("Save as"));
    if (otworz->text().isEmpty()) otworz->setText(QStringLiteral("Open"));
    h->addStretch(1);
    siatka->addWidget(rzad, 11, 0, 1, 2);
}

void TForm21::WyczyscWykresyKolowe()
{
    for (int i = 1; i <= 4; ++i)
        if (Chart[i]) Chart[i]->UstawSerie(TSeriaKolowa());
}

}  // namespace energy
