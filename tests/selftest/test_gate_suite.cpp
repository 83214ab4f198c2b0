// The input-gate suite on the program's gate and catalogue test, and with a
// faulty routine put in their place: the named check fails and the summary
// says so.
#include "suite_check.h"

#include "selftest/ui/assistant_routines.h"
#include "selftest/ui/gate_suite.h"
#include "selftest/ui/suites.h"

#include "assistant_commands/dispatcher_checks.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using namespace selftest;

// Keeps the result lines and drops headings, explanations and the summary. Both marks are padded
// to 7 characters. The order is kept, because the faulty-routine test looks results up by their
// position.
QStringList Sprawdzenia(const QStringList& linie)
{
    QStringList w;
    for (const QString& l : linie)
        if (l.startsWith(QLatin1String("[OK]   ")) || l.startsWith(QLatin1String("[BLAD] "))) w << l;
    return w;
}

TEST(TestBramki, NaBramceProgramuWszystkie37Zaliczone)
{
    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        TestBramki, QStringLiteral("testy_bramka_wynik.txt"), testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty());
    const QStringList linie = w.Tekst.split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie.first(), QStringLiteral("=== BRAMKA WEJSCIOWA ASYSTENTA: PROZA vs KOMENDA ==="));
    const QStringList s = Sprawdzenia(linie);
    // The count is checked apart from the marks: 36 good lines would otherwise pass the loop below
    // although one check was no longer made.
    EXPECT_EQ(s.size(), 37);
    for (const QString& l : s) EXPECT_TRUE(l.startsWith(QLatin1String("[OK]   "))) << l.toStdString();
    // The summary at the end, after an empty line; the file ends with CR LF.
    EXPECT_TRUE(w.Tekst.endsWith(QStringLiteral("\r\n\r\nWYNIK: 37 z 37 zaliczonych\r\n")));
    // This sentence is a command by its words, but long and without "=", so the gate sends it to
    // the model. The same sentence is used below to break the catalogue test, which must still
    // accept it.
    EXPECT_TRUE(w.Tekst.contains(QStringLiteral(
        "\r\n[OK]   DO MODELU  dluga komenda bez \"=\": \"rysuj wywiew od punktu Nawiew do punktu Wyrzutnia przez "
        "chlodnice i nagrzewnice\"\r\n")));
    EXPECT_TRUE(w.Tekst.contains(QStringLiteral("\r\n\r\n--- D. KONTROLA ODWROTNA: AsystentToKomenda MA ZOSTAC NIETKNIETA "
                                                "---\r\nOd niej zaleza TRZY")));
}

TEST(TestBramki, WadliweRoutynyOblewajaSwojeSprawdzenia)
{
    // Each row puts one routine out of order in a narrow way and leaves the rest to the program.
    // This shows that a check notices its own fault and that its neighbours do not fail along with
    // it.
    const struct {
        const char* nazwa;
        std::function<void(TRoutynyAsystenta&)> wada;
        int bledy;
        const char* linia;  // a line the result must hold
    } przypadki[] = {
        {"bramka przepuszcza pytajnik",
         [](TRoutynyAsystenta& r) {
             // Wrong for this one question only; other lines get the program's answer, so a single
             // failure is expected.
             r.Bramka = [](const QString& l) { return l == QLatin1String("pokaz mape klimatu?") || assistant::AsystentBramka(l); };
         },
         1, "[BLAD] bramka mowi LOKALNIE, a powinna DO MODELU  pytajnik: \"pokaz mape klimatu?\""},
        {"katalog zaostrzony na dlugie zdanie",
         [](TRoutynyAsystenta& r) {
             // Turns down what begins with "rysuj ", as a catalogue made stricter would. The gate
             // cases must not notice it.
             r.Katalog = [](const QString& l) { return !l.startsWith(QLatin1String("rysuj ")) && assistant::AsystentToKomenda(l); };
         },
         1,
         "[BLAD] KATALOG ZMIENIONY - to psuje WYKONYWANIE odpowiedzi modelu (wykonywanie linii / salvage \"odp:\" / "
         "wykrywanie naprawy): \"rysuj wywiew od punktu Nawiew do punktu Wyrzutnia przez chlodnice i nagrzewnice\""},
    };
    for (const auto& p : przypadki) {
        // Must stand before the fault is put in. It lives for one turn of the loop, so the second
        // row starts from the program's own routines and not with the gate of the first row still
        // broken.
        const TPrzywrocRoutyny przywroc;
        p.wada(RoutynyAsystenta);
        const QStringList linie = bramka::LinieTestuBramki();
        const QStringList s = Sprawdzenia(linie);
        // Stops the test here on a wrong count, since the loop below reads entries by index.
        ASSERT_EQ(s.size(), 37) << p.nazwa;
        EXPECT_EQ(s.filter(QRegularExpression(QStringLiteral("^\\[BLAD\\]"))).size(), p.bledy) << p.nazwa;
        EXPECT_TRUE(linie.contains(QString::fromUtf8(p.linia))) << p.nazwa;
        EXPECT_TRUE(linie.last().endsWith(QLatin1String(" zaliczonych - SA BLEDY"))) << p.nazwa;
        // The gate cases (the first 32) fail only where the gate is at fault.
        const bool katalog = QByteArray(p.linia).contains("KATALOG");
        // With the broken gate only entry 10, the question about the climate map, may fail; with
        // the broken catalogue none of the 32 may. A gate case added before that entry moves the
        // 10.
        for (int i = 0; i < 32; ++i) EXPECT_EQ(s[i].startsWith(QLatin1String("[OK]")), katalog || i != 10) << s[i].toStdString();
    }
}

}  // namespace
