#pragma once
// The task-card suite: the card's origins and locks, the command-field
// routines, the proposal, corrections and replies (called directly), and the
// trial analyses through the dispatcher and the AHU selection window that
// pin the engine's choices the card relies on. One result file,
// "testy_karta_wynik.txt", title and summary at the top.
#include "assistant/task_card/card.h"
#include "selftest/unit_checks.h"

#include <QString>
#include <QStringList>

namespace selftest::karta {

// The suite's lines and counts, its own card and the lists it empties before use.
struct TStanKarty : jednostki::TRaport {
    assistant::TKartaZadania Karta;
    QStringList Pola;
    QStringList Uwagi;
};

// One check: "[OK]   " or "[BLAD] " and the description, counted; a failed
// check's detail (the summary line it read) follows indented by seven blanks.
void ZapiszKontrole(const QString& opis, bool ok, TStanKarty& s, const QString& szczegol = QString());
// The list holds the text as a whole line, without regard to case.
bool NaLiscie(const QStringList& lista, const QString& tekst);
// The characters after the first occurrence of the marker up to the next
// blank or the end; empty when the marker is absent.
QString WartoscPoZnaczniku(const QString& tekst, const QString& znacznik);
// A value of the summary line read as a number ("." read as the program's
// decimal separator); -99 when absent or unreadable.
double LiczbaPoZnaczniku(const QString& tekst, const QString& znacznik);
// The sections part: the 80 characters from "sekcje=" (empty without it).
QString CzescSekcji(const QString& podsumowanie);

// A trial analysis through the routine table.
QString AnalizaProbna(const QString& komenda, const QString& zdanie);
// The program's trial analysis: the sentence becomes the user's line and the
// task, the program-wide card and the last trial summary are emptied, and the
// command with " probny" goes to the dispatcher as a command line; the
// summary line it left.
QString AnalizaProbnaProgramu(const QString& komenda, const QString& zdanie);

// The program-wide card for a group: made when the program has none, emptied
// at the start, and emptied (or gone again) at the end, also through an exception.
class TKartaProgramuGrupy {
public:
    TKartaProgramuGrupy();
    ~TKartaProgramuGrupy();
    TKartaProgramuGrupy(const TKartaProgramuGrupy&) = delete;
    TKartaProgramuGrupy& operator=(const TKartaProgramuGrupy&) = delete;

private:
    bool bylo_;
};

// The groups of the card routines, in their letters.
void GrupyAdoK(TStanKarty& s);
void GrupyOdoT(TStanKarty& s);
void GrupaX(TStanKarty& s);
void GrupaU(TStanKarty& s);
// The groups of the trial analyses.
void BlokL(TStanKarty& s);
void BlokMN(TStanKarty& s);
void BlokiWW2(TStanKarty& s);
void BlokW3F14(TStanKarty& s);
void BlokiYdoZD(TStanKarty& s);
// Group F14 alone (inside block W3): the AHU selection window's supply from
// the balance.
void GrupaF14(TStanKarty& s);

// The whole file: title, summary, the groups in order and the proposal block.
QStringList LinieTestuKarty();

// The texts the groups share.
extern const QString kK1;
extern const QString kZ1;

}  // namespace selftest::karta
