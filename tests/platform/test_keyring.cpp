// The keyring: where none runs nothing is stored (and nothing lands in a file);
// the tests' in-memory keyring stores, replaces and removes.
#include "platform/keyring.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QDirIterator>
#include <QStandardPaths>

TEST(Keyring, WithoutASessionBusNothingIsStored)
{
    // A bus address that leads nowhere: the keyring answers "no backend".
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vy-graf-test-bus");
    EXPECT_FALSE(platform::SejfDostepny());
    EXPECT_FALSE(platform::ZapiszSekret(QStringLiteral("ASYSTENT_KLUCZ"), QStringLiteral("sk-never-stored")));
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ")).has_value());
    const QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (QDirIterator it(konfig, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.size() < 1 << 20 && f.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(f.readAll().contains("sk-never-stored")) << f.fileName().toStdString();
        }
    }
}

TEST(Keyring, AReadRunsNoEventOfTheCallersThread)
{
    // Settings are read inside start-up steps; a queued step must not run in the middle.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vy-graf-test-bus");
    bool uruchomiony = false;
    QTimer::singleShot(0, qApp, [&] { uruchomiony = true; });
    platform::CzytajSekret(QStringLiteral("ASYSTENT_KLUCZ"));
    platform::CzytajSekret(QStringLiteral("ASYSTENT_K1"));
    EXPECT_FALSE(uruchomiony);
    QCoreApplication::processEvents();
    EXPECT_TRUE(uruchomiony);
}

TEST(Keyring, TestKeyringStoresReplacesAndRemoves)
{
    platform::UstawSejfTestowy(true);
    EXPECT_TRUE(platform::SejfDostepny());
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("K")).has_value());
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("one")));
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("two")));
    EXPECT_EQ(platform::CzytajSekret(QStringLiteral("K")).value_or(QString()), QStringLiteral("two"));
    EXPECT_TRUE(platform::ZapiszSekret(QStringLiteral("K"), QString()));
    EXPECT_FALSE(platform::CzytajSekret(QStringLiteral("K")).has_value());
    EXPECT_FALSE(platform::ZapiszSekret(QString(), QStringLiteral("x")));

    platform::UstawSejfDostepny(false);
    EXPECT_FALSE(platform::SejfDostepny());
    EXPECT_FALSE(platform::ZapiszSekret(QStringLiteral("K"), QStringLiteral("three")));
    platform::UstawSejfDostepny(true);
    platform::UstawSejfTestowy(false);
}
