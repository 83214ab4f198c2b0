#pragma once
// The knowledge folder: the user's own documents ("wiedza" beside the program;
// .txt, .docx, .pdf directly in it) read as text once per file version and run,
// and the passages of 80 words that share the most words with a request, which
// every model request carries with their file names.
//
// Every file is outside input. A file over 64 MB is skipped, one inflated PDF
// stream stops at 16 MB, the .docx document entry may inflate to 32 MB, and a
// PDF's text stops once it passes 400000 characters. Any failure gives empty
// text; nothing reaches the caller.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace assistant {

inline constexpr qint64 MaksPlikuWiedzy = 64LL << 20;
inline constexpr qint64 MaksStrumieniaPdf = 16LL << 20;
inline constexpr qint64 MaksDokumentuDocx = 32LL << 20;
inline constexpr qsizetype MaksTekstuPdf = 400000;

// The knowledge folder with a trailing separator; created when missing.
QString FolderWiedzy();
// The knowledge files: directly in the folder, ".txt", ".docx" or ".pdf" in any
// case, in name order, full paths; none while the folder does not exist.
QStringList PlikiWiedzy();

// The text of a knowledge file by its extension; empty for any other.
//   .txt  a BOM selects UTF-8 or UTF-16 LE/BE; without one UTF-8 when the bytes
//         are valid UTF-8, else Windows-1250
//   .docx the entry "word/document.xml": paragraphs and breaks as line feeds,
//         tags dropped, the five XML entities decoded once
//   .pdf  the literal strings of every stream (inflated when it is zlib data)
QString TekstZPliku(const QString& sciezka);
// The same for bytes held in memory; `rozszerzenie` is "txt", "docx" or "pdf".
QString TekstZDanych(const QByteArray& dane, const QString& rozszerzenie);

// The text cache of the run, keyed by path, size and last-write time: the text
// of a file read once, read again when it changed. Safe from any thread.
QString TekstWiedzy(const QString& sciezka);
// Whether the file's present version is in the cache.
bool WPamieciWiedzy(const QString& sciezka);
// How many files the cache has read this run (extractions, not lookups).
int IleOdczytowWiedzy();
// Reads into the cache every knowledge file not there yet, reporting (done,
// all) before each; stops between files once `anuluj` is set. The files read
// stay in the cache.
void WczytajPlikiWiedzy(const std::function<void(int, int)>& postep, const std::atomic_bool& anuluj);
// The files not in the cache yet.
QStringList NieprzeczytanePlikiWiedzy();

// The reader the cache uses (TekstZPliku); tests put a scripted one in, an
// empty function puts TekstZPliku back. Forget the cache too.
void UstawCzytnikWiedzy(std::function<QString(const QString&)> czytnik);
void WyczyscPamiecWiedzy();

// Up to `ile` passages (n <= 0: 3) of the cached texts best matching the
// request, best first, each "[file name] passage" + LF; empty when no file or
// no query word of 3 or more characters. Files not in the cache yet are read.
QString WiedzaSzukaj(const QString& pytanie, int ile);

// While one exists, WiedzaSzukaj gives nothing: the request goes without
// passages after the user cancelled the first reading of the files.
class TZapytanieBezWiedzy {
public:
    TZapytanieBezWiedzy();
    ~TZapytanieBezWiedzy();
    TZapytanieBezWiedzy(const TZapytanieBezWiedzy&) = delete;
    TZapytanieBezWiedzy& operator=(const TZapytanieBezWiedzy&) = delete;
};

}  // namespace assistant
