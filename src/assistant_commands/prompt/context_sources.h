#pragma once
// What other parts of the assistant add to the model's context: the menu and
// toolbar captions, the user's long-term memory, the knowledge base and the
// learned examples. Each owner replaces its routine here when it is built; the
// lists are empty until then. The memory, the knowledge files and the learned
// examples have theirs.
#include "assistant/knowledge/knowledge_files.h"
#include "assistant/knowledge/memory.h"
#include "assistant/learning/learned_examples.h"

#include <QString>

namespace assistant {

// "|"-joined captions of the main menu items.
QString PodajPozycjeMenu();
// Captions and hints of the toolbar buttons and switches.
QString PodajNapisyPrzyciskow();

}  // namespace assistant
