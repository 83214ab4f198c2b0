// The variant commands typed to the assistant: banking, the list, the
// comparison of two analysed layouts, the section-load table, the workbook
// fallback and the two-season command's gate.
#include "analysis/analysis_fixture.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/variant_commands.h"
#include "assistant/request_text.h"
#include "chart/process_kinds.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"

#include <QFile>

using namespace analysis;

namespace {

class VariantCommandTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        Polski(false);
        assistant::LiniaOdUzytkownika = true;
        aplikacja = platform::DomyslnaAplikacja;
        platform::DomyslnaAplikacja = [](const QString&) { return QString(); };
        // The chart's redraw brings the process results up to date, as the window's does.
        ChartHooks.przerysuj = [] { PrzeliczWynikiPrzemian(); };
    }
    void TearDown() override
    {
        platform::DomyslnaAplikacja = aplikacja;
        ChartHooks.przerysuj = nullptr;
        assistant::LiniaOdUzytkownika = false;
        AnalysisTest::TearDown();
    }
    static QString Odpowiedz(const char* komenda)
    {
        const qsizetype przed = assistant::OdpowiedziAsystenta().size();
        EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QString::fromLatin1(komenda), false)) << komenda;
        const QStringList& o = assistant::OdpowiedziAsystenta();
        return o.size() > przed ? o[przed] : QString();
    }
    std::function<QString(const QString&)> aplikacja;
};

TEST_F(VariantCommandTest, BankListCompareAndTable)
{
    EXPECT_TRUE(Odpowiedz("warianty").startsWith(QStringLiteral("The variant buffer is empty.")));
    EXPECT_EQ(Odpowiedz("zapisz wariant"), QStringLiteral("Nothing to save - no processes on the chart."));
    EXPECT_TRUE(Odpowiedz("tabela mocy").startsWith(QStringLiteral("No processes on the chart")));

    Odpowiedz("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    EXPECT_TRUE(Odpowiedz("tabela mocy").startsWith(QStringLiteral("Section loads (Qt/Qs/Ql in kW")));
    EXPECT_TRUE(Odpowiedz("porownaj warianty").startsWith(QStringLiteral("Two variants are needed.")));
    EXPECT_EQ(LiczbaWariantow, 1);
    // A new layout banks the drawn one; the comparison then banks the new one and compares.
    Odpowiedz("analiza system nowy lato chlodnica tsc=10 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    EXPECT_EQ(LiczbaWariantow, 2);
    const QString p = Odpowiedz("porownaj warianty sprchl=3 cenachl=0,9 waluta=eur");
    EXPECT_TRUE(p.startsWith(QStringLiteral("Qt LOAD COMPARISON [kW]:"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("cooling"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("cost A [eur/h]"))) << p.toStdString();
    EXPECT_EQ(LiczbaWariantow, 3);
    EXPECT_TRUE(Odpowiedz("zapisz wariant").startsWith(QStringLiteral("Saved as \"")));
    EXPECT_TRUE(Odpowiedz("warianty").startsWith(QStringLiteral("Stored variants:\r\n  1. ")));

    // Without a spreadsheet application the workbook command answers with the text comparison.
    EXPECT_EQ(Odpowiedz("eksport porownania do excela"),
              QStringLiteral("Excel is not available on this computer - here is the comparison as text:"));
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().startsWith(QStringLiteral("Qt LOAD COMPARISON")));
}

// The workbook export answers by its result: exported, no spreadsheet
// application (the text comparison follows), fewer than two variants, and
// nothing for a result it does not know.
TEST_F(VariantCommandTest, ExportRepliesByItsResult)
{
    const QString m6 = QStringLiteral("Two variants are needed (each \"analiza system nowy ...\" banks the previous one; "
                                      "you can also \"zapisz wariant\").");
    EXPECT_EQ(Odpowiedz("eksport porownania do excela"), m6);  // an empty chart banks nothing
    EXPECT_EQ(LiczbaWariantow, 0);

    Odpowiedz("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    Odpowiedz("analiza system nowy lato chlodnica tsc=10 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000");
    ASSERT_EQ(LiczbaWariantow, 1);
    QStringList otwarte;
    const auto otwieracz = reports::OtworzDokument;
    reports::OtworzDokument = [&otwarte](const QString& plik) { otwarte << plik; };
    platform::DomyslnaAplikacja = [](const QString&) { return QStringLiteral("calc.desktop"); };
    const qsizetype przed = assistant::OdpowiedziAsystenta().size();
    EXPECT_EQ(Odpowiedz("eksportuj porownanie do excela"),
              QStringLiteral("Exported a professional system-comparison table to Excel (workbook opened)."));
    EXPECT_EQ(assistant::OdpowiedziAsystenta().size(), przed + 1);
    EXPECT_EQ(LiczbaWariantow, 2);  // the drawn layout banked first
    ASSERT_EQ(otwarte.size(), 1);
    EXPECT_TRUE(QFile::remove(otwarte[0]));
    reports::OtworzDokument = otwieracz;

    const struct {
        int wynik;
        const char* odpowiedz;
        int dalej;  // text replies after it
    } wyniki[] = {
        {0, "Exported a professional system-comparison table to Excel (workbook opened).", 0},
        {1, "Excel is not available on this computer - here is the comparison as text:", 1},
        {2, "Two variants are needed (each \"analiza system nowy ...\" banks the previous one; you can also "
            "\"zapisz wariant\").", 0},
        {3, "", 0},
        {-1, "", 0},
    };
    for (const auto& w : wyniki) {
        QStringList dalej;
        EXPECT_EQ(OdpowiedzWynikuEksportu(w.wynik, &dalej), QString::fromUtf8(w.odpowiedz)) << w.wynik;
        ASSERT_EQ(dalej.size(), w.dalej) << w.wynik;
        if (w.dalej) {
            EXPECT_TRUE(dalej[0].startsWith(QStringLiteral("Qt LOAD COMPARISON"))) << w.wynik;
        }
    }
}

TEST_F(VariantCommandTest, TwoSeasonGate)
{
    const auto gate = [](const char* linia) {
        const QString l = QString::fromLatin1(linia);
        return assistant::KomendaDwusezonowa(l, assistant::UproscTekst(l), true);
    };
    EXPECT_EQ(gate("zrob dobor dwusezonowy dla hali"), std::optional<bool>(false));
    EXPECT_EQ(gate("analiza dwusezonowa lato zima"), std::optional<bool>(false));
    EXPECT_FALSE(gate("pokaz punkt A").has_value());
    // The full form runs (here without a season's data: both trials fail).
    EXPECT_EQ(gate("analiza dwusezonowa odzysk=70 lato: x zima: y"), std::optional<bool>(true));
    EXPECT_TRUE(assistant::OdpowiedziAsystenta().last().startsWith(QStringLiteral("Could not size either season")))
        << assistant::OdpowiedziAsystenta().join(u'\n').toStdString();
}

}  // namespace
