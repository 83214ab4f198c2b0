// First-run defaults of the program settings, written through the settings
// store only when the settings key is absent.
#include "shell/settings_defaults.h"

#include "platform/settings_store.h"

#include <QPair>
#include <QVector>

namespace shell {

namespace {

// Holds the first-run settings as one ordered list of name and text pairs and writes them to the
// store when the settings key cannot be opened. The list is built once, by the lambda that
// initialises the static on the first call, and is then handed out by reference. The name list,
// the lookup by name and the write all walk it, so an entry added here reaches all three, and its
// place here is its place in the writing.
const QVector<QPair<QString, QString>>& Domyslne()
{
    static const QVector<QPair<QString, QString>> lista = [] {
        QVector<QPair<QString, QString>> l;
        // Names must stay unique: the lookup returns the first pair of a name, while the write
        // goes through every pair.
        const auto dodaj = [&l](const QString& n, const QString& v) { l.append({n, v}); };
        dodaj(QStringLiteral("pb"), QStringLiteral("101300"));
        dodaj(QStringLiteral("Torgdown"), QStringLiteral("-30"));
        dodaj(QStringLiteral("Torgup"), QStringLiteral("40"));
        dodaj(QStringLiteral("Xorg"), QStringLiteral("20"));
        // Gives CB1 to CB19, each "1"; CB31 is added separately and the numbers between have no
        // default.
        for (int i = 1; i <= 19; ++i) dodaj(QStringLiteral("CB%1").arg(i), QStringLiteral("1"));
        dodaj(QStringLiteral("CB31"), QStringLiteral("1"));
        dodaj(QStringLiteral("MAPAKLIMATUPANEL"), QStringLiteral("1"));
        dodaj(QStringLiteral("RB1"), QStringLiteral("0"));
        dodaj(QStringLiteral("RB2"), QStringLiteral("1"));
        dodaj(QStringLiteral("RB3"), QStringLiteral("0"));
        dodaj(QStringLiteral("RB4"), QStringLiteral("0"));
        dodaj(QStringLiteral("CBOX1"), QStringLiteral("clRed"));
        dodaj(QStringLiteral("CBOX2"), QStringLiteral("clGreen"));
        dodaj(QStringLiteral("CBOX3"), QStringLiteral("clBlue"));
        dodaj(QStringLiteral("CBOX4"), QStringLiteral("clNavy"));
        dodaj(QStringLiteral("CBOX5"), QStringLiteral("clRed"));
        dodaj(QStringLiteral("CBOX6"), QStringLiteral("clFuchsia"));
        dodaj(QStringLiteral("CBOX7"), QStringLiteral("clMaroon"));
        dodaj(QStringLiteral("EDIT"), QStringLiteral("15"));
        dodaj(QStringLiteral("XG"), QStringLiteral("0"));
        dodaj(QStringLiteral("YG"), QStringLiteral("0"));
        dodaj(QStringLiteral("UKLAD"), QStringLiteral("0"));
        dodaj(QStringLiteral("JEDN"), QStringLiteral("0"));
        dodaj(QStringLiteral("POLE KOMFORTU"), QStringLiteral("5"));
        dodaj(QStringLiteral("JEZYK"), QStringLiteral("2"));
        dodaj(QStringLiteral("BELT"), QStringLiteral("1"));
        dodaj(QStringLiteral("ANIMUJ"), QStringLiteral("1"));
        return l;
    }();
    return lista;
}

}  // namespace

QStringList DomyslneUstawieniaNazwy()
{
    QStringList nazwy;
    for (const auto& p : Domyslne()) nazwy << p.first;
    return nazwy;
}

QString DomyslneUstawienie(const QString& nazwa)
{
    for (const auto& p : Domyslne())
        if (p.first == nazwa) return p.second;
    // No default in the list is an empty text, so an empty result means an unknown name.
    return {};
}

bool ZapiszDomyslneUstawienia(QString* blad)
{
    if (blad) blad->clear();
    const QString klucz = QString::fromLatin1(KluczUstawien);
    {
        // Opened without creating, to learn whether the key exists. The inner scope ends this
        // store before the one that writes opens the same key.
        platform::SettingsStore istniejacy;
        if (istniejacy.OpenKey(klucz, false)) return false;
    }
    platform::SettingsStore magazyn;
    // The first value that cannot be written ends the write; the caller
    // reports it rather than taking the defaults as stored.
    bool zapisane = magazyn.OpenKey(klucz, true);
    // After a failure the loop runs on, but `zapisane` keeps further values from being written.
    for (const auto& p : Domyslne())
        if (zapisane && !magazyn.WriteString(p.first, p.second)) zapisane = false;
    // Closing counts as part of the write: a failed close is reported like a failed value.
    if (zapisane && magazyn.CloseKey()) return true;
    // The "?" keeps the text non-empty when the store gives no reason, because an empty `blad`
    // tells the caller that the key already existed.
    if (blad) *blad = magazyn.ErrorString().isEmpty() ? QStringLiteral("?") : magazyn.ErrorString();
    return false;
}

}  // namespace shell
