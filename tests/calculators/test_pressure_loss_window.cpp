// The pressure-loss sheet window driven through its handlers: rows and scrolling,
// selection across the columns, the commands on the table, project files behind
// the dialog seam, the layout that grows with the window, and the language lines.
#include "duct_fixture.h"

#include "calculators/duct/fitting_record.h"
#include "calculators/duct/pressure_loss_file.h"
#include "calculators/ui/calculator_windows.h"
#include "calculators/ui/pressure_loss_window.h"
#include "core/language_table.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

using namespace calculators;
using namespace duct;
using ducttest::Arkusz;

namespace {

class SheetWindow : public ducttest::DuctTable {
protected:
    std::unique_ptr<TForm15> okno;
    std::vector<std::pair<TForm15::Okno, QString>> komunikaty;
    QString wybranyPlik;
    int wybory = 0, modalne = 0;
    std::vector<int> akcje;
    QTemporaryDir dir;
    // The window's seams as the program sets them, put back after each test.
    decltype(TForm15::Komunikat) komunikat0 = TForm15::Komunikat;
    decltype(TForm15::WybierzPlik) wybierz0 = TForm15::WybierzPlik;
    decltype(TForm15::PokazModalnie) modalnie0 = TForm15::PokazModalnie;
    decltype(TForm15::AkcjaKatalogu) akcja0 = TForm15::AkcjaKatalogu;
    decltype(TForm15::OtworzDokument) otworz0 = TForm15::OtworzDokument;

    void SetUp() override
    {
        DuctTable::SetUp();
        PlikObliczen.clear();
        TForm15::Komunikat = [this](TForm15::Okno r, const QString& t) { komunikaty.emplace_back(r, t); };
        TForm15::WybierzPlik = [this](TForm15*, bool) { ++wybory; return wybranyPlik; };
        TForm15::PokazModalnie = [this](QDialog*) { ++modalne; };
        TForm15::AkcjaKatalogu = [this](int r) {
            akcje.push_back(r);
            RodzajKsztaltki = r;
            EdycjaKsztaltki = false;
        };
        okno = std::make_unique<TForm15>();
    }
    void TearDown() override
    {
        okno.reset();
        TForm15::Komunikat = komunikat0;
        TForm15::WybierzPlik = wybierz0;
        TForm15::PokazModalnie = modalnie0;
        TForm15::AkcjaKatalogu = akcja0;
        TForm15::OtworzDokument = otworz0;
        DuctTable::TearDown();
    }

    QListWidget* Lista(const char* nazwa) const { return okno->findChild<QListWidget*>(QString::fromLatin1(nazwa)); }
    QStringList Wiersze(const QListWidget* l) const
    {
        QStringList w;
        for (int i = 0; i < l->count(); ++i) w << l->item(i)->text();
        return w;
    }
    void Zaznacz(const char* lista, int wiersz)
    {
        QListWidget* l = Lista(lista);
        l->setCurrentRow(wiersz);
        okno->ListBoxClick(l);
    }
    QString Suma(int n) const { return okno->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->text(); }
    // Resizes the hidden window so that its client area is w × h and lets it lay out.
    void Klient(int w, int h)
    {
        okno->resize(w, h + okno->MainMenu1->sizeHint().height());
        okno->FormResize();
    }
};

TEST_F(SheetWindow, EveryControlOfTheSheetIsFoundByItsName)
{
    QStringList nazwy = {"ScrollBox1", "ScrollBar1", "GroupBox1", "MainMenu1", "PopupMenu1", "BitBtn1", "BitBtn2",
                         "BitBtn3", "BitBtn4", "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                         "SpeedButton5", "Plik1", "Noweobliczenia1", "Otwrzobliczenia1", "Zapiszobliczenia1",
                         "Zamknij1", "Opcje1", "Danepodstawoweoblicze1", "Edytujksztatk1", "Usuksztatk2",
                         "Dodajksztatk2", "EkspodtdanychdoExcela1", "Pomoc1", "Pomocprogramu1", "Waciwociksztatki1",
                         "Usuksztatk1", "Dodajksztatk1", "Label4", "Label1", "Label5", "Label10", "Label13", "Label16",
                         "Label33", "Label8", "Label3", "Label15", "Label19", "Label22", "Label24", "Label26",
                         "Label28", "Label34", "Label55", "Label37"};
    for (int i = 1; i <= 26; ++i) nazwy << QStringLiteral("ListBox%1").arg(i);
    for (int i = 1; i <= 10; ++i) nazwy << QStringLiteral("Edit%1").arg(i);
    for (const QString& n : nazwy) EXPECT_NE(okno->findChild<QObject*>(n), nullptr) << n.toStdString();
    EXPECT_EQ(okno->objectName(), QStringLiteral("Form15"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Kalkulator strat ciśnienia - bez nazwy.moh"));
    // The columns in sheet order: the seventh is ListBox16, the seventeenth ListBox10.
    const auto lewa = [this](const char* n) { return Lista(n)->x(); };
    EXPECT_LT(lewa("ListBox6"), lewa("ListBox16"));
    EXPECT_LT(lewa("ListBox16"), lewa("ListBox12"));
    EXPECT_LT(lewa("ListBox11"), lewa("ListBox10"));
    EXPECT_LT(lewa("ListBox10"), lewa("ListBox18"));
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("ξ"));
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label56"))->text(), QStringLiteral("Σ"));
}

TEST_F(SheetWindow, ThreeFittingsShowTheirRowsThenBlankSlots)
{
    Arkusz(3);
    okno->RefreshAfterDataChange();
    EXPECT_EQ(okno->IleWierszyWidocznych(), 21);
    EXPECT_EQ(okno->ScrollBar1->maximum(), 0);
    QStringList oczekiwane = {"0", "1", "2"};
    for (int i = 0; i < 18; ++i) oczekiwane << QString();
    EXPECT_EQ(Wiersze(okno->ListBox1), oczekiwane);
    EXPECT_EQ(Wiersze(Lista("ListBox10")).first(), QStringLiteral("1,25"));
    EXPECT_EQ(Wiersze(Lista("ListBox26")).first(), QStringLiteral("8,5"));
}

TEST_F(SheetWindow, ThirtyFittingsScrollTenRowsAndTheWheelMovesWholeNotches)
{
    Arkusz(30);
    okno->RefreshAfterDataChange();
    EXPECT_EQ(okno->ScrollBar1->maximum(), 10);
    okno->ScrollBar1->setValue(10);
    const QStringList w = Wiersze(okno->ListBox1);
    ASSERT_EQ(w.size(), 21);
    EXPECT_EQ(w.first(), QStringLiteral("10"));
    EXPECT_EQ(w[19], QStringLiteral("29"));
    EXPECT_EQ(w[20], QString());

    okno->ScrollBar1->setValue(5);
    const int kolko[][2] = {{120, 4}, {240, 2}, {60, 2}, {-120, 3}, {-2400, 10}, {2400, 0}};
    for (const auto& k : kolko) {
        okno->FormMouseWheel(k[0]);
        EXPECT_EQ(okno->ScrollBar1->value(), k[1]) << k[0];
    }
    EXPECT_EQ(okno->ListBox1->item(0)->text(), QStringLiteral("0"));
}

TEST_F(SheetWindow, AClickSelectsTheRowInAllColumns)
{
    Arkusz(8);
    okno->RefreshAfterDataChange();
    Zaznacz("ListBox7", 5);
    for (QListWidget* l : okno->Kolumny) {
        EXPECT_EQ(l->currentRow(), 5) << l->objectName().toStdString();
        EXPECT_TRUE(l->currentItem()->isSelected());
    }
    EXPECT_EQ(okno->ZaznaczonySlot(), 5);
}

TEST_F(SheetWindow, DeletingRowsRenumbersShowsFromTheTopAndRecomputesTotals)
{
    Arkusz(3);
    okno->RefreshAfterDataChange();
    okno->ObliczSumy();
    Zaznacz("ListBox1", 0);
    okno->Usuksztatk1Click();
    EXPECT_EQ(IleKsztaltek, 2);
    EXPECT_EQ(Wiersze(okno->ListBox1).mid(0, 3), (QStringList{"0", "1", ""}));
    EXPECT_EQ(Wiersze(Lista("ListBox2")).first(), QStringLiteral("Kształtka 1"));
    EXPECT_EQ(Suma(1), QStringLiteral("5,5"));
    EXPECT_TRUE(komunikaty.empty());

    // A blank row: its empty total is no number; nothing changes.
    Zaznacz("ListBox1", 4);
    okno->ScrollBar1->setValue(0);
    okno->Usuksztatk1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Blad);
    EXPECT_TRUE(komunikaty[0].second.contains(QStringLiteral("not a valid floating point value")));
    EXPECT_EQ(IleKsztaltek, 2);

    UsunKsztaltke(1);
    okno->RefreshAfterDataChange();
    Zaznacz("ListBox1", 0);
    okno->Usuksztatk1Click();
    EXPECT_EQ(IleKsztaltek, 0);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Suma(i), QStringLiteral("0")) << i;
    EXPECT_EQ(okno->ScrollBar1->value(), 0);
    EXPECT_EQ(okno->ListBox1->count(), 21);
    okno->Usuksztatk1Click();  // nothing to delete
    EXPECT_EQ(komunikaty.size(), 1u);
}

TEST_F(SheetWindow, MovingRowsSwapsSlotsAndMovesTheSelection)
{
    Arkusz(6);
    okno->RefreshAfterDataChange();
    Zaznacz("ListBox1", 3);
    okno->BitBtn4Click();
    EXPECT_EQ(Ksztaltki[4].Tekst(pole::Nazwa), QStringLiteral("Kształtka 3"));
    EXPECT_EQ(Ksztaltki[4].Tekst(pole::Lp), QStringLiteral("4"));
    EXPECT_EQ(Ksztaltki[3].Tekst(pole::Nazwa), QStringLiteral("Kształtka 4"));
    EXPECT_EQ(Ksztaltki[3].Tekst(pole::Lp), QStringLiteral("3"));
    EXPECT_EQ(okno->ListBox1->currentRow(), 4);
    EXPECT_EQ(Lista("ListBox2")->currentRow(), -1);  // only the first column shows it
    okno->BitBtn3Click();
    EXPECT_EQ(Ksztaltki[3].Tekst(pole::Nazwa), QStringLiteral("Kształtka 3"));
    EXPECT_EQ(okno->ListBox1->currentRow(), 3);

    const auto niezmienione = [] {
        for (int i = 0; i < 6; ++i)
            if (Ksztaltki[i].Tekst(pole::Nazwa) != QStringLiteral("Kształtka %1").arg(i)) return false;
        return true;
    };
    Zaznacz("ListBox1", 0);
    okno->BitBtn3Click();
    EXPECT_TRUE(niezmienione());
    Zaznacz("ListBox1", 5);
    okno->BitBtn4Click();
    EXPECT_TRUE(niezmienione());
    EXPECT_EQ(okno->ScrollBar1->value(), 0);
}

TEST_F(SheetWindow, OpenShowsTheFileWithTotalsAndSaveWritesIt)
{
    Arkusz(3);
    Ksztaltki[1].UstawTekst(pole::Masa, QStringLiteral("ciężka"));
    const QString plik = dir.filePath(QStringLiteral("siec.moh"));
    ASSERT_TRUE(ZapiszPlikObliczen(plik));
    ZerujTabeleKsztaltek();

    wybranyPlik = plik;
    okno->Otwrzobliczenia1Click();
    EXPECT_EQ(IleKsztaltek, 3);
    EXPECT_EQ(Suma(1), QStringLiteral("6,75"));
    EXPECT_EQ(Suma(2), QStringLiteral("3"));  // the mass that is no number is left out
    EXPECT_EQ(Suma(3), QStringLiteral("4,5"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Kalkulator strat ciśnienia - ") + plik);
    EXPECT_EQ(PlikObliczen, plik);

    // Cancelled dialogs change nothing.
    wybranyPlik.clear();
    okno->Otwrzobliczenia1Click();
    okno->Zapiszobliczenia1Click();
    EXPECT_EQ(IleKsztaltek, 3);
    EXPECT_EQ(PlikObliczen, plik);
    EXPECT_EQ(wybory, 3);

    const QString kopia = dir.filePath(QStringLiteral("kopia.moh"));
    wybranyPlik = kopia;
    okno->Zapiszobliczenia1Click();
    EXPECT_EQ(QFileInfo(kopia).size(), 3 * RozmiarKsztaltki);
    EXPECT_EQ(PlikObliczen, kopia);

    wybranyPlik = dir.filePath(QStringLiteral("brak/x.moh"));
    okno->Zapiszobliczenia1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Blad);
    EXPECT_EQ(PlikObliczen, kopia);

    okno->Noweobliczenia1Click();
    EXPECT_EQ(IleKsztaltek, 0);
    EXPECT_EQ(okno->ListBox1->count(), 0);
    EXPECT_EQ(Suma(1), QStringLiteral("0"));
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(Suma(i), QString()) << i;
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Kalkulator strat ciśnienia - ") + kopia);
}

TEST_F(SheetWindow, AFileThatReadsInNeitherLayoutIsReportedAndLeavesAnEmptySheet)
{
    const QString plik = dir.filePath(QStringLiteral("pusty.moh"));
    QFile(plik).open(QIODevice::WriteOnly);
    Arkusz(2);
    wybranyPlik = plik;
    okno->Otwrzobliczenia1Click();
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].second.contains(plik));
    EXPECT_EQ(IleKsztaltek, 0);
    EXPECT_TRUE(PlikObliczen.isEmpty());
}

TEST_F(SheetWindow, EditRunsTheRowTypesActionOnceAndABlankRowOpensNothing)
{
    Arkusz(3);
    Ksztaltki[1].UstawTekst(pole::Rodzaj, QStringLiteral("23"));
    okno->RefreshAfterDataChange();
    Zaznacz("ListBox3", 1);
    okno->Edytujksztatk1Click();
    EXPECT_EQ(akcje, std::vector<int>{23});
    EXPECT_EQ(RodzajKsztaltki, 23);
    EXPECT_FALSE(EdycjaKsztaltki);

    Zaznacz("ListBox3", 7);
    okno->ListBoxDblClick();
    EXPECT_EQ(akcje.size(), 1u);
    EXPECT_FALSE(EdycjaKsztaltki);

    Ksztaltki[0].UstawTekst(pole::Rodzaj, QStringLiteral("41"));
    Zaznacz("ListBox1", 0);
    okno->Edytujksztatk1Click();
    EXPECT_EQ(akcje.size(), 1u);
}

TEST_F(SheetWindow, AddShowsTheCatalogueUntilTheSheetIsFull)
{
    TForm16 katalog;
    Form16 = &katalog;
    okno->SpeedButton1Click();
    EXPECT_EQ(modalne, 1);
    Arkusz(MaksKsztaltek);
    okno->Dodajksztatk2Click();
    EXPECT_EQ(modalne, 1);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, TForm15::Okno::Informacja);
    EXPECT_TRUE(komunikaty[0].second.contains(QStringLiteral("500")));
    Form16 = nullptr;
}

TEST_F(SheetWindow, ALargerWindowScalesTheSheetAndASmallerOneNeverShrinksIt)
{
    Klient(1692, 542);
    EXPECT_EQ(okno->ListBox1->height(), 329);
    EXPECT_EQ(okno->Edit1->y(), 400);
    Klient(1692, 813);  // 1.5 times the design height
    EXPECT_EQ(okno->ListBox1->height(), 494);
    EXPECT_EQ(okno->ScrollBar1->height(), 494);
    EXPECT_EQ(okno->Edit1->y(), 565);
    EXPECT_EQ(okno->GroupBox1->y(), 595);
    EXPECT_EQ(okno->GroupBox1->height(), 813 - 595 - 12);
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label56"))->y(), 402 + 165);
    EXPECT_GT(okno->IleWierszyWidocznych(), 21);
    EXPECT_EQ(okno->ListBox1->count(), okno->IleWierszyWidocznych());

    Klient(2538, 542);  // 1.5 times as wide: left edges and widths scale, the scroll bar keeps its width
    EXPECT_EQ(okno->ListBox1->x(), 12);
    EXPECT_EQ(okno->ListBox1->width(), 45);
    EXPECT_EQ(okno->ScrollBar1->width(), 17);
    EXPECT_EQ(okno->Edit1->width(), 129);

    Klient(900, 400);
    EXPECT_EQ(okno->ListBox1->height(), 329);
    EXPECT_EQ(okno->ListBox1->width(), 30);
    EXPECT_EQ(okno->GroupBox1->y(), 430);
}

TEST_F(SheetWindow, HeaderRowsAre20PixelsApartWithTheLargestFontThatFits)
{
    Klient(1692, 542);
    okno->DopasujCzcionkiOpisow();
    const auto etykieta = [this](const char* n) { return okno->findChild<QLabel*>(QString::fromLatin1(n)); };
    EXPECT_EQ(etykieta("Label6")->y() - etykieta("Label5")->y(), 20);
    EXPECT_EQ(etykieta("Label5")->y() - etykieta("Label55")->y(), 20);
    const QFont f = etykieta("Label8")->font();
    EXPECT_LE(QFontMetrics(f).height(), 18);
    // Every group fits over its columns, and one size larger would not (or "Wy" would be too tall).
    const QLabel* strata = etykieta("Label3");
    const QListWidget* kolumna = Lista("ListBox9");
    EXPECT_GE(strata->x(), kolumna->x());
    EXPECT_LE(strata->x() + strata->width(), kolumna->x() + kolumna->width());
    QFont wiekszy = f;
    wiekszy.setPixelSize(f.pixelSize() + 1);
    bool zaDuzy = QFontMetrics(wiekszy).height() > 18 || f.pixelSize() == 20;
    // One size larger, some header would not fit over its column (4 px to spare).
    for (const char* n : {"Label8", "Label3", "Label19", "Label1", "Label55", "Label10"}) {
        const QLabel* l = etykieta(n);
        int od = 0, doK = 0;
        for (QListWidget* k : okno->Kolumny) {
            if (k->x() <= l->x() && l->x() < k->x() + k->width()) od = k->x();
            if (k->x() < l->x() + l->width() && l->x() + l->width() <= k->x() + k->width()) doK = k->x() + k->width();
        }
        if (QFontMetrics(wiekszy).horizontalAdvance(l->text()) > doK - od - 4) zaDuzy = true;
    }
    EXPECT_TRUE(zaDuzy);
    // The two labels of a group stand side by side, 4 pixels apart.
    EXPECT_EQ(etykieta("Label18")->x(), etykieta("Label17")->x() + etykieta("Label17")->width() + 4);
    EXPECT_EQ(etykieta("Label18")->y(), etykieta("Label17")->y());
}

TEST_F(SheetWindow, LanguageLinesRelabelTheWindow)
{
    core::TekstyJezyka[546] = QStringLiteral("No.");
    core::TekstyJezyka[564] = QStringLiteral("New calculation");
    core::TekstyJezyka[578] = QStringLiteral("Row number");
    core::TekstyJezyka[563] = QStringLiteral("File");
    okno->ZastosujTekstyJezyka();
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("No."));
    EXPECT_EQ(okno->Noweobliczenia1->text(), QStringLiteral("New calculation"));
    EXPECT_EQ(okno->ListBox1->toolTip(), QStringLiteral("Row number"));
    EXPECT_EQ(okno->Plik1->menuAction()->text(), QStringLiteral("File"));
    EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());  // an empty line empties it
    for (int n : {546, 564, 578, 563}) core::TekstyJezyka[n].clear();
}

TEST_F(SheetWindow, ActivationHidesTheChartPictureAndClosingShowsIt)
{
    QWidget glowne;
    glowne.setObjectName(QStringLiteral("Form25"));
    auto* obraz = new QLabel(&glowne);
    obraz->setObjectName(QStringLiteral("Image4"));
    glowne.show();
    okno->FormActivate();
    EXPECT_FALSE(obraz->isVisible());
    EXPECT_EQ(FolderObliczen, QDir::currentPath());
    okno->show();
    okno->FormKeyPress(QChar(27));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(obraz->isVisible());
}

TEST_F(SheetWindow, HelpOpensTheManualOfTheInstallationOrSaysItIsMissing)
{
    std::vector<QUrl> otwarte;
    TForm15::OtworzDokument = [&otwarte](const QUrl& u) { otwarte.push_back(u); };
    // An installation without the manual: a message, nothing opened.
    QTemporaryDir instalacja;
    ASSERT_TRUE(instalacja.isValid());
    const QByteArray staraInstalacja = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", instalacja.path().toUtf8());
    okno->Pomocprogramu1Click();
    EXPECT_TRUE(otwarte.empty());
    EXPECT_EQ(komunikaty.size(), 1u);
    // With it, the manual of the installation opens and nothing is said.
    QFile opis(QDir(instalacja.path()).filePath(QStringLiteral("Opis.pdf")));
    ASSERT_TRUE(opis.open(QIODevice::WriteOnly));
    opis.write("%PDF-1.4\n");
    opis.close();
    okno->Pomocprogramu1Click();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0], QUrl::fromLocalFile(opis.fileName()));
    EXPECT_EQ(komunikaty.size(), 1u);
    if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
    else qputenv("VYGRAF_DATA", staraInstalacja);
}

}  // namespace
