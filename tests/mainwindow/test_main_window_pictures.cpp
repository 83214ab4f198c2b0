// The chart pictures on the main window, driven headless through its handlers:
// own photos and screenshots placed on the cascade, the limit and the unreadable
// file, pictures shown after a chart opens and after undo and kept over their
// chart point through a zoom, the press, drag, handles, pop-up menu, copy and
// delete; the chart's context menu built for what lies under the pointer.
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/drawing_elements.h"
#include "chart/point_commands.h"
#include "chart/table_box.h"
#include "platform/settings_store.h"
#include "chart/undo.h"
#include "chart/view.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "refresh_windows.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The fixture opens one 1200 × 800 main window over emptied chart tables and calls its handlers
// directly instead of going through the mouse. The hooks put in by SetUp collect warnings in
// ostrzezenia and the offered menu in menu, so nothing waits for a user. The outcome is then read
// from two sides: the table Obrazy with its counters and flags, and the label that shows each
// picture, measured relative to Image1. The chart state is global, so SetUp and TearDown both
// empty it.
class MainWindowPictures : public ZOknemGlownym<::testing::Test> {
protected:
    // The settings folder, tables and defaults are put in place before OtworzOkno, so the window
    // is built over a known state. The resize comes before FormActivate, so the chart is drawn at
    // the size the tests count in.
    void SetUp() override
    {
        UstawFolderUstawien();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        UstawieniaWykresu = TUstawieniaWykresu{};
        core::InterfaceState::instance().setLanguageNumber(1);
        OtworzOkno();
        form25->resize(1200, 800);
        form25->Komunikat = [](const QString&, const QString&) {};
        form25->OstrzezenieObrazu = [this](const QString& t) { ostrzezenia << t; };
        // The menu is kept, not executed: a test can read its actions and trigger them afterwards
        // without a popup loop blocking the run.
        form25->PokazMenu = [this](QMenu* m, QPoint) { menu = m; };
        form25->FormActivate();
        // Cleared last, so that a later true can come only from what the test itself did.
        WykresZmieniony = false;
    }
    // The window closes before the tables are emptied, the reverse of SetUp; the tables and the
    // undo steps are then cleared so that the next test inherits neither.
    void TearDown() override
    {
        ZamknijOkno();
        WyczyscTabeleWykresu();
        WyczyscCofanie();
    }
    // QImage::save takes the format from the extension of the name: "duzy.png" becomes a PNG and
    // "maly.bmp" a bitmap. The file goes with the temporary folder when the fixture is destroyed.
    QString zapisz(const QString& nazwa, const QImage& obraz)
    {
        const QString plik = QDir(katalog.path()).filePath(nazwa);
        obraz.save(plik);
        return plik;
    }
    static QImage kolor(int w, int h, QColor c = Qt::red)
    {
        QImage o(w, h, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it must be filled before its colour can be
        // relied on.
        o.fill(c);
        return o;
    }
    // Pictures are counted from 1. The cast gives null when the entry has no control or one that
    // is not a label, which is why callers assert on it before using it.
    QLabel* kontrolka(int n) const { return qobject_cast<QLabel*>(Obrazy[n].Obraz); }
    // The control's place in chart-image pixels.
    QRect naWykresie(int n) const
    {
        const QLabel* w = kontrolka(n);
        // A label's geometry is relative to its parent, so Image1's position is taken off: with
        // Image1 at (10, 80), a label at (50, 120) reads (40, 40). A missing control gives a null
        // rectangle, which equals none of the expected places.
        return w ? w->geometry().translated(-form25->Image1->pos()) : QRect();
    }
    QTemporaryDir katalog;
    QStringList ostrzezenia;
    // Stays null until the window offers a menu, so null after a press means that no menu came up.
    QMenu* menu = nullptr;
};

TEST_F(MainWindowPictures, OwnPhotosGoOnTheCascadeFittedAndTheFiftyFirstIsRefused)
{
    const QString duzy = zapisz("duzy.png", kolor(1000, 500));
    const QString maly = zapisz("maly.bmp", kolor(100, 50, Qt::blue));
    // Answers in place of the file dialog and checks what the window would have shown in it: a
    // title and a filter that lets PNG files through.
    form25->WybierzZdjecie = [&](const QString& tytul, const QString& filtr) {
        EXPECT_FALSE(tytul.isEmpty());
        EXPECT_TRUE(filtr.contains("*.png"));
        return duzy;
    };
    form25->SpeedButton36Click();
    // The second photo skips the chooser and enters by path, the step that the button reaches once
    // a file is named.
    form25->WstawZdjecieZPliku(maly);
    ASSERT_EQ(IleObrazow, 2);
    ASSERT_NE(kontrolka(1), nullptr);
    // 1000 × 500 is fitted to a width of 300, a factor of 0.3, so the height becomes 150. The
    // smaller photo keeps its 100 × 50 and lands one cascade step, 20 px, further right and down.
    EXPECT_EQ(naWykresie(1), QRect(40, 40, 300, 150));
    EXPECT_EQ(naWykresie(2), QRect(60, 60, 100, 50));
    // isHidden looks at the control's own state; isVisible would also be false whenever the window
    // around it is not on screen.
    EXPECT_TRUE(!kontrolka(1)->isHidden());
    EXPECT_EQ(kontrolka(1)->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_TRUE(form25->SpeedButton36->isVisibleTo(form25->Panel5));

    while (IleObrazow < MaksObrazow) WstawObrazNaWykres(kolor(4, 4), 300, 200, 0, 0);
    // The loop has filled the table up to MaksObrazow, so this photo is one too many. The count
    // must stay, and the single warning also shows that the insertions up to the limit raised
    // none.
    form25->WstawZdjecieZPliku(maly);
    EXPECT_EQ(IleObrazow, MaksObrazow);
    ASSERT_EQ(ostrzezenia.size(), 1);
    EXPECT_TRUE(ostrzezenia[0].contains("(50)"));
}

TEST_F(MainWindowPictures, UnreadableOrTooWidePhotoGivesTheMessageAndNothingElse)
{
    // At one bit per pixel the 20000 × 100 image takes 2500 bytes a row, 250,000 in all, so it is
    // cheap to make. It is a valid picture, which leaves its width as the ground for refusing it.
    QImage szeroki(20000, 100, QImage::Format_Mono);
    szeroki.fill(0);
    // The name promises a PNG but the content is plain text, so the extension alone must not be
    // enough.
    QFile tekst(QDir(katalog.path()).filePath("nie.png"));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("no picture here");
    // Closed here so that the text is on disk before the window reads the file.
    tekst.close();
    for (const QString& plik : {tekst.fileName(), zapisz("szeroki.png", szeroki)}) {
        // Emptied on each pass, so that the count of 1 below belongs to this file and not to the
        // one before.
        ostrzezenia.clear();
        form25->WstawZdjecieZPliku(plik);
        EXPECT_EQ(IleObrazow, 0) << plik.toStdString();
        ASSERT_EQ(ostrzezenia.size(), 1) << plik.toStdString();
        EXPECT_TRUE(ostrzezenia[0].contains("graficznego")) << plik.toStdString();
    }
    EXPECT_FALSE(WykresZmieniony);
}

TEST_F(MainWindowPictures, ScreenshotsOpenedChartsAndUndoShowTheirPictures)
{
    form25->WstawZrzutForm14(kolor(840, 320));
    // A null image must be ignored: the count below stays at 1, and the next screenshot becomes
    // picture 2.
    form25->WstawZrzutForm14(QImage());
    ASSERT_EQ(IleObrazow, 1);
    // 840 × 320 is fitted to a width of 420, so the factor is 0.5 and the height 160. Screenshots
    // narrower than that keep their size, as the 200 × 100 one in the drag test does.
    EXPECT_EQ(naWykresie(1), QRect(40, 40, 420, 160));

    // Saved with two pictures and opened again: both shown at their places, in order.
    form25->WstawZrzutForm14(kolor(100, 80, Qt::green));
    // Both places are noted before saving, so the reopened chart is compared with what was really
    // on screen.
    const QRect a = naWykresie(1), b = naWykresie(2);
    const QString plik = QDir(katalog.path()).filePath("dwa.vyc");
    ASSERT_TRUE(ZapiszPlikWykresu(plik, 101325));
    // With the tables emptied, the two pictures found later can have come only from the file.
    WyczyscTabeleWykresu();
    ASSERT_TRUE(WczytajPlikWykresu(plik));
    form25->FormActivate();
    ASSERT_EQ(IleObrazow, 2);
    ASSERT_NE(kontrolka(2), nullptr);
    EXPECT_EQ(naWykresie(1), a);
    EXPECT_EQ(naWykresie(2), b);
    EXPECT_TRUE(!kontrolka(2)->isHidden());
    // The first picture is red and the second green, so one pixel is enough to show that the order
    // survived the file.
    EXPECT_EQ(kontrolka(2)->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));

    // Undo of a delete shows the picture again.
    form25->FormActivate();
    WybranyObraz = 1;
    // Deleting picture 1 moves the other one down into its slot. Finding the place of the deleted
    // one at number 1 again after the undo therefore shows that it returned to its old position in
    // the table.
    form25->Usuobraz1Click();
    ASSERT_EQ(IleObrazow, 1);
    ASSERT_TRUE(WykonajCofnij());
    // FormActivate is not called between the undo and these checks: the undo itself must bring the
    // control back.
    ASSERT_EQ(IleObrazow, 2);
    ASSERT_NE(kontrolka(1), nullptr);
    EXPECT_TRUE(!kontrolka(1)->isHidden());
    EXPECT_EQ(naWykresie(1), a);
}

TEST_F(MainWindowPictures, PictureStaysOverItsChartPointThroughAZoom)
{
    form25->WstawZrzutForm14(kolor(100, 80));
    double t = 0, x = 0;
    // The corner pixel of the picture is turned into chart coordinates while the old axes still
    // hold; after the zoom the same pixel would mean another state.
    EkranNaWykres(40, 40, t, x);
    ZakresOsi.TMin += 5;
    ZakresOsi.XMax -= 5;
    // The flag is set together with the narrowed axes. It is global and is put back at the end of
    // the test, because SetUp does not set it.
    WidokPowiekszony = true;
    form25->FormActivate();
    int px = 0, py = 0;
    WykresNaEkran(t, x, px, py);
    // One pixel of tolerance covers the rounding to whole pixels on the way to chart coordinates
    // and back.
    EXPECT_NEAR(naWykresie(1).left(), px, 1);
    EXPECT_NEAR(naWykresie(1).top(), py, 1);
    WidokPowiekszony = false;
}

TEST_F(MainWindowPictures, PressDragAndHandlesMoveAndResizeThePicture)
{
    form25->WstawZrzutForm14(kolor(200, 100));
    QLabel* w = kontrolka(1);
    ASSERT_NE(w, nullptr);
    // A round place makes the numbers easy to follow: at (100, 50) the 200 × 100 picture ends at
    // 300 and 150. PokazZdjecie carries the changed rectangle over to the label.
    Obrazy[1].Granice.moveTopLeft(QPoint(100, 50));
    form25->PokazZdjecie(1);
    form25->ZdjecieUzytkownikaMouseDown(w, Qt::LeftButton, Qt::NoModifier, 10, 10);
    EXPECT_EQ(WybranyObraz, 1);
    auto* uchwyt2 = form25->findChild<QWidget*>("UchwytObrazu2");
    auto* uchwyt5 = form25->findChild<QWidget*>("UchwytObrazu5");
    ASSERT_NE(uchwyt2, nullptr);
    EXPECT_TRUE(!uchwyt2->isHidden());
    // Handles sit 4 px up and left of the spot they mark. Handle 2 is on the middle of the top
    // edge, 100 + 100 - 4 = 196 and 50 - 4 = 46; handle 5 is on the bottom right corner, 300 - 4
    // and 150 - 4.
    EXPECT_EQ(uchwyt2->pos() - form25->Image1->pos(), QPoint(196, 46));
    EXPECT_EQ(uchwyt5->pos() - form25->Image1->pos(), QPoint(296, 146));

    form25->ZdjecieUzytkownikaMouseMove(w, Qt::LeftButton, 40, 30);
    // The pointer went from (10, 10) to (40, 30) within the picture, a shift of (30, 20), so the
    // corner goes from (100, 50) to (130, 70).
    EXPECT_EQ(naWykresie(1).topLeft(), QPoint(130, 70));
    // Released where the last move ended: the shift must not be applied a second time.
    form25->ZdjecieUzytkownikaMouseUp(w, Qt::LeftButton, 40, 30);
    EXPECT_TRUE(WykresZmieniony);
    // The release stores the place as chart coordinates. Converting them back must give the same
    // pixel, or the picture would jump at the next redraw.
    EXPECT_EQ(PolozenieObrazu(Obrazy[1].X, Obrazy[1].Y), QPoint(130, 70));
    EXPECT_EQ(naWykresie(1).topLeft(), QPoint(130, 70));

    // Handle 1 far right and down: 30 × 30 with the right and bottom edges kept.
    form25->UchwytZdjeciaMouseDown(1, Qt::LeftButton, QPoint(500, 500));
    form25->UchwytZdjeciaMouseMove(Qt::LeftButton, QPoint(900, 900));
    form25->UchwytZdjeciaMouseUp(QPoint(900, 900));
    // Before the pull the right edge is at 130 + 200 = 330 and the bottom at 70 + 100 = 170. The
    // 400 px pull would carry the top left corner past both, so the size stops at 30 and the
    // corner at 330 - 30 = 300 and 170 - 30 = 140.
    EXPECT_EQ(naWykresie(1), QRect(300, 140, 30, 30));
    // The pixmap itself is scaled again, not just the label around it.
    EXPECT_EQ(kontrolka(1)->pixmap().size(), QSize(30, 30));
    EXPECT_EQ(PolozenieObrazu(Obrazy[1].X, Obrazy[1].Y), QPoint(300, 140));
}

TEST_F(MainWindowPictures, RightPressOffersThePictureMenuAndShiftRightFlagsIt)
{
    form25->WstawZrzutForm14(kolor(200, 100));
    form25->WstawZrzutForm14(kolor(50, 50, Qt::blue));
    // With Shift the right press works on the selection flags: the picture is flagged and counted,
    // but no menu opens and no picture becomes the picked one.
    form25->ZdjecieUzytkownikaMouseDown(kontrolka(1), Qt::RightButton, Qt::ShiftModifier, 5, 5);
    EXPECT_TRUE(ZaznaczoneObrazy[1]);
    EXPECT_EQ(IleZaznaczonych, 1);
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(WybranyObraz, 0);

    form25->ZdjecieUzytkownikaMouseDown(kontrolka(1), Qt::RightButton, Qt::NoModifier, 5, 5);
    ASSERT_EQ(menu, form25->PopupMenu5);
    QStringList nazwy;
    for (QAction* a : menu->actions()) nazwy << a->objectName();
    // Compared by object name, so that the interface language plays no part.
    EXPECT_EQ(nazwy, (QStringList{"Kopiujobraz1", "Usuobraz1", "UsunElement1"}));
    EXPECT_TRUE(form25->Kopiujobraz1->isEnabled());

    // Copy: same size 10 px lower right, nothing picked afterwards.
    WybranyObraz = 1;
    form25->Kopiujobraz1->trigger();
    ASSERT_EQ(IleObrazow, 3);
    EXPECT_EQ(naWykresie(3), naWykresie(1).translated(10, 10));
    EXPECT_EQ(WybranyObraz, 0);
    // Delete the second: the copy moves down and keeps its control.
    QLabel* kopia = kontrolka(3);
    WybranyObraz = 2;
    // Entry 3 moves down to 2 and must bring its label along; the same pointer shows that the
    // control was moved and not built anew.
    form25->Usuobraz1->trigger();
    ASSERT_EQ(IleObrazow, 2);
    EXPECT_EQ(kontrolka(2), kopia);
    EXPECT_TRUE(form25->findChild<QWidget*>("UchwytObrazu1")->isHidden());
}

TEST_F(MainWindowPictures, ZoomAllButtonsResizeEveryPictureWithoutMarkingTheChart)
{
    form25->WstawZrzutForm14(kolor(100, 50));
    form25->WstawZrzutForm14(kolor(36, 36));
    // Inserting the pictures marked the chart as changed, so the flag is cleared to watch the
    // buttons alone.
    WykresZmieniony = false;
    // Through the section palette's "+" and "-", as the user reaches them.
    const auto przycisk = [this](const char* nazwa) { return form25->findChild<QPushButton*>(nazwa); };
    ASSERT_NE(przycisk("BitBtn19"), nullptr);
    ASSERT_NE(przycisk("BitBtn20"), nullptr);
    przycisk("BitBtn19")->click();
    // "+" adds 5 to the width, and the height follows the proportions: 105 × 0.5 = 52.5 reads 52.
    // Two presses of "-" then lead to 95, and 47.5 reads 48, so both halves end on the even
    // number.
    EXPECT_EQ(naWykresie(1).size(), QSize(105, 52));
    EXPECT_EQ(naWykresie(2).size(), QSize(41, 41));
    przycisk("BitBtn20")->click();
    przycisk("BitBtn20")->click();
    EXPECT_EQ(naWykresie(1).size(), QSize(95, 48));
    // From 41 the two presses give 36 and then 31. The second one still counts because 36 is above
    // 35.
    EXPECT_EQ(naWykresie(2).size(), QSize(31, 31));
    form25->BitBtn20Click();
    EXPECT_EQ(naWykresie(2).size(), QSize(31, 31));  // "-" takes only pictures above 35 × 35
    EXPECT_FALSE(WykresZmieniony);
}

// ---- the chart's context menu --------------------------------------------------------

class ChartContextMenu : public MainWindowPictures {
protected:
    // The menu's item texts for a right press at p, separators as "-".
    QStringList menuPod(QPoint p)
    {
        // Forgets the menu of an earlier press; if this press offers none, the returned list is
        // empty.
        menu = nullptr;
        form25->Image4MouseDown(Qt::RightButton, Qt::NoModifier, p.x(), p.y());
        QStringList teksty;
        if (menu)
            for (QAction* a : menu->actions()) teksty << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return teksty;
    }
    // The shown menu holds a copy of the chart menu's item of that name.
    bool maPozycje(const char* nazwa) const
    {
        // Needs a menu from an earlier menuPod that offered one, since the pointer is used
        // unchecked.
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(nazwa)) return true;
        return false;
    }
    // Items are found by the number in their data, which stays the same whatever the text says.
    // Separators are skipped because their empty data reads as 0; an unknown number gives null.
    QAction* pozycja(int tag) const
    {
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->data().toInt() == tag) return a;
        return nullptr;
    }
    // x is in grams per kilogram, a thousand times the X of a point: a point stored with 0.009 is
    // found at piksel(t, 9).
    static QPoint piksel(double t, double x)
    {
        int px = 0, py = 0;
        WykresNaEkran(t, x, px, py);
        return {px, py};
    }
    int punkt(const char* nazwa, double t, double x)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        // Comes last because it works on the stored entry, so T and X must already be there.
        PrzeliczPunkt(n);
        return n;
    }
    // Points A and B with the process A-B: the process table shows.
    void przemianaAB()
    {
        punkt("A", 20, 0.008);
        punkt("B", 30, 0.008);
        ++IlePrzemian;
        Wykres.Przemiany[1].Nazwa = "A-B";
        Wykres.Przemiany[1].Punkt1 = "A";
        Wykres.Przemiany[1].Punkt2 = "B";
        Wykres.Przemiany[1].Rysuj = true;
        Wykres.Przemiany[1].V = 1000;
        // Redrawing is what sets ProstokatTabeli and the table's areas, so the tests can aim at
        // them from here on. The process goes into entry 1 and names its points, which therefore
        // have to exist first.
        form25->FormActivate();
    }
};

TEST_F(ChartContextMenu, MultiSelectionCountsItsObjectsAndThicknessTakesOnlyOneToThirty)
{
    for (int i = 0; i < 3; ++i) DodajElementRysunku(2, 10 + i, 5, 20 + i, 10);
    for (int i = 1; i <= 3; ++i) ZaznaczoneElementy[i] = true;
    // The flags were set straight in the table, so the counter has to be brought in line before
    // the menu can show the 3.
    PoliczZaznaczone();
    form25->FormActivate();
    const QStringList teksty = menuPod({400, 300});
    ASSERT_FALSE(teksty.isEmpty());
    EXPECT_EQ(teksty[0], "Usun zaznaczone elementy (3)");
    EXPECT_EQ(teksty.size(), 6);

    QString odpowiedz;
    // Plays the thickness question: it checks that the present value is offered, writes the answer
    // and returns true as OK would. The answer is captured by reference, so each trigger takes the
    // text set just before it.
    form25->PodajTekst = [&](const QString& tytul, const QString&, QString& tekst) {
        EXPECT_EQ(tytul, "VY-GRAF");
        EXPECT_EQ(tekst, QString::number(GruboscRysowania));
        tekst = odpowiedz;
        return true;
    };
    GruboscRysowania = 2;
    const int przed = Elementy[1].Grubosc;
    // A value below the range, a text that is no number and a negative number in spaces are each
    // refused outright, with no change to the elements, the drawing thickness or the changed flag.
    for (const char* zle : {"0", "abc", " -4 "}) {
        odpowiedz = zle;
        WykresZmieniony = false;
        pozycja(23)->trigger();
        EXPECT_EQ(Elementy[1].Grubosc, przed) << zle;
        EXPECT_EQ(GruboscRysowania, 2) << zle;
        EXPECT_FALSE(WykresZmieniony) << zle;
    }
    // Too large a number is treated differently from too small a one: 99 is cut to 30 and applied.
    // The spaces around it do no harm.
    odpowiedz = " 99 ";
    pozycja(23)->trigger();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Elementy[i].Grubosc, 30) << i;
    // The drawing thickness takes the new value along with the three selected elements.
    EXPECT_EQ(GruboscRysowania, 30);
    EXPECT_TRUE(WykresZmieniony);

    pozycja(24)->trigger();
    EXPECT_EQ(IleZaznaczonych, 0);
}

TEST_F(ChartContextMenu, LinesComeBeforePointsAndPointsOfferTheTreeMenu)
{
    punkt("R", 24, 0.009);
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "E1";
    Wykres.Wspolczynniki[1].Wartosc = 8000;
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "R";
    Wykres.Wspolczynniki[1].Rysuj = true;
    form25->FormActivate();
    // The line runs through R, so at this pixel both the line and the point can be hit.
    const QPoint r = piksel(24, 9);
    QStringList teksty = menuPod(r);
    ASSERT_EQ(teksty.size(), 3);
    EXPECT_EQ(teksty[0], "Usun linie wsp. kierunkowego (Delete)");
    EXPECT_EQ(WybranyWspolczynnik, 1);

    // With the line no longer drawn, the same press reaches the point, and the line picked before
    // is let go.
    Wykres.Wspolczynniki[1].Rysuj = false;
    form25->FormActivate();
    teksty = menuPod(r);
    EXPECT_EQ(WybranyPunkt, 1);
    EXPECT_EQ(WybranyWspolczynnik, 0);
    // The point's own items, then the chart menu's (store in the library ...) after a separator.
    const qsizetype wlasne = teksty.indexOf("Usun punkt (Delete)");
    // Guards the mid call below, which starts two items before the found one.
    ASSERT_GE(wlasne, 2);
    EXPECT_EQ(teksty.mid(wlasne - 2, 3),
              (QStringList{"Kolor punktu i etykiety...", "Czcionka etykiety...", "Usun punkt (Delete)"}));
    EXPECT_TRUE(teksty.mid(0, wlasne).contains(form25->Usupunkt1->text()));
    EXPECT_TRUE(maPozycje("Zapamitajpunktwbibliotece1"));
    // "Delete point" goes through the window's Delete key.
    pozycja(1)->trigger();
    EXPECT_EQ(IlePunktow, 0);
}

TEST_F(ChartContextMenu, EmptyChartOffersThePictureMenuAndTheTableItsPinAndSize)
{
    // Emptied so that a table rectangle left from earlier cannot catch the press at (400, 300).
    StanOknaGlownego.ProstokatTabeli = QRect();
    const QStringList teksty = menuPod({400, 300});
    // The picture menu's three items first, then the chart menu's.
    ASSERT_GT(teksty.size(), 3);
    EXPECT_EQ(teksty[0], form25->Kopiujobraz1->text());
    EXPECT_EQ(teksty[2], "DELETE OBJECT");
    EXPECT_TRUE(maPozycje("Wczytajpunktzbiblioteki2"));

    // The table: its pin and its default size, enabled only off 1.0 by more than 0.01.
    przemianaAB();
    const QRect tabela = StanOknaGlownego.ProstokatTabeli;
    ASSERT_FALSE(tabela.isEmpty());
    // 1.005 is off by 0.005, within the 0.01 that still counts as the default size; 1.02 is off by
    // 0.02, so the item can be used.
    for (const auto& [skala, dostepna] : {std::pair{1.005, false}, std::pair{1.02, true}}) {
        SkalaTabeli = skala;
        menuPod(tabela.center() + QPoint(0, 6));
        ASSERT_NE(pozycja(7), nullptr);
        EXPECT_EQ(pozycja(7)->isEnabled(), dostepna) << skala;
    }
    pozycja(7)->trigger();
    EXPECT_EQ(SkalaTabeli, 1.0);

    // Pinned, the table stays over its chart point through a zoom.
    menuPod(StanOknaGlownego.ProstokatTabeli.center() + QPoint(0, 6));
    // The text of the first item tells the state: it offers to pin while the table is loose and to
    // unpin once it is pinned.
    EXPECT_EQ(menu->actions()[0]->text(), "Przypnij tabele do wykresu (pinezka)");
    pozycja(4)->trigger();
    EXPECT_TRUE(TabelaPrzypieta);
    // The anchor is kept in chart coordinates, so after the axes change it is the pixel that must
    // follow, not these two values.
    const double t = KotwicaTabeliT, x = KotwicaTabeliX;
    ZakresOsi.TMin += 5;
    WidokPowiekszony = true;
    form25->FormActivate();
    EXPECT_EQ(PolozenieTabeli, piksel(t, x));
    menuPod(StanOknaGlownego.ProstokatTabeli.center() + QPoint(0, 6));
    EXPECT_EQ(menu->actions()[0]->text(), "Odepnij tabele od wykresu (pinezka)");
    pozycja(4)->trigger();
    EXPECT_FALSE(TabelaPrzypieta);
    EXPECT_EQ(PolozenieTabeli, piksel(t, x));  // unpinned where it was
    WidokPowiekszony = false;
    // The offsets are global and would shift the table in later tests.
    PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
}

// ---- the overlay boxes ------------------------------------------------------------------

class ChartOverlays : public ChartContextMenu {
protected:
    void SetUp() override
    {
        ChartContextMenu::SetUp();
        // Size and pin are set before przemianaAB, because that call draws the table and fixes the
        // areas the tests press on.
        SkalaTabeli = 1.0;
        TabelaPrzypieta = false;
        przemianaAB();
    }
    void TearDown() override
    {
        SkalaTabeli = 1.0;
        TabelaPrzypieta = false;
        TabelaAutoUkrywanie = false;
        PrzesuniecieTabeliX = PrzesuniecieTabeliY = 0;
        StanOknaGlownego.PrzesuniecieLegendyX = StanOknaGlownego.PrzesuniecieLegendyY = 0;
        ChartContextMenu::TearDown();
    }
    // A whole gesture with a single move, released where the move ended.
    void przeciagnij(QPoint a, QPoint b)
    {
        form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, a.x(), a.y());
        form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, b.x(), b.y());
        form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, b.x(), b.y());
    }
};

TEST_F(ChartOverlays, TableStretchStopsAtItsLimits)
{
    const QPoint uchwyt = ObszaryTabeli.uchwytRozmiaru.qrect().center();
    przeciagnij(uchwyt, uchwyt + QPoint(3000, 2000));
    EXPECT_DOUBLE_EQ(SkalaTabeli, 2.5);
    // Read again because the table has just grown; its size handle is no longer where it was.
    const QPoint r = StanOknaGlownego.ProstokatTabeli.topLeft();
    // The handle is pulled to within 2 px of the opposite corner, which would leave almost nothing
    // of the table; the scale stops at 0.6.
    przeciagnij(ObszaryTabeli.uchwytRozmiaru.qrect().center(), r + QPoint(2, 2));
    EXPECT_DOUBLE_EQ(SkalaTabeli, 0.6);
    EXPECT_FALSE(CzyTrwaGestNakladki());
}

TEST_F(ChartOverlays, DraggedTableAddsNoPointAndAPinnedOneStays)
{
    const QRect tabela = StanOknaGlownego.ProstokatTabeli;
    const QPoint w = tabela.center() + QPoint(0, 6);
    const QPoint cel = w + QPoint(-200, -150);
    przeciagnij(w, cel);
    EXPECT_EQ(PrzesuniecieTabeliX, -200);
    const int punkty = IlePunktow;
    // In use, the release is followed by a click. It is called by hand here and has to be
    // swallowed, or it would define a point where the table was dropped.
    form25->Image1Click(cel);
    EXPECT_EQ(IlePunktow, punkty);

    // The pin button pins it; a pinned table is not dragged.
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, ObszaryTabeli.pinezka.qrect().center().x(),
                            ObszaryTabeli.pinezka.qrect().center().y());
    // Released far from the button: the press alone has already pinned the table.
    form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
    ASSERT_TRUE(TabelaPrzypieta);
    const QRect przypieta = StanOknaGlownego.ProstokatTabeli;
    przeciagnij(przypieta.center() + QPoint(0, 6), przypieta.center() + QPoint(100, 100));
    EXPECT_EQ(StanOknaGlownego.ProstokatTabeli, przypieta);
}

TEST_F(ChartOverlays, LegendDragAddsToItsOffsetAndAutoHideIsStored)
{
    // The rectangle is set by hand, so the press at (760, 200) is certain to fall on the legend.
    StanOknaGlownego.ProstokatLegendy = QRect(700, 100, 120, 200);
    const QPoint a(760, 200);
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, a.x(), a.y());
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, a.x() + 20, a.y() - 4);
    // Shifts are measured from the press, not from the last move: adding up the steps would give
    // (50, -14) instead of (30, -10).
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, a.x() + 30, a.y() - 10);
    form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, a.x() + 30, a.y() - 10);
    EXPECT_EQ(StanOknaGlownego.PrzesuniecieLegendyX, 30);
    EXPECT_EQ(StanOknaGlownego.PrzesuniecieLegendyY, -10);
    const int punkty = IlePunktow;
    form25->Image1Click(a + QPoint(30, -10));
    EXPECT_EQ(IlePunktow, punkty);

    form25->FormActivate();
    const QPoint przycisk = ObszaryTabeli.zwijanie.qrect().center();
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, przycisk.x(), przycisk.y());
    EXPECT_TRUE(TabelaAutoUkrywanie);
    // Read back from the settings, which shows that the press stored the choice at once. The
    // diagram's own flag stays "0" beside it.
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF")));
    EXPECT_EQ(s.ReadString("TAB_AUTOHIDE"), "1");
    EXPECT_EQ(s.ReadString("SCHEMAT_AUTOHIDE"), "0");
}

TEST_F(ChartOverlays, DiagramAutoHideIsStoredAndItsStretchStopsAtItsLimits)
{
    // A 14 × 14 icon at (30, 30) reaches to 43, so the press at (36, 36) is on it.
    IkonaZwijaniaSchematu = QRect(30, 30, 14, 14);
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, 36, 36);
    form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, 36, 36);
    EXPECT_TRUE(SchematAutoukrywanie);
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF")));
        EXPECT_EQ(s.ReadString("SCHEMAT_AUTOHIDE"), "1");
    }
    IkonaZwijaniaSchematu = QRect();
    SchematAutoukrywanie = false;

    ProstokatSchematu = QRect(60, 60, 200, 80);
    // The box ends at 260 and 140, and the 12 × 12 handle fills its bottom right corner with its
    // centre at (254, 134), where the press goes.
    UchwytRozmiaruSchematu = QRect(248, 128, 12, 12);
    form25->Image4MouseDown(Qt::LeftButton, Qt::NoModifier, 254, 134);
    form25->Image4MouseMove(Qt::LeftButton, Qt::NoModifier, 1100, 700);
    // The pull of 846 px would widen the 200 px box more than five times, so the limit of 2.5
    // holds it.
    EXPECT_DOUBLE_EQ(SkalaSchematu, 2.5);
    form25->Image4MouseUp(Qt::LeftButton, Qt::NoModifier, 1100, 700);
    EXPECT_FALSE(CzyTrwaGestNakladki());
    // The rectangles and the scale are globals that this test set by hand, so it puts them back
    // itself.
    UchwytRozmiaruSchematu = ProstokatSchematu = QRect();
    SkalaSchematu = 1.0;
}

}  // namespace
