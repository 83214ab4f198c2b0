// Main window: the chart project commands of the File menu — new chart, open,
// save, save as, save as picture, print set-up and print — and the point-list
// export. Each asks its question or file name here and hands the path to the
// chart's project routines; the file dialogs start where the command says and
// the process's current folder is put back afterwards.
#include "mainwindow/ui/main_window.h"
#include "shell/ui/window_helpers.h"

#include "analysis/block_diagram_state.h"
#include "chart/chart_document.h"
#include "chart/chart_project.h"
#include "chart/chart_settings.h"
#include "chart/drawing_layer.h"
#include "chart/point_labels.h"
#include "chart/refresh.h"
#include "climate/extreme_points.h"
#include "dialogs/flow_choice.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/slope_line_definition_window.h"
#include "dialogs/ui/process_definition_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/process_list_window.h"
#include "dialogs/ui/coil_calculator_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// The printer the print set-up chooses and the print uses.
QPrinter& Drukarka()
{
    // Built at the first call, because QPrinter needs the application object to exist, and kept
    // until the program ends. Choices made in the page set-up therefore hold for later prints of
    // the same run.
    static QPrinter drukarka(QPrinter::HighResolution);
    return drukarka;
}

// Puts the process's current folder back when the command ends.
class PrzywrocFolder {
public:
    // Takes the folder at construction, so the object must be declared before QDir::setCurrent is
    // called. The destructor then restores it on early returns too.
    PrzywrocFolder() : folder_(QDir::currentPath()) {}
    ~PrzywrocFolder() { QDir::setCurrent(folder_); }
    PrzywrocFolder(const PrzywrocFolder&) = delete;
    PrzywrocFolder& operator=(const PrzywrocFolder&) = delete;

private:
    QString folder_;
};

QString FolderDokumentow()
{
    // Qt gives an empty string when it cannot determine the documents folder.
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return d.isEmpty() ? QDir::homePath() : d;
}

// The unsaved-changes question has no built-in text: the language file gives it.
QString PytanieOZmianach() { return core::TekstJezyka(116, QString()); }

// Empties the controls of another window, found by their names.
void Wyczysc(QObject* okno, std::initializer_list<const char*> nazwy)
{
    if (!okno) return;
    for (const char* n : nazwy) {
        // A name that is not found gives null, the casts of null give null, and the loop goes on,
        // so a missing control is no error. A control of a type other than these three keeps its
        // content.
        QObject* o = okno->findChild<QObject*>(QString::fromLatin1(n));
        if (auto* e = qobject_cast<QLineEdit*>(o)) e->clear();
        else if (auto* l = qobject_cast<QListWidget*>(o)) l->clear();
        else if (auto* c = qobject_cast<QComboBox*>(o)) c->clear();
    }
}

// The point tree and the lists and fields of the point and process windows
// that show the chart's tables, emptied for a new or opened chart.
void WyczyscListyIPola(QTreeView* drzewo, bool poleWezownicy)
{
    QStandardItemModel& model = DrzewoPunktow();
    // Removing the rows keeps the model's column headers, which clear() would drop as well.
    model.removeRows(0, model.rowCount());
    if (drzewo) drzewo->setCurrentIndex({});
    WyczyscListePunktowForm31();
    Wyczysc(Form31, {"ListBox1"});
    Wyczysc(Form32, {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "CheckListBox1"});
    Wyczysc(Form2, {"ListBox1", "ListBox2", "ListBox3", "CheckListBox1"});
    Wyczysc(Form30, {"Edit1", "Edit2", "Edit3"});
    Wyczysc(Form29, {"Edit1"});
    // A new chart passes true and also empties Edit1 of Form3 and the fields of Form40. Opening a
    // chart and WyczyscListyWykresu pass false and leave those as they are.
    if (poleWezownicy) {
        Wyczysc(Form3, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"});
        Wyczysc(Form40, {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit10", "Edit11"});
    } else {
        Wyczysc(Form3, {"Edit2", "Edit3", "Edit4", "Edit5"});
    }
}

}  // namespace

void TForm25::WyczyscListyWykresu()
{
    WyczyscTabeleWykresu();
    WyczyscListyIPola(TreeView1, false);
}

void TForm25::Nowy1Click()
{
    // Only a changed chart asks, and a refusal returns before anything is touched. Without a
    // Pytanie handler the command goes on unasked.
    if (WykresZmieniony && Pytanie && !Pytanie(QStringLiteral("VY GRAF INFO"), PytanieOZmianach())) return;
    analysis::ZresetujStanSchematu();
    dialogs::WyborPrzeplywu::instancja().UstawObjetosc(true);
    NowyWykresProjektu();
    OdswiezListeStref();
    WyczyscListyIPola(TreeView1, true);
    UstawDostepnosc(Wspkierunkowyprzemiany1, false);
    climate::OdswiezPunktyEkstremalne();
    FormActivate();
}

void TForm25::Otwrz1Click()
{
    if (WykresZmieniony && Pytanie && !Pytanie(QStringLiteral("VY GRAF INFO"), PytanieOZmianach())) return;
    PrzywrocFolder folder;
    QDir::setCurrent(FolderDokumentow());
    const QString sciezka = WybierzPlik ? WybierzPlik(0, FolderDokumentow()) : QString();
    if (sciezka.isEmpty()) return;

    // Emptied only once a path is chosen, so a cancelled dialog leaves the lists as they were.
    WyczyscListyIPola(TreeView1, false);
    QString blad;
    const bool wczytano = OtworzWykresProjektu(sciezka, &blad);
    // Refreshed before the result is tested, so the zone list is brought up to date after a failed
    // read too.
    OdswiezListeStref();
    if (!wczytano) {
        if (Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
        return;
    }
    if (auto* e = Form26 ? Form26->findChild<QLineEdit*>(QStringLiteral("Edit1")) : nullptr)
        e->setText(UstawieniaWykresu.Edit1);
    {
        // Without the blocker setValue would emit valueChanged, and whatever is connected to it
        // would run as if the user had changed the pressure.
        const QSignalBlocker cisza(UpDown1);
        UpDown1->setValue(StanOknaGlownego.CisnienieHPa);
    }
    dialogs::WyborPrzeplywu::instancja().UstawObjetosc(true);
    OdswiezListyPunktow();
    // Points are counted from 1. The count is tested first, so the name of point 1 is read only
    // when there is such a point.
    UstawDostepnosc(Wspkierunkowyprzemiany1, IlePunktow > 0 && !Wykres.Punkty[1].Nazwa.isEmpty());
    FormActivate();
}

void TForm25::Zapisz1Click()
{
    {
        PrzywrocFolder folder;
        QDir::setCurrent(FolderDokumentow());
        const QString sciezka = WybierzPlik ? WybierzPlik(1, FolderDokumentow()) : QString();
        if (!sciezka.isEmpty()) {
            QString blad;
            if (!ZapiszWykresProjektu(sciezka, UstawieniaWykresu.Edit1, true, &blad) && Komunikat)
                Komunikat(QStringLiteral("VY GRAF"), blad);
        }
        // Runs before the folder is put back, and also after a cancelled dialog or a failed save.
        ZapiszUstawienia();
    }
    setWindowTitle(TytulOknaGlownego());
}

void TForm25::ZaClick()
{
    // A chart with no file yet takes the path of Zapisz1Click, which asks for a name; otherwise
    // the known file is written without a dialog.
    if (PlikWykresu.isEmpty()) {
        Zapisz1Click();
        return;
    }
    QString blad;
    if (!ZapiszWykresProjektu(PlikWykresu, UstawieniaWykresu.Edit1, false, &blad) && Komunikat)
        Komunikat(QStringLiteral("VY GRAF"), blad);
}

namespace {

// The chart picture with the two caption lines of a chart without processes,
// written at the logo's place.
QImage ObrazDoWydruku(const TForm25& okno)
{
    // The captions are drawn into a copy, so they reach the file or the paper but not the chart on
    // the screen.
    QImage obraz = ObrazWykresu.copy();
    if (IlePrzemian == 0 && okno.Image5 && okno.Image1) {
        // Image1 shows the chart picture unscaled from its top left corner (the refresh gives it
        // the picture's size), so a position in Image1 is also a pixel position in the picture.
        const QPoint logo = MapujMiedzyKontrolkami(okno.Image5, okno.Image1, QPoint(0, 0));
        DopiszPodpisWykresu(obraz, logo, TytulPodpisuWykresu(), CisnienieBarometryczne);
    }
    return obraz;
}

}  // namespace

void TForm25::Zapiszjakoobraz1Click()
{
    {
        PrzywrocFolder folder;
        // Taken before the dialog opens: its event loop can let the chart be redrawn, and the file
        // should hold the chart as it was at the command.
        const QImage obraz = ObrazDoWydruku(*this);
        const QString sciezka = WybierzPlik ? WybierzPlik(2, QDir::currentPath()) : QString();
        if (!sciezka.isEmpty()) {
            QString blad;
            if (!ZapiszObrazBMP(obraz, sciezka, &blad) && Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
        }
    }
    FormActivate();
}

void TForm25::Ustawieniawydruku1Click()
{
    // The dialog changes the shared printer itself, whose page layout also shapes the PDF page
    // written when there is no printer.
    QPageSetupDialog okno(&Drukarka(), this);
    okno.setObjectName(QStringLiteral("UstawieniaWydruku"));
    okno.exec();
}

void TForm25::Drukuj1Click()
{
    DrukujObrazWykresu(ObrazDoWydruku(*this), 100);
    FormActivate();
}

void TForm25::DrukujObrazWykresu(const QImage& obraz, int procent)
{
    const bool jestDrukarka = JestDrukarka ? JestDrukarka() : !QPrinterInfo::availablePrinters().isEmpty();
    if (!jestDrukarka) {
        // No printer set up: the same page goes into a PDF file the user names.
        PrzywrocFolder folder;
        const QString sciezka = WybierzPlik ? WybierzPlik(4, FolderDokumentow()) : QString();
        QString blad;
        // An empty path means the user cancelled: nothing is written and no message appears.
        if (!sciezka.isEmpty() && !ZapiszObrazPDF(obraz, Drukarka().pageLayout(), procent, sciezka, &blad) && Komunikat)
            Komunikat(QStringLiteral("VY GRAF"), blad);
        return;
    }
    // Each override cursor needs exactly one restore, so no return may be added between here and
    // restoreOverrideCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter& drukarka = Drukarka();
    QPainter p;
    bool wydrukowano = false;
    // A null picture or a printer that does not start leaves wydrukowano false and leads to the
    // message below. The result of end() counts as well, since the job is finished there.
    if (!obraz.isNull() && p.begin(&drukarka)) {
        const QRect miejsce = DopasowanieWydruku(obraz.size(), QSize(drukarka.width(), drukarka.height()), procent);
        p.drawImage(miejsce, obraz);
        wydrukowano = p.end();
    }
    QApplication::restoreOverrideCursor();
    if (!wydrukowano && Komunikat)
        Komunikat(QStringLiteral("VY GRAF"), core::CzyPolski() ? QStringLiteral("Nie udało się wydrukować wykresu.")
                                                        : QStringLiteral("The chart could not be printed."));
}

void TForm25::Eksportujwartocipunktwdoplikutxt1Click()
{
    PrzywrocFolder folder;
    const QString sciezka = WybierzPlik ? WybierzPlik(3, QDir::currentPath()) : QString();
    if (sciezka.isEmpty()) return;
    QString blad;
    if (!EksportujDrzewoPunktow(DrzewoPunktow(), sciezka, &blad) && Komunikat) Komunikat(QStringLiteral("VY GRAF"), blad);
}

// The numbers are those the commands pass to WybierzPlik: 0 opens a chart, 1 saves one, 2 saves a
// BMP picture, 4 a PDF; 3 has no case of its own and gets the text filter from default. A new kind
// needs its own case, or it is offered as text.
QString TForm25::OknoPliku(int rodzaj, const QString& folder)
{
    QFileDialog okno(this);
    okno.setObjectName(QStringLiteral("OknoPliku"));
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setDirectory(folder);
    const bool zapis = rodzaj != 0;
    okno.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFiles lets several files be marked when opening, but only the first of them is
    // returned below.
    okno.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
    switch (rodzaj) {
    case 0:
    case 1:
        okno.setNameFilter(QStringLiteral("Pliki VY GRAF (*.vyc)"));
        // Added when the typed name has no extension: "plan" becomes "plan.vyc".
        okno.setDefaultSuffix(QStringLiteral("vyc"));
        break;
    case 2:
        okno.setNameFilter(QStringLiteral("Pliki graficzne (*.bmp)"));
        okno.setDefaultSuffix(QStringLiteral("bmp"));
        break;
    case 4:
        okno.setWindowTitle(core::CzyPolski() ? QStringLiteral("Brak drukarki: zapisz wykres jako plik PDF")
                                              : QStringLiteral("No printer: save the chart as a PDF file"));
        okno.setNameFilter(QStringLiteral("PDF (*.pdf)"));
        okno.setDefaultSuffix(QStringLiteral("pdf"));
        break;
    default:
        okno.setNameFilter(QStringLiteral("Pliki *.txt (*.txt)"));
        okno.setDefaultSuffix(QStringLiteral("txt"));
        break;
    }
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    return okno.selectedFiles().first();
}
