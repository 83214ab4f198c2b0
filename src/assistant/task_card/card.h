#pragma once
// The task card: every number of the current sizing task with where it came
// from (the user, the model, ...) and a lock on the user's own values, read
// from the analysis commands the program runs. It tells which numbers the user
// really stated, keeps the model from changing them silently, shows the chat
// where each number comes from, and notices a new task.
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

namespace assistant {

// The origin of a value.
enum TZrodloPola {
    zrBrak,        // no value
    zrDomyslne,    // default value
    zrSilnik,      // computed by the program
    zrModel,       // proposed by the model
    zrUzytkownik,  // given by the user
};

// One field of the card.
struct TPoleKarty {
    QString Klucz;  // field key as the caller gave it ("pomieszczenie.t", "kubatura", "chlodnica#2.t")
    double Wartosc = std::numeric_limits<double>::quiet_NaN();  // NaN: none
    TZrodloPola Zrodlo = zrBrak;
    QString Cytat;  // the user's sentence the value was taken from, or the acceptance note
    bool Zamek = false;  // locked: the value is the user's requirement
};

class TKartaZadania {
    std::vector<TPoleKarty> FPola;  // insertion order; a key (ASCII case-insensitive) at most once

public:
    int TypObiektu = -1;  // room type (room_types.h), -1: none
    QString Komenda;      // the last analysis command recorded
    QString Zdanie;       // the user's task sentence the card belongs to

    // Removes every field and forgets the room type, command and sentence.
    void Wyczysc();
    int Ile() const;
    // A copy of field i (0-based); an empty record outside 0..Ile()-1.
    TPoleKarty Pole(int i) const;
    // Sets the field of the key, appending it when new; a blank key is ignored,
    // an empty quote keeps the field's old one.
    void Ustaw(const QString& Klucz, double AWartosc, TZrodloPola AZrodlo, const QString& ACytat, bool AZamek);
    // True and the value when the key is on the card; false and NaN otherwise.
    bool Wartosc(const QString& Klucz, double& W) const;
    // zrBrak when the key is absent.
    TZrodloPola ZrodloPola(const QString& Klucz) const;
    // Records an analysis command and the user's sentence: a value the
    // sentence states becomes the user's and is locked; any other becomes the
    // model's unless the field holds a locked user value. No field is removed.
    void ZKomendy(const QString& cmd, const QString& zdanieUzytkownika);
    // The card as a chat text, Polish or English, lines joined by CR LF.
    QString OpisTekst(bool pl) const;
    // The number of the model's fields; with a list, a line key=value for each is appended.
    int PolaModelu(QStringList* Lista) const;

private:
    int Indeks(const QString& klucz) const;
};

// The program's one card: made at start-up, gone at exit (empty in a run without one).
extern std::unique_ptr<TKartaZadania> KartaZadania;

// The sentence states a whole sizing task: room loads and the room state.
bool CzyPelneZadanie(const QString& zdanie);
// The sentence is a whole task other than the one the card belongs to.
bool CzyNoweZadanie(const TKartaZadania* karta, const QString& zdanie);
// The model's command with every locked user value it changed (beyond 1 % +
// 0.05) put back, unless the user's sentence asks about that field; one note
// per restored field goes to uwagi when given. The card is not changed.
QString ChronPolaUzytkownika(const TKartaZadania* karta, const QString& komendaModelu, const QString& zdanie, bool pl,
                             QStringList* uwagi);

}  // namespace assistant
