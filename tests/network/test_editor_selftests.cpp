// The editor's unattended self-tests as the batch run calls them: each must
// read n/n with n > 0 and meet no waiting window, give the user's model, view
// and drawing parameters back, and fail where a fault is put into the editor.
#include "network/editor/editor_state.h"
#include "network/editor/wrap_guard.h"
#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "network/engine/model.h"
#include "network/ui/editor_selftest_harness.h"
#include "network/ui/network_editor_window.h"
#include "network/ui/network_selftests.h"

#include "model_fixture.h"
#include "suite_check.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <stdexcept>

using namespace network;

namespace {

const QString kPlikInterfejsu = QStringLiteral("symulacja_interfejsu_wynik.txt");

class EditorSelftests : public ModelFixture {
protected:
    void TearDown() override
    {
        PrzygotujSymulacjeInterfejsu = nullptr;
        PrzygotujSymulacjeEdycji = nullptr;
        PrzedOknemSymulacjiEdycji = nullptr;
        TForm60::WTrakcieObliczen = nullptr;
        TForm60::PoZaznaczeniuWszystkiego = nullptr;
        TForm60::PoZoomieKolkiem = nullptr;
        TForm60::PoWklejeniu = nullptr;
        TForm60::PoNarysowaniu = nullptr;
        TForm60::PoObliczeniu = nullptr;
        TForm60::PoWypelnieniuTabeli = nullptr;
        PikseliNaMetrWidoku = PikseliNaMetr;
        ModelFixture::TearDown();
    }
    // A user's installation: two nodes and a segment, with a note, at a view of their own.
    static void ModelUzytkownika()
    {
        Wezel(0, 0, rwZrodlo);
        Wezel(3, 0, rwOdplyw, 1.5);
        TOdcinekRV o;
        o.W1 = 0;
        o.W2 = 1;
        o.DNmm = 25;
        Odcinki.append(o);
        DodajNotatke(QStringLiteral("notatka"), 1, 1);
        ZoomWidoku = 1.7;
        OffsetXWidoku = 77;
        OffsetYWidoku = 333;
        RysKsztalt = ksProstokatny;
        RysA = 300;
        RysB = 150;
        RysDN = 40;
        RysQ = 2.25;
        LiczbaMaszynDoDoboru = 3;
        DeficytPoliczony = true;
    }
    // Everything of the user's a suite must give back: the model, the calculation's globals
    // outside it, the view and the drawing parameters.
    struct TStanUzytkownika {
        TModelRV model = Model;
        double zoom = ZoomWidoku;
        int ox = OffsetXWidoku, oy = OffsetYWidoku;
        TKsztaltRV ksztalt = RysKsztalt;
        double dn = RysDN, a = RysA, b = RysB, q = RysQ;
        bool zadane = ZadaneCisnienieZasilania;
        int maszyny = LiczbaMaszynDoDoboru;
        bool deficyt = DeficytPoliczony;
        void Sprawdz() const
        {
            EXPECT_TRUE(Model == model);
            EXPECT_EQ(ZoomWidoku, zoom);
            EXPECT_EQ(OffsetXWidoku, ox);
            EXPECT_EQ(OffsetYWidoku, oy);
            EXPECT_EQ(RysKsztalt, ksztalt);
            EXPECT_EQ(RysDN, dn);
            EXPECT_EQ(RysA, a);
            EXPECT_EQ(RysB, b);
            EXPECT_EQ(RysQ, q);
            EXPECT_EQ(ZadaneCisnienieZasilania, zadane);
            EXPECT_EQ(LiczbaMaszynDoDoboru, maszyny);
            EXPECT_EQ(DeficytPoliczony, deficyt);
        }
    };
    static testhelpers::TWynikUruchomienia Uruchom(const std::function<void(const QString&)>& zestaw, const QString& plik)
    {
        return testhelpers::UruchomZestawWsadowo(zestaw, plik, testhelpers::TRodzajWyniku::Sprawdzenia);
    }
};

// The editor window's unit as the word-wrap guard reads it: the window's own files and its
// dialog files in src/network/ui, joined in name order.
QString ZrodloEdytora()
{
    const QDir ui(QStringLiteral(VY_SOURCE_DIR "/src/network/ui"));
    QString zrodlo;
    for (const QString& nazwa : ui.entryList({QStringLiteral("network_editor_*.cpp"), QStringLiteral("*dialog*.cpp")}, QDir::Files, QDir::Name)) {
        QFile f(ui.filePath(nazwa));
        if (f.open(QIODevice::ReadOnly)) zrodlo += QString::fromUtf8(f.readAll());
    }
    return zrodlo;
}

// The suite with the developer's sample networks and the editor's source beside the program,
// as a developer's machine and CI have them.
void ZPlikamiObokProgramu(const QString& plik, const std::function<void(const QString&)>& zestaw)
{
    const QDir folder = QFileInfo(plik).absoluteDir();
    const QDir proby(QStringLiteral(VY_SOURCE_DIR "/tests/network/fixtures"));
    for (const char* nazwa : {"proba_gaz_uzytkownika.rve", "proba_uzytkownika.rve"})
        QFile::copy(proby.filePath(QString::fromLatin1(nazwa)), folder.filePath(QString::fromLatin1(nazwa)));
    QFile zrodlo(folder.filePath(QStringLiteral("network_editor_window.cpp")));
    if (zrodlo.open(QIODevice::WriteOnly)) zrodlo.write(ZrodloEdytora().toUtf8());
    zrodlo.close();
    zestaw(plik);
}

QStringList Linie(const QString& tekst)
{
    QStringList l = tekst.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

TEST_F(EditorSelftests, ClickThroughPassesAndGivesTheUsersStateBack)
{
    ModelUzytkownika();
    const TStanUzytkownika stan;

    const auto wynik = Uruchom(SymulacjaInterfejsuRV, kPlikInterfejsu);
    EXPECT_TRUE(wynik.Werdykt.Zaliczony) << wynik.Werdykt.Powod.toStdString() << "\n"
                                         << wynik.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(wynik.OknaZablokowane.isEmpty()) << wynik.OknaZablokowane.join(u'\n').toStdString();
    const QStringList l = Linie(wynik.Tekst);
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("=== SYMULACJA: CZLOWIEK KLIKA PO CALYM INTERFEJSIE ==="));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("WYNIK: "))) << l[1].toStdString();
    // The case labels in their fixed order, "I8" three times and "I11" before "I10".
    QStringList etykiety;
    for (const QString& s : l) {
        if (!s.startsWith(u'[')) continue;
        const QString e = s.mid(7).section(u':', 0, 0);
        if (etykiety.isEmpty() || etykiety.back() != e) etykiety << e;
    }
    EXPECT_EQ(etykiety, (QStringList{"I1 inwentaryzacja", "I2 pusty rysunek", "I3 gotowa instalacja", "I4 zakładki",
                                     "I5 paleta", "I6 skróty", "I7 menu podręczne", "I8 projektant wentylacji",
                                     "I8 instalator tryskaczy", "I8 serwisant", "I9 klikanie bez sensu",
                                     "I11 etykiety dialogów", "I10 układ paska"}));

    stan.Sprawdz();
    EXPECT_FALSE(TrybSymulacjiRV);
    EXPECT_TRUE(FolderSymulacjiRV.isEmpty());
    EXPECT_EQ(Form60, nullptr);
}

// Each seam breaks one thing of the editor; the named check must fail.
TEST_F(EditorSelftests, ClickThroughCatchesBrokenEditors)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(TForm60&)> szew;
        QStringList bledy;   // beginnings of "[BLAD] " lines that must be there
    };
    const Przypadek przypadki[] = {
        {"toolbar button without handler", [](TForm60& f) { f.FObslugiKlikniec.erase(QStringLiteral("btnZoomFit")); },
         {"[BLAD] I1 inwentaryzacja: każdy przycisk coś robi (martwe: btnZoomFit)",
          "[BLAD] I2 pusty rysunek: przycisk „btnZoomFit\" NIC NIE ROBI (brak obsługi kliknięcia)"}},
        {"report command that writes no file",
         [](TForm60& f) { f.FObslugiKlikniec[QStringLiteral("btnRaport")] = [](QObject*) {}; },
         {"[BLAD] I3 gotowa instalacja: przycisk Raport faktycznie wytworzył plik"}},
    };
    const Przypadek ctrlA{"Ctrl+A selecting one item fewer",
                          [](TForm60&) {
                              TForm60::PoZaznaczeniuWszystkiego = [](TStanRysunkuRV& s) {
                                  if (!s.FZazWez.isEmpty()) s.FZazWez.back() = false;
                              };
                          },
                          {"[BLAD] I6 skróty: Ctrl+A zaznaczył WSZYSTKO (6 z 7)"}};
    for (const Przypadek& p : {przypadki[0], przypadki[1], ctrlA}) {
        SCOPED_TRACE(p.nazwa);
        TForm60::PoZaznaczeniuWszystkiego = nullptr;
        PrzygotujSymulacjeInterfejsu = p.szew;
        const auto wynik = Uruchom(SymulacjaInterfejsuRV, kPlikInterfejsu);
        EXPECT_FALSE(wynik.Werdykt.Zaliczony);
        for (const QString& b : p.bledy) EXPECT_TRUE(wynik.Werdykt.Bledy.contains(b)) << b.toStdString();
    }
}

// An exception outside the caught places ends the run: the lines so far stay,
// no WYNIK line, and the exception goes on to the runner with the state put back.
TEST_F(EditorSelftests, ClickThroughCutShortKeepsItsLines)
{
    ModelUzytkownika();
    const TModelRV model = Model;
    TForm60::WTrakcieObliczen = [] { throw std::runtime_error("awaria obliczen"); };
    // The program folder is a temporary one, so the files the clicked commands make stay out of the tree.
    QTemporaryDir folder;
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", folder.path().toUtf8());
    const QString plik = QDir(folder.path()).filePath(kPlikInterfejsu);
    EXPECT_THROW(SymulacjaInterfejsuRV(plik), std::runtime_error);
    qputenv("VYGRAF_DATA", staryFolder);
    const QStringList l = Linie(testhelpers::TekstWyniku(plik));
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0], QStringLiteral("=== SYMULACJA: CZLOWIEK KLIKA PO CALYM INTERFEJSIE ==="));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("WYNIK:")));
    EXPECT_TRUE(l.back().contains(QStringLiteral("I2 pusty rysunek")) || l.back().contains(QStringLiteral("I3 ")))
        << l.back().toStdString();
    EXPECT_TRUE(Model == model);
    EXPECT_FALSE(TrybSymulacjiRV);
}

TEST_F(EditorSelftests, EditingSessionPassesAndGivesTheUsersStateBack)
{
    ModelUzytkownika();
    const TStanUzytkownika stan;
    QString roboczy;
    PrzygotujSymulacjeEdycji = [&roboczy](TForm60&) { roboczy = FolderSymulacjiRV + QStringLiteral("symulacja_rv_test.rve"); };

    QStringList pliki;   // the program folder after the run
    const auto wynik = Uruchom(
        [&pliki](const QString& plik) {
            ZPlikamiObokProgramu(plik, SymulacjaEdycjiRV);
            pliki = QFileInfo(plik).absoluteDir().entryList(QDir::Files);
        },
        QStringLiteral("symulacja_edycji_wynik.txt"));
    // The sample reports stay for the user; the scratch files are gone.
    for (const char* zostaje : {"symulacja_raport.html", "sym_raport_gaz.html"}) EXPECT_TRUE(pliki.contains(QLatin1String(zostaje))) << zostaje;
    for (const char* znika : {"sym_etykiety.rve", "sym_notatki.rve", "sym_kryteria.html", "symulacja_rv_test.rve"})
        EXPECT_FALSE(pliki.contains(QLatin1String(znika))) << znika;
    EXPECT_TRUE(wynik.Werdykt.Zaliczony) << wynik.Werdykt.Powod.toStdString() << "\n"
                                         << wynik.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(wynik.OknaZablokowane.isEmpty()) << wynik.OknaZablokowane.join(u'\n').toStdString();
    const QStringList l = Linie(wynik.Tekst);
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("=== SYMULACJA PRACY W EDYTORZE RUROVII ==="));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("WYNIK: "))) << l[1].toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("[OK]   E8: ponowne otwarcie kontynuuje edycje")));
    // Every scenario left its lines, in the fixed order, and the optional ones ran their checks.
    QStringList scenariusze;
    for (const QString& linia : l) {
        static const QRegularExpression e(QStringLiteral("^\\[(?:OK\\]   |BLAD\\] |INFO\\] )(E\\d+):"));
        const QRegularExpressionMatch m = e.match(linia);
        if (m.hasMatch() && (scenariusze.isEmpty() || scenariusze.back() != m.captured(1))) scenariusze << m.captured(1);
    }
    EXPECT_EQ(scenariusze, (QStringList{"E1",  "E2",  "E3",  "E4",  "E5",  "E6",  "E7",  "E8",  "E10", "E11", "E12", "E14", "E15",
                                        "E16", "E18", "E19", "E22", "E23", "E25", "E26", "E27", "E28", "E29", "E30", "E24", "E20",
                                        "E17", "E13", "E9"}));
    for (const char* optional : {"E24", "E20", "E17"})
        EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("[INFO] ") + QLatin1String(optional) + QStringLiteral(": brak"))) << optional;
    EXPECT_TRUE(l.contains(QStringLiteral("[OK]   E17: kazda etykieta z WordWrap ma AutoSize := False PRZED nim")));
    ASSERT_FALSE(roboczy.isEmpty());
    EXPECT_FALSE(QFile::exists(roboczy));

    stan.Sprawdz();
    EXPECT_FALSE(TrybSymulacjiRV);
    EXPECT_EQ(Form60, nullptr);
}

// The fifth scenario leaves the panel as its step 7 sets it for the scenarios after it:
// round, 200 x 200, flow 0.5, DN 32.
TEST_F(EditorSelftests, EditingSessionLeavesThePanelsParametersAfterE5)
{
    auto& lista = symulacja::ScenariuszeEdycji();
    const auto pelna = lista;
    lista.resize(5);
    struct {
        TKsztaltRV k = ksProstokatny;
        double a = 0, b = 0, q = 0, dn = 0;
    } po;
    lista.push_back({"sonda", [&po](symulacja::TSesjaEdycji&) { po = {RysKsztalt, RysA, RysB, RysQ, RysDN}; }});
    Uruchom(SymulacjaEdycjiRV, QStringLiteral("symulacja_edycji_wynik.txt"));
    lista = pelna;
    EXPECT_EQ(po.k, ksOkragly);
    EXPECT_EQ(po.a, 200);
    EXPECT_EQ(po.b, 200);
    EXPECT_EQ(po.q, 0.5);
    EXPECT_EQ(po.dn, 32);
}

// An editor whose projection is 41 px per metre draws a 4.9 m pipe where the user clicked 5 m;
// the test's own transform stays at 40 px and catches it.
TEST_F(EditorSelftests, EditingSessionCatchesAWrongProjection)
{
    PikseliNaMetrWidoku = 41;
    const auto wynik = Uruchom(SymulacjaEdycjiRV, QStringLiteral("symulacja_edycji_wynik.txt"));
    PikseliNaMetrWidoku = PikseliNaMetr;
    EXPECT_FALSE(wynik.Werdykt.Zaliczony);
    EXPECT_TRUE(wynik.Werdykt.Bledy.contains(QStringLiteral("[BLAD] E1: dlugosc odcinka wynika z RYSUNKU (4,90 m)")))
        << wynik.Werdykt.Bledy.join(u'\n').toStdString();
}

// Each seam breaks one behaviour of the editor; the named check of the editing session fails.
TEST_F(EditorSelftests, EditingSessionCatchesBrokenEditors)
{
    TForm60* okno = nullptr;
    PrzygotujSymulacjeEdycji = [&okno](TForm60& f) { okno = &f; };
    struct Przypadek {
        const char* nazwa;
        std::function<void()> szew;
        QString blad;
        bool jedyny;   // no other check fails
    };
    const Przypadek przypadki[] = {
        {"wheel zoom not held about the cursor", [] { TForm60::PoZoomieKolkiem = [] { OffsetXWidoku += 5; }; },
         QStringLiteral("[BLAD] E10: zoom trzyma punkt POD KURSOREM w tym samym miejscu"), true},
        // The pasted nodes are then left alone, so the later join of copy and original fails too.
        {"pasted segment joined to the original nodes",
         [&okno] {
             TForm60::PoWklejeniu = [&okno](int) {
                 const int k = okno->FSchowekWez.size();
                 for (int i = Odcinki.size() - okno->FSchowekOdc.size(); i < Odcinki.size(); ++i) {
                     Odcinki[i].W1 -= k;
                     Odcinki[i].W2 -= k;
                 }
             };
         },
         QStringLiteral("[BLAD] E28: kopia odcinka trzyma się kopii węzłów, nie oryginałów (w1=0 w2=1)"), false},
        {"node label one line high",
         [] {
             TForm60::PoNarysowaniu = [](TProstokatyRysunku& r) {
                 for (int i = 0; i < r.EtykW.size() && i < Wezly.size(); ++i)
                     if (Wezly[i].Rodzaj == rwOdplyw && !r.EtykW[i].Pusty()) r.EtykW[i].Bottom = r.EtykW[i].Top + 14;
             };
         },
         QStringLiteral("[BLAD] E29: opis odbiornika ma WIECEJ NIZ JEDNA linie (14 px)"), true},
        // Every calculation in the regulation mode inserts one more regulating element.
        {"regulation inserting again on every calculation",
         [] {
             // One more each time: a regulation that takes its own elements out first still gains.
             TForm60::PoObliczeniu = [n = 0]() mutable {
                 if (!RegulacjaAuto) return;
                 int dodac = ++n;
                 for (TOdcinekRV& d : Odcinki)
                     for (int k = 0; k < d.IleArm && dodac > 0; ++k)
                         while (d.Arm[k].AutoReg && d.IleArm < 8 && dodac > 0) {
                             d.Arm[d.IleArm++] = d.Arm[k];
                             --dodac;
                         }
             };
         },
         QStringLiteral("[BLAD] E19: ponowne kliki NIE mnoza elementow"), false},
        // Every calculation in the balancing mode takes 5 mm more off a narrowed pipe.
        {"balancing narrowing further on a recalculation",
         [] {
             TForm60::PoObliczeniu = [n = 0]() mutable {
                 if (!BalansowanieSrednicami) return;
                 ++n;
                 for (TOdcinekRV& d : Odcinki)
                     if (d.DNzBalansu) {
                         d.DN -= 5 * n;
                         return;
                     }
             };
         },
         QStringLiteral("[BLAD] E26: kolejne Oblicz NIE zweza rur dalej"), false},
        // With flows at standard conditions the new column's data come in, but two headers stay behind.
        {"reference-flow column inserted without shifting the headers",
         [&okno] {
             TForm60::PoWypelnieniuTabeli = [&okno] {
                 QTableWidgetItem *a = okno->GridOdc->horizontalHeaderItem(3), *b = okno->GridOdc->horizontalHeaderItem(4);
                 if (WarunkiPrzeplywuGazu != 2 || !a || !b) return;
                 const QString t = a->text();
                 a->setText(b->text());
                 b->setText(t);
             };
         },
         QStringLiteral("[BLAD] E25: naglowki I dane przesunely sie o TYLE SAMO"), true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TForm60::PoZoomieKolkiem = nullptr;
        TForm60::PoWklejeniu = nullptr;
        TForm60::PoNarysowaniu = nullptr;
        TForm60::PoObliczeniu = nullptr;
        TForm60::PoWypelnieniuTabeli = nullptr;
        p.szew();
        const auto wynik = Uruchom(SymulacjaEdycjiRV, QStringLiteral("symulacja_edycji_wynik.txt"));
        EXPECT_FALSE(wynik.Werdykt.Zaliczony);
        // The named check fails (its text may go on with the values it saw).
        const QStringList trafione = wynik.Werdykt.Bledy.filter(p.blad);
        EXPECT_FALSE(trafione.isEmpty()) << wynik.Werdykt.Bledy.join(u'\n').toStdString();
        if (p.jedyny) {
            EXPECT_EQ(wynik.Werdykt.Bledy, trafione) << wynik.Werdykt.Bledy.join(u'\n').toStdString();
        }
    }
}

// Without the sample networks and the source beside the program the three optional scenarios
// add their information lines and no check.
TEST_F(EditorSelftests, EditingSessionWithoutTheFilesBesideTheProgram)
{
    const auto wynik = Uruchom(SymulacjaEdycjiRV, QStringLiteral("symulacja_edycji_wynik.txt"));
    const QStringList l = Linie(wynik.Tekst);
    for (const char* info : {"[INFO] E24: brak proba_gaz_uzytkownika.rve obok programu - poligon pominiety",
                             "[INFO] E20: brak proba_uzytkownika.rve obok programu - poligon pominiety",
                             "[INFO] E17: brak Unit60 obok exe - straznik zawijania pominiety"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(info))) << info;
    for (const QString& linia : l)
        EXPECT_FALSE(linia.startsWith(u'[') && !linia.startsWith(QStringLiteral("[INFO]")) &&
                     (linia.mid(7).startsWith(QStringLiteral("E24:")) || linia.mid(7).startsWith(QStringLiteral("E20:")) ||
                      linia.mid(7).startsWith(QStringLiteral("E17:"))))
            << linia.toStdString();
    // The sample report stays for the user; the scratch files are gone.
    EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("[INFO] przykladowy raport: ")));
}

// A window that cannot be made: title, a summary of 0/1 and the one failed line.
TEST_F(EditorSelftests, EditingSessionWithoutAWindow)
{
    PrzedOknemSymulacjiEdycji = [] { throw std::runtime_error("brak okna"); };
    QTemporaryDir folder;
    const QString plik = QDir(folder.path()).filePath(QStringLiteral("symulacja_edycji_wynik.txt"));
    EXPECT_NO_THROW(SymulacjaEdycjiRV(plik));
    EXPECT_EQ(Linie(testhelpers::TekstWyniku(plik)),
              (QStringList{"=== SYMULACJA PRACY W EDYTORZE RUROVII ===", "WYNIK: 0/1 sprawdzen poprawnych",
                           "[BLAD] WYJATEK przerwal symulacje: std::runtime_error: brak okna"}));
    EXPECT_FALSE(TrybSymulacjiRV);
}

// The word-wrap guard on small sources: what counts as a wrapped label, and the 8-line look-back.
TEST(EditorWrapGuard, CountsWrappedLabelsAndNamesTheOnesWithoutAWidth)
{
    struct Przypadek {
        const char* zrodlo;
        int etykiety;
        QStringList braki;
    };
    const Przypadek przypadki[] = {
        {"auto* l = new QLabel(d);\nl->setWordWrap(true);\n", 1, {" linia 2"}},
        {"auto* l = new QLabel(d);\nl->setGeometry(1, 2, 300, 40);\nl->setWordWrap(true);\n", 1, {}},
        // After a line comment, or on a line holding a string literal, it is not a label of ours.
        {"// l->setWordWrap(true);\nx = 1; // l->setWordWrap(true);\nl->setText(\"a\"); l->setWordWrap(true);\n", 0, {}},
        // The builder of a wrapped label fixes its width itself; a text box is no label.
        {"auto* l = UtworzEtykiete(d, d, 1, 2, 3, 4, t);\nauto* m = new QTextBrowser(d);\nm->setWordWrap(true);\n", 2, {}},
        // The width 9 lines before is too far; 8 lines before is near enough.
        {"l->setFixedWidth(9);\n1\n2\n3\n4\n5\n6\n7\n8\nl->setWordWrap(true);\r\nl->setFixedSize(1, 1);\n1\n2\n3\n4\n5\n6\n7\nk->setWordWrap(true);\n",
         2, {" linia 10"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zrodlo);
        const TWynikZawijania w = SprawdzZawijanieEtykiet(QString::fromUtf8(p.zrodlo));
        EXPECT_EQ(w.Etykiety, p.etykiety);
        EXPECT_EQ(w.Braki, p.braki);
    }
    // Our own editor: more than 4 wrapped labels, none without its width.
    const TWynikZawijania w = SprawdzZawijanieEtykiet(ZrodloEdytora());
    EXPECT_GT(w.Etykiety, 4);
    EXPECT_TRUE(w.Braki.isEmpty()) << w.Braki.join(u',').toStdString();
}

TEST(EditorSelftestHarness, KeyTableAndTestTransform)
{
    const std::pair<int, int> klawisze[] = {{65, Qt::Key_A},  {27, Qt::Key_Escape}, {46, Qt::Key_Delete},
                                            {90, Qt::Key_Z},  {112, Qt::Key_F1},    {55, Qt::Key_7},
                                            {188, Qt::Key_Comma}, {53, Qt::Key_5},  {13, Qt::Key_Return},
                                            {66, 0}};
    for (const auto& [vk, qt] : klawisze) EXPECT_EQ(symulacja::KlawiszQt(vk), qt) << vk;
    const double zoom = ZoomWidoku;
    const int ox = OffsetXWidoku, oy = OffsetYWidoku;
    ZoomWidoku = 1.0;
    OffsetXWidoku = 120;
    OffsetYWidoku = 420;
    // The golden points of the first drawing: the source, the run's end, the riser, the split.
    EXPECT_EQ(symulacja::EkranXTestu(0, 0), 120);
    EXPECT_EQ(symulacja::EkranYTestu(0, 0), 420);
    EXPECT_EQ(symulacja::EkranXTestu(5, 0), 320);
    EXPECT_EQ((symulacja::EkranXTestu(0, 0) + symulacja::EkranXTestu(5, 0)) / 2, 220);
    EXPECT_EQ(symulacja::EkranYTestu(0, 3), 300);
    // Halves go to the even neighbour: 0.0125 m · 40 = 0.5 px → 0, 0.0375 m → 1.5 px → 2.
    EXPECT_EQ(symulacja::EkranXTestu(0.0125, 0), 120);
    EXPECT_EQ(symulacja::EkranXTestu(0.0375, 0), 122);
    ZoomWidoku = zoom;
    OffsetXWidoku = ox;
    OffsetYWidoku = oy;
}

}  // namespace

