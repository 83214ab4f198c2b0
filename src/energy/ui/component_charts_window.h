#pragma once
// The component charts window TForm44 "CHARTS": the temperature, relative
// humidity and humidity ratio of one point of the unit over the computed hours,
// each chart beside the outdoor air in grey, for the mode the scheme's chart
// buttons chose (TrybWykresuSkladnika).
#include <QDialog>

class QCustomPlot;
class QCPGraph;
class QPushButton;

namespace energy {

class TForm44 : public QDialog {
    Q_OBJECT
public:
    explicit TForm44(QWidget* parent = nullptr);
    ~TForm44() override;
    // Rebuilds the six series for TrybWykresuSkladnika, as every activation does.
    Q_INVOKABLE void FormActivate();
    int Tryb = -1;  // the mode of the last activation

    QCustomPlot* Chart1 = nullptr;  // temperature
    QCustomPlot* Chart2 = nullptr;  // relative humidity
    QCustomPlot* Chart3 = nullptr;  // humidity ratio [g/kg]
    QCPGraph* Series1 = nullptr;      // temperature, red
    QCPGraph* Series2 = nullptr;      // temperature, grey
    QCPGraph* LineSeries1 = nullptr;  // RH, green
    QCPGraph* Series4 = nullptr;      // RH, grey
    QCPGraph* LineSeries2 = nullptr;  // x, blue
    QCPGraph* Series3 = nullptr;      // x, grey
    QPushButton* BitBtn1 = nullptr;   // Cancel

protected:
    void showEvent(QShowEvent* e) override;
};
extern TForm44* Form44;

}  // namespace energy
