#pragma once
// What the analysis engine reads of the assistant's conversation: the built-in
// room-type table with its air-change bands, the task card with the room type
// the conversation settled on, the user's task sentence, the compact number
// text of the card, and the mascot's event quips. The dispatcher that fills the
// card and the sentence, the recognition words of the room types and the quip
// file come with the assistant's conversation; until then the card holds no
// type, no sentence names one, and a quip request is only recorded.
#include <QString>
#include <QStringList>

#include <memory>

namespace assistant {

// One room type of the built-in table; air changes per hour.
struct TTypObiektu {
    QString Nazwa;
    QString NazwaEn;
    QString Slowa;  // "|"-separated recognition words
    double AchMin = 0;
    double AchTyp = 0;
    double AchMax = 0;
    QString Uklad;
    QString Uwaga;
    QString UwagaEn;
};

// Number of room types in the table (14).
int LiczbaTypowObiektow();
// A copy of room type 0..13; any other index gives an empty record.
TTypObiektu TypObiektuNr(int indeks);
// Index of the first room type whose recognition word occurs in the sentence; -1 when none.
int TypObiektuZeSlow(const QString& zdanie);

// The assistant's task card; the engine reads only the room type (-1: none recorded).
struct TKartaZadania {
    int TypObiektu = -1;
};
// The card exists once the assistant has started; empty in a run without one.
extern std::unique_ptr<TKartaZadania> KartaZadania;

// The user's task sentence: a full task replaces it, a follow-up line is appended.
extern QString ZdanieZadania;

// "?" for NaN; an integer text within 0.0005 of an integer; else two decimals
// with '.' and no trailing zeros or point ("2.5", "0.33").
QString FormatujLiczbeKarty(double v);

// Shows the next quip of an event section ("analiza_ok", "optymalizacja",
// "porownanie") in the speech bubble. Until the quip file is read, the section
// names asked for are kept in order for callers and tests.
void PokazKomentarzZdarzenia(const QString& sekcja);
const QStringList& KomentarzeZdarzen();
void WyczyscKomentarzeZdarzen();

}  // namespace assistant
