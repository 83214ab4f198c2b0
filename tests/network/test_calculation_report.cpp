// The HTML report read back: the written file of a calculated network (BOM,
// CR LF, one line per row, the embedded picture, the view left as it was),
// the page's items and sections under their conditions, escaping, and the
// cases where nothing may be written.
#include "network/editor/calculation_report.h"

#include "network/editor/view.h"
#include "network/engine/installation.h"
#include "common/file_size_limit.h"
#include "model_fixture.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace network;

namespace {

class Report : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ZoomWidoku = 1.25;
        OffsetXWidoku = 77;
        OffsetYWidoku = 333;
        ASSERT_TRUE(dir.isValid());
    }
    QString Sciezka(const char* nazwa) const { return dir.filePath(QString::fromLatin1(nazwa)); }
    // Source, a tee and two receivers, water.
    static void Siec()
    {
        const int z = Wezel(0, 0, rwZrodlo), t = Wezel(5, 0), a = Wezel(10, 0, rwOdplyw, 2), b = Wezel(5, 4, rwOdplyw, 1);
        Rura(z, t);
        Rura(t, a);
        Rura(t, b);
    }
    // The page of the current results, without picture and take-off.
    static QStringList Strona(const TZestawienie& z = {}) { return LinieRaportu("QUJD", "2026-01-02 03:04", z); }
    // The cells of a table row line.
    static QStringList Komorki(const QString& linia)
    {
        QStringList k;
        static const QRegularExpression re(QStringLiteral("<t[dh]>(.*?)</t[dh]>"));
        for (auto it = re.globalMatch(linia); it.hasNext();) k << it.next().captured(1);
        return k;
    }
    // The lines of the table under heading `h2`, header row first.
    static QStringList Tabela(const QStringList& strona, const QString& h2)
    {
        const int i = strona.indexOf("<h2>" + h2 + "</h2><table>");
        QStringList w;
        if (i < 0) return w;
        for (int k = i + 1; k < strona.size() && strona[k] != "</table>"; ++k) w << strona[k];
        return w;
    }
    static QStringList Naglowki(const QStringList& strona)
    {
        QStringList h;
        static const QRegularExpression re(QStringLiteral("^<h2>(.*?)</h2>"));
        for (const QString& l : strona)
            if (const auto m = re.match(l); m.hasMatch()) h << m.captured(1);
        return h;
    }
    QTemporaryDir dir;
};

TEST_F(Report, WrittenPageOfACalculatedWaterNetwork)
{
    Siec();
    ASSERT_TRUE(ObliczInstalacje());
    int przerysowan = 0;
    ASSERT_TRUE(ZapiszRaportRV(Sciezka("r.html"), {}, [&] { ++przerysowan; }));
    EXPECT_EQ(przerysowan, 1);
    EXPECT_DOUBLE_EQ(ZoomWidoku, 1.25);
    EXPECT_EQ(OffsetXWidoku, 77);
    EXPECT_EQ(OffsetYWidoku, 333);

    QFile f(Sciezka("r.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    ASSERT_TRUE(bajty.startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
    EXPECT_TRUE(bajty.endsWith("</body></html>\r\n"));
    EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n"));
    const QString tekst = QString::fromUtf8(bajty.mid(3));
    const QStringList linie = tekst.split("\r\n");
    EXPECT_TRUE(tekst.contains("@page { size: A4 landscape; margin: 12mm }"));
    EXPECT_TRUE(linie[0].contains("<html lang=\"pl\">"));

    // The picture: an 1800 × 1100 PNG in the data URL.
    static const QRegularExpression url(QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    const auto m = url.match(tekst);
    ASSERT_TRUE(m.hasMatch());
    const QImage obraz = QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG");
    EXPECT_EQ(obraz.size(), QSize(1800, 1100));

    // Each segment and circuit on its own line; kPa with 2 decimals, no reference column.
    const QStringList odc = Tabela(linie, "Odcinki"), obi = Tabela(linie, "Obiegi");
    ASSERT_EQ(odc.size(), 4);
    ASSERT_EQ(obi.size(), 3);
    for (const QStringList* t : {&odc, &obi}) {
        EXPECT_TRUE((*t)[0].startsWith("<tr><th>"));
        for (int i = 1; i < t->size(); ++i) EXPECT_TRUE((*t)[i].startsWith("<tr><td>") && (*t)[i].endsWith("</tr>"));
    }
    const QStringList h = Komorki(odc[0]);
    ASSERT_EQ(h.size(), 19);
    EXPECT_EQ(h[2], "Q [m³/h]");
    EXPECT_EQ(h[3], "q_real bez reg. [m³/h]");
    EXPECT_EQ(h[17], "Δp razem [kPa]");
    EXPECT_EQ(Komorki(obi[0]).size(), 11);
    const QStringList s1 = Komorki(odc[1]);
    EXPECT_EQ(s1[1], "1–2");
    EXPECT_TRUE(QRegularExpression("^-?\\d+,\\d\\d$").match(s1[17]).hasMatch()) << s1[17].toStdString();
    EXPECT_EQ(Komorki(obi[1])[0], "węzeł 3");

    // A browser reads it as one document with the sections in order.
    QTextDocument doc;
    doc.setHtml(tekst);
    const QString czysty = doc.toPlainText();
    EXPECT_LT(czysty.indexOf("Założenia"), czysty.indexOf("Odcinki"));
    EXPECT_LT(czysty.indexOf("Odcinki"), czysty.indexOf("Obiegi"));
    EXPECT_TRUE(czysty.contains("Zestawienie materiału"));

    // A closed loop prints "-" in both hydrostatic columns.
    UkladOtwarty = false;
    ASSERT_TRUE(ObliczInstalacje());
    const QStringList zamk = Strona();
    EXPECT_EQ(Komorki(Tabela(zamk, "Odcinki")[1])[16], "-");
    EXPECT_EQ(Komorki(Tabela(zamk, "Obiegi")[1])[3], "-");
    EXPECT_TRUE(zamk.contains("<div><b>Układ:</b> zamknięty (obieg)</div>"));
}

TEST_F(Report, NothingWrittenWithoutAReport)
{
    // An empty drawing.
    EXPECT_FALSE(ZapiszRaportRV(Sciezka("pusty.html")));
    EXPECT_FALSE(QFile::exists(Sciezka("pusty.html")));
    // Stale results whose calculation fails (a lone point beside the network).
    Siec();
    Wezel(50, 50);
    EXPECT_FALSE(ZapiszRaportRV(Sciezka("zle.html")));
    EXPECT_FALSE(QFile::exists(Sciezka("zle.html")));
    // Stale results that calculate are calculated first.
    Model = TModelRV{};
    Siec();
    EXPECT_TRUE(ZapiszRaportRV(Sciezka("ok.html")));
    EXPECT_TRUE(InstalacjaPoliczona);

    // A write that fails leaves the old file whole and the view as it was.
    {
        QFile stary(Sciezka("stary.html"));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("old report");
    }
    bool zapisany = true;
    {
        testhelpers::LimitRozmiaruPliku limit(1000);
        ASSERT_TRUE(limit.ok());
        zapisany = ZapiszRaportRV(Sciezka("stary.html"));
    }
    EXPECT_FALSE(zapisany);
    QFile stary(Sciezka("stary.html"));
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), "old report");
    EXPECT_FALSE(ZapiszRaportRV(dir.path()));   // a folder in the way
    EXPECT_DOUBLE_EQ(ZoomWidoku, 1.25);
    EXPECT_EQ(OffsetXWidoku, 77);
    EXPECT_EQ(OffsetYWidoku, 333);
}

TEST_F(Report, EscapingAndRows)
{
    EXPECT_EQ(KodujHTML("A<B&C>\"q\""), "A&lt;B&amp;C&gt;\"q\"");
    EXPECT_EQ(KodujHTML("&lt;"), "&amp;lt;");
    QStringList l;
    DodajWierszTabeli(l, {"a<b", "1"}, false);
    DodajWierszTabeli(l, {"H&"}, true);
    EXPECT_EQ(l, (QStringList{"<tr><td>a&lt;b</td><td>1</td></tr>", "<tr><th>H&amp;</th></tr>"}));
}

// One model change per case, on a small hand-set result; each expects a text
// in the page (or its absence).
TEST_F(Report, ItemsAndCellsFollowTheModel)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void()> ustaw;
        QStringList sa, niema;
    };
    const auto zrodlo = [] { return 0; };
    const auto odbiornik = [] { return 1; };
    const Przypadek przypadki[] = {
        {"gas at normal conditions",
         [] {
             GestoscPlynu = 1.2;
             GestoscNormalna = 1.29;
             WarunkiPrzeplywuGazu = 1;
             CisnienieAtmosferyczne = 101330;
             CisnienieRoboczeGazu = 350000;
             TemperaturaCzynnika = 20;
         },
         {"<tr><th>Odcinek</th><th>Węzły</th><th>Qn [Nm³/h]</th><th>Q [m³/h]</th><th>q_real bez reg. [Nm³/h]</th>",
          "<tr><th>Odbiornik / odpływ</th><th>Qn [Nm³/h]</th><th>Q [m³/h]</th>", "<div><b>Gaz:</b> ciśnienie robocze 350000 Pa",
          "0,2409 m³/h rzecz.;  1 m³/h rzecz. = 4,1504 Nm³/h</div>"},
         {}},
        {"both criteria off",
         [] { KryteriumR = KryteriumPredkosci = false; },
         {"<div style=\"color:#c60\"><b>Dobór przekrojów:</b> WYŁĄCZONY"},
         {"Kryterium R", "v maks", "Kryterium prędkości"}},
        {"both criteria on", [] {}, {"<div><b>Kryterium R:</b> 150 Pa/m</div>", "<div><b>v maks (sieć / podejście):</b> 6,0 / 3,0 m/s</div>"}, {"Dobór przekrojów"}},
        {"passive source 1 Pa short",
         [&] {
             Wezly[zrodlo()].TypZr = tzZbiornik;
             BrakCisnienia = 1;
         },
         {"<div><b>Ciśnienie źródła pasywnego:</b> wystarcza</div>", " (pasywne)</div>"},
         {"BRAKUJE", "Wymagane ciśnienie źródła"}},
        {"passive source 2 Pa short",
         [&] {
             Wezly[zrodlo()].TypZr = tzZbiornik;
             BrakCisnienia = 2;
         },
         {"<div style=\"color:#c00\"><b>BRAKUJE ciśnienia:</b> 0,00 kPa</div>"},
         {"wystarcza"}},
        {"natural flow below", [&] { Wezly[odbiornik()].QNat = 95; }, {"<td>95,0 (-5%)</td></tr>"}, {}},
        {"natural flow equal", [&] { Wezly[odbiornik()].QNat = 100; }, {"<td>100,0 (+0%)</td></tr>"}, {}},
        {"escaped node name", [&] { Wezly[odbiornik()].Nazwa = "A<B&C"; }, {"<tr><td>węzeł 2 (A&lt;B&amp;C)</td>"}, {"A<B"}},
        {"governing and short heads",
         [] {
             for (double p : {0.4995, 0.498}) {
                 TWezelRV w;
                 w.Rodzaj = rwTryskacz;
                 w.Czynny = true;
                 w.Pmin = 0.5;
                 w.Pwyn = p;
                 w.KFactor = 80;
                 w.Qlmin = 60;
                 Wezly.append(w);
             }
         },
         {"<h2>Głowice tryskaczowe</h2><table>", "<td>miarodajna</td></tr>", "<td>ZA MAŁO</td></tr>",
          "<tr><td>RAZEM</td><td></td><td></td><td></td><td></td><td></td><td>zasilanie 0,000 bar</td><td>120,0</td><td>7,20 m³/h</td></tr>"},
         {}},
        {"thermal pass", [] { TermikaWlaczona = true; }, {"<h2>Bilans cieplny i izolacja</h2><table>", "<tr><td>1</td><td>1–2</td>"}, {}},
        {"English", [] { English(); }, {"<!DOCTYPE html><html lang=\"en\"><head>", "<h2>Segments</h2><table>"}, {}},
    };
    for (const Przypadek& p : przypadki) {
        Model = TModelRV{};
        core::InterfaceState::instance().setLanguageNumber(1);
        const int z = Wezel(0, 0, rwZrodlo), a = Wezel(5, 0, rwOdplyw, 100);
        Wezly[z].Numer = 1;
        Wezly[a].Numer = 2;
        Rura(z, a);
        Odcinki[0].Kier1do2 = true;
        Odcinki[0].Q = 100;
        TSciezkaRV c;
        c.Lisc = a;
        c.Q = 100;
        Sciezki = {c};
        p.ustaw();
        const QString strona = Strona().join("\n");
        for (const QString& t : p.sa) EXPECT_TRUE(strona.contains(t)) << p.nazwa << ": " << t.toStdString();
        for (const QString& t : p.niema) EXPECT_FALSE(strona.contains(t)) << p.nazwa << ": " << t.toStdString();
    }
}

TEST_F(Report, SectionsOnlyWhenTheyApply)
{
    const int z = Wezel(0, 0, rwZrodlo), a = Wezel(5, 0, rwOdplyw, 1);
    Rura(z, a);
    const QStringList krotka = Strona();
    EXPECT_EQ(Naglowki(krotka), (QStringList{"Założenia", "Schemat instalacji (aksonometria)", "Odcinki", "Obiegi"}));
    EXPECT_TRUE(krotka.last() == "</body></html>");
    EXPECT_TRUE(krotka[krotka.size() - 2].startsWith("<div class=\"uw\">Opory liniowe wg Darcy-Weisbacha"));
    EXPECT_TRUE(krotka.contains("<img class=\"rys\" alt=\"schemat\" src=\"data:image/png;base64,QUJD\">"));
    EXPECT_TRUE(krotka.contains("<div class=\"pod\">VY-GRAF · RUROVIA · 2026-01-02 03:04</div>"));

    TPozZest rura{"Rury", "Rura", "Ø20", "m", 12.345};
    TPozZest kolano{"Kształtki", "Kolano", "Ø20", "szt.", 3};
    const QStringList pelna = Strona({rura, kolano});
    EXPECT_EQ(Naglowki(pelna).last(), "Zestawienie materiału");
    const QStringList zest = Tabela(pelna, "Zestawienie materiału");
    ASSERT_EQ(zest.size(), 3);
    EXPECT_EQ(Komorki(zest[1]), (QStringList{"Rury", "Rura", "Ø20", "12,35", "m"}));
    EXPECT_EQ(Komorki(zest[2])[3], "3");
}

}  // namespace
