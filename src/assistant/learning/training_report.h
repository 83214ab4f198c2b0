#pragma once
// The training report: after a reply that did not understand, the user may
// send the conversation to the maker, seeing and editing every word first.
// Here are the answer to the offer, the report words, the dialogue text and
// the report file's content; the dialog and the upload are windows' work
// (assistant/ui/training_report_dialog.h), reached through OknoZgloszenia.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

namespace assistant {

// Shows the report dialog with the text in its first box; the window layer
// installs it. Not installed (tests), the texts asked for are kept in
// ZgloszeniaPokazane.
extern std::function<void(const QString& tekst)> OknoZgloszenia;
void PokazOknoZgloszeniaZTekstem(const QString& tekst);
QStringList& ZgloszeniaPokazane();

// The answer to a pending report offer and the report words ("zglos",
// "report" ...) on a user line: true when the line was taken. An answer that
// is neither yes nor no lapses the offer and the line goes on.
bool ObsluzZgloszenie(const QString& linia);

// The last 8 entries of the conversation history, "User: " / "Assistant: "
// (Polish: "Uzytkownik: " / "Asystent: ") before each, each ended by CR LF.
QString TekstRozmowyDoZgloszenia();

// The report body from the dialog's two boxes: the headers in the interface
// language, each box's lines ended by CR LF.
QString TrescZgloszenia(const QString& dialog, const QString& rezultat);
// The report file: UTF-8 with a byte-order mark, CR LF line ends, the date
// line and, for a non-blank address, the return e-mail line, then the body.
QByteArray PlikZgloszenia(const QString& tresc, const QString& email, const QDateTime& czas);
// The report's file name and its name on the server (from the time it is sent).
inline constexpr char kPlikZgloszenia[] = "vy_ai_trening.txt";
QString NazwaZdalnaZgloszenia(const QDateTime& czas);

}  // namespace assistant
