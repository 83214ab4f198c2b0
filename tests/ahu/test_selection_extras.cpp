// The AHU window's button-bar extras offscreen: the export menu and the
// workbook report, the hand-over to the energy calculator, the window picture
// with the shared counter, the video manual, the field colours and the flow
// animation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "ahu/ui/ahu_windows.h"
#include "ahu/window_extras.h"
#include "common/tours_shown.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "core/screenshot_counter.h"
#include "dialogs/ui/dialog_support.h"
#include "energy/shared_values.h"
#include "energy/ui/energy_windows.h"
#include "platform/settings_store.h"
#include "shell/ui/image_cache.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"
#include "reports/ui/export_helpers.h"

namespace ahu::test {
namespace {

// Whatever would stop an offscreen run, such as messages, questions, links and modal windows, is
// replaced by a recorder that the tests read afterwards. Settings and temporary files go to
// folders that live as long as one test.
class DodatkiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(2);
        energy::CisnienieObliczen = 101325;
        // Redirected before the window exists, so that colours stored on the machine running the
        // tests cannot reach it.
        platform::SetSettingsFolders(ustawienia.path(), maszyna.path());
        testhelpers::TouryJuzPokazane();
        // Qt takes its temporary folder from TMPDIR on Unix, so pictures and reports land in tmp,
        // where the tests look for them.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        glowne = new QWidget;
        auto* l18 = new QLabel(QStringLiteral("1013,25"), glowne);
        l18->setObjectName("Label18");
        okno = new TForm14(glowne);
        Form14 = okno;
        energy::Form21 = kze = new energy::TForm21(glowne);
        okno->PokazKomunikat = [this](const TKomunikatKCW& k) { komunikaty.push_back(k); };
        // The question is recorded and answered with odpowiedz, which a test sets to false to play
        // Cancel or No.
        okno->PytanieOKAnuluj = [this](const QString&, const QString& t) {
            pytania << t;
            return odpowiedz;
        };
        okno->PytanieTakNie = okno->PytanieOKAnuluj;
        okno->OtworzAdres = [this](const QUrl& u) { otwarte << u; };
        okno->PokazModalnie = [this](QDialog* d) { pokazane << d; };
        // The tests start from a calculated window, with results in its fields.
        okno->Kalkulator.Button1Click();
    }
    void TearDown() override
    {
        delete glowne;
        Form14 = nullptr;
        energy::Form21 = nullptr;
        // An unset variable and an empty one both read as empty, so bylTmp tells them apart and an
        // unset TMPDIR is removed again.
        if (bylTmp) qputenv("TMPDIR", staryTmp);
        else qunsetenv("TMPDIR");
        platform::SetSettingsFolders({}, {});
        core::InterfaceState::instance().setLanguageNumber(1);
    }
    template <class T = QWidget>
    T* K(const char* n)
    {
        // The cast gives null when the control is missing or of another type.
        return qobject_cast<T*>(okno->Kontrolka(QLatin1String(n)));
    }
    QColor Tlo(int n) { return okno->Edit(n)->palette().color(QPalette::Base); }

    QTemporaryDir tmp, ustawienia, maszyna;
    // Member initialisers run before SetUp, so these two hold the value from before TMPDIR was
    // changed.
    const QByteArray staryTmp = qgetenv("TMPDIR");
    const bool bylTmp = qEnvironmentVariableIsSet("TMPDIR");
    QWidget* glowne = nullptr;
    TForm14* okno = nullptr;
    energy::TForm21* kze = nullptr;
    std::vector<TKomunikatKCW> komunikaty;
    QStringList pytania;
    bool odpowiedz = true;
    QList<QUrl> otwarte;
    QList<QDialog*> pokazane;
};

TEST_F(DodatkiTest, ButtonCaptionsAndArrowSizes)
{
    EXPECT_EQ(K<QPushButton>("BitBtn5")->text(), "K.Z.E");
    EXPECT_EQ(K<QPushButton>("BitBtn14")->text().trimmed().isEmpty(), false);
    const std::pair<const char*, QSize> strzalki[] = {
        {"BitBtn7", {70, 33}}, {"BitBtn8", {70, 33}}, {"BitBtn9", {35, 73}}};
    for (const auto& [n, r] : strzalki) EXPECT_EQ(K(n)->size(), QSize(okno->Skaluj(r.width()), okno->Skaluj(r.height()))) << n;
    // The offset of 68 is added before scaling. Scaling the two parts separately could differ by a
    // pixel through rounding.
    EXPECT_EQ(K("BitBtn9")->x(), okno->Skaluj(okno->Kalkulator.M["GroupBox4"].Left + 68));
    EXPECT_EQ(okno->Timer1->interval(), 15);
}

TEST_F(DodatkiTest, PicturesGoThroughTheImageCacheAndHintsStay)
{
    for (const char* n : {"Image1", "Image9"}) {
        auto* obraz = K<TImage>(n);
        ASSERT_NE(obraz, nullptr) << n;
        ASSERT_NE(ImageCacheEntry(obraz), nullptr) << n;
        EXPECT_EQ(obraz->pixmap().size(), obraz->size()) << n;
    }
    // The cross-flow exchanger's picture replaces the wheel's and is rendered at the control's size.
    const qint64 przed = K<TImage>("Image1")->pixmap().cacheKey();
    K<QRadioButton>("RadioButton6")->setChecked(true);
    EXPECT_NE(K<TImage>("Image1")->pixmap().cacheKey(), przed);
    EXPECT_EQ(K<TImage>("Image1")->pixmap().size(), K("Image1")->size());
    EXPECT_EQ(K("Edit16")->toolTipDuration(), 50000);
}

TEST_F(DodatkiTest, HandOverFillsTheEnergyCalculatorAndShowsIt)
{
    auto& M = okno->Kalkulator.M;
    M.SetText("Edit50", "13,5");
    M.SetText("Edit34", "70");
    M.SetText("Edit36", "20");
    // Cleared first, so that the tick found at the end must come from the hand-over.
    kze->CheckBox[15]->setChecked(false);
    QStringList obrazy;
    // The names of the scheme pictures are noted before and after; a difference proves that the
    // box's handler ran and not just its tick.
    for (int i = 2; i <= 18; ++i) obrazy << kze->ObrazSchematu(i);
    const struct {
        bool odzysk, mieszanie;
        const char *e7, *e27;
    } przypadki[] = {{false, true, "0", "20"}, {true, false, "70", "0"}};
    // A section that is switched off hands over 0 even though its field holds a number. Recovery
    // goes to fields 7 and 12, the share in Edit36 to field 27.
    for (const auto& p : przypadki) {
        M.SetChecked("CheckBox1", p.odzysk);
        M.SetChecked("CheckBox2", p.mieszanie);
        M.SetChecked("CheckBox3", true);
        // The values are entered again after the switches, so a 0 on the other side comes from the
        // switch and not from an empty field.
        M.SetText("Edit34", "70");
        M.SetText("Edit36", "20");
        K<QPushButton>("BitBtn5")->click();
        EXPECT_EQ(kze->PoleEdycji(7)->text(), p.e7);
        EXPECT_EQ(kze->PoleEdycji(12)->text(), p.e7);
        EXPECT_EQ(kze->PoleEdycji(8)->text(), "13,5");
        EXPECT_EQ(kze->PoleEdycji(27)->text(), p.e27);
    }
    // The heater box is ticked, and its own handler redrew the scheme.
    EXPECT_TRUE(kze->CheckBox[15]->isChecked());
    QStringList poTym;
    for (int i = 2; i <= 18; ++i) poTym << kze->ObrazSchematu(i);
    EXPECT_NE(poTym, obrazy);
    // Two clicks show the same window twice; no second calculator is created.
    EXPECT_EQ(pokazane, (QList<QDialog*>{kze, kze}));
}

TEST_F(DodatkiTest, PictureSharesTheCounterAndReplacesAPlantedLink)
{
    core::ZerujLicznikZrzutow();
    // Four numbers are used up, so the window's picture gets 5 and is named KCW5.jpg.
    for (int i = 0; i < 4; ++i) core::NastepnyNumerZrzutu();  // the chart saved vy4.jpg
    const QString cel = QDir(tmp.path()).filePath("cel.txt");
    QFile f(cel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("cel");
    f.close();
    const QString plik = QDir(tmp.path()).filePath("KCW5.jpg");
    // The link sits at exactly the name the next picture will take. Writing through it would
    // overwrite cel.txt.
    ASSERT_TRUE(QFile::link(cel, plik));
    okno->show();
    K<QPushButton>("BitBtn14")->click();
    EXPECT_TRUE(komunikaty.empty());
    // The link itself was replaced by a regular file, and cel.txt keeps its content, as checked
    // below.
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    QFile jpg(plik);
    ASSERT_TRUE(jpg.open(QIODevice::ReadOnly));
    // FF D8 FF are the first bytes of a JPEG file.
    EXPECT_TRUE(jpg.read(3).startsWith("\xFF\xD8\xFF"));
    QFile c(cel);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), "cel");
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_TRUE(pytania[0].contains("KCW5.jpg"));
    EXPECT_EQ(otwarte, QList<QUrl>{QUrl::fromLocalFile(QDir::toNativeSeparators(tmp.path() + "/KCW5.jpg"))});

    // Cancel opens nothing; without a temporary folder nothing is written.
    odpowiedz = false;
    K<QPushButton>("BitBtn14")->click();
    EXPECT_EQ(otwarte.size(), 1);
    // The picture is saved before the question, so Cancel still leaves KCW6.jpg and uses up its
    // number.
    EXPECT_TRUE(QFileInfo::exists(QDir(tmp.path()).filePath("KCW6.jpg")));
    qputenv("TMPDIR", QFile::encodeName(tmp.filePath("brak")));
    K<QPushButton>("BitBtn14")->click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].Tekst.contains("TMPDIR")) << komunikaty[0].Tekst.toStdString();
    // The missing folder is reported, not created.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("brak")));
    okno->hide();
}

TEST_F(DodatkiTest, VideoManualOpensOnlyAWebAddressOnTheSecondLine)
{
    // These hooks are globals of the dialogs module, and their replacements refer to locals of
    // this test, so they must be put back at the end. The checks in between use EXPECT, since a
    // failing ASSERT would return before that.
    const auto sonda0 = dialogs::SondaInternetuPomocy;
    const auto pobierz0 = dialogs::PobierzListePomocy;
    const auto otworz0 = dialogs::OtworzLinkPomocy;
    const auto komunikat0 = dialogs::KomunikatDialogu;
    QStringList tytuly, linki, zdalne;
    QByteArray lista;
    dialogs::KomunikatDialogu = [&](const QString& tytul, const QString&, bool) {
        tytuly << tytul;
        return true;
    };
    dialogs::OtworzLinkPomocy = [&](const QUrl& u) { linki << u.toString(); };
    // Plays the download by writing the case's list to the local path, and reports success when
    // all of it was written.
    dialogs::PobierzListePomocy = [&](const QString& zdalny, const QString& lokalny) {
        zdalne << zdalny;
        QFile f(lokalny);
        return f.open(QIODevice::WriteOnly) && f.write(lista) == lista.size();
    };
    // The link is taken from the second line: an address on the first opens nothing, and neither
    // does a file: address on the second.
    const struct {
        bool online;
        const char* lista;
        const char* link;  // empty: nothing opens
    } przypadki[] = {
        {false, "", ""},
        {true, "https://example.org/jedna\n", ""},
        {true, "naglowek\nhttps://example.org/kcw\n", "https://example.org/kcw"},
        {true, "naglowek\nfile:///etc/passwd\n", ""},
    };
    for (const auto& p : przypadki) {
        tytuly.clear();
        linki.clear();
        zdalne.clear();
        lista = p.lista;
        dialogs::SondaInternetuPomocy = [online = p.online] { return online; };
        K<QPushButton>("SpeedButton2")->click();
        EXPECT_EQ(linki, *p.link ? QStringList{p.link} : QStringList{}) << p.lista;
        // Language 2 asks for the English list. Offline, a message appears instead.
        if (p.online) EXPECT_EQ(zdalne, QStringList{"/Linki/link_YoutubeEN.txt"});
        else EXPECT_EQ(tytuly, QStringList{"VY GRAF INFO"});  // line 296: no connection
    }
    dialogs::SondaInternetuPomocy = sonda0;
    dialogs::PobierzListePomocy = pobierz0;
    dialogs::OtworzLinkPomocy = otworz0;
    dialogs::KomunikatDialogu = komunikat0;
}

TEST_F(DodatkiTest, ColoursDefaultNoKeepsYesStoresForTheNextShow)
{
    okno->show();
    // Edit40 is a field for typing, Edit1 one for results; the two kinds have separate colours.
    EXPECT_EQ(Tlo(40), QColor(0, 255, 0));
    EXPECT_EQ(Tlo(1), QColor(255, 0, 0));
    EXPECT_EQ(okno->Edit(40)->palette().color(QPalette::Text), QColor(Qt::black));
    okno->hide();

    const QColor nowe[4] = {Qt::yellow, Qt::blue, Qt::cyan, Qt::white};
    int i = 0;
    okno->UruchomDialogKoloru = [&](QColorDialog& d) {
        // The dialogs come in a fixed order: the first colour is the background of typed fields,
        // the third that of results, the fourth the result text. The remainder restarts the table
        // for the second run.
        d.setCurrentColor(nowe[i++ % 4]);
        return true;
    };
    odpowiedz = false;
    okno->SpeedButton5Click();
    EXPECT_EQ(i, 4);
    // Answering No still leads through the four dialogs, with one message for each, but changes
    // neither the fields nor the settings.
    ASSERT_EQ(komunikaty.size(), 4u);
    EXPECT_EQ(komunikaty[0].Linia, 2199);
    EXPECT_EQ(komunikaty[3].Linia, 2205);
    EXPECT_EQ(okno->FUserBackColor, QColor(0, 255, 0));
    EXPECT_EQ(Tlo(40), QColor(0, 255, 0));
    EXPECT_FALSE(platform::SettingsStore().KeyExists(kKluczKolorowKCW));

    odpowiedz = true;
    okno->SpeedButton5Click();
    EXPECT_EQ(Tlo(40), QColor(Qt::yellow));
    EXPECT_EQ(Tlo(1), QColor(Qt::cyan));
    // Edit70 is left out of the colouring.
    EXPECT_EQ(okno->Edit(70)->palette().color(QPalette::Base) == QColor(Qt::yellow), false);
    EXPECT_EQ(WczytajKoloryKCW().CalcFont, QColor(Qt::white));

    // The next show loads them.
    okno->FUserBackColor = Qt::gray;
    okno->show();
    EXPECT_EQ(okno->FUserBackColor, QColor(Qt::yellow));
    okno->hide();
}

TEST_F(DodatkiTest, AnimationShowsArrowsRunsTheTimerAndMovesOnlyThem)
{
    auto* c = okno->CheckBox17;
    // Ticking and unticking makes the handler run, so the hidden arrows are its work and not just
    // the initial state.
    c->setChecked(true);
    K<QCheckBox>("CheckBox2")->setChecked(true);
    c->setChecked(false);
    EXPECT_FALSE(okno->Timer1->isActive());
    // isHidden reads the arrow's own flag. The window is not shown here, so isVisible would be
    // false in either case.
    for (const char* n : {"BitBtn7", "BitBtn8", "BitBtn9"}) EXPECT_TRUE(K(n)->isHidden()) << n;
    c->setChecked(true);
    EXPECT_TRUE(okno->Timer1->isActive());
    for (const char* n : {"BitBtn7", "BitBtn8", "BitBtn9"}) EXPECT_FALSE(K(n)->isHidden()) << n;

    okno->Kalkulator.M.SetText("Edit36", "0");
    const QPoint b9 = K("BitBtn9")->pos();
    const QPoint b7 = K("BitBtn7")->pos();
    const QString e1 = okno->Edit(1)->text();
    // One step is made by a direct call; no event loop runs, so the timer adds none of its own.
    okno->Timer1Timer();
    EXPECT_EQ(K("BitBtn9")->pos(), b9);  // no recirculation: it stands
    EXPECT_EQ(K("BitBtn7")->pos().x(), b7.x() + okno->Skaluj(5));
    EXPECT_EQ(okno->Edit(1)->text(), e1);
    okno->Kalkulator.M.SetText("Edit36", "30");
    okno->Timer1Timer();
    // With a share of 30 the arrow climbs by one scaled pixel; y grows downwards, hence the minus.
    EXPECT_EQ(K("BitBtn9")->pos().y(), b9.y() - okno->Skaluj(1));
    c->setChecked(false);
}

TEST_F(DodatkiTest, ExportMenuSpreadsheetOrExcelMissingAndTheWorkbook)
{
    const auto menu0 = reports::PokazMenuEksportu;
    const auto app0 = platform::DomyslnaAplikacja;
    const auto otworz0 = reports::OtworzDokument;
    const auto pokaz0 = reports::PokazOknoNaglowka;
    int wybor = 1, naglowki = 0;
    QStringList dokumenty;
    // Picks the menu entry by its position, counted from 1, without showing the menu.
    reports::PokazMenuEksportu = [&](QMenu& m, const QPoint&) { return m.actions().value(wybor - 1); };
    reports::PokazOknoNaglowka = [&] { ++naglowki; };
    reports::OtworzDokument = [&](const QString& p) { dokumenty << p; };
    QString aplikacja;
    // The variable is captured by reference, so setting aplikacja later is enough to make an
    // application appear.
    platform::DomyslnaAplikacja = [&](const QString&) { return aplikacja; };

    // No spreadsheet application: line 2439.
    K<QPushButton>("SpeedButton1")->click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].Linia, 2439);
    EXPECT_EQ(komunikaty[0].Tytul, "VY GRAF INFO");
    EXPECT_EQ(naglowki, 0);
    // With one, the report header for code 14.
    aplikacja = "calc.desktop";
    K<QPushButton>("SpeedButton1")->click();
    EXPECT_EQ(naglowki, 1);
    EXPECT_EQ(reports::KodRaportu, 14);

    // The header dialog's run writes the workbook in the temporary folder and opens it.
    okno->CreateRaportKCWSI();
    ASSERT_EQ(dokumenty.size(), 1);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(dokumenty[0]).dir().canonicalPath(), QDir(tmp.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(dokumenty[0]).fileName(), "VY_GRAF_RAPORT-" + reports::ZnacznikCzasuRaportu + ".xlsx");
    EXPECT_TRUE(QFileInfo::exists(dokumenty[0]));
    // No temporary folder: a message, nothing written.
    qputenv("TMPDIR", QFile::encodeName(tmp.filePath("brak")));
    okno->CreateRaportKCWSI();
    EXPECT_EQ(dokumenty.size(), 1);
    EXPECT_EQ(komunikaty.size(), 2u);

    reports::PokazMenuEksportu = menu0;
    platform::DomyslnaAplikacja = app0;
    reports::OtworzDokument = otworz0;
    reports::PokazOknoNaglowka = pokaz0;
    reports::KodRaportu = 0;
}

TEST_F(DodatkiTest, PdfReportAsksTheDetailsWritesThemBackAndOpensTheFile)
{
    const auto dialog0 = reports::UruchomDialogRaportu;
    const auto otworz0 = reports::OtworzDokument;
    const auto pauza0 = reports::PauzaPlikuPdf;
    reports::NaglowekRaportu = {"Hala", "Firma", "Jan"};
    const QString pdf = QDir(tmp.path()).filePath("kcw.pdf");
    QStringList proponowane, dokumenty;
    bool anuluj = false;
    // The report opens two dialogs through this one hook: the cast recognises the file dialog, and
    // anything else is the details window.
    reports::UruchomDialogRaportu = [&](QDialog& d) {
        if (anuluj) return int(QDialog::Rejected);
        if (auto* f = qobject_cast<QFileDialog*>(&d)) {
            proponowane << f->selectedFiles().value(0);
            f->selectFile(pdf);
            return int(QDialog::Accepted);
        }
        // The details come prefilled from the report header; the project is changed.
        EXPECT_EQ(d.findChild<QLineEdit*>("Edit1")->text(), "Hala");
        EXPECT_EQ(d.findChild<QLineEdit*>("Edit3")->text(), "Firma");
        d.findChild<QLineEdit*>("Edit1")->setText("Hala B");
        return int(QDialog::Accepted);
    };
    reports::OtworzDokument = [&](const QString& p) { dokumenty << p; };
    // The wait for the file is replaced by nothing, so the test does not stand still.
    reports::PauzaPlikuPdf = [](int) {};
    okno->RaportPdfKCW();
    // The edited project goes back into the shared header, and the investor, left alone, survives.
    EXPECT_EQ(reports::NaglowekRaportu.Projekt, "Hala B");
    EXPECT_EQ(reports::NaglowekRaportu.Inwestor, "Firma");
    ASSERT_EQ(proponowane.size(), 1);
    EXPECT_TRUE(QFileInfo(proponowane[0]).fileName().startsWith("VY-GRAF_KCW_")) << proponowane[0].toStdString();
    EXPECT_EQ(dokumenty, QStringList{pdf});
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // Cancelled details: no file, nothing opened.
    QFile::remove(pdf);
    anuluj = true;
    okno->RaportPdfKCW();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(dokumenty.size(), 1);
    reports::UruchomDialogRaportu = dialog0;
    reports::OtworzDokument = otworz0;
    reports::PauzaPlikuPdf = pauza0;
    reports::NaglowekRaportu = {};
}

}  // namespace
}  // namespace ahu::test
