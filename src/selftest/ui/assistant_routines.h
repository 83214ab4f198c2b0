#pragma once
// The assistant's routines that the input-gate and task-card suites judge,
// reached through one table of function references: the program's own
// routines by default, so the suites judge the program; a test puts one
// faulty routine in the table and sees the named check fail.
#include "assistant/task_card/card.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

struct TRoutynyAsystenta {
    // The input gate and the catalogue test: true, the line stays local.
    std::function<bool(const QString& linia)> Bramka;
    std::function<bool(const QString& linia)> Katalog;
    // The command fields: one "key=value" line per field; one field replaced.
    std::function<void(const QString& komenda, QStringList& lista)> PolaKomendy;
    std::function<QString(const QString& komenda, const QString& klucz, double wartosc)> PodmienPoleKomendy;
    std::function<bool(const QString& klucz)> CzyKluczJednoznaczny;
    // The card: a command and the user's sentence recorded on it.
    std::function<void(assistant::TKartaZadania& karta, const QString& komenda, const QString& zdanie)> ZKomendy;
    // The lock guard: the model's command with the user's locked values put back.
    std::function<QString(const assistant::TKartaZadania* karta, const QString& komendaModelu, const QString& zdanie,
                          bool pl, QStringList* uwagi)>
        ChronPolaUzytkownika;
    std::function<bool(const QString& zdanie)> CzyPelneZadanie;
    std::function<bool(const assistant::TKartaZadania* karta, const QString& zdanie)> CzyNoweZadanie;
    std::function<QString(const QString& komenda, const QString& zdanie)> ZbierzZalozeniaModelu;
    std::function<void(const QString& komenda, const QString& roznica, bool polski, QString& nowaKomenda, QString& blad,
                       QStringList* uwagi)>
        KorektaAnalizy;
    std::function<int(const QString& odpowiedz, QString& poprawki)> OcenOdpowiedzNaPropozycje;
    std::function<QString(const QString& komenda, double t)> UstawTNagrzewnicyWKomendzie;
    std::function<QString(const QString& komenda, double V)> UstawVNawiewuWKomendzie;
    // The assistant's dispatcher: the line and whether the program (or the
    // model) produced it.
    std::function<void(const QString& linia, bool zModelu)> Dyspozytor;
    // A trial analysis of the command for the user's sentence: its summary line.
    std::function<QString(const QString& komenda, const QString& zdanie)> AnalizaProbna;
};

// The program's own routines.
TRoutynyAsystenta RoutynyProgramu();
// The table the suites call; the program's own routines until a test changes it.
extern TRoutynyAsystenta RoutynyAsystenta;

// Puts the program's own routines back when it goes (tests).
class TPrzywrocRoutyny {
public:
    TPrzywrocRoutyny() = default;
    ~TPrzywrocRoutyny() { RoutynyAsystenta = RoutynyProgramu(); }
    TPrzywrocRoutyny(const TPrzywrocRoutyny&) = delete;
    TPrzywrocRoutyny& operator=(const TPrzywrocRoutyny&) = delete;
};

}  // namespace selftest
