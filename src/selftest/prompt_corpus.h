#pragma once
// The foreign-market run's files and texts: the prompt corpus
// "prompty_swiatowe.txt" (id | market | sentence), the replay file beside it
// (id | the model's raw reply), the market's language, the judge of a
// reasoning model, and the lines of one sentence's block in the result file.
// No model and no window: the run itself is in ui/.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace selftest {

struct TPromptSwiatowy {
    QString Id;
    QString Rynek;
    QString Zdanie;
};

// The sentences of a corpus text: a line blank after trimming or starting
// with "#" is skipped; otherwise the id is before the first "|", the market
// between the first and the second, the sentence the rest, each trimmed; a
// line with fewer than two "|" or an empty sentence gives nothing.
QList<TPromptSwiatowy> CzytajPromptySwiatowe(const QString& tekst);

// The replay file: one answer a line, id "|" reply. A line without "|" or
// with an empty id gives nothing.
QList<QPair<QString, QString>> CzytajOdpowiedziPowtorki(const QString& tekst);
// The reply for an id (matched without regard to case, the first line of the
// id wins); empty when the id has none.
QString OdpowiedzPowtorki(const QList<QPair<QString, QString>>& odpowiedzi, const QString& id);

// The path with its extension replaced by "_sym.txt".
QString SciezkaSym(const QString& sciezka);

// The language of a market code (trimmed, any case): en, de, se, fr, pt, or
// `jezykProgramu` for any other code.
QString JezykRynku(const QString& kod, const QString& jezykProgramu);

// The model that answered, lower-cased, names a reasoning model ("v4-pro",
// "reasoner", "sonnet", "opus").
bool CzyModelRozumujacy(const QString& model);

// The collected commands as the block writes them: "KOMENDY: " and the first
// command, each further command on a line of its own after nine blanks, so
// the commands line up.
QStringList LinieKomend(const QString& komendy);

}  // namespace selftest
