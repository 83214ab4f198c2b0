#pragma once
// The chart settings dialog, created hidden at start-up. Its values live in the
// chart's settings object (UstawieniaWykresu), which the chart reads; until the
// dialog's page is built the window holds only what the program settings and
// the logo touch: the read-only range edits beside the axis up-downs and the
// logo preview.
#include <QDialog>

class QLabel;
class QLineEdit;

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);
    ~TForm26() override;

    QLineEdit* Edit3 = nullptr;  // lowest chart temperature [°C]
    QLineEdit* Edit4 = nullptr;  // highest chart temperature [°C]
    QLineEdit* Edit5 = nullptr;  // highest humidity ratio [g/kg]
    QLabel* Image1 = nullptr;    // logo preview
};
extern TForm26* Form26;
