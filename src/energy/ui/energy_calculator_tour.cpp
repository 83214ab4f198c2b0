// The energy calculator's guided tour of nine steps: the window's step table
// and handlers over the shared tour (shell/ui/guided_tour.h). It starts by
// itself at the first showing, and on F1 or the "Samouczek" button; the step's
// target is scrolled into view in the window's scroll box.
#include "energy/ui/energy_windows.h"

#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"

#include <QCheckBox>
#include <QScrollArea>

namespace energy {

namespace {

const QString kPrzelacznik21 = QStringLiteral("Samouczek21NiePokazuj");

struct TKrok21 {
    int tytul;
    QList<int> tekst;
    const char* cel;     // frame 1, the panel beside it
    const char* drugi;   // frame 2
};
const TKrok21 kKroki21[9] = {
    {2862, {2863, 2864}, nullptr, nullptr},
    {2865, {2866, 2867, 2868}, "GroupBox10", "BitBtn14"},
    {2869, {2870, 2871}, "GroupBox9", nullptr},
    {2872, {2873, 2874}, "GroupBox2", nullptr},
    {2875, {2876}, "Button1", nullptr},
    {2877, {2878, 2879, 2880}, "GroupBox3", "GroupBox5"},
    {2881, {2882, 2883, 2884, 2885, 2886}, "Image1", nullptr},
    {2887, {2888, 2889}, "BitBtn2", "BitBtn4"},
    {2890, {2891, 2892}, nullptr, nullptr},
};

// The groups the window builds under names of their own.
const std::pair<const char*, const char*> kInneNazwy21[] = {
    {"GroupBox10", "DaneOgolne"}, {"GroupBox9", "GrupaSchematu"}, {"GroupBox2", "Harmonogram"}, {"GroupBox5", "GrupaEmisji"}};

QWidget* Kontrolka21(const QWidget* okno, const char* nazwa)
{
    if (!nazwa) return nullptr;
    // The real group first: a hidden stand-in may carry the step's name.
    for (const auto& [nazwaKrokow, nazwaOkna] : kInneNazwy21)
        if (qstrcmp(nazwa, nazwaKrokow) == 0)
            if (auto* w = okno->findChild<QWidget*>(QString::fromLatin1(nazwaOkna))) return w;
    return okno->findChild<QWidget*>(QString::fromLatin1(nazwa));
}

}  // namespace

bool CzyNiePokazywacSamouczka21() { return shell::CzyNiePokazywacSamouczka(kPrzelacznik21); }

void UstawSamouczek21NiePokazuj(bool niePokazuj) { shell::UstawSamouczekNiePokazuj(kPrzelacznik21, niePokazuj); }

void UruchomSamouczek21(TForm21* okno)
{
    if (okno) okno->PokazKrokSamouczka21(1);
}

void TForm21::PokazKrokSamouczka21(int krok)
{
    if (!Samouczek21) {
        shell::TUkladPrzewodnika uklad;
        uklad.Kroki = 9;
        uklad.Przedrostek = QStringLiteral("Sam21");
        Samouczek21 = new shell::TPrzewodnik(this, uklad, [this](int n) {
            shell::TKrokPrzewodnika k;
            if (n < 1 || n > 9) return k;
            const TKrok21& w = kKroki21[n - 1];
            k.Tytul = w.tytul;
            k.Tekst = w.tekst;
            // A control not built yet counts as hidden.
            k.Cel = Kontrolka21(this, w.cel);
            k.Drugi = Kontrolka21(this, w.drugi);
            return k;
        });
        Samouczek21->CzyNiePokazywac = [] { return CzyNiePokazywacSamouczka21(); };
        Samouczek21->NaDalej = [this] { Sam21DalejClick(); };
        Samouczek21->NaWstecz = [this] { Sam21WsteczClick(); };
        Samouczek21->NaPomin = [this] { Sam21PominClick(); };
        Samouczek21->NaChk = [this] { Sam21ChkClick(); };
        Samouczek21->NaTakt = [this] { Sam21TimerTimer(); };
        Samouczek21->UstawPrzewijanie(ScrollBox1);
        // F1 is the window's own key (Form21Klawisz); Esc ends a running tour
        // before it could close the window.
        Samouczek21->PodepnijKlawisze(this, [this](int klawisz) {
            return klawisz == Qt::Key_Escape && Samouczek21->Klawisz(klawisz);
        });
    }
    Samouczek21->PokazKrok(krok);
}

void TForm21::ZamknijSamouczek21()
{
    if (Samouczek21) Samouczek21->Zamknij();
}

void TForm21::Sam21DalejClick() { Samouczek21->Dalej(); }
void TForm21::Sam21WsteczClick() { Samouczek21->Wstecz(); }
void TForm21::Sam21PominClick() { ZamknijSamouczek21(); }
void TForm21::Sam21ChkClick() { UstawSamouczek21NiePokazuj(Samouczek21->Chk()->isChecked()); }
void TForm21::Sam21TimerTimer() { Samouczek21->Takt(); }

void TForm21::Sam21FormShow()
{
    if (CzyNiePokazywacSamouczka21()) return;
    UstawSamouczek21NiePokazuj(true);
    UruchomSamouczek21(this);
}

}  // namespace energy
