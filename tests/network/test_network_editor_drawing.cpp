// Drawing and calculating in the editor window, driven as a user would with
// simulated clicks and keys on the canvas: routing pipes, branching, typed
// lengths, undo, the fitting menu index, delete and clear, calculate, save and
// open (also in the self-tests' fixed-file mode), and the result tables.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/engine/network_file.h"
#include "model_fixture.h"

#include <QApplication>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>

#include <future>

#include <memory>

using namespace network;

namespace {

class EditorDrawing : public ModelFixture {
protected:
    struct Komunikat {
        TForm60::Okno rodzaj;
        QString tekst;
    };
    QList<Komunikat> komunikaty;
    bool odpowiedz = true;
    QString plik;

    void SetUp() override
    {
        ModelFixture::SetUp();
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        TForm60::PokazOkno = [this](TForm60::Okno r, const QString& t) {
            komunikaty.append({r, t});
            return odpowiedz;
        };
        TForm60::WybierzPlik = [this](bool) { return plik; };
        f = std::make_unique<TForm60>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1400, 900);
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        f.reset();
        TForm60::WTrakcieObliczen = nullptr;
        TForm60::PoStarcieObliczen = nullptr;
        TrybSymulacjiRV = false;
        FolderSymulacjiRV.clear();
        ModelFixture::TearDown();
    }
    // Mouse and keys as the platform delivers them, through the application's event filters.
    void Mysz(QEvent::Type typ, int x, int y, Qt::MouseButton b, Qt::MouseButtons trzymane, Qt::KeyboardModifiers m)
    {
        const QPointF p(x, y);
        QMouseEvent e(typ, p, f->PaintBox1->mapToGlobal(p), b, trzymane, m);
        QApplication::sendEvent(f->PaintBox1, &e);
    }
    void Klik(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        Mysz(QEvent::MouseButtonPress, x, y, b, b, m);
        Mysz(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, m);
    }
    void Ruch(int x, int y) { Mysz(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }
    void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(f->PaintBox1, &e);
    }
    // Source at (160, 420), then pipes to the right and up.
    void RysujLinie()
    {
        Klik(160, 420);
        Klik(240, 420);
        Klik(320, 420);
        Klik(320, 420, Qt::NoModifier, Qt::RightButton);
    }
    static QString Komorka(QTableWidget* g, int r, int k) { return g->item(r, k) ? g->item(r, k)->text() : QString(); }
    std::unique_ptr<TForm60> f;
};

TEST_F(EditorDrawing, RoutingPipesOnTheSheet)
{
    Klik(160, 420);
    ASSERT_EQ(Wezly.size(), 1);
    EXPECT_EQ(Wezly[0].Rodzaj, rwZrodlo);
    EXPECT_DOUBLE_EQ(Wezly[0].X, 1.0);
    EXPECT_DOUBLE_EQ(Wezly[0].Z, 0.0);
    Klik(240, 410);
    ASSERT_EQ(Wezly.size(), 2);
    EXPECT_DOUBLE_EQ(Wezly[1].X, 3.0);
    EXPECT_DOUBLE_EQ(Wezly[1].Z, 0.0);
    ASSERT_EQ(Odcinki.size(), 1);
    Klik(240, 340);                       // up the riser 2 m
    Klik(166, 344);                       // snapped along X: a new node, not a join
    EXPECT_EQ(Wezly.size(), 4);
    Klik(160, 426);                       // within 9 px of the source: joins it
    EXPECT_EQ(Wezly.size(), 4);
    ASSERT_EQ(Odcinki.size(), 4);
    EXPECT_EQ(Odcinki[3].W2, 0);
    EXPECT_EQ(f->FStan.FRysujeOd, 0);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(f->FStan.FRysujeOd, -1);

    // Routing onto a pipe adds a node there, not a branch.
    Klik(200, 380);
    Klik(200, 420);
    EXPECT_EQ(Odcinki.size(), 5);
    EXPECT_EQ(Odcinki[0].W1, 0);
    EXPECT_EQ(Odcinki[0].W2, 1);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    // Starting on the middle of a pipe splits it and routes from there.
    Klik(240, 380);
    EXPECT_EQ(Odcinki.size(), 6);
    EXPECT_EQ(f->FStan.FRysujeOd, Wezly.size() - 1);
    EXPECT_DOUBLE_EQ(Wezly.last().X, 3.0);
    EXPECT_DOUBLE_EQ(Wezly.last().Z, 1.0);
    EXPECT_FALSE(InstalacjaPoliczona);
}

TEST_F(EditorDrawing, TypedLengthsAndUndo)
{
    Klik(160, 420);
    Ruch(160, 380);   // the preview points up the riser
    for (Qt::Key k : {Qt::Key_2, Qt::Key_Comma, Qt::Key_Comma, Qt::Key_5}) Klawisz(k);
    EXPECT_EQ(f->FBuforDl, "2,5");
    EXPECT_TRUE(f->LabStatus->text().contains("2,5 m"));
    Klawisz(Qt::Key_Return);
    ASSERT_EQ(Wezly.size(), 2);
    EXPECT_DOUBLE_EQ(Wezly[1].Z, 2.5);
    EXPECT_TRUE(f->FBuforDl.isEmpty());
    for (Qt::Key k : {Qt::Key_0, Qt::Key_Period, Qt::Key_0, Qt::Key_4, Qt::Key_Return}) Klawisz(k);
    EXPECT_EQ(Wezly.size(), 2);
    EXPECT_TRUE(f->FBuforDl.isEmpty());

    // Undo after A→B→C: B–C and C, then A–B and B.
    Klik(200, 320);
    ASSERT_EQ(Wezly.size(), 3);
    Klawisz(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Wezly.size(), 2);
    EXPECT_EQ(f->FStan.FRysujeOd, -1);
    f->btnCofnijClick();
    EXPECT_EQ(Wezly.size(), 1);
    EXPECT_TRUE(Odcinki.isEmpty());
    f->btnCofnijClick();
    EXPECT_EQ(Wezly.size(), 1);
}

TEST_F(EditorDrawing, MenusDeleteAndClear)
{
    RysujLinie();
    ASSERT_EQ(Odcinki.size(), 2);
    for (int i = 0; i < 4; ++i) WstawArm(0, arZawKulowy);
    Klik(208, 422, Qt::NoModifier, Qt::RightButton);   // 60 % of the first pipe
    EXPECT_EQ(f->FMenuOdc, 0);
    EXPECT_EQ(f->FMenuArmIdx, 2);

    // Del on a node label hides it with the notice.
    f->btnWskaz->click();
    f->PaintBox1Paint();
    const TProstokatRV r = f->Prostokaty().EtykW[0];
    ASSERT_FALSE(r.Pusty());
    Klik(r.Left + 2, r.Top + 3);
    EXPECT_EQ(f->FZaznEtykW, 0);
    Klawisz(Qt::Key_Delete);
    EXPECT_TRUE(Wezly[0].EtykUkryty);
    EXPECT_TRUE(f->LabStatus->text().startsWith("Opis schowany."));
    KomunikatObliczen.clear();

    // Ctrl+X with nothing selected copies and deletes nothing, and says so; Del on a node deletes it.
    const TModelRV przed = Model;
    Klawisz(Qt::Key_Escape);
    Klawisz(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Model.Wezly, przed.Wezly);
    EXPECT_EQ(Model.Odcinki, przed.Odcinki);
    EXPECT_EQ(KomunikatObliczen, "Najpierw zaznacz elementy do skopiowania (klik, ramka albo Ctrl+A).");
    Klik(320, 420);
    EXPECT_EQ(f->FStan.FZaznW, 2);
    Klawisz(Qt::Key_Delete);
    EXPECT_EQ(Wezly.size(), 2);
    EXPECT_EQ(Odcinki.size(), 1);

    // Clear asks; No keeps everything, Yes empties the drawing but keeps the view.
    odpowiedz = false;
    f->btnWyczysc->click();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].tekst, "Usunąć CAŁĄ narysowaną instalację?");
    EXPECT_EQ(Wezly.size(), 2);
    odpowiedz = true;
    ZoomWidoku = 2;
    f->btnWyczysc->click();
    EXPECT_TRUE(Wezly.isEmpty());
    EXPECT_TRUE(f->FOstatniDodany.isEmpty());
    EXPECT_DOUBLE_EQ(ZoomWidoku, 2);
    komunikaty.clear();
    f->btnWyczysc->click();             // an empty sheet asks nothing
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(EditorDrawing, CalculateFillsTheTablesAndAFailureKeepsTheMessage)
{
    RysujLinie();
    Klik(240, 420);                        // a branch from the middle node, up
    Klik(240, 340);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    Wezly[2].Rodzaj = Wezly[3].Rodzaj = rwOdplyw;
    f->btnOblicz->click();
    ASSERT_TRUE(InstalacjaPoliczona) << KomunikatObliczen.toStdString();
    EXPECT_EQ(f->GridOdc->rowCount(), 3);
    EXPECT_EQ(f->GridOdc->columnCount(), 17);
    EXPECT_EQ(Komorka(f->GridOdc, 0, 0), "1");
    EXPECT_EQ(f->GridSciezki->rowCount(), 2);
    EXPECT_GE(f->GridZest->rowCount(), 1);
    EXPECT_FALSE(Komorka(f->GridZest, 0, 0).isEmpty());
    EXPECT_FALSE(f->FZakladkiDol->isTabVisible(f->FZakladkiDol->indexOf(f->FZakTrysk)));
    EXPECT_TRUE(f->LabStatus->text().contains("Bilans: "));

    // A lone node: the calculation fails, the grids keep only their headers and the message is red.
    const TModelRV przed = Model;
    f->btnRysuj->click();
    Klik(600, 200);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    f->btnOblicz->click();
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_TRUE(KomunikatObliczen.contains("SAMOTNY")) << KomunikatObliczen.toStdString();
    EXPECT_EQ(f->GridOdc->rowCount(), 1);
    EXPECT_TRUE(Komorka(f->GridOdc, 0, 0).isEmpty());
    EXPECT_EQ(f->LabStatus->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    for (int s = 0; s < przed.Odcinki.size(); ++s) EXPECT_DOUBLE_EQ(Odcinki[s].DNmm, przed.Odcinki[s].DNmm);
}

TEST_F(EditorDrawing, SaveAndOpen)
{
    QTemporaryDir dir;
    RysujLinie();
    // Under the self-tests' switch: fixed file, no dialogs; no file, Open does nothing.
    TrybSymulacjiRV = true;
    FolderSymulacjiRV = dir.path();
    f->btnWczytajClick();
    EXPECT_EQ(Wezly.size(), 3);
    f->edKryt->setText("0");
    f->btnZapiszClick();
    ASSERT_TRUE(QFile::exists(dir.filePath("sym_zapis.rve")));
    EXPECT_DOUBLE_EQ(RMaks, 0);                 // saved as typed
    Model = TModelRV{};
    f->btnWczytajClick();
    EXPECT_EQ(Wezly.size(), 3);
    EXPECT_TRUE(f->FOstatniDodany.isEmpty());
    TrybSymulacjiRV = false;

    // A text file that is no installation: the error box, the drawing kept.
    plik = dir.filePath("inny.txt");
    QFile t(plik);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("to nie jest plik\n");
    t.close();
    f->btnWczytajClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].tekst, "Nie udało się wczytać pliku edytora Rurovii.");
    EXPECT_EQ(Wezly.size(), 3);

    // A save that cannot be written shows a box and leaves an existing file whole.
    komunikaty.clear();
    plik = dir.filePath("brak/instalacja.rve");
    f->btnZapiszClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].rodzaj, TForm60::Okno::Blad);

    // Open from the dialog: the undo list is empty, no results, the view fitted.
    plik = dir.filePath("sym_zapis.rve");
    ZoomWidoku = 0.3;
    InstalacjaPoliczona = true;
    f->btnWczytajClick();
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_NE(ZoomWidoku, 0.3);
    EXPECT_EQ(f->edRho->text(), "998,200");
    Klawisz(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Wezly.size(), 3);
    EXPECT_FALSE(f->LabStatus->text().contains("Bilans"));
}

TEST_F(EditorDrawing, ANewUsersSessionGivesTheSameTablesAfterReopening)
{
    QTemporaryDir dir;
    // A source, three pipes and two receivers.
    Klik(160, 420);
    Klik(280, 420);
    Klik(400, 420);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    Klik(280, 420);
    Klik(280, 340);
    Klik(10, 10, Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(Odcinki.size(), 3);
    Wezly[2].Rodzaj = Wezly[3].Rodzaj = rwOdplyw;
    f->btnOblicz->click();
    ASSERT_TRUE(InstalacjaPoliczona);
    const auto teksty = [this] {
        QStringList t;
        for (QTableWidget* g : {f->GridOdc, f->GridSciezki, f->GridZest})
            for (int r = 0; r < g->rowCount(); ++r)
                for (int k = 0; k < g->columnCount(); ++k) t << Komorka(g, r, k);
        return t;
    };
    const QStringList pierwsze = teksty();
    plik = dir.filePath("sesja.rve");
    f->btnZapiszClick();
    f->btnWyczyscClick();
    EXPECT_TRUE(Wezly.isEmpty());
    f->btnWczytajClick();
    f->btnOblicz->click();
    EXPECT_EQ(teksty(), pierwsze);
}

TEST_F(EditorDrawing, ManyItemsSelectedDraggedCopiedAndPasted)
{
    RysujLinie();   // nodes at x 160, 240, 320 on y 420
    f->btnWskaz->click();
    const auto flagi = [this] { return f->FStan.FZazWez; };

    // A press released within 6 px draws no band; a band 5 px wide but 50 px tall does.
    Mysz(QEvent::MouseButtonPress, 236, 380, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseButtonRelease, 241, 385, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(f->LiczbaZaznaczonych(), 0);
    Mysz(QEvent::MouseButtonPress, 236, 380, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseMove, 241, 430, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseButtonRelease, 241, 430, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(flagi(), (QVector<bool>{false, true, false}));
    EXPECT_EQ(f->FStan.FZaznW, 1);

    // A click picks one node alone, Ctrl+click adds one.
    Klik(160, 420);
    Klik(320, 420, Qt::ControlModifier);
    EXPECT_EQ(flagi(), (QVector<bool>{true, false, true}));

    // Pressing a selected node drags the group: 48 px right is 1.2 m, the pipes follow.
    InstalacjaPoliczona = true;
    Mysz(QEvent::MouseButtonPress, 320, 420, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseMove, 368, 420, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseButtonRelease, 368, 420, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_NEAR(Wezly[0].X, 2.2, 1e-12);
    EXPECT_NEAR(Wezly[1].X, 3, 1e-12);
    EXPECT_NEAR(Wezly[2].X, 6.2, 1e-12);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_TRUE(f->FCiagWez.isEmpty());

    // Ctrl+C, Ctrl+V: the copy 1 m to the right, selected, with the notices; Ctrl+X takes it away again.
    Klawisz(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(f->LabStatus->text().startsWith("Skopiowano 2 węzłów i 0 odcinków"));
    Klawisz(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Wezly.size(), 5);
    EXPECT_NEAR(Wezly[4].X, 7.2, 1e-12);
    EXPECT_EQ(flagi(), (QVector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(f->LabStatus->text().startsWith("Wklejono 2 elementów"));
    EXPECT_TRUE(f->btnWskaz->isChecked());
    Klawisz(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Wezly.size(), 3);
    EXPECT_EQ(f->FSchowekWez.size(), 2);
    f->FSchowekWez.clear();
    const TModelRV przed = Model;
    Klawisz(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Model.Wezly, przed.Wezly);
    EXPECT_EQ(KomunikatObliczen, "Schowek jest pusty - najpierw Ctrl+C.");

    // Ctrl+A then Del empties the sheet.
    Klawisz(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f->LiczbaZaznaczonych(), 5);
    Klawisz(Qt::Key_Delete);
    EXPECT_TRUE(Wezly.isEmpty());
    EXPECT_TRUE(Odcinki.isEmpty());
}

TEST_F(EditorDrawing, LabelsDragAndTheHoverTextShows)
{
    RysujLinie();
    f->btnWskaz->click();
    f->PaintBox1Paint();
    const TProstokatRV r = f->Prostokaty().EtykW[0];
    ASSERT_FALSE(r.Pusty());
    InstalacjaPoliczona = true;
    Mysz(QEvent::MouseButtonPress, r.Left + 2, r.Top + 3, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseMove, r.Left + 42, r.Top + 28, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    Mysz(QEvent::MouseButtonRelease, r.Left + 42, r.Top + 28, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(Wezly[0].EtykX, 40);
    EXPECT_EQ(Wezly[0].EtykY, 25);
    EXPECT_TRUE(InstalacjaPoliczona);
    InstalacjaPoliczona = false;

    Ruch(240, 420);
    EXPECT_EQ(f->PaintBox1->toolTip(), f->OpisPodKursorem());
    EXPECT_TRUE(f->PaintBox1->toolTip().startsWith("WĘZEŁ"));
    Ruch(600, 200);
    EXPECT_TRUE(f->PaintBox1->toolTip().isEmpty());
}

TEST_F(EditorDrawing, NothingIsEditedWhileACalculationRuns)
{
    RysujLinie();
    f->btnWskaz->click();
    Klik(240, 420);
    const TModelRV przed = Model;
    const QVector<int> cofanie = f->FOstatniDodany;
    int wybory = 0;
    TForm60::WybierzPlik = [&](bool) {
        ++wybory;
        return plik;
    };
    std::promise<void> pusc;
    std::shared_future<void> czekaj = pusc.get_future().share();
    TForm60::WTrakcieObliczen = [czekaj] { czekaj.wait(); };
    bool sprawdzone = false;
    TForm60::PoStarcieObliczen = [&](QProgressDialog*) {
        QTimer::singleShot(0, f.get(), [&] {
            // The worker waits before touching the model, so it may be read here.
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(f->btnWyczysc), static_cast<QAbstractButton*>(f->btnUsun),
                                       static_cast<QAbstractButton*>(f->btnCofnij), static_cast<QAbstractButton*>(f->btnWczytaj),
                                       static_cast<QAbstractButton*>(f->btnZapisz), static_cast<QAbstractButton*>(f->chKrytR),
                                       static_cast<QAbstractButton*>(f->chKrytV)})
                b->click();
            Klawisz(Qt::Key_Delete);
            Klawisz(Qt::Key_A, Qt::ControlModifier);
            Klawisz(Qt::Key_X, Qt::ControlModifier);
            Klawisz(Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(komunikaty.isEmpty());
            EXPECT_EQ(wybory, 0);
            EXPECT_EQ(Model, przed);
            EXPECT_EQ(f->FOstatniDodany, cofanie);
            EXPECT_TRUE(f->chKrytR->isChecked());
            EXPECT_TRUE(f->chKrytV->isChecked());
            sprawdzone = true;
            pusc.set_value();
        });
    };
    f->ObliczWTle();
    TForm60::WTrakcieObliczen = nullptr;
    TForm60::PoStarcieObliczen = nullptr;
    EXPECT_TRUE(sprawdzone);
    EXPECT_FALSE(f->CzyLiczy());
    ASSERT_EQ(Wezly.size(), przed.Wezly.size());
    ASSERT_EQ(Odcinki.size(), przed.Odcinki.size());
    for (int i = 0; i < Wezly.size(); ++i) EXPECT_EQ(Wezly[i].X, przed.Wezly[i].X);
    EXPECT_TRUE(KryteriumR && KryteriumPredkosci);
}

}  // namespace
