#pragma once
// The duct pressure-loss sheet TForm15: the fittings of the table as 26 list
// columns side by side with totals under the pressure, mass and octave columns,
// a scroll bar over the table, the button panel and the menus. Its handlers call
// the duct engine (calculators/duct) and show the rows again; the layout grows
// with the window from the design rectangles recorded at creation.
#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QUrl;

namespace calculators {

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);
    ~TForm15() override;

    // Seams that tests replace. Message boxes (a Qt message box by default;
    // Informacja and Blad titled "VY GRAF", Info "VY GRAF INFO"):
    enum class Okno { Informacja, Blad, Info };
    static std::function<void(Okno, const QString& tekst)> Komunikat;
    // The open (zapis false) or save dialog; the chosen file, empty when cancelled.
    static std::function<QString(TForm15* okno, bool zapis)> WybierzPlik;
    // Shows a window modally (the catalogue, the basic air data).
    static std::function<void(QDialog*)> PokazModalnie;
    // The catalogue's button action of a fitting type number (edit command).
    static std::function<void(int rodzaj)> AkcjaKatalogu;
    // Opens a document with the desktop's application.
    static std::function<void(const QUrl&)> OtworzDokument;
    // Whether the Internet answers (shell::CzyJestInternet), and the fetch of a
    // file from the maker's file server (shell::PobierzPlikFTP); both run off
    // the UI thread.
    static std::function<bool()> SondaInternetu;
    static std::function<bool(const QString& zdalny, const QString& lokalny)> PobierzZSerwera;
    // Whether a spreadsheet program opens the workbooks (platform::CzyJestExcel).
    static std::function<bool()> JestArkusz;

    // Controls.
    QMenuBar* MainMenu1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    std::array<QListWidget*, 26> Kolumny{};  // the columns left to right
    QListWidget* ListBox1 = nullptr;         // the first column (row numbers)
    std::array<QLineEdit*, 10> Sumy{};       // Edit1 .. Edit10
    QLineEdit* Edit1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *Waciwociksztatki1 = nullptr, *Usuksztatk1 = nullptr, *Dodajksztatk1 = nullptr;
    QMenu *Plik1 = nullptr, *Opcje1 = nullptr, *Pomoc1 = nullptr;
    QAction *Noweobliczenia1 = nullptr, *Otwrzobliczenia1 = nullptr, *Zapiszobliczenia1 = nullptr, *Zamknij1 = nullptr;
    QAction *Danepodstawoweoblicze1 = nullptr, *Edytujksztatk1 = nullptr, *Usuksztatk2 = nullptr,
            *Dodajksztatk2 = nullptr, *EkspodtdanychdoExcela1 = nullptr, *Pomocprogramu1 = nullptr;

    // Window events.
    void FormCreate();
    Q_INVOKABLE void FormActivate();
    void FormResize();
    void FormClose();
    void FormDestroy();
    void FormKeyPress(QChar znak);
    void FormMouseWheel(int delta);
    void ScrollBar1Change();
    void ListBoxClick(QListWidget* lista);
    void ListBoxDblClick();

    // Commands.
    void SpeedButton1Click();  // add
    void Dodajksztatk1Click() { SpeedButton1Click(); }
    void Dodajksztatk2Click() { SpeedButton1Click(); }
    void Edytujksztatk1Click();  // edit
    void Waciwociksztatki1Click() { Edytujksztatk1Click(); }
    void Usuksztatk1Click();  // delete
    void Usuksztatk2Click() { Usuksztatk1Click(); }
    void BitBtn3Click();  // move up
    void BitBtn4Click();  // move down
    void Noweobliczenia1Click();
    void Otwrzobliczenia1Click();
    void Zapiszobliczenia1Click();
    void Danepodstawoweoblicze1Click();
    void SpeedButton2Click();  // hydraulic report
    void EkspodtdanychdoExcela1Click();
    void SpeedButton4Click();  // acoustic report
    void SpeedButton5Click();  // manual video
    void SpeedButton3Click();  // copy to the room acoustic calculator
    // The hydraulic and acoustic workbooks the report header dialog starts
    // (codes 151, 152): written to the temporary folder and opened; the file
    // written, empty when it could not be (the user is told why).
    QString OpenAndModifyAnExistingExcelFileAndSaveAsDP(QObject* Sender = nullptr);
    QString OpenAndModifyAnExistingExcelFileAndSaveAsDB(QObject* Sender = nullptr);
    int WywolaniaRaportuDP = 0;
    int WywolaniaRaportuDB = 0;
    void Pomocprogramu1Click();

    // Rows, totals and layout.
    void RefreshAfterDataChange();
    int IleWierszyWidocznych() const;
    void UstawPrzewijanie();
    void PokazWiersze();
    void DodajWierszArkusza(int slot);
    void WyczyscKolumny();
    void WyczyscArkusz();
    void ObliczSumy();
    static bool CzyZaznaczonyWiersz(const QListWidget* lista);
    // Selected row index + scroll position; -1 without a selected row.
    int ZaznaczonySlot() const;
    void DopasujOknoDoEkranu();
    void ZapamietajUklad();
    void SkalujUklad();
    bool ProjektowyProstokat(const QWidget* kontrolka, int& l, int& t, int& w, int& h) const;
    void DopasujCzcionkiOpisow();
    // The window's texts from the loaded language table (captions, hints, menus).
    void ZastosujTekstyJezyka();
    // The title of the caption (language line 545).
    static QString Tytul();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void done(int wynik) override;

private:
    QString UtworzRaport(bool akustyczny);
    void ZbudujArkusz();
    void ZbudujPanel();
    void ZbudujMenu();
    void BladKonwersji(const QString& tekst);
    QSize RozmiarKlienta() const;

    QWidget* obszar_ = nullptr;  // the sheet area inside ScrollBox1
    bool przyciskiPodpiete_ = false;
    bool synchronizacja_ = false;

    // Design layout, recorded once at creation.
    int FBaseClientWidth = 0;
    int FBaseClientHeight = 0;
    std::vector<QWidget*> FBaseControlsList;
    std::vector<int> FBaseLefts, FBaseTops, FBaseWidths, FBaseHeights;
    bool FLayoutReady = false;
    int FBaseGroupBoxLeft = 0, FBaseGroupBoxTop = 0, FBaseGroupBoxWidth = 0, FBaseGroupBoxHeight = 0;
    int FBaseGroupBoxBottomMargin = 0;
};
extern TForm15* Form15;

}  // namespace calculators
