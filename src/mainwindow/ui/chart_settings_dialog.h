#pragma once
// The chart settings dialog TForm26: the view of the chart's settings store
// (UstawieniaWykresu), bound both ways. A control's change writes its member at
// once; a member written anywhere else sets its control, whose handler then
// runs as after the user's change (a combo box's only on the user's choice).
// The dialog also keeps the pressure and altitude in step, stores its check
// boxes, radio buttons and grid steps as settings values of their own, and
// holds the section photos the main window's section buttons show.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <unordered_map>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
struct TUpDown;
template <class T>
class TUstawienie;

// String values of the current user's settings. ZapiszUstawienie and
// CzytajUstawienie work under "Software\VY GRAF\SETTINGS": the key is created
// for writing when missing and opened read-only for reading; a value that
// cannot be stored is skipped silently, a missing one reads empty.
void ZapiszUstawienie(const QString& nazwa, const QString& wartosc);
QString CzytajUstawienie(const QString& nazwa);
// The same under any key path of the current user.
void ZapiszWartoscRejestru(const QString& klucz, const QString& nazwa, const QString& wartosc);

// A thumbnail or glyph size of a picture of w × h scaled by s: each side
// rounded (halves to even) and at least 1.
QSize RozmiarSkalowany(int w, int h, double s);

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);
    ~TForm26() override;

    // Activation: the dialog kept on the work area, the logo and photos shown,
    // the once-per-run restore, the photo buttons' captions and hints, the
    // pressure field filled when it reads "0", the Cancel snapshot.
    Q_INVOKABLE void FormActivate();
    // OK: the pressure checked and applied through the main pressure selector,
    // a refresh, the controls and settings stored, the dialog closed. A pressure
    // that is not accepted leaves everything as it was, puts the last accepted
    // pressure back and keeps the dialog open.
    void BitBtn1Click();
    // Cancel: the snapshot back into its controls (their handlers run), closed.
    void BitBtn2Click();
    // Closing in any way: controls and settings stored, the overlay shown, a refresh.
    void FormClose();

    // Every check box as "CB_" + name, every radio button as "RB_" + name
    // ("1"/"0"), then "UD_UpDown11" and "UD_UpDown12".
    void ZapiszUstawieniaKontrolek();
    // A non-empty stored value ticks its box when "1", "-1" or "true" in any
    // case, else unticks it; the click action runs (a radio button's only when
    // selected). Missing or empty values leave the control. Then the grid steps.
    void WczytajUstawieniaKontrolek();
    // Each grid up-down from its stored integer (else it stays), its edit
    // showing position × 0.5.
    void OdtworzKrokSiatki26();
    // The units of the two grid steps from the main unit selector.
    void UstawJednostkiSiatki();
    // The grid steps reset to the defaults of the unit system, edits and units written.
    void PrzeliczSiatkeNaJednostki(bool naIP);

    // Section photos: `obraz` is one of the twelve photo images. Loads the file
    // as the image's thumbnail (100 px on the longer side) and its button's
    // glyph, and with `zapisz` stores its path as "ZDJECIE_" + number; nothing
    // for a missing or unreadable file.
    void UstawZdjecieSzablonu(QLabel* obraz, const QString& plik, bool zapisz);
    // Asks for a picture file for the photo and loads it with storing on.
    void WczytajZdjecieDoSzablonu(QLabel* obraz);
    // The image's picture onto its main-window button, scaled into the button.
    void PrzeslijSzablonNaPrzycisk(QLabel* obraz);
    // The stored photos loaded (without storing), else the current picture sent.
    void WczytajZapamietaneZdjecia();
    void OdswiezGlifySzablonow();
    // "WCZYTAJ": a logo picture chosen, shown and stored as "LOGO".
    void Button1Click();

    // Handlers of the controls (the immediate actions).
    void Edit1Change();
    void Edit12Change();
    void RadioButtonPolozeniaClick();
    void ScrollBox1MouseWheel(int delta);

    // The photo number (2, 16..26) of a photo image; 0 for another control.
    int NumerZdjeciaSekcji(const QLabel* obraz) const;

    QLineEdit* Edit(int n) const { return edits_.at(size_t(n)); }            // Edit1..Edit15
    QSpinBox* UpDown(int n) const { return upDowns_.at(size_t(n)); }         // UpDown1..UpDown12
    QCheckBox* CheckBox(int n) const { return checkBoxes_.at(size_t(n)); }   // CheckBox1..CheckBox35
    QRadioButton* RadioButton(int n) const { return radios_.at(size_t(n)); } // RadioButton1..RadioButton6
    QComboBox* ColorBox(int n) const { return colorBoxes_.at(size_t(n)); }   // ColorBox1..ColorBox7

    QLineEdit* Edit3 = nullptr;  // lowest chart temperature [°C]
    QLineEdit* Edit4 = nullptr;  // highest chart temperature [°C]
    QLineEdit* Edit5 = nullptr;  // highest humidity ratio [g/kg]
    QLabel* Image1 = nullptr;    // logo preview
    QScrollArea* ScrollBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel
    QPushButton* Button1 = nullptr;  // logo "WCZYTAJ"
    QLabel* Label11 = nullptr;   // sample point "o"
    QLabel* Label12 = nullptr;   // sample label "P1"
    QLabel* Label28 = nullptr;   // unit of the map's temperature step
    QLabel* Label29 = nullptr;   // unit of the map's humidity step
    std::array<QLabel*, 12> Zdjecia{};          // Image2, Image16..Image26
    std::array<QToolButton*, 12> Przyciski{};   // SpeedButton1..SpeedButton12

    // Message boxes and the file dialogs (Qt widgets); tests put their own here.
    // The file dialog gets the filter and the starting folder and returns the
    // chosen files (none when cancelled).
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    std::function<QStringList(const QString& filtr, const QString& folder)> WybierzPliki;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

public:
    void done(int wynik) override;

private:
    void Zbuduj();
    // The bindings of a control to its member: the control shows the member,
    // its change writes the member and runs `akcja`.
    void Powiaz(QCheckBox* c, TUstawienie<bool>& pole, std::function<void()> akcja = {});
    void Powiaz(QRadioButton* r, TUstawienie<bool>& pole, std::function<void()> akcja = {});
    void Powiaz(QLineEdit* e, TUstawienie<QString>& pole, std::function<void()> akcja = {});
    // An up-down: `skojarzenie` keeps its edit showing the position whoever
    // moves it; `klik` runs on the user's step only.
    void Powiaz(QSpinBox* s, TUpDown& pole, std::function<void()> skojarzenie, std::function<void()> klik = {});
    void Powiaz(QComboBox* c, TUstawienie<int>& pole, std::function<void()> akcja = {});
    // Runs the view update of the member that changed.
    void PokazPole(const void* pole);
    // True while `kontrolka` is being set from its member (its handler then
    // does not write the member back).
    bool Synchronizowana(const QObject* kontrolka) const { return kontrolka == synchronizowana_; }
    void Odswiez();
    QToolButton* PrzyciskSekcji(int indeks) const;
    void PokazKomunikat(const QString& tytul, const QString& tekst);
    QStringList PlikiZOkna(const QString& filtr);

    std::array<QLineEdit*, 16> edits_{};
    std::array<QSpinBox*, 13> upDowns_{};
    std::array<QCheckBox*, 36> checkBoxes_{};
    std::array<QRadioButton*, 7> radios_{};
    std::array<QComboBox*, 8> colorBoxes_{};
    std::unordered_map<const void*, std::function<void()>> widoki_;
    const QObject* synchronizowana_ = nullptr;

    // The Cancel snapshot.
    struct TMigawka {
        QString edit1, edit2;
        int upDown[4] = {};
        bool checkBox[20] = {};      // 1..19 (5..8 unused)
        bool radio[5] = {};
        int kolor[7] = {};
    } migawka_;
    QString ostatnieCisnienie_ = QStringLiteral("101300");  // the pressure OK last accepted
    bool pierwszaAktywacja_ = true;
    bool pierwszyUklad_ = true;
    QString folderZdjec_;
};
extern TForm26* Form26;
// A filter "name|patterns|name|patterns" as the file dialog's
// "name (patterns);;name (patterns)".
QString FiltrOkna(const QString& filtr);
