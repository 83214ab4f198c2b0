#pragma once
// The program-wide choice whether airflows are given and shown as a volume
// [m³/h] or as a mass [kg/h]. The process definition dialog's "OBJĘTOŚĆ
// POWIETRZA"/"MASA POWIETRZA" and the point definition dialog's "Objętość
// powietrza"/"Masa powietrza" radio buttons are two views of this one state; the
// chart's process table reads it from StanOknaGlownego.Form27RadioButton8, which
// is where the state is kept.
#include <QObject>

namespace dialogs {

class WyborPrzeplywu : public QObject {
    Q_OBJECT
public:
    // The one instance of the program.
    static WyborPrzeplywu& instancja();

    // True: airflows as volume [m³/h]; false: as mass [kg/h].
    bool Objetosc() const;
    bool Masa() const { return !Objetosc(); }
    // Sets the choice; Zmieniono is emitted only when it changes. Opening or
    // starting a chart sets volume.
    void UstawObjetosc(bool objetosc);
    void UstawMase() { UstawObjetosc(false); }

signals:
    void Zmieniono(bool objetosc);

private:
    WyborPrzeplywu() = default;
};

}  // namespace dialogs
