// The chart settings dialog as the view of the chart's settings store: a
// control's change reaches its member at once and a member written elsewhere
// shows in its control with the control's action; Cancel puts back the
// snapshot; OK's pressure check and the selector; the pressure-altitude
// exchange; the stored switches; the grid units; the section photos.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "mainwindow/ui/chart_settings_dialog.h"
#include "mainwindow/ui/main_window.h"
#include "platform/settings_store.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Drives the real dialog through its controls and click handlers and checks three places against
// each other: the controls of Form26, the global UstawieniaWykresu and the values written under
// this key. The fixture gives each test fresh windows, a default store and a settings folder of
// its own, and puts the globals back afterwards. Tests that look at visibility show the main
// window first, and messages are collected in a list instead of being displayed.
const QString kKlucz = QStringLiteral("Software\\VY GRAF\\SETTINGS");

class DialogUstawien : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        // The chart tables and the settings store are globals, so what an earlier test left in
        // them must go before the windows are built.
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        OtworzOkno();
        Form25 = form25;
        // The designed photos came from the installation; what the settings
        // writer puts beside the program goes to the test's folder.
        staraInstalacja = qgetenv("VYGRAF_DATA");
        // The old value was saved just before, so that TearDown can put it back.
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        // Each message is kept as "title|text". The lambda holds the fixture, which outlives the
        // dialog because TearDown deletes the windows.
        Form26->Komunikat = [this](const QString& tytul, const QString& tekst) { komunikaty << tytul + "|" + tekst; };
        // Messages of the main window are dropped, so the list counts the dialog's alone.
        form25->Komunikat = [](const QString&, const QString&) {};
        CisnienieBarometryczne = 101325;
    }
    void TearDown() override
    {
        ZamknijOkno();
        // A null array means the variable was not set before, so it is removed rather than set to
        // an empty text.
        if (staraInstalacja.isNull()) qunsetenv("VYGRAF_DATA");
        else qputenv("VYGRAF_DATA", staraInstalacja);
        WyczyscTabeleWykresu();
        UstawieniaWykresu = TUstawieniaWykresu{};
        CisnienieBarometryczne = 101325;
        PlikLogo.clear();
    }
    static QString Wartosc(const QString& nazwa)
    {
        platform::SettingsStore s;
        // The marker keeps an absent key or value apart from one stored as an empty text.
        if (!s.OpenKeyReadOnly(kKlucz) || !s.ValueExists(nazwa)) return QStringLiteral("<missing>");
        return s.ReadString(nazwa);
    }
    static void Zapisz(const QString& nazwa, const QString& wartosc)
    {
        platform::SettingsStore s;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(s.OpenKey(kKlucz, true));
        s.WriteString(nazwa, wartosc);
        s.CloseKey();
    }
    // Every member the dialog shows equals its control.
    void SprawdzZgodnosc()
    {
        const auto& u = UstawieniaWykresu;
        // This list and the numbers below run in parallel: a box added to one needs its number at
        // the same place in the other, and the loop's bound of 10 must grow with them.
        const TUstawienie<bool>* pola[] = {&u.CheckBox1,  &u.CheckBox4,  &u.CheckBox9,  &u.CheckBox13, &u.CheckBox17,
                                           &u.CheckBox18, &u.CheckBox19, &u.CheckBox24, &u.CheckBox28, &u.CheckBox33};
        const int numery[] = {1, 4, 9, 13, 17, 18, 19, 24, 28, 33};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(bool(*pola[i]), Form26->CheckBox(numery[i])->isChecked()) << "CheckBox" << numery[i];
        // The null entry fills index 0, so that the index equals the button number.
        const TUstawienie<bool>* radia[] = {nullptr, &u.RadioButton1, &u.RadioButton2, &u.RadioButton3, &u.RadioButton4};
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(bool(*radia[n]), Form26->RadioButton(n)->isChecked()) << "RadioButton" << n;
        EXPECT_EQ(u.Edit1(), Form26->Edit(1)->text());
        EXPECT_EQ(u.Edit2(), Form26->Edit(2)->text());
        EXPECT_EQ(u.Edit12(), Form26->Edit(12)->text());
        EXPECT_EQ(u.UpDown1.Position, Form26->UpDown(1)->value());
        EXPECT_EQ(u.UpDown2.Position, Form26->UpDown(2)->value());
        EXPECT_EQ(u.UpDown3.Position, Form26->UpDown(3)->value());
        // The colour is compared through the item data, so the position of the entry in the list
        // does not matter.
        EXPECT_EQ(int(u.ColorBox1), Form26->ColorBox(1)->currentData().toInt());
        EXPECT_EQ(int(u.ColorBox6), Form26->ColorBox(6)->currentData().toInt());
    }
    QStringList komunikaty;
    QByteArray staraInstalacja;
};

TEST_F(DialogUstawien, ControlsAndMembersAreOneStore)
{
    auto& u = UstawieniaWykresu;
    // Typed into the dialog: the next refresh draws at it.
    Form26->Edit(1)->setText("90000");
    // No OK was pressed: the text change alone carries the value into the member.
    EXPECT_EQ(u.Edit1(), "90000");
    form25->FormActivate();
    EXPECT_DOUBLE_EQ(CisnienieBarometryczne, 90000);

    // Written elsewhere (a pan, the loader, the unit switch): the controls show it.
    u.UpDown2.UstawPozycje(55);
    EXPECT_EQ(Form26->UpDown(2)->value(), 55);
    EXPECT_EQ(Form26->Edit4->text(), "55");
    // The range comes before the position, so that -45 lies within the limits when it is set.
    u.UpDown1.UstawZakres(-60, 197);
    u.UpDown1.UstawPozycje(-45);
    EXPECT_EQ(Form26->UpDown(1)->minimum(), -60);
    EXPECT_EQ(Form26->Edit3->text(), "-45");
    u.ColorBox3 = KolorRGB(12, 34, 56);  // not a listed colour: added and chosen
    EXPECT_EQ(Form26->ColorBox(3)->currentData().toInt(), KolorRGB(12, 34, 56));
    u.Edit14 = QStringLiteral("2");
    EXPECT_EQ(Form26->Edit(14)->text(), "2");
    // The radio members are separate flags in the store, so the old choice is cleared here as well
    // as the new one set.
    u.RadioButton1 = false;
    u.RadioButton3 = true;
    EXPECT_TRUE(Form26->RadioButton(3)->isChecked());
    EXPECT_FALSE(Form26->RadioButton(1)->isChecked());
    // ... and the control's action runs: the drawing-tool panel and its mirror box.
    form25->show();
    u.CheckBox24 = false;
    EXPECT_FALSE(Form26->CheckBox(24)->isChecked());
    EXPECT_FALSE(form25->CheckBox(8)->isChecked());
    EXPECT_FALSE(form25->Panel5->isVisible());
    // The mirror box drives the member back.
    form25->CheckBox(8)->setChecked(true);
    EXPECT_TRUE(u.CheckBox24);
    EXPECT_TRUE(Form26->CheckBox(24)->isChecked());
    SprawdzZgodnosc();

    // The whole store replaced: every control follows.
    u = TUstawieniaWykresu{};
    SprawdzZgodnosc();
    EXPECT_EQ(Form26->Edit4->text(), "40");
}

TEST_F(DialogUstawien, CancelPutsBackTheSnapshotOnly)
{
    form25->show();
    // Activation comes before the edits, so that the state Cancel returns to is the one before
    // them.
    Form26->FormActivate();
    auto* GroupBox4 = form25->findChild<QGroupBox*>("GroupBox4");
    ASSERT_NE(GroupBox4, nullptr);
    Form26->CheckBox(24)->setChecked(false);  // outside the snapshot
    Form26->CheckBox(18)->setChecked(false);  // inside
    // The group follows CheckBox18 at once, so Cancel has to bring back the group as well as the
    // tick.
    EXPECT_FALSE(GroupBox4->isVisible());
    Form26->Edit(1)->setText("95000");
    Form26->Edit(2)->setText("20");
    Form26->UpDown(2)->setValue(60);
    Form26->CheckBox(9)->setChecked(true);
    Form26->RadioButton(4)->setChecked(true);
    const int zielony = Form26->ColorBox(1)->findData(KolorRGB(0, 128, 0));
    Form26->ColorBox(1)->setCurrentIndex(zielony);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the test sends it itself.
    emit Form26->ColorBox(1)->activated(zielony);
    EXPECT_EQ(int(UstawieniaWykresu.ColorBox1), KolorRGB(0, 128, 0));

    Form26->BitBtn2Click();
    EXPECT_TRUE(Form26->CheckBox(18)->isChecked());
    EXPECT_TRUE(GroupBox4->isVisible());
    // CheckBox24 keeps the change made before Cancel, and so does the panel it controls.
    EXPECT_FALSE(Form26->CheckBox(24)->isChecked());
    EXPECT_FALSE(form25->Panel5->isVisible());
    // 101300, 40, the first radio button and red are the store's default values, which the
    // controls held before the edits.
    EXPECT_EQ(UstawieniaWykresu.Edit1(), "101300");
    EXPECT_EQ(UstawieniaWykresu.UpDown2.Position, 40);
    EXPECT_FALSE(UstawieniaWykresu.CheckBox9);
    EXPECT_TRUE(UstawieniaWykresu.RadioButton1);
    EXPECT_EQ(int(UstawieniaWykresu.ColorBox1), KolorRGB(255, 0, 0));
    SprawdzZgodnosc();
    // Closing stores the switches and shows the chart overlay again.
    EXPECT_EQ(Wartosc("CB_CheckBox31"), "1");
    // The stored name is a prefix for the kind of control plus the control's name. Ticks are
    // stored as 1 or 0, so the cleared CheckBox24 is written as 0 even though the dialog was
    // cancelled.
    EXPECT_EQ(Wartosc("CB_CheckBox24"), "0");
    EXPECT_EQ(Wartosc("UD_UpDown11"), "2");
    EXPECT_TRUE(form25->Image4->isVisible());
}

TEST_F(DialogUstawien, OkAppliesAPressureInRangeInWholeHectopascals)
{
    // Both limits, 60000 and 120000, are accepted. An accepted pressure is rounded to whole
    // hectopascals: 101325 gives 1013 on the selector and 101300 in the field. Refused rows expect
    // the starting values back.
    const struct {
        const char* tekst;
        bool przyjete;
        double cisnienie;
        int selektor;
        const char* pole;
        const char* komunikat;
    } przypadki[] = {
        {"101325", true, 101300, 1013, "101300", nullptr},
        {"60000", true, 60000, 600, "60000", nullptr},
        {"120000", true, 120000, 1200, "120000", nullptr},
        {"59999", false, 101300, 1013, "101300", "VY-GRAF|"},
        {"120001", false, 101300, 1013, "101300", "VY-GRAF|"},
        {"abc", false, 101300, 1013, "101300", "VY GRAF|'abc' is not a valid floating point value"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        UstawieniaWykresu.Edit1 = QStringLiteral("101300");
        // Moving the selector normally writes the pressure and the dialog's fields, so its signals
        // are held back while the starting state is set up.
        form25->UpDown1->blockSignals(true);
        form25->UpDown1->setValue(1013);
        form25->UpDown1->blockSignals(false);
        CisnienieBarometryczne = 101300;
        komunikaty.clear();
        // The dialog must be open before OK, because whether it closes is how the test tells an
        // accepted value from a refused one.
        Form26->show();
        Form26->Edit(1)->setText(QString::fromLatin1(p.tekst));
        Form26->BitBtn1Click();
        EXPECT_EQ(Form26->isVisible(), !p.przyjete);
        EXPECT_DOUBLE_EQ(CisnienieBarometryczne, p.cisnienie);
        EXPECT_EQ(form25->UpDown1->value(), p.selektor);
        // After a refusal the field shows the earlier pressure again, not the text that was typed.
        EXPECT_EQ(Form26->Edit(1)->text(), QString::fromLatin1(p.pole));
        if (p.komunikat) {
            // The count must hold before the first message is read, so this is an ASSERT that ends
            // the test on an empty list.
            ASSERT_EQ(komunikaty.size(), 1);
            // For values out of range the table gives only the title, since the text depends on
            // the language table.
            EXPECT_TRUE(komunikaty[0].startsWith(QString::fromLatin1(p.komunikat))) << komunikaty[0].toStdString();
        } else {
            EXPECT_TRUE(komunikaty.isEmpty());
        }
        Form26->hide();
    }
    // Out of range: the language line's text.
    Form26->show();
    Form26->Edit(1)->setText("59999");
    Form26->BitBtn1Click();
    EXPECT_EQ(komunikaty.last(), "VY-GRAF|" + core::TekstJezyka(945, QString()));
    Form26->hide();
}

TEST_F(DialogUstawien, PressureAndAltitudeFollowEachOtherAndStop)
{
    Form26->Edit(12)->setText("1000");
    EXPECT_EQ(Form26->Edit(1)->text(), "90093");
    // The altitude sets the pressure, and that change could in turn recalculate the altitude. The
    // typed 1000 must stay as it is, or the two fields would keep rewriting each other.
    EXPECT_EQ(Form26->Edit(12)->text(), "1000");
    EXPECT_EQ(UstawieniaWykresu.Edit1(), "90093");
    // A field emptied while retyping leaves its companion.
    Form26->Edit(1)->setText("");
    EXPECT_EQ(Form26->Edit(12)->text(), "1000");
    Form26->Edit(1)->setText("101300");
    // 101300 is the pressure that counts as altitude 0.
    EXPECT_EQ(Form26->Edit(12)->text(), "0");

    // The main pressure selector.
    form25->UpDown1->setValue(950);
    EXPECT_DOUBLE_EQ(CisnienieBarometryczne, 95000);
    EXPECT_EQ(Form26->Edit(1)->text(), "95000");
    EXPECT_EQ(Form26->Edit(12)->text(), "544,9");
    EXPECT_TRUE(form25->Label38->text().endsWith(" 544,9 m")) << form25->Label38->text().toStdString();
}

TEST_F(DialogUstawien, StoredSwitchesAreReadWithTheirRule)
{
    form25->show();
    // The words TRUE and -1 count as ticked, while yes and 0 do not. A null text stands for a
    // value deleted from the store, which reads as ticked.
    const struct { const char* wartosc; bool zaznaczone; } przypadki[] = {
        {"TRUE", true}, {"yes", false}, {"-1", true}, {nullptr, true}, {"0", false}};
    // The box starts cleared, so the first row, which expects a tick, can pass only if the stored
    // value is really read.
    Form26->CheckBox(28)->setChecked(false);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc ? p.wartosc : "missing");
        {
            // The store lives in its own block, so it is gone before the dialog reads the
            // settings.
            platform::SettingsStore s;
            ASSERT_TRUE(s.OpenKey(kKlucz, true));
            if (p.wartosc) s.WriteString("CB_CheckBox28", QString::fromLatin1(p.wartosc));
            else s.DeleteValue("CB_CheckBox28");
        }
        Form26->WczytajUstawieniaKontrolek();
        EXPECT_EQ(Form26->CheckBox(28)->isChecked(), p.zaznaczone);
        // Reading a setting must also run the control's action, seen here in the group on the main
        // window.
        EXPECT_EQ(form25->GroupBox7->isVisible(), p.zaznaczone);
        EXPECT_EQ(UstawieniaWykresu.CheckBox28(), p.zaznaczone);
    }
    // A radio button is set by its value; the grid steps from theirs.
    Zapisz("RB_RadioButton4", "1");
    Zapisz("UD_UpDown11", "6");
    // A text that is no number leaves a usable step: the field below shows 0,5. The 6 stored for
    // UpDown11 shows as 3, half the number.
    Zapisz("UD_UpDown12", "x");
    Form26->WczytajUstawieniaKontrolek();
    EXPECT_TRUE(UstawieniaWykresu.RadioButton4);
    // Only the fourth button was written, yet the first one is cleared too, because one choice
    // excludes the other.
    EXPECT_FALSE(UstawieniaWykresu.RadioButton1);
    EXPECT_EQ(Form26->Edit(14)->text(), "3");
    EXPECT_EQ(Form26->Edit(15)->text(), "0,5");
}

TEST_F(DialogUstawien, UnitSwitchResetsTheGridSteps)
{
    // Any step other than the default will do; 9 makes the reset below visible.
    Form26->UpDown(11)->setValue(9);
    // With its signals blocked, the unit box only changes its index, and the grid conversion below
    // is the one action under test.
    form25->ComboBox3->blockSignals(true);
    form25->ComboBox3->setCurrentIndex(1);
    form25->ComboBox3->blockSignals(false);
    Form26->PrzeliczSiatkeNaJednostki(true);
    EXPECT_EQ(Form26->Edit(14)->text(), "2");
    EXPECT_EQ(Form26->Edit(15)->text(), "2");
    EXPECT_EQ(Form26->Label28->text(), QString::fromUtf8("°F"));
    EXPECT_EQ(Form26->Label29->text(), "gr/lb");
    form25->ComboBox3->blockSignals(true);
    form25->ComboBox3->setCurrentIndex(0);
    form25->ComboBox3->blockSignals(false);
    Form26->PrzeliczSiatkeNaJednostki(false);
    // Going back gives the SI defaults 1 and 0,5, not the step of 9 set at the start: a unit
    // switch resets the steps and does not convert them.
    EXPECT_EQ(Form26->Edit(14)->text(), "1");
    EXPECT_EQ(Form26->Edit(15)->text(), "0,5");
    EXPECT_EQ(Form26->Label28->text(), QString::fromUtf8("°C"));
}

TEST_F(DialogUstawien, APhotoBecomesThumbnailGlyphAndSetting)
{
    EXPECT_EQ(RozmiarSkalowany(400, 200, 0.25), QSize(100, 50));
    // A tenth of 3 would be 0.3 and round down to nothing, so the narrow side is held at 1.
    EXPECT_EQ(RozmiarSkalowany(3, 1000, 0.1), QSize(1, 100));  // never below 1
    QImage zdjecie(400, 200, QImage::Format_RGB32);
    zdjecie.fill(Qt::red);
    const QString plik = folder.filePath("photo.png");
    ASSERT_TRUE(zdjecie.save(plik));
    auto* przycisk = form25->findChild<QToolButton*>("SpeedButton13");
    ASSERT_NE(przycisk, nullptr);
    // The icon is fitted to the button, so the size is fixed before the photo is loaded: a 2:1
    // photo on a 40 by 40 button gives 40 by 20.
    przycisk->setFixedSize(40, 40);
    // Index 1 in the list belongs to section 16, whose photo is stored as ZDJECIE_16 and shown on
    // SpeedButton13.
    QLabel* obraz = Form26->Zdjecia[1];
    EXPECT_EQ(Form26->NumerZdjeciaSekcji(obraz), 16);
    // Replacing the file chooser keeps a real file dialog from opening and stopping the test. The
    // logo button below gets its file from the same replacement.
    Form26->WybierzPliki = [plik](const QString&, const QString&) { return QStringList{plik}; };
    Form26->WczytajZdjecieDoSzablonu(obraz);
    EXPECT_EQ(obraz->pixmap().size(), QSize(100, 50));
    EXPECT_EQ(przycisk->iconSize(), QSize(40, 20));
    EXPECT_EQ(Wartosc("ZDJECIE_16"), plik);
    EXPECT_EQ(UstawieniaWykresu.Zdjecia[1](), plik);

    // The same file as the logo: shown in the dialog and the point panel, stored.
    Form26->Button1Click();
    EXPECT_EQ(Wartosc("LOGO"), plik);
    EXPECT_EQ(PlikLogo, plik);
    EXPECT_EQ(UstawieniaWykresu.Logo(), plik);
    EXPECT_FALSE(Form26->Image1->pixmap().isNull());

    // A file that is no picture changes nothing.
    const QString zly = folder.filePath("bad.png");
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing writes the text out, so the dialog finds a file with content that cannot be read as
    // an image.
    f.close();
    Form26->UstawZdjecieSzablonu(obraz, zly, true);
    EXPECT_EQ(obraz->pixmap().size(), QSize(100, 50));
    // The stored path must still name the good photo, or the next start would try to load the bad
    // file.
    EXPECT_EQ(Wartosc("ZDJECIE_16"), plik);

    // The stored photo comes back in a new run; a photo without one keeps its designed picture.
    Form26->WczytajZapamietaneZdjecia();
    EXPECT_EQ(przycisk->iconSize(), QSize(40, 20));
    EXPECT_FALSE(Form26->Zdjecia[0]->pixmap().isNull());
}

}  // namespace
