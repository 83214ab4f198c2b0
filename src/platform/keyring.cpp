// Secrets in the desktop keyring. QtKeychain works through asynchronous jobs;
// the few reads and writes the program makes wait for their job in a local
// event loop. Values read are kept in memory, so the keyring is asked once a name.
#include "platform/keyring.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

const QString kUsluga = QStringLiteral("VY GRAF");

QMutex zamek;
bool testowy = false;
bool wylaczony = false;
int dostepny = -1;  // -1 not asked yet
QMap<QString, std::optional<QString>> pamiec;

// Runs one job to its end; the error code it finished with.
QKeychain::Error Wykonaj(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop petla;
    QObject::connect(&job, &QKeychain::Job::finished, &petla, &QEventLoop::quit);
    job.start();
    petla.exec();
    return job.error();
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
    // The jobs need an application's event loop; a tool without one has no keyring.
    if (!QCoreApplication::instance()) {
        dostepny = 0;
        return std::nullopt;
    }
    QKeychain::ReadPasswordJob job(kUsluga);
    job.setKey(nazwa);
    const QKeychain::Error e = Wykonaj(job);
    if (dostepny < 0 && (e == QKeychain::NoError || e == QKeychain::EntryNotFound)) dostepny = 1;
    if (BrakKeyringu(e)) {
        dostepny = 0;
        return std::nullopt;
    }
    std::optional<QString> w;
    if (e == QKeychain::NoError) w = job.textData();
    pamiec.insert(nazwa, w);
    return w;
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
    return Czytaj(nazwa);
}

bool ZapiszSekret(const QString& nazwa, const QString& wartosc)
{
    QMutexLocker l(&zamek);
    if (nazwa.isEmpty() || !Dostepny()) return false;
    if (!testowy) {
        QKeychain::Error e;
        if (wartosc.isEmpty()) {
            QKeychain::DeletePasswordJob job(kUsluga);
            job.setKey(nazwa);
            e = Wykonaj(job);
            if (e == QKeychain::EntryNotFound) e = QKeychain::NoError;
        } else {
            QKeychain::WritePasswordJob job(kUsluga);
            job.setKey(nazwa);
            job.setTextData(wartosc);
            e = Wykonaj(job);
        }
        if (e != QKeychain::NoError) return false;
    }
    pamiec.insert(nazwa, wartosc.isEmpty() ? std::nullopt : std::optional<QString>(wartosc));
    return true;
}

void UstawSejfTestowy(bool wlaczony)
{
    QMutexLocker l(&zamek);
    testowy = wlaczony;
    pamiec.clear();
}

void UstawSejfDostepny(bool d)
{
    QMutexLocker l(&zamek);
    wylaczony = !d;
}

}  // namespace platform
