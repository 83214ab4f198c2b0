// The climate package folder in use: the user's downloaded package wins over the
// data folder's "KLIMAT", whose name is matched without regard to case; an empty
// data folder means the installation's.
#include "climate/climate_package.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for one test and restores it afterwards.
class Zmienna {
public:
    Zmienna(const char* nazwa, const QString& wartosc)
        : nazwa_(nazwa), stara_(qgetenv(nazwa)), byla_(qEnvironmentVariableIsSet(nazwa))
    {
        qputenv(nazwa, QFile::encodeName(wartosc));
    }
    ~Zmienna()
    {
        if (byla_) qputenv(nazwa_, stara_);
        else qunsetenv(nazwa_);
    }

private:
    const char* nazwa_;
    QByteArray stara_;
    bool byla_;
};

}  // namespace

TEST(ClimatePackage, TheUsersPackageWinsOverTheDataFolders)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QDir d(tmp.path());
    const Zmienna dane("XDG_DATA_HOME", d.filePath("user"));
    const Zmienna instalacja("VYGRAF_DATA", d.filePath("install"));
    ASSERT_TRUE(d.mkpath("data/klimat"));
    ASSERT_TRUE(d.mkpath("install/KLIMAT"));

    EXPECT_EQ(climate::FolderPakietuKlimatu(d.filePath("data")), d.filePath("data/klimat"));
    EXPECT_EQ(climate::FolderPakietuKlimatu(), d.filePath("install/KLIMAT"));
    EXPECT_TRUE(climate::JestPakietKlimatu());

    ASSERT_TRUE(climate::FolderKlimatuUzytkownika().startsWith(d.filePath("user")));
    ASSERT_TRUE(QDir().mkpath(climate::FolderKlimatuUzytkownika()));
    EXPECT_EQ(climate::FolderPakietuKlimatu(d.filePath("data")), climate::FolderKlimatuUzytkownika());
    EXPECT_EQ(climate::FolderPakietuKlimatu(), climate::FolderKlimatuUzytkownika());
}
