// The interface language table: loading a language file into it (the encoding
// decided by its mark, then by a UTF-8 check, then by the language's code page;
// CR LF, CR and LF all end a line) and the look-up with a default, where a line
// counts as missing when nothing but blanks and control characters remain and
// only the look-up expands the backslash-n line breaks.
#include "core/language_table.h"

#include "platform/codepage.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>

namespace core {

QString TekstyJezyka[IleTekstowJezyka + 1];
QString KodJezyka;

namespace {

// True when every character of the line is a blank or a control character.
bool CzyPusta(const QString& linia)
{
    for (const QChar c : linia)
        if (c.unicode() > u' ') return false;
    return true;
}

void WyczyscTabele()
{
    for (QString& linia : TekstyJezyka) linia.clear();
}

constexpr const char* kKody[21] = {"pl", "en", "de", "es", "fr", "it", "nl", "pt", "se", "no", "fi",
                                   "dk", "cz", "sk", "si", "hr", "hu", "lt", "lv", "ee", "tr"};

}  // namespace

QString TekstJezyka(int id, const QString& domyslny)
{
    if (id < 1 || id > IleTekstowJezyka) return domyslny;
    const QString& linia = TekstyJezyka[id];
    if (CzyPusta(linia)) return domyslny;
    QString tekst = linia;
    tekst.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return tekst;
}

QString TekstJezykaZakresu(int od, int doLinii, int i, const QString& domyslny)
{
    if (i < 0 || od + i > doLinii) return domyslny;
    return TekstJezyka(od + i, domyslny);
}

QString KodJezykaNumer(int numer)
{
    if (numer < 1 || numer > 21) return {};
    return QString::fromLatin1(kKody[numer - 1]);
}

QString PlikJezyka(int numer)
{
    const QString kod = KodJezykaNumer(numer);
    if (kod.isEmpty()) return {};
    // The name comes from the table above only, never from outside input.
    return platform::InstallationFile(kod + QStringLiteral(".lng"));
}

bool CzyPoprawneUTF8(QByteArrayView bajty)
{
    const qsizetype n = bajty.size();
    qsizetype i = 0;
    while (i < n) {
        const auto b = uchar(bajty[i]);
        int dalsze = 0;
        if (b < 0x80) dalsze = 0;
        else if ((b & 0xE0) == 0xC0) dalsze = 1;
        else if ((b & 0xF0) == 0xE0) dalsze = 2;
        else if ((b & 0xF8) == 0xF0) dalsze = 3;
        else return false;
        if (i + dalsze >= n) return false;
        for (int k = 1; k <= dalsze; ++k)
            if ((uchar(bajty[i + k]) & 0xC0) != 0x80) return false;
        i += dalsze + 1;
    }
    return true;
}

int StronaKodowaJezyka(const QString& nazwaPliku)
{
    const QString nazwa = QFileInfo(nazwaPliku).fileName().toLower();
    for (const char* n : {"pl.lng", "cz.lng", "sk.lng", "hu.lng", "si.lng", "hr.lng"})
        if (nazwa == QLatin1String(n)) return 1250;
    for (const char* n : {"lt.lng", "lv.lng", "ee.lng"})
        if (nazwa == QLatin1String(n)) return 1257;
    if (nazwa == QLatin1String("tr.lng")) return 1254;
    return 1252;
}

bool WczytajBajtyJezyka(QByteArrayView bajty, const QString& nazwaPliku)
{
    WyczyscTabele();
    if (bajty.isEmpty()) return false;
    QString tekst;
    // Malformed UTF-8 after a mark still decodes: bad sequences become U+FFFD.
    if (bajty.size() > 2 && uchar(bajty[0]) == 0xEF && uchar(bajty[1]) == 0xBB && uchar(bajty[2]) == 0xBF)
        tekst = QString::fromUtf8(bajty.sliced(3));
    else if (CzyPoprawneUTF8(bajty))
        tekst = QString::fromUtf8(bajty);
    else
        tekst = platform::ToUnicode(bajty, StronaKodowaJezyka(nazwaPliku));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype poczatek = 0;
    for (int k = 1; k <= IleTekstowJezyka; ++k) {
        const qsizetype koniec = tekst.indexOf(QLatin1Char('\n'), poczatek);
        if (koniec < 0) {
            TekstyJezyka[k] = tekst.mid(poczatek);
            break;
        }
        TekstyJezyka[k] = tekst.mid(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
    }
    return true;
}

bool WczytajPlikJezyka(const QString& plik)
{
    WyczyscTabele();
    QFile f(plik);
    if (plik.isEmpty() || !f.exists()) return false;
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bajty = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    if (!WczytajBajtyJezyka(bajty, plik)) return false;
    KodJezyka = QFileInfo(plik).fileName().toLower();
    return true;
}

}  // namespace core
