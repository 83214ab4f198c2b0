#pragma once
// The basic air data window TForm12 of the pressure-loss calculator: the air's
// temperature, relative humidity and barometric pressure, and its density and
// kinematic viscosity computed by the duct engine. The fitting calculation and
// the catalogue read the two result texts.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calculators {

class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    ~TForm12() override;

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Recomputes the results from the three inputs; a text that is not a
    // number shows the general error message and leaves the results as they were.
    void ObliczDanePowietrza();
    void Edit1Change() { ObliczDanePowietrza(); }
    void Edit2Change() { ObliczDanePowietrza(); }
    void Edit3Change() { ObliczDanePowietrza(); }
    Q_INVOKABLE void FormActivate() { ObliczDanePowietrza(); }
    // OK: recomputes and closes. The sheet calls it on every activation, so the
    // results exist before this window was ever shown.
    void BitBtn1Click();

protected:
    void changeEvent(QEvent* e) override;
};
extern TForm12* Form12;

}  // namespace calculators
