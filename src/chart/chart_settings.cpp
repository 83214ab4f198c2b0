// The chart's live settings and the main-window state mirror.
#include "chart/chart_settings.h"

#include "chart/chart_document.h"
#include "chart/cursor_readout.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

// Defines the shared settings and window state of the chart, and turns setting texts into the
// numbers the engine uses. A changed TUstawienie or TUpDown reports its own address through
// ZglosZmianeUstawienia, which passes it to the listener, if one is set. The other globals here
// are plain variables, so writing them notifies nobody.
std::function<void(const void* pole)> PoZmianieUstawienWykresu;

void ZglosZmianeUstawienia(const void* pole)
{
    if (PoZmianieUstawienWykresu) PoZmianieUstawienWykresu(pole);
}

TUstawieniaWykresu UstawieniaWykresu;
TStanOknaGlownego StanOknaGlownego;
TKopiaZakresuT KopiaZakresuT;
bool WypelnianieDanychPunktu = false;
int PrzesuniecieTabeliX = 0;
int PrzesuniecieTabeliY = 0;
bool TabelaPrzypieta = false;
double SkalaTabeli = 1;
double KotwicaTabeliT = -9999, KotwicaTabeliX = -9999;
QPoint PolozenieDomyslneTabeli;
QPoint PolozenieTabeli;
QString PlikKlimatu;
QString NazwaRepozytoriumKlimatu;
bool TabelaAutoUkrywanie = false;
bool KatomierzWidoczny = true;
bool KatomierzZaznaczony = false;
bool WskazowkaAktywna = false;
bool TrybEksportuObrazu = false;
bool TrybBialejKartki = false;
bool BezWlasnychKursorow = false;
bool BezCelownika = false;
QString KrajMapyKlimatu;
QString MiastoMapyKlimatu;

void UstawWidocznoscSchematu(bool pokaz)
{
    StanOknaGlownego.SchematWidoczny = pokaz;
    // The mouse must find no panel that is no longer drawn; the blocks' hover
    // records go with the redraw below.
    ProstokatSchematu = IkonaPinezkiSchematu = UchwytRozmiaruSchematu = QRect();
    try {
        PrzerysujWykres();
    } catch (...) {
    }
}

void UstawCisnienieZUstawien()
{
    double p = 0;
    // Infinity is refused here because it would pass the p > 0 test below.
    if (!numtext::TryStrToFloat(UstawieniaWykresu.Edit1, p) || std::isinf(p)) return;
    CisnienieBarometryczne = p > 0 ? p : 101325;
}

int GruboscPioraUstawien(const QString& tekst, int& ostatnia)
{
    bool ok = false;
    const int w = tekst.trimmed().toInt(&ok);
    if (!ok) return ostatnia;
    // The raised width is what gets remembered: "0" returns 1 and stores 1, so a following "abc"
    // also gives 1.
    ostatnia = w < 1 ? 1 : w;
    return ostatnia;
}

void PrzeliczSiatkeNaJednostki(bool naIP)
{
    auto& u = UstawieniaWykresu;
    u.UpDown11.UstawPozycje(naIP ? 4 : 2);
    u.UpDown12.UstawPozycje(naIP ? 4 : 1);
    // Read back from Position after the clipping, so text and up-down agree; position 1 gives 0.5.
    u.Edit14 = numtext::FloatToStr(u.UpDown11.Position * 0.5);
    u.Edit15 = numtext::FloatToStr(u.UpDown12.Position * 0.5);
}
