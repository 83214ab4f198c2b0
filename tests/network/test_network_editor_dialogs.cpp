// The editor's fluid list with its hints window, the velocities, conditions and
// thermal dialogs and the help launchers headless: each dialog is driven through
// the editor's dialog hook as a user fills and closes it.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/fluid_conditions.h"
#include "network/engine/catalogues.h"
#include "network/engine/units.h"
#include "model_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace network;

namespace {

// Runs the real editor window with its outside contacts replaced: messages, opened documents and
// dialogs go to static hooks that record them in lists. A test stores a handler in obsluz and then
// clicks a button or picks a fluid. The editor builds its dialog and passes it to the hook, the
// handler fills in the widgets and returns the dialog's result code, and the editor acts on that
// code. The checks then compare the model, the panel fields and the recorded lists. Because the
// hooks and several settings outlive a single test, set-up and tear-down have to set and reset
// them.
class EditorDialogs : public ModelFixture {
protected:
    QStringList okna, komunikaty, otwarte;
    // Stands in for the user. While it is empty, every dialog counts as closed by Cancel.
    std::function<int(QDialog*)> obsluz;
    std::unique_ptr<TForm60> f;
    QTemporaryDir dane;
    QByteArray dawneDane;

    void SetUp() override
    {
        ModelFixture::SetUp();
        BudujListePlynow();
        // No kind has been shown yet, so the first fluid chosen in a test brings up its hints
        // window.
        OstatniRodzajInstalacji = -1;
        // The pages are written beside the program: here, a folder of the test's own.
        dawneDane = qgetenv("VYGRAF_DATA");
        // The previous value is kept in dawneDane and written back in TearDown, since the
        // environment belongs to the whole process.
        qputenv("VYGRAF_DATA", dane.path().toLocal8Bit());
        TForm60::PokazOkno = [this](TForm60::Okno, const QString& t) {
            komunikaty << t;
            return true;
        };
        TForm60::OtworzDokument = [this](const QString& p) { otwarte << p; };
        // The handler runs in place of exec, so no modal loop waits for input. The name is
        // recorded first, which keeps the list in opening order even when one dialog opens
        // another.
        TForm60::PokazDialog = [this](QDialog* d) {
            okna << d->objectName();
            return obsluz ? obsluz(d) : int(QDialog::Rejected);
        };
        f = std::make_unique<TForm60>();
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the model it works with are still in place.
        f.reset();
        // The recording hook captures this fixture, which is about to be destroyed, so the
        // ordinary modal call takes its place.
        TForm60::PokazDialog = [](QDialog* d) { return d->exec(); };
        // The manual test switches these on; left set, they would keep later tests from getting
        // their dialogs.
        TrybSymulacjiRV = false;
        FolderSymulacjiRV.clear();
        OstatniRodzajInstalacji = -1;
        qputenv("VYGRAF_DATA", dawneDane);
        ModelFixture::TearDown();
    }
    void WybierzPlyn(const QString& nazwa)
    {
        int i = 0;
        while (i < ListaPlynow.size() && ListaPlynow[i].NazwaPL != nazwa) ++i;
        // A failed ASSERT returns from this helper alone, and the calling test carries on.
        ASSERT_LT(i, ListaPlynow.size()) << nazwa.toStdString();
        f->cbPlyn->setCurrentIndex(i);
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal has to be
        // sent by hand to reach the editor.
        emit f->cbPlyn->activated(i);
    }
    template <class T>
    static T* W(QDialog* d, const char* nazwa)
    {
        T* k = d->findChild<T*>(QString::fromLatin1(nazwa));
        // EXPECT is used because ASSERT needs a function returning void, and this one returns the
        // widget.
        EXPECT_NE(k, nullptr) << nazwa;
        return k;
    }
};

TEST_F(EditorDialogs, FluidChoiceShowsTheKindsHintsOnce)
{
    QString tytul;
    obsluz = [&tytul](QDialog* d) {
        tytul = d->windowTitle();
        EXPECT_TRUE(W<QCheckBox>(d, "chPodstaw")->isChecked());
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabNotaGazu")), nullptr);
        return int(QDialog::Rejected);   // closed by its frame: the ticked criteria still apply
    };
    // Starts away from the recommended 150, so that applying the criterion is visible.
    RMaks = 300;
    WybierzPlyn(QStringLiteral("Woda 50 °C"));
    EXPECT_EQ(okna, QStringList{QStringLiteral("FormWskazowki")});
    EXPECT_FALSE(tytul.isEmpty());
    EXPECT_DOUBLE_EQ(VMagistrali, 2.0);
    EXPECT_DOUBLE_EQ(VPodejscia, 1.0);
    EXPECT_EQ(f->edKryt->text(), QStringLiteral("150"));
    // Numbers on the panel have a decimal comma and, for density, three decimals.
    EXPECT_EQ(f->edRho->text(), QStringLiteral("988,000"));
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 50);

    WybierzPlyn(QStringLiteral("Woda 20 °C"));
    EXPECT_EQ(okna.size(), 1);   // same kind: no window

    obsluz = [](QDialog* d) {
        W<QCheckBox>(d, "chPodstaw")->setChecked(false);
        return int(QDialog::Accepted);
    };
    // Glycol is a different kind from water, so the window opens again, this time to be accepted
    // without the tick.
    WybierzPlyn(QStringLiteral("Glikol etylenowy 30% 0 °C"));
    EXPECT_EQ(okna.size(), 2);
    EXPECT_DOUBLE_EQ(RMaks, 150);   // unticked: nothing applied
}

TEST_F(EditorDialogs, HintsWindowOpensTheGuideAndTheConditions)
{
    obsluz = [this](QDialog* d) {
        // The second button opens another dialog from inside this handler, which calls it again.
        // The name check keeps that inner call from looking for the hint buttons in the conditions
        // dialog.
        if (d->objectName() == QStringLiteral("FormWskazowki")) {
            W<QPushButton>(d, "btnZasady")->click();
            W<QPushButton>(d, "btnWarunkiDlg")->click();
            EXPECT_NE(d->findChild<QLabel*>(QStringLiteral("LabNotaGazu")), nullptr);   // a gas
        }
        return int(QDialog::Rejected);
    };
    WybierzPlyn(QStringLiteral("Powietrze 20 °C"));
    EXPECT_EQ(okna, (QStringList{QStringLiteral("FormWskazowki"), QStringLiteral("FormWarunki")}));
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(QFileInfo(otwarte[0]).fileName(), QStringLiteral("poradnik_wentylacja_pl.html"));
    // The guide has to land in the test's temporary folder, which shows that VYGRAF_DATA was
    // followed.
    EXPECT_TRUE(QFileInfo(otwarte[0]).absolutePath().startsWith(QFileInfo(dane.path()).absoluteFilePath()));
    EXPECT_TRUE(komunikaty.isEmpty());
}

TEST_F(EditorDialogs, VelocitiesKeepTheRolesOnCancelAndRaiseZero)
{
    const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4, rwOdplyw, 1);
    Rura(z, t);
    Rura(t, a);
    Rura(t, b);
    // The roles are computed once to learn the expected answer, and the model is then put back so
    // that the dialog has to find them itself.
    const TModelRV przed = Model;
    UstalRoleOdcinkow();
    QVector<TRolaOdc> role;
    for (const TOdcinekRV& o : Odcinki) role << o.Rola;
    Model = przed;
    // Every segment gets a role different from the one expected for segment 0, so at least that
    // one starts out wrong.
    for (TOdcinekRV& o : Odcinki) o.Rola = roMagistrala == role[0] ? roPodejscie : roMagistrala;

    QStringList podpisy;
    obsluz = [&podpisy](QDialog* d) {
        // The texts are copied while the dialog is open, as its labels cannot be relied on after
        // it closes.
        for (QLabel* l : d->findChildren<QLabel*>()) podpisy << l->text();
        return int(QDialog::Rejected);
    };
    f->btnPredkosci->click();
    // Cancel rejects the typed velocities, but the roles assigned when the dialog opened remain.
    for (int i = 0; i < Odcinki.size(); ++i) EXPECT_EQ(Odcinki[i].Rola, role[i]) << i;
    EXPECT_TRUE(podpisy.filter(QStringLiteral(" odc.)")).size() >= 1) << podpisy.join('|').toStdString();

    KryteriumPredkosci = false;
    obsluz = [](QDialog* d) {
        W<QCheckBox>(d, "chKryterium")->setChecked(true);
        // A zero velocity limit is raised to 0.1. The other field uses a decimal comma, as a
        // Polish user would type it.
        W<QLineEdit>(d, "edVMagistrala")->setText(QStringLiteral("0"));
        W<QLineEdit>(d, "edVPodejscie")->setText(QStringLiteral("1,2"));
        return int(QDialog::Accepted);
    };
    f->btnPredkosci->click();
    EXPECT_DOUBLE_EQ(VMagistrali, 0.1);
    EXPECT_DOUBLE_EQ(VPodejscia, 1.2);
    EXPECT_TRUE(KryteriumPredkosci);
    EXPECT_TRUE(f->chKrytV->isChecked());
}

TEST_F(EditorDialogs, ConditionsDialog)
{
    // Water and Cancel: nothing changes, the gas fields are off and the liquid note shows.
    const TModelRV przed = Model;
    obsluz = [](QDialog* d) {
        EXPECT_FALSE(W<QLineEdit>(d, "FWrPRob")->isEnabled());
        EXPECT_TRUE(W<QLineEdit>(d, "FWrPAtm")->isEnabled());
        EXPECT_NE(d->findChild<QLabel*>(QStringLiteral("LabNotaCieczy")), nullptr);
        // A changed value followed by Cancel: the comparison after the click fails if it reached
        // the model.
        W<QLineEdit>(d, "FWrPAtm")->setText(QStringLiteral("50"));
        return int(QDialog::Rejected);
    };
    f->btnWarunki->click();
    EXPECT_TRUE(Model == przed);
    // The window's pointer to the live text must be cleared when the dialog closes, because the
    // label goes with it.
    EXPECT_EQ(f->FWrInfo, nullptr);

    // A gas: the live line follows the fields; OK sets the panel density.
    GestoscPlynu = 1.204;
    GestoscNormalna = 1.293;
    TemperaturaCzynnika = 20;
    QString linia1, linia2;
    obsluz = [&](QDialog* d) {
        EXPECT_TRUE(W<QLineEdit>(d, "FWrPRob")->isEnabled());
        EXPECT_TRUE(W<QCheckBox>(d, "FWrUstawRho")->isChecked());
        W<QComboBox>(d, "FWrWar")->setCurrentIndex(1);
        // Read straight after the change, so the line has to be updated by the widget's signal
        // without waiting for the event loop.
        linia1 = W<QLabel>(d, "FWrInfo")->text();
        W<QLineEdit>(d, "FWrPRob")->setText(QStringLiteral("700000"));
        linia2 = W<QLabel>(d, "FWrInfo")->text();
        return int(QDialog::Accepted);
    };
    f->btnWarunki->click();
    // One normal cubic metre at 20 °C and atmospheric pressure takes 293.15 / 273.15 = 1.0732 m³.
    // The working pressure is above atmospheric, so 700000 gives 1.0732 * 101325 / 801325 =
    // 0.1357.
    EXPECT_TRUE(linia1.contains(QStringLiteral("= 1,0732 m³/h"))) << linia1.toStdString();
    EXPECT_TRUE(linia2.contains(QStringLiteral("= 0,1357 m³/h"))) << linia2.toStdString();
    EXPECT_DOUBLE_EQ(CisnienieRoboczeGazu, 700000);
    EXPECT_EQ(WarunkiPrzeplywuGazu, 1);
    // Density changes inversely to volume, so the ratio to normal density is 1 / 0.1357, about
    // 7.369.
    EXPECT_NEAR(GestoscPlynu / 1.293, 7.369, 1e-3);
    EXPECT_EQ(f->edRho->text(), FormatujLiczbeRV(3, GestoscPlynu));
    EXPECT_FALSE(TemperaturaRecznie);
}

TEST_F(EditorDialogs, ThermalDialogLimits)
{
    TemperaturaRecznie = false;
    obsluz = [](QDialog* d) {
        EXPECT_EQ(W<QComboBox>(d, "cbIzolMat")->count(), 6);
        // Three entries lie outside their limits and are moved to the nearest one: humidity 150 to
        // 100, the surface coefficient 0 to 0.5 and the permitted loss 0 to 0.1. The temperature
        // 61 is taken as typed.
        W<QLineEdit>(d, "edRH")->setText(QStringLiteral("150"));
        W<QLineEdit>(d, "edAlfa")->setText(QStringLiteral("0"));
        W<QLineEdit>(d, "edMaxStrata")->setText(QStringLiteral("0"));
        W<QLineEdit>(d, "edTPlynu")->setText(QStringLiteral("61"));
        W<QCheckBox>(d, "chTermWl")->setChecked(true);
        return int(QDialog::Accepted);
    };
    f->btnTermika->click();
    EXPECT_EQ(okna, QStringList{QStringLiteral("FormTermika")});
    EXPECT_DOUBLE_EQ(WilgotnoscOtoczenia, 100);
    EXPECT_DOUBLE_EQ(AlfaPowierzchni, 0.5);
    EXPECT_DOUBLE_EQ(DopuszczalnaStrata, 0.1);
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 61);
    EXPECT_TRUE(TermikaWlaczona);
    // Changing the temperature in this dialog does not mark it as entered by hand.
    EXPECT_FALSE(TemperaturaRecznie);
}

TEST_F(EditorDialogs, ManualFromF1)
{
    f->btnPomoc->click();
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_EQ(QFileInfo(otwarte[0]).fileName(), QStringLiteral("podrecznik_rurovia_pl.html"));
    EXPECT_TRUE(QFileInfo(otwarte[0]).absolutePath().endsWith(QStringLiteral("/poradnik")));

    // Under a self-test: written into its folder, nothing opened, no dialog.
    QTemporaryDir sym;
    TrybSymulacjiRV = true;
    // The trailing slash is needed because file names are appended directly to this text.
    FolderSymulacjiRV = sym.path() + u'/';
    // The key handler is called directly, so keyboard focus plays no part; true means the key was
    // handled.
    EXPECT_TRUE(f->FormKeyDown(Qt::Key_F1, Qt::NoModifier));
    EXPECT_TRUE(QFileInfo::exists(FolderSymulacjiRV + QStringLiteral("podrecznik_rurovia_pl.html")));
    f->btnTermika->click();
    f->btnWarunki->click();
    f->btnPredkosci->click();
    // The one entry is from the button click at the start, so F1 has opened nothing further.
    EXPECT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(okna.isEmpty());
    EXPECT_TRUE(komunikaty.isEmpty());
}

}  // namespace
