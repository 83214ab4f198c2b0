// The request and reply classifiers: phrase tests on their comparison texts,
// the new-design-task length rule and the trigram comparison of two questions.
#include "assistant/request_classifiers.h"

#include <gtest/gtest.h>

namespace {

using namespace assistant;

// A text of letters whose 3-character pieces are all different: n + 2 letters
// give n distinct trigrams.
QString RozneTrojki(int n)
{
    QString s = QStringLiteral("ab");
    QStringList widziane;
    while (s.size() < n + 2) {
        bool dodano = false;
        for (char16_t c = u'a'; c <= u'z' && !dodano; ++c) {
            const QString t = s.right(2) + QChar(c);
            if (!widziane.contains(t)) {
                widziane << t;
                s += QChar(c);
                dodano = true;
            }
        }
        if (!dodano) return {};
    }
    return s;
}

TEST(RequestClassifiers, PhraseListsOnTheirComparisonTexts)
{
    struct Case {
        bool (*test)(const QString&);
        const char* tekst;
        bool wynik;
    } cases[] = {
        {CzyProsbaOAnalize, "Zrób analizę", false},  // Polish letters are not folded here
        {CzyProsbaOAnalize, "ZROB ANALIZE dla biura", true},
        {CzyProsbaOAnalize, "prosze przeanalizuj to", true},
        {CzyProsbaODane, "Podaj temperature pomieszczenia.", true},
        {CzyProsbaODane, "podaj", false},  // the phrase holds its blank
        {CzyProsbaODane, "Please provide the airflow", true},
        {CzyOfertaModelu, "Czy chcesz zmienic odzysk?", true},
        {CzyOfertaModelu, "Would you like a report?", true},
        {CzyOfertaModelu, "Zmienilem odzysk.", false},
        {CzyPotwierdzenieWykonania, "Usunięto punkt", true},  // folded with the letters
        {CzyPotwierdzenieWykonania, "Dodano punkt P1.", true},
        {CzyPotwierdzenieWykonania, "Analiza systemu (lato) gotowa", true},
        {CzyPotwierdzenieWykonania, "Podaj temperature", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.test(QString::fromUtf8(c.tekst)), c.wynik) << c.tekst;
}

TEST(RequestClassifiers, NewDesignTaskByPhraseOrByLengthWithRoomAndSystemWords)
{
    const QString rdzen = QStringLiteral("pomieszczenie biurowe z nawiewem ");
    const auto tekst = [&](int dlugosc) { return rdzen + QString(dlugosc - rdzen.size(), u'x'); };
    EXPECT_TRUE(CzyNoweZlecenieDoboru(tekst(141)));
    EXPECT_FALSE(CzyNoweZlecenieDoboru(tekst(140)));
    EXPECT_FALSE(CzyNoweZlecenieDoboru(QStringLiteral("pomieszczenie ") + QString(140, u'x')));  // no system word
    EXPECT_TRUE(CzyNoweZlecenieDoboru(QStringLiteral("zrob analize")));
    EXPECT_FALSE(CzyNoweZlecenieDoboru(QString::fromUtf8("Zrób analizę")));
}

TEST(RequestClassifiers, TrigramsAreCleanedSortedAndDistinct)
{
    EXPECT_EQ(OczyscDoTrojek(QStringLiteral("  Ala, ma 2 koty!! ")), QStringLiteral("la ma 2 koty"));
    QStringList l;
    DodajTrojkiZnakow(QStringLiteral("abab-ab"), l);
    EXPECT_EQ(l, (QStringList{" ab", "ab ", "aba", "b a", "bab"}));
}

TEST(RequestClassifiers, SameQuestionNeedsTwelveTrigramsAndFortyPercentShared)
{
    const QString b = RozneTrojki(100);
    ASSERT_EQ(b.size(), 102);
    const QString obce = QStringLiteral(" 0123456789 9876543210");  // digits: no trigram of b
    struct Case {
        const char* nazwa;
        QString wczesniejsze, pytanie;
        bool wynik;
    } cases[] = {
        {"40 of 100 shared", b.left(42) + obce, b, true},
        {"39 of 100 shared", b.left(41) + obce, b, false},
        {"identical, 11 trigrams", b.left(13), b.left(13), false},
        {"identical, 12 trigrams", b.left(14), b.left(14), true},
        {"blank earlier question", QStringLiteral("  "), b, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CzyToSamoPytanie(c.wczesniejsze, c.pytanie), c.wynik) << c.nazwa;
    CzyToSamoPytanie(b.left(42) + obce, b);
    EXPECT_DOUBLE_EQ(PodobienstwoPytan, 0.4);
}

}  // namespace
