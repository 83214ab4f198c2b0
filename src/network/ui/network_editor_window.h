#pragma once
// The RUROVIA pipe network editor window: the axonometric canvas, the tool bar
// and settings bar above it, the result tabs below it and the status line.
// The model, its settings and results are the engine's globals and the view
// and drawing parameters the editor's: all outlive the window, so it reopens
// with the same installation at the same zoom. The window holds only what the
// user is doing (selection, routing, palette, undo list).
#include "network/editor/installation_drawing.h"
#include "network/editor/selection.h"
#include "network/editor/view.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QVector>

#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QKeyEvent;
class QListWidget;
class QMenu;
class QScrollArea;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;

namespace network {

struct TPolaWarunkowRV;

class TForm60 : public QDialog {
    Q_OBJECT
public:
    explicit TForm60(QWidget* parent = nullptr);
    ~TForm60() override;

    static QString WybierzTekst(const QString& pl, const QString& en);

    // Lifecycle.
    void FormCreate();
    void FormClose();
    void FormDestroy();

    // Frame.
    void UlozPasekGorny();
    void PanelTopResize() { UlozPasekGorny(); }
    void PokazPodpowiedzStatusu();
    void PokazUstawieniaNaPasku();
    void KryteriaDoboruClick();
    void OdswiezEtykieteQ();
    void Przerysuj();
    void BudujZakladkiWynikow();
    QLineEdit* DodajPoleDrugiejJednostki(QWidget* parent, QLineEdit* edit, int left, int top, int width);
    void SynchronizujParyCisnien(QObject* sender);
    void PokazPoleDrugiejJednostki(QObject* sender);

    // View (the canvas is PaintBox1).
    void PaintBox1Paint();
    bool FormMouseWheel(int x, int y, int delta);   // canvas coordinates; false when outside
    void btnZoomFitClick();
    void ZacznijPrzesuwanie(int x, int y);
    void Przesuwaj(int x, int y);
    void ZakonczPrzesuwanie();
    // Keys seen before the focused control; true when consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers mods);

    // Drawing and pointing on the canvas (canvas coordinates).
    // `podwojny`: the press is the second of a double click (a middle one fits the view).
    void PaintBox1MouseDown(Qt::MouseButton b, int x, int y, Qt::KeyboardModifiers mods, bool podwojny = false);
    void PaintBox1MouseMove(Qt::MouseButtons b, int x, int y, Qt::KeyboardModifiers mods);
    void PaintBox1MouseUp(Qt::MouseButton b, int x, int y);
    void PaintBox1DblClick(int x, int y);
    void AktualizujPodglad(int x, int y);
    void btnRysujClick();
    void btnWskazClick();
    void btnCofnijClick();
    void btnUsunClick();
    void btnWyczyscClick();
    void KoniecTrasy();

    // Edit operations, keeping the undo list FOstatniDodany in step.
    int DodajWezel(double X, double Y, double Z);
    int DodajOdcinek(int w1, int w2);
    void UsunOdcinek(int i);
    void UsunWezel(int a);
    int PodzielOdcinek(int s, double t);
    int WstawMaszyne(int s, int rodzaj, double t);
    void DodajOdcinekODlugosci(double L);
    void ZastosujRysowanieDoOdcinka(int i);

    // Calculation and file commands.
    void btnObliczClick();
    void btnZamknijClick();
    void btnZapiszClick();
    void btnWczytajClick();

    // The multiple selection, node drags and the clipboard (over the editor's
    // selection operations); each does nothing while a calculation runs.
    int LiczbaZaznaczonych() const;
    void WyczyscZaznaczenie();
    void ZaznaczRamka(int x0, int y0, int x1, int y1);
    void ZaznaczWszystko();
    void UsunZaznaczone();
    void WypelnijSchowek();
    int WklejKopie();
    void KopiujZaznaczone();
    void WklejZeSchowka();
    void ZacznijCiagnacZaznaczenie(int x, int y);
    void ZacznijCiagnacWezel(int w, int x, int y);
    void ZacznijCiagnacOdcinek(int o, int x, int y);
    void UstawTryskacz(int w, int rodzaj);

    // The settings panel's readers and handlers (network_editor_settings.cpp). The lists run
    // their handlers on the user's choice and the boxes and toggles on the user's click, so
    // that filling them from the settings runs none; each does nothing while a calculation runs.
    void PolaczPanelUstawien();
    void CzytajParametryRysowania();
    void CzytajScianke();
    void CzytajChropowatosc();
    void ParamRysChange();
    void cbKsztaltChange();
    void btnZastosujClick();
    void cbWymiarChange();
    void SciankaExit();
    void MaterialZmiana();
    void ChropowatoscExit();
    void cbTrybChange();
    void chOtwartyClick();
    void chSsacaClick();
    void btnRegulacjaClick();
    void btnBalansClick();

    // The fluid choice with its installation hints, the velocities, conditions and thermal
    // dialogs, and the manual and design guides opened in the browser (network_editor_dialogs.cpp).
    // Each does nothing while a calculation runs; no dialog opens under a self-test.
    void PolaczDialogiUstawien();
    void OdswiezPoZmianieUstawien();   // grids cut, header rebuilt, receiver-flow caption, status, repaint
    void cbPlynChange();
    void PokazWskazowkiInstalacji(int rodzaj);
    void btnPredkosciClick();
    void btnWarunkiClick();
    void PokazWarunkiDlg();
    void WarunkiPrzelicz(QObject* sender);
    TPolaWarunkowRV PolaWarunkowZOkna() const;
    void btnTermikaClick();
    void btnPomocClick();
    void OtworzPodrecznik();
    void ZasadyProjektowaniaClick(QObject* sender);   // sender's "Tag" property = installation kind
    // The open conditions dialog's controls (empty while it is closed).
    QLineEdit *FWrPAtm = nullptr, *FWrT = nullptr, *FWrPRob = nullptr, *FWrRhoN = nullptr;
    QComboBox* FWrWar = nullptr;
    QLabel* FWrInfo = nullptr;
    QCheckBox* FWrUstawRho = nullptr;

    // Message boxes (a Qt box titled "VY GRAF" by default; true for Yes) and the
    // file dialogs (a Qt dialog; an empty path when cancelled). Tests replace them.
    enum class Okno { Informacja, Blad, Pytanie };
    static std::function<bool(Okno, const QString&)> PokazOkno;
    static std::function<QString(bool zapis)> WybierzPlik;

    // The settings bar (its own handlers come with the settings panel).
    void PokazPoleScianki();
    void WypelnijMaterialy();
    void WypelnijListyPanelu();
    void PokazParametryRysowania();
    void PokazPolaKsztaltu();
    // Palette and menus; result tables.
    void BudujPalete();
    void OdswiezListeArmatury();
    void WypelnijTabeleOdcinkow();
    void WypelnijTabeleWynikow();
    void WypelnijTabeleTryskaczy();
    void WypelnijZestawienie();
    void PrzytnijTabele();   // GridOdc and GridSciezki back to their header and one empty row
    QString OpisPodKursorem() const;
    bool CzyWezelZaznaczony(int i) const { return FStan.CzyWezelZaznaczony(i); }
    bool CzyOdcinekZaznaczony(int i) const { return FStan.CzyOdcinekZaznaczony(i); }

    // HTML report and pressure chart (network_editor_report.cpp, pressure_chart_window.cpp).
    bool ZapiszRaportRV(const QString& Plik);
    void btnRaportClick();
    void PokazWykresCisnien(int Odcinek);   // -1: the default route
    void btnWykresClick()
    {
        if (!FLiczy) PokazWykresCisnien(-1);
    }
    void MenuWykresClick()
    {
        if (!FLiczy) PokazWykresCisnien(FMenuOdc);
    }
    // The report's save dialog (a Qt dialog owned by `rodzic`; empty when cancelled)
    // and the shell's opening of a saved report. Tests replace them.
    static std::function<QString(QWidget* rodzic)> WybierzPlikRaportu;
    static std::function<void(const QString&)> OtworzDokument;

    // Runs the installation calculation on a worker thread behind a modal
    // progress dialog with Cancel, painting a copy of the model meanwhile.
    // True when it succeeded; a cancel leaves the model as it was.
    // `praca` replaces the installation calculation (automatic regulation runs so).
    bool ObliczWTle(std::function<bool()> praca = {});
    bool FObliczenieAnulowane = false;   // the last ObliczWTle was cancelled
    // Called with the progress dialog as the calculation starts (tests press Cancel through it).
    static std::function<void(QProgressDialog*)> PoStarcieObliczen;
    // Run on the worker thread before the calculation (tests hold the worker there).
    static std::function<void()> WTrakcieObliczen;
    // Run after Ctrl+A's selection of everything (tests take an item out of it).
    static std::function<void(TStanRysunkuRV&)> PoZaznaczeniuWszystkiego;
    // Test seams of the editing self-test: run after a wheel zoom, after a paste (with the count
    // of pasted items) and after the canvas picture is drawn (with its hit rectangles).
    static std::function<void()> PoZoomieKolkiem;
    static std::function<void(int)> PoWklejeniu;
    static std::function<void(TProstokatyRysunku&)> PoNarysowaniu;
    // ... after a calculation that ended well, on the window's thread, and after the result
    // tables are filled.
    static std::function<void()> PoObliczeniu;
    static std::function<void()> PoWypelnieniuTabeli;
    bool CzyLiczy() const { return FLiczy; }

    // Segment, node and hazard-class dialogs: built at each opening, modal, freed on closing.
    void EdytujOdcinek(int i);
    void EdytujWezel(int i);
    void RolaWezlaZmiana(QObject* sender);
    void WypelnijTypyWezla();
    void TypWezlaZmiana();
    void KlasaZagrozeniaClick(QObject* sender);   // sender's "Tag" property = node index
    void PrzeliczKlaseZagrozenia(QObject* sender);
    // Shows a dialog of the editor modally and returns its result; tests drive the dialog through it.
    static std::function<int(QDialog*)> PokazDialog;
    // The open node dialog's controls and node (empty and -1 while it is closed).
    int FDlgIdx = -1;
    QComboBox *FDlgRodz = nullptr, *FDlgTyp = nullptr, *FDlgK = nullptr;
    QLineEdit *FDlgQ = nullptr, *FDlgPwl = nullptr, *FDlgZeta = nullptr, *FDlgQKat = nullptr, *FDlgDpKat = nullptr,
              *FDlgKw = nullptr, *FDlgPmin = nullptr, *FDlgDpKatDruga = nullptr;
    QCheckBox *FDlgCharakt = nullptr, *FDlgCzynny = nullptr;
    QLabel *FDlgInfo = nullptr, *FDlgLPwl = nullptr;
    // The open hazard-class dialog's controls.
    QComboBox* FKlKl = nullptr;
    QLineEdit *FKlGest = nullptr, *FKlPow = nullptr, *FKlK = nullptr;
    QCheckBox* FKlSuchy = nullptr;
    QLabel* FKlWyn = nullptr;

    // The click handlers of the window's buttons by objectName: every button is connected
    // through this table, so the self-tests call what a click calls (sender = the button).
    std::map<QString, std::function<void(QObject*)>> FObslugiKlikniec;
    void PolaczKlikniecie(QAbstractButton* b, std::function<void(QObject*)> f);
    std::function<void(QObject*)> ObslugaKlikniecia(const QObject* c) const;

    // The picture the canvas shows, and where it drew labels and notes.
    const QImage& Obraz() const { return FBuf; }
    const TProstokatyRysunku& Prostokaty() const { return FProstokaty; }

    // Controls (objectNames as named here).
    QWidget* PanelTop;      // lays its children out when resized
    QWidget* PaintBox1;     // the canvas
    QSplitter* Splitter1;
    QWidget* PanelDol;
    QTabWidget* FZakladkiDol = nullptr;
    QWidget *FZakTrysk = nullptr, *FZakZest = nullptr;
    QTableWidget *GridOdc, *GridSciezki, *GridTrysk = nullptr, *GridZest = nullptr;
    QToolButton *btnRysuj, *btnWskaz, *btnCofnij, *btnUsun, *btnWyczysc, *btnZoomFit, *btnOblicz, *btnZapisz,
        *btnWczytaj, *btnZamknij, *btnPomoc, *btnPredkosci, *btnWarunki, *btnTermika, *btnWykres, *btnRaport,
        *btnZastosuj, *btnBalans, *btnRegulacja;
    QLabel *LabRho, *LabMu, *LabKryt, *LabSiatka, *LabPlyn, *LabTryb, *LabRys, *LabWymiar, *LabD1, *LabAB, *LabHmax,
        *LabQ;
    QLabel* LabStatus;      // one line, cut with an ellipsis on screen
    QLineEdit *edRho, *edMu, *edKryt, *edSiatka, *edScianka, *edHmax, *edA, *edB, *edQ;
    QComboBox *cbPlyn, *cbTryb, *cbKsztalt, *cbWymiar, *cbDN;
    QCheckBox *chOtwarty, *chSsaca;
    QCheckBox *chKrytR = nullptr, *chKrytV = nullptr;
    QLabel *LabScianka = nullptr, *LabMaterial = nullptr, *LabChrop = nullptr;
    QComboBox* cbMaterial = nullptr;
    QLineEdit* edChrop = nullptr;
    QWidget* FPalPanel = nullptr;


    // ---- fittings palette, context menus, notes and the loss dialog ----
    // (network_editor_palette.cpp, network_editor_menus.cpp, network_editor_loss_dialog.cpp)
    // The handlers of buttons read the sender's integer property "Tag" (kind or bar).
    void PrzyciskPaletyClick(QObject* sender);
    void ListaArmClick();
    void ZmienArmZListyClick();
    void ListaArmDblClick() { ZmienArmZListyClick(); }
    void UsunArmZListyClick();
    void PrzypnijPaleteClick();
    void OdepnijPasekClick(QObject* sender);
    void OknoPaskaClose(QObject* sender);
    void ZamknijPasekClick(QObject* sender);
    void UstawWidocznoscPaska(int c, bool widoczny);
    void PaskiClick();
    void MenuPaskowPopup();
    void MenuPasekClick(int c);
    void BudujMenuRysunku();
    void BudujMenuArmatury();
    void MenuZmienParametrClick();
    void MenuUsunElementClick();
    int WstawNotatke(int x, int y);   // canvas coordinates; the note's index, -1 when its dialog removed it
    void EdytujNotatke(int i);
    void PrzywrocOpisy();
    void EdytujStrateArm(int i, int k);
    static constexpr int LiczbaPaskow = 7;
    QWidget* FPalForm = nullptr;                 // the palette's floating window; none when docked
    QToolButton* FPalPrzypnij = nullptr;
    QLabel* FPalTytul = nullptr;
    QTabWidget* FPalZakl = nullptr;
    QWidget* FPasZakl[LiczbaPaskow] = {};
    QScrollArea* FPasBox[LiczbaPaskow] = {};
    QWidget* FPasOkno[LiczbaPaskow] = {};
    bool FPasWidoczny[LiczbaPaskow] = {};
    QListWidget* FPalLista = nullptr;
    QMenu *FMenuRys = nullptr, *FMenuArm = nullptr, *FMenuPaski = nullptr;
    QHBoxLayout* FPalUklad = nullptr;            // the canvas area and the docked palette side by side
    // ---- end of the palette block ----

    // Window state.
    QImage FBuf;
    TProstokatyRysunku FProstokaty;
    TStanRysunkuRV FStan;            // selection and routing state the drawing reads
    QList<QPair<QPointer<QLineEdit>, QPointer<QLineEdit>>> FParyCisn;
    bool FCisnSync = false;
    QLabel* FOstatniaEtykCisn = nullptr;
    QLineEdit* FArmDruga = nullptr;
    QLabel* FArmEtykDruga = nullptr;
    QVector<int> FOstatniDodany;
    bool FPanuje = false;
    int FPanX = 0, FPanY = 0;
    int FArmCzeka = -1, FMenuOdc = -1, FMenuArmIdx = -1, FHovO = -1, FHovW = -1, FCiagnieW = -1, FCiagnieArmO = -1,
        FCiagnieArmI = -1, FCiagEtykW = -1, FCiagEtykO = -1, FCiagNot = -1, FZaznEtykW = -1, FZaznEtykO = -1;
    QString FBuforDl;                // length typed while routing
    bool FSkos = false;              // Shift held at the last press or move
    int FMenuX = 0, FMenuY = 0;
    int FCiagSX = 0, FCiagSY = 0;
    TCiagWezlowRV FCiag;                          // the nodes a drag moves, their records at the press
    QVector<int>& FCiagWez = FCiag.Wez;
    QVector<TWezelRV>& FCiagPoz = FCiag.Poz;
    int FCiagEtykSX = 0, FCiagEtykSY = 0, FCiagEtykBX = 0, FCiagEtykBY = 0;   // press point, label offset then
    int FCiagNotSX = 0, FCiagNotSY = 0;           // press point
    double FCiagNotBX = 0, FCiagNotBZ = 0;        // the note's X and Z then [m]
    TSchowekRV FSchowek;                          // the window's clipboard, lost with it
    TWezlyTab& FSchowekWez = FSchowek.Wez;
    TOdcinkiTab& FSchowekOdc = FSchowek.Odc;
    int& FIleWklejen = FSchowek.IleWklejen;
    bool FRamka = false;
    int FRamkaX0 = 0, FRamkaY0 = 0, FRamkaX1 = 0, FRamkaY1 = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Odswiez();   // fitting list, status line, repaint
    void ZbudujKontrolki();
    void UstawTeksty();
    void UstawIkony();
    bool FLiczy = false;
    bool FZamkniete = false;
    // The key event last seen, so that a key passed on to parents is handled once.
    const QEvent* FOstatniKlawisz = nullptr;
    quint64 FOstatniCzas = 0;
    QPointer<QWidget> FOstatniOdbiorca;
};

// The editor window while it is open.
extern TForm60* Form60;

// A word-wrapped label at the given bounds, for the editor's code-built dialogs.
QLabel* UtworzEtykiete(QObject* owner, QWidget* parent, int left, int top, int width, int height, const QString& text);

}  // namespace network
