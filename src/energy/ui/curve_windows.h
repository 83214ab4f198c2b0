#pragma once
// The heating-curve window TForm41 "HEATING CURVE" and the cooling-curve window
// TForm42 "COOLING CURVE": 11 points of the supply temperature over the outdoor
// temperature, typed or derived from the room load at two outdoor temperatures,
// drawn as they are typed; OK stores them into the program's curve tables.
#include <QDialog>

#include <functional>

#include "energy/messages.h"
#include "energy/window_model.h"

class QCheckBox;
class QCustomPlot;
class QCPGraph;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace energy {

// What the two windows share; the kind says which curve, which calculator
// fields it mirrors and which messages it shows.
class TOknoKrzywej : public QDialog {
    Q_OBJECT
public:
    ~TOknoKrzywej() override;
    const TFormKrzywejModel::Rodzaj Rodzaj;

    // The fields as a curve model (what the derivation and the balance read).
    TFormKrzywejModel Model() const;

    void FormCreate();
    // Pictures sharpened; derivation when ticked; the calculator's end of
    // heating (cooling: start of cooling) into Edit26; both charts redrawn.
    Q_INVOKABLE void FormActivate();
    // Any way of closing: Edit26 back into the calculator.
    void FormClose();
    void BitBtn1Click();   // OK: Edit26 back, the 11 points into the curve table
    void BitBtn2Click();   // Cancel: the calculator's curve box unticked
    void CheckBox1Click();
    void Edit12Change();   // the derivation from the room load
    void BitBtn3Click();   // curve redraw, up to the first field that is no number
    void OdswiezWykresObciazenia();
    void EditKeyUp(int n);

    // Curve points Edit1..Edit11 and Edit13..Edit23, room load Edit12, the
    // load-derived curve Edit24..Edit28 (index = number; 0 unused).
    QLineEdit* Edit[29] = {};
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QCustomPlot* DBChart1 = nullptr;  // the curve
    QCustomPlot* DBChart2 = nullptr;  // the loads
    QCPGraph* SeriaKrzywej = nullptr;
    QCPGraph* SeriaObciazenia = nullptr;

protected:
    TOknoKrzywej(TFormKrzywejModel::Rodzaj rodzaj, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    // Each painting renders the window's pictures sharp at their sizes first.
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void done(int r) override;

private:
    void Zbuduj();
    void Pokaz(const TKomunikat& k);
    // The calculator's field this window mirrors in Edit26 (Edit22 heating, Edit9 cooling).
    QLineEdit* PoleKalkulatora() const;
};

// Heating curve.
class TForm41 : public TOknoKrzywej {
    Q_OBJECT
public:
    explicit TForm41(QWidget* parent = nullptr);
    ~TForm41() override;
};
extern TForm41* Form41;

// Cooling curve.
class TForm42 : public TOknoKrzywej {
    Q_OBJECT
public:
    explicit TForm42(QWidget* parent = nullptr);
    ~TForm42() override;
};
extern TForm42* Form42;

}  // namespace energy
