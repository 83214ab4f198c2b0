// The task-card suite on the program's routines and engine, with one faulty
// routine put in the suite's table (the named check fails), and its isolation
// when the dispatcher throws inside a block.
#include "suite_check.h"

#include "analysis/run_end.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/task_card/analysis_correction.h"
#include "assistant/task_card/card.h"
#include "assistant_commands/dispatcher.h"
#include "energy/shared_values.h"
#include "selftest/ui/assistant_routines.h"
#include "selftest/ui/card_suite.h"
#include "selftest/ui/suites.h"
#include "ahu/calculator.h"
#include "ahu/ui/ahu_selection_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

using namespace selftest;
using namespace selftest::karta;

// The AHU window's working pressure unset, as in a batch run where the window
// never comes to the front: the suite takes the chart's.
class KartaTest : public ::testing::Test {
protected:
    void SetUp() override { energy::CisnienieObliczen = 0; }
};

TEST_F(KartaTest, NaProgramieWszystkieSprawdzeniaPoprawne)
{
    const testhelpers::TWynikUruchomienia w = testhelpers::UruchomZestawWsadowo(
        [](const QString&) { TestKartyZadania(); }, QStringLiteral("testy_karta_wynik.txt"),
        testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_TRUE(w.Werdykt.Zaliczony) << w.Werdykt.Powod.toStdString() << "\n" << w.Tekst.toStdString();
    EXPECT_TRUE(w.Werdykt.Bledy.isEmpty()) << w.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(w.OknaZablokowane.isEmpty()) << w.OknaZablokowane.join(u'\n').toStdString();
    const QStringList linie = w.Tekst.split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie[0], QStringLiteral("=== TEST KARTY ZADANIA (pochodzenie liczb, zamki, dryf, typologia) ==="));
    EXPECT_EQ(linie[1], QStringLiteral("WYNIK: 173/173 sprawdzen poprawnych"));
    // The limitations the "DOWOD wady" checks prove still stand.
    EXPECT_EQ(linie.filter(QStringLiteral("DOWOD wady")).size(), 3);
    // The count checked before this loop matters: with no such line the loop would pass without
    // checking anything.
    for (const QString& l : linie.filter(QStringLiteral("DOWOD wady"))) EXPECT_TRUE(l.startsWith(QLatin1String("[OK]")));
    // The proposal block follows group U.
    const int u = linie.lastIndexOf(QRegularExpression(QStringLiteral("\\[(OK\\]   |BLAD\\] )U: .*")));
    const int blok = linie.indexOf(QStringLiteral("--- TAK WYGLADA PROPOZYCJA, KTORA ZOBACZY UZYTKOWNIK ---"));
    // One line stands between the last check of group U and the heading. If both were missing, the
    // two indexes would be -1, and -1 is not -1 + 2, so the check fails then too.
    EXPECT_EQ(blok, u + 2);
    EXPECT_GT(linie.size(), blok + 2);
}

// The fixed limit of 60 air changes an older engine applied to every room:
// the summary's band and out-of-band mark as it would have written them.
QString Prog60(QString p)
{
    // Works on a copy of the summary. One without an air-change figure comes back unchanged, as
    // there is no band to replace.
    const QString wymiany = WartoscPoZnaczniku(p, QStringLiteral("wymiany_1h="));
    if (wymiany.isEmpty()) return p;
    p.replace(QRegularExpression(QStringLiteral("wymiany_pasmo=\\S+")), QStringLiteral("wymiany_pasmo=0.3-60"));
    // The old mark goes before the new verdict, so it is neither doubled nor left over from the
    // true band. At 400 changes the mark is added although an ISO 5 room's own band allows them;
    // at 30 it is absent although an office's band is exceeded; exactly 60 counts as inside.
    p.remove(QStringLiteral(" wymiany_poza_pasmem=1"));
    if (LiczbaPoZnaczniku(p, QStringLiteral("wymiany_1h=")) > 60) p += QStringLiteral(" wymiany_poza_pasmem=1");
    return p;
}

TEST_F(KartaTest, WadliwaRoutynaOblewaNazwaneSprawdzenie)
{
    // The original routines, kept apart from the table the groups read. The faulty lambdas hold it
    // by reference and call it for the real answer, then spoil one detail; calling through the
    // table instead would make them call themselves.
    const TRoutynyAsystenta program = RoutynyProgramu();
    const struct {
        const char* nazwa;
        std::function<void(TRoutynyAsystenta&)> wada;
        void (*grupy)(TStanKarty&);
        std::vector<const char*> oblane;
    } przypadki[] = {
        {"straznik cofa tez pola modelu",
         [&](TRoutynyAsystenta& r) {
             r.ChronPolaUzytkownika = [&](const assistant::TKartaZadania* k, const QString& c, const QString& z, bool pl,
                                          QStringList* u) {
                 return program.ChronPolaUzytkownika(k, c, z, pl, u).replace(QStringLiteral("mieszanie=90"),
                                                                            QStringLiteral("mieszanie=80"));
             };
         },
         GrupyAdoK, {"E: zmiana POLA MODELU przechodzi bez pytania (mieszanie 80->90)"}},
        {"pola pomieszczenia bez sekcji",
         [&](TRoutynyAsystenta& r) {
             // Stripping the section turns pomieszczenie.t= into a bare t=, so the room's
             // temperature can no longer be told from another section's.
             r.PolaKomendy = [&](const QString& c, QStringList& l) {
                 program.PolaKomendy(c, l);
                 l.replaceInStrings(QStringLiteral("pomieszczenie.t="), QStringLiteral("t="));
             };
         },
         GrupyAdoK, {"A: t i rh przypisane do pomieszczenia"}},
        {"nowe zadanie ciete na 400 znakach",
         [&](TRoutynyAsystenta& r) {
             // Parameters after the 400th character are cut off here, which is why the named check
             // uses a long task with its parameters at the end.
             r.CzyNoweZadanie = [&](const assistant::TKartaZadania* k, const QString& z) {
                 return program.CzyNoweZadanie(k, z.left(400));
             };
         },
         GrupyOdoT, {"T: NOWE dlugie zadanie rozpoznane mimo parametrow na koncu"}},
        {"\"oblicz\" brane za zgode",
         [&](TRoutynyAsystenta& r) {
             // Returns the verdict for agreement on the word alone, without asking the real
             // routine, so a complete new task containing it passes for consent.
             r.OcenOdpowiedzNaPropozycje = [&](const QString& o, QString& p) {
                 return o.contains(QLatin1String("oblicz")) ? 1 : program.OcenOdpowiedzNaPropozycje(o, p);
             };
         },
         GrupyOdoT, {"S: pelne nowe zadanie ze slowem \"oblicz\" to NIE zgoda"}},
        {"korekta rusza inne pola",
         [&](TRoutynyAsystenta& r) {
             // The dispatcher's "analiza zmien" with a correction that also moves the mixing.
             r.Dyspozytor = [&](const QString& l, bool m) {
                 if (!l.startsWith(QLatin1String("analiza zmien "))) return program.Dyspozytor(l, m);
                 QString n, b;
                 // "analiza zmien " is 14 characters long, so mid(14) leaves just the changes. The
                 // corrected command lands in n; when that stays empty, the original line goes to
                 // the dispatcher, which then answers it itself.
                 program.KorektaAnalizy(assistant::KartaZadania->Komenda, l.mid(14), true, n, b, nullptr);
                 n.replace(QStringLiteral("mieszanie=80"), QStringLiteral("mieszanie=70"));
                 program.Dyspozytor(n.isEmpty() ? l : n, m);
             };
         },
         BlokL, {"L: pola spoza roznicy NIETKNIETE (kubatura, zyski, mieszanie)"}},
        {"naprawa bilansu skaluje strumien",
         [&](TRoutynyAsystenta& r) {
             r.UstawTNagrzewnicyWKomendzie = [&](const QString& c, double t) {
                 return program.UstawTNagrzewnicyWKomendzie(c, t).replace(QStringLiteral("v=125000"),
                                                                         QStringLiteral("v=600000"));
             };
         },
         BlokMN, {"N: naprawa bilansu ustawia nagrzewnice i NIE rusza strumienia"}},
        {"sztywny prog 60 wymian",
         [&](TRoutynyAsystenta& r) {
             r.AnalizaProbna = [&](const QString& c, const QString& z) { return Prog60(program.AnalizaProbna(c, z)); };
         },
         BlokMN,
         {"M: ISO 5 przy 400 wymianach - POPRAWNE, sztywny prog 60 oblewal to niesluszne",
          "M: biuro przy 30 wymianach - POZA pasmem, choc stary prog 60 by przepuscil"}},
        {"woda 44/56 brana za stopnie Celsjusza",
         [&](TRoutynyAsystenta& r) {
             // The dispatcher runs first because the trial result it leaves is what gets spoiled
             // afterwards. 44 and 56 F are (44 - 32) / 1.8 = 6.7 and (56 - 32) / 1.8 = 13.3 C; the
             // fault writes the unconverted 44.0 and 56.0 instead.
             r.Dyspozytor = [&](const QString& l, bool m) {
                 program.Dyspozytor(l, m);
                 if (l.contains(QLatin1String("woda=44/56")))
                     analysis::WynikProbnyAnalizy.replace(QStringLiteral("WODA:6.7/13.3->ADP=9.2"),
                                                          QStringLiteral("WODA:44.0/56.0->ADP=46.5"));
             };
         },
         BlokW3F14, {"W3: woda 44/56 (Fahrenheit po wartosci) -> 6,7/13,3 C, ADP 9,2 C"}},
    };
    for (const auto& p : przypadki) {
        // Declared inside the loop, so the table is restored at the end of each case; otherwise
        // the next case's good run would already contain this case's fault.
        const TPrzywrocRoutyny przywroc;
        // The groups on the program's routines pass the named checks ...
        TStanKarty dobry;
        // Must come before the fault is put in: it proves that the named checks pass on the
        // program's routines, so their failure below is due to the fault.
        p.grupy(dobry);
        // ... and fail them with the faulty one.
        p.wada(RoutynyAsystenta);
        TStanKarty s;
        p.grupy(s);
        for (const char* opis : p.oblane) {
            EXPECT_TRUE(dobry.Linie.contains(QStringLiteral("[OK]   ") + QString::fromUtf8(opis))) << p.nazwa << ": " << opis;
            EXPECT_TRUE(s.Linie.contains(QStringLiteral("[BLAD] ") + QString::fromUtf8(opis))) << p.nazwa << ": " << opis;
        }
        // Equal totals show that the fault made checks fail rather than drop out: a group that
        // ended early would report fewer.
        EXPECT_EQ(s.Wszystkie, dobry.Wszystkie) << p.nazwa;
    }
}

// The AHU window throwing while it draws: the exception's line and the four
// F14 checks failed, the window's quiet mode back as it was.
TEST_F(KartaTest, WyjatekOknaKCWOblewaCzterySprawdzeniaF14)
{
    // A reference to program-wide hooks, so the saved nowyWykres has to be put back. GrupaF14
    // turns the exception into a report line and failed checks itself; the restoring line is
    // reached only because nothing escapes it.
    auto& haki = ahu::HakiOknaGlownegoKCW;
    const auto nowy = haki.nowyWykres;
    haki.nowyWykres = [] { throw std::runtime_error("wykres zablokowany"); };
    TStanKarty s;
    GrupaF14(s);
    haki.nowyWykres = nowy;
    EXPECT_FALSE(ahu::WczytywanieKCW);
    EXPECT_TRUE(s.Linie.contains(QStringLiteral("       [WYJATEK F14] wykres zablokowany")));
    EXPECT_EQ(s.Wszystkie, 4);
    EXPECT_EQ(s.Poprawne, 0);
}

// A dispatcher throwing inside block W ends the suite without a result file;
// the assistant's state is as before and the program-wide card empty.
TEST_F(KartaTest, WyjatekWBlokuWKonczyZestawBezPliku)
{
    // Points the suite's output at an empty folder, so a result file found later could only come
    // from this run.
    QTemporaryDir folder;
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", folder.path().toUtf8());
    const bool bylaKarta = assistant::KartaZadania != nullptr;
    // The checks at the end read the card, so one must exist; a card created here is removed again
    // once they are done.
    if (!bylaKarta) assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
    assistant::OstatniePytanie = QStringLiteral("linia uzytkownika");
    assistant::ZdanieZadania = QStringLiteral("zdanie zadania");
    assistant::AnalizaCicha = false;
    assistant::AsystentZatwierdzajZalozenia = true;
    {
        const TPrzywrocRoutyny przywroc;
        // Taken by value before the table entry is replaced, as the new lambda passes the
        // remaining commands to it. Throwing only on mieszanie=100 lets earlier commands run, so
        // the exception arrives in the middle of the suite's work and not at its start.
        const auto dyspozytor = RoutynyAsystenta.Dyspozytor;
        RoutynyAsystenta.Dyspozytor = [dyspozytor](const QString& l, bool m) {
            if (l.contains(QLatin1String("mieszanie=100"))) throw std::runtime_error("dyspozytor padl");
            dyspozytor(l, m);
        };
        EXPECT_THROW(TestKartyZadania(), std::runtime_error);
    }
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("testy_karta_wynik.txt"))));
    EXPECT_EQ(assistant::OstatniePytanie, QStringLiteral("linia uzytkownika"));
    EXPECT_EQ(assistant::ZdanieZadania, QStringLiteral("zdanie zadania"));
    EXPECT_FALSE(assistant::AnalizaCicha);
    EXPECT_TRUE(assistant::AsystentZatwierdzajZalozenia);
    EXPECT_EQ(assistant::KartaZadania->Ile(), 0);
    EXPECT_TRUE(assistant::KartaZadania->Komenda.isEmpty());
    if (!bylaKarta) assistant::KartaZadania.reset();
    qputenv("VYGRAF_DATA", staryFolder);
}

}  // namespace
