#pragma once
// The CO2 concentration window and its hourly profile window.
#include "simulation/engine/co2_room.h"
#include "simulation/ui/small_simulation_window.h"

#include <QDialog>
#include <QMessageBox>

#include <functional>

class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;

namespace simulation {

class BiegWPlastrach;

// Room CO2 simulation.
class TForm50 : public OknoMalejSymulacji {
    Q_OBJECT
public:
    explicit TForm50(QWidget* parent = nullptr);
    ~TForm50() override;

    static double WspolczynnikMET(int indeks) { return simulation::WspolczynnikMET(indeks); }
    static double EmisjaCO2Osoby(double met) { return simulation::EmisjaCO2Osoby(met); }
    void WypelnijAktywnosci();
    void PrzeliczEmisje();
    void ComboBox1Change() { PrzeliczEmisje(); }
    void Edit13Change() { PrzeliczEmisje(); }
    void Edit14Change();
    void Edit15Change();
    void Edit10Change();
    void RadioButton1Click();
    void RadioButton2Click() { RadioButton1Click(); }
    void RadioButton3Click();
    void RadioButton4Click() { RadioButton3Click(); }
    void SpeedButton1Click();
    void btnSymulujClick();

    // Plain boxes titled "VY GRAF" (tests replace them).
    static std::function<void(const QString& tekst)> Komunikat50;

private:
    QCustomPlot* NowyWykres(const char* nazwa, const QString& tytul, const QString& osLewa, const QString& seria,
                            const QColor& kolor);
    void Pokaz(const QString& tekst);
    QCustomPlot* FWykres[2] = {nullptr, nullptr};
};
extern TForm50* Form50;

// Time variables of the CO2 simulation: people and supply flow per hour, with
// the minutes they start and end set by pairs of bars.
class TForm53 : public QDialog {
    Q_OBJECT
public:
    explicit TForm53(QWidget* parent = nullptr);
    ~TForm53() override;

    bool FUpdatingTrackBars = false;
    QSlider* ZnajdzSuwak(int n) const;
    void WypelnijSiatkeOsob();
    void WypelnijSiatkeNawiewu();
    void UstawSuwaki();
    void SuwakZmiana(QObject* sender);
    void PilnujKolejnosciSuwakow(int baza, int para, QSlider* ruszony);
    void PrzepiszSuwakiOsob();
    void PrzepiszSuwakiNawiewu();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    // Text of a cell of StringGrid1 (siatka 0) or StringGrid2 (1), column, row.
    QString Komorka(int siatka, int kolumna, int wiersz) const;
    Q_INVOKABLE void FormActivate();

    template <class T = QWidget>
    T* K(const char* nazwa) const { return findChild<T*>(QString::fromLatin1(nazwa)); }

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void WypelnijSiatke(QTableWidget* s, const QString& wiersz1, const QString& tytul1);
    void PrzepiszSuwaki(QTableWidget* s, int baza);
    void UstawSuwakiZPola(int pierwszy, const char* pole);
    QTableWidget* FSiatka[2] = {nullptr, nullptr};
};
extern TForm53* Form53;

}  // namespace simulation
