#pragma once
// The three modal windows that add standard comfort zones to the chart: the
// ASHRAE TC 9.9 envelopes for IT equipment, the ASHRAE 55 comfort zone and the
// EN 16798-1 categories. Each is built when opened and freed when it closes.
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Message boxes and the modal run of these windows; tests put their own here.
// Icon: 0 information, 1 warning.
extern std::function<void(QWidget* okno, const QString& tytul, const QString& tekst, int ikona)> KomunikatStref;
extern std::function<bool(QWidget* okno, const QString& tytul, const QString& tekst)> PytanieStref;
extern std::function<void(QDialog* okno)> PokazOknoStrefModalnie;

void PokazOknoTC99();
void PokazOknoASHRAE55();
void PokazOknoEN16798();

class TOknoASHRAE : public QDialog {
    Q_OBJECT
public:
    explicit TOknoASHRAE(QWidget* parent = nullptr);
    int WybranaEdycja() const;   // 2015 or 2021
    void OdswiezListe();
    void EdycjaZmiana();
    void DodajKlik();

    QGroupBox* rgEdycja = nullptr;
    QRadioButton* rgEdycja0 = nullptr;
    QRadioButton* rgEdycja1 = nullptr;
    QListWidget* clbObwiednie = nullptr;
    QCheckBox* cbDerating = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnZamknij = nullptr;
    std::vector<int> Obwiednie;   // row → index in ObwiednieTC99
};

class TOknoKomfort55 : public QDialog {
    Q_OBJECT
public:
    explicit TOknoKomfort55(QWidget* parent = nullptr);
    QString Edycja55() const;    // "2017" or "2020"
    int Wariant() const;         // 0 winter, 1 summer, 2 own
    void PresetZmiana();
    void Dodaj55Klik();

    QGroupBox* rgEdycja55 = nullptr;
    QRadioButton* rgEdycja55_0 = nullptr;
    QRadioButton* rgEdycja55_1 = nullptr;
    QGroupBox* rgPreset = nullptr;
    QRadioButton* rgPreset0 = nullptr;
    QRadioButton* rgPreset1 = nullptr;
    QRadioButton* rgPreset2 = nullptr;
    QLineEdit* edClo = nullptr;
    QLineEdit* edMet = nullptr;
    QLineEdit* edVel = nullptr;
    QLabel* lbClo = nullptr;
    QLabel* lbMet = nullptr;
    QLabel* lbVel = nullptr;
    QLabel* lbUwaga = nullptr;
    QPushButton* btnDodaj55 = nullptr;
    QPushButton* btnZamknij55 = nullptr;
};

class TOknoEN16798 : public QDialog {
    Q_OBJECT
public:
    explicit TOknoEN16798(QWidget* parent = nullptr);
    int WybranaKategoria() const;  // 0..2; 1 when none
    void KatZmiana();
    void DodajENKlik();

    QGroupBox* gbKat = nullptr;
    QRadioButton* rbKat[3] = {};
    QGroupBox* rgSezon = nullptr;
    QRadioButton* rgSezon0 = nullptr;
    QRadioButton* rgSezon1 = nullptr;
    QLabel* lbOpis = nullptr;
    QPushButton* btnDodajEN = nullptr;
    QPushButton* btnZamknijEN = nullptr;
};
