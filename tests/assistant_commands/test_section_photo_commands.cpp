// The interpreter's section-photo and report families against a toolbox of
// twelve section buttons as the main window has them: photos at the processes
// that carry a process kind, a photo by its section's name, a template's
// photo button by number, and the chart report in the unit system in use.
#include "chart_command_fixture.h"
#include "platform/qstring_print.h"

#include "assistant_commands/section_photo_commands.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using assistant::ZdjeciaSekcjiHooks;

// Fixture that replaces the main window's part with hooks that just record their calls, so the
// tests see which button, process or template a command chose without opening anything. The chart
// has three points joined by two processes, neither with a kind.
class SectionPhotos : public ChartCommands {
protected:
    void SetUp() override
    {
        ChartCommands::SetUp();
        // Name and hint of each button. The order matters: a button's position from 0 is the
        // number passed to kliknij, so "chlodnica" is 1 and "pomieszczenie" is 11.
        const char* const przyciski[12][2] = {
            {"czerpnia/wyrzutnia", "WSTAW CZERPNIĘ POWIETRZA"},
            {"chlodnica", "WSTAW CHŁODNICĘ POWIETRZA"},
            {"nagrzewnica", "WSTAW NAGRZEWNICĘ POWIETRZA"},
            {"komora mieszania", "WSTAW KOMORĘ MIESZANIA"},
            {"odzysk krzyzowy", "WSTAW KRZYŻOWY WYMIENNIK ODZYSKU CIEPŁA"},
            {"odzysk obrotowy", "WSTAW OBROTOWY WYMIENNIK ODZYSKU CIEPŁA"},
            {"chlodnica adiabatyczna", "WSTAW CHŁODNICĘ ADIABATYCZNĄ"},
            {"nawilzacz adiabatyczny", "WSTAW NAWILŻACZ ADIABATYCZNY"},
            {"nawilzacz parowy", "WSTAW NAWILŻACZ PAROWY"},
            {"osuszacz adsorbcyjny", "WSTAW OSUSZACZ ADSORBCYJNY"},
            {"nawiewnik", "WSTAW NAWIEWNIK POWIETRZA"},
            {"pomieszczenie", "WSTAW SYMBOL POMIESZCZENIA"},
        };
        for (const auto& p : przyciski) toolbox.append({QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString()});
        // Starts from empty hooks, so one not set below cannot be left over from elsewhere.
        ZdjeciaSekcjiHooks = {};
        // The call is recorded before the exception is thrown, so a failing report still leaves
        // its unit flag behind.
        ZdjeciaSekcjiHooks.raport = [this](bool ip) {
            raporty.push_back(ip);
            if (raportRzuca) throw std::runtime_error("disk full");
        };
        ZdjeciaSekcjiHooks.przyciski = [this] { return toolbox; };
        ZdjeciaSekcjiHooks.kliknij = [this](int i) { klikniete.push_back(i); };
        // The result tells the command whether a photo was placed, and wstawia lets a test choose
        // the failing path.
        ZdjeciaSekcjiHooks.wstawPrzyPrzemianie = [this](int n, const QString& slowa) {
            wstawienia.emplace_back(n, slowa);
            return wstawia;
        };
        ZdjeciaSekcjiHooks.szablon = [this](int n) { szablony.push_back(n); };
        punkt("P1", 20, 0.007);
        punkt("P2", 30, 0.007);
        punkt("P3", 30, 0.006);
        przemiana("P1", "P2");
        przemiana("P2", "P3");
    }
    void TearDown() override
    {
        // The hooks captured this fixture object and must be gone before it is destroyed.
        ZdjeciaSekcjiHooks = {};
        ChartCommands::TearDown();
    }
    QList<assistant::TPrzyciskSekcji> toolbox;
    std::vector<bool> raporty;
    bool raportRzuca = false;
    std::vector<int> klikniete, szablony;
    // Process number, counted from 1, with the keywords offered for finding its button.
    std::vector<std::pair<int, QString>> wstawienia;
    bool wstawia = true;
};

// The flag handed to the report follows the unit system: false at first, true after number 1 is
// set. The second report throws, yet the reply is the same single line, so the command must catch
// the exception.
TEST_F(SectionPhotos, ReportInTheUnitsInUse)
{
    EXPECT_EQ(wykonaj("raport"), QStringLiteral("Generuje raport..."));
    core::InterfaceState::instance().setUnitSystem(1);
    raportRzuca = true;  // the report tells its own failure: no second reply
    EXPECT_EQ(wykonaj("report"), QStringLiteral("Generuje raport..."));
    EXPECT_EQ(raporty, (std::vector<bool>{false, true}));
}

TEST_F(SectionPhotos, PhotosAtProcessesWithAKind)
{
    // Processes joined by hand carry no kind.
    EXPECT_EQ(wykonaj("zdjecia procesow"),
              QStringLiteral("Zadna przemiana nie ma znacznika RODZAJU. Znacznik nadaja komendy asystenta "
                             "(ochlodz/ogrzej/nawilz/osusz/zmieszaj) i okna rodzaju przemiany - przemiany polaczone "
                             "recznie go nie maja."));
    // Without a kind there is nothing to search for, so the insertion hook is not even tried.
    EXPECT_TRUE(wstawienia.empty());

    Wykres.Punkty[2].KodPrzemiany = QStringLiteral("GRZANIE");   // P1-P2, the end's kind
    Wykres.Punkty[3].KodPrzemiany = QStringLiteral("INNY_KOD");  // a kind without a photo
    // Lowered first, so the true found afterwards can only come from the insertion.
    WykresZmieniony = false;
    EXPECT_EQ(wykonaj("zdjecia przemian"),
              QStringLiteral("Wstawiono i rozmieszczono zdjecia sekcji przy przemianach: 1"));
    // Process 2 has a kind but no keywords, so it is skipped before the hook and not counted among
    // the placed photos.
    EXPECT_EQ(wstawienia, (std::vector<std::pair<int, QString>>{{1, "nagrzewnica|nagrzew|heat"}}));
    EXPECT_TRUE(WykresZmieniony);
    EXPECT_EQ(przerysowania, 1);

    // No button matched: the kinds are counted and the toolbox's texts listed.
    wstawia = false;
    assistant::WyczyscSesje();
    assistant::AsystentWykonajLokalnie(QStringLiteral("photos of processes"), false);
    EXPECT_EQ(assistant::OdpowiedziAsystenta(),
              QStringList{"Przemiany z rodzajem: 2, ale nie dopasowalem zdjec do identyfikatorow sekcji. "
                          "Identyfikatory przyciskow:"});
    ASSERT_EQ(assistant::LinieCzatu().size(), 13);  // the reply, then one line per button
    // Index 0 is the reply and index 1 the first button, so index 2 shows the second button with
    // its name and hint.
    EXPECT_EQ(assistant::LinieCzatu()[2].first, QString::fromUtf8("   chlodnica   (hint: WSTAW CHŁODNICĘ POWIETRZA)"));
}

// The first keyword is the exact button name, and the rest are looser word parts in Polish and
// English. Codes are matched whole: "GRZANIE_X" gets nothing although it begins with a known code.
TEST_F(SectionPhotos, KeywordsByProcessCode)
{
    const struct {
        const char* kod;
        const char* slowa;
    } cases[] = {
        {"CHLODZENIE", "chlodnica|chlodnic|cool"},
        {"NAWILZ_PARA", "nawilzacz parowy|parow|steam"},
        {"NAWILZANIE", "nawilzacz adiabatyczny|adiabat|wodn|water|humid"},
        {"OSUSZ_SORP", "osuszacz adsorbcyjny|osuszacz|osusz|dehumid|dry"},
        {"WYWIEW", "czerpnia/wyrzutnia|wyrzutnia|wywiew"},
        {"GRZANIE_X", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(assistant::SlowaSekcjiKodu(QString::fromLatin1(c.kod)), QString::fromLatin1(c.slowa));
}

// A word is looked up among the names and hints of the buttons, and a number opens the template
// with that number. "chlodnicy" also fits "chlodnica adiabatyczna" by its first five letters, but
// the earlier button, 1, wins. "symbol" occurs only in a hint and still finds button 11.
TEST_F(SectionPhotos, PhotoByNameOrTemplateNumber)
{
    const struct {
        const char* linia;
        int przycisk;  // −1: none
        const char* odpowiedz;
    } nazwy[] = {
        {"zdjecie chlodnicy", 1, "Wstawiam zdjecie sekcji: WSTAW CHŁODNICĘ POWIETRZA"},  // by its first five letters
        {"zdjecie nagrzewnica", 2, "Wstawiam zdjecie sekcji: WSTAW NAGRZEWNICĘ POWIETRZA"},
        {"foto \"Komora mieszania\"", 3, "Wstawiam zdjecie sekcji: WSTAW KOMORĘ MIESZANIA"},
        {"zdjecie symbol", 11, "Wstawiam zdjecie sekcji: WSTAW SYMBOL POMIESZCZENIA"},  // in the hint
        {"zdjecie wentylatora", -1, "Nie znalazlem sekcji \"wentylatora\" w przyborniku zdjec."},
    };
    for (const auto& c : nazwy) {
        SCOPED_TRACE(c.linia);
        klikniete.clear();
        EXPECT_EQ(wykonaj(c.linia), QString::fromUtf8(c.odpowiedz));
        // A section that was not found must leave the list empty: no button is clicked as a
        // substitute.
        EXPECT_EQ(klikniete, c.przycisk < 0 ? std::vector<int>{} : std::vector<int>{c.przycisk});
    }

    const QString podpowiedz = QStringLiteral("Podaj numer szablonu 1-12, np.: zdjecie 3.");
    EXPECT_EQ(wykonaj("zdjecie 13"), podpowiedz);
    EXPECT_EQ(wykonaj("zdjecie"), podpowiedz);
    // 0.4 comes down to 0, below the first template, so it gets the same hint as 13 or no number.
    // Further down, 12.4 is accepted as 12.
    EXPECT_EQ(wykonaj("zdjecie 0.4"), podpowiedz);
    EXPECT_TRUE(szablony.empty());
    bool wynik = false;
    // A template number is no word: it works under the gate flag too.
    EXPECT_EQ(wykonaj("zdjecie 3", true, &wynik), QStringLiteral("Otwieram wybor zdjecia dla szablonu nr 3"));
    EXPECT_TRUE(wynik);
    EXPECT_EQ(wykonaj("photo 12.4"), QStringLiteral("Otwieram wybor zdjecia dla szablonu nr 12"));
    // Only the two accepted numbers reached the hook; the three refused ones opened nothing.
    EXPECT_EQ(szablony, (std::vector<int>{3, 12}));
}

}  // namespace
