#pragma once
// The room overpressure window: its entries, the two mode pictures, the two
// charts and the run in slices.
#include "simulation/engine/room_overpressure.h"

#include <QDialog>

#include <functional>

class QCustomPlot;

namespace simulation {

class BiegWPlastrach;

// Room overpressure simulation.
class TForm49 : public QDialog {
    Q_OBJECT
public:
    explicit TForm49(QWidget* parent = nullptr);
    ~TForm49() override;

    void btnSymulujClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn1Click();
    void FormActivate();
    bool RunTrwa() const;
    BiegWPlastrach* Bieg = nullptr;

    // Message boxes with their title (tests replace them).
    static std::function<void(const QString& tytul, const QString& tekst)> Komunikat49;
    // Opens the manual (tests replace it).
    static std::function<void(const QString& plik)> OtworzPlik49;

    template <class T = QWidget>
    T* K(const char* nazwa) const { return findChild<T*>(QString::fromLatin1(nazwa)); }

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QCustomPlot* NowyWykres(const char* nazwa, const QString& tytul, const QString& osLewa, const QColor& kolor);
    void Pokaz(const QString& tytul, const QString& tekst);
    QCustomPlot* FWykres[2] = {nullptr, nullptr};
};
extern TForm49* Form49;

}  // namespace simulation
