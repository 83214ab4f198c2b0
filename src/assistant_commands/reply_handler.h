#pragma once
// The model reply handler: one reply, on the UI thread, read as the reply
// envelope; its command lines run through the batch runner, and what else the
// reply needs follows: one bounded RETRY or REPAIR message to the model, the
// supervisor notes that correct an answer contradicting what the program did,
// learning the request, the self-checks, the answer and the tracking of the
// model's clarifying questions (LOOP-BREAK against one asked twice).
#include <QString>

namespace assistant {

// Handles one model reply (the request worker's, a picture question's, or a
// test's). In the golden-set test mode the reply is only recorded.
void AsystentObsluzOdpowiedz(const QString& odpowiedz);

// The question is the model's previous question again (PoprzedniePytanieModelu).
bool CzyToSamoPytanie(const QString& pytanie);

}  // namespace assistant
