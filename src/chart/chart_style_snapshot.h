#pragma once
// The chart-style snapshot's values taken from the live chart settings and the
// main window's mirror, with every colour resolved to RGB.
#include "chart/chart_style_file.h"

TStylWykresu StylWykresuZUstawien();
// Writes the snapshot file; failures are swallowed. The path written or empty.
QString ZapiszStylWykresuJson();
