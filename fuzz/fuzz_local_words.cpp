// A word-list file on any bytes: read beside the program, the record is usable
// exactly when the reader says so, and the parser runs with the lists it gave
// (their words become parts of regular expressions).
#include "assistant/local/local_parser.h"
#include "assistant/local/word_lists.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program's folder is a private folder of this run.
    static QTemporaryDir folder;
    static const bool ustawiony = folder.isValid() && qputenv("VYGRAF_DATA", QFile::encodeName(folder.path()));
    if (!ustawiony) std::abort();
    QFile plik(QDir(folder.path()).filePath(QStringLiteral("slowa_lokalne_xx.txt")));
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    plik.write(reinterpret_cast<const char*>(data), qint64(size));
    plik.close();

    assistant::TSlownik s;
    const bool wczytany = assistant::WczytajSlownikLokalny(QStringLiteral("xx"), s);
    if (wczytany != s.Wczytany || (wczytany && (s.Dobor.isEmpty() || s.Pomieszczenie.isEmpty()))) std::abort();

    // Through the cache: another language first, so the file is read again.
    assistant::SlownikJezyka(QStringLiteral("pl"), s);
    QString powod, komenda;
    assistant::RozbiorLokalny(QStringLiteral("dobierz centrale na zime, 2000 m3/h, straty 10 kw, pomieszczenie 20 c 40%"),
                              QStringLiteral("xx"), powod, komenda, false);
    if (powod.isEmpty() == komenda.isEmpty()) std::abort();
    return 0;
}
