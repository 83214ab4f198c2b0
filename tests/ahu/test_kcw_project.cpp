// The .kcw project file over the window model: bytes written, the round trip,
// unit conversion on opening, the line rules, the code pages and a failed save.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ahu/kcw_project.h"
#include "ahu/selection_window_logic.h"
#include "ahu_fixture.h"

namespace ahu::test {
namespace {

class KcwTest : public AhuTest {
protected:
    void SetUp() override
    {
        AhuTest::SetUp();
        UstawWartosciProjektoweKCW(f);
        for (const char* w : kWlaczniki) f.M.SetChecked(w, true);
        f.Button1Click();
        NiezapisanyKCW = true;
        PlikKCW.clear();
    }
    QString Plik(const QString& nazwa) const { return dir.filePath(nazwa); }
    static QByteArray Czytaj(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Zapisz(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A project of just these lines, read into a fresh designed window.
    bool Otworz(const QByteArray& tekst, QString* blad = nullptr)
    {
        Zapisz(Plik("p.kcw"), tekst);
        return WczytajPlikKCW(f, Plik("p.kcw"), blad);
    }
    QTemporaryDir dir;
};

TEST_F(KcwTest, SaveWritesUnitLineAndOneCrLfLinePerControl)
{
    f.M.SetText("Edit41", QString::fromUtf8("HRŁ"));
    ASSERT_TRUE(ZapiszPlikKCW(f.M, Plik("a.kcw")));
    const QByteArray b = Czytaj(Plik("a.kcw"));
    const QList<QByteArray> linie = b.split('\n');
    ASSERT_EQ(linie.size(), 1 + 145 + 1);  // the last CR LF leaves an empty tail
    EXPECT_EQ(linie[0], "Form14:Jednostki:UKLAD=SI\r");
    EXPECT_EQ(linie[1], "Form14:Edit:Edit1=" + f.M.Text("Edit1").toLatin1() + "\r");
    EXPECT_EQ(linie[16], "Form14:Edit:Edit16=1000\r");
    EXPECT_EQ(linie[104], "Form14:CheckBox:CheckBox1=True\r");
    EXPECT_EQ(linie[129], "Form14:ComboBox:ComboBox1=Wywiew do\xB3" "em\r");  // ł in Windows-1250
    EXPECT_EQ(linie[133], "Form14:RadioButton:RadioButton1=False\r");
    EXPECT_TRUE(b.contains("Edit41=HR\xA3\r\n"));  // Ł in Windows-1250
    for (int i = 0; i + 1 < linie.size(); ++i) EXPECT_TRUE(linie[i].endsWith('\r')) << i;
    EXPECT_FALSE(NiezapisanyKCW);
    EXPECT_EQ(PlikKCW, Plik("a.kcw"));
}

TEST_F(KcwTest, SaveOpenSaveGivesTheSameBytesAndModel)
{
    f.M.SetText("Edit41", QString::fromUtf8("Łódź"));
    f.M.SetChecked("CheckBox24", false);
    f.CheckBox24Click();
    ASSERT_TRUE(ZapiszPlikKCW(f.M, Plik("a.kcw")));
    TKalkulatorKCW drugi;
    drugi.UstawSekcje();
    ASSERT_TRUE(WczytajPlikKCW(drugi, Plik("a.kcw")));
    ASSERT_TRUE(ZapiszPlikKCW(drugi.M, Plik("b.kcw")));
    EXPECT_EQ(Czytaj(Plik("a.kcw")), Czytaj(Plik("b.kcw")));
    for (const QString& n : KontrolkiKCW()) {
        EXPECT_EQ(drugi.M.Text(n), f.M.Text(n)) << n.toStdString();
        EXPECT_EQ(drugi.M.Checked(n), f.M.Checked(n)) << n.toStdString();
    }
    EXPECT_FALSE(drugi.M["GroupBox17"].Visible);
}

TEST_F(KcwTest, NumbersTypedInTheOtherUnitSystemAreConverted)
{
    // An IP project opened in SI; the regeneration airflow is not converted.
    ASSERT_TRUE(Otworz("Form14:Jednostki:UKLAD=IP\r\nForm14:Edit:Edit2=68\r\nForm14:Edit:Edit16=588,58\r\n"
                       "Form14:Edit:Edit70=abc\r\nForm14:Edit:Edit77=\r\n"));
    EXPECT_EQ(T("Edit2"), "20");
    EXPECT_EQ(T("Edit16"), "1000");
    EXPECT_EQ(T("Edit70"), "abc");
    EXPECT_EQ(T("Edit77"), "");
    // Without a unit line the numbers are SI.
    ASSERT_TRUE(Otworz("Form14:Edit:Edit2=68\r\n"));
    EXPECT_EQ(T("Edit2"), "68");
    // An SI project opened in IP.
    core::InterfaceState::instance().setUnitSystem(1);
    ASSERT_TRUE(Otworz("Form14:Jednostki:UKLAD=SI\nForm14:Edit:Edit2=20\nForm14:Edit:Edit87=1\n"));
    EXPECT_EQ(T("Edit2"), "68");
    EXPECT_EQ(T("Edit87"), "7");
}

TEST_F(KcwTest, LineRules)
{
    ASSERT_TRUE(Otworz("Form14:Edit:Edit16=1=2\r\n"
                       "Form14:CheckBox:CheckBox1=0\r\nForm14:CheckBox:checkbox1=1\r\n"
                       "Form14:Edit:Edit999=5\r\nno separators here\r\nForm14:Edit=7\r\n"
                       "Form14:Label:Edit4=33\r\nForm14:Jednostki:UKLAD=SI\r\n"
                       "Form14:RadioButton:RadioButton4=True\r\n"));
    EXPECT_EQ(T("Edit16"), "1=2");  // typed values come back after the airflow handler
    EXPECT_TRUE(f.M.Checked("CheckBox1"));
    EXPECT_TRUE(f.M["GroupBox3"].Visible);
    EXPECT_EQ(T("Edit4"), "90");
    EXPECT_EQ(PlikKCW, Plik("p.kcw"));
    EXPECT_FALSE(WczytywanieKCW);
}

TEST_F(KcwTest, SectionSwitchesAndAirflowModeRunAfterTheValues)
{
    ASSERT_TRUE(Otworz("Form14:CheckBox:CheckBox13=False\r\nForm14:RadioButton:RadioButton3=False\r\n"
                       "Form14:RadioButton:RadioButton4=True\r\nForm14:Edit:Edit16=2500\r\nForm14:Edit:Edit25=45\r\n"
                       "Form14:Edit:Edit17=22\r\n"));
    EXPECT_FALSE(f.M["GroupBox5"].Visible);
    EXPECT_TRUE(f.M["Image10"].Visible);
    EXPECT_TRUE(f.M["GroupBox12"].Visible);
    EXPECT_TRUE(f.M.Checked("CheckBox15"));
    EXPECT_DOUBLE_EQ(f.Uzytkownika.Ts, 22);
    // The room balance sized the airflow in the final calculation, after the stored values came back.
    EXPECT_NE(T("Edit16"), "");
}

TEST_F(KcwTest, BadBooleanChangesNothing)
{
    const QString przed = T("Edit2");
    QString blad;
    EXPECT_FALSE(Otworz("Form14:Edit:Edit2=5\r\nForm14:CheckBox:CheckBox1=maybe\r\n", &blad));
    EXPECT_TRUE(blad.contains("maybe"));
    EXPECT_TRUE(blad.contains("CheckBox1=maybe"));
    EXPECT_EQ(T("Edit2"), przed);
    EXPECT_TRUE(PlikKCW.isEmpty());
    EXPECT_FALSE(WczytywanieKCW);
}

TEST_F(KcwTest, CodePages)
{
    // UTF-8 with a byte-order mark.
    ASSERT_TRUE(Otworz("\xEF\xBB\xBF" "Form14:Edit:Edit41=\xC5\x81\r\n"));
    EXPECT_EQ(T("Edit41"), QString::fromUtf8("Ł"));
    // "€" is in Windows-1250 (0x80); "日" is not: that file goes as UTF-8 with a mark and reads back.
    for (const char* nazwa : {"€ 1", "日 2"}) {
        f.M.SetText("Edit41", QString::fromUtf8(nazwa));
        ASSERT_TRUE(ZapiszPlikKCW(f.M, Plik("c.kcw")));
        const QByteArray b = Czytaj(Plik("c.kcw"));
        EXPECT_EQ(b.startsWith("\xEF\xBB\xBF"), QByteArray(nazwa).startsWith("\xE6")) << nazwa;
        TKalkulatorKCW drugi;
        drugi.UstawSekcje();
        ASSERT_TRUE(WczytajPlikKCW(drugi, Plik("c.kcw")));
        EXPECT_EQ(drugi.M.Text("Edit41"), QString::fromUtf8(nazwa));
    }
}

TEST_F(KcwTest, MissingFileDoesNothingAndFailedSaveKeepsOldFile)
{
    EXPECT_TRUE(WczytajPlikKCW(f, Plik("brak.kcw")));
    EXPECT_TRUE(PlikKCW.isEmpty());

    // A folder where nothing can be created: the old file stays whole, the work stays unsaved.
    QDir(dir.path()).mkdir("ro");
    Zapisz(Plik("ro/x.kcw"), "stary");
    QFile::setPermissions(Plik("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& cel : {Plik("brak/folder/x.kcw"), Plik("ro/x.kcw")}) {
        QString blad;
        if (cel.contains("ro/") && QFile(Plik("ro/y")).open(QIODevice::WriteOnly)) continue;  // running as root
        EXPECT_FALSE(ZapiszPlikKCW(f.M, cel, &blad)) << cel.toStdString();
        EXPECT_FALSE(blad.isEmpty());
        EXPECT_TRUE(NiezapisanyKCW);
        EXPECT_TRUE(PlikKCW.isEmpty());
    }
    QFile::setPermissions(Plik("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Czytaj(Plik("ro/x.kcw")), "stary");
    // A name taken by a folder cannot be replaced (whatever the user's rights): the folder stays whole.
    QDir(dir.path()).mkpath("folder.kcw/w");
    QString blad;
    EXPECT_FALSE(ZapiszPlikKCW(f.M, Plik("folder.kcw"), &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_TRUE(NiezapisanyKCW);
    EXPECT_TRUE(QFileInfo(Plik("folder.kcw/w")).isDir());
}

}  // namespace
}  // namespace ahu::test
