#pragma once
// What the dispatcher decides about a line before the interpreter acts on it:
// whether it is a catalogue command line, whether it has the build of a
// command (the input gate), and the consent to a destructive command.
#include <QString>
#include <QStringList>

namespace assistant {

// Set by the dispatcher for every line: true when the user typed or spoke it,
// false when the model produced it.
extern bool LiniaOdUzytkownika;
// Raised by TLinieWlasneTestu while a test suite passes its own fixed lines
// ("wyczysc wykres", built-in analysis commands) as model lines: the suite
// wrote them, so the guard below lets them pass unasked.
extern bool LiniaWlasnaTestu;
class TLinieWlasneTestu {
public:
    TLinieWlasneTestu() : poprzednia_(LiniaWlasnaTestu) { LiniaWlasnaTestu = true; }
    ~TLinieWlasneTestu() { LiniaWlasnaTestu = poprzednia_; }
    TLinieWlasneTestu(const TLinieWlasneTestu&) = delete;
    TLinieWlasneTestu& operator=(const TLinieWlasneTestu&) = delete;

private:
    bool poprzednia_;
};
// Raised while the program runs, as model lines, what the user's own line asked
// for (the corrected command of "analiza zmien", the answer "nowa" or "ten sam",
// the local request parser's command): the user is not asked a second time.
extern bool PakietPotwierdzony;
class TPakietPotwierdzony {
public:
    explicit TPakietPotwierdzony(bool podnies = true) : poprzedni_(PakietPotwierdzony)
    {
        PakietPotwierdzony = poprzedni_ || podnies;
    }
    ~TPakietPotwierdzony() { PakietPotwierdzony = poprzedni_; }
    TPakietPotwierdzony(const TPakietPotwierdzony&) = delete;
    TPakietPotwierdzony& operator=(const TPakietPotwierdzony&) = delete;

private:
    bool poprzedni_;
};
// Set by the batch runner while it runs a block of model lines: the lines
// (trimmed) the user has just been shown and has agreed to. Only these pass the
// guard unasked; any other guarded line of the block asks on its own.
extern QStringList LiniePotwierdzone;

// The line's first word (folded, dashes as blanks) is a verb of the command
// catalogue, or the line is a protocol line ("cmd="). Broad on purpose: a
// sentence that starts with a verb counts.
bool AsystentToKomenda(const QString& linia);
// The line is built like a command: a protocol line or one with "=", else no
// "?", no word of personal prose, and at most 8 words.
bool CzyBudowaKomendy(const QString& linia);
// The input gate: the line may stay with the local interpreter when a model is
// reachable (both tests above).
bool AsystentBramka(const QString& linia);
// A console line (model choice, show_llm, a menu click) that runs from a model
// reply only with the user's consent; `male` is the lower-cased line.
bool KomendaKonsoliModelu(const QString& male);
// The line would pass through the guard below when the model gives it: a
// console line, a confirmed clearing of the chart or a protocol file command
// (the protocol's deletions are counted by the batch runner itself).
bool LiniaDoZgody(const QString& linia);

// One decision for every destructive command (clear the chart, delete points,
// processes or everything, new project, open over unsaved work, overwrite a
// file): yes at once for the user's own line, a test suite's own line, a line
// run under the confirmed mark above or a line the user has confirmed in the
// block's question; no, without asking, in
// the assistant's golden-set test; else the user is asked
// (assistant/confirmation.h; in a batch run nobody is there and the answer is
// no), and a refusal is answered with a cancel reply.
bool ZgodaNaKomendeNiszczaca(const QString& linia);

}  // namespace assistant
