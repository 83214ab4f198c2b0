// The first nine families of the local interpreter: each replies first, then
// acts (the report and undo act first, as their replies tell what was done);
// errors of a window or menu item that opens are swallowed, the reply stands.
#include "assistant_commands/program_commands.h"

#include "assistant/language.h"
#include "assistant/model_keys.h"
#include "assistant/session/session.h"
#include "assistant_commands/console_commands.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/undo.h"

#include <exception>
#include <utility>

namespace assistant {

// Each command method here turns a recognised command into a chat reply and, where there is
// something to run, an action. Replies go through Para, which picks the Polish or English wording,
// and windows are opened through Uruchom, which calls a callable held in this shared hook record.
// The record starts empty and is filled from outside, so a command can be answered with no window
// behind it. Every command method returns true, also when a language is not recognised or the undo
// is refused, so the return value does not tell whether anything was done. The report and help
// read the conversation history, the key and the monthly counters, and change none of them.
TOknaAsystentaHooks OknaAsystentaHooks;

namespace {

// The words of each language item; "turecki" selects R1, whose caption is TR.
const std::pair<const char*, const char*> kJezyki[] = {
    {"polski polish pl", "Polski1"},           {"angielski english englisch en", "Angielski1"},
    {"czeski czech cesky cz", "CZ1"},          {"niemiecki german deutsch de", "DE1"},
    {"dunski danish dansk dk", "DK1"},         {"estonski estonian eesti ee", "EE1"},
    {"hiszpanski spanish espanol es", "ES1"},  {"finski finnish suomi fi", "FI1"},
    {"francuski french francais fr", "FR1"},   {"chorwacki croatian hrvatski hr", "HR1"},
    {"wegierski hungarian magyar hu", "HU1"},  {"wloski italian italiano it", "IT1"},
    {"lotewski latvian lv", "LV1"},            {"holenderski dutch nederlands nl", "NL1"},
    {"norweski norwegian norsk", "NO1"},       {"portugalski portuguese portugues pt", "PT1"},
    {"szwedzki swedish svenska se", "SE1"},    {"slowenski slovenian si", "SI1"},
    {"slowacki slovak sk", "SK1"},             {"litewski lithuanian lt", "LT1"},
    {"turecki turkish tr", "R1"},
};

// Each row becomes one chat line, and its leading spaces indent it under the headline. The rows
// are not paired by index with kPomocEN: this table has entries the other lacks, such as "pokaz
// zalozenia" and "przyjmij", so a new command has to be entered in each table separately.
const char16_t* const kPomocPL[] = {
    u"   wstaw punkt t=20 rh=50 [nazwa=P1]   (dowolne 2 z: t, rh, x, h)",
    u"   zmien P2 t=40   (zmienia TYLKO podane parametry punktu)",
    u"   zmien P5 nazwa=P3 / zmien przemiana P1 P2 nazwa=NAWIEW   (zmiana nazwy)",
    u"   ogrzej P1 do 30   (albo z mocy: ogrzej P1 q=10 v=2000)",
    u"   ochlodz P1 do 12 [rh=95 | tsc=7]   (tsc = ADP: wylot na linii do scianki chlodnicy; punkt ADP laduje tez na wykresie)",
    u"   nawilz P1 do x=10 [para|woda]   (albo: rh=90 / mw=10 v=2000)",
    u"   osusz P1 do x=5 [sorpcyjnie]   (kond.: chlodzi do nasycenia; opcje tsc=/shr=)",
    u"   zmieszaj P1 P2 30 70",
    u"   polacz P1 P2",
    u"   usun punkt P1   (albo: usun p1 p7 / usun wszystkie punkty)",
    u"   ukryj punkt P1 / pokaz punkt P1   (widocznosc BEZ usuwania danych)",
    u"   ukryj przemiane P1 P2 / ukryj wszystkie przemiany / pokaz wszystko",
    u"   ukryj przemiany lata / zimy   (caly uklad sezonu; takze: ukryj przemiany od P3)",
    u"   kolor punktu P1 czerwony / rozmiar punktu P1 14   (etykieta punktu)",
    u"   kolor epsilon E1 zielony / rozmiar epsilon E1 12 / ukryj epsilon E1",
    u"   ukryj izolinie gestosci / pokaz etykieta rh   (izolinie i sklad etykiet)",
    u"   zapisz projekt / otworz projekt / zapisz obraz / eksport punkty txt",
    u"   wstaw punkt na przemianie P2 P3 t=24",
    u"   lista punktow",
    u"   lista przemian",
    u"   przeplyw wszystkie 3000   (albo: przeplyw P1 P2 3000 / przeplyw ogrzewanie v=3000)",
    u"   chmurka P1 \"opis\"",
    u"   shr P1 0.7   (albo: epsilon P1 5000 / epsilon P1 q=10 mw=1)",
    u"   zmien epsilon E1 punkt P2 / zmien epsilon E1 shr=0.5 / usun epsilon E1",
    u"   usun przemiana P1 P2   (punkty zostaja) / usun kolo / usun chmurka",
    u"   zmien przemiana [rodzaj] STARY NOWY   (wymiana konca przemiany)",
    u"   edytuj przemiane 2 punkt1=M6 v=1500   (nr z tabeli; tez: edytuj punkt P5 / edytuj shr E1)",
    u"   zmien P5 wbt=18 / dpt=10   (mokry termometr / punkt rosy)",
    u"   cofnij   (cofniecie ostatniej operacji - Ctrl+Z)",
    u"   zle   (zla interpretacja? zapisze wymiane do dziennika bledow)",
    u"   pokaz zalozenia   (karta zadania: kazda liczba i skad ona jest)",
    u"   przyjmij / przyjmij wymiany=25 / odrzuc   (zalozenia zaproponowane przeze mnie)",
    u"   mapa lista polska / mapa lista katowice polska   (dostepne stacje)",
    u"   zdjecia procesow   (zdjecia sekcji przy przemianach)",
    u"   strefa <nazwa> / ukryj strefa <nazwa> / lista stref",
    u"   pokaz mape / ukryj mape",
    u"   mapa katowice poland   (mapa klimatu miasta - najnowsza stacja)",
    u"   mapa entalpii / temperatury / wilgotnosci",
    u"   siatka 1 0.5   (krok siatki mapy: t, x)",
    u"   mollier / carrier",
    u"   jednostki si / jednostki ip",
    u"   cisnienie 1013",
    u"   wyczysc wykres",
    u"   otworz kcw / kze / mes / straty",
    u"   samouczek",
    u"   jezyk niemiecki / english / fr...",
    u"   katomierz / ukryj katomierz",
    u"   animacja / animacja stop / szybciej / wolniej",
    u"   raport   (raport Excel)",
    u"   tabela   (tabela mocy sekcji Qt/Qs/Ql/Wt - TEKSTOWO w oknie)",
    u"   zapisz wariant / warianty / porownaj warianty   (porownanie mocy sekcji wariantow)",
    u"   eksportuj porownanie do excela   (tabela porownawcza systemow w arkuszu)",
    u"   zdjecie chlodnicy / zdjecie czerpni   (albo numer szablonu 1-12)",
    u"   linia 20 5 30 8   (tez: strzalka, prostokat)",
    u"   kolo 20 8 2   (srodek t x + promien)   |   elipsa t1 x1 t2 x2",
    u"   tekst 20 5 \"opis\"   (mozna tez powyzej krzywej nasycenia)",
    u"   wstaw punkt t=40 shr=0.9 od P1   (punkt na linii SHR + przemiana)",
    u"   grubosc 3 wszystkie / grubosc kola 4   |   kolor czerwony wszystkie",
    u"   linia od P1 do P2   (kreska graficzna, NIE przemiana)",
    u"   przesun P1 / przemiane P1-P2 / kolo  w prawo|lewo|gore|dol o 5",
    u"   przesun kolo do punktu P1",
    u"   menu <nazwa>   (dowolna pozycja menu programu)",
    u"   przy przemianach mozna dodac v=3000 (przeplyw, m3/h)",
    u"   show_llm   (wlacza/wylacza dopisek, ktory model LLM odpowiedzial; domyslnie wylaczony)",
};
// The examples here use IP-style numbers (t=70, pressure 29.92, airflow in cfm), while the Polish
// rows use SI ones (t=20, 1013, m3/h). PoleceniePomoc chooses the table by language alone, so a
// Polish user working in IP units still sees the SI examples. The row about deleting suggestions
// exists only in this table.
const char16_t* const kPomocEN[] = {
    u"   add point t=70 rh=50 [name=P1]   (any 2 of: t, rh, x, h)",
    u"   change P2 t=104   (changes ONLY the given parameters)",
    u"   change P5 name=P3 / change process P1 P2 name=SUPPLY   (rename)",
    u"   heat P1 to 86   (or by power: heat P1 q=10 v=2000)",
    u"   cool P1 to 54 [rh=95 | tsc=45]   (tsc = ADP: outlet on the line to the coil wall, the ADP point is also plotted; or by power: cool P1 q=10 v=2000 tsc=45)",
    u"   humidify P1 to x=70 [steam|water]   (or: rh=90 / mw=10 v=2000)",
    u"   dehumidify P1 to x=35   (condensing: cools to saturation; options tsc=/shr=)",
    u"   mix P1 P2 30 70",
    u"   connect P1 P2",
    u"   delete point P1   (or: delete p1 p7 / delete all points)",
    u"   hide point P1 / show point P1   (visibility WITHOUT deleting data)",
    u"   hide process P1 P2 / hide all processes / show everything",
    u"   hide summer processes / winter   (whole season system; also: hide processes from P3)",
    u"   color point P1 red / size point P1 14   (point label)",
    u"   color epsilon E1 green / size epsilon E1 12 / hide epsilon E1",
    u"   hide isolines density / show label rh   (isolines and label content)",
    u"   save project / open project / save image / export points txt",
    u"   add point on process P2 P3 t=24   (point on a process line)",
    u"   list points",
    u"   list processes",
    u"   flow all 3000   (or: flow P1 P2 3000)",
    u"   bubble P1 \"note\"",
    u"   shr P1 0.7   (or: epsilon P1 5000 / epsilon P1 q=10 mw=1)",
    u"   change epsilon E1 point P2 / change epsilon E1 shr=0.5 / delete epsilon E1",
    u"   delete process P1 P2   (points stay) / delete circle / delete bubble",
    u"   change process [kind] OLD NEW   (re-anchor a process end)",
    u"   edit process 2 punkt1=M6 v=1500   (table no.; also: edit point P5 / edit shr E1)",
    u"   change P5 wbt=18 / dpt=10   (wet bulb / dew point)",
    u"   undo   (undo the last operation - Ctrl+Z)",
    u"   bad   (bad interpretation? saves the exchange to the error log)",
    u"   map list poland / map list katowice poland   (available stations)",
    u"   photos of processes   (section photos placed at processes)",
    u"   zone <name> / hide zone <name> / list zones",
    u"   show map / hide map",
    u"   map <city> <country>   (city climate map - newest station)",
    u"   map enthalpy / temperature / humidity   (map type)",
    u"   grid 1 0.5   (map grid steps: t, x)",
    u"   mollier / carrier",
    u"   units si / units ip   (unit system)",
    u"   pressure 29.92",
    u"   clear chart",
    u"   open kcw / kze / mes / dp",
    u"   tutorial",
    u"   language german / polish / fr...",
    u"   protractor / hide protractor   (SHR protractor)",
    u"   animation / animation stop / faster / slower",
    u"   report   (Excel report)",
    u"   table   (section-load table Qt/Qs/Ql/Wt - TEXT, in the window)",
    u"   save variant / variants / compare variants   (compare section loads of variants)",
    u"   export comparison to excel   (professional system-comparison sheet)",
    u"   photo cooler / photo intake   (section photo by name; or template 1-12)",
    u"   line 20 5 30 8   (also: arrow, rectangle)",
    u"   circle 20 8 2   (center t x + radius)   |   ellipse t1 x1 t2 x2",
    u"   text 20 5 \"note\"   (also above the saturation curve)",
    u"   add point t=40 shr=0.9 from P1   (point on SHR line + process)",
    u"   thickness 3 all / thickness circle 4   |   color red all",
    u"   line from P1 to P2   (graphic stroke, NOT a process)",
    u"   move P1 / process P1-P2 / circle  right|left|up|down by 5",
    u"   move circle to point P1",
    u"   menu <caption>   (any program menu item)",
    u"   optional at processes: v=3000 (airflow, cfm)",
    u"   delete suggestions   (remove the dashed HC?/HU? blocks from the diagram)",
    u"   show_llm   (toggles the note showing which LLM model answered; off by default)",
};

// Both wordings are decoded as UTF-8 and the one for the current language is sent to the chat. The
// constant true lets a command method end with "return Para(...)" and report the command as
// handled in the same statement.
bool Para(const char* pl, const char* en)
{
    AsystentOdpowiedz(WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)));
    return true;
}

// The callable runs synchronously, so a command method returns only after its hook has returned.
// Exceptions derived from std::exception stop here; anything else thrown passes on to the caller.
void Uruchom(const std::function<void()>& okno)
{
    // An empty hook is a normal state, for example in a run with no main window. Calling an empty
    // std::function would throw std::bad_function_call, so the test keeps that case out of the
    // error path.
    if (!okno) return;
    try {
        okno();
    } catch (const std::exception&) {
        // The window shows its own errors; the reply already stands.
    }
}

}  // namespace

// Splits the word list of each row at the blanks and looks for the whole word, so "cz" gives "CZ1"
// while "cze" gives nothing. The comparison is case-sensitive and the table is lower-case without
// diacritics, so the caller must pass words in that form. The first matching row wins, which means
// a word added to two rows would reach only the upper one. Norwegian has no two-letter code in its
// row, so "no" is not taken as a language.
QString ZnajdzPozycjeJezyka(const QString& slowo)
{
    for (const auto& [slowa, pozycja] : kJezyki)
        if (QString::fromLatin1(slowa).split(u' ').contains(slowo)) return QString::fromLatin1(pozycja);
    // An empty name means that no row matched; PolecenieJezykProgramu tests for it and moves on to
    // the next word.
    return {};
}

// Tries the words of the command in order and stops at the first that names a language. For "jezyk
// niemiecki" the first word is in no row and is passed over, and the second gives "DE1". When a
// command names two languages, the later one is ignored.
bool PolecenieJezykProgramu(RozbiorPolecenia& r, bool)
{
    for (const QString& s : r.Slowa) {
        const QString pozycja = ZnajdzPozycjeJezyka(s);
        if (pozycja.isEmpty()) continue;
        // The wording is picked before the switch takes place, so this reply still appears in the
        // language the user is leaving.
        Para("Przelaczam jezyk programu.", "Switching the program language.");
        // The hook is tested here because Uruchom would see only the lambda around it, which is
        // not empty even when the hook is. The captures by reference hold because Uruchom calls
        // the lambda before it returns.
        if (OknaAsystentaHooks.wybierzJezyk) Uruchom([&] { OknaAsystentaHooks.wybierzJezyk(pozycja); });
        return true;
    }
    // Reached only when no word matched, including a command with no words at all. The language
    // stays as it was, and the command still counts as handled.
    return Para("Nie rozpoznalem jezyka. Przyklad: jezyk niemiecki (pl, en, de, cz, fr, es, it, tr...).",
                "Language not recognized. Example: jezyk german (pl, en, de, cz, fr, es, it, tr...).");
}

// The words of the command are not looked at: once this family is chosen, the action is fixed.
// With an empty hook the reply is the only effect.
bool PolecenieSamouczek(RozbiorPolecenia&, bool)
{
    Para("Uruchamiam samouczek.", "Starting the tutorial.");
    Uruchom(OknaAsystentaHooks.samouczek);
    return true;
}

// The reply has to come before the hook. The window is modal, so with the order turned round the
// text would reach the chat only after the user had closed the calculator.
bool PolecenieOknoKalkulatoraCentrali(RozbiorPolecenia&, bool)
{
    Para("Otwieram Kalkulator central wentylacyjnych (KCW).", "Opening the Air Handling Unit calculator (KCW).");
    Uruchom(OknaAsystentaHooks.kalkulatorCentrali);
    return true;
}

// This method does not mark the project as changed itself. By the contract in the header that
// belongs to the hook, so a replacement hook has to set the unsaved flag as well as open the
// window.
bool PolecenieOknoKalkulatoraEnergii(RozbiorPolecenia&, bool)
{
    Para("Otwieram Kalkulator zuzycia energii (KZE).", "Opening the Energy consumption calculator (KZE).");
    Uruchom(OknaAsystentaHooks.kalkulatorEnergii);
    return true;
}

// Follows the same order as the other modal windows, reply and then hook. An error derived from
// std::exception ends in Uruchom, so the method still returns true after a failed opening.
bool PolecenieOknoSymulacji(RozbiorPolecenia&, bool)
{
    Para("Otwieram Symulacje MES wymiennika.", "Opening the FEM simulation module.");
    Uruchom(OknaAsystentaHooks.symulacja);
    return true;
}

// The hook stands for the click on the main window's own button, so whatever that button does
// before opening the calculator also happens when the command comes from the chat.
bool PolecenieKalkulatorStrat(RozbiorPolecenia&, bool)
{
    Para("Otwieram Kalkulator strat cisnienia.", "Opening the Pressure drop calculator.");
    Uruchom(OknaAsystentaHooks.kalkulatorStrat);
    return true;
}

// Collects the end of the conversation into one string, writes it to the assistant's log under the
// tag "ZLE" and names the log file in the reply. The text is gathered before the reply is sent, so
// this answer is not part of what is logged.
bool PolecenieZglosZlaInterpretacje(RozbiorPolecenia&, bool)
{
    QString tekst;
    // Takes at most the last six entries. With 10 entries the loop runs over indexes 4 to 9; with
    // 4 entries the start would be -2 and is raised to 0. The size is a signed qsizetype, so the
    // subtraction can go below zero instead of wrapping. With an empty history the loop does not
    // run and an entry with empty text is still logged.
    for (qsizetype i = std::max<qsizetype>(0, HistoriaRozmowy.size() - 6); i < HistoriaRozmowy.size(); ++i)
        tekst += HistoriaRozmowy.at(i) + QStringLiteral("  ||  ");
    DopiszDoDziennika(QStringLiteral("ZLE"), tekst);
    const QString plik = PlikDziennikaAsystenta();
    AsystentOdpowiedz(WybierzTekstJezyka(
        QStringLiteral("Zapisalem ostatnia wymiane do dziennika (") + plik
            + QStringLiteral(") - dzieki, to pomoze poprawic interpretacje!"),
        QStringLiteral("Last exchange saved to the log (") + plik
            + QStringLiteral(") - thanks, this helps improve interpretation!")));
    return true;
}

// The guard is given the line of the command and decides whether the undo may go ahead. A refusal
// returns true as well, because the user already has an answer and the command needs no further
// handling.
bool PolecenieCofnij(RozbiorPolecenia& r, bool)
{
    // The model's "cofnij" undoes the user's work: only with consent.
    if (!ZgodaNaKomendeNiszczaca(r.Linia)) return true;  // the guard has replied
    // Runs before the reply and outside Uruchom, so an exception thrown by the undo leaves this
    // method before the user is told that something was undone.
    WykonajCofnij();
    return Para("Cofnieto ostatnia operacje (Ctrl+Z).", "Last operation undone (Ctrl+Z).");
}

// Sends the help in a fixed order: headline, the table for the language, the state of the language
// model, and the use counted for this month. The last two are read at the moment of the call, so
// they can differ between two requests for help.
bool PoleceniePomoc(RozbiorPolecenia&, bool)
{
    // WybierzTekstJezyka serves as a probe here: it returns "1" when it would pick the Polish
    // wording and "0" otherwise. The choice of table therefore follows the same rule as every
    // other reply and cannot drift from it.
    const bool polski = WybierzTekstJezyka(QStringLiteral("1"), QStringLiteral("0")) == u"1";
    AsystentOdpowiedz(polski ? QStringLiteral("Rozumiem m.in.:") : QStringLiteral("I understand e.g.:"));
    if (polski)
        for (const char16_t* l : kPomocPL) DopiszDoCzatu(QString::fromUtf16(l), false);
    else
        for (const char16_t* l : kPomocEN) DopiszDoCzatu(QString::fromUtf16(l), false);
    // A stored key decides between the two status lines. The key is used only to work out the
    // provider's name; its text is not printed in the chat.
    const QString klucz = PobierzKluczCzatu();
    if (!klucz.isEmpty()) {
        const QString dostawca = PodajNazweDostawcy(RozpoznajDostawce(klucz));
        DopiszDoCzatu(WybierzTekstJezyka(QStringLiteral("   LLM: AKTYWNY ("), QStringLiteral("   LLM: ACTIVE (")) + dostawca
                          + QStringLiteral(", ") + PodajModelCzatu()
                          + WybierzTekstJezyka(QStringLiteral(") - mozesz pisac swobodnym tekstem"),
                                               QStringLiteral(") - free text works")),
                      false);
    } else {
        // Without a key the help says that the assistant works locally, shows how to enter one and
        // appends the hint from GdzieKluczDarmowy. The trailing blank in both wordings separates
        // the command from that hint.
        DopiszDoCzatu(WybierzTekstJezyka(QStringLiteral("   LLM: brak klucza modelu - dzialam lokalnie; wpisz "
                                                        "\"klucz <klucz>\" "),
                                         QStringLiteral("   LLM: no model key - local mode; type \"key <key>\" "))
                          + GdzieKluczDarmowy(),
                      false);
    }
    // The two counters are printed as they stand; showing the help does not change them. With 12
    // commands and 3400 tokens the English line reads "AI this month: 12 commands, 3400 tokens".
    DopiszDoCzatu(WybierzTekstJezyka(QStringLiteral("   AI w tym miesiacu: "), QStringLiteral("   AI this month: "))
                      + QString::number(PoleceniaMiesiaca)
                      + WybierzTekstJezyka(QStringLiteral(" polecen, "), QStringLiteral(" commands, "))
                      + QString::number(TokenyMiesiaca)
                      + WybierzTekstJezyka(QStringLiteral(" tokenow"), QStringLiteral(" tokens")),
                  false);
    return true;
}

}  // namespace assistant
