// The table of the assistant's routines the gate and task-card suites call,
// filled with the program's own routines.
#include "selftest/ui/assistant_routines.h"

#include "assistant/task_card/analysis_correction.h"
#include "assistant/task_card/card_text.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/model_assumptions.h"
#include "assistant_commands/proposal_answer.h"
#include "assistant_commands/self_checks.h"
#include "selftest/ui/card_suite.h"

namespace selftest {

// Builds the table that stands between the suites and the assistant, one reference to a program
// routine per field. A call gives a new table by value, so a change to RoutynyAsystenta does not
// reach the next result, and TPrzywrocRoutyny relies on that to put the routines back.
TRoutynyAsystenta RoutynyProgramu()
{
    TRoutynyAsystenta r;
    r.Bramka = assistant::AsystentBramka;
    r.Katalog = assistant::AsystentToKomenda;
    r.PolaKomendy = assistant::PolaKomendy;
    r.PodmienPoleKomendy = assistant::PodmienPoleKomendy;
    r.CzyKluczJednoznaczny = assistant::CzyKluczJednoznaczny;
    // A method needs an object, so the lambda passes the call on to the card it is given.
    r.ZKomendy = [](assistant::TKartaZadania& karta, const QString& komenda, const QString& zdanie) {
        karta.ZKomendy(komenda, zdanie);
    };
    r.ChronPolaUzytkownika = assistant::ChronPolaUzytkownika;
    r.CzyPelneZadanie = assistant::CzyPelneZadanie;
    r.CzyNoweZadanie = assistant::CzyNoweZadanie;
    r.ZbierzZalozeniaModelu = assistant::ZbierzZalozeniaModelu;
    r.KorektaAnalizy = assistant::KorektaAnalizy;
    r.OcenOdpowiedzNaPropozycje = assistant::OcenOdpowiedzNaPropozycje;
    r.UstawTNagrzewnicyWKomendzie = assistant::UstawTNagrzewnicyWKomendzie;
    r.UstawVNawiewuWKomendzie = assistant::UstawVNawiewuWKomendzie;
    r.Dyspozytor = assistant::AsystentWejscie;
    r.AnalizaProbna = karta::AnalizaProbnaProgramu;
    return r;
}

// Filled during static initialisation, whose order across source files is not fixed, so other
// static initialisers must not call through it.
TRoutynyAsystenta RoutynyAsystenta = RoutynyProgramu();

}  // namespace selftest
