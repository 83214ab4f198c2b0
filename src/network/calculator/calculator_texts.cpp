// The hints of the pipe calculator, by language, unit system, flow kind,
// calculation mode and fluid class, as one ordered list the window applies.
#include "network/calculator/calculator_texts.h"

#include "platform/numtext.h"

namespace network {

namespace {

// Returns the Polish or the English literal as a QString. Both are UTF-16 literals, so letters
// such as ś, ε and ρ do not depend on a narrow character encoding. fromUtf16 gets no length and
// reads up to the terminating zero, so each argument has to be a terminated string; an empty
// literal gives an empty text.
QString T(bool polski, const char16_t* pl, const char16_t* en)
{
    return QString::fromUtf16(polski ? pl : en);
}

}  // namespace

// Builds the criterion hint from one set of limits in Pa/m, so both languages and both unit
// systems show the same ranges. PodpowiedziKalkulatora57 puts the result on Edit4 in sizing mode.
QString PodpowiedzKryterium57(bool polski, bool ip)
{
    // The unit label and the conversion in `w` follow the same `ip` flag. Changing only one of
    // them would print a number beside the wrong unit.
    const QString u = QString::fromUtf16(ip ? u"inH₂O/100 ft" : u"Pa/m");
    const QString nl = QStringLiteral("\r\n");
    // Takes a value in Pa/m and converts it only for the `ip` system. The pattern keeps at most
    // three decimals and drops trailing zeros, so 100 in SI prints as "100".
    auto w = [ip](double paNaM) {
        return numtext::FormatFloat(QStringLiteral("0.###"), ip ? paNaM * jednostki57::kJednostkowy : paNaM);
    };
    // Joins two converted limits, the unit and the closing mark: zakres(100, 250, ";") in SI gives
    // "100 - 250 Pa/m;". The limits go in as Pa/m whatever the unit system, since `w` does the
    // conversion; a value converted beforehand would be converted twice.
    auto zakres = [&](double od, double doW, const QString& koniec) {
        return w(od) + QStringLiteral(" - ") + w(doW) + QStringLiteral(" ") + u + koniec;
    };
    // The sum starts with the QString from T, so each following + joins strings. The ranges stand
    // outside the translated literals, which lets one edit of a limit reach both languages.
    return T(polski, u"Kryterium doboru: maksymalny jednostkowy spadek ciśnienia [",
             u"Sizing criterion: maximum pressure drop per unit length [") +
           u + QStringLiteral("].") + nl + T(polski, u"Typowe wartości projektowe:", u"Typical design values:") + nl +
           T(polski, u"• woda grzewcza / lodowa: ", u"• heating / chilled water: ") + zakres(100, 250, QStringLiteral(";")) + nl +
           T(polski, u"• sprężone powietrze: ", u"• compressed air: ") + zakres(50, 100, QStringLiteral(";")) + nl +
           T(polski, u"• para wodna: ", u"• steam: ") + zakres(100, 300, QStringLiteral(";")) + nl +
           T(polski, u"• gaz ziemny (instalacje): ", u"• natural gas (installations): ") + zakres(50, 150, QStringLiteral(".")) + nl +
           T(polski, u"Program dobierze najmniejszą średnicę z szeregu, dla której rzeczywisty spadek nie przekracza kryterium.",
             u"The program selects the smallest diameter of the series whose actual drop does not exceed the criterion.");
}

// Appends the hints in layers: by fluid class, common to every class, then the gravity or the
// sizing ones. The order carries meaning, because a control may occur several times and its last
// entry counts. Moving a special block above the common one would let the general text win. The
// result depends only on the state passed in; nothing is kept between calls.
QList<QPair<QString, QString>> PodpowiedziKalkulatora57(const TStanPodpowiedzi57& s)
{
    QList<QPair<QString, QString>> h;
    const bool p = s.polski;
    // Appends without looking for an earlier entry of the same control; the layering relies on
    // this. Control names go through Latin-1, so they must stay plain ASCII to match.
    auto dodaj = [&](const char* pole, const QString& tekst) { h.append({QString::fromLatin1(pole), tekst}); };
    // Adds one entry, choosing among four Polish/English pairs passed in the order liquid, user's
    // gas, steam, gas from the table. All the texts are plain char16_t pointers, so a swapped pair
    // compiles without complaint and shows under the wrong class. An empty pair still adds an
    // entry, with an empty text, so the control is listed for each of the four classes.
    auto klasa = [&](const char* pole, const char16_t* cPl, const char16_t* cEn, const char16_t* uPl, const char16_t* uEn,
                     const char16_t* pPl, const char16_t* pEn, const char16_t* gPl, const char16_t* gEn) {
        // There is no default branch, so a compiler that checks enum switches can report a class
        // added later. Until it had a case here, such a class would get no entry from this helper.
        switch (s.klasa) {
        case KlasaPlynu57::Ciecz: dodaj(pole, T(p, cPl, cEn)); break;
        case KlasaPlynu57::GazUzytkownika: dodaj(pole, T(p, uPl, uEn)); break;
        case KlasaPlynu57::Para: dodaj(pole, T(p, pPl, pEn)); break;
        case KlasaPlynu57::GazTabeli: dodaj(pole, T(p, gPl, gEn)); break;
        }
    };

    // By fluid class.
    klasa("Edit1", u"Gęstość płynu.", u"Fluid density.",
          u"Gęstość rzeczywista gazu w warunkach pracy w rurociągu.", u"Actual gas density at operating conditions in the pipe.",
          u"Pole orientacyjne. Dla pary wodnej właściwa gęstość jest liczona automatycznie z ciśnienia i temperatury/stanu nasycenia.",
          u"Indicative field. For steam, actual density is calculated automatically from pressure and temperature/saturation state.",
          u"Gęstość w warunkach normalnych. Dla gazów: gęstość odniesiona do pn i Tn.",
          u"Density at normal conditions. For gases: density referenced to pn and Tn.");
    // For steam the text calls the field indicative, as the viscosity is calculated; for a table
    // gas it means the value at normal conditions. The value at operating conditions has its own
    // hint on Edit31.
    klasa("Edit2", u"Lepkość dynamiczna płynu.", u"Fluid dynamic viscosity.",
          u"Lepkość dynamiczna rzeczywista gazu w warunkach pracy w rurociągu.",
          u"Actual gas dynamic viscosity at operating conditions in the pipe.",
          u"Pole orientacyjne. Dla pary wodnej właściwa lepkość dynamiczna jest liczona automatycznie.",
          u"Indicative field. For steam, actual dynamic viscosity is calculated automatically.",
          u"Lepkość dynamiczna w warunkach normalnych.", u"Dynamic viscosity at normal conditions.");
    // Edit3 changes its quantity with the class: steam is entered as a mass flow, the others as a
    // volumetric flow. The steam text also needs a unit inserted in the middle, which the fixed
    // literals of `klasa` cannot do, hence the separate branch.
    if (s.klasa == KlasaPlynu57::Para) {
        const QString u = QString::fromUtf16(s.ip ? u"lb/h" : u"kg/h");
        dodaj("Edit3", T(p, u"Strumień masy pary [", u"Steam mass flow rate [") + u +
                           T(p, u"]. Program automatycznie wyznaczy przepływ objętościowy.",
                             u"]. The program automatically calculates volumetric flow rate."));
    } else {
        // The steam pair is empty because this branch is not reached for steam; the arguments only
        // fill their place in the list.
        klasa("Edit3", u"Rzeczywisty przepływ objętościowy Q.", u"Actual volumetric flow rate Q.",
              u"Rzeczywisty przepływ objętościowy gazu w warunkach pracy w rurociągu.",
              u"Actual gas volumetric flow rate at operating conditions in the pipe.", u"", u"",
              u"Przepływ w warunkach normalnych Qn.", u"Volumetric flow rate at normal conditions Qn.");
    }
    // For a table gas this is the apparent velocity, from the flow at normal conditions Qn. The
    // actual velocity of that class is described on Edit23, so the two texts must not be
    // exchanged.
    klasa("Edit16", u"Prędkość przepływu.", u"Flow velocity.", u"Rzeczywista prędkość gazu.", u"Actual gas velocity.",
          u"Rzeczywista prędkość przepływu pary.", u"Actual steam velocity.",
          u"Dla gazów: prędkość pozorna wyznaczona z Qn, odniesiona do warunków normalnych.",
          u"For gases: apparent velocity calculated from Qn, referenced to normal conditions.");
    klasa("Edit21", u"Gęstość płynu.", u"Fluid density.", u"Gęstość rzeczywista gazu.", u"Actual gas density.",
          u"Rzeczywista gęstość pary wyznaczona dla zadanych warunków.",
          u"Actual steam density calculated for the specified conditions.", u"Gęstość rzeczywista.", u"Actual density.");
    // Liquid and user's gas get an empty text here, since their Edit3 hint already names the
    // actual volumetric flow. Steam is entered as a mass flow and a table gas at normal
    // conditions, so for them the actual flow is a separate result.
    klasa("Edit22", u"", u"", u"", u"", u"Rzeczywisty przepływ objętościowy pary.", u"Actual steam volumetric flow rate.",
          u"Rzeczywisty przepływ objętościowy.", u"Actual volumetric flow rate.");
    // Filled for the same two classes as Edit22. For a liquid or the user's gas, Edit16 already
    // describes the velocity.
    klasa("Edit23", u"", u"", u"", u"", u"Rzeczywista prędkość pary.", u"Actual steam velocity.", u"Rzeczywista prędkość.",
          u"Actual velocity.");
    klasa("Edit31", u"Lepkość dynamiczna płynu.", u"Fluid dynamic viscosity.", u"Rzeczywista lepkość dynamiczna gazu.",
          u"Actual gas dynamic viscosity.", u"Rzeczywista lepkość dynamiczna pary.", u"Actual dynamic viscosity of steam.",
          u"Rzeczywista lepkość dynamiczna.", u"Actual dynamic viscosity.");

    // Every class.
    dodaj("Edit4", T(p, u"Długość przewodu [m].", u"Pipe / duct length [m]."));
    // The state carries no duct shape, so one text covers both the round and the rectangular
    // meaning of the field.
    dodaj("Edit5", T(p, u"Jeśli przewód okrągły: średnica wewnętrzna [mm]. Jeśli prostokątny: bok A [mm].",
                     u"If circular conduit: internal diameter [mm]. If rectangular: side A [mm]."));
    dodaj("Edit6", T(p, u"Bok B przewodu prostokątnego [mm].", u"Side B of rectangular duct [mm]."));
    dodaj("Edit32", T(p, u"Jednostkowe starty ciśnienia", u"Unit pressure losses"));
    dodaj("Edit33", T(p, u"Dodatkowe starty ciśnienia na odcinku i/lub wymagane ciśnienie hydrostatyczne",
                      u"Additional pressure losses along the section and/or required hydrostatic pressure"));
    dodaj("Edit9", T(p, u"Ciśnienie absolutne na wlocie [bar(a)].", u"Absolute inlet pressure p1 [bar(a)]."));
    // The fluid index decides here, not the class, because the class has a single steam value.
    // Superheated steam (4) needs a temperature from the user, while for saturated steam (5) it
    // follows from p1. These numbers are the row positions in the fluids table, so moving rows 4
    // and 5 there would break this choice.
    if (s.k == 4)
        dodaj("Edit10", T(p, u"Temperatura pary przegrzanej [°C]. Musi być wyższa od Tsat dla zadanego ciśnienia.",
                          u"Superheated steam temperature [°C]. It must be higher than Tsat for the specified pressure."));
    else if (s.k == 5)
        dodaj("Edit10", T(p, u"Temperatura nasycenia [°C] wyznaczana automatycznie na podstawie p1.",
                          u"Saturation temperature [°C] determined automatically from p1."));
    else
        dodaj("Edit10", T(p, u"Temperatura robocza płynu [°C].", u"Operating fluid temperature [°C]."));
    dodaj("Edit11", T(p, u"Współczynnik ściśliwości Z.", u"Compressibility factor Z."));
    dodaj("Edit13", T(p, u"Ciśnienie atmosferyczne [bar]. Dla uproszczenia domyślnie 1 bar.",
                      u"Atmospheric pressure [bar]. For simplicity, the default value is 1 bar."));
    dodaj("Edit26", T(p, u"Stała gazowa właściwa Rs.", u"Specific gas constant Rs."));
    dodaj("Edit15", T(p, u"Pole przekroju.", u"Cross-sectional area."));
    dodaj("Edit17", T(p, u"Strumień masy.", u"Mass flow rate."));
    dodaj("Edit18", T(p, u"Liczba Reynoldsa.", u"Reynolds number."));
    dodaj("Edit19", T(p, u"Współczynnik oporów liniowych.", u"Friction factor."));
    dodaj("Edit20", T(p, u"Reżim przepływu.", u"Flow regime."));
    dodaj("Edit24", T(p, u"Spadek ciśnienia w Pa.", u"Pressure drop in Pa."));
    dodaj("Edit25", T(p, u"Spadek ciśnienia w bar.", u"Pressure drop in bar."));
    dodaj("Edit28", T(p, u"Ciśnienie na końcu rurociągu p2 [bar(a)].", u"Absolute outlet pressure p2 [bar(a)]."));
    // This gauge pressure text and the next one hold for pressure and vacuum flow. Gravity flow
    // later gives Edit29 the calculated flow rate and Edit30 the wetted perimeter.
    dodaj("Edit29", T(p, u"Ciśnienie względne na początku przewodu p1(g).", u"Gauge pressure at the pipe inlet p1(g)."));
    dodaj("Edit30", T(p, u"Ciśnienie względne na końcu przewodu p2(g).", u"Gauge pressure at the pipe outlet p2(g)."));
    dodaj("Edit14", T(p, u"Liniowe straty ciśnienia", u"Linear pressure drops"));
    dodaj("Edit34", T(p, u"Miejscowe straty ciśnienia z uwzględnieniem dodatkowych strat ciśnienia Δpa",
                      u"Local pressure drops with additional pressure drops Δpa"));
    // The roughness values are typed inside each literal, with a decimal comma in Polish and a
    // point in English, and do not pass through FormatFloat. A changed value has to be edited in
    // both texts. They stay in mm in either unit system.
    dodaj("Edit7",
          T(p, u"• Chropowatość bezwzględna ε [mm]. Typowe wartości:\r\n• stal nowa 0,05;\r\n• stal starsza 0,1;\r\n• miedź 0,0015;\r\n• PE 0,007;\r\n• PP 0,007;\r\n• PVC nowe / czyste 0,0015–0,007;\r\n• PVC/PE/PP projektowo 0,005–0,01;\r\n• przewody z niewielkimi osadami 0,02–0,05;\r\n• kanalizacja / przewody z osadami 0,05–0,10 lub więcej;\r\n• stal ocynkowana 0,15;\r\n• beton 0,3–3,0.",
            u"Absolute roughness ε [mm]. Typical values:\r\n• new steel 0.05;\r\n• older steel 0.1;\r\n• copper 0.0015;\r\n• PE 0.007;\r\n• PP 0.007;\r\n• new / clean PVC 0.0015–0.007;\r\n• PVC/PE/PP design value 0.005–0.01;\r\n• pipes with light deposits 0.02–0.05;\r\n• sewer pipes / pipes with deposits 0.05–0.10 or more;\r\n• galvanized steel 0.15;\r\n• concrete 0.3–3.0."));
    // The spaces before the colons align the columns only in a fixed-width font. This text applies
    // to pressure and vacuum flow; for gravity flow a later entry turns Edit8 into the pipe slope.
    dodaj("Edit8",
          T(p, u"Suma miejscowych współczynników strat ζ (dzeta).\r\nWartość bezwymiarowa określająca straty ciśnienia na kształtkach i armaturze.\r\nΔp = ζ · (ρ · v² / 2)\r\n\r\nTypowe wartości ζ:\r\n• kolano 90° (ostre)        : 0.7 – 1.5\r\n• kolano 90° (łagodne)      : 0.2 – 0.5\r\n• kolano 45°                : 0.2 – 0.4\r\n• trójnik (przepływ prosty) : 0.2 – 0.6\r\n• trójnik (odgałęzienie)    : 1.0 – 2.0\r\n• zawór kulowy (otwarty)    : 0.05 – 0.2\r\n• zawór grzybkowy           : 3 – 10\r\n• zawór zwrotny             : 2 – 5\r\n• przepustnica              : 0.5 – 2.0\r\n• filtr siatkowy            : 2 – 6\r\n• wlot ostrokrawędziowy     : 0.5 – 1.0\r\n• wylot z rury              : 1.0\r\n\r\nCałkowite ζ = suma wszystkich elementów instalacji.",
            u"Sum of local loss coefficients ζ (zeta).\r\nDimensionless value describing pressure losses in fittings and valves.\r\nΔp = ζ · (ρ · v² / 2)\r\n\r\nTypical ζ values:\r\n• 90° elbow (sharp)        : 0.7 – 1.5\r\n• 90° elbow (long radius)  : 0.2 – 0.5\r\n• 45° elbow                : 0.2 – 0.4\r\n• tee (straight flow)      : 0.2 – 0.6\r\n• tee (branch flow)        : 1.0 – 2.0\r\n• ball valve (fully open)  : 0.05 – 0.2\r\n• globe valve              : 3 – 10\r\n• check valve              : 2 – 5\r\n• butterfly valve          : 0.5 – 2.0\r\n• strainer (mesh filter)   : 2 – 6\r\n• sharp-edged inlet        : 0.5 – 1.0\r\n• pipe outlet              : 1.0\r\n\r\nTotal ζ = sum of all installation elements."));

    // Gravity flow reuses fields that already have entries above: Edit8, Edit33, Edit29, Edit30,
    // Edit32 and Edit28. The list then holds both texts for each of them, and the later one, added
    // here, counts.
    if (s.rodzaj == 1) {
        dodaj("Edit8", T(p, u"Spadek rurociągu i [%], np. 1 oznacza 1%.", u"Pipe slope i [%], e.g. 1 means 1%."));
        // The filling is a ratio of heights, not of areas: 50 in a pipe of 200 mm means water 100
        // mm deep. The two agree at half and at full filling of a circular pipe but not in
        // between.
        dodaj("Edit33",
              T(p, u"Wypełnienie przewodu [%] jako h/hmax, czyli stosunek wysokości napełnienia do maksymalnego napełnienia. Dla przewodu kołowego h/hmax = h/D. Zakres: >0 do 100%. Przykład: 50 oznacza 50% wysokości przewodu.",
                u"Pipe filling [%] as h/hmax, i.e. the ratio of filling height to maximum filling height. For a circular pipe h/hmax = h/D. Range: >0 to 100%. Example: 50 means 50% of pipe height."));
        const QString u = QString::fromUtf16(s.ip ? u"GPM" : u"l/s");
        dodaj("Edit29", T(p, u"Obliczona wydajność przepływu grawitacyjnego metodą Darcy-Weisbacha [",
                          u"Calculated gravity flow rate using the Darcy-Weisbach method [") +
                            u + QStringLiteral("]."));
        dodaj("Edit30", T(p, u"Obwód zwilżony Pzw wynikający z wypełnienia h/hmax.", u"Wetted perimeter P resulting from h/hmax filling."));
        // For a circular pipe running full, 4A/P gives the diameter itself: 4·(πD²/4)/(πD) = D.
        // Half full, both the area and the wetted perimeter are halved, so the result is D again.
        dodaj("Edit32", T(p, u"Średnica hydrauliczna Dh = 4A/Pzw.", u"Hydraulic diameter Dh = 4A/P."));
        dodaj("Edit28", T(p, u"Jednostkowa strata ciśnienia wynikająca ze spadku hydraulicznego.",
                          u"Pressure drop per unit length resulting from hydraulic slope."));
    }

    // Gravity flow is excluded even if the sizing flag is set. Both blocks write Edit32, and
    // without this test the sizing text would replace the hydraulic diameter.
    if (s.dobor && s.rodzaj != 1) {
        dodaj("Edit24",
              T(p, u"Dobrana średnica wewnętrzna - najmniejsza z szeregu 10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300 ... 2000 mm spełniająca kryterium.",
                u"Selected internal diameter - the smallest of the series 10, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300 ... 2000 mm meeting the criterion."));
        // Edit14 shows the exact diameter and Edit24 the one taken from the series. An exact 43
        // mm, for example, leads to 50 mm, as 40 would exceed the criterion.
        dodaj("Edit14",
              T(p, u"Średnica obliczeniowa (dokładna), dla której spadek jednostkowy równa się dokładnie kryterium. Dobrana średnica to najbliższa większa z szeregu.",
                u"Calculated (exact) diameter for which the unit pressure drop equals the criterion exactly. The selected diameter is the next larger one from the series."));
        // The selected diameter is not smaller than the exact one, so the drop described here is
        // at or below the criterion.
        dodaj("Edit32",
              T(p, u"Rzeczywisty jednostkowy spadek ciśnienia dla DOBRANEJ średnicy. Dla gazów i pary odniesiony do warunków na wlocie (p1, t1).",
                u"Actual pressure drop per unit length for the SELECTED diameter. For gases and steam referenced to inlet conditions (p1, t1)."));
        dodaj("SpeedButton2", T(p, u"Zapamiętywanie odcinków jest dostępne w trybie obliczenia spadku ciśnienia.",
                                u"Saving segments is available in the pressure drop calculation mode."));
        // In sizing mode Edit4 takes the criterion instead of the pipe length, so this entry has
        // to come after the length hint above.
        dodaj("Edit4", PodpowiedzKryterium57(p, s.ip));
    } else {
        // The empty entry is deliberate: it overrides the sizing notice after a return to another
        // mode. With no entry at all, applying the list would leave the old notice on the button.
        dodaj("SpeedButton2", QString());
    }
    return h;
}

}  // namespace network
