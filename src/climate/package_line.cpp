// The package line scrambler and tokeniser. Scrambling: position i of a line
// maps printable ASCII c to 32 + ((k_i - (c - 32)) mod 95), an involution for
// any k_i; k_i mixes the key's UTF-8 bytes with the position so that equal
// characters differ along the line. Tokens: runs of blanks separate them.
#include "climate/package_line.h"

#include "climate/climate_package.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

#include <QFile>
#include <QFileInfo>

namespace climate {

QString OdszyfrujLinieKlimatu(const QString& linia, const QString& klucz)
{
    const QByteArray k = klucz.toUtf8();
    QString out = linia;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (c < 32 || c > 126) continue;
        const int ki = (k.isEmpty() ? 0 : static_cast<unsigned char>(k[i % k.size()])) + int(i % 95) * 7;
        const int r = ((ki - (int(c) - 32)) % 95 + 95) % 95;
        out[i] = QChar(char16_t(32 + r));
    }
    return out;
}

QStringList TokenyLiniiKlimatu(const QString& linia)
{
    return linia.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::vector<QStringList> TokenyPakietuKlimatu(const QByteArray& dane, const QString& klucz)
{
    std::vector<QStringList> wynik;
    qsizetype poczatek = 0;
    int numer = 0;  // lines of the file seen so far
    while (poczatek < dane.size() && int(wynik.size()) < kGodzinPakietu) {
        qsizetype koniec = dane.indexOf('\n', poczatek);
        const bool ostatnia = koniec < 0;
        if (ostatnia) koniec = dane.size();
        qsizetype dlugosc = koniec - poczatek;
        if (dlugosc > 0 && dane[koniec - 1] == '\r') --dlugosc;
        if (++numer > kLiniiNaglowkaPakietu) {
            const QString linia = platform::ToUnicode(QByteArrayView(dane.constData() + poczatek, dlugosc), 1250);
            wynik.push_back(TokenyLiniiKlimatu(OdszyfrujLinieKlimatu(linia, klucz)));
        }
        poczatek = koniec + 1;
    }
    return wynik;
}

bool PelnyRokPakietu(const std::vector<QStringList>& linie)
{
    if (int(linie.size()) != kGodzinPakietu) return false;
    for (const QStringList& t : linie)
        if (t.size() < kTokenowGodzinyPakietu) return false;
    return true;
}

QString TokenPakietu(const QStringList& tokeny, int n)
{
    return n >= 1 && n <= tokeny.size() ? tokeny[n - 1] : QString();
}

bool LiczbaPakietu(const QString& token, double& v)
{
    QString t = token;
    t.replace(QLatin1Char('.'), numtext::kProgramSeparator);
    return numtext::TryStrToFloat(t, v);
}

bool CalkowitaPakietu(const QString& token, int& v)
{
    bool ok = false;
    const int w = token.toInt(&ok, 10);
    if (ok) v = w;
    return ok;
}

TOdczytPakietu CzytajPlikPakietu(const QString& plik, QByteArray& dane)
{
    const QFileInfo fi(plik);
    if (plik.isEmpty() || !fi.isFile()) return TOdczytPakietu::BrakPliku;
    if (fi.size() > kMaksPlikuPakietu) return TOdczytPakietu::BladOdczytu;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return TOdczytPakietu::BladOdczytu;
    dane = f.read(kMaksPlikuPakietu + 1);
    if (f.error() != QFileDevice::NoError || dane.size() > kMaksPlikuPakietu) return TOdczytPakietu::BladOdczytu;
    return TOdczytPakietu::Przeczytany;
}

}  // namespace climate
