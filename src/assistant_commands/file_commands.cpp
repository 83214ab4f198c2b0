// The assistant's way into the main window's file commands.
#include "assistant_commands/file_commands.h"

namespace assistant {

TPolaczeniaPlikowAsystenta PlikiAsystentaHooks;

void UruchomPoleceniePliku(const std::function<void()>& polecenie)
{
    if (!polecenie) return;
    try {
        polecenie();
    } catch (...) {
        // The handler has shown its own message; the assistant's reply stays fixed.
    }
}

}  // namespace assistant
