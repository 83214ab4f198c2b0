// CSV export of a result chart. Rows follow the first series' points; a series
// that skipped steps (the supply temperatures while no air is supplied) puts
// each value in the row of its own time, leaving the cells of the skipped
// steps empty, so no value is reported against another step's time.
#include "simulation/engine/result_csv.h"
#include "platform/save_file.h"
#include "simulation/engine/result_axis.h"

#include "platform/numtext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace simulation {

namespace {

QString Liczba(double v) { return numtext::FloatToStrFixed(v, 18, 6); }

QString Czas(double x, bool daty)
{
    if (!daty) return Liczba(x);
    return DataZOsi(x).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

QString TytulKolumnyCSV48(int indeks, const QStringList* tytuly, const SerieWykresuCSV& wykres)
{
    if (tytuly && indeks >= 0 && indeks < tytuly->size() && !tytuly->at(indeks).trimmed().isEmpty())
        return tytuly->at(indeks);
    const QString wlasny = indeks >= 0 && indeks < wykres.liczbaSerii() ? wykres.tytul(indeks).trimmed() : QString();
    return wlasny.isEmpty() ? QStringLiteral("Series%1").arg(indeks + 1) : wlasny;
}

QByteArray TrescCSV48(const SerieWykresuCSV& w, const QString& pierwszaKomorka, const QStringList* tytuly)
{
    const int ns = w.liczbaSerii();
    if (ns <= 0) return {};
    QString t;
    t += pierwszaKomorka;
    for (int s = 0; s < ns; ++s) t += u';' + TytulKolumnyCSV48(s, tytuly, w);
    t += QStringLiteral("\r\n");

    std::int64_t n = 0;
    std::vector<std::int64_t> ile(static_cast<std::size_t>(ns)), nastepny(static_cast<std::size_t>(ns), 0);
    for (int s = 0; s < ns; ++s) n = std::max(n, ile[std::size_t(s)] = w.liczbaPunktow(s));
    const std::int64_t n0 = ile[0];
    const bool daty = w.xDaty();
    QByteArray wynik("\xEF\xBB\xBF");
    wynik.reserve(qsizetype(n) * (ns + 1) * 12);
    wynik += t.toUtf8();
    for (std::int64_t i = 0; i < n; ++i) {
        t.clear();
        const double x = i < n0 ? w.x(0, i) : double(i);
        t += Czas(x, daty);
        for (int s = 0; s < ns; ++s) {
            t += u';';
            std::int64_t& p = nastepny[std::size_t(s)];
            if (i < n0) {
                // The next point of this series belongs here only when it has this row's time.
                if (p < ile[std::size_t(s)] && w.x(s, p) == x) t += Liczba(w.y(s, p++));
            } else if (i < ile[std::size_t(s)]) {
                t += Liczba(w.y(s, i));
            }
        }
        t += QStringLiteral("\r\n");
        wynik += t.toUtf8();
    }
    return wynik;
}

bool EksportujWykresCSV48(const SerieWykresuCSV* wykres, const QString& plik, const QString& pierwszaKomorka,
                          const QStringList* tytuly, QString* blad)
{
    if (!wykres || wykres->liczbaSerii() <= 0) return true;
    // The file goes to a shared folder under a fixed name: a link planted
    // there is taken away rather than written through.
    if (QFileInfo(plik).isSymLink() && !QFile::remove(plik)) {
        if (blad) *blad = QStringLiteral("Cannot replace the link \"%1\".").arg(plik);
        return false;
    }
    const QByteArray tresc = TrescCSV48(*wykres, pierwszaKomorka, tytuly);
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !platform::CommitSaveFile(f)) {
        if (blad) *blad = QStringLiteral("Cannot create file \"%1\". %2").arg(plik, f.errorString());
        return false;
    }
    return true;
}

}  // namespace simulation
