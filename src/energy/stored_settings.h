#pragma once
// The energy calculator's stored inputs: the 104 values under the program's
// settings key that the calculator window and its two curve windows keep from
// one use to the next, always in SI, with the converter and rounding step that
// shows each in IP and takes it back.
#include <QList>
#include <QString>
#include <optional>

namespace energy {

// What a value holds in its window.
enum class TRodzajWartosci {
    Pole,    // an edit field's text
    Okres,   // a period field with its up-down (the up-down takes the rounded number)
    Zrodlo,  // a source list's item index
};

// The SI ↔ IP converter of a value (Brak: stored and shown unchanged).
enum class TPrzelicznikIP { Brak, Przeplyw, Temperatura, CisnienieHg, CisnienieWG, Wilgotnosc, Moc };

struct TWartoscKZE {
    QString Nazwa;         // value name ("VSUP", "HC12")
    QString Okno;          // "Form21", "Form41" or "Form42"
    int Numer = 0;         // EditN; ComboBoxN for a source list
    TRodzajWartosci Rodzaj = TRodzajWartosci::Pole;
    TPrzelicznikIP Przelicznik = TPrzelicznikIP::Brak;
    int MiejscaOdczytu = 0;  // decimals of the IP read step (0.1 → 1)
    int MiejscaZapisu = 0;   // decimals of the IP write step
    int UpDown = 0;          // a period value's up-down
    QString Kontrolka() const;  // "Edit1", "ComboBox2"
};

// The settings key of the values.
inline const QString kKluczUstawien = QStringLiteral("Software\\VY GRAF\\SETTINGS");

// The 104 rows in their table order: the calculator's 48, then HC1..HC28 and CC1..CC28.
const QList<TWartoscKZE>& WartosciKZE();

// A stored SI text as its control shows it: unchanged in SI and for rows without
// a converter; in IP the number converted, rounded to the read step (halves to
// even) in the general format. Nothing when a number is needed and the text is
// none (a converted row in IP).
std::optional<QString> TekstDoPola(const TWartoscKZE& w, const QString& zapisany, bool ip);
// A field's text as it is stored: unchanged in SI and for rows without a
// converter; in IP an empty field stays empty, else its number converted back
// and rounded to the write step. Nothing when the field holds no number.
std::optional<QString> TekstDoZapisu(const TWartoscKZE& w, const QString& pole, bool ip);
// The integer of a period value or a source index (a number rounded, halves to even).
std::optional<int> LiczbaCalkowita(const QString& tekst);

}  // namespace energy
