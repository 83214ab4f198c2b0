// The editor's fittings palette, right-click menus, notes and loss dialog
// headless: which kinds each trade bar offers, what a kind button does with the
// selection (machine split, waiting kind, sprinkler head, the ninth fitting), the
// menus' entries and enabling, the bars' and the palette's docking, the note
// dialog, and the loss dialog's fields and OK steps driven through its controls.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/units.h"
#include "model_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace network;

namespace {

using Akcja = std::function<void(QDialog*)>;

template <typename T>
T* Ctl(QWidget* d, const char* nazwa)
{
    auto* c = d->findChild<T*>(QString::fromLatin1(nazwa));
    if (!c) ADD_FAILURE() << "no control " << nazwa;
    return c;
}
void Ok(QDialog* d) { Ctl<QPushButton>(d, "btnOK")->click(); }
void Anuluj(QDialog* d) { Ctl<QPushButton>(d, "btnAnuluj")->click(); }
QAction* Akcja_(QMenu* m, const char* nazwa)
{
    for (QAction* a : m->actions())
        if (a->objectName() == QLatin1String(nazwa)) return a;
    return nullptr;
}

class EditorPalette : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ZoomWidoku = 40;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        TrybSymulacjiRV = false;
        TForm60::PokazDialog = [this](QDialog* d) {
            Otwarte.push_back(d->objectName());
            d->show();
            QApplication::processEvents();
            const auto a = Akcje.find(d->objectName());
            if (a != Akcje.end()) a->second(d);
            else Anuluj(d);
            return d->result();
        };
        TForm60::PokazOkno = [this](TForm60::Okno, const QString& t) {
            Komunikaty << t;
            return false;
        };
        F = std::make_unique<TForm60>();
        F->resize(1300, 800);
        F->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        F.reset();
        TForm60::PokazDialog = [](QDialog* d) { return d->exec(); };
        TrybSymulacjiRV = false;
        ModelFixture::TearDown();
    }
    // The bars whose box holds a button for kind k.
    std::set<int> Paski(int k) const
    {
        std::set<int> wynik;
        for (int c = 0; c < TForm60::LiczbaPaskow; ++c)
            for (QToolButton* b : F->FPasBox[c]->findChildren<QToolButton*>())
                if (b->property("Tag").toInt() == k) wynik.insert(c);
        return wynik;
    }
    void Kliknij(int k)
    {
        QToolButton b;
        b.setProperty("Tag", k);
        F->PrzyciskPaletyClick(&b);
    }
    // A pipe of length L [m] along X, selected.
    int Rura(double L)
    {
        const int s = ModelFixture::Rura(Wezel(0, 0, rwZrodlo), Wezel(L, 0, rwOdplyw, 1), 50);
        F->FStan.FZaznO = s;
        F->FStan.FZaznW = -1;
        return s;
    }

    std::unique_ptr<TForm60> F;
    std::map<QString, Akcja> Akcje;
    QStringList Otwarte, Komunikaty;
};

TEST_F(EditorPalette, BarsOfferEachKindWhereItsCategoriesSay)
{
    EXPECT_EQ(Paski(arZawOdcinajacy), (std::set<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(Paski(arPompa), (std::set<int>{0}));
    EXPECT_EQ(Paski(arWentylator), (std::set<int>{1}));
    EXPECT_EQ(Paski(arWodociag), (std::set<int>{0, 2, 6}));
    for (int k = 0; k < LiczbaRodzajowArm; ++k) EXPECT_FALSE(Paski(k).empty()) << k;
    // Four buttons a row, 50 px apart, in kind order.
    const auto przyciski = F->FPasBox[1]->widget()->findChildren<QToolButton*>();
    ASSERT_GE(przyciski.size(), 6);
    EXPECT_EQ(przyciski[5]->geometry(), QRect(55, 54, 48, 48));
    EXPECT_TRUE(przyciski[0]->toolTip().contains(NazwaArm(przyciski[0]->property("Tag").toInt())));
    // The palette stands at the window's right edge, 214 px wide, with seven tabs.
    EXPECT_EQ(F->FPalPanel->width(), 214);
    EXPECT_EQ(F->FPalPanel->geometry().right(), F->width() - 1);
    EXPECT_EQ(F->FPalZakl->count(), 7);
    EXPECT_EQ(F->FPalZakl->currentIndex(), 0);
}

TEST_F(EditorPalette, KindButtonsPlaceWhatTheSelectionAllows)
{
    // A fan on a 0.5 m duct: nothing.
    Rura(0.5);
    Kliknij(arWentylator);
    EXPECT_EQ(Odcinki.size(), 1);
    EXPECT_TRUE(Otwarte.isEmpty());
    // On a 2 m duct: suction node at 1.0 m, discharge at 1.3 m, then its loss dialog.
    Model = TModelRV{};
    Rura(2);
    Kliknij(arWentylator);
    ASSERT_GE(F->FStan.FZaznW, 0);
    EXPECT_NEAR(Wezly[F->FStan.FZaznW].X, 1.0, 1e-9);
    EXPECT_NEAR(Wezly[Wezly[F->FStan.FZaznW].MaszynaTl >= 0 ? Wezly[F->FStan.FZaznW].MaszynaTl : 0].X, 1.3, 1e-9);
    EXPECT_EQ(Otwarte, QStringList{QStringLiteral("FStrataArm")});

    // A valve with nothing selected waits; the status asks for a segment; Esc drops it.
    F->FStan.FZaznO = F->FStan.FZaznW = -1;
    Kliknij(arZawOdcinajacy);
    EXPECT_EQ(F->FArmCzeka, arZawOdcinajacy);
    EXPECT_TRUE(F->btnWskaz->isChecked());
    EXPECT_TRUE(F->LabStatus->toolTip().contains(QStringLiteral("odcinek")) ||
                F->LabStatus->text().contains(QStringLiteral("odcinek")));
    F->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(F->FArmCzeka, -1);

    // A head on a selected node: an active sprinkler, K 80, 0.5 bar, then the node dialog.
    Otwarte.clear();
    const int w = Wezel(9, 9);
    F->FStan.FZaznW = w;
    Kliknij(arTryskaczWiszacy);
    EXPECT_EQ(Wezly[w].Rodzaj, rwTryskacz);
    EXPECT_TRUE(Wezly[w].Czynny);
    EXPECT_EQ(Wezly[w].KFactor, 80);
    EXPECT_EQ(Wezly[w].Pmin, 0.5);
    EXPECT_EQ(Otwarte, QStringList{QStringLiteral("DlgWezel")});
}

TEST_F(EditorPalette, WaitingKindIsPlacedByAPressAndADoubleClickEditsIt)
{
    const int s = Rura(5);
    F->FStan.FZaznO = -1;
    Kliknij(arZawOdcinajacy);
    ASSERT_EQ(F->FArmCzeka, arZawOdcinajacy);
    const TWezelRV &a = Wezly[Odcinki[s].W1], &b = Wezly[Odcinki[s].W2];
    const int x = (EkranX(a.X, a.Y) + EkranX(b.X, b.Y)) / 2, y = (EkranY(a.Y, a.Z) + EkranY(b.Y, b.Z)) / 2;
    F->PaintBox1MouseDown(Qt::LeftButton, x, y, Qt::NoModifier);
    F->PaintBox1MouseUp(Qt::LeftButton, x, y);
    ASSERT_EQ(Odcinki[s].IleArm, 1);
    EXPECT_TRUE(Odcinki[s].Arm[0].PozycjaReczna);
    EXPECT_EQ(F->FArmCzeka, -1);
    EXPECT_EQ(Otwarte, QStringList{QStringLiteral("FStrataArm")});
    // A double click on the fitting opens its loss dialog again.
    F->PaintBox1DblClick(x, y);
    EXPECT_EQ(Otwarte.size(), 2);
    EXPECT_EQ(F->FStan.FZaznArmO, s);
}

TEST_F(EditorPalette, NinthFittingIsRefusedWithAMessageAndTheListFollows)
{
    const int s = Rura(5);
    for (int i = 0; i < 8; ++i) Kliknij(arZawOdcinajacy);
    ASSERT_EQ(Odcinki[s].IleArm, 8);
    EXPECT_EQ(Otwarte.size(), 8);
    EXPECT_EQ(F->FPalLista->count(), 8);
    EXPECT_EQ(F->FPalLista->currentRow(), 0);
    const auto przed = Odcinki[s];
    Kliknij(arZawKulowy);
    EXPECT_EQ(Odcinki[s], przed);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_TRUE(Komunikaty[0].contains(QStringLiteral("maks. 8")));
    // Removal from the list leaves the others where they are.
    F->FPalLista->setCurrentRow(2);
    F->UsunArmZListyClick();
    EXPECT_EQ(Odcinki[s].IleArm, 7);
    EXPECT_EQ(Odcinki[s].Arm[2].Pozycja, przed.Arm[3].Pozycja);
    EXPECT_EQ(F->FPalLista->count(), 7);
    // Under the self-test mode no box.
    TrybSymulacjiRV = true;
    Kliknij(arZawOdcinajacy);
    Kliknij(arZawOdcinajacy);
    EXPECT_EQ(Komunikaty.size(), 1);
}

TEST_F(EditorPalette, MenusOfferWhatTheSelectionAndClipboardAllow)
{
    const int s = Rura(5);
    F->FStan.FZaznO = -1;
    F->BudujMenuRysunku();
    ASSERT_EQ(F->FMenuRys->actions().size(), 8);   // five commands and three separators
    EXPECT_FALSE(Akcja_(F->FMenuRys, "MenuKopiuj")->isEnabled());
    EXPECT_FALSE(Akcja_(F->FMenuRys, "MenuWklej")->isEnabled());
    EXPECT_FALSE(Akcja_(F->FMenuRys, "MenuUsunZaznaczone")->isEnabled());
    EXPECT_TRUE(Akcja_(F->FMenuRys, "MenuKopiuj")->text().endsWith(QStringLiteral("\tCtrl+C")));
    F->FStan.FZaznO = s;
    F->BudujMenuRysunku();
    EXPECT_TRUE(Akcja_(F->FMenuRys, "MenuKopiuj")->isEnabled());
    F->ZaznaczWszystko();
    Akcja_(F->FMenuRys, "MenuKopiuj")->trigger();
    F->BudujMenuRysunku();
    EXPECT_TRUE(Akcja_(F->FMenuRys, "MenuWklej")->isEnabled());

    // A pump's menu has the bold chart item; a valve's none.
    WstawArm(s, arPompa);
    WstawArm(s, arZawOdcinajacy);
    F->FMenuOdc = s;
    F->FMenuArmIdx = 0;
    F->BudujMenuArmatury();
    ASSERT_NE(Akcja_(F->FMenuArm, "MenuWykres"), nullptr);
    EXPECT_EQ(F->FMenuArm->defaultAction(), Akcja_(F->FMenuArm, "MenuWykres"));
    EXPECT_FALSE(F->FMenuArm->actions()[0]->isEnabled());
    EXPECT_EQ(F->FMenuArm->actions()[0]->text(), NazwaArm(arPompa));
    F->FMenuArmIdx = 1;
    F->BudujMenuArmatury();
    EXPECT_EQ(Akcja_(F->FMenuArm, "MenuWykres"), nullptr);
    EXPECT_EQ(F->FMenuArm->defaultAction(), nullptr);
    Akcja_(F->FMenuArm, "MenuUsunElement")->trigger();
    EXPECT_EQ(Odcinki[s].IleArm, 1);
    // A stale index does nothing.
    F->MenuUsunElementClick();
    EXPECT_EQ(Odcinki[s].IleArm, 1);
}

TEST_F(EditorPalette, RightPressOnAPipeOpensTheMenuOfTheFittingUnderIt)
{
    const int s = Rura(5);
    for (int i = 0; i < 4; ++i) WstawArm(s, arZawOdcinajacy);
    const TWezelRV &a = Wezly[Odcinki[s].W1], &b = Wezly[Odcinki[s].W2];
    const int x = int(std::lround(EkranX(a.X, a.Y) + 0.6 * (EkranX(b.X, b.Y) - EkranX(a.X, a.Y))));
    const int y = int(std::lround(EkranY(a.Y, a.Z) + 0.6 * (EkranY(b.Y, b.Z) - EkranY(a.Y, a.Z))));
    F->PaintBox1MouseDown(Qt::RightButton, x, y, Qt::NoModifier);
    EXPECT_EQ(F->FMenuOdc, s);
    EXPECT_EQ(F->FMenuArmIdx, 2);
    EXPECT_TRUE(F->FMenuArm->isVisible());
    EXPECT_NE(Akcja_(F->FMenuArm, "MenuZmienParametr"), nullptr);
    F->FMenuArm->hide();
    // On the empty sheet the canvas menu; none under the self-test mode.
    F->PaintBox1MouseDown(Qt::RightButton, 5, 5, Qt::NoModifier);
    EXPECT_TRUE(F->FMenuRys->isVisible());
    F->FMenuRys->hide();
    TrybSymulacjiRV = true;
    F->PaintBox1MouseDown(Qt::RightButton, 5, 5, Qt::NoModifier);
    EXPECT_FALSE(F->FMenuRys->isVisible());
}

TEST_F(EditorPalette, BarsAndPaletteDockAndUndock)
{
    for (int c = 0; c < 7; ++c) F->MenuPasekClick(c);
    for (int c = 0; c < 7; ++c) EXPECT_FALSE(F->FPalZakl->isTabVisible(c));
    F->MenuPasekClick(3);
    EXPECT_TRUE(F->FPalZakl->isTabVisible(3));
    EXPECT_TRUE(F->FPasWidoczny[3]);
    F->MenuPaskowPopup();
    EXPECT_TRUE(F->FMenuPaski->actions()[3]->isChecked());
    EXPECT_FALSE(F->FMenuPaski->actions()[2]->isChecked());

    // A bar undocked, then hidden, comes back docked.
    QToolButton b;
    b.setProperty("Tag", 3);
    F->OdepnijPasekClick(&b);
    ASSERT_NE(F->FPasOkno[3], nullptr);
    EXPECT_EQ(F->FPasBox[3]->parentWidget(), F->FPasOkno[3]);
    EXPECT_FALSE(F->FPalZakl->isTabVisible(3));
    F->UstawWidocznoscPaska(3, false);
    EXPECT_EQ(F->FPasOkno[3], nullptr);
    F->UstawWidocznoscPaska(3, true);
    EXPECT_TRUE(F->FPalZakl->isTabVisible(3));
    EXPECT_TRUE(F->FPasZakl[3]->isAncestorOf(F->FPasBox[3]));
    // Its window's close box docks it back.
    F->OdepnijPasekClick(&b);
    ASSERT_NE(F->FPasOkno[3], nullptr);
    F->FPasOkno[3]->close();
    EXPECT_EQ(F->FPasOkno[3], nullptr);
    EXPECT_TRUE(F->FPalZakl->isTabVisible(3));

    // The palette undocked, and back; its close box docks it too.
    F->PrzypnijPaleteClick();
    ASSERT_NE(F->FPalForm, nullptr);
    EXPECT_EQ(F->FPalPanel->parentWidget(), F->FPalForm);
    EXPECT_EQ(F->FPalPrzypnij->text(), QStringLiteral("⇲"));
    F->PrzypnijPaleteClick();
    EXPECT_EQ(F->FPalForm, nullptr);
    EXPECT_EQ(F->FPalPanel->parentWidget(), F.get());
    EXPECT_EQ(F->FPalPrzypnij->text(), QStringLiteral("⇱"));
    F->PrzypnijPaleteClick();
    F->FPalForm->close();
    EXPECT_EQ(F->FPalForm, nullptr);
    EXPECT_EQ(F->FPalPanel->parentWidget(), F.get());
    // The window goes with the palette and a bar still floating.
    F->PrzypnijPaleteClick();
    F->OdepnijPasekClick(&b);
    F.reset();
}

TEST_F(EditorPalette, NoteDialogWritesTextAndSizeOrRemovesTheNote)
{
    Akcje[QStringLiteral("FNotatka")] = [](QDialog* d) {
        EXPECT_EQ(Ctl<QPlainTextEdit>(d, "memNotatka")->toPlainText(), QStringLiteral("nowa notatka"));
        Ctl<QPlainTextEdit>(d, "memNotatka")->setPlainText(QStringLiteral("pion A\nDN 50"));
        Ctl<QComboBox>(d, "cbRozmiar")->setCurrentIndex(5);
        Ok(d);
    };
    const int n = F->WstawNotatke(200, 200);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(Notatki[0].Tekst, QStringLiteral("pion A|DN 50"));
    EXPECT_EQ(Notatki[0].Rozmiar, 12);
    // Cancel changes nothing.
    Akcje[QStringLiteral("FNotatka")] = [](QDialog* d) {
        Ctl<QPlainTextEdit>(d, "memNotatka")->setPlainText(QStringLiteral("x"));
        Anuluj(d);
    };
    const TNotatkaRV przed = Notatki[0];
    F->EdytujNotatke(0);
    EXPECT_EQ(Notatki[0], przed);
    // Cleared text and OK removes it.
    Akcje[QStringLiteral("FNotatka")] = [](QDialog* d) {
        Ctl<QPlainTextEdit>(d, "memNotatka")->setPlainText(QStringLiteral("  \n "));
        Ok(d);
    };
    EXPECT_EQ(F->WstawNotatke(10, 10), -1);
    EXPECT_EQ(Notatki.size(), 1);
    // Under the self-test mode the new note keeps its text and no dialog opens.
    TrybSymulacjiRV = true;
    Otwarte.clear();
    EXPECT_EQ(F->WstawNotatke(30, 30), 1);
    EXPECT_EQ(Notatki[1].Tekst, QStringLiteral("nowa notatka"));
    EXPECT_TRUE(Otwarte.isEmpty());

    // Labels back to their places.
    const int w = Wezel(1, 1);
    Wezly[w].EtykUkryty = true;
    Wezly[w].EtykX = 30;
    F->PrzywrocOpisy();
    EXPECT_FALSE(Wezly[w].EtykUkryty);
    EXPECT_EQ(Wezly[w].EtykX, 0);
}

TEST_F(EditorPalette, LossDialogShowsTheRiseAndWritesOnOk)
{
    const int s = Rura(5);
    WstawArm(s, arPompa);
    Odcinki[s].Arm[0].TypStraty = 2;
    Odcinki[s].Arm[0].Wartosc = -30000;
    WstawArm(s, arZawOdcinajacy);
    Odcinki[s].Arm[1].A = 5;
    Akcje[QStringLiteral("FStrataArm")] = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), NazwaArm(arPompa));
        EXPECT_EQ(Ctl<QLineEdit>(d, "edWartosc")->text(), QStringLiteral("30,000"));
        EXPECT_EQ(Ctl<QLabel>(d, "LabWartosc")->text(), QStringLiteral("Przyrost ciśnienia  [kPa]"));
        EXPECT_EQ(Ctl<QLineEdit>(d, "FArmDruga")->text(), QStringLiteral("0,3000"));
        EXPECT_TRUE(Ctl<QLineEdit>(d, "FArmDruga")->isVisible());
        EXPECT_TRUE(Ctl<QCheckBox>(d, "chDobierz")->isVisible());
        // Not Δp: the second unit goes.
        Ctl<QComboBox>(d, "cbTypStraty")->setCurrentIndex(0);
        EXPECT_FALSE(Ctl<QLineEdit>(d, "FArmDruga")->isVisible());
        Ctl<QComboBox>(d, "cbTypStraty")->setCurrentIndex(2);
        Ctl<QLineEdit>(d, "edWartosc")->setText(QStringLiteral("45"));
        Ctl<QLineEdit>(d, "edA")->setText(QStringLiteral("300"));
        Ctl<QLineEdit>(d, "edQ0")->setText(QStringLiteral("60"));
        Ctl<QCheckBox>(d, "chKrzywa")->setChecked(true);
        Ok(d);
    };
    F->EdytujStrateArm(s, 0);
    EXPECT_EQ(Odcinki[s].Arm[0].Wartosc, -45000);
    EXPECT_TRUE(Odcinki[s].Arm[0].Krzywa);
    EXPECT_NEAR(Odcinki[s].Arm[0].B, 83.333, 1e-3);
    EXPECT_EQ(F->FArmDruga, nullptr);

    // A valve hides the machine rows and keeps A.
    Akcje[QStringLiteral("FStrataArm")] = [](QDialog* d) {
        EXPECT_FALSE(Ctl<QCheckBox>(d, "chDobierz")->isVisible());
        EXPECT_FALSE(Ctl<QLineEdit>(d, "edA")->isVisible());
        Ctl<QLineEdit>(d, "edA")->setText(QStringLiteral("99"));
        Ok(d);
    };
    F->EdytujStrateArm(s, 1);
    EXPECT_EQ(Odcinki[s].Arm[1].A, 5);
    // Invalid slots and the self-test mode open nothing.
    Otwarte.clear();
    F->EdytujStrateArm(s, 2);
    F->EdytujStrateArm(7, 0);
    TrybSymulacjiRV = true;
    F->EdytujStrateArm(s, 0);
    EXPECT_TRUE(Otwarte.isEmpty());
}

}  // namespace
