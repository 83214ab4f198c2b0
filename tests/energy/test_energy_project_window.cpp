// The calculator's project files from its window, offscreen: save and open
// again, the rules of reading (no box, no window, select-all boxes without their
// click, the unit line), and a failed write.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "core/interface_state.h"
#include "energy/shared_values.h"
#include "energy/ui/energy_windows.h"

using namespace energy;

namespace {

// Saves and opens project files through the window's own handlers, with every dialog replaced by a
// hook that records it. The file chooser returns plik, so a test picks a file by setting that
// field and cancels by clearing it. Form21, Form41 and Form42 point at this object's windows
// because a project also holds fields of the curve windows. Plik writes a file by hand, while
// Zaznacz and Godzina set and read one hour of a day's list. The destructor clears the global
// pointers before the windows go and restores the hooks and the unit system.
struct Projekt {
    Projekt()
    {
        TForm21::Komunikat = [this](QWidget*, const TKomunikat& k) { komunikaty << k.Tekst; linie << k.Linie.value(0); };
        TForm21::PokazModalnie = [this](QDialog* d) { pokazane << d->objectName(); };
        TForm21::WybierzPlikKZE = [this](QWidget*, bool) { return plik; };
        w = std::make_unique<TForm21>();
        Form21 = w.get();
        Form41 = &f41;
        Form42 = &f42;
        plik = folder.filePath("case.kze");
        PlikKZE.clear();
    }
    ~Projekt()
    {
        Form41 = nullptr;
        Form42 = nullptr;
        Form21 = nullptr;
        w.reset();
        TForm21::Komunikat = nullptr;
        TForm21::PokazModalnie = [](QDialog* d) { d->exec(); };
        TForm21::WybierzPlikKZE = nullptr;
        core::InterfaceState::instance().setUnitSystem(0);
    }
    // Writes the bytes unchanged, so the caller supplies the CRLF line ends. The file closes when
    // f goes out of scope, before anything reads it.
    void Plik(const QByteArray& tresc) const
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    bool Godzina(int d, int h) const { return w->CheckListBox[d]->item(h)->checkState() == Qt::Checked; }
    void Zaznacz(int d, int h, bool z) const { w->CheckListBox[d]->item(h)->setCheckState(z ? Qt::Checked : Qt::Unchecked); }
    QTemporaryDir folder;
    QString plik;
    std::unique_ptr<TForm21> w;
    TForm41 f41;
    TForm42 f42;
    QStringList komunikaty, pokazane;
    QList<int> linie;
};

}  // namespace

TEST(ProjektOknaKZE, SavedCaseComesBackWhenOpened)
{
    Projekt o;
    o.w->PoleEdycji(1)->setText("1234");
    o.Zaznacz(1, 5, true);
    o.w->CheckBox[2]->setChecked(true);
    o.f41.Edit[12]->setText("7,5");
    NiezapisanyKZE = true;
    o.w->BitBtn4Click();
    EXPECT_FALSE(NiezapisanyKZE);
    EXPECT_EQ(PlikKZE, o.plik);
    EXPECT_TRUE(o.w->windowTitle().endsWith(" - " + o.plik));
    QFile f(o.plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Each line has the form window:class:name=value, with the text as the field shows it, decimal
    // comma included.
    EXPECT_TRUE(b.contains("Form21:Edit:Edit1=1234\r\n"));
    EXPECT_TRUE(b.contains("Form41:Edit:Edit12=7,5\r\n"));
    // Supply fields before exhaust fields, hour lists and day boxes before the select-all boxes.
    EXPECT_LT(b.indexOf("Edit:Edit201="), b.indexOf("Edit:Edit202="));
    EXPECT_LT(b.indexOf("CheckListBox:CheckListBox7="), b.indexOf("CheckBox:CheckBox8="));
    EXPECT_LT(b.indexOf("CheckBox:CheckBox7="), b.indexOf("CheckBox:CheckBox8="));
    // Qt gives inner parts of its compound widgets names that start with qt_; they must not end up
    // in a project.
    EXPECT_FALSE(b.contains("qt_"));

    // The values are changed first, so that finding the old ones again proves they came from the
    // file.
    o.w->PoleEdycji(1)->setText("1");
    o.Zaznacz(1, 5, false);
    o.w->CheckBox[2]->setChecked(false);
    o.f41.Edit[12]->setText("0");
    EXPECT_TRUE(o.w->WczytajProjektKZE());
    EXPECT_EQ(o.w->PoleEdycji(1)->text(), "1234");
    EXPECT_TRUE(o.Godzina(1, 5));
    EXPECT_TRUE(o.w->CheckBox[2]->isChecked());
    EXPECT_EQ(o.f41.Edit[12]->text(), "7,5");
    EXPECT_TRUE(o.komunikaty.isEmpty()) << o.komunikaty.join(" | ").toStdString();
}

TEST(ProjektOknaKZE, ReadingShowsNothingAndKeepsPartialDays)
{
    Projekt o;
    // Hour 2 is ticked beforehand because the file lists just two hours for this day. It must stay
    // ticked, which shows that hours the line does not reach are left alone.
    o.Zaznacz(2, 2, true);
    o.Plik("Form21:CheckListBox:CheckListBox2=True,False\r\n"
           "Form21:CheckBox:CheckBox9=True\r\n"
           "Form21:CheckBox:CheckBox21=True\r\n"
           "Form21:Edit:edit1=12=5\r\n");
    EXPECT_TRUE(o.w->WczytajProjektKZE());
    EXPECT_TRUE(o.Godzina(2, 0));
    EXPECT_FALSE(o.Godzina(2, 1));
    EXPECT_TRUE(o.Godzina(2, 2));
    EXPECT_FALSE(o.Godzina(2, 3));  // the select-all box took its state only
    EXPECT_TRUE(o.w->CheckBox[9]->isChecked());
    EXPECT_TRUE(o.w->CheckBox[21]->isChecked());
    EXPECT_FALSE(o.w->PoleEdycji(2)->isEnabled());  // its enabling rule ran
    // Ticking this box by hand opens the heating-curve window; reading its state from a file must
    // not.
    EXPECT_TRUE(o.pokazane.isEmpty());
    EXPECT_TRUE(o.komunikaty.isEmpty());
    // The line is split at its first equals sign, so the value keeps the second, and edit1 finds
    // Edit1 whatever the case.
    EXPECT_EQ(o.w->PoleEdycji(1)->text(), "12=5");
}

TEST(ProjektOknaKZE, ABadOrForeignFileChangesNothing)
{
    Projekt o;
    o.w->PoleEdycji(1)->setText("500");
    o.Plik("Form21:Edit:Edit1=9\r\nForm21:CheckBox:CheckBox1=Maybe\r\n");
    o.w->BitBtn5Click();
    EXPECT_TRUE(o.komunikaty.value(0).contains("Form21:CheckBox:CheckBox1=Maybe"));
    // The valid first line was not applied either: one bad line rejects the file before any field
    // changes.
    EXPECT_EQ(o.w->PoleEdycji(1)->text(), "500");
    EXPECT_EQ(o.w->findChild<QProgressDialog*>(QStringLiteral("PostepObliczen21")), nullptr);  // no run

    o.komunikaty.clear();
    o.linie.clear();
    o.Plik("Form21:Edit:Edit1=9\r\nForm21:Meta:Units=SI\r\n");
    core::InterfaceState::instance().setUnitSystem(1);
    EXPECT_FALSE(o.w->WczytajProjektKZE());
    EXPECT_EQ(o.linie.value(0), 2992);
    EXPECT_EQ(o.w->PoleEdycji(1)->text(), "500");

    // A write that fails: the message, the name and the mark as they were.
    PlikKZE = QStringLiteral("before.kze");
    NiezapisanyKZE = true;
    o.komunikaty.clear();
    // The folders in this path do not exist, so opening the file for writing fails.
    o.plik = o.folder.filePath("no/such/folder/case.kze");
    o.w->BitBtn4Click();
    EXPECT_EQ(o.komunikaty.size(), 1);
    EXPECT_EQ(PlikKZE, "before.kze");
    EXPECT_TRUE(NiezapisanyKZE);

    // A cancelled Open: the caption rebuilt, the city label copied.
    o.plik.clear();
    o.w->ComboBox1->setEditText(QStringLiteral("KRAKÓW"));
    o.w->BitBtn5Click();
    EXPECT_EQ(o.w->findChild<QLabel*>("Label166")->text(), o.w->ComboBox1->currentText());
    EXPECT_TRUE(o.w->windowTitle().endsWith(" - before.kze"));
    // ... and the calculation runs, with or without a file chosen.
    auto* postep = o.w->findChild<QProgressDialog*>(QStringLiteral("PostepObliczen21"));
    ASSERT_NE(postep, nullptr);
    // Stops the run that has just started, so it does not go on while the window is taken down.
    postep->cancel();
}
