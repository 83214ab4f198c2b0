// The pipe calculator's segment table without widgets: the header row by
// language, units, fluid class and flow kind; the unit switch of stored rows,
// each by its own kind; and the table file (written as UTF-8 with quoting,
// read in any of the encodings it may come in).
#include "network/calculator/segment_table.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace network;

namespace {

TEST(SegmentTableHeaders, FollowLanguageUnitsClassAndFlowKind)
{
    struct Przypadek {
        bool polski, ip;
        KlasaPlynu57 klasa;
        bool grawitacja;
        int kolumna;
        const char16_t* naglowek;
    } przypadki[] = {
        {true, false, KlasaPlynu57::Ciecz, false, 1, u"Nazwa"},
        {false, false, KlasaPlynu57::Ciecz, false, 2, u"Fluid"},
        {true, false, KlasaPlynu57::Ciecz, false, 3, u"Rs [J/kgK]"},
        {true, false, KlasaPlynu57::Ciecz, true, 3, u"Tryb"},
        {false, true, KlasaPlynu57::Ciecz, true, 3, u"Mode"},
        {true, true, KlasaPlynu57::Ciecz, false, 4, u"pb [psi]"},
        {true, false, KlasaPlynu57::GazTabeli, false, 5, u"ρ(N) [kg/m3]"},
        // The user's gas takes the liquid headers.
        {true, false, KlasaPlynu57::GazUzytkownika, false, 5, u"ρ [kg/m3]"},
        {true, true, KlasaPlynu57::GazTabeli, false, 6, u"μ(N) [lb/(ft*s)]"},
        {true, false, KlasaPlynu57::Para, false, 7, u"ṁ [kg/h]"},
        {true, true, KlasaPlynu57::Para, false, 7, u"ṁ [lb/h]"},
        {true, true, KlasaPlynu57::GazTabeli, false, 7, u"Q(N) [SCFH]"},
        {true, false, KlasaPlynu57::GazUzytkownika, false, 7, u"Q [m3/h]"},
        {true, true, KlasaPlynu57::Ciecz, true, 7, u"Q [GPM]"},
        {true, false, KlasaPlynu57::Ciecz, true, 8, u"i [%]"},
        {true, true, KlasaPlynu57::Ciecz, false, 8, u"L [ft]"},
        {true, false, KlasaPlynu57::Ciecz, true, 10, u""},
        {true, false, KlasaPlynu57::Ciecz, true, 12, u"h/hmax [%]"},
        {true, true, KlasaPlynu57::Ciecz, false, 13, u"t [°F]"},
        {true, false, KlasaPlynu57::GazTabeli, false, 16, u"v(N) [m/s]"},
        {true, false, KlasaPlynu57::Para, false, 20, u"ρ(r) [kg/m3]"},
        {true, false, KlasaPlynu57::Ciecz, false, 21, u"μ [Pa*s]"},
        {true, false, KlasaPlynu57::Ciecz, false, 22, u""},
        {true, false, KlasaPlynu57::GazTabeli, false, 22, u"Q(r) [m3/h]"},
        {true, false, KlasaPlynu57::GazTabeli, true, 22, u"Pzw [m]"},
        {true, true, KlasaPlynu57::GazTabeli, true, 22, u"P [ft]"},
        {true, true, KlasaPlynu57::Ciecz, true, 23, u"Dh [in]"},
        {true, true, KlasaPlynu57::Para, false, 23, u"v(r) [ft/s]"},
        {true, true, KlasaPlynu57::Ciecz, false, 24, u"p1 [psi(a)]"},
        {true, false, KlasaPlynu57::Ciecz, true, 25, u""},
        {true, true, KlasaPlynu57::Ciecz, false, 26, u"dp [inH2O]"},
    };
    for (const Przypadek& p : przypadki) {
        const QStringList h = NaglowkiTabeli57(p.polski, p.ip, p.klasa, p.grawitacja);
        ASSERT_EQ(h.size(), 27);
        EXPECT_TRUE(h[0].isEmpty());
        EXPECT_EQ(h[p.kolumna], QString::fromUtf16(p.naglowek)) << "column " << p.kolumna;
    }
}

TWierszTabeli57 Wiersz(std::initializer_list<std::pair<int, const char16_t*>> komorki)
{
    TWierszTabeli57 w(KolumnyTabeli57);
    for (const auto& [k, t] : komorki) w[k] = QString::fromUtf16(t);
    return w;
}

TEST(SegmentTableUnits, EachRowConvertsByItsOwnKindAndComesBack)
{
    const TBazaPlynow57 plyny = PobierzBazePlynow();
    const TWierszTabeli57 cisnieniowy = Wiersz({{1, u"A"}, {2, u"Woda"}, {4, u"1"}, {5, u"998,2"}, {7, u"10"}, {8, u"100"},
                                                {9, u"50,8"}, {11, u"0,05"}, {12, u"2"}, {13, u"20"}, {14, u"1,0"},
                                                {22, u"5"}, {23, u"2"}, {24, u"1,1"}, {26, u"1000"}});
    TWierszTabeli57 ip = cisnieniowy;
    PrzeliczWiersz57(ip, false, true, plyny);
    EXPECT_NEAR(CzytajLiczbe57(ip[4], 0), 14.503773800722, 1e-9);
    EXPECT_NEAR(CzytajLiczbe57(ip[7], 0), 353.146667214886, 1e-9);   // a volume flow
    EXPECT_NEAR(CzytajLiczbe57(ip[8], 0), 328.083989501312, 1e-9);
    EXPECT_NEAR(CzytajLiczbe57(ip[9], 0), 2, 1e-12);
    EXPECT_NEAR(CzytajLiczbe57(ip[13], 0), 68, 1e-12);
    EXPECT_NEAR(CzytajLiczbe57(ip[23], 0), 2 * 3.28083989501312, 1e-12);   // a velocity
    // Names, ε, ζ and Z keep their texts; blanks stay blank.
    for (int k : {1, 2, 11, 12, 14, 10, 25}) EXPECT_EQ(ip[k], cisnieniowy[k]) << k;
    TWierszTabeli57 si = ip;
    PrzeliczWiersz57(si, true, false, plyny);
    for (int k = 0; k < KolumnyTabeli57; ++k) {
        if (cisnieniowy[k].isEmpty() || k <= 2) {
            EXPECT_EQ(si[k], cisnieniowy[k]) << k;
            continue;
        }
        EXPECT_NEAR(CzytajLiczbe57(si[k], 0), CzytajLiczbe57(cisnieniowy[k], 0), 1e-9) << k;
    }

    // A gravity row: l/s ↔ GPM in 7, the wetted perimeter as a length, Dh in
    // mm ↔ in; the slope and the filling stay.
    TWierszTabeli57 g = Wiersz({{3, u"Grawitacyjny"}, {7, u"3,6"}, {8, u"1"}, {12, u"50"}, {22, u"0,2"}, {23, u"25,4"}});
    PrzeliczWiersz57(g, false, true, plyny);
    EXPECT_NEAR(CzytajLiczbe57(g[7], 0), 3.6 * 3.6 * 4.4028675393, 1e-9);
    EXPECT_EQ(g[8], QStringLiteral("1"));
    EXPECT_EQ(g[12], QStringLiteral("50"));
    EXPECT_NEAR(CzytajLiczbe57(g[22], 0), 0.2 * 3.28083989501312, 1e-12);
    EXPECT_NEAR(CzytajLiczbe57(g[23], 0), 1, 1e-12);

    // A steam row (its fluid named in either language): a mass flow.
    for (const QString& para : {plyny[4].NamePL, plyny[5].NameEN}) {
        TWierszTabeli57 s(KolumnyTabeli57);
        s[2] = para;
        s[7] = QStringLiteral("100");
        PrzeliczWiersz57(s, false, true, plyny);
        EXPECT_NEAR(CzytajLiczbe57(s[7], 0), 220.462262184878, 1e-9) << para.toStdString();
    }
}

TEST(SegmentTableFile, WritesEveryRowAndReadsItBackWithQuotesAndSymbols)
{
    TWierszTabeli57 naglowek = NaglowkiTabeli57(true, false, KlasaPlynu57::Ciecz, false);
    TWierszTabeli57 dane = Wiersz({{1, u"a;b"}, {2, u"say \"hi\""}, {26, u"12,5"}});
    const QByteArray plik = ZapiszCsvTabeli57({naglowek, dane, TWierszTabeli57(KolumnyTabeli57)});
    ASSERT_TRUE(plik.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> linie = plik.mid(3).split('\n');
    ASSERT_EQ(linie.size(), 4);   // three lines, each ending in CR LF
    EXPECT_TRUE(linie[3].isEmpty());
    EXPECT_EQ(linie[2], QByteArray(25, ';') + '\r');
    EXPECT_TRUE(linie[1].startsWith("\"a;b\";\"say \"\"hi\"\"\";"));

    const QList<QStringList> wczytane = CzytajCsvTabeli57(plik);
    ASSERT_EQ(wczytane.size(), 3);
    EXPECT_EQ(wczytane[0], naglowek.mid(1));   // ρ, μ, ε, ζ, λ and ṁ come back
    EXPECT_EQ(wczytane[1], dane.mid(1));
    EXPECT_EQ(wczytane[2], QStringList(26));
}

TEST(SegmentTableFile, ReadsOlderFilesAndEveryLineEnd)
{
    // Windows-1250 without a mark, LF and CR line ends, quotes around a whole field only.
    const QByteArray cp1250 = platform::FromUnicode(QStringLiteral("Łódź;\"Żółw\";x\"y\"\nśliwa\rkoniec"), 1250);
    const QList<QStringList> l = CzytajCsvTabeli57(cp1250);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], (QStringList{QStringLiteral("Łódź"), QStringLiteral("Żółw"), QStringLiteral("x\"y\"")}));
    EXPECT_EQ(l[1], QStringList{QStringLiteral("śliwa")});
    EXPECT_EQ(l[2], QStringList{QStringLiteral("koniec")});
    // UTF-8 without a mark, and UTF-16 with one.
    EXPECT_EQ(CzytajCsvTabeli57(QStringLiteral("ρ;μ\r\n").toUtf8()).value(0), (QStringList{QStringLiteral("ρ"), QStringLiteral("μ")}));
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : QStringLiteral("ζ;λ")) utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    EXPECT_EQ(CzytajCsvTabeli57(utf16).value(0), (QStringList{QStringLiteral("ζ"), QStringLiteral("λ")}));
    EXPECT_TRUE(CzytajCsvTabeli57(QByteArray()).isEmpty());
}

TEST(SegmentTableRows, LastRowWithDataSkipsTheHeaderAndBlanks)
{
    QList<TWierszTabeli57> t(6, TWierszTabeli57(KolumnyTabeli57));
    t[0][1] = QStringLiteral("Nazwa");
    EXPECT_EQ(OstatniWierszDanych57(t), 0);
    t[5][0] = QStringLiteral("x");   // column 0 does not count
    t[1][26] = QStringLiteral(" 1 ");
    EXPECT_EQ(OstatniWierszDanych57(t), 1);
    t[4][3] = QStringLiteral("a");
    EXPECT_EQ(OstatniWierszDanych57(t), 4);
}

}  // namespace
