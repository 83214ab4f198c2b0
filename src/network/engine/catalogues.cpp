// The model's fixed catalogues as constant tables, with the look-ups, clamps
// and fallbacks the editor and the calculation rely on, and the node presets of
// the receiver and source types.
#include "network/engine/catalogues.h"

#include "network/calculator/fluids_table.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

struct Material {
    const char16_t* pl;
    const char16_t* en;
    double k;   // [mm]; -1 = typed by the user
};
const Material kMaterialy[12] = {
    {u"Stal czarna (nowa)", u"Steel, black (new)", 0.05},
    {u"Stal ocynkowana", u"Steel, galvanised", 0.15},
    {u"Stal używana / skorodowana", u"Steel, used / corroded", 0.5},
    {u"Stal nierdzewna", u"Stainless steel", 0.015},
    {u"Miedź, mosiądz", u"Copper, brass", 0.0015},
    {u"Tworzywa (PE, PP, PVC)", u"Plastics (PE, PP, PVC)", 0.007},
    {u"Żeliwo", u"Cast iron", 0.3},
    {u"Beton, kamionka", u"Concrete, stoneware", 1.0},
    {u"Kanał spiro (ocynk.)", u"Spiral duct (galvanised)", 0.09},
    {u"Kanał prostokątny z blachy", u"Rectangular sheet duct", 0.15},
    {u"Przewód elastyczny (flex)", u"Flexible duct", 1.5},
    {u"Inny materiał (wpisz k)", u"Other material (enter k)", -1},
};

const double kSzeregDN[29] = {10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300,
                              350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};
const double kSzeregOD[29] = {12, 15, 16, 18, 20, 22, 25, 28, 32, 40, 50, 63, 75, 90, 110,
                              125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500, 630};
const double kBokiKanalu[LiczbaBokowKanalu] = {100, 125, 150, 200, 250, 300, 400, 500, 600,
                                               700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};

struct Rodzaj {
    const char16_t* pl;
    const char16_t* en;
    const char16_t* kod;
    std::uint8_t typStraty;   // 0 ζ, 1 kvs, 2 Δp
    double wartosc;
};
// Kinds in TRodzajArm order. Texts are data, kept exactly (also "&&").
const Rodzaj kRodzaje[LiczbaRodzajowArm] = {
    {u"Pompa obiegowa", u"Circulation pump", u"P", 2, -30000},  // 0 arPompa
    {u"Zawór odcinający", u"Shut-off valve", u"ZO", 0, 0.2},  // 1 arZawOdcinajacy
    {u"Zawór kulowy", u"Ball valve", u"ZK", 0, 0.15},  // 2 arZawKulowy
    {u"Zawór zwrotny", u"Check valve", u"ZZ", 0, 2},  // 3 arZawZwrotny
    {u"Zawór grzybkowy", u"Globe valve", u"ZG", 0, 5},  // 4 arZawGrzybkowy
    {u"Zawór trójdrogowy", u"Three-way valve", u"Z3", 1, 6.3},  // 5 arZawTrojdrogowy
    {u"Zawór regulacyjny", u"Control valve", u"ZR", 1, 4},  // 6 arZawRegulacyjny
    {u"Zawór bezpieczeństwa", u"Safety valve", u"ZB", 0, 2.5},  // 7 arZawBezpieczenstwa
    {u"Filtr siatkowy", u"Strainer", u"F", 0, 3},  // 8 arFiltrSiatkowy
    {u"Zbiornik", u"Tank", u"ZB.", 0, 1},  // 9 arZbiornik
    {u"Wymiennik ciepła", u"Heat exchanger", u"WY", 2, 15000},  // 10 arWymiennik
    {u"Wodomierz", u"Water meter", u"WM", 0, 10},  // 11 arWodomierz
    {u"Ciepłomierz", u"Heat meter", u"CM", 0, 8},  // 12 arCieplomierz
    {u"Odpowietrznik", u"Air vent", u"OD", 0, 0},  // 13 arOdpowietrznik
    {u"Kompensator", u"Expansion joint", u"KO", 0, 0.4},  // 14 arKompensator
    {u"Rozdzielacz", u"Manifold", u"RO", 0, 1},  // 15 arRozdzielacz
    {u"Sprzęgło hydrauliczne", u"Hydraulic separator", u"SP", 2, 2000},  // 16 arSprzeglo
    {u"Naczynie wzbiorcze", u"Expansion vessel", u"NW", 0, 0},  // 17 arNaczynie
    {u"Wentylator", u"Fan", u"W", 2, -300},  // 18 arWentylator
    {u"Przepustnica", u"Damper", u"PR", 0, 0.5},  // 19 arPrzepustnica
    {u"Filtr powietrza", u"Air filter", u"FP", 2, 150},  // 20 arFiltrPowietrza
    {u"Nagrzewnica", u"Heating coil", u"NG", 2, 60},  // 21 arNagrzewnicaP
    {u"Chłodnica", u"Cooling coil", u"CH", 2, 120},  // 22 arChlodnicaP
    {u"Tłumik akustyczny", u"Silencer", u"TL", 2, 30},  // 23 arTlumik
    {u"Anemostat", u"Diffuser", u"AN", 2, 25},  // 24 arAnemostat
    {u"Kratka wentylacyjna", u"Grille", u"KR", 2, 20},  // 25 arKratka
    {u"Klapa przeciwpożarowa", u"Fire damper", u"PP", 0, 0.3},  // 26 arKlapaPPOZ
    {u"Regulator VAV", u"VAV controller", u"VAV", 2, 100},  // 27 arVAV
    {u"Czerpnia", u"Air intake", u"CZ", 0, 1.5},  // 28 arCzerpnia
    {u"Wyrzutnia", u"Air discharge", u"WR", 0, 1},  // 29 arWyrzutnia
    {u"Wymiennik odzysku", u"Heat recovery unit", u"OZ", 2, 200},  // 30 arOdzyskP
    {u"Nawilżacz", u"Humidifier", u"NA", 2, 80},  // 31 arNawilzaczP
    {u"Sprężarka", u"Compressor", u"SR", 2, -200000},  // 32 arSprezarka
    {u"Złącze elastyczne", u"Flexible connector", u"ZE", 0, 0.2},  // 33 arZlaczeElast
    {u"Wywiewnik", u"Exhaust terminal", u"WW", 2, 20},  // 34 arWywiewnik
    {u"Klapa zwrotna powietrza", u"Air check damper", u"KZ", 0, 2},  // 35 arKlapaZwrotnaP
    {u"Tryskacz wiszący", u"Pendent sprinkler", u"TW", 0, 0},  // 36 arTryskaczWiszacy
    {u"Tryskacz stojący", u"Upright sprinkler", u"TS", 0, 0},  // 37 arTryskaczStojacy
    {u"Tryskacz ścienny", u"Sidewall sprinkler", u"TC", 0, 0},  // 38 arTryskaczScienny
    {u"Tryskacz doszczelniający", u"Concealed sprinkler", u"TD", 0, 0},  // 39 arTryskaczDoszcz
    {u"Zawór kontrolno-alarmowy", u"Wet alarm valve", u"ZKA", 2, 25000},  // 40 arZawKontrolnoAlarm
    {u"Zawór suchy", u"Dry pipe valve", u"ZS", 2, 35000},  // 41 arZawSuchy
    {u"Zawór wzbudzający (zraszaczowy)", u"Deluge valve", u"ZW", 2, 30000},  // 42 arZawWzbudzajacy
    {u"Pompa pożarowa", u"Fire pump", u"PP", 2, -800000},  // 43 arPompaPoz
    {u"Pompa jockey", u"Jockey pump", u"PJ", 2, -900000},  // 44 arPompaJockey
    {u"Zasuwa z sygnalizacją położenia", u"OS&&Y gate valve", u"OSY", 0, 0.2},  // 45 arZasuwaOSY
    {u"Czujnik przepływu", u"Flow switch", u"CP", 0, 0.3},  // 46 arCzujnikPrzeplywu
    {u"Stanowisko probiercze", u"Test station", u"SP.", 0, 1},  // 47 arStanowiskoProb
    {u"Przyłącze pożarowe (nasada)", u"Fire department connection", u"NAS", 0, 1.5},  // 48 arPrzylaczePoz
    {u"Zbiornik zapasu wody", u"Water storage tank", u"ZB", 0, 1},  // 49 arZbiornikPoz
    {u"Chłodnica końcowa", u"Aftercooler", u"CK", 2, 15000},  // 50 arChlodnicaKonc
    {u"Zbiornik sprężonego powietrza", u"Air receiver", u"ZS.", 0, 1},  // 51 arZbiornikSpr
    {u"Osuszacz chłodniczy", u"Refrigerant dryer", u"OC", 2, 20000},  // 52 arOsuszaczChl
    {u"Osuszacz adsorpcyjny", u"Adsorption dryer", u"OA", 2, 30000},  // 53 arOsuszaczAds
    {u"Filtr wstępny", u"Pre-filter", u"FW", 2, 20000},  // 54 arFiltrWstepny
    {u"Filtr dokładny", u"Fine filter", u"FD", 2, 30000},  // 55 arFiltrDokladny
    {u"Filtr węglowy", u"Carbon filter", u"FC", 2, 25000},  // 56 arFiltrWeglowy
    {u"Separator kondensatu", u"Condensate separator", u"SK", 2, 10000},  // 57 arSeparatorKond
    {u"Spust kondensatu", u"Condensate drain", u"SD", 0, 0},  // 58 arSpustKond
    {u"Naolejacz", u"Lubricator", u"NO", 2, 15000},  // 59 arNaolejacz
    {u"Zespół przygotowania powietrza", u"Air preparation unit (FRL)", u"FRL", 2, 40000},  // 60 arZespolPrzyg
    {u"Szybkozłącze", u"Quick coupling", u"SZ", 1, 25},  // 61 arSzybkozlacze
    {u"Punkt poboru", u"Take-off point", u"PB", 0, 1},  // 62 arPunktPoboru
    {u"Kurek główny gazowy", u"Main gas cock", u"KG", 0, 0.2},  // 63 arKurekGlowny
    {u"Filtr gazu", u"Gas filter", u"FG", 2, 200},  // 64 arFiltrGazu
    {u"Reduktor ciśnienia gazu", u"Gas pressure regulator", u"RG", 2, 500},  // 65 arReduktorGazu
    {u"Zawór szybkozamykający MAG", u"Quick-closing gas valve", u"MAG", 0, 0.5},  // 66 arZawMAG
    {u"Zawór upustowy", u"Relief valve", u"ZU", 0, 0},  // 67 arZawUpustowy
    {u"Gazomierz", u"Gas meter", u"GM", 2, 150},  // 68 arGazomierz
    {u"Zawór termiczny odcinający", u"Thermal shut-off valve", u"TAS", 0, 0.4},  // 69 arZawTermiczny
    {u"Zawór elektromagnetyczny", u"Solenoid valve", u"ZEM", 0, 2},  // 70 arZawElektromag
    {u"Detektor gazu", u"Gas detector", u"DG", 0, 0},  // 71 arDetektorGazu
    {u"Przyłącze elastyczne", u"Flexible connection", u"PE", 0, 0.3},  // 72 arPrzylaczeElast
    {u"Punkt redukcyjno-pomiarowy", u"Metering and regulating station", u"SRP", 2, 800},  // 73 arStacjaRedPom
    {u"Odwadniacz pary", u"Steam trap", u"OD.", 2, 5000},  // 74 arOdwadniaczPary
    {u"Separator wilgoci", u"Moisture separator", u"SW", 2, 3000},  // 75 arSeparatorWilg
    {u"Zawór redukcyjny pary", u"Steam pressure reducing valve", u"ZRP", 1, 10},  // 76 arZawRedukPary
    {u"Stacja redukcyjno-schładzająca", u"Desuperheating station", u"SRS", 2, 20000},  // 77 arStacjaRedSchl
    {u"Zbiornik kondensatu", u"Condensate receiver", u"ZK", 0, 1},  // 78 arZbiornikKond
    {u"Pompa kondensatu", u"Condensate pump", u"PK", 2, -150000},  // 79 arPompaKond
    {u"Wziernik przepływu", u"Sight glass", u"WZ", 0, 0.5},  // 80 arWziernik
    {u"Reduktor ciśnienia", u"Pressure reducer", u"RC", 2, 30000},  // 81 arReduktorCisn
    {u"Manometr", u"Pressure gauge", u"M", 0, 0},  // 82 arManometr
    {u"Przepływomierz", u"Flow meter", u"FM", 2, 5000},  // 83 arPrzeplywomierz
    {u"Termometr", u"Thermometer", u"T", 0, 0},  // 84 arTermometr
    {u"Zasuwa klinowa", u"Wedge gate valve", u"ZAS", 0, 0.15},  // 85 arZasuwaKlin
    {u"Obudowa zasuwy ze skrzynką", u"Valve extension with surface box", u"OZ", 0, 0},  // 86 arObudowaZasuwy
    {u"Hydrant nadziemny DN80/DN100", u"Pillar hydrant DN80/DN100", u"HN", 1, 100},  // 87 arHydrantNadz
    {u"Hydrant podziemny DN80", u"Underground hydrant DN80", u"HP", 1, 120},  // 88 arHydrantPodz
    {u"Studnia wodomierzowa", u"Water meter chamber", u"SW", 2, 30000},  // 89 arStudniaWodom
    {u"Studnia rewizyjna", u"Manhole", u"SR", 0, 0.5},  // 90 arStudniaRewiz
    {u"Studnia rozprężna", u"Drop manhole", u"SRZ", 0, 1},  // 91 arStudniaRozpr
    {u"Wpust uliczny", u"Gully", u"WU", 0, 1},  // 92 arWpustUliczny
    {u"Nawiertka z zasuwą", u"Tapping tee with valve", u"NW", 0, 1.5},  // 93 arNawiertka
    {u"Opaska nawiertna", u"Tapping saddle", u"ON", 0, 0.8},  // 94 arOpaskaNawiert
    {u"Zdrój uliczny", u"Street standpipe", u"ZU", 1, 20},  // 95 arZdrojUliczny
    {u"Kompensator sieciowy", u"Network expansion joint", u"KS", 0, 0.4},  // 96 arKompensatorZ
    {u"Przepust / rura ochronna", u"Casing pipe", u"RO", 0, 0},  // 97 arPrzepustNadz
    {u"Króciec strażacki", u"Fire brigade connection", u"KS.", 0, 1.5},  // 98 arKrociecStrazacki
    {u"Punkt redukcyjny gazu", u"Gas reduction point", u"PRG", 2, 800},  // 99 arPunktRedukGazu
    {u"Sączek węchowy", u"Sniffer vent", u"SWE", 0, 0},  // 100 arSaczekWech
    {u"Zasuwa gazowa", u"Gas gate valve", u"ZG", 0, 0.15},  // 101 arZasuwaGazowa
    {u"Słupek oznaczeniowy", u"Marker post", u"SO", 0, 0},  // 102 arSlupekOznacz
    {u"Komora ciepłownicza", u"District heating chamber", u"KC", 0, 0.5},  // 103 arKomoraCiepl
    {u"Przejście szczelne", u"Wall sealing sleeve", u"PS", 0, 0.1},  // 104 arPrzejscieSzcz
    {u"Separator substancji ropopochodnych", u"Oil separator", u"SEP", 2, 5000},  // 105 arSeparatorSubst
    {u"Osadnik", u"Silt trap", u"OS", 2, 3000},  // 106 arOsadnikBurz
    {u"Zbiornik retencyjny", u"Retention tank", u"ZR", 0, 1},  // 107 arZbiornikRetenc
    {u"Przepompownia", u"Pumping station", u"PPW", 2, -250000},  // 108 arPrzepompownia
    {u"Zawór napowietrzająco-odpowietrzający", u"Air release / vacuum valve", u"ZNO", 0, 0},  // 109 arZaworNapowietrz
    {u"Odwodnienie sieci", u"Network drain", u"OW", 0, 0},  // 110 arOdwodnienieSieci
    {u"Grzejnik", u"Radiator", u"GRZ", 2, 10000},  // 111 arGrzejnik
    {u"Kocioł / agregat", u"Boiler / chiller", u"KOC", 2, 20000},  // 112 arKociol
    {u"Centrala wentylacyjna", u"Air handling unit", u"AHU", 2, 250},  // 113 arCentrala
    {u"Wodociąg (przyłącze)", u"Water main (service)", u"WOD", 0, 0},  // 114 arWodociag
    {u"Hydrant wewnętrzny", u"Internal hydrant", u"HW", 0, 2},  // 115 arHydrantW
    {u"Urządzenie gazowe", u"Gas appliance", u"UG", 2, 250},  // 116 arUrzadzenieGaz
    {u"Punkt czerpalny (bateria)", u"Draw-off point (tap)", u"PC", 0, 4},  // 117 arZawCzerpalny
    {u"Dysza / zraszacz", u"Nozzle / sprayer", u"DY", 0, 3},  // 118 arDysza
};

bool PoprawnyRodzaj(int k) { return k >= 0 && k < LiczbaRodzajowArm; }

// Receiver-type presets.
enum : std::uint8_t { qZostaw, qUstaw, qWlasnyLub };
struct TypOdb {
    const char16_t* pl;
    const char16_t* en;
    TRodzajArm rysunek;
    std::uint8_t trybQ;
    double q;        // [m³/h]
    bool pZadane;
    double p;        // [Pa]
    bool zetaZadana;
    double zeta;
    bool charakt;
    double qKat;     // [m³/h]
    double dpKat;    // [Pa]
};
const TypOdb kTypyOdb[17] = {
    {u"odbiornik / odpływ (ogólny)", u"receiver / outlet (generic)", arZbiornik, qZostaw, 0, false, 0, false, 1.0, false, 0, 0},
    {u"hydrant wewnętrzny DN25", u"internal hydrant DN25", arHydrantW, qUstaw, 3.6, true, 200000, true, 0, false, 0, 0},
    {u"hydrant wewnętrzny DN33", u"internal hydrant DN33", arHydrantW, qUstaw, 5.4, true, 200000, true, 0, false, 0, 0},
    {u"hydrant wewnętrzny DN52", u"internal hydrant DN52", arHydrantW, qUstaw, 9, true, 200000, true, 0, false, 0, 0},
    {u"hydrant zewnętrzny DN80", u"external hydrant DN80", arHydrantNadz, qUstaw, 36, true, 200000, true, 0, false, 0, 0},
    {u"hydrant zewnętrzny DN100", u"external hydrant DN100", arHydrantNadz, qUstaw, 54, true, 200000, true, 0, false, 0, 0},
    {u"punkt czerpalny (bateria / zawór)", u"draw-off point (tap / fixture)", arZawCzerpalny, qUstaw, 0.25, true, 100000, true, 0, false, 0, 0},
    {u"grzejnik", u"radiator", arGrzejnik, qWlasnyLub, 0.1, false, 0, true, 0, true, 0.1, 10000},
    {u"wymiennik / nagrzewnica / chłodnica", u"heat exchanger / coil", arWymiennik, qWlasnyLub, 2, false, 0, true, 0, true, 2, 20000},
    {u"nawiewnik / anemostat", u"diffuser", arAnemostat, qWlasnyLub, 150, false, 0, true, 0, true, 150, 30},
    {u"kratka wentylacyjna", u"ventilation grille", arKratka, qWlasnyLub, 200, false, 0, true, 0, true, 200, 15},
    {u"wyrzutnia (do atmosfery)", u"exhaust outlet (to atmosphere)", arWyrzutnia, qZostaw, 0, true, 0, true, 1.5, false, 0, 0},
    {u"odbiornik sprężonego powietrza", u"compressed-air consumer", arPunktPoboru, qWlasnyLub, 30, true, 600000, true, 0, false, 0, 0},
    {u"urządzenie gazowe", u"gas appliance", arUrzadzenieGaz, qWlasnyLub, 2.6, true, 1750, true, 0, false, 0, 0},
    {u"odbiornik pary", u"steam consumer", arWymiennik, qWlasnyLub, 60, true, 300000, true, 0, false, 0, 0},
    {u"zbiornik docelowy", u"destination tank", arZbiornik, qZostaw, 0, true, 0, true, 1.0, false, 0, 0},
    {u"dysza / zraszacz", u"nozzle / sprayer", arDysza, qUstaw, 3, false, 0, true, 0, true, 3, 300000},
};

struct TypZr {
    const char16_t* pl;
    const char16_t* en;
    TRodzajArm rysunek;
    double p;      // [Pa], passive types only
    double zeta;   // passive types only
};
const TypZr kTypyZr[10] = {
    {u"źródło (ogólne)", u"source (generic)", arZbiornik, 0, 0},
    {u"czerpnia powietrza (atmosfera)", u"air intake (atmosphere)", arCzerpnia, 0, 1.5},
    {u"zbiornik / studnia", u"tank / well", arZbiornik, 0, 0.5},
    {u"wodociąg / sieć zewnętrzna", u"water main / external network", arWodociag, 300000, 0},
    {u"reduktor / gazomierz / przyłącze", u"regulator / gas meter / service", arReduktorGazu, 700000, 0},
    {u"pompa (źródło)", u"pump (source)", arPompa, 0, 0},
    {u"wentylator (źródło)", u"fan (source)", arWentylator, 0, 0},
    {u"sprężarka (źródło)", u"compressor (source)", arSprezarka, 0, 0},
    {u"kocioł / agregat (obieg)", u"boiler / chiller (loop)", arKociol, 0, 0},
    {u"centrala wentylacyjna", u"air handling unit", arCentrala, 0, 0},
};

const double kWspK[9] = {57, 80, 115, 160, 202, 242, 280, 320, 363};
const char16_t* const kGwintK[9] = {u"1/2\"", u"1/2\"", u"1/2\"", u"1/2\"", u"3/4\"", u"3/4\"", u"1\"", u"1\"", u"1\""};

struct Klasa {
    const char16_t* symbol;
    const char16_t* pl;
    const char16_t* en;
    double gestosc, powDzialania, powNaGlowice;
};
const Klasa kKlasy[12] = {
    {u"LH", u"małe zagrożenie", u"light hazard", 2.25, 84, 21},
    {u"OH1", u"średnie, grupa 1", u"ordinary, group 1", 5, 72, 12},
    {u"OH2", u"średnie, grupa 2", u"ordinary, group 2", 5, 144, 12},
    {u"OH3", u"średnie, grupa 3", u"ordinary, group 3", 5, 216, 12},
    {u"OH4", u"średnie, grupa 4", u"ordinary, group 4", 5, 360, 12},
    {u"HHP1", u"duże – produkcja, grupa 1", u"high, process, group 1", 7.5, 260, 9},
    {u"HHP2", u"duże – produkcja, grupa 2", u"high, process, group 2", 10, 260, 9},
    {u"HHP3", u"duże – produkcja, grupa 3", u"high, process, group 3", 12.5, 260, 9},
    {u"HHS1", u"duże – składowanie, kat. 1", u"high, storage, cat. 1", 7.5, 260, 9},
    {u"HHS2", u"duże – składowanie, kat. 2", u"high, storage, cat. 2", 10, 260, 9},
    {u"HHS3", u"duże – składowanie, kat. 3", u"high, storage, cat. 3", 12.5, 260, 9},
    {u"HHS4", u"duże – składowanie, kat. 4", u"high, storage, cat. 4", 12.5, 300, 9},
};

struct Plyn {
    const char16_t* pl;
    const char16_t* en;
    double rho, mu;
};
const Plyn kPlynyWbudowane[LiczbaPlynowWbudowanych] = {
    {u"Woda 20 °C", u"Water 20 °C", 998.2, 0.001002},
    {u"Woda 50 °C", u"Water 50 °C", 988.0, 0.000547},
    {u"Woda 70 °C", u"Water 70 °C", 977.8, 0.000404},
    {u"Woda 80 °C (c.o. zasil.)", u"Water 80 °C (heating)", 971.8, 0.000355},
    {u"Woda lodowa 6 °C", u"Chilled water 6 °C", 999.9, 0.001473},
    {u"Glikol etylenowy 30% 0 °C", u"Ethylene glycol 30% 0 °C", 1050, 0.0042},
    {u"Glikol etylenowy 40% -10 °C", u"Ethylene glycol 40% -10 °C", 1063, 0.0078},
    {u"Glikol propylenowy 30% 0 °C", u"Propylene glycol 30% 0 °C", 1035, 0.0063},
    {u"Glikol propylenowy 40% -10 °C", u"Propylene glycol 40% -10 °C", 1045, 0.0135},
    {u"Solanka NaCl 20% -10 °C", u"NaCl brine 20% -10 °C", 1160, 0.0036},
    {u"Powietrze 20 °C", u"Air 20 °C", 1.204, 0.0000182},
    {u"Powietrze 40 °C", u"Air 40 °C", 1.127, 0.0000191},
    {u"Powietrze -20 °C", u"Air -20 °C", 1.394, 0.0000162},
    {u"Gaz ziemny (n)", u"Natural gas (n)", 0.717, 0.000011},
    {u"Ścieki sanitarne", u"Sanitary wastewater", 1010, 0.0012},
    {u"Własny (wpisz ρ i μ)", u"Custom (enter ρ and μ)", 0, 0},
};

bool JednoZ(int k, std::initializer_list<TRodzajArm> lista)
{
    return std::find(lista.begin(), lista.end(), k) != lista.end();
}

}  // namespace

int LiczbaMaterialow() { return 12; }

QString NazwaMaterialu(int i)
{
    if (i < 0 || i >= 12) return QString();
    return TekstRV(kMaterialy[i].pl, kMaterialy[i].en);
}

double ChropowatoscMaterialu(int i)
{
    if (i < 0 || i >= 12) return -1;
    return kMaterialy[i].k;
}

int LiczbaRozmiarow() { return 29; }

double RozmiarZSzeregu(int i)
{
    i = std::clamp(i, 0, 28);
    return TrybSzeregu == 0 ? kSzeregDN[i] : kSzeregOD[i];
}

double SrednicaWewnetrzna(double rozmiarMm)
{
    double d = rozmiarMm;
    if (TrybSzeregu == 1) {
        const double scianka = GruboscScianki > 0 ? GruboscScianki : 0.0;
        d = rozmiarMm - 2 * scianka;
    } else if (TrybSzeregu == 2) {
        const double sdr = SDR >= 2.5 ? SDR : 2.5;
        d = rozmiarMm * (1 - 2 / sdr);
    }
    if (!(d >= 0.5)) d = 0.5;
    return d;
}

bool CzyRozmiarWSzeregu(double srednicaMm)
{
    const double* szereg = TrybSzeregu == 0 ? kSzeregDN : kSzeregOD;
    for (int i = 0; i < 29; ++i)
        if (std::fabs(szereg[i] - srednicaMm) < 0.01) return true;
    return false;
}

double BokKanalu(int i)
{
    return kBokiKanalu[std::clamp(i, 0, LiczbaBokowKanalu - 1)];
}

QString NazwaArm(int k)
{
    if (!PoprawnyRodzaj(k)) return QStringLiteral("?");
    return TekstRV(kRodzaje[k].pl, kRodzaje[k].en);
}

QString SymbolArm(int k)
{
    if (!PoprawnyRodzaj(k)) return QStringLiteral("?");
    return QString::fromUtf16(kRodzaje[k].kod);
}

void DomyslnaStrataArm(int k, std::uint8_t& typStraty, double& wartosc)
{
    if (!PoprawnyRodzaj(k)) {
        typStraty = 0;
        wartosc = 0.5;
        return;
    }
    typStraty = kRodzaje[k].typStraty;
    wartosc = kRodzaje[k].wartosc;
}

std::uint8_t KategorieArm(int k)
{
    auto bity = [](std::initializer_list<int> c) {
        std::uint8_t b = 0;
        for (int x : c) b |= std::uint8_t(1u << x);
        return b;
    };
    if (JednoZ(k, {arZawOdcinajacy, arZawKulowy, arZawZwrotny, arManometr, arTermometr})) return bity({0, 2, 3, 4, 5});
    if (k == arZawBezpieczenstwa) return bity({0, 3, 4, 5});
    if (k == arFiltrSiatkowy) return bity({0, 2, 5});
    if (k == arKompensator) return bity({0, 4, 5});
    if (k == arSprezarka) return bity({0, 3});
    if (k == arReduktorCisn) return bity({0, 2, 3});
    if (k == arPrzeplywomierz) return bity({0, 3, 4});
    if (k == arWodociag) return bity({0, 2, 6});
    if (k == arHydrantW) return bity({0, 2});
    if (k == arDysza) return bity({2, 3});
    if ((k >= 18 && k <= 31) || (k >= 33 && k <= 35) || k == arCentrala) return bity({1});
    if (k >= 36 && k <= 49) return bity({2});
    if (k >= 50 && k <= 62) return bity({3});
    if ((k >= 63 && k <= 73) || k == arUrzadzenieGaz) return bity({4});
    if (k >= 74 && k <= 80) return bity({5});
    if (k >= 85 && k <= 110) return bity({6});
    return bity({0});
}

QString NazwaKategoriiArm(int c)
{
    switch (c) {
    case 0: return TekstRV(u"Hydraulika", u"Hydronics");
    case 1: return TekstRV(u"Wentylacja", u"Ventilation");
    case 2: return TekstRV(u"Tryskacze", u"Sprinklers");
    case 3: return TekstRV(u"Spr. powietrze", u"Compr. air");
    case 4: return TekstRV(u"Gaz", u"Gas");
    case 5: return TekstRV(u"Para", u"Steam");
    default: return TekstRV(u"Sieci zewn.", u"External");
    }
}

bool CzyMaszyna(int k) { return k == arPompa || k == arWentylator || k == arSprezarka; }
bool CzyArmPowietrzna(int k) { return k >= 18 && k <= 31; }
bool CzyGlowicaTryskacza(int k) { return k >= 36 && k <= 39; }

bool CzyArmNaWezle(int k)
{
    TTypOdb to;
    TTypZr tz;
    if (TypOdbiornikaZArm(k, to)) return true;
    return TypZrodlaZArm(k, tz) && !CzyMaszyna(k);
}

QString NazwaTypuOdbiornika(int t)
{
    if (t < 0 || t > 16) return TekstRV(u"odbiornik", u"receiver");
    return TekstRV(kTypyOdb[t].pl, kTypyOdb[t].en);
}

QString NazwaTypuZrodla(int t)
{
    if (t < 0 || t > 9) return TekstRV(u"źródło", u"source");
    return TekstRV(kTypyZr[t].pl, kTypyZr[t].en);
}

TRodzajArm ArmTypuOdbiornika(int t)
{
    if (t < 0 || t > 16) return arZbiornik;
    return kTypyOdb[t].rysunek;
}

TRodzajArm ArmTypuZrodla(int t)
{
    if (t < 0 || t > 9) return arZbiornik;
    return kTypyZr[t].rysunek;
}

bool TypOdbiornikaZArm(int k, TTypOdb& t)
{
    t = toOgolny;
    if (JednoZ(k, {arZbiornik, arZbiornikPoz, arZbiornikSpr, arZbiornikKond, arZbiornikRetenc})) t = toZbiornik;
    else if (k == arWymiennik) t = toWymiennik;
    else if (k == arAnemostat) t = toNawiewnik;
    else if (k == arKratka || k == arWywiewnik) t = toKratka;
    else if (k == arWyrzutnia) t = toWyrzutnia;
    else if (k == arSzybkozlacze || k == arPunktPoboru) t = toNarzedziePneum;
    else if (JednoZ(k, {arHydrantNadz, arHydrantPodz, arKrociecStrazacki})) t = toHydrantZ80;
    else if (k == arZdrojUliczny || k == arZawCzerpalny) t = toPunktCzerpalny;
    else if (k == arGrzejnik) t = toGrzejnik;
    else if (k == arHydrantW) t = toHydrantW25;
    else if (k == arUrzadzenieGaz) t = toUrzadzenieGazowe;
    else if (k == arDysza) t = toDysza;
    else return false;
    return true;
}

bool TypZrodlaZArm(int k, TTypZr& t)
{
    t = tzOgolne;
    if (JednoZ(k, {arPompa, arPompaPoz, arPompaJockey, arPompaKond, arPrzepompownia})) t = tzPompa;
    else if (JednoZ(k, {arZbiornik, arZbiornikPoz, arZbiornikSpr, arZbiornikKond, arStudniaWodom, arZbiornikRetenc})) t = tzZbiornik;
    else if (k == arWentylator) t = tzWentylator;
    else if (k == arCzerpnia) t = tzCzerpnia;
    else if (k == arOdzyskP || k == arCentrala) t = tzCentrala;
    else if (k == arSprezarka) t = tzSprezarka;
    else if (JednoZ(k, {arReduktorGazu, arGazomierz, arStacjaRedPom, arZawRedukPary, arReduktorCisn, arPunktRedukGazu})) t = tzReduktor;
    else if (JednoZ(k, {arNawiertka, arOpaskaNawiert, arWodociag})) t = tzWodociag;
    else if (k == arKociol) t = tzKociol;
    else return false;
    return true;
}

bool CzyZrodloPasywne(int t) { return t >= 1 && t <= 4; }

QString OpisTypuOdbiornika(int t)
{
    switch (t) {
    case 1: case 2: case 3:
        return TekstRV(u"Rozp. MSWiA 2010: wydajność 1,0 / 1,5 / 2,5 dm³/s przy ciśnieniu na zaworze hydrantowym nie mniejszym niż 0,2 MPa (i nie większym niż 1,2 MPa).",
                 u"Polish fire code: 1.0 / 1.5 / 2.5 l/s at no less than 0.2 MPa at the hydrant valve.");
    case 4: case 5:
        return TekstRV(u"Rozp. MSWiA 2009: hydrant DN80 10 dm³/s, DN100 15 dm³/s, ciśnienie nominalne nie mniejsze niż 0,2 MPa.",
                 u"External hydrant DN80 10 l/s, DN100 15 l/s, at no less than 0.2 MPa.");
    case 6:
        return TekstRV(u"PN-92/B-01706: wypływ normatywny umywalka/zlew 0,07 l/s, natrysk/wanna 0,15, WC 0,13, pralka 0,25, zawór ogrodowy 0,30; wymagane min 0,05 MPa, zalecane 0,1 MPa przed baterią.",
                 u"Fixture units (PN-92/B-01706): basin/sink 0.07 l/s, shower/bath 0.15, WC 0.13, washing machine 0.25, garden tap 0.30; min 0.05 MPa, 0.1 MPa recommended.");
    case 7: case 8:
        return TekstRV(u"Charakterystyka z karty katalogowej: spadek ciśnienia przy przepływie obliczeniowym. Program przelicza go do zadanego przepływu kwadratowo.",
                 u"Catalogue characteristic: pressure drop at design flow, scaled quadratically.");
    case 9: case 10:
        return TekstRV(u"Spadek ciśnienia z karty nawiewnika przy przepływie katalogowym (typowo 15–50 Pa). Uwzględnij nastawę przepustnicy regulacyjnej, jeśli jest w zestawie.",
                 u"Pressure drop from the diffuser data sheet at catalogue flow (typ. 15-50 Pa).");
    case 11:
        return TekstRV(u"Wyrzut do atmosfery: ciśnienie 0, żaluzja / czerpnia ζ ≈ 1,5–2,5 względem prędkości w przewodzie.",
                 u"Exhaust to atmosphere: pressure 0, louvre zeta ~1.5-2.5 on duct velocity.");
    case 12:
        return TekstRV(u"Narzędzia pneumatyczne: ciśnienie robocze zwykle 6 bar(g), zużycie w l/min FAD (warunki atmosferyczne) - ustaw „warunki strumienia\" w oknie płynu.",
                 u"Pneumatic tools: 6 bar(g) working pressure, consumption in l/min FAD.");
    case 13:
        return TekstRV(u"PN-EN 437: gaz ziemny grupy H - ciśnienie nominalne 20 mbar, minimalne 17 mbar przed urządzeniem. Dopuszczalny spadek w instalacji wg warunków operatora (zwykle 150 Pa).",
                 u"EN 437: natural gas H - nominal 20 mbar, minimum 17 mbar at the appliance.");
    case 14:
        return TekstRV(u"Para: podaj ciśnienie wymagane przed odbiornikiem (nadciśnienie) i strumień objętościowy przy gęstości pary w tym ciśnieniu (kg/h ÷ ρ).",
                 u"Steam: required gauge pressure at the consumer; volumetric flow = kg/h / density.");
    case 15:
        return TekstRV(u"Zbiornik docelowy: ciśnienie nad lustrem (0 = otwarty), rzędna lustra jako Z węzła.",
                 u"Destination tank: pressure above the surface (0 = open), surface level as node Z.");
    case 16:
        return TekstRV(u"Dysza: wypływ Q = Q_kat·√(p/p_kat); w trybie „znam źródła\" liczony jest emiter, w trybie „znam odbiorniki\" ciśnienie wymagane przy zadanym wypływie.",
                 u"Nozzle: Q = Q_cat*sqrt(p/p_cat); emitter in \"known sources\" mode.");
    default:
        return TekstRV(u"Wylot swobodny: ciśnienie 0 (atmosfera), ζ wylotu domyślnie 1,0 (bosy wylot).",
                 u"Free outlet: pressure 0 (atmosphere), outlet zeta 1.0 by default.");
    }
}

QString OpisTypuZrodla(int t)
{
    if (CzyZrodloPasywne(t))
        return TekstRV(u"Źródło PASYWNE: ma tyle ciśnienia, ile podasz (0 = atmosfera). Brakującą resztę musi dać maszyna w sieci - wstaw ją z palety i zostaw w trybie „dobierz\". Program powie, ile brakuje.",
                 u"PASSIVE source: it has the pressure you enter (0 = atmosphere). A machine in the network must supply the rest - insert it from the palette in \"size\" mode. The program reports any shortfall.");
    if (t == 0)
        return TekstRV(u"Źródło ogólne: program liczy ciśnienie WYMAGANE w tym punkcie. Puste pole ciśnienia = atmosfera.",
                 u"Generic source: the program computes the REQUIRED pressure at this point. Empty pressure = atmosphere.");
    return TekstRV(u"Źródło AKTYWNE (maszyna w tym punkcie): wymagane ciśnienie źródła = wymagany przyrost maszyny; przed nią ssanie, za nią tłoczenie.",
             u"ACTIVE source (machine at this point): required source pressure = required machine rise; suction before, discharge after.");
}

void ZastosujTypOdbiornika(TWezelRV& w, int t)
{
    w.Rodzaj = rwOdplyw;
    w.RolaReczna = true;
    w.TypOdb = static_cast<TTypOdb>(std::clamp(t, 0, 255));
    const bool maWlasny = w.Przeplyw > 0 && std::fabs(w.Przeplyw - 0.5) > 1e-9;
    if (t >= 0 && t <= 16) {
        const TypOdb& p = kTypyOdb[t];
        w.ZetaZadana = p.zetaZadana;
        w.Zeta = p.zetaZadana ? p.zeta : 1.0;
        w.PwlZadane = p.pZadane;
        w.Pwl = p.pZadane ? p.p : 0.0;
        w.Charakt = p.charakt;
        w.QKat = p.charakt ? p.qKat : 0.0;
        w.DpKat = p.charakt ? p.dpKat : 0.0;
        if (p.trybQ == qUstaw) w.Przeplyw = p.q;
        else if (p.trybQ == qWlasnyLub && !maWlasny) w.Przeplyw = p.q;
    }
    if (!(w.Przeplyw > 0)) w.Przeplyw = 0.5;
}

void UstawTypOdbiornikaWezla(int i, int t)
{
    if (i < 0 || i >= Wezly.size()) return;
    ZastosujTypOdbiornika(Wezly[i], t);
}

void ZastosujTypZrodla(TWezelRV& w, int t)
{
    w.Rodzaj = rwZrodlo;
    w.RolaReczna = true;
    w.TypZr = static_cast<TTypZr>(std::clamp(t, 0, 255));
    w.Charakt = false;
    if (CzyZrodloPasywne(t)) {
        w.PwlZadane = true;
        w.ZetaZadana = true;
        w.Pwl = (t == tzReduktor) ? (GestoscPlynu <= 2 ? 2000.0 : 700000.0) : kTypyZr[t].p;
        w.Zeta = kTypyZr[t].zeta;
    } else {
        w.PwlZadane = false;
        w.ZetaZadana = false;
    }
}

void UstawTypZrodlaWezla(int i, int t)
{
    if (i < 0 || i >= Wezly.size()) return;
    ZastosujTypZrodla(Wezly[i], t);
}

bool UstawWezelZArm(int i, int k)
{
    if (i < 0 || i >= Wezly.size()) return false;
    const TWezelRV& w = Wezly[i];
    if (w.Rodzaj == rwTryskacz) return false;
    TTypZr tz;
    if (w.Rodzaj == rwZrodlo) {
        if (!TypZrodlaZArm(k, tz)) return false;
        UstawTypZrodlaWezla(i, tz);
        return true;
    }
    TTypOdb to;
    if (TypOdbiornikaZArm(k, to)) {
        UstawTypOdbiornikaWezla(i, to);
        return true;
    }
    const bool mozeBycZrodlem = JednoZ(k, {arCzerpnia, arReduktorGazu, arGazomierz, arStacjaRedPom, arReduktorCisn,
                                           arStudniaWodom, arNawiertka, arOpaskaNawiert, arPunktRedukGazu, arKociol,
                                           arCentrala, arWodociag});
    if (mozeBycZrodlem && TypZrodlaZArm(k, tz)) {
        UstawTypZrodlaWezla(i, tz);
        return true;
    }
    return false;
}

QString NazwaRodzajuWezla(int i)
{
    if (i < 0 || i >= Wezly.size()) return QString();
    const TWezelRV& w = Wezly[i];
    switch (w.Rodzaj) {
    case rwZrodlo: return w.TypZr != 0 ? NazwaTypuZrodla(w.TypZr) : TekstRV(u"źródło", u"source");
    case rwOdplyw: return w.TypOdb != 0 ? NazwaTypuOdbiornika(w.TypOdb) : TekstRV(u"odbiornik / odpływ", u"receiver / outlet");
    case rwTryskacz: return TekstRV(u"tryskacz", u"sprinkler");
    default: return TekstRV(u"węzeł", u"node");
    }
}

bool CzyJestZrodloPasywne()
{
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwZrodlo && CzyZrodloPasywne(w.TypZr)) return true;
    return false;
}

int LiczbaWspolczynnikowK() { return 9; }

double WspolczynnikK(int i) { return kWspK[std::clamp(i, 0, 8)]; }

QString OpisWspolczynnikaK(int i)
{
    i = std::clamp(i, 0, 8);
    return QStringLiteral("K = ") + FormatujLiczbeRV(0, kWspK[i]) + QStringLiteral("   (") +
           QString::fromUtf16(kGwintK[i]) + QStringLiteral(")");
}

int LiczbaKlasZagrozenia() { return 12; }

TKlasaZagr PobierzKlaseZagrozenia(int i)
{
    const Klasa& k = kKlasy[std::clamp(i, 0, 11)];
    return TKlasaZagr{QString::fromUtf16(k.symbol), QString::fromUtf16(k.pl), QString::fromUtf16(k.en), k.gestosc,
                      k.powDzialania, k.powNaGlowice};
}

TPlynRV PlynWbudowany(int i)
{
    const Plyn& p = kPlynyWbudowane[std::clamp(i, 0, LiczbaPlynowWbudowanych - 1)];
    return TPlynRV{QString::fromUtf16(p.pl), QString::fromUtf16(p.en), p.rho, p.mu};
}

void BudujListePlynow()
{
    if (!ListaPlynow.isEmpty()) return;
    QVector<TPlynRV> lista;
    for (int i = 0; i < LiczbaPlynowWbudowanych; ++i) lista.append(PlynWbudowany(i));
    // Fluids of the table are appended only when the whole table could be read,
    // so that the indexes stored in files never shift.
    try {
        const TBazaPlynow57 baza = PobierzBazePlynow();
        QVector<TPlynRV> zTabeli;
        for (int i = 1; i < baza.size(); ++i) {
            const TFluidRec& f = baza[i];
            if (f.DensityRef > 0 && f.MuRef > 0) zTabeli.append(TPlynRV{f.NamePL, f.NameEN, f.DensityRef, f.MuRef});
        }
        lista += zTabeli;
    } catch (...) {
    }
    ListaPlynow = lista;
}

TPlynRV PobierzPlyn(int i)
{
    BudujListePlynow();
    if (i < 0 || i >= ListaPlynow.size()) i = 0;
    return ListaPlynow[i];
}

}  // namespace network
