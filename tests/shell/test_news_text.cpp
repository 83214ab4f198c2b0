// Version numbers, the news page from downloaded bytes and the download names.
#include "shell/news/news_text.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(NumerWersji, ThreePartsWeightedByThousands)
{
    // A valid version maps to major * 1000000 + minor * 1000 + patch, so 1.8.170 gives 1000000 +
    // 8000 + 170 = 1008170. A part above 999 has to be refused: 1.1000.0 would otherwise come out
    // as 2000000, the number of 2.0.0. Outer spaces are tolerated, but a missing, extra, empty,
    // signed or non-numeric part gives -1.
    const struct { const char* tekst; qint64 numer; } przypadki[] = {
        {"1.8.170", 1008170}, {"1.9.0", 1009000}, {" 2.0.0 ", 2000000}, {"999.999.999", 999999999},
        {"1.8.x", -1}, {"", -1}, {"1.8", -1}, {"1.8.170.1", -1}, {"1.1000.0", -1}, {"-1.2.3", -1},
        {"1..3", -1}, {"1.2.3 beta", -1}, {"\xEF\xBC\x91.2.3", -1},  // a full-width digit is no digit
    };
    for (const auto& p : przypadki) EXPECT_EQ(NumerWersji(QString::fromUtf8(p.tekst)), p.numer) << p.tekst;
}

TEST(NumerWersji, OnlyAStrictlyNewerRemoteVersionIsOffered)
{
    // The comparison is by number, not by text: 1.10.0 is 1010000 and beats 1.9.9 at 1009009,
    // although "1.10" sorts before "1.9" as a string. The last row matters because an unreadable
    // installed version is -1 as a number, and a plain greater-than would then offer 2.0.0.
    const struct { const char* zdalna; const char* zainstalowana; bool nowsza; } przypadki[] = {
        {"1.9.0", "1.8.170", true}, {"1.8.170", "1.8.170", false}, {"1.8.171", "1.8.170", true},
        {"1.10.0", "1.9.9", true}, {"1.9.9", "1.10.0", false}, {"1.8.x", "1.8.170", false}, {"", "1.8.170", false},
        {"2.0.0", "nonsense", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyNowszaWersja(p.zdalna, p.zainstalowana), p.nowsza) << p.zdalna << " vs " << p.zainstalowana;
}

TEST(LinieWersji, MarkAndLineEndsAndAtMostFive)
{
    // The literal is split after the mark because a hex escape takes every hex digit that follows
    // it, so the "1" of the version would be swallowed.
    EXPECT_EQ(LinieWersji("\xEF\xBB\xBF" "1.9.0\r\nhttps://x/setup.exe\r\n"),
              QStringList({"1.9.0", "https://x/setup.exe"}));
    // A lone CR and a lone LF each end a line. The empty line counts towards the five, which is
    // why "e" and "f" drop out.
    EXPECT_EQ(LinieWersji("a\rb\nc\n\nd\ne\nf\n"), QStringList({"a", "b", "c", "", "d"}));
    EXPECT_EQ(LinieWersji(""), QStringList({""})) << "an empty file has an empty first line";
}

TEST(StronaNowosci, FirstNonBlankCandidateElseTheEscapedText)
{
    // UTF-8 with and without its mark, and Windows-1250 bytes that are no UTF-8.
    EXPECT_EQ(TekstPlikuNowosci("\xEF\xBB\xBF<b>Zażółć</b>"), QString::fromUtf8("<b>Zażółć</b>"));
    // In code page 1250 the first letter is the byte 0xA3, which cannot start a UTF-8 sequence, so
    // the text has to be read by the fallback.
    EXPECT_EQ(TekstPlikuNowosci(platform::FromUnicode(QString::fromUtf8("Łódź"), 1250)), QString::fromUtf8("Łódź"));

    // The chosen candidate comes back exactly as it was, without the page frame that the fallback
    // text gets.
    EXPECT_EQ(StronaNowosci({" \r\n\t ", "<p>druga</p>"}, "x"), "<p>druga</p>");
    // A byte order mark followed by spaces still counts as blank, so neither candidate is usable
    // and the third text is wrapped in a page.
    const QString strona = StronaNowosci({"   ", "\xEF\xBB\xBF  "}, "a < b & c > d");
    EXPECT_TRUE(strona.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(strona.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(strona.contains(">a &lt; b &amp; c &gt; d</pre></body></html>")) << strona.toStdString();
    EXPECT_TRUE(strona.endsWith("</pre></body></html>"));
    // "&" first: an entity typed in the text stays visible as typed.
    EXPECT_EQ(UcieczkaHtml("&lt;"), "&amp;lt;");
}

TEST(NazwaPobranegoPliku, HeaderThenAddressAndAlwaysAPlainName)
{
    // Separators are treated differently by source. In a header name they become underscores, so
    // "../../etc/x" turns into ".._.._etc_x". An address is cut to its last part after the query
    // is dropped and the escapes decoded, so "b%5Cc.exe" becomes "b\c.exe" and then "c.exe". Names
    // that are empty, "." or ".." fall back to download.bin from either source.
    const struct { const char* naglowek; const char* adres; const char* nazwa; } przypadki[] = {
        {"attachment; filename=\"setup 2.exe\"", "https://h/x", "setup 2.exe"},
        {"attachment; filename=a:b.exe; size=1", "https://h/x", "a_b.exe"},
        {"attachment; FILENAME=\"..\"", "https://h/x", "download.bin"},
        {"attachment; filename=.", "https://h/x", "download.bin"},
        {"attachment; filename=\"../../etc/x\"", "https://h/x", ".._.._etc_x"},
        {"", "https://h/a/download?id=3", "download"},
        {"", "https://h/a/", "download.bin"},
        {"inline", "https://h/a/setup%20new.exe", "setup new.exe"},
        {"", "https://h/a/%2E%2E", "download.bin"},
        {"", "https://h/a/b%5Cc.exe?x=/y", "c.exe"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NazwaPobranegoPliku(p.naglowek, p.adres), QString::fromUtf8(p.nazwa)) << p.naglowek << " " << p.adres;
}

TEST(TrescZgloszenia, ContactLinesAfterAnEmptyLine)
{
    const QStringList en = LinieKontaktowe(false, "Jan", "j@x.pl", "123");
    EXPECT_EQ(en[1], "EMAIL ADRESS: j@x.pl");
    // The bare LF of the report becomes CRLF, and one empty line separates the text from the
    // contact lines.
    EXPECT_EQ(TrescZgloszenia("a\nb", en),
              "a\r\nb\r\n\r\nNAME AND SURNAME: Jan\r\nEMAIL ADRESS: j@x.pl\r\nPHONE NUMBER: 123\r\n");
    // An empty report adds no line of its own, so a single CRLF comes before the contact lines.
    // The true flag selects the Polish labels.
    EXPECT_EQ(TrescZgloszenia("", LinieKontaktowe(true, "Jan", "e", "t")),
              QString::fromUtf8("\r\nIMIĘ I NAZWISKO: Jan\r\nADRES EMAIL: e\r\nNUMER TELEFONU: t\r\n"));
    // Control characters are dropped, not replaced by spaces. Without its CR and LF the value can
    // no longer start a second mail header.
    EXPECT_EQ(BezZnakowSterujacych("a\r\nBcc: x@y\tz\x7f"), "aBcc: x@yz");
}
