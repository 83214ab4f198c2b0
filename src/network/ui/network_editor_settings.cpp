// The editor window's settings panel: the drawing parameters of new segments,
// the shape change of the drawn ones, "apply to selection", the size series
// with its wall or SDR, material and roughness, the calculation mode and the
// two boxes, and the balancing and regulation toggles, which recalculate on the
// worker behind the progress dialog. The rules are the editor's settings-panel
// operations; the handlers read the fields and show the outcome.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/settings_panel.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace network {

namespace {

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

}  // namespace

void TForm60::PolaczPanelUstawien()
{
    for (QLineEdit* e : {edHmax, edA, edB, edQ}) connect(e, &QLineEdit::textEdited, this, [this] { ParamRysChange(); });
    connect(cbDN, &QComboBox::activated, this, [this] { ParamRysChange(); });
    connect(cbKsztalt, &QComboBox::activated, this, [this] { cbKsztaltChange(); });
    connect(cbWymiar, &QComboBox::activated, this, [this] { cbWymiarChange(); });
    connect(cbTryb, &QComboBox::activated, this, [this] { cbTrybChange(); });
    connect(edScianka, &QLineEdit::editingFinished, this, [this] { SciankaExit(); });
    connect(chOtwarty, &QCheckBox::clicked, this, [this] { chOtwartyClick(); });
    connect(chSsaca, &QCheckBox::clicked, this, [this] { chSsacaClick(); });
    PolaczKlikniecie(btnZastosuj, [this](QObject*) { btnZastosujClick(); });
    PolaczKlikniecie(btnBalans, [this](QObject*) { btnBalansClick(); });
    PolaczKlikniecie(btnRegulacja, [this](QObject*) { btnRegulacjaClick(); });
}

void TForm60::CzytajParametryRysowania()
{
    TPolaRysowaniaRV p;
    p.Ksztalt = cbKsztalt->currentIndex();
    p.IndeksDN = cbDN->currentIndex();
    p.A = edA->text();
    p.B = edB->text();
    p.HMaks = edHmax->text();
    p.Q = edQ->text();
    network::CzytajParametryRysowania(p);
}

void TForm60::CzytajScianke()
{
    // The field is hidden in the DN series, where it means nothing.
    if (!edScianka->isHidden()) network::CzytajScianke(edScianka->text());
}

void TForm60::CzytajChropowatosc()
{
    if (edChrop) network::CzytajChropowatosc(edChrop->text());
}

void TForm60::ParamRysChange()
{
    if (FLiczy) return;
    CzytajParametryRysowania();
    PokazPolaKsztaltu();
    PokazPodpowiedzStatusu();
}

void TForm60::cbKsztaltChange()
{
    if (FLiczy) {
        cbKsztalt->setCurrentIndex(RysKsztalt == ksProstokatny ? 1 : 0);
        return;
    }
    CzytajParametryRysowania();
    PokazPolaKsztaltu();
    const int n = LiczbaOdcinkowInnegoKsztaltu();
    if (n > 0 && (TrybSymulacjiRV || PokazOkno(Okno::Pytanie, PytanieOKsztalcie(n)))) {
        ZastosujRysowanieWszystkim();
        if (!Odcinki.isEmpty()) btnObliczClick();
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnZastosujClick()
{
    if (FLiczy) return;
    CzytajParametryRysowania();
    if (!ZastosujDoZaznaczenia(FStan)) {
        if (!TrybSymulacjiRV) PokazOkno(Okno::Informacja, KomunikatBrakuZaznaczenia());
        return;
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::cbWymiarChange()
{
    if (FLiczy) {
        cbWymiar->setCurrentIndex(std::clamp<int>(TrybSzeregu, 0, 2));
        return;
    }
    if (cbWymiar->currentIndex() >= 0) TrybSzeregu = std::uint8_t(cbWymiar->currentIndex());
    PokazPoleScianki();
    cbDN->clear();
    cbDN->addItem(W(u"auto (wg kryterium)", u"auto (by criterion)"));
    for (int i = 0; i < LiczbaRozmiarow(); ++i) cbDN->addItem(FormatujLiczbeRV(0, RozmiarZSzeregu(i)));
    cbDN->setCurrentIndex(0);
    RysDN = 0;
    InstalacjaPoliczona = false;
    WypelnijTabeleOdcinkow();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::SciankaExit()
{
    if (FLiczy) return;
    CzytajScianke();
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
}

void TForm60::MaterialZmiana()
{
    if (FLiczy) {
        cbMaterial->setCurrentIndex(IndeksMaterialu);
        return;
    }
    if (UstawMaterial(cbMaterial->currentIndex())) edChrop->setText(FormatujLiczbeRV(4, ChropowatoscK));
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::ChropowatoscExit()
{
    if (FLiczy) return;
    CzytajChropowatosc();
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
}

void TForm60::cbTrybChange()
{
    if (FLiczy) {
        cbTryb->setCurrentIndex(TrybObliczen == 1 ? 1 : 0);
        return;
    }
    if (cbTryb->currentIndex() >= 0) TrybObliczen = std::uint8_t(cbTryb->currentIndex());
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::chOtwartyClick()
{
    if (FLiczy) {
        chOtwarty->setChecked(UkladOtwarty);
        return;
    }
    UkladOtwarty = chOtwarty->isChecked();
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();   // the picture does not depend on it
}

void TForm60::chSsacaClick()
{
    if (FLiczy) {
        chSsaca->setChecked(InstalacjaSsaca);
        return;
    }
    InstalacjaSsaca = chSsaca->isChecked();
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

namespace {

// ρ, μ and the R criterion (at least 1 Pa/m) from the panel, before a toggle recalculates.
void CzytajPanelObliczen(const QLineEdit* rho, const QLineEdit* mu, const QLineEdit* kryt)
{
    GestoscPlynu = CzytajLiczbeRV(rho->text(), GestoscPlynu);
    LepkoscPlynu = CzytajLiczbeRV(mu->text(), LepkoscPlynu);
    RMaks = std::max(1.0, CzytajLiczbeRV(kryt->text(), RMaks));
}

}  // namespace

void TForm60::btnRegulacjaClick()
{
    if (FLiczy) {
        btnRegulacja->setChecked(RegulacjaAuto);
        return;
    }
    CzytajPanelObliczen(edRho, edMu, edKryt);
    const bool bylo = RegulacjaAuto;
    RegulacjaAuto = btnRegulacja->isChecked();
    int n = 0;
    QString tekst;
    // The worker writes n and tekst; they are read only after it has finished.
    const bool ok = RegulacjaAuto ? ObliczWTle([&n, &tekst] { return AutoRegulacja(n, tekst); }) : ObliczWTle();
    if (FObliczenieAnulowane) {
        RegulacjaAuto = bylo;
        btnRegulacja->setChecked(bylo);
        PokazPodpowiedzStatusu();
        Przerysuj();
        return;
    }
    if (!RegulacjaAuto) {
        n = 0;
        // A failed calculation keeps the engine's message rather than claiming success.
        tekst = ok ? KomunikatRegulacjiWylaczonej() : KomunikatObliczen;
    }
    KomunikatObliczen = tekst;
    if (n > 0) ZaznaczRegulowane(FStan);
    OdswiezListeArmatury();
    if (InstalacjaPoliczona) WypelnijTabeleWynikow();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnBalansClick()
{
    if (FLiczy) {
        btnBalans->setChecked(BalansowanieSrednicami);
        return;
    }
    CzytajPanelObliczen(edRho, edMu, edKryt);
    const bool bylo = BalansowanieSrednicami;
    BalansowanieSrednicami = btnBalans->isChecked();
    const bool ok = ObliczWTle();
    if (FObliczenieAnulowane) {
        BalansowanieSrednicami = bylo;
        btnBalans->setChecked(bylo);
    } else if (ok) {
        WypelnijTabeleWynikow();
        if (KomunikatObliczen.isEmpty()) KomunikatObliczen = KomunikatBalansu(BalansowanieSrednicami);
    }
    PokazPodpowiedzStatusu();
    Przerysuj();
}

}  // namespace network
