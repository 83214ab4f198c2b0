// The default state of the simulation window's inputs, used when the window is
// created and by callers that drive the engine without a window.
#include "simulation/engine/run_snapshot.h"

namespace simulation {

RunSnapshot DomyslnaMigawka()
{
    RunSnapshot m;
    auto ustaw = [&m](const char* nazwa, const char* tekst) {
        m.teksty.insert(QString::fromLatin1(nazwa), QString::fromUtf8(tekst));
    };
    // Set-up fields.
    ustaw("Edit1", "101300");
    ustaw("Edit2", "22");
    ustaw("Edit3", "50");
    ustaw("Edit4", "10");
    ustaw("Edit21", "86400");
    ustaw("Edit91", "1");
    ustaw("Edit8", "0,1");
    ustaw("Edit15", "840");
    ustaw("Edit17", "0");
    ustaw("Edit16", "900");
    ustaw("Edit94", "22");
    ustaw("Edit102", "50");
    for (const char* n : {"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"}) ustaw(n, "1");
    for (const char* n : {"Edit32", "Edit33", "Edit34", "Edit35", "Edit36"}) ustaw(n, "0");
    for (const char* n : {"Edit37", "Edit38", "Edit39", "Edit40"}) ustaw(n, "0,2");
    ustaw("Edit41", "0,15");
    ustaw("Edit42", "0,3");
    for (const char* n : {"Edit43", "Edit96", "Edit97", "Edit98", "Edit73"}) ustaw(n, "0,9");
    for (const char* n : {"Edit51", "Edit99", "Edit100", "Edit101"}) ustaw(n, "0,75");
    ustaw("Edit25", "0,50");
    ustaw("Edit74", "53");
    ustaw("ComboBox1", "N");
    ustaw("Edit75", "7");
    ustaw("Edit76", "15");
    ustaw("Edit84", "24");
    ustaw("Edit95", "50");
    ustaw("Edit83", "12");
    ustaw("Edit85", "30");
    ustaw("Edit87", "5");
    ustaw("Edit88", "0,001");
    ustaw("Edit89", "0,2");
    ustaw("Edit112", "7");
    ustaw("Edit113", "90");
    ustaw("Edit90", "0");
    ustaw("Edit92", "0");
    // Read with the set-up, not used by the physics: room dimensions, the
    // temperature difference and the vapour permeability fields.
    for (const char* n : {"Edit5", "Edit6", "Edit7"}) ustaw(n, "1");
    ustaw("Edit86", "0");
    ustaw("Edit50", "0");
    // Fields read at every step in the CONST mode.
    ustaw("Edit10", "0");
    ustaw("Edit14", "0");
    ustaw("Edit12", "1000");
    ustaw("Edit103", "0");
    ustaw("Edit93", "0");
    ustaw("Edit11", "14");
    ustaw("Edit13", "90");
    for (const char* n : {"Edit44", "Edit45", "Edit46", "Edit47", "Edit48"}) ustaw(n, "35");
    ustaw("Edit49", "20");
    ustaw("Edit72", "30");

    for (const char* n : {"RadioButton1", "RadioButton17", "RadioButton5", "RadioButton9",
                          "RadioButton15", "RadioButton12"})
        m.zaznaczone.insert(QString::fromLatin1(n), true);

    m.godzinyChlodnicyAdiabatycznej.fill(true);
    m.godzinyCentrali.fill(true);
    return m;
}

void DolaczGlobalne(RunSnapshot& m)
{
    m.walls = Walls;
    m.wallDefined = WallDefined;
    m.klimat = KopiujKlimatSymulacji();
}

}  // namespace simulation
