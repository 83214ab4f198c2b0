#pragma once
// The program-wide interface state that engines read and the main window drives:
// the interface language (the ticked language item of the main menu, numbered as
// the setting stores it: 1 pl = Polski1, 2 en = Angielski1, ... 21 tr = R1) and the
// unit system (the index of the main window's unit selector ComboBox3: 0 SI, 1 IP).
// Engines never read a widget for these; they ask this one object.
#include <QObject>

namespace core {

class InterfaceState : public QObject {
    Q_OBJECT
public:
    static InterfaceState& instance();

    // Number of the ticked language item, 1..21; 0 when none is ticked (no main window).
    int languageNumber() const { return languageNumber_; }
    // True when the Polish item (Polski1) is ticked: messages in Polish.
    bool polski() const { return languageNumber_ == 1; }
    void setLanguageNumber(int number);

    // Index of the unit selector: 0 SI, anything above 0 IP.
    int unitSystem() const { return unitSystem_; }
    bool ip() const { return unitSystem_ > 0; }
    void setUnitSystem(int index);

signals:
    void languageChanged(int number);
    void unitSystemChanged(int index);

private:
    InterfaceState() = default;
    // No language item is ticked until the main window exists (its menu is
    // designed with PL ticked): without a main window the messages are English.
    int languageNumber_ = 0;
    int unitSystem_ = 0;
};

// Shorthands for the two questions engines ask most.
inline bool CzyPolski() { return InterfaceState::instance().polski(); }
inline bool CzyIP() { return InterfaceState::instance().ip(); }

}  // namespace core
