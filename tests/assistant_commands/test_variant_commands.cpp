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

TEST_F(VariantCommandTest, TwoSeasonGate)
{
    const auto gate = [](const char* linia) {
        const QString l = QString::fromLatin1(linia);
        return assistant::KomendaWariantow(l, assistant::UproscTekst(l), true);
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
