// The room simulation window's guided tour of ten steps: the window's step
// table and handlers over the shared tour (shell/ui/guided_tour.h), over the
// example project when no project file is open. It starts by itself at the
// first showing, and on F1, F11 or the tour button.
#include "simulation/ui/simulation_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>

namespace simulation {

namespace {

const QString kPrzelacznik48 = QStringLiteral("Samouczek48NiePokazuj");

struct TKrok48 {
    int tytul;
    QList<int> tekst;   // 0: an empty line
    const char* cel;
    std::initializer_list<const char*> dodatkowe;
    const char* drugi;
};
const TKrok48 kKroki48[10] = {
    {2893, {2894, 2895, 2896}, nullptr, {}, nullptr},
    {2897, {2898, 2899}, "GroupBox21", {}, nullptr},
    {2900, {2901}, "GroupBox8", {}, nullptr},
    {2902, {2903, 2904, 2905, 2906}, "GroupBox1", {}, nullptr},
    {2907, {2908, 2909, 2910, 2911, 2912, 0, 2913}, "SpeedButton1", {}, nullptr},
    {2914, {2915, 2916}, "GroupBox18", {"GroupBox14", "GroupBox15", "GroupBox16", "GroupBox17", "GroupBox19"}, nullptr},
    {2917, {2918, 2919}, "BitBtn6", {"BitBtn7", "BitBtn4", "BitBtn5"}, nullptr},
    {2920, {2921, 2922}, "Panel1", {}, "GroupBox2"},
    {2923, {2924, 2925}, "BitBtn3", {}, "BitBtn1"},
    {2926, {2927, 2928}, nullptr, {}, nullptr},
};

// The example project of the installation; empty when it is not there.
QString PrzykladowyProjekt48()
{
    const QString plik = platform::InstallationFile(QStringLiteral("example.fem"));
    return !plik.isEmpty() && QFile::exists(plik) ? plik : QString();
}

}  // namespace

std::function<bool(const QString&)> TForm48::PytanieSamouczka48;

bool CzyNiePokazywacSamouczka48() { return shell::CzyNiePokazywacSamouczka(kPrzelacznik48); }

void UstawSamouczek48NiePokazuj(bool niePokazuj) { shell::UstawSamouczekNiePokazuj(kPrzelacznik48, niePokazuj); }

void TForm48::PodepnijSamouczek48()
{
    if (Samouczek48) return;
    shell::TUkladPrzewodnika uklad;
    uklad.Kroki = 10;
    uklad.Przedrostek = QStringLiteral("Sam48");
    Samouczek48 = new shell::TPrzewodnik(this, uklad, [this](int n) {
        shell::TKrokPrzewodnika k;
        if (n < 1 || n > 10) return k;
        const TKrok48& w = kKroki48[n - 1];
        k.Tytul = w.tytul;
        k.Tekst = w.tekst;
        // A control not built yet counts as hidden.
        const auto kontrolka = [this](const char* nazwa) {
            return nazwa ? findChild<QWidget*>(QString::fromLatin1(nazwa)) : nullptr;
        };
        k.Cel = kontrolka(w.cel);
        k.Drugi = kontrolka(w.drugi);
        for (const char* d : w.dodatkowe)
            if (QWidget* c = kontrolka(d)) k.Dodatkowe << c;
        return k;
    });
    Samouczek48->CzyNiePokazywac = [] { return CzyNiePokazywacSamouczka48(); };
    Samouczek48->NaDalej = [this] { Sam48DalejClick(); };
    Samouczek48->NaWstecz = [this] { Sam48WsteczClick(); };
    Samouczek48->NaPomin = [this] { Sam48PominClick(); };
    Samouczek48->NaChk = [this] { Sam48ChkClick(); };
    Samouczek48->NaTakt = [this] { Sam48TimerTimer(); };
    Samouczek48->UstawPrzewijanie(findChild<QScrollArea*>(QStringLiteral("ScrollBox1")));
    Samouczek48->PodepnijKlawisze(this, [this](int klawisz) { return Sam48KeyDown(klawisz); });
    if (auto* b = findChild<QPushButton*>(QStringLiteral("SpeedButton31"))) {
        b->setText(core::TekstJezyka(2737, QStringLiteral("Samouczek")));
        connect(b, &QPushButton::clicked, this, [this] { SpeedButton31Click(); });
    }
}

void TForm48::UruchomSamouczek48(bool automatycznie)
{
    PodepnijSamouczek48();
    // Over the example when no project file is open: the inputs typed since
    // are not saved, so only the automatic first start replaces them unasked.
    const QString przyklad = PrzykladowyProjekt48();
    if (SciezkaProjektuFEM.isEmpty() && !przyklad.isEmpty()) {
        const QString pytanie =
            core::CzyPolski()
                ? core::TekstJezyka(3000, QStringLiteral("Samouczek otworzy przykładowy projekt w miejsce wpisanych "
                                                         "danych, które nie zostały zapisane. Otworzyć przykład?"))
                : core::TekstJezyka(3000, QStringLiteral("The tour opens an example project in place of the inputs "
                                                         "typed, which are not saved. Open the example?"));
        bool otworz = automatycznie;
        if (!automatycznie) {
            if (PytanieSamouczka48) {
                otworz = PytanieSamouczka48(pytanie);
            } else {
                otworz = QMessageBox::question(this, QStringLiteral("VY GRAF"), pytanie,
                                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            }
        }
        if (otworz) {
            try {
                WczytajProjekt48(przyklad);
            } catch (...) {
            }
            // The example is no project of the user's: saving asks for a name
            // and never writes over the installation's file.
            SciezkaProjektuFEM.clear();
            if (!TytulOknaFEM.isEmpty()) setWindowTitle(TytulOknaFEM);
            PracaNiezapisana48 = true;
        }
    }
    PokazKrokSamouczka48(1);
}

void TForm48::PokazKrokSamouczka48(int krok)
{
    PodepnijSamouczek48();
    Samouczek48->PokazKrok(krok);
}

void TForm48::ZamknijSamouczek48()
{
    if (Samouczek48) Samouczek48->Zamknij();
}

void TForm48::Sam48DalejClick() { Samouczek48->Dalej(); }
void TForm48::Sam48WsteczClick() { Samouczek48->Wstecz(); }
void TForm48::Sam48PominClick() { ZamknijSamouczek48(); }
void TForm48::Sam48ChkClick() { UstawSamouczek48NiePokazuj(Samouczek48->Chk()->isChecked()); }
void TForm48::Sam48TimerTimer() { Samouczek48->Takt(); }
void TForm48::SpeedButton31Click() { UruchomSamouczek48(); }

bool TForm48::Sam48KeyDown(int klawisz)
{
    if (klawisz == Qt::Key_F1 || klawisz == Qt::Key_F11) {
        UruchomSamouczek48();
        return true;
    }
    // Esc ends a running tour before it could close the window.
    return klawisz == Qt::Key_Escape && Samouczek48->Klawisz(klawisz);
}

}  // namespace simulation
