#pragma once
// The report header dialog: project title, investor and designer for every
// spreadsheet report, and the OK that runs the report its caller chose by
// the report code, with the screen made quiet for the report's capture.
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace reports {

class TForm38 : public QDialog {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);
    ~TForm38() override;

    QLabel* Label1 = nullptr;       // "PROJECT TILTLE:"
    QLabel* Label2 = nullptr;       // "INVESTOR:"
    QLabel* Label3 = nullptr;       // "DESIGNER:"
    QLineEdit* Edit1 = nullptr;     // project title
    QLineEdit* Edit2 = nullptr;     // investor
    QLineEdit* Edit3 = nullptr;     // designer
    QPushButton* BitBtn1 = nullptr; // OK

    // Caption and labels from the language lines 1241 and 1228..1230.
    void ZastosujJezyk();
    // Quiets the animations and overlays, runs the report of KodRaportu with
    // the dialog hidden, brings everything back and closes with OK.
    void BitBtn1Click();

    // The notice before a report and the pause for the repaint [ms]; tests put
    // their own here.
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    std::function<void(int ms)> Czekaj;
    // What the dialog reaches of the main window and the energy calculator,
    // given by the main window at start-up: the dialog never includes their
    // headers, since the main window builds on this folder. The chart report
    // (true = IP), the main window's sections-bar switch and its chart overlay
    // (either may be null), and the energy calculator's report. A hook not given
    // does nothing.
    std::function<void(bool ip)> RaportWykresu;
    std::function<QCheckBox*()> PasekSekcji;
    std::function<QWidget*()> NakladkaWykresu;
    std::function<void(QWidget* rodzic)> RaportKZE;
    // The AHU selection window's flow-animation switch (null when there is no
    // window) and its spreadsheet report.
    std::function<QCheckBox*()> AnimacjaKCW;
    std::function<void(QWidget* rodzic)> RaportKCW;

protected:
    void showEvent(QShowEvent* event) override;
};
extern TForm38* Form38;

}  // namespace reports
