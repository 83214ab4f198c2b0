// The pipe calculator's guided tour of seven steps: the window's step table
// and handlers over the shared tour (shell/ui/guided_tour.h). It starts by
// itself at the first showing, and on F1, F11 or the tour button.
#include "network/ui/pipe_calculator_window.h"

#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

namespace network {

namespace {

const QString kPrzelacznik = QStringLiteral("Samouczek57NiePokazuj");

struct TKrok57 {
    int tytul;
    QList<int> tekst;
    const char* cel;
    std::initializer_list<const char*> dodatkowe;
};
const TKrok57 kKroki57[7] = {
    {2929, {2930, 2931}, nullptr, {}},
    {2932, {2933, 2934}, "GroupBox1", {}},
    {2935, {2936, 2937, 2938}, "SpeedButton1", {"SpeedButton2", "SpeedButton3"}},
    {2939, {2940}, "StringGrid1", {}},
    {2941, {2942}, "GroupBox2", {}},
    {2943, {2944, 2945}, "SpeedButton5", {"SpeedButton6", "SpeedButton7", "SpeedButton4"}},
    {2946, {2947, 2948}, nullptr, {}},
};

}  // namespace

bool CzyNiePokazywacSamouczka57() { return shell::CzyNiePokazywacSamouczka(kPrzelacznik); }

void UstawSamouczek57NiePokazuj(bool niePokazuj) { shell::UstawSamouczekNiePokazuj(kPrzelacznik, niePokazuj); }

void TForm57::PodepnijSamouczek57()
{
    if (Samouczek57) return;
    shell::TUkladPrzewodnika uklad;
    uklad.Kroki = 7;
    uklad.Przedrostek = QStringLiteral("Sam57");
    // The calculate and save buttons stand in a column: beside the group, not over its lower buttons.
    uklad.ObokRamki = true;
    Samouczek57 = new shell::TPrzewodnik(this, uklad, [this](int n) {
        shell::TKrokPrzewodnika k;
        if (n < 1 || n > 7) return k;
        const TKrok57& w = kKroki57[n - 1];
        k.Tytul = w.tytul;
        k.Tekst = w.tekst;
        if (w.cel) k.Cel = findChild<QWidget*>(QString::fromLatin1(w.cel));
        for (const char* d : w.dodatkowe)
            if (QWidget* c = findChild<QWidget*>(QString::fromLatin1(d))) k.Dodatkowe << c;
        return k;
    });
    Samouczek57->CzyNiePokazywac = [] { return CzyNiePokazywacSamouczka57(); };
    Samouczek57->NaDalej = [this] { Sam57DalejClick(); };
    Samouczek57->NaWstecz = [this] { Sam57WsteczClick(); };
    Samouczek57->NaPomin = [this] { Sam57PominClick(); };
    Samouczek57->NaChk = [this] { Sam57ChkClick(); };
    Samouczek57->NaTakt = [this] { Sam57TimerTimer(); };
    Samouczek57->PodepnijKlawisze(this, [this](int klawisz) { return Sam57KeyDown(klawisz); });
    Samouczek57->PodepnijPokazanie(this, [this] { Sam57FormShow(); });
}

void TForm57::ZbudujSamouczek57()
{
    PodepnijSamouczek57();
    Samouczek57->Zbuduj();
}

void TForm57::UruchomSamouczek57() { PokazKrokSamouczka57(1); }

void TForm57::PokazKrokSamouczka57(int krok)
{
    ZbudujSamouczek57();
    Samouczek57->PokazKrok(krok);
}

void TForm57::ZamknijSamouczek57()
{
    if (Samouczek57) Samouczek57->Zamknij();
}

void TForm57::Sam57DalejClick() { Samouczek57->Dalej(); }
void TForm57::Sam57WsteczClick() { Samouczek57->Wstecz(); }
void TForm57::Sam57PominClick() { ZamknijSamouczek57(); }
void TForm57::Sam57ChkClick() { UstawSamouczek57NiePokazuj(Samouczek57->Chk()->isChecked()); }
void TForm57::Sam57TimerTimer() { Samouczek57->Takt(); }
void TForm57::SpeedButton9Click() { UruchomSamouczek57(); }

bool TForm57::Sam57KeyDown(int klawisz)
{
    // Esc ends a running tour before it could close the window.
    PodepnijSamouczek57();
    return Samouczek57->Klawisz(klawisz);
}

void TForm57::Sam57FormShow()
{
    if (CzyNiePokazywacSamouczka57()) return;
    UstawSamouczek57NiePokazuj(true);
    UruchomSamouczek57();
}

}  // namespace network
