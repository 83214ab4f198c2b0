// Judging result files, and running one suite in-process under the batch
// run's conditions.
#include "suite_check.h"

#include "assistant/model_keys.h"
#include "selftest/batch_mode.h"
#include "selftest/ui/modal_guard.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace testhelpers {

// Runs a suite the way a batch run would and judges the file it leaves. UruchomZestawWsadowo()
// gives the suite a temporary data folder, dead network addresses and a guard for modal windows,
// then puts the old settings back. SprawdzWynikZestawu() passes a file only while no reason for
// failure is found: a missing file, a [BLAD line and, for counted suites, result lines that are
// absent, empty or uneven.
TWerdykt SprawdzWynikZestawu(const QString& plik, TRodzajWyniku rodzaj)
{
    TWerdykt w;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        w.Powod = QStringLiteral("brak pliku ") + plik;
        return w;
    }
    QByteArray b = f.readAll();
    // A UTF-8 byte order mark would hide the first line from the startsWith() checks.
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    static const QRegularExpression kLiczby(QStringLiteral("\\d+"));
    int wyniki = 0;
    const QStringList linie = QString::fromUtf8(b).split(QRegularExpression(QStringLiteral("\r?\n")));
    // A suite that says it was skipped (no sources beside an installation) may count no check.
    const bool pominiety = linie.filter(QRegularExpression(QStringLiteral("^POMINIETY\\b"))).size() > 0;
    for (const QString& l : linie) {
        if (l.startsWith(QLatin1String("[BLAD"))) w.Bledy << l;
        if (!l.startsWith(QLatin1String("WYNIK:"))) continue;
        ++wyniki;
        // The first two numbers of the line are the passed and total counts: 12 and 12 pass, 11
        // and 12 do not, and a missing second number fails as well.
        auto it = kLiczby.globalMatch(l);
        const QString a = it.hasNext() ? it.next().captured() : QString();
        const QString c = it.hasNext() ? it.next().captured() : QString();
        if (rodzaj == TRodzajWyniku::Sprawdzenia && (c.isEmpty() || a.toLongLong() != c.toLongLong()))
            w.Powod = QStringLiteral("nie wszystkie sprawdzenia poprawne: ") + l;
        else if (rodzaj == TRodzajWyniku::Sprawdzenia && c.toLongLong() == 0 && !pominiety)
            w.Powod = QStringLiteral("zestaw nie wykonal zadnego sprawdzenia: ") + l;
    }
    if (rodzaj == TRodzajWyniku::Sprawdzenia && wyniki == 0) w.Powod = QStringLiteral("brak linii WYNIK:");
    // An earlier, more exact reason is kept.
    if (!w.Bledy.isEmpty() && w.Powod.isEmpty()) w.Powod = QStringLiteral("linie [BLAD");
    w.Zaliczony = w.Powod.isEmpty();
    return w;
}

QString TekstWyniku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    return QString::fromUtf8(b);
}

bool KopiujFolder(const QString& z, const QString& do_)
{
    if (!QDir().mkpath(do_)) return false;
    QDirIterator it(z, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zrodlo = it.next();
        const QString cel = QDir(do_).filePath(QDir(z).relativeFilePath(zrodlo));
        // QFile::copy() does not overwrite, so a file already in the target makes the whole copy
        // fail.
        if (it.fileInfo().isDir() ? !QDir().mkpath(cel) : !QFile::copy(zrodlo, cel)) return false;
    }
    return true;
}

TWynikUruchomienia UruchomZestawWsadowo(const std::function<void(const QString&)>& zestaw, const QString& plik,
                                        TRodzajWyniku rodzaj)
{
    TWynikUruchomienia wynik;
    QTemporaryDir folder;
    const QByteArray staryFolder = qgetenv("VYGRAF_DATA");
    qputenv("VYGRAF_DATA", folder.path().toUtf8());
    const QString staryAdres = assistant::AdresCzatuUstawiony;
    const QString staraLista = assistant::SerwerListyKluczy;
    // Nothing listens there: a request that slips through fails at once.
    assistant::AdresCzatuUstawiony = QStringLiteral("http://127.0.0.1:9");
    assistant::SerwerListyKluczy = QStringLiteral("http://127.0.0.1:9");

    QWidget glowne;
    QTimer straznik;
    // The timer ticks only while an event loop runs, which is the case inside a modal dialog the
    // suite opens.
    straznik.setInterval(250);
    QObject::connect(&straznik, &QTimer::timeout, &glowne, [&glowne] { selftest::TikStraznikaModalnego(&glowne); });
    // Cleared first, so that the lines read after the run belong to this suite.
    selftest::ResetujStraznika();
    selftest::TrybWsadowy = true;
    straznik.start();
    try {
        zestaw(QDir(folder.path()).filePath(plik));
    } catch (...) {
        // The exception goes no further, so that the settings below are still put back.
        wynik.Werdykt.Powod = QStringLiteral("wyjatek zestawu");
    }
    straznik.stop();
    selftest::TrybWsadowy = false;
    wynik.OknaZablokowane = selftest::LinieStraznika();

    // Saved because the next line replaces the whole verdict; an exception then fails the run even
    // if the file looks good.
    const QString powod = wynik.Werdykt.Powod;
    wynik.Werdykt = SprawdzWynikZestawu(QDir(folder.path()).filePath(plik), rodzaj);
    // The folder is deleted on return, so the text is read now.
    wynik.Tekst = TekstWyniku(QDir(folder.path()).filePath(plik));
    if (!powod.isEmpty()) {
        wynik.Werdykt.Zaliczony = false;
        wynik.Werdykt.Powod = powod;
    }
    assistant::AdresCzatuUstawiony = staryAdres;
    assistant::SerwerListyKluczy = staraLista;
    qputenv("VYGRAF_DATA", staryFolder);
    return wynik;
}

}  // namespace testhelpers
