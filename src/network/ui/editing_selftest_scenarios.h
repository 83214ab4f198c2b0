#pragma once
// The editing-session self-test's later scenarios, each in the file of its group:
// view, palette, report and network repair (editing_selftest_view.cpp); node types,
// regulation, frames, gas flows and sizing (editing_selftest_nodes.cpp); clipboard,
// materials, labels, notes, user files and layout (editing_selftest_files.cpp).
// The harness runs them in its fixed order after E8.
#include "network/ui/editor_selftest_harness.h"

#include <QString>

class QTableWidget;

namespace network {
class TForm60;
}

namespace network::symulacja {

void E10(TSesjaEdycji& s);
void E11(TSesjaEdycji& s);
void E12(TSesjaEdycji& s);
void E14(TSesjaEdycji& s);
void E15(TSesjaEdycji& s);
void E16(TSesjaEdycji& s);
void E18(TSesjaEdycji& s);
void E19(TSesjaEdycji& s);
void E22(TSesjaEdycji& s);
void E23(TSesjaEdycji& s);
void E25(TSesjaEdycji& s);
void E26(TSesjaEdycji& s);
void E27(TSesjaEdycji& s);
void E28(TSesjaEdycji& s);
void E29(TSesjaEdycji& s);
void E30(TSesjaEdycji& s);
void E24(TSesjaEdycji& s);
void E20(TSesjaEdycji& s);
void E17(TSesjaEdycji& s);
void E13(TSesjaEdycji& s);
void E9(TSesjaEdycji& s);

// Shared by the scenario files.
QString L(int miejsc, double v);   // the program's number text with n decimals
QString N(long long n);
bool Blisko(double a, double b, double tol = 1e-9);
QString CzytajUtf8(const QString& plik);   // empty when it cannot be read
QString FolderProgramu();                  // with a trailing separator
void WartosciWody();                       // the water preset's values without the field refresh
void PrzelacznikiWylaczone(TForm60& f);    // balancing and regulation off, their buttons up
// A cell of a result table counted as the user sees it: row 0 is the header.
QString Komorka(const QTableWidget* g, int r, int k);

}  // namespace network::symulacja
