// Design guides and the editor manual as pages: the files each writes, their
// well-formed markup, the velocity chart's scale and bar widths, the rule and
// mistake counts per language, and the manual's numbering, anchors and
// demoted headings.
#include "network/editor/design_guides.h"
#include "network/editor/editor_manual.h"
#include "network/engine/installation_kinds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace network;

namespace {

// A file that cannot be opened reads as empty, so the byte order mark check in the page test fails
// for it.
QByteArray Czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tags open and close in order; void and self-closed elements need no end tag.
// Every "<" starts a tag and no "&" stands in the text: nothing is escaped, so
// a stray one would break the page.
::testing::AssertionResult DobrzeZbudowana(const QString& strona)
{
    static const QStringList puste = {"meta", "br", "!doctype"};
    QStringList stos;
    // Group 1 holds the slash of an end tag, group 2 the name and group 3 the slash of a
    // self-closed tag. The name may begin with an exclamation mark so that the doctype counts as a
    // tag too.
    static const QRegularExpression znacznik(QStringLiteral("<(/?)([A-Za-z!][A-Za-z0-9]*)[^<>]*?(/?)>"));
    qsizetype poprzedni = 0;
    auto it = znacznik.globalMatch(strona);
    while (it.hasNext()) {
        const auto m = it.next();
        // The text between two matches should be plain. An angle bracket left here belongs to
        // something the expression did not accept as a tag.
        const QString miedzy = strona.mid(poprzedni, m.capturedStart() - poprzedni);
        if (miedzy.contains(u'<') || miedzy.contains(u'>') || miedzy.contains(u'&'))
            return ::testing::AssertionFailure() << "stray markup before offset " << m.capturedStart() << ": "
                                                 << miedzy.left(80).toStdString();
        poprzedni = m.capturedEnd();
        const QString nazwa = m.captured(2).toLower();
        // Void and self-closed elements must stay off the stack, because no end tag would ever
        // take them off again.
        if (!m.captured(3).isEmpty() || puste.contains(nazwa)) continue;
        // An end tag must name the innermost open element. With b opened and then i, an end tag
        // for b takes i off the stack, and the mismatch fails the page. The empty test comes first
        // because takeLast needs a non-empty list.
        if (m.captured(1).isEmpty()) {
            stos << nazwa;
        } else if (stos.isEmpty() || stos.takeLast() != nazwa) {
            return ::testing::AssertionFailure() << "</" << nazwa.toStdString() << "> at " << m.capturedStart()
                                                 << " closes nothing open";
        }
    }
    if (!stos.isEmpty()) return ::testing::AssertionFailure() << "unclosed " << stos.join(' ').toStdString();
    return ::testing::AssertionSuccess();
}

int Ile(const QString& tekst, const QString& co) { return int(tekst.count(co)); }

// The result includes the opening marker and stops before the closing one. A missing opening
// marker gives an empty string, so a count taken in it is 0 and a nonzero expectation fails.
QString Fragment(const QString& tekst, const QString& od, const QString& doo)
{
    const qsizetype a = tekst.indexOf(od);
    if (a < 0) return {};
    // The search starts behind the opening marker, so the end found belongs to the section that
    // the marker opens. Without an end, the rest of the text is returned.
    const qsizetype b = tekst.indexOf(doo, a + od.size());
    return tekst.mid(a, b < 0 ? -1 : b - a);
}

TEST(DesignGuides, EveryPageIsWrittenWholeAndWellFormed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList pliki;
    for (const bool polski : {true, false}) {
        // Each language adds its nine guides in kind order and then its manual, Polish first.
        // Index 7 is therefore kind 7 in Polish, 9 the Polish manual, and 10 + 7 = 17 kind 7 in
        // English.
        for (int r = 0; r < LiczbaRodzajowInstalacji; ++r) pliki << ZapiszPoradnik(r, polski, folder.path());
        pliki << ZapiszPodrecznik(polski, folder.path());
    }
    // This has to stop the test on a mismatch, since fixed indexes up to 19 are read next.
    ASSERT_EQ(pliki.size(), 20);
    EXPECT_EQ(QFileInfo(pliki[7]).fileName(), "poradnik_tryskacze_pl.html");
    EXPECT_EQ(QFileInfo(pliki[17]).fileName(), "poradnik_tryskacze_en.html");
    EXPECT_EQ(QFileInfo(pliki[9]).fileName(), "podrecznik_rurovia_pl.html");
    EXPECT_EQ(QFileInfo(pliki[19]).fileName(), "podrecznik_rurovia_en.html");
    for (const QString& p : pliki) {
        SCOPED_TRACE(p.toStdString());
        const QByteArray b = Czytaj(p);
        ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
        ASSERT_TRUE(b.endsWith("</html>\r\n"));
        // Together with the ending checked above, one line feed and one carriage return mean that
        // the whole page is a single line closed by CR LF.
        EXPECT_EQ(b.count('\n'), 1);
        EXPECT_EQ(b.count('\r'), 1);
        // Five bytes are cut off: the three of the byte order mark in front and the CR LF at the
        // end.
        const QString strona = QString::fromUtf8(b.mid(3, b.size() - 5));
        EXPECT_TRUE(DobrzeZbudowana(strona));
        QTextDocument dokument;
        dokument.setHtml(strona);
        // Well-formed markup could still hold next to no text, so the length is measured on what
        // Qt's own HTML reader extracts.
        EXPECT_GT(dokument.toPlainText().size(), 1000);
    }
    QString nazwa;
    NazwaRodzajuInstalacji(5, true, nazwa);
    EXPECT_TRUE(QString::fromUtf8(Czytaj(pliki[5])).contains("<title>" + nazwa + " – VY-GRAF</title>"));

    // A second write replaces the page; a folder that does not exist gives nothing.
    QFile f(pliki[0]);
    // Opening for writing truncates the file, so the page is really gone before it is written
    // again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    EXPECT_EQ(ZapiszPoradnik(0, true, folder.path()), pliki[0]);
    EXPECT_TRUE(Czytaj(pliki[0]).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
    const QString brak = folder.filePath("brak");
    EXPECT_EQ(ZapiszPoradnik(0, true, brak), QString());
    EXPECT_EQ(ZapiszPodrecznik(true, brak), QString());
    // The writers must not create the missing folder as a side effect of failing.
    EXPECT_FALSE(QDir(brak).exists());
}

TEST(DesignGuides, VelocityChartScale)
{
    struct Przypadek {
        int rodzaj;
        const char* koniecOsi;
    };
    for (const Przypadek p : {Przypadek{7, "11,5"}, Przypadek{5, "6,9"}, Przypadek{0, "2,3"}}) {
        SCOPED_TRACE(p.rodzaj);
        // The closing bracket before the number and the end tag after it pin the whole label, so
        // 2,3 cannot be found inside 12,3.
        EXPECT_TRUE(WykresPredkosciSVG(p.rodzaj, true).contains(QStringLiteral("class=\"sm\">%1</text>").arg(p.koniecOsi)));
    }
    double a = 0, b = 0, c = 0, d = 0;
    ZalecanePredkosci(7, a, b, c, d);
    const auto tryskacze = GeometriaWykresuPredkosci(a, b, c, d);
    EXPECT_GT(tryskacze.SzerokoscPodejsc(), tryskacze.SzerokoscSieci());
    EXPECT_EQ(tryskacze.xSiecMin, 70 + 45);  // 1 m/s on an axis of 11,5: 45,2 px
    // Limits that map less than 4 px apart still draw a 4 px bar; an axis never ends below 1.
    const auto waski = GeometriaWykresuPredkosci(5, 5.01, 0.1, 0.2);
    EXPECT_EQ(waski.SzerokoscSieci(), 4);
    EXPECT_EQ(GeometriaWykresuPredkosci(0.1, 0.2, 0.1, 0.3).osMaks, 1.0);
    // The English chart writes its numbers with a decimal comma as well.
    EXPECT_TRUE(WykresPredkosciSVG(0, false).contains("main network 0,5–2"));
    EXPECT_TRUE(WykresPredkosciSVG(5, true).contains("podejście 1,5–3"));
}

TEST(DesignGuides, RulesMistakesAndCriteriaPerLanguage)
{
    // The three tables are indexed by installation kind and hold nine entries each. A new kind
    // needs an entry in all of them, or the loop reads past their end.
    const int zasady[] = {6, 5, 6, 7, 6, 6, 7, 6, 5};
    const int bledy[] = {5, 4, 5, 5, 4, 5, 5, 5, 4};
    const int regulacja[] = {7, 7, 4, 5, 4, 5, 4, 4, 5};
    for (int r = 0; r < LiczbaRodzajowInstalacji; ++r) {
        SCOPED_TRACE(r);
        const QString pl = ZasadyProjektowaniaHTML(r, true);
        // Counting stops at the end of the first list after the heading, so items of later lists
        // on the page do not add to it.
        EXPECT_EQ(Ile(Fragment(pl, "<h2>Zasady projektowania</h2>", "</ul>"), "<li>"), zasady[r]);
        EXPECT_EQ(Ile(Fragment(pl, "<h2>Najczęstsze błędy</h2>", "</ul>"), "<li>"), bledy[r]);
        EXPECT_EQ(Ile(pl, "<h2>Przykład</h2><p class=\"pr\">"), 1);
        // Kinds 5 and 7 have criteria tables with columns of their own; the other kinds share the
        // general heading row.
        const char* naglowek = r == 5   ? "<th>Odcinek</th><th>Prędkość</th><th>Uwagi</th>"
                               : r == 7 ? "<th>Klasa</th><th>Gęstość</th><th>Powierzchnia działania</th><th>Pow. na głowicę</th>"
                                        : "<th>Wielkość</th><th>Wartość typowa</th><th>Uwagi</th>";
        EXPECT_TRUE(pl.contains(QString::fromUtf8(naglowek)));
        EXPECT_EQ(Ile(RegulacjaHTML(r, true), "<li>"), regulacja[r]);

        const QString en = BudujPoradnikHTML(r, false);
        // The English guide has the same counts for every kind, and no criteria table or worked
        // example, as the negative checks below require.
        EXPECT_EQ(Ile(Fragment(en, "<h2>Design rules</h2>", "</ul>"), "<li>"), 5);
        EXPECT_EQ(Ile(Fragment(en, "<h2>Common mistakes</h2>", "</ul>"), "<li>"), 4);
        EXPECT_EQ(Ile(Fragment(en, "<h2>Balancing and control</h2>", "</ul>"), "<li>"), 2);
        EXPECT_FALSE(en.contains("Kryteria"));
        EXPECT_FALSE(en.contains("<table"));
        EXPECT_FALSE(en.contains("Przykład"));
        // The guide must embed exactly the string that the chart function returns.
        EXPECT_TRUE(en.contains(WykresPredkosciSVG(r, false)));
    }
    // Water and glycol share the illustration, not the rules.
    EXPECT_EQ(IlustracjaRodzaju(0), IlustracjaRodzaju(1));
    EXPECT_NE(ZasadyProjektowaniaHTML(0, true), ZasadyProjektowaniaHTML(1, true));
    EXPECT_TRUE(ZasadyProjektowaniaHTML(7, true).contains("Wartości wg EN 12845"));
    EXPECT_TRUE(ZasadyProjektowaniaHTML(5, true).contains("<p class=\"pr\">W odpylaniu"));
}

}  // namespace

namespace {

TEST(EditorManual, NumberingAnchorsAndHeadingLevels)
{
    for (const bool polski : {true, false}) {
        SCOPED_TRACE(polski);
        const QString s = BudujPodrecznikHTML(polski);
        // The kind chapters start at 14 in Polish, after 13 chapters of the manual's own. In
        // English they start at 13 although only 5 chapters of its own carry an r anchor.
        const int pierwszy = polski ? 14 : 13, rozdzialy = polski ? 13 : 5;
        const QString nav = Fragment(s, "<nav>", "</nav>");
        for (int k = 1; k <= LiczbaRodzajowInstalacji; ++k) {
            QString nazwa;
            NazwaRodzajuInstalacji(k - 1, polski, nazwa);
            // Anchors count from 1 and kinds from 0, so in Polish i1 is chapter 14 with kind 0 and
            // i9 is chapter 22 with kind 8.
            const QString tytul = QStringLiteral("%1. %2").arg(pierwszy + k - 1).arg(nazwa);
            EXPECT_TRUE(nav.contains(QStringLiteral("<a href=\"#i%1\">%2</a>").arg(k).arg(tytul))) << k;
            EXPECT_TRUE(s.contains(QStringLiteral("<h2 id=\"i%1\">%2</h2>").arg(k).arg(tytul))) << k;
            EXPECT_EQ(Ile(s, QStringLiteral("id=\"i%1\"").arg(k)), 1);
        }
        for (int r = 1; r <= rozdzialy; ++r) {
            // The closing quote belongs to the pattern; without it r1 would also count r10 to r13
            // in the Polish manual.
            EXPECT_EQ(Ile(s, QStringLiteral("id=\"r%1\"").arg(r)), 1) << r;
            EXPECT_EQ(Ile(nav, QStringLiteral("href=\"#r%1\"").arg(r)), 1) << r;
        }
        EXPECT_EQ(Ile(s, QStringLiteral("id=\"r%1\"").arg(rozdzialy + 1)), 0);
        // The blocks inside the kind chapters are demoted; the page's own chapters are not.
        const QStringList bloki = polski ? QStringList{"Zasady projektowania", "Kryteria", "Najczęstsze błędy", "Przykład",
                                                       "Regulacja i równoważenie"}
                                         : QStringList{"Design rules", "Common mistakes", "Balancing and control"};
        for (const QString& b : bloki) {
            // Nine is one block for each installation kind.
            EXPECT_EQ(Ile(s, "<h3>" + b + "</h3>"), 9) << b.toStdString();
            // The end tag is left out here, so a chapter-level heading that merely begins with the
            // block's title is caught too.
            EXPECT_EQ(Ile(s, "<h2>" + b), 0) << b.toStdString();
        }
        EXPECT_TRUE(DobrzeZbudowana(s));
    }
    const QString pl = BudujPodrecznikHTML(true);
    EXPECT_TRUE(pl.contains("<h2 id=\"r3\">3. Mysz i klawiatura</h2>"));
    EXPECT_TRUE(pl.contains("13. Typy odbiorników i źródeł, maszyny „dobierz”, ciśnienie atmosferyczne, gazy</h2>"));
    // The hints' blank line between paragraph and heading becomes two breaks.
    EXPECT_TRUE(pl.contains("<br><br>"));
    EXPECT_FALSE(pl.contains("\r\n"));
}

}  // namespace
