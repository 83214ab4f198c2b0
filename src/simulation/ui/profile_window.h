#pragma once
// The hourly profile window of the room simulation: a grid of 18 quantities by
// 24 hours with a copy field and button per row, row-to-row copy buttons,
// people and lighting gain helpers, two hour lists, row highlights for the
// rows the simulation window does not use, and the profile text file.
#include "simulation/engine/run_snapshot.h"

#include <QColor>
#include <QDialog>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace simulation {

struct TGridHighlight {
    int Row = 0;
    int HighlightColor = 0;  // colour values as 0x00BBGGRR
    int FontColor = 0;
};

// Hourly profiles.
class TForm52 : public QDialog {
    Q_OBJECT
public:
    explicit TForm52(QWidget* parent = nullptr);
    ~TForm52() override;

    void AddRowHighlight(int RowIndex, int HighlightColor, int FontColor);
    void ClearRowHighlight(int RowIndex);
    void ClearAllHighlights();
    const QVector<TGridHighlight>& Highlights() const { return FHighlights; }

    void UpdatePeopleGains();
    void UpdateLightingGain();
    // The lighting field's change: the lighting gain and its unit labels.
    void Edit17Change();
    // The activity chosen in ComboBox1 (0..8).
    void ComboBox1Change();

    // "Copy-->" of row `wiersz` (1..18): its field into every hour.
    void KopiujDoWiersza(int wiersz);
    // Hours of row `z` copied into row `z` + 1.
    void KopiujWierszNizej(int z);

    // Save and open with their dialogs; the file forms for callers and tests.
    void SaveProfile();
    void LoadProfile();
    bool ZapiszProfilDoPliku(const QString& plik, QString* blad = nullptr) const;
    bool WczytajProfilZPliku(const QString& plik);

    // The grid's texts, row by row (header row and column included).
    QVector<QStringList> Komorki() const;
    // The grid and the two hour lists into a run's snapshot.
    void DolaczDoMigawki(RunSnapshot& m) const;

    QTableWidget* StringGrid1 = nullptr;  // 25 × 19
    QListWidget* CheckListBox1 = nullptr;  // hours of the adiabatic cooler
    QListWidget* CheckListBox2 = nullptr;  // hours of the air-handling unit
    QComboBox* ComboBox1 = nullptr;        // activity
    QLineEdit *Edit16 = nullptr, *Edit17 = nullptr, *Edit19 = nullptr;
    QPushButton *Button14 = nullptr, *Button15 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    bool FSizeAdjustedToScreen = false;

    // Boxes of this window (tests replace it).
    static std::function<void(const QString& tekst)> Komunikat52;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QLineEdit* Pole(const char* nazwa) const;
    QLabel* Etykieta(const char* nazwa) const;
    void DopasujDoEkranu();
    void Odswiez();
    QVector<TGridHighlight> FHighlights;
};
extern TForm52* Form52;

// The value of the silver highlight the simulation window gives unused rows.
inline constexpr int kKolorNieuzywanegoWiersza = 12632256;
// A colour value (0x00BBGGRR) as a Qt colour.
QColor KolorZWartosci(int wartosc);

}  // namespace simulation
