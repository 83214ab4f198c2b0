#pragma once
// The AHU results dialog TForm20 ("WYNIKI"): the capacities of the sections that
// are on, copied from the selection window's fields with their unit labels.
#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QGroupBox;

namespace ahu {

class TKalkulatorKCW;

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
    ~TForm20() override;

    // The calculator whose fields the dialog shows (the selection window's).
    TKalkulatorKCW* Zrodlo = nullptr;

    Q_INVOKABLE void FormActivate();
    void WyczyscPola();
    void UstawNapisy();
    void UstawJednostki();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QHash<QString, QLineEdit*> pola_;
    QHash<QString, QLabel*> napisy_;     // row caption by edit name
    QHash<QString, QLabel*> jednostki_;  // unit label by edit name
    QHash<QString, QGroupBox*> grupy_;
};
extern TForm20* Form20;

}  // namespace ahu
