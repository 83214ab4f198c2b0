// Editing a point from the main window's point tree: the opener hands the point
// to the point data dialog's own edit opening, so whatever second-property mode
// the dialog's last session ended in, OK stores the point's own state.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/point_commands.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/dialog_support.h"
#include "mainwindow/ui/main_window.h"
#include "physics/humid_air.h"
#include "platform/settings_store.h"
#include "core/interface_state.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PointEditFromTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        staraInstalacja = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        UstawieniaWykresu.CheckBox21 = false;  // no label-placement hint boxes
        CisnienieBarometryczne = 101325;
        EdytowanyPunkt = 0;
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        dialogs::KomunikatDialogu = [this](const QString&, const QString& t, bool) {
            komunikaty << t;
            return true;
        };
        form25 = new TForm25;
        Form25 = form25;
        Form29 = new TForm29(form25);
        form25->PodepnijPoleceniaPunktowIProjektu();
        // The dialog as a user leaves it: shown, then OK without a change.
        form25->PokazModalnie = [this](QDialog* d) {
            ASSERT_EQ(d, Form29);
            Form29->show();
            widziane = {Form29->Edit2->text(), Form29->Edit3->text(), Form29->Edit5->text(), Form29->Edit7->text()};
            Form29->Button1Click();
        };
    }
    void TearDown() override
    {
        delete form25;
        Form25 = nullptr;
        Form29 = nullptr;
        dialogs::KomunikatDialogu = nullptr;
        WyczyscTabeleWykresu();
        if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", staraInstalacja);
    }
    static void punkt(const QString& nazwa, double t, double x)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        PrzeliczPunkt(n);
    }
    // A session of the dialog that ends, cancelled, in the given mode.
    static void sesjaWTrybie(QRadioButton* tryb)
    {
        Form29->PrzygotujDodawanie();
        Form29->show();
        tryb->setChecked(true);
        Form29->Edit10->setText("12");
        Form29->Edit6->setText("40");
        Form29->reject();
    }

    QTemporaryDir folder;
    QByteArray staraInstalacja;
    TForm25* form25 = nullptr;
    QStringList komunikaty, widziane;
};

TEST_F(PointEditFromTree, OkAfterAnyModeStoresThePointsOwnState)
{
    punkt("A", 30, 0.008);
    punkt("W", 30, 0.030);  // above saturation
    for (const char* tryb : {"RadioButton10", "RadioButton4", "RadioButton7"}) {
        for (int n : {1, 2}) {
            sesjaWTrybie(Form29->findChild<QRadioButton*>(tryb));
            const TPunktWykresu przed = Wykres.Punkty[n];
            EdytowanyPunkt = n;
            form25->TreeView1DblClick();
            EXPECT_FALSE(NowyPunkt);
            // Shown as stored: 2 decimals, the density with 4.
            EXPECT_EQ(widziane, (QStringList{dialogs::Liczba(przed.X * 1000, 2), dialogs::Liczba(przed.T, 2),
                                             dialogs::Liczba(przed.Ro, 4), dialogs::Liczba(przed.Pp, 2)}))
                << tryb << " " << n;
            EXPECT_DOUBLE_EQ(Wykres.Punkty[n].T, przed.T) << tryb << " " << n;
            EXPECT_DOUBLE_EQ(Wykres.Punkty[n].X, przed.X) << tryb << " " << n;
            EXPECT_EQ(Wykres.Punkty[n].Nazwa, przed.Nazwa);
            EXPECT_FALSE(Form29->isVisible());
        }
    }
    EXPECT_EQ(IlePunktow, 2);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join("/").toStdString();
}

// The main window's add command after an edit: the dialog adds, it does not
// write over the point edited last.
TEST_F(PointEditFromTree, AddFromTheMenuAfterAnEditAddsAPoint)
{
    punkt("A", 30, 0.008);
    EdytowanyPunkt = 1;
    form25->TreeView1DblClick();
    form25->PokazModalnie = [](QDialog*) {
        Form29->show();
        Form29->Edit1->setText("B");
        Form29->Edit3->setText("20");
        Form29->Edit2->setText("5");
        Form29->Button1Click();
    };
    form25->Dodajpunkt2Click();
    ASSERT_EQ(IlePunktow, 2);
    EXPECT_EQ(Wykres.Punkty[1].Nazwa, "A");
    EXPECT_DOUBLE_EQ(Wykres.Punkty[1].T, 30);
    EXPECT_EQ(Wykres.Punkty[2].Nazwa, "B");
    EXPECT_DOUBLE_EQ(Wykres.Punkty[2].X, 0.005);
}

}  // namespace
