// The editor window headless, driven through its handlers: what it shows when
// it opens, its texts in both languages, the top panel following the window's
// width, the status line, the pressure pairs, reading the fields back on close,
// the view kept between openings, recalculation on opening, and a calculation
// cancelled from its progress dialog.
#include "network/ui/network_editor_window.h"

#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/ui/pipe_calculator_window.h"
#include "model_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace network;

namespace {

// Opens the editor window on a prepared global model and checks what it shows, what it writes back
// and what it leaves alone. Each test sets the model or the view globals first, calls Otworz, and
// then uses the window's handlers and public controls directly. The view, the results and the
// Form60 pointer are shared globals, so values survive from one window to the next within a test,
// and several tests depend on that. SetUp fixes the view before each test, and TearDown clears the
// calculation hook before the model is put away.
class EditorWindow : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
    }
    void TearDown() override
    {
        // The hook is static and its lambda refers to locals of the test body, which are gone by
        // now.
        TForm60::PoStarcieObliczen = nullptr;
        ModelFixture::TearDown();
    }
    // The caller owns the window, so it lives as long as the returned pointer; a narrower width
    // makes the top panel wrap.
    std::unique_ptr<TForm60> Otworz(int szer = 1500)
    {
        auto f = std::make_unique<TForm60>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(szer, 860);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Source, a tee and two receivers, water.
    static void Siec()
    {
        // Indices 0 to 3 in this order. The receivers draw 2 and 1, so segment 0 from the source
        // carries 3 and segment 1 carries 2.
        const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4, rwOdplyw, 1);
        Rura(z, t);
        Rura(t, a);
        Rura(t, b);
    }
};

TEST_F(EditorWindow, OpensWithItsControlsTextsAndTabs)
{
    auto f = Otworz();
    // Looked up by objectName, so renaming a control in the window fails here with its name
    // printed.
    for (const char* n : {"PanelTop", "PaintBox1", "Splitter1", "PanelDol", "GridOdc", "GridSciezki", "GridTrysk",
                          "GridZest", "btnRysuj", "btnWskaz", "btnCofnij", "btnUsun", "btnWyczysc", "btnZoomFit",
                          "btnOblicz", "btnZapisz", "btnWczytaj", "btnZamknij", "btnPomoc", "btnPredkosci",
                          "btnWarunki", "btnTermika", "btnWykres", "btnRaport", "btnZastosuj", "btnBalans",
                          "btnRegulacja", "LabRho", "LabMu", "LabKryt", "LabSiatka", "LabPlyn", "LabTryb", "LabRys",
                          "LabWymiar", "LabD1", "LabAB", "LabHmax", "LabQ", "LabStatus", "edRho", "edMu", "edKryt",
                          "edSiatka", "edScianka", "edHmax", "edA", "edB", "edQ", "cbPlyn", "cbTryb", "cbKsztalt",
                          "cbWymiar", "cbDN", "chOtwarty", "chSsaca", "chKrytR", "chKrytV", "LabScianka",
                          "cbMaterial", "LabMaterial", "LabChrop", "edChrop"})
        EXPECT_NE(f->findChild<QWidget*>(n), nullptr) << n;
    EXPECT_EQ(f->objectName(), "Form60");
    EXPECT_TRUE(f->btnRysuj->isChecked());
    EXPECT_FALSE(f->btnWskaz->isChecked());
    EXPECT_TRUE(f->LabKryt->isHidden());
    EXPECT_EQ(f->edRho->text(), "998,2");
    EXPECT_EQ(f->edMu->text(), "0,001002");
    EXPECT_EQ(f->edKryt->text(), "150");
    EXPECT_EQ(f->edSiatka->text(), "0,5");
    EXPECT_EQ(f->edQ->text(), "0,500");
    EXPECT_EQ(f->LabQ->text(), "Q odbiornika [m³/h]");
    EXPECT_EQ(f->btnOblicz->text(), "Ponumeruj i oblicz --->");
    EXPECT_EQ(f->cbDN->itemText(0), "auto");
    EXPECT_EQ(f->cbMaterial->count(), 12);
    EXPECT_TRUE(f->chOtwarty->isChecked());
    EXPECT_TRUE(f->chKrytR->isChecked());
    EXPECT_TRUE(f->cbTryb->toolTip().contains("\r\n"));
    ASSERT_EQ(f->FZakladkiDol->count(), 4);
    EXPECT_EQ(f->FZakladkiDol->tabText(0), "Odcinki");
    EXPECT_EQ(f->FZakladkiDol->tabText(3), "Zestawienie");
    EXPECT_EQ(f->FZakladkiDol->currentIndex(), 0);
    EXPECT_EQ(f->GridTrysk->columnCount(), 9);
    EXPECT_EQ(f->GridZest->columnCount(), 5);
    EXPECT_FALSE(f->btnOblicz->icon().isNull());
    EXPECT_TRUE(f->LabStatus->text().startsWith("Kliknij na kartce")) << f->LabStatus->text().toStdString();

    // The language is switched with the first window still open; the second one is built
    // afterwards and must come up in English.
    English();
    auto e = Otworz();
    // Qt reads a single ampersand in a button's text as a shortcut mark, so the doubled one shows
    // as one.
    EXPECT_EQ(e->btnOblicz->text(), "Number && calculate --->");
    EXPECT_EQ(e->windowTitle(), "RUROVIA – piping editor (axonometry: lengths from the drawing)");
    EXPECT_EQ(e->FZakladkiDol->tabText(3), "Take-off");
}

TEST_F(EditorWindow, TopPanelFollowsTheWindowWidth)
{
    auto f = Otworz(1500);
    const int wysoki = f->PanelTop->height();
    const QRect z = f->btnZastosuj->geometry();
    // QRect::right() is x + width - 1, so adding 1 gives the outer edge, which has to leave 8
    // pixels free.
    EXPECT_LE(z.right() + 1, f->PanelTop->width() - 8);
    f->resize(800, 860);
    QApplication::processEvents();
    EXPECT_GT(f->PanelTop->height(), wysoki);
    const QRect z8 = f->btnZastosuj->geometry();
    // The button either fits before the margin or has been moved to the start of a row at x = 8.
    EXPECT_TRUE(z8.right() + 1 <= f->PanelTop->width() - 8 || z8.x() == 8);
    EXPECT_EQ(f->LabStatus->y(), z8.y() + 2 + 30);
    EXPECT_LE(f->btnZamknij->y(), 64);
}

TEST_F(EditorWindow, StatusLineCriteriaNoticeInRed)
{
    auto f = Otworz();
    // The normal colour depends on the platform's palette, so it is read and not written as a
    // constant.
    const QColor zwykly = f->LabStatus->palette().color(QPalette::WindowText);
    f->chKrytR->setChecked(false);
    f->chKrytV->setChecked(false);
    // Set by hand, without a calculation, so that the handler's dropping of the results can be
    // seen.
    InstalacjaPoliczona = true;
    f->KryteriaDoboruClick();
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_FALSE(f->edKryt->isEnabled());
    EXPECT_TRUE(f->LabStatus->text().startsWith("Oba kryteria doboru wyłączone"));
    EXPECT_EQ(f->LabStatus->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    f->chKrytV->setChecked(true);
    f->KryteriaDoboruClick();
    EXPECT_TRUE(KomunikatObliczen.isEmpty());
    EXPECT_EQ(f->LabStatus->palette().color(QPalette::WindowText), zwykly);
}

TEST_F(EditorWindow, PressurePairsFollowEachOtherAndEndWithTheirDialog)
{
    auto f = Otworz();
    auto* dialog = new QDialog(f.get());
    auto* kpa = new QLineEdit(dialog);
    kpa->setText("100");
    // One bar is 100 kPa: 100 gives 1,0000, 250 gives 2,5000, and 3 bar typed on the other side
    // gives 300,00.
    QLineEdit* bar = f->DodajPoleDrugiejJednostki(dialog, kpa, 100, 10, 80);
    EXPECT_EQ(bar->text(), "1,0000");
    EXPECT_EQ(f->FOstatniaEtykCisn->text(), "bar");
    kpa->setText("250");
    EXPECT_EQ(bar->text(), "2,5000");
    bar->setText("3");
    EXPECT_EQ(kpa->text(), "300,00");
    bar->setText(" ");
    EXPECT_EQ(kpa->text(), "");
    // The field is already empty here, and QLineEdit sends textChanged only on a change; without a
    // value first, the clearing would send nothing.
    kpa->setText("12");
    kpa->setText("");
    EXPECT_EQ(bar->text(), "");
    EXPECT_FALSE(f->FCisnSync);
    // Accepting must already drop the pair, while the dialog and its fields still exist; the label
    // pointer is checked only after the deletion.
    dialog->accept();
    EXPECT_TRUE(f->FParyCisn.isEmpty());
    delete dialog;
    EXPECT_EQ(f->FOstatniaEtykCisn, nullptr);
}

TEST_F(EditorWindow, ClosingReadsTheFieldsBack)
{
    // The first row shows the lower limit, where 0,05 is raised to 0.1. In the second, unreadable
    // text leaves the defaults 0.5 and 998.2. The third takes a dot as the decimal mark and
    // ignores spaces around the number.
    struct {
        const char *siatka, *rho;
        double krok, gestosc;
    } rows[] = {{"0,05", "1000,5", 0.1, 1000.5}, {"abc", "x", 0.5, 998.2}, {"1.5", " 2,25 ", 1.5, 2.25}};
    for (const auto& r : rows) {
        // Back to the defaults, or a row with unreadable text would keep the previous row's
        // values.
        Model = TModelRV{};
        auto f = Otworz();
        f->edSiatka->setText(r.siatka);
        f->edRho->setText(r.rho);
        f->close();
        EXPECT_DOUBLE_EQ(KrokSiatki, r.krok) << r.siatka;
        EXPECT_DOUBLE_EQ(GestoscPlynu, r.gestosc) << r.rho;
    }
}

TEST_F(EditorWindow, ViewIsKeptBetweenOpeningsAndPaintedWithLabels)
{
    Siec();
    {
        auto f = Otworz();
        // One wheel notch is 120 and zooms in from 1 to 1.15. The second call has its x to the
        // left of the picture, so it must be refused and leave the zoom alone.
        ASSERT_TRUE(f->FormMouseWheel(100, 100, 120));
        EXPECT_FALSE(f->FormMouseWheel(-5, 100, 120));
        f->ZacznijPrzesuwanie(10, 10);
        f->Przesuwaj(30, 5);
        f->ZakonczPrzesuwanie();
        f->close();
    }
    // Read after the first window is gone, so these are the values the next opening has to keep.
    const double z = ZoomWidoku;
    const int ox = OffsetXWidoku, oy = OffsetYWidoku;
    EXPECT_DOUBLE_EQ(z, 1.15);
    auto g = Otworz();
    EXPECT_DOUBLE_EQ(ZoomWidoku, z);
    EXPECT_EQ(OffsetXWidoku, ox);
    EXPECT_EQ(OffsetYWidoku, oy);
    // The picture and the label rectangles are filled by painting, so it is done before they are
    // read; there is one entry for each of the four nodes.
    g->PaintBox1Paint();
    EXPECT_EQ(g->Obraz().size(), g->PaintBox1->size());
    EXPECT_EQ(g->Prostokaty().EtykW.size(), 4);
    EXPECT_FALSE(g->Prostokaty().EtykW[0].Pusty());   // the source's label
    g->btnZoomFitClick();
    EXPECT_NE(ZoomWidoku, z);
    // Saves a picture for looking at only when the variable is set; the result of the test does
    // not depend on it.
    if (qEnvironmentVariableIsSet("VY_EDITOR_PNG")) g->grab().save(qEnvironmentVariable("VY_EDITOR_PNG") + "/window.png");
}

TEST_F(EditorWindow, OpeningRecalculatesOnlyACalculatedInstallation)
{
    Siec();
    ASSERT_TRUE(ObliczInstalacje());
    // A flow this network cannot have, used as a marker: if it survives the opening, nothing was
    // recalculated.
    Odcinki[0].Q = 999;
    InstalacjaPoliczona = false;
    // The returned window is not kept, so it is destroyed at the end of this statement.
    Otworz();
    EXPECT_DOUBLE_EQ(Odcinki[0].Q, 999);
    InstalacjaPoliczona = true;
    auto f = Otworz();
    // The marker gives way to the sum of the two receivers, 2 + 1 = 3.
    EXPECT_NEAR(Odcinki[0].Q, 3, 1e-9);
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_TRUE(f->LabStatus->text().contains("Bilans: "));
}

TEST_F(EditorWindow, CancelledCalculationLeavesModelAndPictureAsTheyWere)
{
    Siec();
    auto f = Otworz();
    // Painted before the copy is taken, so the later comparison is with a current picture.
    f->PaintBox1Paint();
    const TModelRV przed = Model;
    const QImage obraz = f->Obraz();
    // Proves that the hook ran; otherwise its inner checks could be skipped unnoticed.
    bool zawolany = false;
    TForm60::PoStarcieObliczen = [&](QProgressDialog* d) {
        zawolany = true;
        EXPECT_TRUE(f->CzyLiczy());
        emit d->canceled();   // as the Cancel button does
        f->PaintBox1Paint();      // a repaint meanwhile shows the copy taken at the start
        EXPECT_EQ(f->Obraz(), obraz);
    };
    EXPECT_FALSE(f->ObliczWTle());
    EXPECT_TRUE(zawolany);
    EXPECT_FALSE(f->CzyLiczy());
    EXPECT_EQ(Model.Wezly, przed.Wezly);
    EXPECT_EQ(Model.Odcinki, przed.Odcinki);
    EXPECT_FALSE(InstalacjaPoliczona);

    TForm60::PoStarcieObliczen = nullptr;
    // The same window calculates again after a cancel, so no busy state is left behind.
    EXPECT_TRUE(f->ObliczWTle());
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_NEAR(Odcinki[1].Q, 2, 1e-9);
}

TEST_F(EditorWindow, CalculatorButtonOpensTheEditorModallyAndFreesIt)
{
    TForm57 kalkulator;
    TForm60* widziany = nullptr;
    // Set before the click, because that call does not return while the editor is open. The timer
    // fires inside the modal event loop, where closing the editor lets the call come back.
    QTimer::singleShot(0, [&] {
        widziany = Form60;
        if (Form60) Form60->close();
    });
    kalkulator.SpeedButton10Click();
    // The window has been freed by now, so the pointer may only be compared with null, not used.
    ASSERT_NE(widziany, nullptr);
    EXPECT_EQ(Form60, nullptr);
}

}  // namespace
