// Owner-only secrets file: one "name=value" line per secret (values with their
// line breaks and backslashes escaped), rewritten whole through QSaveFile with
// owner-only permissions set before the rename.
#include "platform/keyring.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

QMutex zamek;
QString folderSejfu;
bool wylaczony = false;
bool wczytany = false;
QMap<QString, QString> sekrety;

QString PlikSejfu()
{
    QString folder = folderSejfu;
    if (folder.isEmpty()) {
        const QString baza = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (baza.isEmpty()) return {};
        folder = baza + QStringLiteral("/vy-graf");
    }
    return folder + QStringLiteral("/secrets");
}

QString Zakoduj(const QString& s)
{
    QString w = s;
    w.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return w;
}

QString Odkoduj(const QString& s)
{
    QString w;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            w += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c;
        } else {
            w += s[i];
        }
    }
    return w;
}

void Wczytaj()
{
    if (wczytany) return;
    wczytany = true;
    sekrety.clear();
    QFile f(PlikSejfu());
    if (!f.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& linia : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(linia);
        const int p = l.indexOf(u'=');
        if (p > 0) sekrety.insert(l.left(p), Odkoduj(l.mid(p + 1)));
    }
}

}  // namespace

bool SejfDostepny()
{
    QMutexLocker l(&zamek);
    return !wylaczony && !PlikSejfu().isEmpty();
}

std::optional<QString> CzytajSekret(const QString& nazwa)
{
    QMutexLocker l(&zamek);
    if (wylaczony) return std::nullopt;
    Wczytaj();
    const auto it = sekrety.constFind(nazwa);
    if (it == sekrety.constEnd()) return std::nullopt;
    return *it;
}

bool ZapiszSekret(const QString& nazwa, const QString& wartosc)
{
    QMutexLocker l(&zamek);
    const QString plik = PlikSejfu();
    if (wylaczony || plik.isEmpty() || nazwa.isEmpty() || nazwa.contains(u'=') || nazwa.contains(u'\n')) return false;
    Wczytaj();
    QMap<QString, QString> nowe = sekrety;
    if (wartosc.isEmpty())
        nowe.remove(nazwa);
    else
        nowe.insert(nazwa, wartosc);
    if (!QDir().mkpath(QFileInfo(plik).absolutePath())) return false;
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Owner-only before any secret byte is written to the temporary file.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto it = nowe.cbegin(); it != nowe.cend(); ++it) f.write((it.key() + u'=' + Zakoduj(it.value()) + u'\n').toUtf8());
    if (!f.commit()) return false;
    QFile::setPermissions(plik, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sekrety = nowe;
    return true;
}

void UstawFolderSejfu(const QString& folder)
{
    QMutexLocker l(&zamek);
    folderSejfu = folder;
    wczytany = false;
}

void UstawSejfDostepny(bool dostepny)
{
    QMutexLocker l(&zamek);
    wylaczony = !dostepny;
    wczytany = false;
}

}  // namespace platform
