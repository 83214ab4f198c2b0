// The AHU selection window's guided tour of ten steps: the window's step table
// and handlers over the shared tour (shell/ui/guided_tour.h). It starts by
// itself at the first showing, on F1, F11 or the "Samouczek" button and from
// the main window's tour, over the example climate year on the chart; a
// step's target is scrolled into view in the window's scroll box.
#include "ahu/ui/ahu_selection_window.h"

#include "platform/paths.h"
#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"

#include <QCheckBox>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

namespace ahu {

namespace {

const QString kPrzelacznikKCW = QStringLiteral("SamouczekKCWNiePokazuj");

struct TKrokKCW {
    int tytul;
    QList<int> tekst;         // 0: an empty line
    const char* cel;          // the main frame; the panel beside it
    const char* towarzysz;    // joined into the main frame while visible
    const char* drugi;        // the second frame
};
const TKrokKCW kKrokiKCW[10] = {
    {2823, {2824, 2825, 2826}, nullptr, nullptr, nullptr},
    {2827, {2828, 2829, 2830, 0, 2831}, "GroupBox1", nullptr, nullptr},
    {2832, {2833, 2834, 2835}, "GroupBox3", "GroupBox6", nullptr},
    {2836, {2837, 2838, 2839}, "GroupBox14", nullptr, nullptr},
    {2840, {2841, 2842, 2843, 0, 2844, 2845}, "GroupBox12", nullptr, nullptr},
    {2846, {2847, 2848}, "GroupBox13", nullptr, "BitBtn14"},
    {2849, {2850, 2851, 2852}, "SpeedButton1", nullptr, "Button2"},
    {2853, {2854, 2855}, "BitBtn3", nullptr, nullptr},
    {2856, {2857, 2858}, "SpeedButton3", nullptr, "SpeedButton4"},
    {2859, {2860, 2861}, nullptr, nullptr, nullptr},
};

}  // namespace

bool SamouczekKCWWylaczony() { return shell::CzyNiePokazywacSamouczka(kPrzelacznikKCW); }

void UstawSamouczekKCWNiePokazuj(bool niePokazuj) { shell::UstawSamouczekNiePokazuj(kPrzelacznikKCW, niePokazuj); }

void TForm14::PodepnijSamouczekKCW()
{
    if (SamouczekKCW) return;
    shell::TUkladPrzewodnika uklad;
    uklad.Kroki = 10;
    uklad.Przedrostek = QStringLiteral("SamKCW");
    SamouczekKCW = new shell::TPrzewodnik(this, uklad, [this](int n) {
        shell::TKrokPrzewodnika k;
        if (n < 1 || n > 10) return k;
        const TKrokKCW& w = kKrokiKCW[n - 1];
        k.Tytul = w.tytul;
        k.Tekst = w.tekst;
        const auto kontrolka = [this](const char* nazwa) { return nazwa ? Kontrolka(QLatin1String(nazwa)) : nullptr; };
        k.Cel = kontrolka(w.cel);
        k.Drugi = kontrolka(w.drugi);
        if (QWidget* t = kontrolka(w.towarzysz)) k.Dodatkowe << t;
        return k;
    });
    SamouczekKCW->CzyNiePokazywac = [] { return SamouczekKCWWylaczony(); };
    SamouczekKCW->NaDalej = [this] { SamouczekKCWDalejClick(); };
    SamouczekKCW->NaWstecz = [this] { SamouczekKCWWsteczClick(); };
    SamouczekKCW->NaPomin = [this] { SamouczekKCWZamknijClick(); };
    SamouczekKCW->NaChk = [this] { SamouczekKCWNiePokazujClick(); };
    SamouczekKCW->NaTakt = [this] { SamouczekKCWTimerTimer(); };
    // F1 and F11 anywhere in the window, before the focused field sees them;
    // Esc ends a running tour before it could close the window.
    SamouczekKCW->PodepnijKlawisze(this, [this](int klawisz) {
        if (klawisz == Qt::Key_F1 || klawisz == Qt::Key_F11) {
            SpeedButton6Click();
            return true;
        }
        return klawisz == Qt::Key_Escape && SamouczekKCW->Klawisz(klawisz);
    });
    // The main window's tour and the tour button reach the tour through this.
    UruchomSamouczekKCW = [this] { StartujSamouczekKCW(); };
}

void TForm14::StartujSamouczekKCW()
{
    // The example climate year of the installation on the chart's map; the
    // tour goes on without it.
    try {
        const QString mapa = platform::InstallationFile(QStringLiteral("mapa2.epw"));
        if (!mapa.isEmpty() && QFile::exists(mapa) && HakiOknaGlownegoKCW.mapaKlimatu)
            HakiOknaGlownegoKCW.mapaKlimatu(mapa, QStringLiteral("Przyklad"), QStringLiteral("Przyklad"), QString());
    } catch (...) {
    }
    PokazKrokSamouczkaKCW(1);
}

void TForm14::SamouczekKCWFormShow()
{
    // Once by itself: the switch goes on before the first step shows.
    if (SamouczekKCWWylaczony()) return;
    UstawSamouczekKCWNiePokazuj(true);
    if (UruchomSamouczekKCW) UruchomSamouczekKCW();
}

void TForm14::PokazKrokSamouczkaKCW(int krok)
{
    PodepnijSamouczekKCW();
    if (krok >= 1 && krok <= 10) {
        const TKrokKCW& w = kKrokiKCW[krok - 1];
        for (const char* n : {w.cel, w.towarzysz})
            if (n) PrzewinDoCeluKCW(Kontrolka(QLatin1String(n)));
    }
    SamouczekKCW->PokazKrok(krok);
}

void TForm14::PrzewinDoCeluKCW(QWidget* cel)
{
    // Only a control on the scrolled page moves into view, 40 px inside the
    // view's edges, across and down alike (the chain is wider than a screen).
    if (!cel || !ScrollBox1 || !ScrollBox1->widget() || !ScrollBox1->widget()->isAncestorOf(cel)) return;
    QWidget* widok = ScrollBox1->viewport();
    const QPoint p = cel->mapTo(widok, QPoint(0, 0));
    const auto przesun = [](QScrollBar* pasek, int poz, int rozmiar, int klient) {
        if (poz < 40) pasek->setValue(pasek->value() - (40 - poz));
        else if (poz + rozmiar > klient - 40) pasek->setValue(pasek->value() + poz + rozmiar - klient + 40);
    };
    przesun(ScrollBox1->verticalScrollBar(), p.y(), cel->height(), widok->height());
    przesun(ScrollBox1->horizontalScrollBar(), p.x(), cel->width(), widok->width());
}

void TForm14::ZakonczSamouczek()
{
    if (SamouczekKCW) SamouczekKCW->Zamknij();
}

void TForm14::SamouczekKCWDalejClick()
{
    const int n = SamouczekKCW->Krok();
    if (n >= 10) ZakonczSamouczek();
    else PokazKrokSamouczkaKCW(n + 1);
}

void TForm14::SamouczekKCWWsteczClick()
{
    const int n = SamouczekKCW->Krok();
    if (n > 1) PokazKrokSamouczkaKCW(n - 1);
}

void TForm14::SamouczekKCWZamknijClick() { ZakonczSamouczek(); }

void TForm14::SamouczekKCWNiePokazujClick() { UstawSamouczekKCWNiePokazuj(SamouczekKCW->Chk()->isChecked()); }

void TForm14::SamouczekKCWTimerTimer() { SamouczekKCW->Takt(); }

}  // namespace ahu
