// The editor's fluid choice with its installation hints, the permissible
// velocities, the conditions (atmospheric pressure, temperature, gas) and the
// thermal dialogs, and the manual and design guides opened in the browser.
// Each dialog is built in code at every opening, shown modally and freed on
// closing; the handlers read the fields and leave the arithmetic to the
// editor's fluid_conditions.
#include "network/ui/network_editor_window.h"

#include "network/ui/editor_dialog_controls.h"

#include "network/editor/editor_state.h"
#include "network/editor/fluid_conditions.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/model.h"
#include "network/engine/units.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace network {

namespace {

// Chooses the Polish or the English text through TForm60::WybierzTekst. Both literals are turned
// into a QString on each call, and fromUtf16 without a length reads up to the terminating zero, so
// only zero-terminated text may be passed. The choice is made when a dialog is built, which lets
// the next opening follow a language changed in between.
QString W(const char16_t* pl, const char16_t* en)
{
    return TForm60::WybierzTekst(QString::fromUtf16(pl), QString::fromUtf16(en));
}

// The label is a fixed 18 px high, so callers pass y + 4 to line it up with an input field whose
// top is at y. Without podpowiedz the tooltip is empty and Qt shows none.
QLabel* Etykieta(QWidget* d, int x, int y, int szer, const QString& tekst, const QString& podpowiedz = {})
{
    auto* l = new QLabel(tekst, d);
    l->setGeometry(x, y, szer, 18);
    l->setToolTip(podpowiedz);
    return l;
}

// Adds a tooltip to the shared six-argument field builder. The network:: qualifier is needed:
// inside this unnamed namespace the plain name would find this seven-argument function first and
// hide the shared one. Further down both are visible as overloads, and the number of arguments
// decides which one is called.
QLineEdit* Pole(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst,
                const QString& podpowiedz)
{
    QLineEdit* e = network::Pole(d, nazwa, x, y, szer, tekst);
    e->setToolTip(podpowiedz);
    return e;
}

// A single button for the dialogs that need more than the OK and Cancel pair. It connects nothing
// itself, so each caller has to attach the click handler; the object name makes the button
// findable among the dialog's children.
QPushButton* Przycisk(QDialog* d, const char* nazwa, int x, int y, int szer, const QString& tekst)
{
    auto* b = new QPushButton(tekst, d);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setGeometry(x, y, szer, 30);
    return b;
}

// "OK" (default) and "Anuluj", 95 × 30, at the dialog's right edge.
void PrzyciskiOkAnuluj(QDialog* d, int szer, int y)
{
    // The x passed on is that of the left button, counted back from the right margin. For a dialog
    // 560 wide it is 560 - 16 - 95 - 8 - 95 = 346; the second button then starts at 449 and ends
    // at 544, 16 px from the edge.
    Przyciski(d, QStringLiteral("OK"), W(u"Anuluj", u"Cancel"), szer - 16 - 95 - 8 - 95, y, 95, 8, 30);
}

}  // namespace

// Needs the controls to exist already and should run once: Qt does not merge repeated lambda
// connections, so a second call would open each dialog twice per click.
void TForm60::PolaczDialogiUstawien()
{
    // activated fires on a choice by the user, not on setCurrentIndex. That lets cbPlynChange put
    // the old entry back without calling itself again.
    connect(cbPlyn, &QComboBox::activated, this, [this] { cbPlynChange(); });
    PolaczKlikniecie(btnPredkosci, [this](QObject*) { btnPredkosciClick(); });
    PolaczKlikniecie(btnWarunki, [this](QObject*) { btnWarunkiClick(); });
    PolaczKlikniecie(btnTermika, [this](QObject*) { btnTermikaClick(); });
    PolaczKlikniecie(btnPomoc, [this](QObject*) { btnPomocClick(); });
}

// The full refresh after a change of fluid or of conditions. The velocity and thermal handlers
// call only those of these steps that they need, so a view added here does not reach them by
// itself.
void TForm60::OdswiezPoZmianieUstawien()
{
    PrzytnijTabele();
    WypelnijTabeleOdcinkow();
    OdswiezEtykieteQ();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::cbPlynChange()
{
    // During a calculation the fluid must stay as it is. The combo box has already moved to the
    // new entry by now, so it is set back to IndeksPlynu to keep the display and the state in
    // step.
    if (FLiczy) {
        cbPlyn->setCurrentIndex(IndeksPlynu);
        return;
    }
    // An index of -1 means that no entry is selected, and it must not reach ZmienPlyn.
    if (cbPlyn->currentIndex() < 0) return;
    // ZmienPlyn changes the state, and the flags it returns tell this handler which parts of the
    // window have to follow. The panel's density and viscosity are rewritten only when
    // UstawionoRho is set; otherwise the text already in those fields stays.
    const TZmianaPlynuRV z = ZmienPlyn(cbPlyn->currentIndex());
    if (z.UstawionoRho) {
        edRho->setText(FormatujLiczbeRV(3, GestoscPlynu));
        edMu->setText(numtext::FloatToStr(LepkoscPlynu));
    }
    // The hints window is modal, so the lines below wait until it is closed. The refresh comes
    // last and thus also covers criteria or conditions changed from within that window.
    if (z.PokazWskazowki) PokazWskazowkiInstalacji(z.Rodzaj);
    if (z.Ciecz) WyczyscUstawieniaGazu();
    OdswiezPoZmianieUstawien();
}

void TForm60::PokazWskazowkiInstalacji(int rodzaj)
{
    // Simulation mode opens no window. The criteria are applied directly, which matches the
    // dialog's outcome when its box, ticked by default, is left alone.
    if (TrybSymulacjiRV) {
        ZastosujKryteriaRodzaju(rodzaj);
        return;
    }
    QString nazwa, wskazowki;
    NazwaRodzajuInstalacji(rodzaj, CzyPolskiRV(), nazwa);
    WskazowkiProjektowe(rodzaj, CzyPolskiRV(), wskazowki);
    auto d = NowyDialog(this, "FormWskazowki", nazwa, 700, 470);
    auto* tytul = new QLabel(nazwa, d.get());
    tytul->setObjectName(QStringLiteral("LabTytul"));
    tytul->setGeometry(16, 12, 660, 24);
    QFont f = tytul->font();
    f.setPointSize(12);
    f.setBold(true);
    tytul->setFont(f);
    Kolor(tytul, QColor(0x00, 0x30, 0x60));
    auto* memo = new QPlainTextEdit(d.get());
    memo->setObjectName(QStringLiteral("MemoWskazowki"));
    memo->setGeometry(16, 44, 668, 300);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setFrameShape(QFrame::Box);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #F4F7FA; }"));
    memo->setPlainText(wskazowki);
    auto* kryteria = UtworzEtykiete(d.get(), d.get(), 16, 352, 668, 32, LiniaKryteriow(rodzaj));
    kryteria->setObjectName(QStringLiteral("LabKryteria"));
    Kolor(kryteria, QColor(0x20, 0x60, 0x20));
    auto* chPodstaw = Pudelko(d.get(), "chPodstaw", 16, 384, 668,
                              W(u"podstaw te kryteria do obliczeń", u"apply these criteria to the calculation"), true);
    if (CzyGaz()) {
        auto* nota = UtworzEtykiete(d.get(), d.get(), 16, 406, 668, 20, NotaGazuWskazowek());
        nota->setObjectName(QStringLiteral("LabNotaGazu"));
        Kolor(nota, QColor(0x80, 0x60, 0x20));
    }
    auto* zasady = Przycisk(d.get(), "btnZasady", 16, 430, 190, W(u"Zasady projektowania…", u"Design guide…"));
    // The installation kind travels with the button as the dynamic property "Tag".
    // ZasadyProjektowaniaClick reads it back from its sender, so the property name has to be the
    // same in both places.
    zasady->setProperty("Tag", rodzaj);
    connect(zasady, &QPushButton::clicked, this, [this, zasady] { ZasadyProjektowaniaClick(zasady); });
    auto* warunki = Przycisk(d.get(), "btnWarunkiDlg", 214, 430, 190, W(u"Warunki (p_atm, gaz)…", u"Conditions (p_atm, gas)…"));
    // Opens the conditions on top of this dialog, which stays open underneath. The call skips
    // btnWarunkiClick and with it the FLiczy test; on the way here through cbPlynChange that test
    // has already been made.
    connect(warunki, &QPushButton::clicked, this, [this] { PokazWarunkiDlg(); });
    auto* zamknij = Przycisk(d.get(), "btnZamknijDlg", 584, 430, 100, W(u"Zamknij", u"Close"));
    zamknij->setDefault(true);
    connect(zamknij, &QPushButton::clicked, d.get(), &QDialog::accept);
    PokazDialog(d.get());
    // Ticked criteria apply however the window was closed.
    if (chPodstaw->isChecked()) {
        // The box is read after the modal loop has ended, which works because d still owns the
        // widgets until this method returns. edKryt is refilled from RMaks only after the criteria
        // were applied, so that the field shows the resulting value.
        ZastosujKryteriaRodzaju(rodzaj);
        edKryt->setText(FormatujLiczbeRV(0, RMaks));
    }
}

void TForm60::btnPredkosciClick()
{
    // Nothing may change the limits during a calculation, and simulation mode opens no dialogs.
    if (FLiczy || TrybSymulacjiRV) return;
    // The roles stay assigned even when the dialog is cancelled.
    UstalRoleOdcinkow();
    auto d = NowyDialog(this, "FormPredkosci", W(u"Prędkości dopuszczalne", u"Permissible velocities"), 440, 262);
    auto* ch = Pudelko(d.get(), "chKryterium", 16, 12, 408,
                       W(u"kryterium prędkości włączone przy doborze przekrojów", u"velocity criterion enabled for sizing"),
                       KryteriumPredkosci);
    // Builds one row: the caption, with the number of segments in that role when there are any,
    // and the limit to one decimal. With three segments the English caption reads "Branch [m/s]
    // (3 seg.)"; with none the bracket is left out. The counts rely on UstalRoleOdcinkow having
    // run before.
    const auto wiersz = [&d](const char* nazwa, int y, const QString& podpis, TRolaOdc rola, double v) {
        const int n = LiczbaOdcinkowRoli(rola);
        Etykieta(d.get(), 16, y + 4, 300, n > 0 ? podpis + W(u"   (", u"   (") + QString::number(n) + W(u" odc.)", u" seg.)") : podpis);
        return Pole(d.get(), nazwa, 330, y, 94, FormatujLiczbeRV(1, v));
    };
    auto* vM = wiersz("edVMagistrala", 44, W(u"Magistrala główna [m/s]", u"Main duct [m/s]"), roMagistrala, VMagistrali);
    auto* vO = wiersz("edVOdgalezienie", 76, W(u"Odgałęzienie [m/s]", u"Branch [m/s]"), roOdgalezienie, VOdgalezienia);
    auto* vP = wiersz("edVPodejscie", 108, W(u"Podejście do odbiornika [m/s]", u"Terminal branch [m/s]"), roPodejscie, VPodejscia);
    auto* nota = UtworzEtykiete(d.get(), d.get(), 16, 144, 408, 64,
                                W(u"Rolę każdego odcinka program rozpoznaje sam z układu sieci. Zmienisz ją w oknie odcinka (dwuklik na rurze) – wtedy program już jej nie rusza. Balansowanie średnicami ignoruje te limity celowo.",
                                  u"The program assigns each segment its role from the network layout. Change it in the segment dialog (double-click the pipe) – the program then leaves it. Diameter balancing deliberately ignores these limits."));
    Kolor(nota, QColor(128, 128, 128));
    PrzyciskiOkAnuluj(d.get(), 440, 218);
    if (PokazDialog(d.get()) != QDialog::Accepted) return;
    // The limits are handed over as typed text, so reading the numbers is left to
    // ZatwierdzPredkosci. The panel's check box is then set from KryteriumPredkosci, the stored
    // state, and not from the dialog's box. chKrytV may be null, hence the test.
    ZatwierdzPredkosci(ch->isChecked(), vM->text(), vO->text(), vP->text());
    if (chKrytV) chKrytV->setChecked(KryteriumPredkosci);
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// The test for a running calculation sits here because PokazWarunkiDlg is also called from the
// hints window and does not make it itself.
void TForm60::btnWarunkiClick()
{
    if (!FLiczy) PokazWarunkiDlg();
}

void TForm60::PokazWarunkiDlg()
{
    // FWrInfo is non-null exactly while a conditions dialog is being shown, so it doubles as the
    // mark against a second opening. The test must stay ahead of the cleanup object: a refused
    // call that ran the cleanup would clear the fields of the dialog still open.
    if (TrybSymulacjiRV || FWrInfo) return;
    const bool G = CzyGaz();
    // The field references go with the dialog, also when an exception passes.
    struct Wyczysc {
        TForm60* f;
        // The object is declared before d and is therefore destroyed after it, on cancel as well
        // as on OK. Clearing FWrInfo also permits the next opening; if it stayed set, the guard at
        // the top would refuse each later call.
        ~Wyczysc()
        {
            f->FWrPAtm = f->FWrT = f->FWrPRob = f->FWrRhoN = nullptr;
            f->FWrWar = nullptr;
            f->FWrInfo = nullptr;
            f->FWrUstawRho = nullptr;
        }
    } wyczysc{this};
    // G is taken once at the start and decides the rest: which rows are enabled, whether the
    // liquid note is added, and how ZatwierdzWarunki treats the fields.
    const TPolaWarunkowRV p = PolaWarunkow(G);
    const int szer = 560, xp = 330;
    auto d = NowyDialog(this, "FormWarunki",
                        W(u"Warunki: ciśnienie atmosferyczne, temperatura, gaz", u"Conditions: atmospheric pressure, temperature, gas"),
                        szer, 420);
    auto* nag = UtworzEtykiete(d.get(), d.get(), 16, 10, 528, 46,
                               W(u"Wszystkie ciśnienia w programie są NADCIŚNIENIAMI względem atmosfery. Ciśnienie atmosferyczne potrzebne jest tam, gdzie liczy się ciśnienie absolutne: gęstość gazu, przeliczenie strumienia z warunków normalnych, NPSH pompy (kawitacja).",
                                 u"All pressures in the program are GAUGE pressures. Atmospheric pressure is needed where absolute pressure matters: gas density, conversion of flows from normal conditions, pump NPSH (cavitation)."));
    Kolor(nag, QColor(0x20, 0x40, 0x60));
    int y = 64;
    const QString hPAtm = W(u"Poziom morza 101,325 kPa; ok. −1,2 kPa na każde 100 m wysokości (Zakopane ≈ 91 kPa).",
                            u"Sea level 101.325 kPa; about −1.2 kPa per 100 m of altitude.");
    Etykieta(d.get(), 16, y + 4, 300, W(u"Ciśnienie atmosferyczne p_atm [kPa]", u"Atmospheric pressure p_atm [kPa]"), hPAtm);
    FWrPAtm = Pole(d.get(), "FWrPAtm", xp, y, 110, p.PAtm, hPAtm);
    y += 32;
    const QString hT = W(u"Z nazwy płynu („Woda 80 °C”), chyba że wpiszesz własną. Dla cieczy decyduje o ciśnieniu nasycenia (NPSH), dla gazu o gęstości.",
                         u"From the fluid name (\"Water 80 °C\") unless you type your own. For liquids it sets vapour pressure (NPSH), for gases density.");
    Etykieta(d.get(), 16, y + 4, 300, W(u"Temperatura czynnika [°C]", u"Fluid temperature [°C]"), hT);
    FWrT = Pole(d.get(), "FWrT", xp, y, 110, p.T, hT);
    y += 34;
    // Collects every widget of the gas section so that one loop can enable or disable them
    // together. A row added to this section has to be put in the list too, or it would stay
    // editable for a liquid.
    QList<QWidget*> gazowe;
    auto* naglGaz = Etykieta(d.get(), 16, y, 528,
                             W(u"— GAZ (powietrze, sprężone powietrze, gaz ziemny, para) —", u"— GAS (air, compressed air, natural gas, steam) —"));
    QFont fb = naglGaz->font();
    fb.setBold(true);
    naglGaz->setFont(fb);
    gazowe << naglGaz;
    y += 26;
    const QString hPRob = W(u"Sprężone powietrze 600–800 kPa, gaz ziemny n.c. ok. 2 kPa, wentylacja 0.",
                            u"Compressed air 600-800 kPa, low-pressure natural gas ~2 kPa, ventilation 0.");
    gazowe << Etykieta(d.get(), 16, y + 4, 310,
                       W(u"Ciśnienie robocze sieci (nadciśnienie) [", u"Network working pressure (gauge) [") + JednostkaCisnienia() + QStringLiteral("]"),
                       hPRob);
    FWrPRob = Pole(d.get(), "FWrPRob", xp, y, 78, p.PRob, hPRob);
    auto* druga = DodajPoleDrugiejJednostki(d.get(), FWrPRob, xp + 84, y, 68);
    gazowe << FWrPRob << druga;
    // The label belonging to the second-unit field is picked up right after that field is made. It
    // may be null, and a null must not enter the list because the loop below dereferences each
    // entry.
    if (FOstatniaEtykCisn) gazowe << FOstatniaEtykCisn;
    y += 32;
    gazowe << Etykieta(d.get(), 16, y + 4, 300, W(u"Strumienie gazu podaję w warunkach", u"Gas flows are given in conditions"));
    // The order of the three entries matters: the position in the list is what PolaWarunkowZOkna
    // stores in Warunki and what OpisWarunkowOdniesienia takes as its number.
    FWrWar = Lista(d.get(), "FWrWar", xp, y, 214,
                   {OpisWarunkowOdniesienia(0), OpisWarunkowOdniesienia(1), OpisWarunkowOdniesienia(2)}, p.Warunki);
    gazowe << FWrWar;
    y += 32;
    const QString hRhoN = W(u"Powietrze 1,293; gaz ziemny E ok. 0,72–0,80; propan 2,0; azot 1,25; CO₂ 1,98.",
                            u"Air 1.293; natural gas ~0.72-0.80; propane 2.0; nitrogen 1.25; CO2 1.98.");
    gazowe << Etykieta(d.get(), 16, y + 4, 310,
                       W(u"Gęstość gazu w warunkach normalnych ρ_n [kg/Nm³]", u"Gas density at normal conditions ρ_n [kg/Nm³]"), hRhoN);
    FWrRhoN = Pole(d.get(), "FWrRhoN", xp, y, 110, p.RhoN, hRhoN);
    gazowe << FWrRhoN;
    y += 32;
    // An example of the caption's formula, with p_n = 101.325 kPa and T_n = 273.15 K: air of 1.293
    // kg/Nm³ at 600 kPa gauge, p_atm 101.325 kPa and 20 °C gives 1.293 · 701.325/101.325 ·
    // 273.15/293.15 ≈ 8.34 kg/m³. T is absolute, and the gauge pressure has to be raised by p_atm
    // first.
    FWrUstawRho = Pudelko(d.get(), "FWrUstawRho", 16, y, 528,
                          W(u"ustaw gęstość w panelu z tych warunków (ρ = ρ_n · p_abs/p_n · T_n/T)",
                            u"set the panel density from these conditions (ρ = ρ_n · p_abs/p_n · T_n/T)"),
                          p.UstawRho);
    gazowe << FWrUstawRho;
    y += 28;
    FWrInfo = UtworzEtykiete(d.get(), d.get(), 16, y, 528, 48, QString());
    FWrInfo->setObjectName(QStringLiteral("FWrInfo"));
    Kolor(FWrInfo, QColor(0x80, 0x60, 0x20));
    y += 54;
    if (!G) {
        auto* nota = UtworzEtykiete(d.get(), d.get(), 16, y, 528, 32,
                                    W(u"Ciecz: p_atm i temperatura wchodzą do NPSH dostępnego pompy: (p_atm + p_ssania − p_nas)/(ρg) + v²/2g. Ostrzeżenie pojawia się poniżej 1 m.",
                                      u"Liquid: p_atm and temperature enter the pump NPSH available: (p_atm + p_suction − p_vap)/(ρg) + v²/2g. A warning appears below 1 m."));
        nota->setObjectName(QStringLiteral("LabNotaCieczy"));
        Kolor(nota, QColor(128, 128, 128));
        y += 36;
    }
    PrzyciskiOkAnuluj(d.get(), szer, y);
    // Replaces the height of 420 given at creation by the one the rows really need. For a gas the
    // buttons stand at y = 334 and the height is 378; the liquid note adds 36, which gives 370 and
    // 414.
    d->setFixedSize(szer, y + 44);
    // For a liquid the gas rows stay visible but disabled. They are still created and filled,
    // because PolaWarunkowZOkna reads all of the fields whatever the fluid.
    for (QWidget* w : gazowe) w->setEnabled(G);
    // Connected only after the fields have their first values, so that filling them does not
    // trigger the preview. The explicit call below then writes the information line for the first
    // time.
    for (QLineEdit* e : {FWrPAtm, FWrT, FWrPRob, FWrRhoN})
        connect(e, &QLineEdit::textChanged, this, [this, e] { WarunkiPrzelicz(e); });
    connect(FWrWar, &QComboBox::currentIndexChanged, this, [this] { WarunkiPrzelicz(FWrWar); });
    WarunkiPrzelicz(nullptr);
    if (PokazDialog(d.get()) != QDialog::Accepted) return;
    // The fields must be read here, while the dialog still exists. The panel's density is
    // rewritten only when ZatwierdzWarunki returns true; the refresh that follows happens after
    // every OK.
    if (ZatwierdzWarunki(PolaWarunkowZOkna(), G)) edRho->setText(FormatujLiczbeRV(3, GestoscPlynu));
    OdswiezPoZmianieUstawien();
}

// Dereferences all the FWr pointers without a test, so it may be called only while the conditions
// dialog exists. WarunkiPrzelicz checks them beforehand, and the OK branch runs before the dialog
// is freed.
TPolaWarunkowRV TForm60::PolaWarunkowZOkna() const
{
    TPolaWarunkowRV p;
    p.PAtm = FWrPAtm->text();
    p.T = FWrT->text();
    p.PRob = FWrPRob->text();
    p.RhoN = FWrRhoN->text();
    p.Warunki = FWrWar->currentIndex();
    p.UstawRho = FWrUstawRho->isChecked();
    return p;
}

// Which field changed makes no difference: the whole set is read again and the information line
// rebuilt from it. Nothing is stored, so cancelling leaves the state untouched.
void TForm60::WarunkiPrzelicz(QObject* /*sender*/)
{
    if (!FWrInfo || !FWrPAtm || !FWrT || !FWrPRob || !FWrRhoN || !FWrWar || !FWrUstawRho) return;
    FWrInfo->setText(LiniaWarunkow(PolaWarunkowZOkna()));
}

void TForm60::btnTermikaClick()
{
    if (FLiczy || TrybSymulacjiRV) return;
    const TPolaTermikiRV p = PolaTermiki();
    const int szer = 620;
    auto d = NowyDialog(this, "FormTermika", W(u"Termika, izolacja i kondensacja", u"Heat loss, insulation and condensation"),
                        szer, 600);
    auto* chWl = Pudelko(d.get(), "chTermWl", 16, 12, 590,
                         W(u"licz wychłodzenie, izolację i kondensację", u"calculate heat loss, insulation and condensation"), p.Wl);
    // The running top edge of the next row. Both lambdas below capture it by reference and move it
    // on by 30, so the order of the calls is the order on screen. It reaches 436 at the buttons,
    // which makes the dialog 480 high in place of the 600 given at creation.
    int y = 42;
    const auto pole = [&d, &y](const char* nazwa, const QString& podpis, const QString& tekst, const QString& podpowiedz = {}) {
        Etykieta(d.get(), 16, y + 4, 250, podpis, podpowiedz);
        auto* e = Pole(d.get(), nazwa, 280, y, 110, tekst, podpowiedz);
        y += 30;
        return e;
    };
    const auto lista = [&d, &y](const char* nazwa, const QString& podpis, const QStringList& pozycje, int wybrana) {
        Etykieta(d.get(), 16, y + 4, 250, podpis);
        auto* c = Lista(d.get(), nazwa, 280, y, 320, pozycje, wybrana);
        y += 30;
        return c;
    };
    auto* edT = pole("edTPlynu", W(u"Temperatura czynnika [°C]", u"Fluid temperature [°C]"), p.TPlynu);
    auto* edTo = pole("edTOtocz", W(u"Temperatura otoczenia [°C]", u"Ambient temperature [°C]"), p.TOtocz,
                      W(u"Odcinek może mieć własną wartość – ustaw ją w oknie odcinka.", u"A segment can carry its own value – set it in the segment dialog."));
    auto* edRH = pole("edRH", W(u"Wilgotność względna otoczenia [%]", u"Ambient relative humidity [%]"), p.RH,
                      W(u"Potrzebna tylko przy zabezpieczeniu przed wykropleniem na zimnych rurach.", u"Needed only for anti-condensation on cold pipes."));
    auto* edAlfa = pole("edAlfa", W(u"Przejmowanie na powierzchni α [W/(m²·K)]", u"Surface coefficient α [W/(m²·K)]"), p.Alfa,
                        W(u"Wewnątrz ok. 8–10, na zewnątrz z wiatrem 15–25.", u"Indoors about 8–10, outdoors with wind 15–25."));
    auto* edCp = pole("edCp", W(u"Ciepło właściwe czynnika [J/(kg·K)]", u"Specific heat [J/(kg·K)]"), p.Cp,
                      W(u"Woda ≈ 4190, glikol 35% ≈ 3600, powietrze ≈ 1005.", u"Water ≈ 4190, 35% glycol ≈ 3600, air ≈ 1005."));
    auto* cbMat = lista("cbIzolMat", W(u"Materiał izolacji", u"Insulation material"), PozycjeIzolacji(), p.IzolMat);
    auto* edGrub = pole("edIzolGrub", W(u"Grubość izolacji [mm]  (0 = rura goła)", u"Insulation thickness [mm]  (0 = bare)"), p.IzolGrub);
    auto* chDob = Pudelko(d.get(), "chDobierz", 16, y, 590,
                          W(u"DOBIERZ grubość izolacji wg kryterium", u"SIZE the insulation thickness to a criterion"), p.Dobierz);
    y += 28;
    // The position in this list is saved as Kryterium, from 0 for the heat loss to 2 for
    // anti-condensation. Entries put in another order would change the meaning of values already
    // stored.
    auto* cbKryt = lista("cbKryterium", W(u"Kryterium doboru", u"Sizing criterion"),
                         {W(u"dopuszczalna strata ciepła [W/m]", u"permissible heat loss [W/m]"),
                          W(u"dopuszczalna temperatura powierzchni [°C]", u"permissible surface temperature [°C]"),
                          W(u"zabezpieczenie przed wykropleniem (rury zimne)", u"anti-condensation (cold pipes)")},
                         p.Kryterium);
    auto* edStrata = pole("edMaxStrata", W(u"Dopuszczalna strata [W/m]", u"Permissible loss [W/m]"), p.MaxStrata);
    auto* edTpow = pole("edMaxTpow", W(u"Dopuszczalna temperatura powierzchni [°C]", u"Permissible surface temp. [°C]"), p.MaxTpow,
                        W(u"Ochrona przed poparzeniem – zwykle 55–60 °C dla powierzchni dotykalnych.",
                          u"Burn protection – usually 55–60 °C for touchable surfaces."));
    auto* chPara = Pudelko(d.get(), "chParaNasycona", 16, y, 590,
                           W(u"czynnikiem jest PARA NASYCONA – licz kondensat zamiast spadku temperatury",
                             u"the medium is SATURATED STEAM – compute condensate instead of cooling"),
                           p.ParaNasycona);
    y += 26;
    auto* nota = UtworzEtykiete(d.get(), d.get(), 16, y, 590, 32,
                                W(u"Para nasycona nie stygnie – oddane ciepło ją skrapla. Program pokazuje wtedy strumień kondensatu na każdym odcinku, co decyduje o rozstawie odwadniaczy.",
                                  u"Saturated steam does not cool down – the heat lost condenses it. The program then reports the condensate rate per segment, which drives trap spacing."));
    Kolor(nota, QColor(128, 128, 128));
    y += 32 + 8;
    PrzyciskiOkAnuluj(d.get(), szer, y);
    d->setFixedSize(szer, y + 44);
    if (PokazDialog(d.get()) != QDialog::Accepted) return;
    // Gathers the fields into a fresh record, numbers still as text. Each new row needs its line
    // here as well, otherwise ZatwierdzTermike gets the record's initial value instead of what the
    // user typed.
    TPolaTermikiRV n;
    n.Wl = chWl->isChecked();
    n.TPlynu = edT->text();
    n.TOtocz = edTo->text();
    n.RH = edRH->text();
    n.Alfa = edAlfa->text();
    n.Cp = edCp->text();
    n.IzolMat = cbMat->currentIndex();
    n.IzolGrub = edGrub->text();
    n.Dobierz = chDob->isChecked();
    n.Kryterium = cbKryt->currentIndex();
    n.MaxStrata = edStrata->text();
    n.MaxTpow = edTpow->text();
    n.ParaNasycona = chPara->isChecked();
    ZatwierdzTermike(n);
    WypelnijTabeleOdcinkow();
    PokazPodpowiedzStatusu();
    Przerysuj();
}

void TForm60::btnPomocClick() { OtworzPodrecznik(); }

void TForm60::OtworzPodrecznik()
{
    if (FLiczy) return;
    // The page is written before the simulation test, so simulation mode still produces the file
    // but opens no browser and shows no message. An empty path is the sign that writing failed.
    const QString sciezka = ZapiszPodrecznikRV(FolderPoradnika());
    if (TrybSymulacjiRV) return;
    // Only the page just written is handed to the desktop.
    if (!sciezka.isEmpty()) OtworzDokument(sciezka);
    else PokazOkno(Okno::Blad, W(u"Nie udało się zapisać podręcznika.", u"The manual could not be saved."));
}

void TForm60::ZasadyProjektowaniaClick(QObject* sender)
{
    if (FLiczy || !sender) return;
    // The installation kind comes from the "Tag" property set on the button in the hints window. A
    // sender without that property would give 0, since toInt on an invalid QVariant returns 0.
    const QString sciezka = ZapiszPoradnikRV(sender->property("Tag").toInt(), FolderPoradnika());
    if (TrybSymulacjiRV) return;
    if (!sciezka.isEmpty()) OtworzDokument(sciezka);
    else PokazOkno(Okno::Blad, W(u"Nie udało się zapisać strony poradnika.", u"The guide page could not be saved."));
}

}  // namespace network
