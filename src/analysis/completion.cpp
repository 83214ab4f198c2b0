// Completion of an analysis command before it is checked and solved: where the
// outdoor air comes from, which room quantities are left to the solver, the
// sections an engineer would add (heater for a supply temperature, heat-pipe
// coils, mixing boxes, fans, the exhaust fan), labels and codes, the recovery
// and recirculation figures as fractions, the mixing degree from two figures,
// and relative humidities from wet-bulb temperatures. Each decision that the
// user did not write is explained by a note.
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/last_analysis.h"
#include "analysis/notes.h"
#include "analysis/point_from_properties.h"
#include "analysis/readers.h"
#include "analysis/run_steps.h"
#include "assistant/request_text.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"

#include <algorithm>

namespace analysis {

namespace {

// Start room temperature of a room state the solver finds [C].
constexpr double kTPomStartowa = 24.0;

bool MaRodzaj(const TKontekstAnalizy& k, int rodzaj)
{
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Rodzaj == rodzaj)
            return true;
    return false;
}

// Position of the last section of any of the kinds, 0 when none.
int OstatniaZRodzajow(const TKontekstAnalizy& k, std::initializer_list<int> rodzaje)
{
    int wynik = 0;
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (std::find(rodzaje.begin(), rodzaje.end(), k.Sekcje[i].Rodzaj) != rodzaje.end())
            wynik = i;
    return wynik;
}

// Step 7, item 4: the first chart point whose simplified name holds the season word and "ex".
int ZnajdzPunktEkstremum(bool lato)
{
    const QString sezon = lato ? QStringLiteral("summer") : QStringLiteral("winter");
    for (int i = 1; i <= IlePunktow; ++i) {
        const QString nazwa = assistant::UproscTekst(Wykres.Punkty[i].Nazwa.str());
        if (nazwa.contains(sezon) && nazwa.contains(QStringLiteral("ex")))
            return i;
    }
    return 0;
}

// The state of a dry bulb and a wet bulb [C] as relative humidity [%], limited to
// 1..100; false with the routine's message when the state cannot be built.
bool RhZTemperaturyMokrej(double t, double tm, double& rh, QString& komunikat)
{
    double tStanu = 0;
    double x = 0;
    if (!PunktZNazwWlasnosci(QStringLiteral("t"), QStringLiteral("tm"), t, tm, CisnienieBarometryczne,
                                      tStanu, x, komunikat))
        return false;
    rh = std::clamp(100 * wilgotnosc(x, cisnienie_nasycenia(tStanu), CisnienieBarometryczne), 1.0, 100.0);
    return true;
}

}  // namespace

void UstalPowietrzeZewnetrzne(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;
    auto Zewnetrze = [&t](const char* klucz) {
        const QString kl = QString::fromLatin1(klucz);
        const double v = OdczytajParametrSekcji(t, QStringLiteral("zewnetrze"), kl);
        return Podana(v) ? v : OdczytajParametrSekcji(t, QStringLiteral("czerpnia"), kl);
    };
    k.TZew = Zewnetrze("t");
    k.RhZew = Zewnetrze("rh");
    k.WbtZew = Zewnetrze("wbt");
    k.TZewPodana = Podana(k.TZew);
    k.RhZewPodana = Podana(k.RhZew);
    k.EkstremumMapy = t.contains(QStringLiteral("summer_ex")) || t.contains(QStringLiteral("summer ex"))
                      || t.contains(QStringLiteral("winter_ex")) || t.contains(QStringLiteral("winter ex"));

    // The previous analysis's outdoor air counts only for a run of the same season.
    const TSezon sezon = k.Lato ? TSezon::Lato : TSezon::Zima;
    const bool czerpniaPoprzednia = k.PoprzedniaCzerpnia && sezon == SezonOstatniejAnalizy;
    auto ZPoprzedniej = [&k] {
        k.TZew = k.TPoprzedniejCzerpni;
        if (!Podana(k.RhZew))
            k.RhZew = k.RhPoprzedniejCzerpni;
    };

    if (!Podana(k.TZew) && !k.EkstremumMapy && czerpniaPoprzednia)
        ZPoprzedniej();
    if (!Podana(k.TZew)) {
        if (const int i = ZnajdzPunktEkstremum(k.Lato); i > 0) {
            k.TZew = Wykres.Punkty[i].T;
            k.RhZew = Wykres.Punkty[i].RH * 100;
            k.IndeksPunktuEkstremum = i;
        }
    }
    if (!Podana(k.TZew) && k.EkstremumMapy && czerpniaPoprzednia) {
        ZPoprzedniej();
        k.NotaCzerpni =
            Wybierz("UWAGA CZERPNIA: zadano ekstremum mapy, ale punktu SUMMER_EX/WINTER_EX nie ma juz na wykresie "
                    "(poprzednia analiza przejela go jako OA). Uzyto powietrza zewnetrznego z poprzedniej analizy (t=",
                    "INTAKE NOTE: a climate-map extreme was requested but the SUMMER_EX/WINTER_EX point is no longer "
                    "on the chart (a previous analysis absorbed it as OA). The previous analysis outdoor air (t=")
            + R1(k.TZew) + QStringLiteral(", rh=") + R1(k.RhZew)
            + Wybierz("), aby warianty mialy IDENTYCZNE OA.",
                      ") was reused so the variants share IDENTICAL outdoor air.");
    }
    if (!Podana(k.TZew)) {
        k.TZew = k.Lato ? 32.0 : -20.0;
        if (!Podana(k.RhZew))
            k.RhZew = k.Lato ? 40.0 : 100.0;
        if (k.EkstremumMapy)
            k.NotaCzerpni = Wybierz(
                "UWAGA CZERPNIA: zadano ekstremum mapy, ale mapa klimatu nie jest wczytana (brak punktu ekstremum) "
                "- przyjeto DOMYSLNE powietrze zewnetrzne. Wczytaj mape: mapa <miasto> <kraj>.",
                "INTAKE NOTE: a climate-map extreme was requested but no climate map is loaded (no extreme point) - "
                "DEFAULT outdoor air was used. Load a map: mapa <city> <country>.");
    }
    if (!Podana(k.RhZew))
        k.RhZew = 45.0;
}

void UstalPrzypadkiPomieszczenia(TKontekstAnalizy& k)
{
    const bool strumien = !k.VNawiewDobierany;
    const bool tPodana = Podana(k.TPomPodana);
    const bool rhPodana = Podana(k.RhPomPodana);
    k.TPomZZyskow = strumien && k.ZyskiPodane && !tPodana;
    k.TPomZSHR = strumien && !k.ZyskiPodane && Podana(k.SHR) && !tPodana && rhPodana;
    k.RhPomSwobodna = strumien && !k.TPomZZyskow && !k.TPomZSHR && tPodana && !rhPodana && !k.ZyskiPodane
                      && (!Podana(k.SHR) || k.SHR >= 1 || k.SHR <= -50);
    // The start value is written in the units of the command, so that the unit
    // conversion turns it into 24 C in IP as well.
    if (k.TPomZZyskow || k.TPomZSHR)
        k.TPom = core::CzyIP() ? T2F(kTPomStartowa) : kTPomStartowa;
}

void UzupelnijLancuchPrzedWyborem(TKontekstAnalizy& k)
{
    // A requested supply temperature needs a section that reaches it.
    if (!MaRodzaj(k, kNagrzewnica)) {
        const double tNawiewu = OdczytajParametrSekcji(k.Komenda, QStringLiteral("nawiew"), QStringLiteral("t"));
        if (Podana(tNawiewu) && k.IleSekcji < kMaksSekcji) {
            WstawSekcjeDoLancucha(k.IleSekcji + 1, kNagrzewnica, k);
            k.Sekcje[k.IleSekcji][Par::T] = tNawiewu;
        }
    }

    // The heat pipe wraps the first cooling coil: its pre-cooling half before
    // the coil, its reheat half right after it.
    if (k.RuraCiepla && MaRodzaj(k, kChlodnica) && k.IleSekcji <= kMaksSekcji - 2) {
        int c = 1;
        while (k.Sekcje[c].Rodzaj != kChlodnica)
            ++c;
        WstawSekcjeDoLancucha(c, kChlodnica, k);
        k.Sekcje[c][Par::Delta] = k.DtRuryCiepla;
        WstawSekcjeDoLancucha(c + 2, kNagrzewnica, k);
        k.Sekcje[c + 2][Par::Delta] = k.DtRuryCiepla;
        k.RuraCieplaWstawiona = true;
    }

    if (!k.NotaCzerpni.isEmpty())
        DodajUwage(k, k.NotaCzerpni);
    OstrzezeniaAnalizy.clear();

    // A room RH with nothing that controls humidity: the mixing box holds it.
    if (Podana(k.RhPomPodana)) {
        bool sterujeWilgocia = false;
        for (int i = 1; i <= k.IleSekcji; ++i) {
            const TSekcjaAnalizy& s = k.Sekcje[i];
            if (s.Rodzaj == kChlodnica || s.Rodzaj == kNawilzacz || s.Rodzaj == kOsuszacz || Podana(s[Par::RhPom]))
                sterujeWilgocia = true;
        }
        if (!sterujeWilgocia && CzyZyskiWilgociZnaczace(true, k)) {
            for (int i = 1; i <= k.IleSekcji; ++i) {
                TSekcjaAnalizy& s = k.Sekcje[i];
                if (s.Rodzaj == kMieszanie && !Podana(s[Par::Recyrkulacja]) && !Podana(s[Par::RhPom])) {
                    s[Par::RhPom] = k.RhPomPodana;
                    DodajUwage(
                        k, Wybierz("ZALOZENIE: komora mieszania bez stopnia, a RH pomieszczenia zadane i zadna sekcja "
                                   "nie steruje wilgocia - udzial powietrza swiezego dobieram ITERACYJNIE pod te "
                                   "wilgotnosc (jak \"mieszanie rhpom=\"). Chcesz inaczej? Podaj \"mieszanie=<%>\".",
                                   "ASSUMPTION: a mixing box without a degree, a room RH target and no "
                                   "humidity-controlling section - I size the fresh-air fraction ITERATIVELY for that "
                                   "humidity (like \"mieszanie rhpom=\"). Want it different? Give \"mieszanie=<%>\"."));
                    break;
                }
            }
        }
    }
}

void UzupelnijLancuchPoWyborze(TKontekstAnalizy& k)
{
    const QString& t = k.Komenda;

    // A fresh-air minimum needs a mixing box: right after the last recovery.
    if ((t.contains(QStringLiteral("swieze")) || t.contains(QStringLiteral("minfresh"))) && !k.ZewKorzystne
        && k.IleSekcji < kMaksSekcji && !MaRodzaj(k, kMieszanie))
        WstawSekcjeDoLancucha(OstatniaZRodzajow(k, {kOdzysk}) + 1, kMieszanie, k);

    // A fans clause without a fan section: the supply fan sits after the last
    // recovery, mixing box or ground exchanger.
    if (k.WentylatoryOpisane && !k.BezWentylatorow && k.IleSekcji > 0 && k.IleSekcji < kMaksSekcji
        && !MaRodzaj(k, kWentylator)) {
        const int p = OstatniaZRodzajow(k, {kOdzysk, kMieszanie, kGwc}) + 1;
        WstawSekcjeDoLancucha(p, kWentylator, k);
        TSekcjaAnalizy& s = k.Sekcje[p];
        s[Par::Delta] = k.DtWentylatorow;
        s[Par::Dp] = k.DpWentylatorow;
        s[Par::Sprawnosc] = k.EtaWentylatorow;
        if (!Podana(k.DtWentylatorow) && !Podana(k.DpWentylatorow))
            s[Par::Delta] = core::CzyIP() ? 1.8 : 1.0;  // 1 K once converted
        k.WentylatorDomyslny = true;
    }

    if (!k.BezWentylatorow && !k.WentylatorWywiewu && (MaRodzaj(k, kWentylator) || k.WentylatoryOpisane)
        && MaRodzaj(k, kOdzysk)) {
        k.WentylatorWywiewu = true;
        k.WentylatorWywiewuDodany = true;
    }

    // Labels, process codes and presence flags in chain order; the system
    // figures come from the last section that states them.
    k.LicznikRodzaju.fill(0);
    k.IleOdzyskow = 0;
    double etaOdzysku = 0;
    double etaWilgoci = 0;
    double recyrkulacja = 0;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        const int n = ++k.LicznikRodzaju[static_cast<std::size_t>(s.Rodzaj)];
        s.Etykieta = EtykietaRodzaju(s.Rodzaj, n);
        s.KodPrzemiany = KodPrzemianyRodzaju(s.Rodzaj, s.Para, s.Kondensacyjny);
        UstawObecnoscRodzaju(s.Rodzaj, s.Para, k);
        if (s.Rodzaj == kOdzysk) {
            ++k.IleOdzyskow;
            if (Podana(s[Par::EtaOdzysku]))
                etaOdzysku = s[Par::EtaOdzysku];
            if (Podana(s[Par::EtaWilgoci]))
                etaWilgoci = s[Par::EtaWilgoci];
        }
        if (s.Rodzaj == kMieszanie && Podana(s[Par::Recyrkulacja]))
            recyrkulacja = s[Par::Recyrkulacja];
    }

    k.EtaOdzyskuUkladu = etaOdzysku / 100;
    k.EtaWilgociUkladu = etaWilgoci / 100;
    k.Recyrkulacja = recyrkulacja / 100;
    auto PozaZakresem = [](double v) { return v < 0 || v > 1; };
    if (PozaZakresem(k.EtaOdzyskuUkladu) || PozaZakresem(k.EtaWilgociUkladu) || PozaZakresem(k.Recyrkulacja))
        DodajUwage(k, Wybierz("Sprawnosc/recyrkulacje poza zakresem 0-100% przycieto do granicy.",
                              "Efficiency/recirculation outside 0-100% was clamped to the limit."));
    k.EtaOdzyskuUkladu = std::clamp(k.EtaOdzyskuUkladu, 0.0, 1.0);
    k.EtaWilgociUkladu = std::clamp(k.EtaWilgociUkladu, 0.0, 1.0);
    k.Recyrkulacja = std::clamp(k.Recyrkulacja, 0.0, 1.0);
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kOdzysk)
            continue;
        for (Par p : {Par::EtaOdzysku, Par::EtaWilgoci})
            if (Podana(s[p]))
                s[p] = std::clamp(s[p] / 100, 0.0, 1.0);
    }
}

void UstalStopienZmieszania(TKontekstAnalizy& k)
{
    k.etaRecCap = 0;
    if (k.VSwieze > 0 && k.Recyrkulacja > 0) {
        // Both figures bound the degree: the fresh-air minimum from below, the
        // mixing figure as the ceiling; the solver finds the degree between them.
        k.etaRecCap = k.Recyrkulacja;
        const QString procent = R0(100 * k.Recyrkulacja);
        assistant::ZapiszLogAsystenta(QStringLiteral("ANALIZA"),
                                      QStringLiteral("swieze= jest MINIMUM czerpni, mieszanie=") + procent
                                          + QStringLiteral("% dziala jako SUFIT recyrkulacji (etaRecCap), "
                                                           "stopien miedzy tymi granicami dobiora iteracja"));
        const QString swieze = R0(k.VSwieze);
        DodajUwage(k, Wybierz("STOPIEN ZMIESZANIA Z DWOCH TWOICH LICZB: \"swieze=",
                              "MIXING DEGREE FROM YOUR TWO FIGURES: \"swieze=")
                          + swieze
                          + Wybierz(" m3/h\" jest MINIMUM czerpni, a \"mieszanie=",
                                    " m3/h\" is the MINIMUM intake and \"mieszanie=")
                          + procent + Wybierz("\" SUFITEM recyrkulacji (", "\" the recirculation CEILING (") + procent
                          + Wybierz("% wywiewu). Sam stopien dobieram iteracyjnie miedzy tymi granicami - obie sa "
                                    "spelnione naraz, a decyduje ostrzejsza z nich. Chcac narzucic DOKLADNY procent, "
                                    "usun \"swieze=\".",
                                    "% of the extract). The degree itself is iterated between those bounds - both "
                                    "hold at once and the tighter one decides. To force an EXACT percentage, drop "
                                    "\"swieze=\"."));
        k.Recyrkulacja = 0;
    }
    // Outdoor air that is cheaper than the room air needs no fresh-air minimum
    // unless the user fixed a recovery or a mixing figure.
    if (k.ZewKorzystne && !k.OdzyskZLiczba && !k.MieszanieZLiczba)
        k.VSwieze = 0;
}

void WilgotnosciZTemperaturMokrych(TKontekstAnalizy& k)
{
    if (Podana(k.WbtZew) && !k.RhZewPodana && Podana(k.TZew)) {
        QString komunikat;
        double rh = 0;
        if (RhZTemperaturyMokrej(k.TZew, k.WbtZew, rh, komunikat))
            k.RhZew = rh;
        else
            DodajUwage(k, Wybierz("Nie umiem zlozyc stanu czerpni z temperatury suchego i mokrego termometru (",
                                  "Cannot build the outdoor state from the dry- and wet-bulb temperatures (")
                              + FormatujTemperatureSIIP(k.TZew) + QStringLiteral(" / ")
                              + FormatujTemperatureSIIP(k.WbtZew) + QStringLiteral("): ") + komunikat
                              + Wybierz(". Podaj rh= czerpni.", ". Give the outdoor rh= instead."));
    }
    if (Podana(k.WbtPom) && !Podana(k.RhPomieszczenia) && Podana(k.TPom)) {
        QString komunikat;
        double rh = 0;
        if (RhZTemperaturyMokrej(k.TPom, k.WbtPom, rh, komunikat)) {
            k.RhPomieszczenia = rh;
            k.RhPomZnana = true;
        } else {
            DodajUwage(k, Wybierz("Nie umiem zlozyc stanu pomieszczenia z temperatury suchego i mokrego termometru (",
                                  "Cannot build the room state from the dry- and wet-bulb temperatures (")
                              + FormatujTemperatureSIIP(k.TPom) + QStringLiteral(" / ")
                              + FormatujTemperatureSIIP(k.WbtPom) + QStringLiteral("): ") + komunikat
                              + Wybierz(". Podaj rh= pomieszczenia.", ". Give the room rh= instead."));
        }
    }
}

}  // namespace analysis
