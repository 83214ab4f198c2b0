#pragma once
// The exceedance report of a room simulation run: the hours that missed the
// set points in a read-only monospace memo, shown modally.
#include <QDialog>
#include <QStringList>

#include <functional>

class QPlainTextEdit;

namespace simulation {

class TRaportPrzekroczen48 : public QDialog {
    Q_OBJECT
public:
    TRaportPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista, QWidget* parent = nullptr);
    QPlainTextEdit* Memo = nullptr;
};

// Shows the report modally (760 × 500, centred) and destroys it when closed.
// `przedPokazaniem` (tests) sees the window before it runs.
void PokazRaportPrzekroczen48(int godziny, int godzinyT, int godzinyRH, const QStringList& lista);
extern std::function<void(TRaportPrzekroczen48&)> PrzedPokazaniemRaportu48;

}  // namespace simulation
