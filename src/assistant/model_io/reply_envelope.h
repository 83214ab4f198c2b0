#pragma once
// The reply envelope of the model: the command lines and the answer text read
// out of one reply, in the forms the model may use (a fenced code block, a
// JSON array of lines, the {"komendy", "odp"} object, plain text). QtCore only.
#include <QString>

#include <functional>

namespace assistant {

struct TKopertaOdpowiedzi {
    enum Forma {
        Tablica,  // a JSON array with at least one non-empty line
        Obiekt,   // a JSON object (the envelope)
        Tekst,    // anything else: "odp: ..." or lines, one per line
    };
    Forma forma = Tekst;
    QString tekst;    // the reply after the clean-up and the fence
    QString komendy;  // the command lines, each followed by CR LF; empty for none
    QString odp;      // the answer text, trimmed
};

// Reads one reply. czyKomenda tells a catalogue command line: an object with
// no lines whose answer's first line is such a command (not a question) has
// that line as its command and no answer.
TKopertaOdpowiedzi CzytajKoperteOdpowiedzi(const QString& odpowiedz,
                                           const std::function<bool(const QString&)>& czyKomenda);

}  // namespace assistant
