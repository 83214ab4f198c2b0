// The data sheet's translation pass: the filter over the assistant's
// translation cache and its count, the rule for the second pass, the wait on
// an injected clock, and the export writing its sheet twice in a foreign
// interface language with an empty cache.
#include "data_sheet_fixture.h"
#include "assistant/language.h"
#include "assistant/model_keys.h"
#include "assistant/session/session.h"
#include "core/language_table.h"
#include "reports/data_sheet_translation.h"
#include "reports/ui/data_sheet_export_window.h"
#include "reports/ui/export_helpers.h"
#include "selftest/batch_mode.h"

#include <QDialog>
#include <QFileInfo>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

using namespace reports;

namespace {

class DataSheetTranslation : public DataSheetTest {
protected:
    void SetUp() override
    {
        DataSheetTest::SetUp();
        FiltrTekstuPdf = nullptr;
        staryXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", folder.path().toUtf8());
        assistant::KluczCzatuUstawiony.clear();  // no batch starts
        selftest::TrybWsadowy = true;
        jezyk("de.lng");
    }
    void TearDown() override
    {
        ZegarKarty = staryZegar;
        PauzaKarty = staraPauza;
        UruchomDialogRaportu = staryDialog;
        OtworzDokument = staryOtworz;
        assistant::TlumaczenieWToku = assistant::TlumaczenieWstrzymane = false;
        assistant::KolejkaTlumaczen.clear();
        assistant::TlumaczeniaKomunikatow.clear();
        NieprzetlumaczoneTeksty = TrybKarty = 0;
        jezyk(QString());
        selftest::TrybWsadowy = false;
        qputenv("XDG_DATA_HOME", staryXdg);
        DataSheetTest::TearDown();
    }
    static void jezyk(const QString& plik)
    {
        core::KodJezyka = plik;
        assistant::WczytajTlumaczenia();
    }
    QTemporaryDir folder;
    QByteArray staryXdg;
    const std::function<qint64()> staryZegar = ZegarKarty;
    const std::function<void(int)> staraPauza = PauzaKarty;
    const std::function<int(QDialog&)> staryDialog = UruchomDialogRaportu;
    const std::function<void(const QString&)> staryOtworz = OtworzDokument;
};

TEST_F(DataSheetTranslation, FilterTranslatesCachedTextsAndCountsTheRest)
{
    assistant::TlumaczeniaKomunikatow << "DESIGN ASSUMPTIONS\tAUSLEGUNGSANNAHMEN";
    struct {
        const char* tekst;
        const char* wynik;
        int liczone;
    } const przypadki[] = {
        {"DESIGN ASSUMPTIONS", "AUSLEGUNGSANNAHMEN", 0},
        {"SYSTEM DESCRIPTION", "SYSTEM DESCRIPTION", 1},
        {"DBT [oC]", "DBT [oC]", 0},  // no run of four letters
        {"Name", "Name", 1},
        {"abc", "abc", 0},
    };
    for (const auto& p : przypadki) {
        NieprzetlumaczoneTeksty = 0;
        EXPECT_EQ(TlumaczTekstKarty(p.tekst), p.wynik) << p.tekst;
        EXPECT_EQ(NieprzetlumaczoneTeksty, p.liczone) << p.tekst;
    }
    EXPECT_TRUE(assistant::KolejkaTlumaczen.contains("SYSTEM DESCRIPTION"));
    EXPECT_FALSE(assistant::KolejkaTlumaczen.contains("DBT [oC]"));

    // A second pass only in a foreign language, with texts missing, not stopped, not in the second pass.
    NieprzetlumaczoneTeksty = 2;
    EXPECT_TRUE(DrugiPrzebiegKarty());
    TrybKarty = 2;
    EXPECT_FALSE(DrugiPrzebiegKarty());
    TrybKarty = 0;
    assistant::TlumaczenieWstrzymane = true;
    EXPECT_FALSE(DrugiPrzebiegKarty());
    assistant::TlumaczenieWstrzymane = false;

    // Polish and English: nothing changes, nothing counted.
    for (const char* plik : {"pl.lng", "en.lng", ""}) {
        jezyk(plik);
        NieprzetlumaczoneTeksty = 0;
        EXPECT_EQ(TlumaczTekstKarty("DESIGN ASSUMPTIONS"), "DESIGN ASSUMPTIONS");
        EXPECT_EQ(NieprzetlumaczoneTeksty, 0);
        EXPECT_FALSE(DrugiPrzebiegKarty());
    }
}

TEST_F(DataSheetTranslation, WaitEndsWithTheBatchWhenStoppedOrAfter45Seconds)
{
    qint64 teraz = 1000;
    int pauzy = 0;
    ZegarKarty = [&] { return teraz; };
    std::function<void()> poPauzie;
    PauzaKarty = [&](int ms) {
        EXPECT_EQ(ms, 120);
        teraz += ms;
        ++pauzy;
        if (poPauzie) poPauzie();
    };
    // The batch ends after the fifth step.
    assistant::TlumaczenieWToku = true;
    poPauzie = [&] {
        if (pauzy == 5) {
            assistant::TlumaczenieWToku = false;
            assistant::KolejkaTlumaczen.clear();
        }
    };
    CzekajNaTlumaczenieKarty();
    EXPECT_EQ(pauzy, 5);

    // Texts wait and nothing translates them: 45 s.
    pauzy = 0;
    poPauzie = nullptr;
    assistant::KolejkaTlumaczen = {"SYSTEM DESCRIPTION"};
    CzekajNaTlumaczenieKarty();
    EXPECT_EQ(pauzy, 375);  // ceil(45000 / 120)

    // Esc in the wait ends it.
    pauzy = 0;
    poPauzie = [&] {
        if (pauzy == 3) CzekanieKartyPrzerwane = true;
    };
    EXPECT_FALSE(CzekajNaTlumaczenieKarty());
    EXPECT_EQ(pauzy, 3);

    // Translation stopped: no wait.
    pauzy = 0;
    assistant::TlumaczenieWstrzymane = true;
    EXPECT_TRUE(CzekajNaTlumaczenieKarty());
    EXPECT_EQ(pauzy, 0);
}

TEST_F(DataSheetTranslation, ForeignInterfaceWithAnEmptyCacheWritesTheSheetTwice)
{
    const QString plik = folder.filePath("sheet.pdf");
    int dialogi = 0, pauzy = 0;
    UruchomDialogRaportu = [&](QDialog& d) {
        ++dialogi;
        if (auto* f = qobject_cast<QFileDialog*>(&d)) f->selectFile(plik);
        return int(QDialog::Accepted);
    };
    QStringList otwarte;
    OtworzDokument = [&](const QString& p) { otwarte << p; };
    // The translator delivers while the export waits.
    PauzaKarty = [&](int) {
        ++pauzy;
        EXPECT_TRUE(QFileInfo::exists(plik));  // the first pass was written
        assistant::TlumaczenieWToku = false;
        assistant::KolejkaTlumaczen.clear();
    };
    QWidget okno;
    okno.resize(200, 100);
    EXPECT_TRUE(EksportKartyDoborowej(&okno));
    EXPECT_GT(pauzy, 0);  // the wait between the passes ran
    EXPECT_EQ(dialogi, 2);  // the second pass asks nothing
    EXPECT_EQ(otwarte, QStringList{plik});
    EXPECT_EQ(TrybKarty, 0);
    EXPECT_FALSE(FiltrTekstuPdf);  // later reports of other windows are not translated

    // Esc in the wait: the first, English sheet is opened; no second pass.
    pauzy = 0;
    otwarte.clear();
    jezyk("de.lng");
    PauzaKarty = [&](int) {
        ++pauzy;
        CzekanieKartyPrzerwane = true;
    };
    EXPECT_TRUE(EksportKartyDoborowej(&okno));
    EXPECT_EQ(pauzy, 1);
    EXPECT_EQ(otwarte, QStringList{plik});
    EXPECT_FALSE(FiltrTekstuPdf);

    // Translation stopped: one pass in English.
    pauzy = 0;
    otwarte.clear();
    jezyk("de.lng");
    assistant::TlumaczenieWstrzymane = true;
    EXPECT_TRUE(EksportKartyDoborowej(&okno));
    EXPECT_EQ(pauzy, 0);
    EXPECT_EQ(otwarte, QStringList{plik});
}

}  // namespace
