// Layout, units, the climate map, clearing, the file commands and the
// pressure, as the interpreter runs them. The controls' handlers run inside the
// file commands' guard (UruchomPoleceniePliku): an error they raise is theirs
// to show, and the reply is given anyway.
#include "assistant_commands/chart_setup_commands.h"

#include "analysis/new_chart.h"
#include "assistant/request_text.h"
#include "assistant_commands/climate_station_commands.h"
#include "assistant_commands/command_units.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/file_commands.h"
#include "assistant_commands/interpreter.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "climate/climate_map.h"
#include "climate/frequency_map.h"
#include "core/interface_state.h"
#include "platform/numtext.h"

#include <cmath>

namespace assistant {

// The hooks start empty, so the code here tests each one before calling it. Without a hook the
// setting is written to the window or unit state instead; an unset rodzajeMapy counts as an empty
// list.
TUstawieniaWidokuHooks UstawieniaWidokuHooks;

namespace {

// Redraws inside the file commands' guard, so that an error raised while drawing does not keep the
// calling command from giving its reply.
void Przerysuj()
{
    UruchomPoleceniePliku([] { PrzerysujWykres(); });
}

// Shows or hides the climate map. With the hook set, the control and its handler do the work;
// otherwise the flag is written to the window state, which then has to be applied through
// ChartHooks to take effect.
void ZaznaczMape(bool pokaz)
{
    UruchomPoleceniePliku([pokaz] {
        if (UstawieniaWidokuHooks.pokazMape) {
            UstawieniaWidokuHooks.pokazMape(pokaz);
        } else {
            StanOknaGlownego.CheckBox9 = pokaz;
            if (ChartHooks.zastosujStanOkna) ChartHooks.zastosujStanOkna();
        }
    });
}

// Takes pascals and shows hectopascals with one decimal, so 98000 Pa is shown as 980 hPa.
QString Hpa(double pa) { return numtext::FixedStr(pa / 100, 1) + QStringLiteral(" hPa"); }

// The file commands: for a model's line the guard of destructive commands
// decides first, before any dialog opens.
bool Plik(const RozbiorPolecenia& r, const std::function<void()>& polecenie, const char* pl, const char* en)
{
    // The guard must come before the command runs, since opening a project or writing a file
    // cannot be taken back by a later refusal.
    if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
    UruchomPoleceniePliku(polecenie);
    // The reply names the operation, not its outcome: the guard returns nothing that would tell
    // whether a dialog was cancelled or an error was shown.
    return OdpowiedzPara(QString::fromUtf8(pl), QString::fromUtf8(en));
}

}  // namespace

// Mollier is the default: any line that reaches this command without fCarrier selects item 0.
bool PolecenieUkladWykresu(RozbiorPolecenia& r, bool)
{
    const bool carrier = r.ma(fCarrier);
    // The flag is captured by value, and the hook and the fallback use the same numbering, 1 for
    // Carrier and 0 for Mollier.
    UruchomPoleceniePliku([carrier] {
        if (UstawieniaWidokuHooks.ukladWykresu)
            UstawieniaWidokuHooks.ukladWykresu(carrier ? 1 : 0);
        else
            StanOknaGlownego.ComboBox2 = carrier ? 1 : 0;
    });
    Przerysuj();
    if (carrier)
        return OdpowiedzPara(QStringLiteral("Przelaczam uklad na CARRIER."),
                             QStringLiteral("Switching to the Carrier layout."));
    return OdpowiedzPara(QStringLiteral("Przelaczam uklad na MOLLIERA."),
                         QStringLiteral("Switching to the Mollier layout."));
}

bool PolecenieJednostki(RozbiorPolecenia& r, bool)
{
    // Read once, before anything changes, so that all the tests below compare the request with the
    // state the user saw when typing.
    const bool terazIP = core::CzyIP();
    const auto przelacz = [](int nowy) {
        // The unit selector's change, as the user makes it: setting the unit
        // state first would let a window convert itself a second time after
        // the selector's handler converted it.
        UruchomPoleceniePliku([nowy] {
            if (UstawieniaWidokuHooks.ukladJednostek)
                UstawieniaWidokuHooks.ukladJednostek(nowy);
            else
                core::InterfaceState::instance().setUnitSystem(nowy);
        });
        Przerysuj();
    };
    // A switch happens only towards the system that is not active. A line carrying both flags
    // therefore changes to the other one: under SI this branch is taken, under IP the next.
    if (r.ma(fIP) && !terazIP) {
        przelacz(1);
        return OdpowiedzPara(QStringLiteral("Przelaczam jednostki na IP (imperialne)."),
                             QStringLiteral("Switching units to IP (imperial)."));
    }
    if (r.ma(fSI) && terazIP) {
        przelacz(0);
        return OdpowiedzPara(QStringLiteral("Przelaczam jednostki na SI (metryczne)."),
                             QStringLiteral("Switching units to SI (metric)."));
    }
    // Reached with a flag set only when the system it names is already active. With neither flag
    // set, the command just reports the current system and how to change it.
    if (r.ma(fSI) || r.ma(fIP))
        return OdpowiedzPara(QStringLiteral("Ten uklad jednostek jest juz ustawiony."),
                             QStringLiteral("This unit system is already active."));
    if (terazIP)
        return OdpowiedzPara(
            QStringLiteral("Aktualny uklad jednostek: IP (imperialne). Napisz: jednostki si, aby zmienic."),
            QStringLiteral("Current unit system: IP (imperial). Type: jednostki si to change."));
    return OdpowiedzPara(QStringLiteral("Aktualny uklad jednostek: SI (metryczne). Napisz: jednostki ip, aby zmienic."),
                         QStringLiteral("Current unit system: SI (metric). Type: jednostki ip to change."));
}

bool PolecenieSiatkaMapy(RozbiorPolecenia& r, bool)
{
    // Both steps are kept as text in the settings, Edit14 for temperature and Edit15 for moisture
    // content, and are quoted unchanged when the line gives no value.
    const QString t = UstawieniaWykresu.Edit14;
    const QString x = UstawieniaWykresu.Edit15;
    if (!r.T.podany && !r.X.podany && r.Liczby.isEmpty())
        return OdpowiedzPara(
            QStringLiteral("Aktualna siatka mapy: t=") + t + QStringLiteral(", x=") + x
                + QStringLiteral(". Zmiana np.: siatka 1 0.5"),
            QStringLiteral("Current map grid: t=") + t + QStringLiteral(", x=") + x
                + QStringLiteral(". Change e.g.: siatka 2 1"));
    // A value labelled as t or x wins over a bare number, and bare numbers are taken by position.
    // "siatka 1 0.5" gives t=1 and x=0.5, while "siatka 2" sets t and leaves x as it was.
    if (r.T.podany)
        UstawieniaWykresu.Edit14 = numtext::FloatToStr(r.T.wartosc);
    else if (!r.Liczby.isEmpty())
        UstawieniaWykresu.Edit14 = numtext::FloatToStr(r.Liczby[0]);
    if (r.X.podany)
        UstawieniaWykresu.Edit15 = numtext::FloatToStr(r.X.wartosc);
    else if (r.Liczby.size() >= 2)
        UstawieniaWykresu.Edit15 = numtext::FloatToStr(r.Liczby[1]);
    // The climate map's grid is marked out of date before the cell size is shown and the chart
    // redrawn, so that neither works from the old steps as if they were current.
    climate::SiatkaMapyAktualna = false;
    UruchomPoleceniePliku([] { climate::PokazRozmiarKomorkiMapy(); });
    Przerysuj();
    // Read back from the settings, so the reply shows what is stored now and not the numbers as
    // typed.
    const QString t2 = UstawieniaWykresu.Edit14;
    const QString x2 = UstawieniaWykresu.Edit15;
    return OdpowiedzPara(QStringLiteral("Ustawiono siatke mapy: t=") + t2 + QStringLiteral(", x=") + x2,
                         QStringLiteral("Map grid set: t=") + t2 + QStringLiteral(", x=") + x2);
}

bool PolecenieMapaKlimatu(RozbiorPolecenia& r, bool)
{
    // The words the analysis did not recognise serve as a map kind, a filter for the station list
    // or a city, tried in that order. The folded copy is used only to recognise the kind.
    const QString miejsce = r.NierozpoznaneSlowa.trimmed();
    const QString zlozone = UproscTekst(miejsce);
    // The text must begin with the stem, while a list item need only contain it; the first such
    // item is taken. For "temperatura" the stem "temp" finds an item like "Mapa temperatury", and
    // its position i is selected. Once a stem fits, the command ends here whether or not an item
    // is found, and the text is not tried as a city.
    for (const char* rodzaj : {"ental", "temp", "wilg"}) {
        if (!zlozone.startsWith(QLatin1String(rodzaj))) continue;
        const QStringList pozycje = UstawieniaWidokuHooks.rodzajeMapy ? UstawieniaWidokuHooks.rodzajeMapy()
                                                                        : QStringList{};
        for (int i = 0; i < pozycje.size(); ++i) {
            if (!UproscTekst(pozycje[i]).contains(QLatin1String(rodzaj))) continue;
            UruchomPoleceniePliku([i] {
                if (UstawieniaWidokuHooks.wybierzRodzajMapy)
                    UstawieniaWidokuHooks.wybierzRodzajMapy(i);
                else
                    StanOknaGlownego.ComboBox6 = i;
            });
            // Choosing a kind also switches the map on, so the user sees the result even if the
            // map was hidden.
            ZaznaczMape(true);
            Przerysuj();
            return OdpowiedzPara(QStringLiteral("Przelaczam rodzaj mapy: ") + pozycje[i],
                                 QStringLiteral("Switching map type: ") + pozycje[i]);
        }
        return OdpowiedzPara(QStringLiteral("Nie znalazlem takiego rodzaju mapy."),
                             QStringLiteral("No such map type found."));
    }
    if (r.ma(fLista) || r.Norm.contains(u"dostepne")) {
        QString komunikat;
        // The message is captured by reference and read on the next line, which relies on the
        // guard running the function before it returns.
        UruchomPoleceniePliku([&] { ListaStacjiKlimatu(miejsce, komunikat); });
        AsystentOdpowiedz(komunikat);
        return true;
    }
    // Hiding takes precedence over a place: a line with both hides the map and does not look up
    // the city. With no place and no fUkryj the map is shown.
    if (miejsce.isEmpty() || r.ma(fUkryj)) {
        const bool ukryj = r.ma(fUkryj);
        ZaznaczMape(!ukryj);
        Przerysuj();
        if (ukryj)
            return OdpowiedzPara(QStringLiteral("Ukrywam mape klimatu."), QStringLiteral("Hiding the climate map."));
        return OdpowiedzPara(QStringLiteral("Pokazuje mape klimatu (o ile wybrano lokalizacje)."),
                             QStringLiteral("Showing the climate map (if a location is selected)."));
    }
    QString komunikat;
    // Starts as false so that an error raised inside the guard counts as not shown and causes no
    // redraw.
    bool pokazana = false;
    UruchomPoleceniePliku([&] { pokazana = PokazMapeMiasta(miejsce, komunikat); });
    AsystentOdpowiedz(komunikat);
    if (pokazana) Przerysuj();
    return true;
}

bool PolecenieWyczyscWykres(RozbiorPolecenia& r, bool)
{
    // A line of at most two words, such as "wyczysc wykres", is taken as a clear order and carried
    // out at once, as is any line when there are no points or processes to lose. A longer line may
    // mean something else, so it leads to the question below.
    if (r.Slowa.size() <= 2 || (IlePunktow == 0 && IlePrzemian == 0)) {
        if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
        WykresZmieniony = false;  // cleared on request: no save question
        UruchomPoleceniePliku([] { analysis::NowyWykresAnalizy(); });
        Przerysuj();
        return OdpowiedzPara(QStringLiteral("Wykres wyczyszczony."), QStringLiteral("Chart cleared."));
    }
    // Nothing is cleared on this path. The flag records that a yes or no is awaited, so the user's
    // next answer can be tied to the question.
    CzekaNaPotwierdzenieCzyszczenia = true;
    return OdpowiedzPara(
        QStringLiteral("Wyczyscic CALY wykres (wszystkie punkty, przemiany i elementy)? Napisz: tak / nie."),
        QStringLiteral("Clear the WHOLE chart (all points, processes and elements)? Type: tak (yes) / nie (no)."));
}

// This and the next three commands differ only in the hook they run and the reply they give; the
// guard and the error handling are those of Plik.
bool PolecenieZapiszObraz(RozbiorPolecenia& r, bool)
{
    return Plik(r, PlikiAsystentaHooks.zapiszObraz, "Zapis wykresu jako obraz.", "Saving the chart as an image.");
}

bool PolecenieZapiszProjekt(RozbiorPolecenia& r, bool)
{
    return Plik(r, PlikiAsystentaHooks.zapiszProjekt, "Zapis projektu (.vyc).", "Saving the project (.vyc).");
}

bool PolecenieOtworzProjekt(RozbiorPolecenia& r, bool)
{
    return Plik(r, PlikiAsystentaHooks.otworzProjekt, "Otwieranie projektu (.vyc).", "Opening a project (.vyc).");
}

bool PolecenieEksportPunktow(RozbiorPolecenia& r, bool)
{
    return Plik(r, PlikiAsystentaHooks.eksportujPunkty, "Eksport wartosci punktow do pliku txt.",
                "Exporting point values to a txt file.");
}

bool PolecenieCisnienie(RozbiorPolecenia& r, bool)
{
    if (r.Liczby.isEmpty())
        return OdpowiedzPara(QStringLiteral("Cisnienie atmosferyczne wynosi ") + Hpa(CisnienieBarometryczne),
                             QStringLiteral("Barometric pressure is ") + Hpa(CisnienieBarometryczne));
    // Only the first number counts. In IP it is read as inches of mercury; otherwise its size
    // tells the unit: 101.3 is below 200 and is taken as kPa, 1013 is below 2000 and is taken as
    // hPa, and both become 101300 Pa. From 2000 up it is already in Pa.
    double p = r.Liczby.first();
    if (r.IP)
        p = INHG2PA(p);
    else if (p < 200)
        p *= 1000;  // kPa
    else if (p < 2000)
        p *= 100;  // hPa
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    // A misread unit also ends here: 300 is taken as hPa, becomes 30000 Pa and is refused with
    // nothing changed.
    if (!(p >= 50000 && p <= 200000))
        return OdpowiedzPara(QStringLiteral("Cisnienie poza sensownym zakresem (500-2000 hPa)."),
                             QStringLiteral("Pressure outside the sensible range (500-2000 hPa)."));
    // The settings text and the value used for calculation must change together. The text holds
    // whole pascals, while CisnienieBarometryczne keeps the unrounded value.
    UstawieniaWykresu.Edit1 = numtext::FixedStr(std::round(p), 0);
    CisnienieBarometryczne = p;
    WykresZmieniony = true;
    Przerysuj();
    return OdpowiedzPara(QStringLiteral("Ustawiono cisnienie atmosferyczne: ") + Hpa(p),
                         QStringLiteral("Barometric pressure set to: ") + Hpa(p));
}

}  // namespace assistant
