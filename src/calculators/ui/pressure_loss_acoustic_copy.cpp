// The pressure-loss sheet's "Copy results and calculate noise in the room":
// the sheet's acoustics go into the room acoustic calculator's fields, which
// then opens without calculating.
#include "calculators/duct/acoustic_copy.h"
#include "calculators/ui/acoustic_calculator_window.h"
#include "calculators/ui/pressure_loss_window.h"

#include <QLineEdit>
#include <QRadioButton>

namespace calculators {

namespace {

void Wpisz(const TPolaPasm& pola, const duct::TPasmoTekstow& teksty)
{
    for (size_t k = 0; k < pola.size(); ++k) pola[k]->setText(teksty[k]);
}

}  // namespace

void TForm15::SpeedButton3Click()
{
    if (!Form22) return;
    const duct::TKopiaAkustyki kopia = duct::KopiaDoKalkulatoraAkustycznego();
    Wpisz(Form22->KanalyTlumienie, kopia.tlumienieKanalow);
    // Rows the sheet has no fitting for keep what they held.
    if (kopia.zrodlo) {
        Wpisz(Form22->Zrodlo, *kopia.zrodlo);
        // The ticked unit runs its click, which relabels the source row.
        (kopia.zrodloWdB ? Form22->RadioButton1 : Form22->RadioButton2)->setChecked(true);
    }
    if (kopia.tlumikTlumienie) Wpisz(Form22->TlumikTlumienie, *kopia.tlumikTlumienie);
    if (kopia.tlumikSzum) Wpisz(Form22->TlumikSzum, *kopia.tlumikSzum);
    if (kopia.nawiewnik) Wpisz(Form22->Nawiewnik, *kopia.nawiewnik);
    Wpisz(Form22->KanalySzum, kopia.szumKanalow);
    PokazModalnie(Form22);
}

}  // namespace calculators
