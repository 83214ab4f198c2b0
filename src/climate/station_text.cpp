// Station name years and LOCATION elevations, read field by field from text
// that comes from the climate repository.
#include "climate/station_text.h"

#include "platform/numtext.h"

#include <QFile>

#include <cmath>

namespace climate {

int RokWNazwieStacji(const QString& tekst)
{
    int najwiekszy = 0;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        if (!tekst.at(i).isDigit() || tekst.at(i).unicode() > u'9') {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && tekst.at(j).isDigit() && tekst.at(j).unicode() <= u'9') ++j;
        if (j - i == 4) {
            const int rok = tekst.mid(i, 4).toInt();
            if (rok >= 1950 && rok <= 2100 && rok > najwiekszy) najwiekszy = rok;
        }
        i = j;
    }
    return najwiekszy;
}

std::optional<double> WysokoscStacjiZLinii(const QString& pierwszaLinia)
{
    if (!pierwszaLinia.toUpper().startsWith(QLatin1String("LOCATION"))) return std::nullopt;
    const QStringList pola = pierwszaLinia.split(u',');
    if (pola.size() < 10) return std::nullopt;
    double z = 0;
    if (!numtext::TryStrToFloat(pola.at(9).trimmed(), z, u'.') || !std::isfinite(z)) return std::nullopt;
    return z;
}

std::optional<double> WysokoscStacjiZPliku(const QString& plik)
{
    QFile f(plik);
    if (plik.isEmpty() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray linia = f.readLine(4096);
    return WysokoscStacjiZLinii(QString::fromLatin1(linia).trimmed());
}

}  // namespace climate
