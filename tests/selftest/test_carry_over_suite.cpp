// State carry-over: the chart readers it judges by, the suite on a small
// scripted engine that clears or draws badly in the ways a regression would,
// and the suite on the program's engine with the chart redrawn as the main
// window redraws it.
#include "suite_check.h"

#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/drawing_elements.h"
#include "chart/protractor.h"
#include "chart/redraw.h"
#include "chart/view.h"
#include "selftest/ui/carry_over_suite.h"
#include "selftest/ui/suites.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace selftest;

void Punkt(const QString& nazwa, double t, double x = 0.008)
{
    const int n = ++IlePunktow;
    Wykres.Punkty[n] = TPunktWykresu{};
    Wykres.Punkty[n].Nazwa = nazwa;
    Wykres.Punkty[n].T = t;
    Wykres.Punkty[n].X = x;
}

void Przemiana(const QString& a, const QString& b)
{
    const int n = ++IlePrzemian;
    Wykres.Przemiany[n] = TPrzemianaWykresu{};
    Wykres.Przemiany[n].Nazwa = a + u'-' + b;
    Wykres.Przemiany[n].Punkt1 = a;
    Wykres.Przemiany[n].Punkt2 = b;
}

TEST(Zaleganie, CzytnikiWykresu)
{
    WyczyscTabeleWykresu();
    Punkt("RA", 20);
    Punkt("Summer 0.4%", 32.1);
    Punkt("WINTER-99.6%", -18.32);  // folded without dashes it still holds "winter"
    Punkt("HR", 22.5, 0.0101);
    Punkt("HR", 30);
    EXPECT_EQ(IlePunktowUkladu(), 3);

    const struct {
        double t, tolerancja;
        bool jest;
    } temperatury[] = {{-18.3, 0.05, true}, {-18.26, 0.05, false}, {-18.34, 0.05, true}, {20.04, 0.05, true},
                       {-18.3, 0.01, false}};
    for (const auto& p : temperatury) EXPECT_EQ(JestPunktOTemperaturze(p.t, p.tolerancja), p.jest) << p.t;

    double t = -1, x = -1;
    EXPECT_TRUE(DanePunktu("HR", t, x));  // the first of that exact name
    EXPECT_DOUBLE_EQ(t, 22.5);
    EXPECT_DOUBLE_EQ(x, 10.1);
    for (const char* nazwa : {"hr", "HR ", "H"}) {
        EXPECT_FALSE(DanePunktu(QLatin1String(nazwa), t, x)) << nazwa;
        EXPECT_EQ(t, 0);
    }
    WyczyscTabeleWykresu();
}

// A scripted engine: it draws each analysis as a few named points and
// processes, replacing what is drawn, and clears the chart. Each flag is a
// fault it can have.
struct TSilnikSkryptowy {
    std::set<QString> ZostajePoCzyszczeniu;  // point names a clearing leaves behind
    bool ZostajaPrzemiany = false;            // a clearing leaves the processes
    bool WracaPoprzedni = false;              // an analysis brings the previous one's points back
    bool ZraszanieDziala = true;
    QString NazwaOdzysku = QStringLiteral("HR");
    bool RysujeChlodnice = true;
    std::vector<std::pair<QString, double>> Poprzedni;

    void Czysc()
    {
        const TRekordWykresu stary = Wykres;
        const int ile = IlePunktow;
        const int przemian = IlePrzemian;
        Wykres.Punkty.wyczysc();
        Wykres.Przemiany.wyczysc();
        IlePunktow = IlePrzemian = 0;
        for (int i = 1; i <= ile; ++i)
            if (ZostajePoCzyszczeniu.count(stary.Punkty[i].Nazwa.str())) Wykres.Punkty[++IlePunktow] = stary.Punkty[i];
        if (ZostajaPrzemiany) {
            for (int i = 1; i <= przemian; ++i) Wykres.Przemiany[i] = stary.Przemiany[i];
            IlePrzemian = przemian;
        }
    }
    void operator()(const QString& linia)
    {
        if (linia == QLatin1String("wyczysc wykres")) return Czysc();
        std::vector<std::pair<QString, double>> punkty;
        if (linia.contains(QLatin1String("zima"))) {
            punkty = {{"OA", -18.3}, {"HC", 22}, {"RA", 20}};
        } else if (linia.contains(QLatin1String("odzysk=60"))) {
            const bool zraszanie = linia.contains(QLatin1String("wyw_zraszanie")) && ZraszanieDziala;
            punkty = {{"OA", 32}, {NazwaOdzysku, zraszanie ? 22.77 : 27.2}, {"RA", 24}, {"EA", 29}};
        } else if (linia.contains(QLatin1String("czerpnia")) || RysujeChlodnice) {
            punkty = {{"OA", 32}, {"CC", 13}, {"RA", 24}};
        }
        Czysc();
        if (WracaPoprzedni)
            for (const auto& [nazwa, t] : Poprzedni) Punkt(nazwa + u'1', t);
        for (size_t i = 0; i < punkty.size(); ++i) {
            Punkt(punkty[i].first, punkty[i].second);
            if (i > 0) Przemiana(punkty[i - 1].first, punkty[i].first);
        }
        Poprzedni = punkty;
    }
};

class ZestawZalegania : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        StanOknaGlownego = TStanOknaGlownego{};
        KatomierzSrodek = QPoint(0, 0);
        KatomierzPromien = 95;
        assistant::AnalizaCicha = false;
        assistant::AsystentZatwierdzajZalozenia = true;
    }
    void TearDown() override
    {
        zaleganie::WejscieZalegania = wejscie_;
        ChartHooks = ChartViewHooks{};
        KatomierzSrodek = QPoint(0, 0);
        assistant::AsystentZatwierdzajZalozenia = false;
        WyczyscTabeleWykresu();
    }
    // A Mollier view of 10 px per unit and a dial centred in it.
    static void TarczaNaWidoku()
    {
        ZakresOsi = TZakresOsi{40, -10, 50, 0};
        SkalaPozioma = SkalaPionowa = 10;
        SzerokoscWykresu = 600;
        WysokoscWykresu = 500;
        KatomierzSrodek = QPoint(300, 250);
    }
    QString Uruchom()
    {
        const auto w = testhelpers::UruchomZestawWsadowo(TestZalegania, QStringLiteral("testy_zaleganie_wynik.txt"),
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
        EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
        return w.Tekst;
    }
    const std::function<void(const QString&)> wejscie_ = zaleganie::WejscieZalegania;
};

TEST_F(ZestawZalegania, SilnikSkryptowyIJegoWady)
{
    const struct {
        const char* nazwa;
        std::function<void(TSilnikSkryptowy&)> wada;
        bool tarcza;
        const char* wynik;
        QStringList linie;  // lines the result must hold
    } przypadki[] = {
        {"bez wad, z tarcza", [](TSilnikSkryptowy&) {}, true, "WYNIK: 13/13 sprawdzen poprawnych.",
         {"  (1) uklad zimowy narysowany: punktow=3, przemian=2",
          "      punkty na wykresie: OA=-18,30C, HC=22,00C, RA=20,00C",
          "  (3) za odzyskiem ZE zraszaniem: 22,77 C,  BEZ zraszania: 27,20 C",
          "[OK]   4a. powstal element typu LINIA ze znacznikiem SHR",
          "[OK]   4b. odcinek ma NIEZEROWA dlugosc we wspolrzednych wykresu"}},
        {"tarcza bez srodka", [](TSilnikSkryptowy&) {}, false, "WYNIK: 11/12 sprawdzen poprawnych.",
         {"[BLAD] 4. uklad narysowany i tarcza ma srodek (inaczej nie ma czego mierzyc)"}},
        {"chlodnica sie nie rysuje", [](TSilnikSkryptowy& s) { s.RysujeChlodnice = false; }, true,
         "WYNIK: 11/12 sprawdzen poprawnych.",
         {"[BLAD] 4. uklad narysowany i tarcza ma srodek (inaczej nie ma czego mierzyc)"}},
        // The climate map's extremes survive a clearing on purpose.
        {"ekstrema mapy zostaja",
         [](TSilnikSkryptowy& s) {
             s.ZostajePoCzyszczeniu = {"Summer 0.4%", "winter 99.6%"};
             Punkt("Summer 0.4%", 31.2);
             Punkt("winter 99.6%", -16);
         },
         true,
         "WYNIK: 13/13 sprawdzen poprawnych.", {"[OK]   1c. po czyszczeniu nie zostal ZADEN punkt ukladu (ekstrema mapy zostaja celowo)"}},
        {"czyszczenie zostawia OA", [](TSilnikSkryptowy& s) { s.ZostajePoCzyszczeniu = {"OA"}; }, true, nullptr,
         {"[BLAD] 1c. po czyszczeniu nie zostal ZADEN punkt ukladu (ekstrema mapy zostaja celowo)",
          "[BLAD] 3b. po czyszczeniu nie zostal zaden punkt ukladu Z WYWIEWEM"}},
        {"czyszczenie zostawia przemiany", [](TSilnikSkryptowy& s) { s.ZostajaPrzemiany = true; }, true,
         "WYNIK: 12/13 sprawdzen poprawnych.", {"[BLAD] 1d. po czyszczeniu ZERO przemian"}},
        {"poprzedni uklad wraca z nowa analiza", [](TSilnikSkryptowy& s) { s.WracaPoprzedni = true; }, true, nullptr,
         {"[BLAD] 2b. w ukladzie LETNIM nie ma punktu -18,3 C z ukladu zimowego"}},
        {"zraszanie nic nie zmienia", [](TSilnikSkryptowy& s) { s.ZraszanieDziala = false; }, true,
         "WYNIK: 12/13 sprawdzen poprawnych.",
         {"  (3) za odzyskiem ZE zraszaniem: 27,20 C,  BEZ zraszania: 27,20 C",
          "[BLAD] 3c. zraszanie wywiewne DZIALA: za odzyskiem jest CHLODNIEJ niz bez niego"}},
        {"brak punktu HR", [](TSilnikSkryptowy& s) { s.NazwaOdzysku = QStringLiteral("HRX"); }, true,
         "WYNIK: 12/13 sprawdzen poprawnych.",
         {"[BLAD] 3c. zraszanie wywiewne DZIALA: za odzyskiem jest CHLODNIEJ niz bez niego"}},
    };
    for (const auto& p : przypadki) {
        SetUp();
        if (p.tarcza) TarczaNaWidoku();
        auto silnik = std::make_shared<TSilnikSkryptowy>();
        p.wada(*silnik);
        zaleganie::WejscieZalegania = [silnik](const QString& l) { (*silnik)(l); };
        IleElementow = 3;
        const QString t = Uruchom();
        const QStringList linie = t.split(QStringLiteral("\r\n"));
        if (p.wynik) {
            EXPECT_TRUE(linie.contains(QLatin1String(p.wynik))) << p.nazwa << "\n" << t.toStdString();
        }
        for (const QString& l : p.linie) EXPECT_TRUE(linie.contains(l)) << p.nazwa << ": " << l.toStdString();
        // The test element never stays: the count as before, its slot free and cleared.
        EXPECT_EQ(IleElementow, 3) << p.nazwa;
        EXPECT_EQ(Elementy[4], TElementRysunku{}) << p.nazwa;
        EXPECT_FALSE(assistant::AnalizaCicha) << p.nazwa;
        EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia) << p.nazwa;
    }
    IleElementow = 0;
}

TEST_F(ZestawZalegania, NaSilnikuProgramu13Z13)
{
    // The chart redrawn after every line as the main window redraws it, so
    // that the protractor has its centre.
    StanOknaGlownego.SzerokoscObrazu = 1000;
    StanOknaGlownego.WysokoscObrazu = 700;
    KatomierzWidoczny = true;
    ZakresOsi = TZakresOsi{};
    ChartHooks.przerysuj = [] {
        AktualizujWidok();
        RysujWykres();
    };
    PrzerysujWykres();
    // As in the batch run, the stress sentences came first, with the task card
    // the program makes at start-up: what the user typed there must not change
    // the suite's commands.
    assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
    testhelpers::UruchomZestawWsadowo(TestStresu, QStringLiteral("testy_stres_wynik.txt"),
                                      testhelpers::TRodzajWyniku::BezBledow);
    const int elementowPrzed = IleElementow;
    const QString t = Uruchom();
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(
        "=== ZALEGANIE STANU: CZY CZYSZCZENIE NAPRAWDE CZYSCI ===\r\nWzorzec od sesji WEB: \"wrocilo\" nie moze znaczyc "
        "\"nigdy nie znikło\".\r\nNasze testy czyszcza wykres miedzy scenariuszami i ZAKLADAJA, ze sie udalo.\r\nTutaj "
        "to SPRAWDZAMY.\r\n\r\n  (0) stan wejsciowy przypiety: po 1. czyszczeniu punktow=0, po 2. czyszczeniu "
        "punktow=0\r\n")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n      silnik widzi: OUTDOOR OA: t=-18.3C"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n\r\n--- LINIA Z PRZYBORNIKA ZALOZONA NA TARCZY ---\r\n  element nr ")))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n\r\nWYNIK: 13/13 sprawdzen poprawnych.\r\n"))) << t.toStdString();
    // Spraying: the "HR" point is more than 0.5 K cooler.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("za odzyskiem ZE zraszaniem: (-?\\d+),(\\d+) C,  BEZ zraszania: (-?\\d+),(\\d+) C"))
            .match(t);
    ASSERT_TRUE(m.hasMatch()) << t.toStdString();
    const double ze = (m.captured(1) + u'.' + m.captured(2)).toDouble();
    const double bez = (m.captured(3) + u'.' + m.captured(4)).toDouble();
    EXPECT_LT(ze + 0.5, bez);
    // Afterwards the chart is empty of the system and the elements are as before.
    EXPECT_EQ(IlePunktowUkladu(), 0);
    EXPECT_EQ(IlePrzemian, 0);
    EXPECT_EQ(IleElementow, elementowPrzed);
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    assistant::KartaZadania.reset();
}

}  // namespace
