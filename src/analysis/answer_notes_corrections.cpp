// The last advisories of the answer: what the solver had to correct in the
// declared data (by the physics code it left on each section), the sections
// that change nothing, and the adsorption-heat coefficient of each desiccant
// dehumidifier. Polish and English lists are built side by side; the stored
// warnings keep the Polish ones.
#include "analysis/answer_notes.h"
#include "analysis/chain.h"
#include "analysis/formatters.h"
#include "analysis/messages.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

// Dodaj puts this break in front of each item and Splaszcz later searches for exactly the same
// constant, so the two must keep using one definition.
const QString kNl = QStringLiteral("\r\n");

// Both strings grow in step, because Dodaj appends to Pl and En in the same call. That is why
// testing Pl alone is enough to know that the list is empty in both languages. Text added to only
// one of them would break that rule.
struct TListy {
    QString Pl, En;
    // An item: its own line, "- ", the section word, the quoted name and the text.
    void Dodaj(const char* slowoPl, const char* slowoEn, const QString& nazwa, const QString& tekstPl,
               const QString& tekstEn)
    {
        Pl += kNl + QStringLiteral("- ") + QString::fromLatin1(slowoPl) + WCudzyslowie(nazwa) + tekstPl;
        En += kNl + QStringLiteral("- ") + QString::fromLatin1(slowoEn) + WCudzyslowie(nazwa) + tekstEn;
    }
    // Overload for fixed texts: it turns the literals into QString and forwards to the version
    // above. Texts with computed values, such as the deep-condensing item, call that version
    // directly.
    void Dodaj(const char* slowoPl, const char* slowoEn, const QString& nazwa, const char* tekstPl, const char* tekstEn)
    {
        Dodaj(slowoPl, slowoEn, nazwa, QString::fromLatin1(tekstPl), QString::fromLatin1(tekstEn));
    }
    bool Puste() const { return Pl.isEmpty(); }
    // The title line and the items, in the interface language.
    void Wstaw(QString& odp, const char* tytulPl, const char* tytulEn) const
    {
        // An empty list prints nothing, so a title never stands without items. No separator is
        // needed between title and list, because the first item already starts with a line break.
        if (!Puste())
            PoNowejLinii(odp, Wybierz(QString::fromLatin1(tytulPl) + Pl, QString::fromLatin1(tytulEn) + En));
    }
};

// Turns an item list into one line for the stored warnings: "\r\n- a\r\n- b" becomes "- a - b".
// The copy is needed because replace works in place and the list is still to be printed with its
// breaks; trimmed drops the space left by the leading break.
QString Splaszcz(const QString& lista)
{
    return QString(lista).replace(kNl, QStringLiteral(" ")).trimmed();
}

// Builds the item from the outlet humidity ratio stored on the section, in kg/kg (hence the factor
// 1000 for g/kg). The caller must first check that this value is given, since the dew point and
// the temperatures below all derive from it.
void KondensacjaGleboka(const TKontekstAnalizy& k, int i, TListy& korekty)
{
    const TSekcjaAnalizy& s = k.Sekcje[i];
    const double x = s.XKondensacjiGlebokiej;
    const double td = punkt_rosy(x, powietrze::P());
    // A declared coil surface temperature wins; otherwise the ADP is estimated 1.5 K below the
    // outlet dew point, and the coolant 3.5 K below the ADP. For a dew point of 5 C with no tsc
    // given, the note says ADP 3.5 C and coolant 0 C.
    const double adp = Podana(s[Par::TSc]) ? s[Par::TSc] : td - 1.5;
    const QString gkg = FormatujZawartoscWilgociSIIP(x * 1000), tdT = FormatujTemperatureSIIP(td),
                  adpT = FormatujTemperatureSIIP(adp), czynnik = FormatujTemperatureSIIP(adp - 3.5);
    korekty.Dodaj(
        "chlodnica ", "cooling coil ", PodajNazweSekcji(i, k),
        QStringLiteral(": zalozono GLEBOKIE osuszanie kondensacyjne - wylot ") + gkg
            + QStringLiteral(" (ponizej 6,5 g/kg), punkt rosy wylotu ") + tdT + QStringLiteral(", wymagane ADP ok. ")
            + adpT + QStringLiteral(", czynnik zasilajacy ok. ") + czynnik
            + QStringLiteral(". Typowa woda lodowa 6/12 C daje ADP ok. 8-9 C (najnizej ok. 6,5-7 g/kg) - "
                             "zweryfikuj z dostawca urzadzenia mozliwosc takiego osuszania i zapewnij zrodlo "
                             "chlodu o odpowiednio niskim parametrze (np. woda/glikol 2/8 C albo DX z "
                             "parowaniem ok. 0 C)."),
        QStringLiteral(": DEEP condensing dehumidification assumed - outlet ") + gkg
            + QStringLiteral(" (below 6.5 g/kg), outlet dew point ") + tdT + QStringLiteral(", required ADP about ")
            + adpT + QStringLiteral(", coolant supply about ") + czynnik
            + QStringLiteral(". Standard chilled water 6/12 C gives an ADP of about 8-9 C (down to about "
                             "6.5-7 g/kg) - verify this drying capability with the equipment supplier and "
                             "provide a cooling source with a sufficiently low supply temperature (e.g. "
                             "water/glycol 2/8 C or DX evaporating near 0 C)."));
}

// Sorts the sections by FlagaFizyki into two lists: 7 and 12 are contradictions in the input, 10,
// 11 and 13 are corrections or assumptions of the calculation. A section holds one flag, so it
// gives at most one item, and other flag values are passed over in silence. The lists then go to
// the stored warnings and to the answer.
void KorektyFizyki(const TKontekstAnalizy& k, QString& odp)
{
    TListy sprzecznosci, korekty;
    // Sections are numbered from 1 to IleSekcji inclusive, here and in the other loops.
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const QString nazwa = PodajNazweSekcji(i, k);
        switch (k.Sekcje[i].FlagaFizyki) {
            case 7:
                sprzecznosci.Dodaj(
                    "chlodnica ", "cooling coil ", nazwa,
                    ": zadany wylot byl ZIMNIEJSZY niz ADP (temperatura scianki) - fizycznie niemozliwe; "
                    "przyjeto wylot tuz nad ADP.",
                    ": requested outlet was COLDER than the ADP (coil surface) - physically impossible; "
                    "outlet set just above the ADP.");
                break;
            case 10:
                korekty.Dodaj("osuszacz sorpcyjny ", "desiccant dehumidifier ", nazwa,
                              ": zadany wylot CHLODNIEJSZY od wlotu - sorpcja WYDZIELA cieplo; przyjeto temperature z "
                              "ciepla adsorpcji (dolozyc chlodnice za osuszaczem?).",
                              ": requested outlet COLDER than the inlet - sorption RELEASES heat; adsorption-heat "
                              "temperature used (add a coil after the dehumidifier?).");
                break;
            case 11:
                korekty.Dodaj("komora mieszania ", "mixing chamber ", nazwa,
                              ": zmieszanie wypada w obszarze MGLY (odcinek mieszania przecina krzywa nasycenia) - w "
                              "komorze wykropli sie kondensat; stan przycieto do nasycenia.",
                              ": the mix lands in the FOG region (the mixing segment crosses the saturation curve) - "
                              "condensate will form in the chamber; state clipped to saturation.");
                break;
            case 12:
                sprzecznosci.Dodaj(
                    "chlodnica ", "cooling coil ", nazwa,
                    ": wylot PONIZEJ 5 g/kg - granica osuszania KONDENSACYJNEGO (szron, odszranianie); "
                    "ponizej 5 g/kg osusza sie SORPCYJNIE (\"osuszacz x=..\").",
                    ": outlet BELOW 5 g/kg - the CONDENSING drying limit (frost, defrosting); below 5 g/kg "
                    "use SORPTION drying (\"osuszacz x=..\").");
                break;
            case 13:
                // The flag alone is not enough: without the stored humidity ratio there is nothing
                // to compute the item from, so it is left out.
                if (Podana(k.Sekcje[i].XKondensacjiGlebokiej))
                    KondensacjaGleboka(k, i, korekty);
                break;
            default: break;
        }
    }
    // This is an assignment, so it replaces whatever the stored warnings held before, and clears
    // them when there are no contradictions. Warnings that must survive have to be added after
    // this call.
    OstrzezeniaAnalizy = Splaszcz(sprzecznosci.Pl);
    if (!korekty.Puste()) {
        // The space is added only when contradictions come first. With both lists the result reads
        // "- a INFO: - b", with corrections alone "INFO: - b".
        if (!OstrzezeniaAnalizy.isEmpty())
            OstrzezeniaAnalizy += u' ';
        OstrzezeniaAnalizy = (OstrzezeniaAnalizy + QStringLiteral("INFO: ") + Splaszcz(korekty.Pl)).trimmed();
    }
    sprzecznosci.Wstaw(odp, "UWAGA FIZYKA - zadeklarowane dane sa ze soba SPRZECZNE:",
                       "PHYSICS NOTE - the declared inputs CONTRADICT each other:");
    korekty.Wstaw(odp, "INFO - korekty przyjete w obliczeniach:", "INFO - corrections applied in the calculation:");
}

// The idle-section item of each kind: section word and text, Polish and English.
struct TOpisBezczynnej {
    // Compared with the Rodzaj of a section to find its row.
    int Rodzaj;
    const char *SlowoPl, *SlowoEn, *TekstPl, *TekstEn;
};
// Each kind has one row, so the search in SekcjeBezczynne yields at most one item per section. An
// idle section whose kind has no row is not listed, so a new kind needs a row here to be reported.
const TOpisBezczynnej kBezczynne[] = {
    {kChlodnica, "chlodnica ", "cooling coil ", ": ani nie chlodzi, ani nie osusza (wlot = wylot).",
     ": neither cools nor dehumidifies (inlet = outlet)."},
    {kNagrzewnica, "nagrzewnica ", "heater ", ": nie zmienia temperatury (wlot = wylot).",
     ": no temperature change (inlet = outlet)."},
    {kNawilzacz, "nawilzacz ", "humidifier ", ": nie dodaje wilgoci (X bez zmian).",
     ": adds no moisture (X unchanged)."},
    {kOsuszacz, "osuszacz ", "dehumidifier ", ": nie usuwa wilgoci (X bez zmian).",
     ": removes no moisture (X unchanged)."},
    {kWentylator, "wentylator ", "fan ", ": zerowy przyrost temperatury.", ": zero temperature rise."},
    {kGwc, "GWC ", "GHE ", ": powietrze ma juz temperature gruntu (wlot = wylot).",
     ": the air is already at ground temperature (inlet = outlet)."},
};

// Collects the sections marked in SekcjaBezczynna; the title appears only if at least one of them
// found its text in kBezczynne.
void SekcjeBezczynne(const TKontekstAnalizy& k, QString& odp)
{
    TListy lista;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        if (!k.SekcjaBezczynna[i])
            continue;
        for (const TOpisBezczynnej& o : kBezczynne)
            if (o.Rodzaj == k.Sekcje[i].Rodzaj)
                lista.Dodaj(o.SlowoPl, o.SlowoEn, PodajNazweSekcji(i, k), o.TekstPl, o.TekstEn);
    }
    lista.Wstaw(odp,
                "UWAGA: w tym procesie sa sekcje, ktore NIC nie zmieniaja - POMINALEM je na wykresie i schemacie; "
                "mozna je usunac z ukladu:",
                "NOTE: this process contains sections that change NOTHING - they were SKIPPED on the chart and "
                "diagram; they can be removed from the system:");
}

// Writes one line per working desiccant dehumidifier straight into the answer, with no common
// title. Condensing dehumidifiers are skipped because the adsorption model does not apply to them,
// and idle ones because they are already listed as changing nothing.
void CieploAdsorpcji(const TKontekstAnalizy& k, QString& odp)
{
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kOsuszacz || s.Kondensacyjny || k.SekcjaBezczynna[i])
            continue;
        const QString nazwa = PodajNazweSekcji(i, k);
        // Only a positive coefficient is reported as given; otherwise the note states the assumed
        // 0.2. As an example of the model, kads=0.2 and dX=0.005 kg/kg raise the enthalpy by
        // 0.2*2501*0.005, about 2.5 kJ/kg.
        if (s[Par::KAds] > 0) {
            double kads = s[Par::KAds];
            // Values above 3 are read as percent, so 20 becomes 0.2. A value such as 2.5 is not
            // divided and falls to the cap of 1 below, as does 150, which first becomes 1.5.
            if (kads > 3)
                kads /= 100;  // given as a percentage
            kads = std::min(kads, 1.0);
            // The rounding to two decimals is for the text only; the coefficient held in the
            // section is not changed.
            const QString kt = numtext::FloatToStr(numtext::RoundHalfEven(kads, 2));
            PoNowejLinii(odp, Wybierz("Osuszacz sorpcyjny ", "Desiccant dehumidifier ") + nazwa
                                  + Wybierz(": przyjeto ZADANY wspolczynnik ciepla adsorpcji kads=",
                                            ": using the GIVEN adsorption-heat coefficient kads=")
                                  + kt + QStringLiteral(" (model h2 = h1 + kads*2501*dX)."));
        } else {
            const QString kt = numtext::FloatToStr(0.2);
            PoNowejLinii(odp,
                         Wybierz("ZALOZENIE (osuszacz sorpcyjny ", "ASSUMPTION (desiccant dehumidifier ") + nazwa
                             + Wybierz("): wspolczynnik ciepla adsorpcji kads=", "): adsorption-heat coefficient kads=")
                             + kt
                             + Wybierz(" - 20% ciepla sorpcji przechodzi do powietrza (model h2 = h1 + "
                                       "kads*2501*dX), stad wzrost temperatury za osuszaczem. Chcesz inna wartosc? "
                                       "Dopisz w analizie \"osuszacz ... kads=0.15\" (zakres 0-1) - przelicze.",
                                       " - 20% of the sorption heat goes into the air (model h2 = h1 + "
                                       "kads*2501*dX), hence the temperature rise. Want a different value? Add "
                                       "\"osuszacz ... kads=0.15\" (range 0-1) to the analysis - I will "
                                       "recompute."));
        }
    }
}

}  // namespace

// The three steps only read the context and append to the answer, so their order is the order of
// the notes. The first one also rewrites the stored warnings.
void NotyKorektISekcjiBezczynnych(TKontekstAnalizy& k, QString& odp)
{
    KorektyFizyki(k, odp);
    SekcjeBezczynne(k, odp);
    CieploAdsorpcji(k, odp);
}

}  // namespace analysis
