#pragma once
// The universal pipe calculator window: one segment's inputs, the results, the
// command buttons and the table of remembered segments. Its handlers read the
// fields (decimal comma or point, SI or IP), call the pressure-loss engine
// (network/calculator/pipe_loss.h) and write the results back, rounded first
// and then converted to the unit system of the fields.
#include "network/calculator/fluids_table.h"
#include "network/calculator/segment_table.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TImage;
namespace shell {
class TPrzewodnik;
}

namespace network {

// Texts of the window in Polish: set from the main window's language item at
// every activation.
extern bool Polski57;

class TForm57 : public QDialog {
    Q_OBJECT
public:
    explicit TForm57(QWidget* parent = nullptr);
    ~TForm57() override;

    // Message boxes of the window go through this hook (a Qt message box by
    // default); it returns true for Yes on a question. Tests replace it.
    enum class Okno { Informacja, Ostrzezenie, Blad, Pytanie };
    static std::function<bool(Okno, const QString&)> PokazOkno;
    // Opens a document with the desktop's application; its outcome is not examined.
    static std::function<void(const QString& sciezka)> OtworzDokument;
    // The file dialog of the segment table (save or open, with its filter);
    // the chosen path, empty when cancelled. Tests replace it.
    static std::function<QString(bool zapis, QWidget* rodzic)> WybierzPlikCsv;

    // Published handlers.
    void FormCreate();
    // Invokable by name: converts the fields to the unit system in force, which
    // the unit-system self-test relies on after a switch.
    Q_INVOKABLE void FormActivate();
    void FormPaint();
    void FormDestroy();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void Edit26Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void Usuodcinek1Click();
    void RodzajPrzeplywuClick57();
    void TrybObliczenClick57();

    // Operations used by the other parts of the calculator.
    static double CzytajLiczbe57(const QString& tekst, double domyslna);
    static void WpiszLiczbe57(QLineEdit* pole, int cyfry, double wartosc);
    static bool CzyIP57();
    int IndeksPlynu57() const;
    bool CzyGaz57() const;
    void ZastosujPlyn57(int indeks);
    void WyczyscWyniki57();
    void OdswiezFormularz57();
    void PrzeliczPolaJednostek57(bool zIP, bool doIP);
    void UstawDomyslne57();
    void UstawUklad57();
    void WypelnijListePlynow57();
    void WymusCiecz57();
    void WymusGaz57();
    void ZamienKryteriumIDlugosc57();
    void DopasujDoEkranu57();
    // The fit of a window of size `okno` to the screen's work area: maximised
    // when it is wider or taller than the area; else cut to the area less 20 px
    // where larger and centred in it.
    struct TDopasowanie57 {
        bool maksymalizuj = false;
        QRect geometria;
    };
    static TDopasowanie57 DopasowanieDoEkranu57(QSize okno, QRect obszar);
    // Captions, hints and segment-table headers; filled in by the window's texts.
    void UstawOpisy57();
    void UstawOpisyPlynu57();
    void UstawOpisyTrybu57();
    void UstawPodpowiedzi57();
    void UstawNaglowkiTabeli57();
    void PrzeliczWierszeTabeli57(bool zIP, bool doIP);
    void DopasujKolumny57();
    void EksportujPdf57();
    void EksportujExcel57();

    // The segment table by the rows of the grid it stands for: row 0 is the
    // header row (the grid's header), rows from 1 on the segments.
    int WierszeTabeli57() const;
    void UstawWierszeTabeli57(int wiersze);
    QString KomorkaTabeli57(int wiersz, int kolumna) const;
    void UstawKomorkeTabeli57(int wiersz, int kolumna, const QString& tekst);
    QList<TWierszTabeli57> Tabela57() const;
    // The selected row (1 when none is selected) and its selection.
    int WybranyWiersz57() const;
    void WybierzWiersz57(int wiersz);
    // Deletes row `wiersz` after the question, as the delete button does for
    // the selected row.
    void UsunWiersz57(int wiersz);
    // Reads a table file into the grid; false (grid unchanged) with the cause
    // in `blad` when it cannot be read.
    bool WczytajTabele57(const QString& plik, QString* blad);

    // Flow kind of the buttons: 0 pressure, 1 gravity, 2 vacuum.
    int RodzajPrzeplywu57() const;
    bool CzyDobor57() const;

    // Controls (named as the self-tests and the language map find them).
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7;
    QComboBox* ComboBox1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22, *Edit23, *Edit24,
        *Edit25, *Edit26, *Edit27, *Edit28, *Edit29, *Edit30, *Edit31, *Edit32, *Edit33, *Edit34;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22,
        *Label23, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33,
        *Label34, *Label35, *Label36, *Label37, *Label38, *Label39, *Label40, *Label41, *Label42, *Label43, *Label44,
        *Label45, *Label46, *Label47, *Label48, *Label49, *Label50, *Label51, *Label52, *Label53, *Label54, *Label55,
        *Label56, *Label57, *Label58, *Label59, *Label60, *Label61, *Label62, *Label63, *Label64, *Label65;
    QLabel* LabelSrednicy;   // caption of the D/A field
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *BitBtn1;
    QTableWidget* StringGrid1;
    QAction* Usuodcinek1;   // "Delete segment" of the pop-up menus of GroupBox1 and StringGrid1
    TImage* Image1;         // the pipe picture (pressure and vacuum flow)
    TImage* Image2;         // the gravity-flow picture

    // ---- guided tour (pipe_calculator_tour.cpp) ----
    // Connects the tour's key and show handlers; run by the form's creation.
    void PodepnijSamouczek57();
    void ZbudujSamouczek57();
    void UruchomSamouczek57();
    void PokazKrokSamouczka57(int krok);
    void ZamknijSamouczek57();
    void Sam57DalejClick();
    void Sam57WsteczClick();
    void Sam57PominClick();
    void Sam57ChkClick();
    // F1 and F11 anywhere in the window; true when the key is consumed.
    bool Sam57KeyDown(int klawisz);
    void Sam57FormShow();
    void Sam57TimerTimer();
    shell::TPrzewodnik* Samouczek57 = nullptr;

    // Form state.
    TBazaPlynow57 FFluids;
    bool FUserFluidIsGas = false;
    bool FAskedUserFluidMode = false;
    bool FInitializing = false;
    bool FAskedSteamFlowInfo = false;
    bool FLastUseIPUnits = false;
    QString FStoredPressureP1Text;
    bool FHasStoredPressureP1 = false;
    int FLastFlowMode = 0;
    bool FSizeAdjustedToScreen = false;
    bool FLastSizing = false;
    QString FSizingStoredOther;

protected:
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Every result field, in the order of the results.
    QList<QLineEdit*> PolaWynikow() const;
    void ZbudujKontrolki();
    void PokazNotatkePary();
    void PokazPytanieOPlynie();
    void UstawTlo(QLineEdit* e, bool info);   // info background or the window's
    void UstawTlo(QLineEdit* e, const QColor& kolor);
    // Captions and units of gravity flow.
    void UstawPodpisyGrawitacji57();
    void PokazWidoczne(std::initializer_list<QWidget*> w, bool widoczne, bool takzeWlacz = false);
};

// The program's calculator window, when created.
extern TForm57* Form57;

// The switch "Samouczek57NiePokazuj" that keeps the tour from starting by itself.
bool CzyNiePokazywacSamouczka57();
void UstawSamouczek57NiePokazuj(bool niePokazuj);

}  // namespace network
