// Secrets in the desktop keyring. QtKeychain works through asynchronous jobs;
// the few reads and writes the program makes wait for their job, which runs on
// the keyring's own thread. Values read are kept in memory, so the keyring is
// asked once a name. Secret settings found in the plain settings file move in
// here on their first read, and every secret seen is remembered for masking.
#include "platform/keyring.h"

#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

const QString kUsluga = QStringLiteral("VY GRAF");

QMutex zamek;
bool testowy = false;
bool wylaczony = false;
int dostepny = -1;  // -1 not asked yet
QMap<QString, std::optional<QString>> pamiec;
QStringList znane;  // every secret seen this run, for masking

// The keyring's own thread: QtKeychain queues its jobs on an object made with
// the first job, so every job is made, run and awaited there. The caller only
// blocks; no event of its thread (a queued start-up step, a timer) runs inside
// a settings read. The thread lives as long as the program.
QObject* WatekSejfu()
{
    static QObject* kontekst = [] {
        auto* t = new QThread;
        t->setObjectName(QStringLiteral("keyring"));
        auto* k = new QObject;
        k->moveToThread(t);
        t->start();
        return k;
    }();
    return kontekst;
}

// Runs one job to its end on the keyring's thread; the error code it finished
// with, and (for a read) the text it read.
QKeychain::Error Wykonaj(const std::function<QKeychain::Job*()>& utworz, QString* tekst = nullptr)
{
    QKeychain::Error wynik = QKeychain::OtherError;
    QMetaObject::invokeMethod(
        WatekSejfu(),
        [&] {
            std::unique_ptr<QKeychain::Job> job(utworz());
            job->setAutoDelete(false);
            job->setInsecureFallback(false);
            QEventLoop petla;
            QObject::connect(job.get(), &QKeychain::Job::finished, &petla, &QEventLoop::quit);
            job->start();
            petla.exec();
            wynik = job->error();
            if (auto* odczyt = qobject_cast<QKeychain::ReadPasswordJob*>(job.get()); odczyt && tekst)
                *tekst = odczyt->textData();
        },
        Qt::BlockingQueuedConnection);
    return wynik;
}

bool BrakKeyringu(QKeychain::Error e)
{
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented || e == QKeychain::OtherError ||
           e == QKeychain::AccessDenied;
}

// Under the lock.
std::optional<QString> Czytaj(const QString& nazwa)
{
    const auto it = pamiec.constFind(nazwa);
    if (it != pamiec.constEnd()) return *it;
    if (testowy) return std::nullopt;
    // Once the keyring answered that it is not there, it is not asked again
    // this run: every secret setting would otherwise wait for its own refusal.
    if (dostepny == 0) return std::nullopt;
    // The jobs need an application's event loop; a tool without one has no keyring.
    if (!QCoreApplication::instance()) {
        dostepny = 0;
        return std::nullopt;
    }
    QString odczytany;
    const QKeychain::Error e = Wykonaj(
        [&] {
            auto* job = new QKeychain::ReadPasswordJob(kUsluga);
            job->setKey(nazwa);
            return job;
        },
        &odczytany);
    if (dostepny < 0 && (e == QKeychain::NoError || e == QKeychain::EntryNotFound)) dostepny = 1;
    if (BrakKeyringu(e)) {
        dostepny = 0;
        return std::nullopt;
    }
    std::optional<QString> w;
    if (e == QKeychain::NoError) w = odczytany;
    pamiec.insert(nazwa, w);
    return w;
}

// Under the lock.
void Zapamietaj(const QString& wartosc)
{
    if (!wartosc.isEmpty() && !znane.contains(wartosc)) znane.append(wartosc);
}

// Every form in which a secret may show up in a text: as it is and URL-coded.
QStringList Postaci(const QStringList& sekrety)
{
    QStringList w;
    for (const QString& s : sekrety) {
        if (s.size() < 4) continue;
        const QString kod = QString::fromLatin1(QUrl::toPercentEncoding(s));
        QString plus = kod;
        plus.replace(QStringLiteral("%20"), QStringLiteral("+"));
        for (const QString& p : {s, kod, plus})
            if (!w.contains(p)) w.append(p);
    }
    std::sort(w.begin(), w.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return w;
}

QStringList PostaciZnanych(const QStringList& dodatkowe)
{
    QStringList wszystkie;
    {
        QMutexLocker l(&zamek);
        wszystkie = znane;
    }
    return Postaci(wszystkie + dodatkowe);
}

bool Dostepny()
{
    if (wylaczony) return false;
    if (testowy) return true;
    if (dostepny < 0) Czytaj(QStringLiteral("ASYSTENT_KLUCZ"));
    return dostepny == 1;
}

}  // namespace

bool SejfDostepny()
{
    QMutexLocker l(&zamek);
    return Dostepny();
}

std::optional<QString> CzytajSekret(const QString& nazwa)
{
    QMutexLocker l(&zamek);
    if (wylaczony) return std::nullopt;
    const std::optional<QString> w = Czytaj(nazwa);
    if (w) Zapamietaj(*w);
    return w;
}

bool ZapiszSekret(const QString& nazwa, const QString& wartosc)
{
    QMutexLocker l(&zamek);
    Zapamietaj(wartosc);
    if (nazwa.isEmpty() || !Dostepny()) return false;
    if (!testowy) {
        QKeychain::Error e;
        if (wartosc.isEmpty()) {
            e = Wykonaj([&] {
                auto* job = new QKeychain::DeletePasswordJob(kUsluga);
                job->setKey(nazwa);
                return job;
            });
            if (e == QKeychain::EntryNotFound) e = QKeychain::NoError;
        } else {
            e = Wykonaj([&] {
                auto* job = new QKeychain::WritePasswordJob(kUsluga);
                job->setKey(nazwa);
                job->setTextData(wartosc);
                return job;
            });
        }
        if (e != QKeychain::NoError) return false;
    }
    pamiec.insert(nazwa, wartosc.isEmpty() ? std::nullopt : std::optional<QString>(wartosc));
    return true;
}

QString NazwaSekretu(const QString& klucz, const QString& nazwa)
{
    static const QString kProgram = QStringLiteral("Software\\VY GRAF");
    QString k = klucz;
    while (k.startsWith(u'\\')) k.remove(0, 1);
    while (k.endsWith(u'\\')) k.chop(1);
    if (k.compare(kProgram, Qt::CaseInsensitive) == 0) return nazwa;
    if (k.startsWith(kProgram + u'\\', Qt::CaseInsensitive)) k.remove(0, kProgram.size() + 1);
    return k + u'\\' + nazwa;
}

QString CzytajSekretUstawienia(const QString& klucz, const QString& nazwa)
{
    const QString wpis = NazwaSekretu(klucz, nazwa);
    QString w = CzytajSekret(wpis).value_or(QString());
    SettingsStore s;
    if (s.OpenKey(klucz, false) && s.ValueExists(nazwa)) {
        const QString zPliku = s.ReadString(nazwa);
        // The keyring's own value wins and the plain copy is dropped; a plain
        // value alone leaves the file once the keyring holds it.
        const bool wSejfie = !w.isEmpty();
        if (!wSejfie) w = zPliku;
        if (wSejfie || zPliku.isEmpty() || ZapiszSekret(wpis, zPliku)) s.DeleteValue(nazwa);
    }
    ZnanySekret(w);
    return w;
}

void ZnanySekret(const QString& wartosc)
{
    QMutexLocker l(&zamek);
    Zapamietaj(wartosc);
}

QString MaskujSekrety(const QString& tekst, const QStringList& dodatkowe)
{
    QString w = tekst;
    for (const QString& p : PostaciZnanych(dodatkowe)) w.replace(p, QStringLiteral("***"));
    return w;
}

QByteArray MaskujSekrety(const QByteArray& tekst, const QStringList& dodatkowe)
{
    QByteArray w = tekst;
    for (const QString& p : PostaciZnanych(dodatkowe)) w.replace(p.toUtf8(), QByteArrayLiteral("***"));
    return w;
}

void UstawSejfTestowy(bool wlaczony)
{
    QMutexLocker l(&zamek);
    testowy = wlaczony;
    pamiec.clear();
    znane.clear();
}

void UstawSejfDostepny(bool d)
{
    QMutexLocker l(&zamek);
    wylaczony = !d;
}

}  // namespace platform
