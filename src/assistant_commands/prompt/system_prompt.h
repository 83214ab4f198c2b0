#pragma once
// The system message of a model request: the fixed instruction text (shipped
// as data/assistant/system_prompt.txt, switched only by the interface language,
// the tool switch and the unit system, so that the provider's prompt cache
// keeps serving its unchanged beginning) followed by the variable context of
// the current chart. Also the two test aids of the batch runner: the prompt
// variant file and the prompt dump.
#include <QString>

namespace assistant {

// The fixed part for the interface language, the tool switch and the current
// unit system. Empty when the shipped text cannot be read.
QString StalaCzescPromptu(bool polski, bool tekstowy);

// "Existing points" context line: points, processes, pressure, units, then (not
// for a new analysis) the current system, memory, knowledge and learned
// examples of this request.
QString LiniaKontekstu(const QString& pytanie, bool nowaAnaliza);

// The context part appended after the fixed part (items 1-6: unit alert,
// points, processes, slope lines, the menu lists and the comfort zones).
QString CzescKontekstu(const QString& pytanie, bool nowaAnaliza);

// The whole system prompt for the current interface, tool switch, units and
// chart; in the "/testswiatowe" run the variant file beside the program is
// applied, and a pending dump request writes the dump beside the program.
QString ZbudujPromptSystemowy(const QString& pytanie, bool nowaAnaliza);

// The ", "-joined names of units the program does not take that the request
// uses ("deg F", "CFM", "feet" ...); empty when none.
QString WykryjObceJednostki(const QString& tekst);

// Applies the "USUN:" lines of a variant file's text to the prompt: the first
// occurrence of each fragment is removed up to the end of its line; every step
// goes to the test trace. Returns the number of fragments removed.
int ZastosujWariantPromptu(QString& prompt, const QString& wariant);

// The dump file's text of one prompt and request.
QString TekstZrzutuPromptu(const QString& prompt, const QString& pytanie);

}  // namespace assistant
