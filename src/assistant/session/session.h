#pragma once
// The assistant's conversation session as the analysis engine meets it: the
// user's last line, the clarifying-question state, the outcome of the last
// command batch, and the reply, log and mascot calls. Until the assistant
// panel exists, replies and log entries are kept in memory, in order, so that
// callers and tests can read back exactly what was said.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace assistant {

// The user's last input line (its first 400 characters), kept by the input dispatcher.
extern QString OstatniaLiniaUzytkownika;
// Set when an engine stopped with a refusal, a question or a request for data.
extern bool SilnikDopytal;
// The line that led to that question; combined with the user's next line.
extern QString OtwartePytanie;
// Outcome of the last command batch: 1 analysis recorded, 2 waiting for approval
// of assumptions, 3 refused by the range check.
extern int WynikPartiiKomend;

// Shows the text at once as an assistant reply.
void AsystentOdpowiedz(const QString& tekst);
// Appends one entry (tag, text) to the assistant's session log.
void ZapiszLogAsystenta(const QString& znacznik, const QString& tekst);
// Adds a line of multi-line output to the chat; odUzytkownika marks the
// user's own line.
void DopiszDoCzatu(const QString& tekst, bool odUzytkownika);
// Puts the mascot into its questioning pose.
void PokazMaskotePytajaca();

// What the session received since the last WyczyscSesje: replies and log
// entries in the order they came.
const QStringList& OdpowiedziAsystenta();
const QList<QPair<QString, QString>>& LogAsystenta();
// The chat lines added with DopiszDoCzatu, with their user-line flags.
const QList<QPair<QString, bool>>& LinieCzatu();
// Forgets the recorded replies, log entries and chat lines and resets the four globals.
void WyczyscSesje();

}  // namespace assistant
