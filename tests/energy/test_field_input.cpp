// Numeric fields, field names in messages, the error report and the location lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "climate/climate_package.h"
#include "energy/field_input.h"
#include "energy_fixture.h"

using namespace energy;
using energytest::TekstZNumerem;

namespace {

// The object name is fixed to Edit7, so a test can tell a message that uses the hint from one that
// falls back on the name.
TPoleEdycji Pole(const char* tekst, const char* hint = "")
{
    return TPoleEdycji{QStringLiteral("Edit7"), QString::fromUtf8(tekst), QString::fromUtf8(hint)};
}

}  // namespace

TEST(FieldInput, ReadsEitherDecimalPoint)
{
    struct Wiersz { const char* tekst; double wartosc; };
    // Outer blanks and an exponent are accepted: "  -3 " reads as -3 and "1E3" as 1000.
    const Wiersz wiersze[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"  -3 ", -3}, {"1E3", 1000}, {"0,05", 0.05}};
    for (const Wiersz& w : wiersze) {
        const TPoleEdycji p = Pole(w.tekst);
        EXPECT_DOUBLE_EQ(WartoscPola(&p, TekstZNumerem), w.wartosc) << w.tekst;
    }
}

TEST(FieldInput, BadOrEmptyTextIsAFieldErrorNamingTheField)
{
    // A blank inside the digits is refused although blanks around them are not, so "1 000" fails
    // instead of reading as 1 or 1000.
    for (const char* zly : {"1 000", "12,5,1", "abc", "", "   "}) {
        const TPoleEdycji p = Pole(zly, "SPRAWNOSC");
        try {
            WartoscPola(&p, TekstZNumerem);
            ADD_FAILURE() << "accepted: " << zly;
        } catch (const EBladPola& e) {
            EXPECT_EQ(e.Pole, QStringLiteral("Edit7"));
            EXPECT_TRUE(e.Tresc().contains(QStringLiteral("SPRAWNOSC"))) << e.Tresc().toStdString();
            const bool pusty = QString::fromLatin1(zly).trimmed().isEmpty();
            EXPECT_TRUE(e.Tresc().startsWith(pusty ? QStringLiteral("[2588]") : QStringLiteral("[2589]")));
            if (!pusty) {
                EXPECT_TRUE(e.Tresc().contains(QStringLiteral("[2590]") + QString::fromLatin1(zly) + "\""));
            }
        }
    }
    // A null field has no name to report, so it must raise the general error. EBladPola is caught
    // first so that a field error cannot pass for it.
    try {
        WartoscPola(nullptr, TekstZNumerem);
        ADD_FAILURE();
    } catch (const EBladPola&) {
        ADD_FAILURE() << "no field, no field error";
    } catch (const EBladObliczen& e) {
        EXPECT_EQ(e.Tresc(), QStringLiteral("[2587]"));
    }
}

TEST(FieldInput, EmptyEndOfHeatingFieldNamesItsCaption)
{
    TForm21Model o;
    // Only the text is cleared; the caption expected below comes from the form model itself. The
    // exception keeps the object name Edit22 in Pole, while the message shows the caption.
    o.SetEditText(22, QString());
    try {
        WartoscPola(o.Edit(22), TekstZNumerem);
        ADD_FAILURE();
    } catch (const EBladPola& e) {
        EXPECT_EQ(e.Pole, QStringLiteral("Edit22"));
        EXPECT_EQ(e.Tresc(), QStringLiteral("[2588]TEMPERATURA KOŃCA PRACY NAGRZEWNICY POWIETRZA"));
    }
}

TEST(FieldInput, FieldNameIsTheTrimmedHintCutAtItsLineAndLength)
{
    const TPoleEdycji bezHintu = Pole("1");
    EXPECT_EQ(NazwaPola(&bezHintu, TekstZNumerem), QStringLiteral("Edit7"));
    const TPoleEdycji dwieLinie = Pole("1", "  PIERWSZA\r\nDRUGA");
    EXPECT_EQ(NazwaPola(&dwieLinie, TekstZNumerem), QStringLiteral("PIERWSZA"));
    // 71 characters is the shortest hint that gets cut: 67 are kept and three dots bring the
    // result to 70. The hint of exactly 70 below stays whole.
    const QString dlugi(71, QChar(u'A'));
    const TPoleEdycji p{QStringLiteral("Edit7"), QString(), dlugi};
    EXPECT_EQ(NazwaPola(&p, TekstZNumerem), QString(67, QChar(u'A')) + QStringLiteral("..."));
    const TPoleEdycji siedemdziesiat{QStringLiteral("Edit7"), QString(), QString(70, QChar(u'B'))};
    EXPECT_EQ(NazwaPola(&siedemdziesiat, TekstZNumerem).size(), 70);
    // Asking for the name of a null field gives a text and does not throw, unlike reading its
    // value.
    EXPECT_EQ(NazwaPola(nullptr, TekstZNumerem), QStringLiteral("[2586]"));
}

TEST(FieldInput, WholeNumbersRoundHalvesToEven)
{
    struct Wiersz { const char* tekst; int wartosc; };
    // The halves tell the rounding rules apart: rounding away from zero would give 3 for "2,5" and
    // -1 for "-0,5". "2.6" giving 3 rules out truncation.
    for (const Wiersz& w : {Wiersz{"1,5", 2}, Wiersz{"2,5", 2}, Wiersz{"2.6", 3}, Wiersz{"-0,5", 0}}) {
        const TPoleEdycji p = Pole(w.tekst);
        EXPECT_EQ(WartoscPolaCalkowita(&p, TekstZNumerem), w.wartosc) << w.tekst;
    }
}

TEST(FieldInput, ErrorReportNamesStageHourAndFailureClass)
{
    TStanObliczen stan;
    stan.EtapObliczen = QStringLiteral("obliczenia godzinowe");
    stan.GodzinaObliczen = 5;
    stan.LiczbaGodzinObliczen = 24;
    stan.Dzien = 3;
    stan.Miesiac = 1;
    // The report shows one decimal for T and none for RH, so -4.26 becomes "-4,3" and 80.5 becomes
    // "80", the half going to the even number.
    stan.T = -4.26;
    stan.RH = 80.5;
    const EBladObliczen e(QStringLiteral("EZeroDivide"), QStringLiteral("Floating point division by zero"));
    const TKomunikat k = RaportBleduPrzycisku(e, stan, TekstZNumerem);
    EXPECT_EQ(k.Tytul, QStringLiteral("VY GRAF - [2612]"));
    EXPECT_EQ(k.Ikona, TIkona::Ostrzezenie);
    // Linie holds the numbers of the text lines used; a division by zero opens with 2616.
    EXPECT_EQ(k.Linie.first(), 2616);
    EXPECT_TRUE(k.Tekst.startsWith(QStringLiteral("[2616]\r\n\r\n[2607]:    obliczenia godzinowe\r\n")));
    EXPECT_TRUE(k.Tekst.contains(QStringLiteral("[2609]: 5 z 24[2610] (: 3.1, -4,3 C, 80% RH)")))
        << k.Tekst.toStdString();
    EXPECT_TRUE(k.Tekst.contains(QStringLiteral("[2617]\r\n[2618]\r\n\r\n")));
    EXPECT_TRUE(k.Tekst.endsWith(QStringLiteral("[2611]: EZeroDivide: Floating point division by zero")));

    const EBladPola bp(QStringLiteral("Edit22"), QStringLiteral("x"));
    const TKomunikat kp = RaportBleduPrzycisku(bp, TStanObliczen{}, TekstZNumerem);
    EXPECT_TRUE(kp.Tekst.startsWith(QStringLiteral("[2613]Nieprawidlowa dana wejsciowa.\r\n\r\n\r\n[2611]")));
}

TEST(FieldInput, LocationListsFromThePackageFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir d(tmp.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("KLIMAT/POLSKA")));
    ASSERT_TRUE(d.mkpath(QStringLiteral("KLIMAT/PUSTY")));
    // The file stays empty, because the city list needs only its name.
    QFile f(d.filePath(QStringLiteral("KLIMAT/POLSKA/WARSZAWA.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    TForm21Model o;
    // An old entry shows whether a call replaces the list, appends to it or leaves it alone.
    o.ComboBox6Items << QStringLiteral("stary");
    WypelnijKraje21(QDir(tmp.path()).filePath(QStringLiteral("BRAK")), o);
    EXPECT_EQ(o.ComboBox6Items, QStringList{QStringLiteral("stary")});  // missing folder: unchanged
    WypelnijKraje21(climate::FolderPakietuKlimatu(tmp.path()), o);
    // Sorting keeps the check independent of the order in which the folders are listed. PUSTY
    // counts as a country although it holds no city file.
    o.ComboBox6Items.sort();
    EXPECT_EQ(o.ComboBox6Items, (QStringList{QStringLiteral("POLSKA"), QStringLiteral("PUSTY")}));
    o.ComboBox1 = QStringLiteral("KRAKOW");
    WypelnijMiasta21(d.filePath(QStringLiteral("KLIMAT/POLSKA")), o);
    EXPECT_EQ(o.ComboBox1Items, QStringList{QStringLiteral("WARSZAWA")});
    EXPECT_TRUE(o.ComboBox1.isEmpty());  // a city of the old list is no longer chosen
    // An existing folder without files empties the city list, whereas the missing country folder
    // above left its list unchanged.
    WypelnijMiasta21(d.filePath(QStringLiteral("KLIMAT/PUSTY")), o);
    EXPECT_TRUE(o.ComboBox1Items.isEmpty());
}
