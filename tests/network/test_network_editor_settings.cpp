// The editor window's settings panel headless, found by objectName and driven
// through the signals a user's input sends: drawing fields, the shape change
// with its question, apply-to-selection, material, size series and SDR, the
// mode and boxes, the balancing and regulation toggles with their notices and
// cancel, and a file opened with both toggles on running none of the handlers.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/network_file.h"
#include "model_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <memory>

using namespace network;

namespace {

class EditorSettings : public ModelFixture {
protected:
    QStringList pytania, informacje;
    bool odpowiedz = true;
    QString plik;
    std::unique_ptr<TForm60> f;

    void SetUp() override
    {
        ModelFixture::SetUp();
        DomyslneParametryRysowania();
        TForm60::PokazOkno = [this](TForm60::Okno r, const QString& t) {
            (r == TForm60::Okno::Pytanie ? pytania : informacje).append(t);
            return odpowiedz;
        };
        TForm60::WybierzPlik = [this](bool) { return plik; };
        f = std::make_unique<TForm60>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1500, 860);
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        f.reset();
        TForm60::PoStarcieObliczen = nullptr;
        TForm60::WTrakcieObliczen = nullptr;
        TForm60::PoNarysowaniu = nullptr;
        DomyslneParametryRysowania();
        ModelFixture::TearDown();
    }
    template <class T>
    T* Kontrolka(const char* nazwa)
    {
        T* k = f->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }
    // As typing: the text, then the signal only the user's edits send.
    void Wpisz(const char* nazwa, const QString& tekst)
    {
        auto* e = Kontrolka<QLineEdit>(nazwa);
        e->setText(tekst);
        emit e->textEdited(tekst);
    }
    void Opusc(const char* nazwa, const QString& tekst)
    {
        auto* e = Kontrolka<QLineEdit>(nazwa);
        e->setText(tekst);
        emit e->editingFinished();
    }
    void Wybierz(const char* nazwa, int i)
    {
        auto* c = Kontrolka<QComboBox>(nazwa);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Source, a tee and two receivers: three round pipes, and a duct on to the second receiver.
    static void Siec()
    {
        const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4),
                  c = Wezel(5, 8, rwOdplyw, 1);
        Rura(z, t);
        Rura(t, a);
        Rura(t, b);
        Rura(b, c);
        Odcinki[3].Ksztalt = ksProstokatny;
        Odcinki[3].Amm = Odcinki[3].Bmm = 100;
    }
};

TEST_F(EditorSettings, DrawingFieldsShapeAndApplyToSelection)
{
    Wpisz("edHmax", "30");
    EXPECT_DOUBLE_EQ(HMaks, 50);
    Wpisz("edB", "");
    EXPECT_DOUBLE_EQ(RysB, 0);

    Siec();
    const TOdcinkiTab przed = Odcinki;
    odpowiedz = false;
    Wybierz("cbKsztalt", 1);
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_TRUE(pytania[0].contains("KANAŁ A×B we WSZYSTKICH 3 narysowanych")) << pytania[0].toStdString();
    EXPECT_EQ(Odcinki, przed);
    EXPECT_EQ(RysKsztalt, ksProstokatny);   // new segments still take the new shape
    EXPECT_TRUE(!f->edA->isHidden() && f->cbDN->isHidden());

    odpowiedz = true;
    Wybierz("cbKsztalt", 0);
    Wpisz("edB", "150");
    Wybierz("cbKsztalt", 1);
    ASSERT_EQ(pytania.size(), 3);
    for (const TOdcinekRV& o : Odcinki) {
        EXPECT_EQ(o.Ksztalt, ksProstokatny);
        EXPECT_DOUBLE_EQ(o.Bmm, 150);
    }
    EXPECT_TRUE(InstalacjaPoliczona);   // calculated at once

    // Nothing selected: the box, the results kept; a single intermediate node takes the flow.
    Kontrolka<QToolButton>("btnZastosuj")->click();
    ASSERT_EQ(informacje.size(), 1);
    EXPECT_TRUE(InstalacjaPoliczona);
    Wpisz("edQ", "3,5");
    f->FStan.FZaznW = 3;
    Kontrolka<QToolButton>("btnZastosuj")->click();
    EXPECT_DOUBLE_EQ(Wezly[3].Przeplyw, 3.5);
    EXPECT_FALSE(InstalacjaPoliczona);
}

TEST_F(EditorSettings, MaterialSeriesAndWall)
{
    auto* material = Kontrolka<QComboBox>("cbMaterial");
    const int miedz = material->findText(QStringLiteral("Miedź, mosiądz"));
    ASSERT_GE(miedz, 0);
    Wybierz("cbMaterial", miedz);
    EXPECT_EQ(f->edChrop->text(), "0,0015");
    EXPECT_DOUBLE_EQ(ChropowatoscK, 0.0015);
    Opusc("edChrop", "0,3");
    Wybierz("cbMaterial", material->count() - 1);
    EXPECT_EQ(f->edChrop->text(), "0,3");
    Opusc("edChrop", "");
    EXPECT_DOUBLE_EQ(ChropowatoscK, 0.3);

    RysDN = 50;
    Wybierz("cbWymiar", 2);
    EXPECT_EQ(TrybSzeregu, 2);
    EXPECT_EQ(f->cbDN->itemText(0), "auto (wg kryterium)");
    EXPECT_EQ(f->cbDN->count(), 30);
    EXPECT_DOUBLE_EQ(RysDN, 0);
    EXPECT_FALSE(f->edScianka->isHidden());
    EXPECT_EQ(f->cbWymiar->toolTip().count('\n'), 4);
    Opusc("edScianka", "2");
    EXPECT_DOUBLE_EQ(SDR, 11);
    Opusc("edScianka", "11,5");
    EXPECT_DOUBLE_EQ(SDR, 11.5);
    EXPECT_EQ(f->edScianka->text(), "11,5");
}

TEST_F(EditorSettings, ModeBoxesAndToggles)
{
    Siec();
    f->btnObliczClick();
    ASSERT_TRUE(InstalacjaPoliczona);
    const double q = Odcinki[1].Q;
    Wybierz("cbTryb", 1);
    EXPECT_EQ(TrybObliczen, 1);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_DOUBLE_EQ(Odcinki[1].Q, q);   // the results stay on screen
    Wybierz("cbTryb", 0);
    // Both switches drop the results; only the suction one changes the picture, so only it repaints.
    int rysunki = 0;
    TForm60::PoNarysowaniu = [&rysunki](TProstokatyRysunku&) { ++rysunki; };
    f->btnObliczClick();
    ASSERT_TRUE(InstalacjaPoliczona);
    QApplication::processEvents();
    rysunki = 0;
    Kontrolka<QCheckBox>("chOtwarty")->click();
    QApplication::processEvents();
    EXPECT_FALSE(UkladOtwarty);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_EQ(rysunki, 0);
    f->btnObliczClick();
    ASSERT_TRUE(InstalacjaPoliczona);
    QApplication::processEvents();
    rysunki = 0;
    Kontrolka<QCheckBox>("chSsaca")->click();
    QApplication::processEvents();
    EXPECT_TRUE(InstalacjaSsaca);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_GT(rysunki, 0);
    TForm60::PoNarysowaniu = nullptr;
    Kontrolka<QCheckBox>("chSsaca")->click();
    Kontrolka<QCheckBox>("chOtwarty")->click();

    // Regulation on a network without excess inserts nothing, and its switching off still says so.
    auto* regulacja = Kontrolka<QToolButton>("btnRegulacja");
    regulacja->click();
    ASSERT_TRUE(RegulacjaAuto);
    regulacja->click();
    EXPECT_EQ(KomunikatObliczen, "Regulacja wyłączona - elementy wstawione przez program zostały zdjęte.");

    // Balancing down and up, with the R criterion read as at least 1 Pa/m.
    f->edKryt->setText("0,5");
    auto* balans = Kontrolka<QToolButton>("btnBalans");
    balans->click();
    EXPECT_TRUE(balans->isChecked() && BalansowanieSrednicami);
    EXPECT_DOUBLE_EQ(RMaks, 1);
    // The engine's own summary of the balancing stands; the ON notice only fills an empty line.
    EXPECT_TRUE(KomunikatObliczen.startsWith("Dławienie średnicami")) << KomunikatObliczen.toStdString();
    balans->click();
    EXPECT_FALSE(BalansowanieSrednicami);
    EXPECT_TRUE(KomunikatObliczen.startsWith("Dławienie średnicami wyłączone")) << KomunikatObliczen.toStdString();
}

TEST_F(EditorSettings, RegulationMarksItsSegmentsAndKeepsAFailureAndACancel)
{
    SiecZNadwyzka();
    auto* regulacja = Kontrolka<QToolButton>("btnRegulacja");

    // A cancel leaves the model and the button as they were.
    const TModelRV przed = Model;
    TForm60::PoStarcieObliczen = [](QProgressDialog* d) { emit d->canceled(); };
    regulacja->click();
    EXPECT_FALSE(regulacja->isChecked());
    EXPECT_FALSE(RegulacjaAuto);
    EXPECT_EQ(Model, przed);
    TForm60::PoStarcieObliczen = nullptr;

    regulacja->click();
    ASSERT_TRUE(RegulacjaAuto);
    const int k = IndeksElementuAutoRegulacji(1);
    ASSERT_GE(k, 0);
    EXPECT_TRUE(KomunikatObliczen.startsWith("Auto-regulacja: ")) << KomunikatObliczen.toStdString();
    EXPECT_EQ(f->FStan.FZazOdc, (QVector<bool>{false, true, false, false, false}));

    regulacja->click();
    EXPECT_FALSE(RegulacjaAuto);
    EXPECT_EQ(IndeksElementuAutoRegulacji(1), -1);
    EXPECT_EQ(KomunikatObliczen, "Regulacja wyłączona - elementy wstawione przez program zostały zdjęte.");

    // A calculation that fails keeps the engine's message, not the notice of success.
    Odcinki.append(Odcinki[0]);
    Odcinki.last().W1 = 0;
    Odcinki.last().W2 = 99;
    regulacja->click();
    regulacja->click();
    EXPECT_FALSE(RegulacjaAuto);
    EXPECT_NE(KomunikatObliczen, "Regulacja wyłączona - elementy wstawione przez program zostały zdjęte.");
    Odcinki.removeLast();

    // Known sources: nothing set, the selection kept.
    Wybierz("cbTryb", 1);
    Wezly[0].PwlZadane = true;
    Wezly[0].Pwl = 50000;
    f->FStan.FZaznW = 2;
    regulacja->click();
    EXPECT_EQ(f->FStan.FZaznW, 2);
    EXPECT_TRUE(KomunikatObliczen.startsWith("Auto-regulacja działa przy zadanych odbiornikach"))
        << KomunikatObliczen.toStdString();
}

TEST_F(EditorSettings, AFileWithBothTogglesOpensWithThemDownAndNothingRun)
{
    QTemporaryDir dir;
    Siec();
    BalansowanieSrednicami = RegulacjaAuto = true;
    TrybSzeregu = 2;
    plik = dir.filePath("oba.rve");
    ZapiszPlikRV(plik);
    Model = TModelRV{};
    f->PokazUstawieniaNaPasku();
    ASSERT_FALSE(f->btnBalans->isChecked());
    std::atomic<int> obliczenia{0};
    TForm60::WTrakcieObliczen = [&obliczenia] { ++obliczenia; };
    HMaks = 123;
    f->btnWczytajClick();
    EXPECT_TRUE(f->btnBalans->isChecked());
    EXPECT_TRUE(f->btnRegulacja->isChecked());
    EXPECT_EQ(f->cbWymiar->currentIndex(), 2);
    EXPECT_EQ(obliczenia, 0);
    EXPECT_FALSE(InstalacjaPoliczona);
    EXPECT_TRUE(pytania.isEmpty() && informacje.isEmpty());
    EXPECT_EQ(Odcinki.size(), 4);
}

}  // namespace
