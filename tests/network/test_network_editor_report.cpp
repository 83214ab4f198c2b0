// The editor's "Raport" and "Wykres ciśnień" commands headless, driven through
// their handlers with the message boxes, the save dialog and the shell opening
// replaced: what each says and writes, the self-test mode that shows nothing,
// the chart window's controls, route lists, copy and lifetime.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/ui/pressure_chart_window.h"
#include "model_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace network;

namespace {

// Drives the editor's report and chart commands with no user present. SetUp puts lambdas into the
// static hooks of TForm60, so each box, save dialog and request to open a document lands in the
// fixture's fields, and then opens a window. The tests lay out a small network through the global
// model, call a handler, and compare the recorded calls with the model, the written file and the
// chart windows. The hooks must be in place before a command runs, and tests clear the recorded
// boxes between steps so that a size of 1 means one box from the latest step.
class EditorReport : public ModelFixture {
protected:
    struct Komunikat {
        TForm60::Okno rodzaj;
        QString tekst;
    };
    QList<Komunikat> komunikaty;
    // Returned from every box; false plays the part of No.
    bool odpowiedz = false;
    int dialogow = 0;
    // What the replaced save dialog hands back; left empty, it stands for a cancelled dialog.
    QString plik;
    QStringList otwarte;

    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Known starting values for the view globals, so that a test can tell whether drawing the
        // report's picture disturbed them.
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        // The hooks are static and outlive this fixture, so the previous ones are kept for
        // TearDown.
        staryOkno = TForm60::PokazOkno;
        staryPlik = TForm60::WybierzPlikRaportu;
        staryDokument = TForm60::OtworzDokument;
        TForm60::PokazOkno = [this](TForm60::Okno r, const QString& t) {
            komunikaty.append({r, t});
            return odpowiedz;
        };
        TForm60::WybierzPlikRaportu = [this](QWidget* rodzic) {
            EXPECT_EQ(rodzic, f.get());
            ++dialogow;
            return plik;
        };
        TForm60::OtworzDokument = [this](const QString& p) { otwarte << p; };
        f = std::make_unique<TForm60>();
        // Cleared before resizing, so that the window takes the size asked for and not that of a
        // maximised state.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1400, 900);
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes while the hooks and the model it works with are still in place. A test
        // that has already reset it does no harm here, since resetting an empty unique_ptr does
        // nothing.
        f.reset();
        TForm60::PokazOkno = staryOkno;
        TForm60::WybierzPlikRaportu = staryPlik;
        TForm60::OtworzDokument = staryDokument;
        // These are globals: left on, they would silence the boxes that later tests wait for.
        // Resetting them here also covers a test cut short by a failed ASSERT.
        TrybSymulacjiRV = false;
        FolderSymulacjiRV.clear();
        ModelFixture::TearDown();
    }
    // Source, a tee and two receivers, water; the side branch is segment 2.
    static void Siec()
    {
        // On an empty model the nodes get indices 0 to 3 in this order, as declarators are
        // initialised left to right; the tests rely on 2 being the far receiver and 3 the side
        // one.
        const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4, rwOdplyw, 1);
        Rura(z, t);
        Rura(t, a);
        Rura(t, b);
    }
    QList<TOknoWykresuRV*> Wykresy() const { return f->findChildren<TOknoWykresuRV*>(); }
    // deleteLater only posts an event, and with no event loop running it has to be delivered by
    // hand.
    static void UsunZamkniete() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    std::unique_ptr<TForm60> f;
    std::function<bool(TForm60::Okno, const QString&)> staryOkno;
    std::function<QString(QWidget*)> staryPlik;
    std::function<void(const QString&)> staryDokument;
};

TEST_F(EditorReport, ReportCommandSavesAndOffersToOpen)
{
    // An empty drawing.
    f->btnRaport->click();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].tekst, "Rysunek jest pusty - nie ma czego raportować.");
    EXPECT_EQ(dialogow, 0);

    // Stale results whose calculation fails.
    komunikaty.clear();
    Siec();
    // A node that no pipe reaches, which makes the calculation fail.
    Wezel(50, 50);
    f->btnRaportClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].tekst.startsWith("Raport powstaje z WYNIKÓW - najpierw wykonaj obliczenia.\r\n"));
    EXPECT_TRUE(komunikaty[0].tekst.endsWith(KomunikatObliczen));
    // Every string ends with an empty one, so the check above proves something only if the engine
    // left a message.
    EXPECT_FALSE(KomunikatObliczen.isEmpty());
    EXPECT_EQ(dialogow, 0);

    // Calculated on the way; the dialog is cancelled.
    Wezly.removeLast();
    komunikaty.clear();
    f->btnRaportClick();
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_EQ(f->GridOdc->rowCount(), 3);
    EXPECT_EQ(dialogow, 1);
    EXPECT_TRUE(komunikaty.isEmpty());

    // Saved; No leaves it, Yes opens it.
    plik = dir.filePath("raport.html");
    // Moved off the SetUp values, so the checks below show that the user's own view came back and
    // not merely the starting one.
    ZoomWidoku = 0.8;
    OffsetXWidoku = 55;
    f->btnRaportClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].rodzaj, TForm60::Okno::Pytanie);
    EXPECT_EQ(komunikaty[0].tekst, "Raport zapisany. Otworzyć go teraz?");
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(QFile::exists(plik));
    EXPECT_DOUBLE_EQ(ZoomWidoku, 0.8);
    EXPECT_EQ(OffsetXWidoku, 55);
    EXPECT_EQ(OffsetYWidoku, 420);
    odpowiedz = true;
    // Painted by hand so that the hit rectangles belong to the changed view before they are copied
    // for comparison.
    f->PaintBox1Paint();
    const TProstokatyRysunku ekran = f->Prostokaty();
    ASSERT_FALSE(ekran.EtykO.isEmpty());
    f->btnRaportClick();
    EXPECT_EQ(otwarte, QStringList{plik});
    // The picture's labels lie elsewhere: the screen's hit rectangles stay.
    EXPECT_EQ(f->Prostokaty().EtykO, ekran.EtykO);
    EXPECT_EQ(f->Prostokaty().EtykW, ekran.EtykW);

    // A folder in the way.
    komunikaty.clear();
    // A directory cannot be opened for writing as a file, which forces the save to fail.
    plik = dir.path();
    f->btnRaportClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].rodzaj, TForm60::Okno::Blad);
    EXPECT_EQ(komunikaty[0].tekst, "Nie udało się zapisać raportu.");
    EXPECT_DOUBLE_EQ(ZoomWidoku, 0.8);
}

TEST_F(EditorReport, SelfTestModeWritesTheFixedFileSilently)
{
    TrybSymulacjiRV = true;
    FolderSymulacjiRV = dir.path() + "/";
    f->btnRaportClick();   // empty: nothing
    EXPECT_FALSE(QFile::exists(dir.filePath("sym_raport.html")));
    Siec();
    f->btnRaportClick();
    EXPECT_TRUE(InstalacjaPoliczona);
    QFile r(dir.filePath("sym_raport.html"));
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    // The report opens with the UTF-8 byte order mark. The hex escape ends at "<" because that is
    // not a hex digit; a letter from a to f there would be taken into it.
    EXPECT_TRUE(r.readAll().startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_EQ(dialogow, 0);
    EXPECT_TRUE(otwarte.isEmpty());
}

TEST_F(EditorReport, ChartWindowShowsTheDefaultRoute)
{
    Siec();
    // Angle brackets in the name show whether the list keeps it literally, without HTML escaping.
    Wezly[3].Nazwa = "R<2>";
    f->btnWykres->click();
    ASSERT_EQ(Wykresy().size(), 1);
    TOknoWykresuRV* w = Wykresy()[0];
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->objectName(), "TOknoWykresuRV");
    EXPECT_EQ(w->windowTitle(), "Rozkład ciśnień w instalacji");
    EXPECT_EQ(w->size(), QSize(1020, 600));
    EXPECT_EQ(w->LabOpis->height(), 48);
    EXPECT_TRUE(w->LabOpis->text().contains("Punkt zerowy: węzeł nr ")) << w->LabOpis->text().toStdString();
    EXPECT_EQ(w->PanelGorny->height(), 36);
    EXPECT_EQ(w->cbOd->geometry(), QRect(66, 7, 250, 24));
    EXPECT_EQ(w->cbDo->geometry(), QRect(388, 7, 250, 24));
    EXPECT_EQ(w->btnKopiuj->geometry(), QRect(652, 6, 170, 26));
    EXPECT_TRUE(w->btnKopiuj->isFlat());
    EXPECT_EQ(w->btnKopiuj->text(), "Kopiuj do schowka");
    ASSERT_EQ(w->cbOd->count(), 4);
    EXPECT_EQ(w->cbOd->itemText(0), "1 – źródło");
    // The item data holds the node's index from 0, while the text shows its number from 1.
    EXPECT_EQ(w->cbOd->currentData().toInt(), 0);
    EXPECT_EQ(w->cbDo->currentData().toInt(), 2);   // the critical circuit: the far receiver
    EXPECT_EQ(w->cbDo->itemText(3).right(7), " (R<2>)");
    EXPECT_EQ(w->Wykres.Odl.size(), 4);
    EXPECT_EQ(w->Wykres.Miejsca, 1);

    // The same node twice: no route.
    w->cbDo->setCurrentIndex(0);
    w->WyborZmiana();
    EXPECT_EQ(w->Wykres.Komunikat, "Te dwa węzły nie są ze sobą połączone – wybierz inną trasę.");
    w->cbDo->setCurrentIndex(3);
    w->WyborZmiana();
    EXPECT_EQ(w->Wykres.Odl.size(), 4);

    // The figures stay those of the moment the route was chosen.
    const QVector<double> ps = w->Wykres.Ps;
    // Segment 0 lies on the chosen route, so a chart that read the live model again would change
    // its pressures.
    Odcinki[0].V = 10;
    QApplication::processEvents();
    EXPECT_EQ(w->Wykres.Ps, ps);

    // Copy: a picture of the box's size.
    w->KopiujClick();
    EXPECT_EQ(QApplication::clipboard()->image().size(), w->Box->size());
    const QImage obraz = w->ObrazWykresu();
    // One pixel of each pure colour is enough; smoothed edges may blend with the background and
    // are not counted.
    bool linie[3] = {false, false, false};
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            linie[0] = linie[0] || c == QColor(0x00, 0x30, 0xA0);
            linie[1] = linie[1] || c == QColor(0xE0, 0x80, 0x00);
            linie[2] = linie[2] || c == QColor(0x20, 0x60, 0x20);
        }
    EXPECT_TRUE(linie[0] && linie[1] && linie[2]);

    // Every request opens another window; one closed with Esc is freed, the editor frees the rest.
    f->btnWykresClick();
    ASSERT_EQ(Wykresy().size(), 2);
    // QPointer turns null when its object is deleted, which is what the checks below read. The
    // second window is found by comparison, so the order of the list does not matter.
    QPointer<TOknoWykresuRV> pierwszy = w, drugi = Wykresy()[1] == w ? Wykresy()[0] : Wykresy()[1];
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pierwszy, &esc);   // Esc closes it
    UsunZamkniete();
    EXPECT_TRUE(pierwszy.isNull());
    // The remaining chart is a child of the editor and is destroyed with it.
    f.reset();
    EXPECT_TRUE(drugi.isNull());
}

TEST_F(EditorReport, ChartFromASegmentAndWhenThereIsNothingToShow)
{
    f->btnWykresClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_EQ(komunikaty[0].tekst, "Rysunek jest pusty.");
    EXPECT_TRUE(Wykresy().isEmpty());

    komunikaty.clear();
    Siec();
    Wezel(50, 50);
    f->btnWykresClick();
    ASSERT_EQ(komunikaty.size(), 1);
    EXPECT_TRUE(komunikaty[0].tekst.startsWith("Najpierw wykonaj obliczenia – wykres pokazuje wynik, nie założenia.\r\n"));
    EXPECT_TRUE(komunikaty[0].tekst.endsWith(KomunikatObliczen));
    EXPECT_TRUE(Wykresy().isEmpty());

    // From the fitting menu on the side branch: the route ends at its receiver.
    Wezly.removeLast();
    komunikaty.clear();
    // Segment 2 runs from the tee to node 3, and segment 1, used next, from the tee to node 2; the
    // end of the route must follow.
    f->FMenuOdc = 2;
    f->MenuWykresClick();
    ASSERT_EQ(Wykresy().size(), 1);
    EXPECT_EQ(Wykresy()[0]->cbDo->currentData().toInt(), 3);
    f->FMenuOdc = 1;
    f->MenuWykresClick();
    ASSERT_EQ(Wykresy().size(), 2);
    EXPECT_EQ(Wykresy()[1]->cbDo->currentData().toInt(), 2);
    EXPECT_TRUE(komunikaty.isEmpty());

    // The self-test mode shows no window and no box.
    for (TOknoWykresuRV* w : Wykresy()) delete w;
    TrybSymulacjiRV = true;
    // Dropping the results sends the first command through a calculation; the empty model then
    // tries the case that would otherwise bring up a box.
    InstalacjaPoliczona = false;
    f->btnWykresClick();
    Model = TModelRV{};
    f->btnWykresClick();
    EXPECT_TRUE(Wykresy().isEmpty());
    EXPECT_TRUE(komunikaty.isEmpty());
    // Looks through all top-level widgets, since a chart without the editor as its parent would
    // escape Wykresy().
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && qobject_cast<TOknoWykresuRV*>(w)) << w->objectName().toStdString();
}

}  // namespace
