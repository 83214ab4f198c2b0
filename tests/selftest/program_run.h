#pragma once
// What the tests that run the built program share: a copy of the installation
// data for the run, and the environment that keeps the run's settings, data
// and caches inside the test's own folder, offscreen.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>

namespace testhelpers {

inline bool KopiujFolder(const QString& z, const QString& do_)
{
    if (!QDir().mkpath(do_)) return false;
    QDirIterator it(z, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString zrodlo = it.next();
        const QString cel = QDir(do_).filePath(QDir(z).relativeFilePath(zrodlo));
        if (it.fileInfo().isDir() ? !QDir().mkpath(cel) : !QFile::copy(zrodlo, cel)) return false;
    }
    return true;
}

// The run's environment: the data folder `dane`, home, settings, data and
// caches below `dir`, the machine-wide settings in `dir`/machine.
inline QProcessEnvironment SrodowiskoProgramu(const QDir& dir, const QString& dane)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VYGRAF_DATA", dane);
    env.insert("HOME", dir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("home/config"));
    env.insert("XDG_CONFIG_DIRS", dir.filePath("machine"));
    env.insert("XDG_DATA_HOME", dir.filePath("home/data"));
    env.insert("XDG_CACHE_HOME", dir.filePath("home/cache"));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

}  // namespace testhelpers
