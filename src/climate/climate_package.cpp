// The climate package folder, its download address and the unpacking of a
// verified archive through a private temporary folder renamed when complete.
#include "climate/climate_package.h"

#include "platform/archive/zip_archive.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace climate {

namespace {

QString hostPobierania;
bool hostUstawiony = false;

QString FolderDanychUzytkownika()
{
    QString f = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (f.isEmpty()) f = QDir::homePath() + QStringLiteral("/.local/share/vy-graf");
    return f;
}

}  // namespace

QString FolderKlimatuUzytkownika() { return FolderDanychUzytkownika() + QStringLiteral("/KLIMAT"); }

QString FolderPakietuKlimatu(const QString& folderDanych)
{
    // A downloaded package lives in the user's data folder and wins.
    const QString u = FolderKlimatuUzytkownika();
    if (QFileInfo(u).isDir()) return u;
    return platform::ResolveInFolder(folderDanych.isEmpty() ? platform::InstallationFolder() : folderDanych,
                                     QStringLiteral("KLIMAT"));
}

bool JestPakietKlimatu()
{
    const QString f = FolderPakietuKlimatu();
    return !f.isEmpty() && QFileInfo(f).isDir();
}

QString AdresPakietuKlimatu()
{
    QString host = hostUstawiony ? hostPobierania : QString();
    if (host.isEmpty()) host = platform::UstawienieProgramu(QStringLiteral("HostPobierania"));
    return QStringLiteral("https://") + host + QStringLiteral("/download/VY_GRAF_CLIMATE.zip");
}

void UstawHostPobierania(const QString& host)
{
    hostPobierania = host;
    hostUstawiony = !host.isEmpty();
}

bool RozpakujPakietKlimatu(const QString& plikZip)
{
    platform::archive::ArchiwumZip z;
    if (!z.OtworzPlik(plikZip)) return false;
    const QString dane = FolderDanychUzytkownika();
    QDir().mkpath(dane);
    // QTemporaryDir is created with owner-only permissions.
    QTemporaryDir tmp(dane + QStringLiteral("/KLIMAT-XXXXXX"));
    if (!tmp.isValid()) return false;
    qint64 razem = 0;
    int ile = 0;
    for (const auto& w : z.Wpisy()) {
        if (w.katalog || w.dowiazanie) continue;
        const QStringList czesci = w.nazwa.split(u'/');
        if (czesci.size() != 2 || !platform::IsPlainFileName(czesci[0]) || !platform::IsPlainFileName(czesci[1]))
            continue;
        QDir().mkpath(tmp.filePath(czesci[0]));
        const QString cel = tmp.filePath(czesci[0] + u'/' + czesci[1]);
        if (!z.WypakujWpis(w.indeks, cel, kMaksPlikuPakietu)) return false;
        razem += QFileInfo(cel).size();
        if (razem > kMaksPakietu) return false;
        ++ile;
    }
    if (ile == 0) return false;
    const QString klimat = FolderKlimatuUzytkownika();
    if (QFileInfo::exists(klimat)) return false;
    if (!QDir().rename(tmp.path(), klimat)) return false;
    tmp.setAutoRemove(false);
    QFile::setPermissions(klimat, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

QString TekstPostepuPakietu(qint64 odebrane, qint64 calosc)
{
    const double mb = 1048576.0;
    if (calosc > 0)
        return u' ' + numtext::FixedStr(odebrane / mb, 1) + QStringLiteral(" z ") + numtext::FixedStr(calosc / mb, 1) +
               QStringLiteral(" MB  (") + QString::number(PozycjaPostepuPakietu(odebrane, calosc)) + QStringLiteral("%)");
    return u' ' + numtext::FixedStr(odebrane / mb, 1) + QStringLiteral(" MB");
}

int PozycjaPostepuPakietu(qint64 odebrane, qint64 calosc)
{
    if (calosc <= 0) return 0;
    return int(numtext::RoundHalfEven(double(odebrane) / double(calosc) * 100.0));
}

}  // namespace climate
