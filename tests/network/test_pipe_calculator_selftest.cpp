// The pipe calculator's self-test as the batch run calls it: every check
// passes in SI (56) and in IP (27), a window that hides no diameter field or
// sizes past DN125 fails the named check, and the result file's form.
#include "network/ui/network_selftests.h"
#include "network/ui/pipe_calculator_window.h"

#include "core/interface_state.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace network;

namespace {

class Form57SelfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetSettingsFolders(dir.path() + "/user", dir.path() + "/machine");
        core::InterfaceState::instance().setLanguageNumber(1);
        // Every box is answered as the batch run's guard answers it: Cancel.
        TForm57::PokazOkno = [this](TForm57::Okno, const QString& t) {
            okna << t;
            return false;
        };
    }
    void TearDown() override
    {
        PrzygotujTestForm57 = nullptr;
        core::InterfaceState::instance().setUnitSystem(0);
    }
    // Runs the self-test and reads its file back: the lines, the raw bytes.
    QStringList Uruchom(QByteArray* surowe = nullptr)
    {
        const QString plik = dir.filePath("testy_form57_wynik.txt");
        QFile::remove(plik);
        TestInterfejsuForm57(plik);
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray b = f.readAll();
        if (surowe) *surowe = b;
        QStringList linie = QString::fromUtf8(b.mid(3)).split(QStringLiteral("\r\n"));
        if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
        return linie;
    }
    static QString Bledy(const QStringList& linie)
    {
        return linie.filter(QStringLiteral("[BLAD] ")).join('\n') + QStringLiteral("\nboxes: ");
    }

    QTemporaryDir dir;
    QStringList okna;
};

TEST_F(Form57SelfTest, AllChecksPassInSI)
{
    core::InterfaceState::instance().setUnitSystem(0);
    QByteArray surowe;
    const QStringList l = Uruchom(&surowe);
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[0], "=== TEST INTERFEJSU FORM57 (spadek / dobor srednicy / grawitacja / proznia) ===");
    EXPECT_EQ(l[1], "WYNIK: 56/56 sprawdzen poprawnych") << Bledy(l).toStdString() << okna.join(" | ").toStdString();
    EXPECT_EQ(l.filter(QRegularExpression("^\\[OK\\]   ")).size(), 56);
    EXPECT_TRUE(l.contains("[OK]   B: dla wody 50 m3/h i 150 Pa/m dobrano DN125 (wyszlo: 125)"));
    EXPECT_TRUE(l.contains("[OK]   G: przeplyw grawitacyjny - obliczenie wykonane bez wyjatku"));
    // UTF-8 with a byte-order mark, CR LF after every line.
    EXPECT_TRUE(surowe.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(surowe.endsWith("\r\n"));
    EXPECT_EQ(surowe.count("\n"), surowe.count("\r\n"));
}

TEST_F(Form57SelfTest, IPSkipsTheNumericStepsAndSaysSoThird)
{
    core::InterfaceState::instance().setUnitSystem(1);
    const QStringList l = Uruchom();
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[1], "WYNIK: 27/27 sprawdzen poprawnych") << Bledy(l).toStdString() << okna.join(" | ").toStdString();
    EXPECT_EQ(l[2], "[INFO] program pracuje w jednostkach IP - asercje liczbowe pominiete");
}

// A window with a fault fails the check that names it, and no longer n/n.
TEST_F(Form57SelfTest, FaultsOfTheWindowFailTheirNamedChecks)
{
    core::InterfaceState::instance().setUnitSystem(0);
    struct Przypadek {
        const char* nazwa;
        std::function<void(TForm57&)> usterka;
        const char* blad;
    } przypadki[] = {
        {"the diameter field left visible in sizing",
         [](TForm57& f) {
             QObject::connect(f.RadioButton7, &QRadioButton::toggled, f.Edit5, [e = f.Edit5](bool on) {
                 if (on) e->show();
             });
         },
         "[BLAD] B: pole srednicy ukryte"},
        {"a sizing series without 125",
         [](TForm57& f) {
             QObject::connect(f.Edit24, &QLineEdit::textChanged, f.Edit24, [e = f.Edit24](const QString& t) {
                 if (t == QLatin1String("125")) e->setText(QStringLiteral("150"));
             });
         },
         "[BLAD] B: dla wody 50 m3/h i 150 Pa/m dobrano DN125 (wyszlo: 150)"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        PrzygotujTestForm57 = p.usterka;
        const QStringList l = Uruchom();
        ASSERT_GE(l.size(), 2);
        EXPECT_TRUE(l.contains(QString::fromUtf8(p.blad))) << Bledy(l).toStdString();
        EXPECT_NE(l[1], "WYNIK: 56/56 sprawdzen poprawnych");
    }
}

TEST_F(Form57SelfTest, UnwritablePathWritesNothingAndRaisesNothing)
{
    const QString plik = dir.filePath("brak/testy_form57_wynik.txt");
    EXPECT_NO_THROW(TestInterfejsuForm57(plik));
    EXPECT_FALSE(QFile::exists(plik));
}

}  // namespace
