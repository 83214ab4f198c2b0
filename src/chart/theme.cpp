// Theme state of the chart: the palette in its light and dark columns, the box
// colour sets and the flow labels' look.
#include "chart/theme.h"

#include "chart/chart_settings.h"

#include <QGuiApplication>
#include <QPalette>

bool CiemnyMotyw = false;

int KolorTlaWykresu = 0xFFFFFF;
int KolorTekstuWykresu = 0x000000;
int KolorSiatki = 0xC0C0C0;
int KolorPioraPrzemian = 0x800000;
int KolorTlaOpisu = clInfoBk;
int KolorRamkiOpisu = 0x808080;
int KolorNaglowkaTabeli = 0xF0CAA6;
int KolorWierszaNieparzystego = 0xFFFFFF;
int KolorWierszaParzystego = 0xF2F2F2;
int KolorCieniaTabeli = 0xC0C0C0;

int KoloryCiemne[6] = {0, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFFFFF, 0x0000FF};
int KoloryJasne[6] = {};
bool KoloryJasneZapamietane = false;
int KolorOknaGlownego = clBtnFace;

namespace {

// The caption of an inactive window has no role of its own in the desktop's
// palette: it is the window colour with a light tint of the selection colour,
// so it follows the desktop's accent as the other system colours do.
QColor OdcienZaznaczenia()
{
    const QPalette p = QGuiApplication::palette();
    const QColor okno = p.color(QPalette::Active, QPalette::Window);
    const QColor akcent = p.color(QPalette::Active, QPalette::Highlight);
    const auto mieszaj = [](int a, int b) { return (a * 85 + b * 15 + 50) / 100; };
    return QColor(mieszaj(okno.red(), akcent.red()), mieszaj(okno.green(), akcent.green()),
                  mieszaj(okno.blue(), akcent.blue()));
}

}  // namespace

QColor KolorQt(int kolor)
{
    // Without an application object (engine tests) the usual desktop values stand in.
    const bool aplikacja = qGuiApp != nullptr;
    switch (kolor) {
    case clBtnFace: return aplikacja ? QGuiApplication::palette().color(QPalette::Window) : QColor(240, 240, 240);
    case clInfoBk: return aplikacja ? QGuiApplication::palette().color(QPalette::ToolTipBase) : QColor(255, 255, 225);
    case clGradientInactiveCaption: return aplikacja ? OdcienZaznaczenia() : QColor(215, 228, 242);
    default: return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
    }
}

namespace {

TUstawienie<int>* Skrzynki[6] = {nullptr,
                    &UstawieniaWykresu.ColorBox1,
                    &UstawieniaWykresu.ColorBox2,
                    &UstawieniaWykresu.ColorBox3,
                    &UstawieniaWykresu.ColorBox4,
                    &UstawieniaWykresu.ColorBox5};

void UstawPalete(bool ciemny)
{
    KolorTlaWykresu = ciemny ? 0x000000 : 0xFFFFFF;
    KolorTekstuWykresu = ciemny ? 0xFFFFFF : 0x000000;
    KolorSiatki = ciemny ? 0x808080 : 0xC0C0C0;
    KolorPioraPrzemian = ciemny ? 0xFFFFFF : 0x800000;
    KolorTlaOpisu = ciemny ? 0x403A30 : clInfoBk;
    KolorRamkiOpisu = ciemny ? 0x706860 : 0x808080;
    KolorNaglowkaTabeli = ciemny ? 0x705A2A : 0xF0CAA6;
    KolorWierszaNieparzystego = ciemny ? 0x000000 : 0xFFFFFF;
    KolorWierszaParzystego = ciemny ? 0x201D1A : 0xF2F2F2;
    KolorCieniaTabeli = ciemny ? 0x000000 : 0xC0C0C0;
}

}  // namespace

void UstawKoloryWykresuMotywu(bool ciemny)
{
    if (ciemny) {
        // Recorded at every switch from light, so that a light colour picked
        // meanwhile comes back at the next return to light.
        if (!CiemnyMotyw) {
            for (int i = 1; i <= 5; ++i) KoloryJasne[i] = *Skrzynki[i];
            KoloryJasneZapamietane = true;
        }
        KolorOknaGlownego = 0x302B26;
        UstawPalete(true);
        for (int i = 1; i <= 5; ++i) *Skrzynki[i] = KoloryCiemne[i];
    } else {
        if (CiemnyMotyw)
            for (int i = 1; i <= 5; ++i) KoloryCiemne[i] = *Skrzynki[i];
        KolorOknaGlownego = clBtnFace;
        UstawPalete(false);
        if (KoloryJasneZapamietane)
            for (int i = 1; i <= 5; ++i) *Skrzynki[i] = KoloryJasne[i];
    }
}

TWygladEtykietyAnimacji WygladEtykietyAnimacji(bool ciemny)
{
    if (ciemny) return {QColor(70, 70, 70), QColor(Qt::white), false, false};
    return {KolorQt(clInfoBk), QColor(Qt::black), true, true};
}
