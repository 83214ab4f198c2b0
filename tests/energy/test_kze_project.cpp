// The .kze project text: the writer's bytes and the parser's checks, over
// small files written here.
#include <gtest/gtest.h>

#include "energy/kze_project.h"

using namespace energy;

namespace {

// Zaznaczenia starts empty, so a check list line needs its marks set afterwards. The value is a
// QString because it may hold letters outside Latin-1, which the other three never do here.
TLiniaKZE Linia(const char* okno, const char* rodzaj, const char* nazwa, const QString& wartosc, bool stan = false)
{
    return TLiniaKZE{QString::fromLatin1(okno), QString::fromLatin1(rodzaj), QString::fromLatin1(nazwa), wartosc, stan, {}};
}

// A fatal assertion cannot be used in a function that returns a value, so after a failed parse the
// test goes on with whatever p holds. Callers therefore assert the sizes before they index.
TProjektKZE Czytaj(const QByteArray& b)
{
    TProjektKZE p;
    QString blad;
    EXPECT_TRUE(CzytajProjektKZE(b, p, &blad)) << blad.toStdString();
    return p;
}

}  // namespace

TEST(ProjektKZE, WriterBytesReadBack)
{
    static TTabelaKlimatu klimat{};
    // Hours are numbered from 1, so entry 0 is not used. The three zeros before the pressure are
    // not written to the file: H1 carries only month, day, hour, T, RH and P.
    klimat[1] = TGodzinaKlimatu21{1, 1, 1, 1, -3.5, 85, 0, 0, 0, 98700};
    klimat[2] = TGodzinaKlimatu21{2, 1, 1, 2, 0.125, 100, 0, 0, 0, 0};
    TDaneZapisuKZE d;
    d.Linie << Linia("Form21", "Edit", "Edit1", "1000") << Linia("Form21", "CheckBox", "CheckBox1", "", true)
            << Linia("Form21", "ComboBox", "ComboBox1", QString::fromUtf8("ŁÓDŹ")) << Linia("Form42", "Edit", "Edit26", "20");
    TLiniaKZE lista = Linia("Form21", "CheckListBox", "CheckListBox1", "");
    lista.Zaznaczenia = {false, true, false};
    d.Linie << lista;
    d.IleGodzin = 2;
    // The semicolon separates the fields of the Meta line, so the writer must turn it into a
    // comma; otherwise "B" would be read as the altitude.
    d.Lokalizacja = QStringLiteral("A;B");
    d.Wysokosc = 110.5;
    d.SrednieCisnienie = 99000;
    // Only the address is stored, so the table must outlive both calls of TekstPlikuKZE; being
    // static, it does.
    d.Klimat = &klimat;
    const QByteArray b = TekstPlikuKZE(d);
    EXPECT_FALSE(b.startsWith("\xEF\xBB\xBF"));
    // The literal is split before D because a hex escape takes in every hex digit that follows,
    // and \xD3D would be one escape.
    EXPECT_TRUE(b.contains("Form21:ComboBox:ComboBox1=\xA3\xD3""D\x8F\r\n"));  // Windows-1250
    EXPECT_TRUE(b.contains("Form21:CheckListBox:CheckListBox1=False,True,False\r\n"));
    EXPECT_TRUE(b.contains("Form21:Meta:Units=SI\r\nKlimat:Meta=2;A,B;110.5;99000;0\r\n"));
    EXPECT_TRUE(b.endsWith("Klimat:H1=1;1;1;-3.5;85;98700\r\nKlimat:H2=1;1;2;0.125;100;0\r\n"));
    // Equal counts mean that no line feed stands without a carriage return.
    EXPECT_EQ(b.count('\n'), b.count("\r\n"));

    const TProjektKZE p = Czytaj(b);
    ASSERT_EQ(p.Linie.size(), 5);
    EXPECT_EQ(p.Linie[2].Wartosc, QString::fromUtf8("ŁÓDŹ"));
    EXPECT_TRUE(p.Linie[1].Stan);
    EXPECT_EQ(p.Linie[4].Zaznaczenia, (QList<bool>{false, true, false}));
    EXPECT_EQ(p.Jednostki, "SI");
    ASSERT_TRUE(p.Meta);
    EXPECT_EQ(p.Meta->Lokalizacja, "A,B");
    EXPECT_EQ(p.Meta->Wysokosc, 110.5);
    ASSERT_EQ(p.Godziny.size(), 2);
    EXPECT_EQ(p.Godziny[0].T, -3.5);
    // X is not in the file; the reader derives it from T, RH and P. Since the expected value comes
    // from the same function, the next check rules out two zeros agreeing.
    EXPECT_NEAR(p.Godziny[0].X, WilgotnoscGodzinyKZE(-3.5, 85, 98700), 1e-15);
    EXPECT_GT(p.Godziny[0].X, 0.002);
    EXPECT_EQ(p.Godziny[1].X, 0);  // P 0

    // A text the code page cannot hold: the whole file in UTF-8 with its mark.
    d.Lokalizacja = QString::fromUtf8("São Paulo ✓");
    // The other fields of d are kept, so the second file differs from the first only in its place
    // name and units.
    d.IP = true;
    const QByteArray u = TekstPlikuKZE(d);
    EXPECT_TRUE(u.startsWith("\xEF\xBB\xBF"));
    const TProjektKZE q = Czytaj(u);
    EXPECT_EQ(q.Meta->Lokalizacja, QString::fromUtf8("São Paulo ✓"));
    EXPECT_EQ(q.Jednostki, "IP");
}

TEST(ProjektKZE, LinesOfTheReader)
{
    // The value starts after the first equals sign, so "12=5" survives. Form43, Memo, a line
    // without a value and lower-case form21 are skipped without an error, which leaves three
    // lines.
    const TProjektKZE p = Czytaj("Form21:Edit:Edit1=12=5\r\n"
                                 "Form43:Edit:Edit1=1\n"
                                 "Form21:Memo:Memo1=x\r"
                                 "Form21:Edit99999\r\n"
                                 "form21:Edit:Edit2=3\r\n"
                                 "Form21:CheckListBox:CheckListBox1=True,True\r\n"
                                 "Form41:RadioButton:RadioButton1=0\r\n"
                                 "Klimat:H0=1;1;1;5;50;100000\r\n"
                                 "Klimat:H8761=1;1;1;5;50;100000\r\n"
                                 "Klimat:h5=1;1;1;5;50;100000\r\n"
                                 "Klimat:H1=1;1;1;-3.5;85;98700\r\n"
                                 "Klimat:H8760=12;31;24;x\r\n"
                                 "Klimat:meta=0;X;;;1\r\n"
                                 "Klimat:Meta\r\n");
    ASSERT_EQ(p.Linie.size(), 3);
    EXPECT_EQ(p.Linie[0].Wartosc, "12=5");
    EXPECT_EQ(p.Linie[1].Zaznaczenia, (QList<bool>{true, true}));
    EXPECT_EQ(p.Linie[2].Okno, "Form41");
    EXPECT_FALSE(p.Linie[2].Stan);
    // H0 and H8761 lie outside the year and lower-case h5 is not recognised, so only H1 and H8760
    // remain. The word meta, in contrast, is accepted in lower case.
    ASSERT_EQ(p.Godziny.size(), 2);
    EXPECT_EQ(p.Godziny[0].Nr, 1);
    EXPECT_EQ((QList<double>{p.Godziny[0].T, p.Godziny[0].RH, p.Godziny[0].P}), (QList<double>{-3.5, 85, 98700}));
    EXPECT_EQ(p.Godziny[1].Nr, 8760);
    EXPECT_EQ(p.Godziny[1].Miesiac, 12);
    EXPECT_EQ(p.Godziny[1].T, 0);  // no number: 0
    ASSERT_TRUE(p.Meta);
    // The count in Meta is kept as read, 0 here, although two hours were parsed. The later Meta
    // line without a value does not wipe it.
    EXPECT_EQ(p.Meta->IleGodzin, 0);
    EXPECT_TRUE(p.Meta->CisnienieZKlimatu);
    // Without a Units line the field stays empty instead of defaulting to SI.
    EXPECT_TRUE(p.Jednostki.isEmpty());

    // A bad Boolean anywhere: nothing at all, the line named.
    TProjektKZE zly;
    QString blad;
    // The first line is valid, yet it must not reach zly: a caller never gets half a project.
    EXPECT_FALSE(CzytajProjektKZE("Form21:Edit:Edit1=5\r\nForm21:CheckBox:CheckBox1=Maybe\r\n", zly, &blad));
    EXPECT_TRUE(zly.Linie.isEmpty());
    EXPECT_TRUE(blad.contains("Form21:CheckBox:CheckBox1=Maybe")) << blad.toStdString();
    // One bad mark in a check list refuses the file as well, even after a good one.
    EXPECT_FALSE(CzytajProjektKZE("Form21:CheckListBox:CheckListBox2=True,tak\r\n", zly, &blad));
}
