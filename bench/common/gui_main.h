#pragma once
// For the benchmark programs whose main comes from gui_main.cpp.
#include <functional>

namespace vybench {

// Runs `sprzatanie` after the benchmarks and before the application object
// goes: windows a benchmark keeps between its runs are deleted there.
void PrzedKoncemAplikacji(std::function<void()> sprzatanie);

}  // namespace vybench
