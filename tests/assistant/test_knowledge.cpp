// The assistant's memory facts and knowledge files: the facts as the store keeps
// them, the passage search, the three readers on hostile and ordinary files, and
// the run's text cache. Each table row is a fault it would catch.
#include "assistant/knowledge/knowledge_files.h"
#include "assistant/knowledge/memory.h"
#include "platform/settings_store.h"
#include "platform_archive/zip_maker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace assistant;

class Knowledge : public ::testing::Test {
protected:
    void SetUp() override
    {
        staryFolder = qgetenv("VYGRAF_DATA");
        qputenv("VYGRAF_DATA", folder.path().toUtf8());
        platform::SetSettingsFolders(folder.path() + QStringLiteral("/user"), folder.path() + QStringLiteral("/machine"));
        UstawCzytnikWiedzy({});
    }
    void TearDown() override
    {
        UstawCzytnikWiedzy({});
        platform::SetSettingsFolders(QString(), QString());
        qputenv("VYGRAF_DATA", staryFolder);
    }
    QString plik(const QString& nazwa, const QByteArray& dane)
    {
        const QString sciezka = FolderWiedzy() + nazwa;
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dane);
        return sciezka;
    }
    QString docx(const QByteArray& xml, const char* wpis = "word/document.xml")
    {
        const QString z = folder.filePath(QStringLiteral("d.docx"));
        EXPECT_TRUE(testzip::Utworz(z, {{QString::fromLatin1(wpis), xml}}));
        QFile f(z);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return TekstZDanych(f.readAll(), QStringLiteral("docx"));
    }
    // A window of 80 pieces: `ile` times `slowo`, the rest `wypelniacz`.
    static QByteArray okno(const char* slowo, int ile, const char* wypelniacz)
    {
        QByteArrayList kawalki;
        for (int i = 0; i < 80; ++i) kawalki << (i < ile ? slowo : wypelniacz);
        return kawalki.join(' ');
    }

    QTemporaryDir folder;
    QByteArray staryFolder;
};

TEST_F(Knowledge, MemoryFacts)
{
    EXPECT_EQ(PamiecWszystko(), QString());  // no key yet
    PamiecZapisz(QStringLiteral(" jednostki "), QStringLiteral("SI"));
    PamiecZapisz(QStringLiteral("klimat"), QStringLiteral("Gdansk"));
    PamiecZapisz(QStringLiteral("Klimat"), QStringLiteral("Krakow"));  // the same fact
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("jednostki: SI; klimat: Krakow"));
    PamiecUsun(QStringLiteral("nieznany"));
    PamiecZapisz(QStringLiteral(""), QStringLiteral("nic"));
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("jednostki: SI; klimat: Krakow"));
    PamiecZapisz(QStringLiteral("klimat"), QStringLiteral("  "));  // a blank text forgets
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("jednostki: SI"));

    PamiecZapisz(QStringLiteral("a/b"), QStringLiteral("50%"));
    PamiecZapisz(QStringLiteral("c\\d"), QStringLiteral("x"));
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("a/b: 50%; c\\d: x; jednostki: SI"));
    PamiecUsun(QStringLiteral("A/B"));
    EXPECT_EQ(PamiecWszystko(), QStringLiteral("c\\d: x; jednostki: SI"));

    // Bounded: a fact's name and text when stored, the joined text when read.
    PamiecZapisz(QString(100, u'n'), QString(600, u't'));
    platform::SettingsStore s;
    ASSERT_TRUE(s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\ASYSTENT_PAMIEC")));
    EXPECT_EQ(s.ReadString(QString(64, u'n')), QString(500, u't'));
    s.CloseKey();
    for (int i = 0; i < 20; ++i) PamiecZapisz(QStringLiteral("f%1").arg(i, 2, 10, QChar(u'0')), QString(500, u'x'));
    const QString wszystko = PamiecWszystko();
    EXPECT_GT(wszystko.size(), MaksPamieci);
    EXPECT_LT(wszystko.size(), MaksPamieci + 600);
}

// The folder the start makes for the user: beside the program, with its
// separator; a second call keeps what the user put there.
TEST_F(Knowledge, FolderIsCreatedBesideTheProgram)
{
    const QString wiedza = QDir(folder.path()).filePath(QStringLiteral("wiedza"));
    ASSERT_FALSE(QDir(wiedza).exists());
    EXPECT_EQ(FolderWiedzy(), QDir::toNativeSeparators(wiedza) + QDir::separator());
    EXPECT_TRUE(QDir(wiedza).exists());
    plik(QStringLiteral("norma.txt"), "kanal");
    EXPECT_EQ(FolderWiedzy(), QDir::toNativeSeparators(wiedza) + QDir::separator());
    EXPECT_EQ(PlikiWiedzy(), QStringList{QDir(wiedza).filePath(QStringLiteral("norma.txt"))});
}

TEST_F(Knowledge, PassageSearch)
{
    EXPECT_EQ(WiedzaSzukaj(QStringLiteral("kanal"), 3), QString());  // no folder, nothing created
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("wiedza"))).exists());

    // Windows scoring 5, 5, 7, 1 in file order, then one holding "kanalowy" twice.
    plik(QStringLiteral("norma.txt"), okno("kanal", 5, "aa") + ' ' + okno("kanal", 5, "bb") + ' '
                                          + okno("kanal", 7, "cc") + ' ' + okno("kanal", 1, "dd") + ' '
                                          + okno("kanalowy", 2, "ee"));
    const QString wynik = WiedzaSzukaj(QStringLiteral("Kanal?"), 3);
    const QStringList linie = wynik.split(u'\n');
    ASSERT_EQ(linie.size(), 4) << wynik.toStdString();
    EXPECT_EQ(linie[0], QStringLiteral("[norma.txt] ") + QString::fromLatin1(okno("kanal", 7, "cc")));
    EXPECT_TRUE(linie[1].endsWith(u"aa"));
    EXPECT_TRUE(linie[2].endsWith(u"bb"));
    EXPECT_EQ(linie[3], QString());
    EXPECT_EQ(WiedzaSzukaj(QStringLiteral("kanal"), 0).count(u'\n'), 3);  // n <= 0 means 3
    // "kanal" counts inside "kanalowy", twice in the window holding it twice: ahead of the 1.
    EXPECT_TRUE(WiedzaSzukaj(QStringLiteral("kanal"), 5).split(u'\n').value(3).endsWith(u"ee"));

    struct Case {
        const char* pytanie;
        int linii;  // result lines
    } cases[] = {
        {"a to do", 0},            // words of 1-2 letters only
        {"kanalowy", 1},           // only the window holding it: a window scoring 0 is never listed
        {"kanalowy kanalowy", 1},  // a repeated query word counts again
        {"zzz", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WiedzaSzukaj(QString::fromLatin1(c.pytanie), 5).count(u'\n'), c.linii) << c.pytanie;

    // ".TXT" counts; a file in a sub-folder or of another kind does not.
    plik(QStringLiteral("B.TXT"), "kanalowy przewod, kanalowy");
    plik(QStringLiteral("sub/c.txt"), okno("kanal", 80, "x"));
    plik(QStringLiteral("d.doc"), okno("kanal", 80, "x"));
    EXPECT_EQ(WiedzaSzukaj(QStringLiteral("kanal"), 5).split(u'\n').filter(QStringLiteral("[B.TXT] ")),
              QStringList{QStringLiteral("[B.TXT] kanalowy przewod, kanalowy")});
    EXPECT_EQ(WiedzaSzukaj(QStringLiteral("przewod kanal"), 1), QStringLiteral("[norma.txt] ") + QString::fromLatin1(okno("kanal", 7, "cc")) + u'\n');
    EXPECT_EQ(PlikiWiedzy().size(), 2);
}

TEST_F(Knowledge, Readers)
{
    // .docx
    EXPECT_EQ(docx("<w:document><w:body><w:p><w:r><w:t>Ala &amp;lt; kot &quot;x&quot;</w:t></w:r></w:p>"
                   "<w:p><w:t>drugi</w:t><w:br/><w:t>trzeci &apos;</w:t></w:p></w:body></w:document>"),
              QStringLiteral("Ala &lt; kot \"x\"\ndrugi\ntrzeci '\n"));
    EXPECT_EQ(docx("<w:p>tekst</w:p>", "word/other.xml"), QString());
    // A document past its 32 MB cap gives what came before the cap.
    {
        QByteArray duzy = "<w:p>poczatek</w:p>";
        duzy += QByteArray(MaksDokumentuDocx, 'x');
        duzy += "<w:p>koniec</w:p>";
        const QString t = docx(duzy);
        EXPECT_TRUE(t.startsWith(u"poczatek\nxxx"));
        EXPECT_FALSE(t.contains(u"koniec"));
        EXPECT_EQ(t.size(), MaksDokumentuDocx - 19 + 9);  // the cap, its first paragraph ending in one line end
    }
    EXPECT_EQ(TekstZDanych("PK\x03\x04 broken", QStringLiteral("docx")), QString());

    // .pdf
    const QByteArray zlib = qCompress(QByteArray("BT (Zlib) Tj (text) Tj ET")).mid(4);  // without Qt's length prefix
    struct Pdf {
        QByteArray dane;
        const char* tekst;
    } pdfy[] = {
        {"%PDF-1.4\n1 0 obj\nstream\r\nBT (Hello) Tj ET\nendstream\nendobj", "Hello \n"},
        {"stream\n" + zlib + "\nendstream stream\nBT (a\\)b (c)) Tj\nendstream", "Zlib text \na)b (c) \n"},
        {"stream\nno strings here\nendstream stream\n(x", ""},
        {"stream\r\n(unterminated)", ""},
    };
    for (const Pdf& p : pdfy) EXPECT_EQ(TekstZDanych(p.dane, QStringLiteral("pdf")), QString::fromLatin1(p.tekst)) << p.dane.toStdString();

    // A small stream that inflates far past the cap ends there.
    QByteArray wielki;
    wielki.reserve(24 << 20);
    while (wielki.size() < (24 << 20)) wielki += "(ab)";
    const QByteArray bomba = "stream\n" + qCompress(wielki, 9).mid(4) + "\nendstream";
    ASSERT_LT(bomba.size(), 200000);
    const QString z_bomby = TekstZDanych(bomba, QStringLiteral("pdf"));
    EXPECT_EQ(z_bomby.size(), (MaksStrumieniaPdf / 4) * 3 + 1);  // "ab " per string up to the cap, then LF

    // .txt
    struct Txt {
        QByteArray dane;
        QString tekst;
    } txty[] = {
        {QByteArray("\xFF\xFE", 2) + QByteArray("z\0\x42\x01", 4), QStringLiteral("zł")},
        {QByteArray("\xFE\xFF", 2) + QByteArray("\0z\x01\x42", 4), QStringLiteral("zł")},
        {"\xEF\xBB\xBFza\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", QStringLiteral("zażółć")},
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", QStringLiteral("zażółć")},
        {"\xB3\xF3\xBF", QStringLiteral("łóż")},  // Windows-1250
    };
    for (const Txt& t : txty) EXPECT_EQ(TekstZDanych(t.dane, QStringLiteral("txt")), t.tekst);
    EXPECT_EQ(TekstZDanych("text", QStringLiteral("rtf")), QString());

    // Files by extension in any case; a file over the size limit is skipped.
    EXPECT_EQ(TekstZPliku(plik(QStringLiteral("A.TxT"), "tekst")), QStringLiteral("tekst"));
    EXPECT_EQ(TekstZPliku(FolderWiedzy() + QStringLiteral("brak.txt")), QString());
    QFile duzy(plik(QStringLiteral("duzy.txt"), "x"));
    ASSERT_TRUE(duzy.resize(MaksPlikuWiedzy + 1));
    EXPECT_EQ(TekstZPliku(duzy.fileName()), QString());
}

TEST_F(Knowledge, TextCache)
{
    QStringList czytane;
    UstawCzytnikWiedzy([&czytane](const QString& s) {
        czytane << QFileInfo(s).fileName();
        return TekstZPliku(s);
    });
    const QString a = plik(QStringLiteral("a.txt"), "kanal");
    plik(QStringLiteral("b.txt"), "rura");
    EXPECT_FALSE(WiedzaSzukaj(QStringLiteral("kanal"), 3).isEmpty());
    EXPECT_FALSE(WiedzaSzukaj(QStringLiteral("kanal"), 3).isEmpty());
    EXPECT_EQ(czytane, (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(IleOdczytowWiedzy(), 2);

    plik(QStringLiteral("a.txt"), "kanal kanal");  // a new size
    WiedzaSzukaj(QStringLiteral("kanal"), 3);
    EXPECT_EQ(czytane.size(), 3);
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    WiedzaSzukaj(QStringLiteral("kanal"), 3);  // a new time
    EXPECT_EQ(czytane, (QStringList{"a.txt", "b.txt", "a.txt", "a.txt"}));

    // A stopped first reading keeps what it read.
    plik(QStringLiteral("c.txt"), "c");
    plik(QStringLiteral("d.txt"), "d");
    std::atomic_bool anuluj{false};
    QList<int> postep;
    WczytajPlikiWiedzy([&](int n, int wszystkie) {
        postep << n << wszystkie;
        if (n == 1) anuluj = true;  // Esc while the first file was read
    }, anuluj);
    EXPECT_EQ(postep, (QList<int>{0, 2, 1, 2}));
    EXPECT_EQ(NieprzeczytanePlikiWiedzy(), QStringList{FolderWiedzy() + QStringLiteral("d.txt")});
    {
        TZapytanieBezWiedzy bez;
        EXPECT_EQ(WiedzaSzukaj(QStringLiteral("kanal"), 3), QString());
    }
    EXPECT_EQ(czytane.last(), QStringLiteral("c.txt"));
}

}  // namespace
