// Speed of the knowledge files behind every model request: the passage search
// over a folder of about 200 files and 5 MB of text already in the cache (the
// cost each request pays), and the first reading of a set of PDFs with Flate
// streams (the cost of a fresh folder).
#include "assistant/knowledge/knowledge_files.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

const char* const kSlowa[] = {"kanal", "przewod", "wentylator", "nagrzewnica", "chlodnica", "filtr", "przepustnica",
                              "tlumik", "anemostat", "kratka", "strumien", "powietrza", "temperatura", "wilgotnosc",
                              "cisnienie", "norma", "projekt", "instalacja", "budynek"};

QByteArray Tekst(int bajty, unsigned ziarno)
{
    QByteArray t;
    t.reserve(bajty + 32);
    while (t.size() < bajty) {
        ziarno = ziarno * 1103515245u + 12345u;
        t += kSlowa[(ziarno >> 16) % std::size(kSlowa)];
        t += (ziarno & 0x300) ? ' ' : '\n';
    }
    return t;
}

void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly)) f.write(dane);
}

// The test command's single run under the sanitizers only needs to see the
// routines work: a tenth of the folder there.
int Ile(int n) { return std::getenv("VY_BENCH_SMOKE") ? std::max(1, n / 10) : n; }

// A folder beside the "program" (the data folder the paths routine is told).
struct Folder {
    QTemporaryDir katalog;
    QByteArray stary = qgetenv("VYGRAF_DATA");
    Folder() { qputenv("VYGRAF_DATA", katalog.path().toUtf8()); }
    ~Folder()
    {
        assistant::UstawCzytnikWiedzy({});
        qputenv("VYGRAF_DATA", stary);
    }
};

void BM_SzukanieWPamieci(benchmark::State& state)
{
    Folder f;
    const QString folder = assistant::FolderWiedzy();
    for (int i = 0; i < Ile(200); ++i) Zapisz(folder + QStringLiteral("plik%1.txt").arg(i), Tekst(25000, unsigned(i)));
    assistant::UstawCzytnikWiedzy({});
    assistant::WiedzaSzukaj(QStringLiteral("kanal"), 3);  // the first reading fills the cache
    for (auto _ : state)
        benchmark::DoNotOptimize(assistant::WiedzaSzukaj(QStringLiteral("dobierz nagrzewnice i tlumik do kanalu"), 3));
}

void BM_PierwszeCzytaniePdf(benchmark::State& state)
{
    Folder f;
    const QString folder = assistant::FolderWiedzy();
    for (int i = 0; i < Ile(20); ++i) {
        QByteArray pdf = "%PDF-1.4\n";
        for (int s = 0; s < 10; ++s) {
            const QByteArray tresc = "BT (" + Tekst(20000, unsigned(100 * i + s)) + ") Tj ET";
            pdf += "stream\r\n" + qCompress(tresc).mid(4) + "\nendstream\n";
        }
        Zapisz(folder + QStringLiteral("dok%1.pdf").arg(i), pdf);
    }
    std::atomic_bool anuluj{false};
    for (auto _ : state) {
        assistant::WyczyscPamiecWiedzy();
        assistant::WczytajPlikiWiedzy({}, anuluj);
    }
}

}  // namespace

BENCHMARK(BM_SzukanieWPamieci)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PierwszeCzytaniePdf)->Unit(benchmark::kMillisecond);
