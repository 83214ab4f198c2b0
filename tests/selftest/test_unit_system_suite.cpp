// The unit-system self-test: its converter table catches wrong converters, its
// source scans find private copies and mismatched settings, its caption judge
// keeps to the token boundaries, its snapshot comparison to the number, and the
// suite on stand-in windows: every form activated after every switch, a
// round trip that does not come back, a refused switch, the calculator's
// divergences, and the report still written without the calculator.
#include "suite_check.h"

#include "selftest/ui/suites.h"
#include "selftest/unit_checks.h"
#include "shell/ui/unit_switch.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>

// The main window reduced to its unit selector and its switch: `przelacz`
// (true = to IP) converts what the test's windows show, and a false from it
// is a refusal that keeps the selector.
class TOknoGlowne : public QWidget {
    Q_OBJECT
public:
    TOknoGlowne()
    {
        setObjectName(QStringLiteral("Form25"));
        wybor = new QComboBox(this);
        wybor->setObjectName(QStringLiteral("ComboBox3"));
        wybor->addItems({QStringLiteral("SI"), QStringLiteral("IP")});
    }
    Q_INVOKABLE bool UstawUkladJednostek(int indeks)
    {
        ++przelaczenia;
        if (indeks == wybor->currentIndex()) return true;
        if (przelacz && !przelacz(indeks > 0)) return false;
        wybor->setCurrentIndex(indeks);
        return true;
    }
    bool ip() const { return wybor->currentIndex() > 0; }
    QComboBox* wybor = nullptr;
    std::function<bool(bool)> przelacz;
    int przelaczenia = 0;
};

// A form whose activation counts and then raises.
class TFormaZAktywacja : public QWidget {
    Q_OBJECT
public:
    explicit TFormaZAktywacja(const QString& nazwa) { setObjectName(nazwa); }
    Q_INVOKABLE void FormActivate()
    {
        ++aktywacje;
        throw std::runtime_error("aktywacja");
    }
    int aktywacje = 0;
};

namespace {

using namespace selftest::jednostki;

// The report's lines that begin with `poczatek`.
QStringList LinieOd(const QString& tekst, const QString& poczatek)
{
    QStringList l;
    for (const QString& linia : tekst.split(QStringLiteral("\r\n")))
        if (linia.startsWith(poczatek)) l << linia;
    return l;
}

QLineEdit* Pole(QWidget* okno, const QString& nazwa, const QString& tekst)
{
    auto* e = new QLineEdit(tekst, okno);
    e->setObjectName(nazwa);
    return e;
}

// The check line of layer 1 whose description starts with `poczatek`.
QString Linia(const TRaport& r, const QString& poczatek)
{
    for (const QString& l : r.Linie)
        if (l.mid(7).startsWith(poczatek)) return l;
    return {};
}

TEST(UkladJednostek, PrzelicznikiProgramuPrzechodzaWszystkie46)
{
    TRaport r;
    WarstwaPrzelicznikow(r, PrzelicznikiProgramu());
    EXPECT_EQ(r.Wszystkie, 46);
    EXPECT_EQ(r.Poprawne, 46) << r.Linie.join(u'\n').toStdString();
    EXPECT_TRUE(Linia(r, "kontrola czulosci").startsWith("[OK]"));
}

TEST(UkladJednostek, TabelaLapieZlePrzeliczniki)
{
    struct Przypadek {
        const char* nazwa;
        TPrzelicznik zastepczy;
        const char* linia;
        bool zaliczona;
    };
    const Przypadek tabela[] = {
        // Row 4 measures a zero result absolutely against 1e-5.
        {"F2T", [](double) { return 1e-6; }, "F2T: 32 F = 0 C", true},
        {"F2T", [](double) { return 2e-5; }, "F2T: 32 F = 0 C", false},
        // A rounded constant may be off by up to 0.1 %.
        {"Q2BTU", [](double x) { return 3409 * x; }, "Q2BTU: 1 kW", true},
        {"Q2BTU", [](double x) { return 3408 * x; }, "Q2BTU: 1 kW", false},
        {"V2CFM", [](double x) { return 0.59 * x; }, "V2CFM: 1 m3/h", false},
        // The water column converted with the mercury factor: the mixed pair no longer loses 13.6.
        {"INWG2PA", [](double x) { return 3386.389 * x; }, "kontrola czulosci", false},
        // An inverse that is not one breaks its round trip.
        {"CFM2V", [](double x) { return x * 1.7; }, "runda V2CFM/CFM2V", false},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(std::string(p.nazwa) + " / " + p.linia);
        auto przeliczniki = PrzelicznikiProgramu();
        przeliczniki[QString::fromLatin1(p.nazwa)] = p.zastepczy;
        TRaport r;
        WarstwaPrzelicznikow(r, przeliczniki);
        const QString l = Linia(r, QString::fromUtf8(p.linia));
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.startsWith("[OK]"), p.zaliczona) << l.toStdString();
    }
}

TEST(UkladJednostek, ZrodlaKopieIParyRejestru)
{
    const QList<TZrodlo> kopie = {
        {"src/energy/a.cpp", "static double V2CFM(double x) { return x; }"},
        {"src/energy/b.cpp", "const double q = V2CFM(x); // a call, no copy"},
        {"src/physics/converters.cpp", "double V2CFM(double x) { return x * 0.5885; }"},
        {"src/x/c.h", "inline double t2f (double c);"},
    };
    EXPECT_EQ(PlikiZKopiaPrzelicznika(kopie), (QStringList{"src/energy/a.cpp", "src/x/c.h"}));

    struct Przypadek {
        const char* nazwa;
        const char* tekst;
        int klucze;
        int rozjazdy;
    };
    const Przypadek tabela[] = {
        {"odwrotne", "s.WriteString(\"Q\", F(V2CFM(q)));\nq = CFM2V(s.ReadString(\"q\"));\n", 1, 0},
        {"nieodwrotne", "s.WriteString(QStringLiteral(\"Q\"), F(V2CFM(q)));\nq = X2W(s.ReadString(\"Q\"));\n", 1, 1},
        {"literal w QStringLiteral", "q = T2F(s.ReadString(QStringLiteral(\"a\")));\n", 1, 0},
        {"nazwa nie literalem", "s.WriteString(klucz, F(V2CFM(q)));\n", 0, 0},
        // The statement reaches two lines on but stops at the next call.
        {"dalej", "s.WriteString(\"W\",\n  Tekst(\n  X2W(w)));\n", 1, 0},
        {"stop na wywolaniu", "s.WriteString(\"W\", t);\nq = W2X(s.ReadString(\"inny\"));\n", 1, 0},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.nazwa);
        const QList<TZrodlo> z = {{"src/a/a.cpp", QString::fromUtf8(p.tekst)}};
        EXPECT_EQ(KluczeRejestru(z).size(), p.klucze);
        TRaport r;
        WarstwaRejestru(r, z);
        EXPECT_EQ(r.Poprawne, p.rozjazdy == 0 ? 1 : 0);
        EXPECT_EQ(r.Linie.filter(" - to NIE sa funkcje wzajemnie odwrotne").size(), p.rozjazdy);
    }

    // Without sources beside the program both layers pass at zero.
    EXPECT_TRUE(FolderZrodel(QString()).isEmpty());
    TRaport r;
    WarstwaKopii(r, {});
    WarstwaRejestru(r, {});
    EXPECT_EQ(r.Poprawne, 2);
    EXPECT_TRUE(r.Linie.contains("Plikow z wlasna kopia przelicznika: 0"));
    EXPECT_TRUE(r.Linie.contains("  kluczy rejestru z przelicznikiem: 0"));
}

TEST(UkladJednostek, TokenyNapisow)
{
    struct Przypadek {
        const char* napis;
        bool ip;
        const char* token;
    };
    const Przypadek tabela[] = {
        {"V [cfm]", false, "cfm"},     {"E [kWh]", true, "kWh"},   {"P [kW]", true, "kW"},
        {"autoCAD", true, ""},         {"t oC", true, "oC"},       {"Pro oF", false, "oF"},
        {"Info", false, ""},           {"t [°C]", false, ""},      {"x [g/kg]", true, "g/kg"},
        {"Q [Btu/h]", false, "Btu"},   {"m [lb/h]", false, "lb/h"},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.napis);
        EXPECT_EQ(TokenJednostki(QString::fromUtf8(p.napis), p.ip), QString::fromUtf8(p.token));
    }
    TRaport r;
    const TOcenaNapisow o = OcenNapisy(r,
                                       {{"Form7.Label1", "cfm", u'W'},
                                        {"Form7.Label2", "cfm", u'U'},
                                        {"Form7.Label3", "cfm", u'Z'},
                                        {"Form25.Label8", "cfm", u'W'},  // never judged
                                        {"Form7.Label4", "m3/h", u'W'}},
                                       false);
    EXPECT_EQ(o.Widoczne, 1);
    EXPECT_EQ(o.Duchy, 2);
    EXPECT_TRUE(r.Linie.contains("       SI: Form7.Label1 = \"cfm\"  <- token anglosaski \"cfm\""));
    EXPECT_TRUE(r.Linie.contains("       SI [DUCH schowany]: Form7.Label2 = \"cfm\""));
    EXPECT_TRUE(r.Linie.contains("       SI [DUCH zakryty oknem sasiada]: Form7.Label3 = \"cfm\""));
}

TEST(UkladJednostek, PorownanieMigawek)
{
    const auto linia = [](const QString& pole, const QString& a, const QString& b, double procent) {
        return pole + ":" + a + ">" + b + "=" + QString::number(procent, 'f', 3);
    };
    QStringList linie;
    EXPECT_EQ(Porownaj({{"E1", "1,00"}, {"E2", "abc"}}, {{"E1", "1"}, {"E2", "xyz"}}, 40, linia, linie), 0);
    EXPECT_EQ(Porownaj({{"E1", "8"}, {"E3", "5"}}, {{"E1", "8,01"}}, 40, linia, linie), 1);
    EXPECT_EQ(linie, QStringList{"E1:8>8,01=0.125"});

    TMigawka a, b;
    for (int i = 0; i < 45; ++i) {
        a.push_back({QString::number(i), "1"});
        b.push_back({QString::number(i), "2"});
    }
    linie.clear();
    EXPECT_EQ(Porownaj(a, b, 40, linia, linie), 45);
    EXPECT_EQ(linie.size(), 40);
}

TEST(UkladJednostek, RaportBezKalkulatoraJestZapisany)
{
    // A main window reduced to its unit selector and a few fields; no pipe calculator.
    auto glowne = std::make_unique<QWidget>();
    glowne->setObjectName("Form25");
    auto* wybor = new QComboBox(glowne.get());
    wybor->setObjectName("ComboBox3");
    wybor->addItems({"SI", "IP"});
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(QString::number(i + 1), glowne.get());
        e->setObjectName(QStringLiteral("Edit%1").arg(i));
    }
    const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestyUkladuJednostek, "testy_jednostki_wynik.txt",
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
    EXPECT_FALSE(wynik.Werdykt.Zaliczony);
    EXPECT_TRUE(wynik.Werdykt.Bledy.contains("[BLAD] nie znalazlem Form57 - warstwa 5 NIE WYKONANA"))
        << wynik.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_TRUE(wynik.OknaZablokowane.isEmpty());
    EXPECT_EQ(wybor->currentIndex(), 0);  // left in SI
}

}  // namespace

TEST(UkladJednostek, KazdaFormaAktywowanaPoKazdymPrzelaczeniuIRundaZ45Rozjazdami)
{
    // 60 fields: to IP doubled, back to SI only the first 15 halved.
    TOknoGlowne glowne;
    QList<QLineEdit*> pola;
    for (int i = 0; i < 60; ++i) pola << Pole(&glowne, QStringLiteral("Edit%1").arg(i, 2, 10, QChar(u'0')), "10");
    glowne.przelacz = [&](bool naIP) {
        for (int i = 0; i < (naIP ? 60 : 15); ++i) {
            const int v = pola[i]->text().toInt();
            pola[i]->setText(QString::number(naIP ? v * 2 : v / 2));
        }
        return true;
    };
    // Each raises after counting: only an activation guarded one form at a
    // time reaches all of them, in whatever order the forms come.
    TFormaZAktywacja a(QStringLiteral("Form90")), b(QStringLiteral("Form91")), c(QStringLiteral("Form92"));
    QWidget bezAktywacji;
    bezAktywacji.setObjectName(QStringLiteral("Form93"));

    const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestyUkladuJednostek, "testy_jednostki_wynik.txt",
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
    ASSERT_GT(glowne.przelaczenia, 0);
    for (const TFormaZAktywacja* f : {&a, &b, &c}) EXPECT_EQ(f->aktywacje, glowne.przelaczenia) << f->objectName().toStdString();

    const QStringList szczegoly = LinieOd(wynik.Tekst, QStringLiteral("       Form25.Edit"));
    ASSERT_EQ(szczegoly.size(), 40) << wynik.Tekst.toStdString();
    // Layer 3's round trip came first: the field starts layer 4 at 20.
    EXPECT_EQ(szczegoly[0], "       Form25.Edit15: bylo \"20\", po rundzie \"40\" (rozjazd 100,000 %)");
    const QStringList linie = wynik.Tekst.split(QStringLiteral("\r\n"));
    const qsizetype po = linie.indexOf(szczegoly.last());
    ASSERT_GE(po, 0);
    EXPECT_EQ(linie.value(po + 1), "       ... i jeszcze 5");
    EXPECT_EQ(linie.value(po + 2), "  pol NIE wracajacych do swojej wartosci: 45 na 60");
    EXPECT_TRUE(wynik.Werdykt.Bledy.contains("[BLAD] przelaczanie ukladu jest ODWRACALNE (45 <= 0)"));
    EXPECT_FALSE(glowne.ip());
}

TEST(UkladJednostek, OdmowaPrzelaczeniaNazywaOknoIZestawIdzieDalej)
{
    // The program's own switch, refused by a field of the AHU window that
    // holds no number: its box waits until the batch guard closes it.
    TOknoGlowne glowne;
    glowne.przelacz = [](bool naIP) { return shell::PrzelaczJednostki(naIP); };
    QWidget kcw;
    kcw.setObjectName(QStringLiteral("Form14"));
    Pole(&kcw, "Edit2", "abc");
    const auto stary = shell::JednostkiHooks.pokazBlad;
    shell::JednostkiHooks.pokazBlad = nullptr;

    const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestyUkladuJednostek, "testy_jednostki_wynik.txt",
                                                         testhelpers::TRodzajWyniku::Sprawdzenia);
    shell::JednostkiHooks.pokazBlad = stary;
    // Layers 3 and 4 each fail their switch to IP, naming the window and its field.
    EXPECT_EQ(wynik.Werdykt.Bledy.count("[BLAD] przelaczenie ukladu na IP odrzucone przez Form14 (pole Edit2 = \"abc\")"), 2)
        << wynik.Werdykt.Bledy.join(u'\n').toStdString();
    EXPECT_FALSE(wynik.OknaZablokowane.isEmpty());
    EXPECT_TRUE(wynik.OknaZablokowane[0].contains("\"VY GRAF\"")) << wynik.OknaZablokowane[0].toStdString();
    // The suite went on: layer 5 ran and the summary was written.
    EXPECT_TRUE(wynik.Werdykt.Bledy.contains("[BLAD] nie znalazlem Form57 - warstwa 5 NIE WYKONANA"));
    EXPECT_EQ(LinieOd(wynik.Tekst, "WYNIK: ").size(), 1);
    EXPECT_FALSE(glowne.ip());
}

TEST(UkladJednostek, KalkulatorJedenRozjazdPrzechodziDwaNie)
{
    struct Przypadek {
        int zlych;  // result fields the computation in IP gets wrong
        const char* kontrola;
    };
    const Przypadek tabela[] = {
        {1, "[OK]   Form57: obliczenie w IP daje TE SAMA fizyke co przeliczony wynik z SI (1 <= 1)"},
        {2, "[BLAD] Form57: obliczenie w IP daje TE SAMA fizyke co przeliczony wynik z SI (2 <= 1)"},
    };
    for (const Przypadek& p : tabela) {
        SCOPED_TRACE(p.zlych);
        TOknoGlowne glowne;
        QWidget kalkulator;
        kalkulator.setObjectName(QStringLiteral("Form57"));
        QList<QLineEdit*> pola;
        for (int i = 0; i < 6; ++i) pola << Pole(&kalkulator, QStringLiteral("E%1").arg(i), QString());
        auto* oblicz = new QPushButton(QStringLiteral("Oblicz -->"), &kalkulator);
        oblicz->setObjectName(QStringLiteral("SpeedButton1"));
        QObject::connect(oblicz, &QPushButton::clicked, [&] {
            for (int i = 0; i < 6; ++i)
                pola[i]->setText(QString::number((i + 1) * (glowne.ip() && i < p.zlych ? 3 : 2)));
        });

        const auto wynik = testhelpers::UruchomZestawWsadowo(selftest::TestyUkladuJednostek, "testy_jednostki_wynik.txt",
                                                             testhelpers::TRodzajWyniku::Sprawdzenia);
        EXPECT_TRUE(wynik.Tekst.contains(QString::fromUtf8(p.kontrola))) << wynik.Tekst.toStdString();
        EXPECT_TRUE(wynik.Tekst.contains("\r\n       IP E0: \"2\" wobec \"3\" (rozjazd 50,000 %)\r\n"));
        EXPECT_TRUE(wynik.Tekst.contains("\r\n[OK]   Form57: powrot do SI odtwarza wynik wyjsciowy (0)\r\n"));
        EXPECT_FALSE(glowne.ip());
    }
}

#include "test_unit_system_suite.moc"

