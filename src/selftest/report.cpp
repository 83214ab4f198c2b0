// Result files of the suites, built line by line and written once at the end.
#include "selftest/report.h"
#include "platform/save_file.h"

#include "platform/numtext.h"
#include "platform/paths.h"

#include <QDir>
#include <QSaveFile>

namespace selftest {

namespace {

// Collects the lines of a report in memory while Sprawdz counts the checks, and joins title,
// summary and body when Linie is called. Notices, group headers and plain lines leave the counts
// alone. Zapisz hands the lines to ZapiszPlikWyniku, which writes them in one go; SciezkaWyniku
// supplies a path, and its empty result makes that write return false.
const QString kWciecie = QStringLiteral("       ");  // as wide as "[OK]   " and "[BLAD] "

}  // namespace

TRaportZestawu::TRaportZestawu(const QString& tytul) : tytul_(tytul) {}

bool TRaportZestawu::Sprawdz(bool ok, const QString& opis, const QStringList& szczegoly)
{
    ++wszystkie_;
    if (ok) ++poprawne_;
    cialo_ << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) + opis;
    if (!ok)
        for (const QString& s : szczegoly) cialo_ << kWciecie + s;
    return ok;
}

void TRaportZestawu::Uwaga(const QString& tekst) { cialo_ << QStringLiteral("[UWAGA] ") + tekst; }

void TRaportZestawu::Info(const QString& tekst) { cialo_ << QStringLiteral("[INFO] ") + tekst; }

void TRaportZestawu::Grupa(QChar litera, const QString& tytul)
{
    // The title is not part of the body, so a group that comes first finds an empty list and gets
    // no blank line.
    if (!cialo_.isEmpty()) cialo_ << QString();
    cialo_ << QStringLiteral("--- ") + litera + QStringLiteral(". ") + tytul + QStringLiteral(" ---");
}

void TRaportZestawu::Przerwano(int i, int n)
{
    Uwaga(QStringLiteral("przerwano po ") + Liczba(i) + QStringLiteral(" z ") + Liczba(n));
}

void TRaportZestawu::Linia(const QString& tekst) { cialo_ << tekst; }

QString TRaportZestawu::LiniaWyniku() const
{
    return QStringLiteral("WYNIK: ") + Liczba(poprawne_) + u'/' + Liczba(wszystkie_) +
           QStringLiteral(" sprawdzen poprawnych");
}

QStringList TRaportZestawu::Linie() const
{
    QStringList linie{QStringLiteral("=== ") + tytul_.toUpper() + QStringLiteral(" ===")};
    // The summary is computed here from the current counts, so it can stand above the checks it
    // sums up.
    if (WynikPodTytulem) linie << LiniaWyniku();
    linie << cialo_;
    if (!WynikPodTytulem) linie << LiniaWyniku();
    return linie;
}

bool TRaportZestawu::Zapisz(const QString& sciezka) const { return ZapiszPlikWyniku(sciezka, Linie()); }

bool ZapiszPlikWyniku(const QString& sciezka, const QStringList& linie)
{
    if (sciezka.isEmpty()) return false;
    QString tekst;
    for (const QString& l : linie) tekst += l + QStringLiteral("\r\n");
    // QSaveFile writes to a temporary file first, so leaving before the commit keeps an older file
    // as it was.
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) return false;
    plik.write("\xEF\xBB\xBF");
    plik.write(tekst.toUtf8());
    return platform::CommitSaveFile(plik);
}

QString SciezkaWyniku(const QString& nazwa)
{
    const QString folder = platform::ProgramFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(nazwa);
}

// A double holds whole numbers exactly up to 2^53, far above the counts of a report.
QString Liczba(long long n) { return numtext::FloatToStr(double(n)); }

}  // namespace selftest
