// Project file text: the code page or UTF-8 with its mark, line splitting and
// the Boolean words, shared by the line-based project readers and writers.
#include "platform/project_text.h"

#include <QStringDecoder>

#include "platform/codepage.h"
#include "platform/numtext.h"

namespace platform {

namespace {
constexpr int kStronaKodowa = 1250;
}

QByteArray KodujTekstProjektu(const QString& tekst)
{
    int zastapione = 0;
    const QByteArray cp = FromUnicode(tekst, kStronaKodowa, &zastapione);
    if (zastapione == 0) return cp;
    // A text the code page cannot hold would be lost: the whole file goes as UTF-8.
    return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}

QString DekodujTekstProjektu(QByteArrayView b)
{
    if (b.size() >= 3 && uchar(b[0]) == 0xEF && uchar(b[1]) == 0xBB && uchar(b[2]) == 0xBF)
        return QString::fromUtf8(b.sliced(3));
    if (b.size() >= 2 && uchar(b[0]) == 0xFF && uchar(b[1]) == 0xFE) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(b.sliced(2));
    }
    if (b.size() >= 2 && uchar(b[0]) == 0xFE && uchar(b[1]) == 0xFF) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(b.sliced(2));
    }
    return ToUnicode(b, kStronaKodowa);
}

QStringList LinieTekstu(const QString& tekst)
{
    QStringList linie;
    qsizetype start = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c != u'\r' && c != u'\n') continue;
        linie << tekst.mid(start, i - start);
        if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < tekst.size()) linie << tekst.mid(start);
    return linie;
}

bool CzytajLogiczna(const QString& t, bool& v)
{
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return v = true, true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return v = false, true;
    double d;
    if (!numtext::TryStrToFloat(t, d)) return false;
    v = d != 0;
    return true;
}

}  // namespace platform
