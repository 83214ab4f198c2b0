#pragma once
// The CURRENT SYSTEM block of the model's context: the unit the analysis
// engine last solved and drew, as the program computed it (season, pressure,
// airflows, layout, outdoor and room states, gains, supply reached and
// required, each section with its duties, the engine's notes), on one line
// with "." as decimal separator, in SI or IP units as the unit selector says.
#include <QString>

namespace assistant {

// Empty when the analysis engine holds no result. Reads the analysis record,
// the chart's points, processes and pressure, and the unit system.
QString AsystentStanUkladu();

}  // namespace assistant
