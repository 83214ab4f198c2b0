/*
 * Extracts plain text from the .txt, .docx and .pdf files of the "wiedza" folder and finds the
 * passages that best match a question. A search lists the files, gets each text through
 * TekstWiedzy, scores windows of 80 pieces by how often the query words occur, and returns the
 * best ones with their file names. Texts are kept in one process-wide cache under a mutex, keyed
 * by path, size and modification time, so WczytajPlikiWiedzy can fill it ahead of a search. While
 * a TZapytanieBezWiedzy object lives, WiedzaSzukaj returns nothing.
 */
#include "assistant/knowledge/knowledge_files.h"

#include "platform/archive/zip_archive.h"
#include "platform/codepage.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringDecoder>

#include <zlib.h>

#include <vector>

namespace assistant {

namespace {

// ---- .txt -------------------------------------------------------------------

QString TekstTxt(const QByteArray& d)
{
    // The byte order marks are tested first because they settle the encoding, and they are cut off
    // so that they do not end up in the text.
    if (d.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(d.mid(3));
    if (d.startsWith("\xFF\xFE")) return QStringDecoder(QStringDecoder::Utf16LE).decode(d.mid(2));
    if (d.startsWith("\xFE\xFF")) return QStringDecoder(QStringDecoder::Utf16BE).decode(d.mid(2));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(d);
    // Without a mark, UTF-8 is tried before code page 1250. Polish letters in 1250 are single
    // bytes above 127, which seldom form valid UTF-8, so an error points to 1250; plain ASCII
    // reads the same both ways. The error state is known only after decoding.
    if (!utf8.hasError()) return tekst;
    return platform::ToUnicode(d, 1250);
}

// ---- .docx ------------------------------------------------------------------

QString TekstDocx(const QByteArray& d)
{
    platform::archive::ArchiwumZip zip;
    if (!zip.OtworzDane(d)) return {};
    for (const platform::archive::WpisZip& w : zip.Wpisy()) {
        // The body text of a .docx lies in this one entry; headers, footnotes and comments are
        // stored in others and are not read.
        if (w.nazwa != QLatin1String("word/document.xml")) continue;
        QByteArray xml;
        // A document past the cap gives what came before it.
        if (!zip.CzytajPoczatekWpisu(w.indeks, MaksDokumentuDocx, xml)) return {};
        QString s = QString::fromUtf8(xml);
        // Paragraph ends and line breaks become newlines before the tags are stripped; otherwise
        // the last word of one paragraph would run into the first of the next.
        s.replace(QLatin1String("</w:p>"), QLatin1String("\n"));
        s.replace(QLatin1String("<w:br/>"), QLatin1String("\n"));
        QString bezZnacznikow;
        bezZnacznikow.reserve(s.size());
        qsizetype i = 0;
        while (i < s.size()) {
            if (s[i] == u'<') {
                const qsizetype k = s.indexOf(u'>', i);
                if (k < 0) break;  // an unclosed tag runs to the end
                i = k + 1;
            } else {
                bezZnacznikow += s[i++];
            }
        }
        // Entities are decoded only after the tags are gone. Done earlier, a written "&lt;b&gt;"
        // would turn into "<b>" and be stripped as a tag.
        bezZnacznikow.replace(QLatin1String("&lt;"), QLatin1String("<"));
        bezZnacznikow.replace(QLatin1String("&gt;"), QLatin1String(">"));
        bezZnacznikow.replace(QLatin1String("&quot;"), QLatin1String("\""));
        bezZnacznikow.replace(QLatin1String("&apos;"), QLatin1String("'"));
        bezZnacznikow.replace(QLatin1String("&amp;"), QLatin1String("&"));  // last: each entity decoded once
        return bezZnacznikow;
    }
    return {};
}

// ---- .pdf -------------------------------------------------------------------

// The stream inflated as zlib data in blocks of 16384 bytes, up to the cap;
// what came before an error or the cap is kept.
QByteArray Rozpakuj(QByteArrayView dane)
{
    QByteArray wynik;
    if (dane.isEmpty()) return wynik;
    z_stream z{};
    // An empty result also tells TekstPdf that the data is not zlib, and it then reads the stream
    // as it stands.
    if (inflateInit(&z) != Z_OK) return wynik;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dane.data()));
    // zlib counts its input in a 32-bit unsigned field, so the length is limited before the cast.
    z.avail_in = static_cast<uInt>(std::min<qsizetype>(dane.size(), 0x7fffffff));
    char blok[16384];
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(blok);
        z.avail_out = sizeof blok;
        const int r = inflate(&z, Z_NO_FLUSH);
        const qsizetype ile = qsizetype(sizeof blok - z.avail_out);
        const qsizetype miejsce = MaksStrumieniaPdf - wynik.size();
        // The last block is cut to the room left, so the result never exceeds MaksStrumieniaPdf.
        wynik.append(blok, std::min(ile, miejsce));
        // The normal end, Z_STREAM_END, differs from Z_OK too and stops the loop like an error.
        // The last condition ends a stream cut short, where no input is left and nothing more
        // comes out.
        if (r != Z_OK || wynik.size() >= MaksStrumieniaPdf || (ile == 0 && z.avail_in == 0)) break;
    }
    inflateEnd(&z);
    return wynik;
}

// The literal strings of a content stream, each followed by a blank.
QByteArray NapisyLiteralne(QByteArrayView d)
{
    // Brackets nest inside a PDF string, so the depth is counted: "(a(b)c) Tj" gives "a(b)c ",
    // keeping the inner pair and dropping the operator. A string that is never closed is not
    // added.
    QByteArray wynik, biezacy;
    int glebokosc = 0;
    for (qsizetype i = 0; i < d.size(); ++i) {
        const char c = d[i];
        if (glebokosc == 0) {
            if (c == '(') {
                glebokosc = 1;
                biezacy.clear();
            }
            continue;
        }
        if (c == '\\') {
            // The byte after a backslash is taken as text, so an escaped bracket does not change
            // the depth.
            if (i + 1 < d.size()) biezacy += d[++i];
        } else if (c == '(') {
            ++glebokosc;
            biezacy += c;
        } else if (c == ')') {
            if (--glebokosc == 0) {
                wynik += biezacy;
                wynik += ' ';
            } else {
                biezacy += c;
            }
        } else {
            biezacy += c;
        }
    }
    return wynik;
}

QString TekstPdf(const QByteArray& d)
{
    QByteArray tekst;
    qsizetype poz = 0;
    // The cap is checked before each stream, so the last one added may carry the text past it.
    while (tekst.size() <= MaksTekstuPdf) {
        const qsizetype s = d.indexOf("stream", poz);
        if (s < 0) break;
        qsizetype start = s + 6;
        // The keyword is followed by CR LF or LF, which is not part of the data; left in, it would
        // stop zlib from recognising the header.
        if (start < d.size() && d[start] == '\r') ++start;
        if (start < d.size() && d[start] == '\n') ++start;
        const qsizetype koniec = d.indexOf("endstream", start);
        if (koniec < 0) break;
        const QByteArrayView surowe(d.constData() + start, koniec - start);
        const QByteArray rozpakowane = Rozpakuj(surowe);
        const QByteArray napisy = NapisyLiteralne(rozpakowane.isEmpty() ? surowe : QByteArrayView(rozpakowane));
        if (!napisy.trimmed().isEmpty()) {
            tekst += napisy;
            tekst += '\n';
        }
        // Skips the 9 letters of "endstream"; otherwise the "stream" inside it would be found as
        // the start of the next one.
        poz = koniec + 9;
    }
    return QString::fromLatin1(tekst);
}

QString SciezkaWiedzy() { return QDir(platform::ProgramFolder()).filePath(QStringLiteral("wiedza")); }

QString Rozszerzenie(const QString& sciezka) { return QFileInfo(sciezka).suffix().toLower(); }

bool JestPlikiemWiedzy(const QString& rozszerzenie)
{
    return rozszerzenie == u"txt" || rozszerzenie == u"docx" || rozszerzenie == u"pdf";
}

// ---- the cache ---------------------------------------------------------------

struct Pamiec {
    // Guards the three fields below; the functions that touch them take it first.
    QMutex zamek;
    QHash<QString, QString> teksty;
    int odczyty = 0;
    // When set, it replaces TekstZPliku as the source of the texts.
    std::function<QString(const QString&)> czytnik;
};

Pamiec& PamiecTekstow()
{
    static Pamiec p;
    return p;
}

// A file that is saved again gets a new key, so its old text is no longer found. The old entry
// stays in the table until the cache is cleared.
QString KluczPliku(const QString& sciezka)
{
    const QFileInfo f(sciezka);
    return sciezka + u'|' + QString::number(f.size()) + u'|'
           + f.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// A kept window of the search: where it lies in its file's text, and its score.
struct Okno {
    // The whole text of the file, not just the window. QString shares its data between copies, so
    // several windows of one file hold the text once.
    QString tekst, zrodlo;
    qsizetype od = 0, dlugosc = 0;
    int pkt = 0;
};

QStringList SlowaZapytania(const QString& pytanie)
{
    QStringList slowa;
    QString biezace;
    const auto dodaj = [&] {
        // Words under three characters are dropped. "Jaka jest RH w 2024?" gives "jaka", "jest"
        // and "2024". A repeated word stays in the list twice and so counts double.
        if (biezace.size() >= 3) slowa << biezace.toLower();
        biezace.clear();
    };
    for (const QChar c : pytanie) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u > 127) biezace += c;
        else dodaj();
    }
    dodaj();
    return slowa;
}

// Non-overlapping occurrences of `slowo` in `tekst`.
int Wystapienia(QStringView tekst, const QString& slowo)
{
    int n = 0;
    // Continues after the end of each hit, so "ana" is found once in "banana". The word must not
    // be empty, or the search would never advance; SlowaZapytania yields only words of three
    // characters or more.
    for (qsizetype i = tekst.indexOf(slowo); i >= 0; i = tekst.indexOf(slowo, i + slowo.size())) ++n;
    return n;
}

// The windows are 80 consecutive pieces of the text split at every blank, each
// piece followed by a blank: that is the stretch of the text from the window's
// first piece to the end of its last, plus a blank, which no query word holds.
// So the windows are scored where they lie, in the lower-cased text.
QString Szukaj(const QString& pytanie, int ile)
{
    if (ile <= 0) ile = 3;
    const QStringList pliki = PlikiWiedzy();
    const QStringList slowa = SlowaZapytania(pytanie);
    if (pliki.isEmpty() || slowa.isEmpty()) return {};
    std::vector<Okno> najlepsze;  // best first, at most `ile`
    for (const QString& plik : pliki) {
        QString tekst = TekstWiedzy(plik);
        if (tekst.trimmed().isEmpty()) continue;
        // Each line break is replaced by one blank, so pieces also end at line ends. CR LF leaves
        // two blanks, and the empty piece between them counts towards the 80.
        tekst.replace(u'\r', u' ').replace(u'\n', u' ');
        QString male = tekst;
        for (QChar& c : male) c = c.toLower();  // one character for one, so the places agree
        const QString zrodlo = QFileInfo(plik).fileName();
        qsizetype od = 0;
        for (;;) {
            // The end of the 80th piece from `od` (or of the text).
            qsizetype koniec = od;
            for (int k = 0; k < 80; ++k) {
                const qsizetype blank = tekst.indexOf(u' ', koniec);
                if (blank < 0) {
                    koniec = tekst.size();
                    break;
                }
                // The first 79 steps move past the blank, the 80th stops on it. With pieces of two
                // letters the window is 0 to 238, its closing blank is at 239, and the next window
                // starts at 240.
                koniec = k < 79 ? blank + 1 : blank;
            }
            const QStringView okno = QStringView(male).mid(od, koniec - od);
            int pkt = 0;
            // Hits inside longer words count too, so "fan" also scores in "fans".
            for (const QString& s : slowa) pkt += Wystapienia(okno, s);
            // Enters only above the lowest kept score; ties keep the earlier window ahead.
            bool wchodzi = true;
            // While there is room, any window with a hit gets a new slot at the end; one without
            // hits never takes a place.
            if (int(najlepsze.size()) < ile) {
                if (pkt > 0) najlepsze.push_back({});
                else wchodzi = false;
            } else if (pkt <= najlepsze.back().pkt) {
                wchodzi = false;
            }
            if (wchodzi) {
                // The last slot is either the fresh empty one or the weakest window, which is
                // given up. With 5, 3, 2 kept and a new score of 4, the 3 moves down over the 2
                // and the result is 5, 4, 3.
                qsizetype j = qsizetype(najlepsze.size()) - 1;
                while (j > 0 && najlepsze[size_t(j - 1)].pkt < pkt) {
                    najlepsze[size_t(j)] = najlepsze[size_t(j - 1)];
                    --j;
                }
                najlepsze[size_t(j)] = {tekst, zrodlo, od, koniec - od, pkt};
            }
            if (koniec >= tekst.size()) break;
            od = koniec + 1;
        }
    }
    QString wynik;
    for (const Okno& o : najlepsze)
        if (o.pkt > 0) wynik += u'[' + o.zrodlo + QStringLiteral("] ") + o.tekst.mid(o.od, o.dlugosc).trimmed() + u'\n';
    return wynik;
}

}  // namespace

// Unlike PlikiWiedzy, this creates the folder when it is missing. The returned path ends with a
// separator, so a file name can be appended directly.
QString FolderWiedzy()
{
    const QString folder = SciezkaWiedzy();
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

QStringList PlikiWiedzy()
{
    // Only listed: a search on a program without the folder leaves none behind.
    const QDir folder(SciezkaWiedzy());
    QStringList pliki;
    // Sorting by name fixes the order of the search, and with it which file wins between windows
    // of equal score.
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (JestPlikiemWiedzy(f.suffix().toLower())) pliki << f.absoluteFilePath();
    return pliki;
}

QString TekstZDanych(const QByteArray& dane, const QString& rozszerzenie)
{
    const QString r = rozszerzenie.toLower();
    if (r == u"txt") return TekstTxt(dane);
    if (r == u"docx") return TekstDocx(dane);
    if (r == u"pdf") return TekstPdf(dane);
    return {};
}

QString TekstZPliku(const QString& sciezka)
{
    const QString r = Rozszerzenie(sciezka);
    if (!JestPlikiemWiedzy(r)) return {};
    QFile f(sciezka);
    if (f.size() > MaksPlikuWiedzy || !f.open(QIODevice::ReadOnly)) return {};
    // Reads one byte more than allowed, so a file that grew after the size check is still noticed
    // and refused.
    const QByteArray dane = f.read(MaksPlikuWiedzy + 1);
    if (dane.size() > MaksPlikuWiedzy) return {};
    return TekstZDanych(dane, r);
}

QString TekstWiedzy(const QString& sciezka)
{
    Pamiec& p = PamiecTekstow();
    // The key is taken before the file is read. If the file changes meanwhile, the text is stored
    // under the old stamp and the next call reads it again.
    const QString klucz = KluczPliku(sciezka);
    std::function<QString(const QString&)> czytnik;
    {
        QMutexLocker l(&p.zamek);
        const auto it = p.teksty.constFind(klucz);
        if (it != p.teksty.constEnd()) return *it;
        // Copied under the lock, because UstawCzytnikWiedzy may replace the reader while this call
        // is using it.
        czytnik = p.czytnik;
    }
    // Read outside the lock: a slow file holds no other reader up.
    const QString tekst = czytnik ? czytnik(sciezka) : TekstZPliku(sciezka);
    QMutexLocker l(&p.zamek);
    // Two threads that miss the same file both read it; the later insert replaces the earlier and
    // both reads are counted. An empty text is stored as well, so a file without readable text is
    // not read again until it changes.
    p.teksty.insert(klucz, tekst);
    ++p.odczyty;
    return tekst;
}

bool WPamieciWiedzy(const QString& sciezka)
{
    Pamiec& p = PamiecTekstow();
    const QString klucz = KluczPliku(sciezka);
    QMutexLocker l(&p.zamek);
    return p.teksty.contains(klucz);
}

int IleOdczytowWiedzy()
{
    Pamiec& p = PamiecTekstow();
    QMutexLocker l(&p.zamek);
    return p.odczyty;
}

// A file changed since its last reading is listed again, because its key no longer matches.
QStringList NieprzeczytanePlikiWiedzy()
{
    QStringList wynik;
    for (const QString& plik : PlikiWiedzy())
        if (!WPamieciWiedzy(plik)) wynik << plik;
    return wynik;
}

void WczytajPlikiWiedzy(const std::function<void(int, int)>& postep, const std::atomic_bool& anuluj)
{
    const QStringList pliki = NieprzeczytanePlikiWiedzy();
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        // Called before each file with the number already done: for three files 0, 1 and 2 of 3.
        // The end is not reported.
        if (postep) postep(int(i), int(pliki.size()));
        // Cancelling takes effect between files; one already being read is finished and kept.
        if (anuluj.load()) return;
        // The returned text is not needed here; the call is made to fill the cache.
        TekstWiedzy(pliki[i]);
    }
}

void UstawCzytnikWiedzy(std::function<QString(const QString&)> czytnik)
{
    Pamiec& p = PamiecTekstow();
    QMutexLocker l(&p.zamek);
    p.czytnik = std::move(czytnik);
    // The kept texts came from the previous reader, so they are dropped and counting starts anew.
    p.teksty.clear();
    p.odczyty = 0;
}

void WyczyscPamiecWiedzy()
{
    Pamiec& p = PamiecTekstow();
    QMutexLocker l(&p.zamek);
    p.teksty.clear();
    p.odczyty = 0;
}

namespace {
// A counter rather than a flag, so that with overlapping objects the search stays off until the
// last one is destroyed. It is atomic because the objects and the searches may be on different
// threads.
std::atomic_int bezFragmentow{0};
}

TZapytanieBezWiedzy::TZapytanieBezWiedzy() { ++bezFragmentow; }
TZapytanieBezWiedzy::~TZapytanieBezWiedzy() { --bezFragmentow; }

QString WiedzaSzukaj(const QString& pytanie, int ile)
{
    if (bezFragmentow.load() > 0) return {};
    return Szukaj(pytanie, ile);
}

}  // namespace assistant
