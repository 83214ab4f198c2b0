#pragma once
// The assistant's conversation session: the state shared with the engines
// (the user's last line, the clarifying-question state, the outcome of the last
// command batch), the chat log that the chat panel shows, the answer path
// (log, voice, chat, mascot, conversation history), the assistant log and the
// error diary in the user's data folder, and the assistant lock.
#include <QColor>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace assistant {

// The user's request: the first 400 characters of the last user line.
extern QString OstatniePytanie;
// Set when the analysis engine asked the user a question (a refusal, a missing
// or out-of-range value) while a command ran.
extern bool PytanieProgramu;
// The request to which a clarifying question waits for the user's answer;
// empty when no question is pending.
extern QString PytanieOczekujace;
// Outcome of the last analysis command: 1 analysis recorded, 2 waiting for
// approval of assumptions, 3 refused by the range check.
extern int StanAnalizy;

// Set around silent runs of the analysis engine: answers are logged and kept
// but neither spoken, printed nor shown by the mascot.
extern bool AnalizaCicha;
// The user's current task sentence: a full task replaces it, a follow-up line
// is appended (the dispatcher keeps it; the analysis reads it for the room type).
extern QString ZdanieZadania;
// The last answer text.
extern QString OstatniaOdpowiedz;
// The conversation the model sees: "u|" user and "a|" assistant lines, at
// most 30, each at most 1200 characters after its tag.
extern QStringList HistoriaRozmowy;
// The offer to send a not-understood query to the makers is pending, with the
// chat text it would send (its last 4000 characters).
extern bool OfertaZgloszenia;
extern QString TrescOfertyZgloszenia;

// The one lock of the assistant: what its worker threads share with the UI
// thread (the key state, the appends to the assistant log).
QMutex& ZamekAsystenta();

// The chat log: a rich-text document owned here, shown by the chat panel.
// Nothing is printed while none exists.
QTextDocument* DziennikCzatu();
void UtworzDziennikCzatu();
void UsunDziennikCzatu();
// Colours of the chat lines in the current theme.
QColor KolorLiniiUzytkownika();
QColor KolorLiniiAsystenta();
QColor KolorOstrzezenia();

// Shows an assistant answer (UI thread): logged under "ODP", spoken when the
// voice is on, printed with its warning part in the warning colour, mirrored
// by the mascot, kept in the conversation history. The program's own texts
// (the welcome) pass zOcena false: they answer no query, so their words are
// not read as a failure that offers a report.
void AsystentOdpowiedz(const QString& tekst, bool zOcena = true);
// Prints the lines of the text in the user or assistant colour: the first with
// the time "[hh:mm:ss] ", each with its Polish letters restored while the
// interface is Polish; lines beginning with "|" in a fixed-pitch font.
void DopiszDoCzatu(const QString& tekst, bool odUzytkownika);
// Prints the text as one line in the colour, as it stands.
void DopiszDoCzatuKolorem(const QString& tekst, const QColor& kolor);

// One entry of the assistant log (either thread); nothing in the batch test
// mode. Line breaks become "  |  ", text beyond 1800 characters is cut.
void ZapiszLogAsystenta(const QString& znacznik, const QString& tekst);
// One entry of the error diary.
void DopiszDoDziennika(const QString& znacznik, const QString& tekst);
// The two files (in the user's data folder).
QString PlikLoguAsystenta();
QString PlikDziennikaAsystenta();
// The next log entry starts a new run (size check and session header), as the
// first entry after the program starts does.
void ZacznijNowyPrzebiegLogu();

// The user's first name from the name the main window shows: its first word,
// lower case with a capital first letter a-z; empty when there is none.
QString PodajImieUzytkownika();
// The first name, or "moj uzytkownik" / "my user" when there is none.
QString PodajNazweUzytkownika();

// Puts the mascot into its questioning pose.
void PokazMaskotePytajaca();

// What the session received since the last WyczyscSesje: answers and log
// entries in the order they came (log entries also in the batch test mode).
const QStringList& OdpowiedziAsystenta();
const QList<QPair<QString, QString>>& LogAsystenta();
// The chat lines added with DopiszDoCzatu, with their user-line flags.
const QList<QPair<QString, bool>>& LinieCzatu();
// Forgets the recorded answers, log entries and chat lines, the history, the
// offer and the last answer, and resets the conversation globals.
void WyczyscSesje();

}  // namespace assistant
