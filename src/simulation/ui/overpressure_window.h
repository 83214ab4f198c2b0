#pragma once
// The room overpressure window: its entries, the two mode pictures, the two
// charts and the run in slices.
#include "simulation/engine/room_overpressure.h"
#include "simulation/ui/small_simulation_window.h"

#include <functional>

namespace simulation {

// Room overpressure simulation.
class TForm49 : public OknoMalejSymulacji {
    Q_OBJECT
public:
    explicit TForm49(QWidget* parent = nullptr);
    ~TForm49() override;

    void btnSymulujClick();
    void RadioButton1Click();
    void RadioButton2Click();

    // Message boxes with their title (tests replace them).
    static std::function<void(const QString& tytul, const QString& tekst)> Komunikat49;

private:
    QCustomPlot* NowyWykres(const char* nazwa, const QString& tytul, const QString& osLewa, const QColor& kolor);
    void Pokaz(const QString& tytul, const QString& tekst);
    QCustomPlot* FWykres[2] = {nullptr, nullptr};
};
extern TForm49* Form49;

}  // namespace simulation
