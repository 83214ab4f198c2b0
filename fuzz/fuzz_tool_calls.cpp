// Tool calls of a model reply on any bytes: every line written must be a
// "cmd=" line of one of our tools whose values hold no double quote or line
// break of their own, so that no call can put a second command into a line.
#include "assistant/model_io/tools.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

// The tokens as the protocol reads them (a blank outside double quotes ends
// one): "cmd=" and the tool first, then key=value tokens, none of them a command.
bool JednoPolecenie(const QString& linia)
{
    if (!linia.startsWith(QLatin1String("cmd=")) || linia.count(u'"') % 2 != 0) return false;
    QStringList tokeny{QString()};
    bool cudzyslow = false;
    for (QChar c : linia) {
        if (c == u'"') cudzyslow = !cudzyslow;
        if (c == u' ' && !cudzyslow) tokeny << QString();
        else tokeny.last() += c;
    }
    for (qsizetype i = 1; i < tokeny.size(); ++i)
        if (!tokeny[i].contains(u'=') || tokeny[i].startsWith(QLatin1String("cmd="), Qt::CaseInsensitive)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray cialo(reinterpret_cast<const char*>(data), qsizetype(size));
    const assistant::TKomendyNarzedzi k = assistant::NarzedziaNaKomendy(QJsonDocument::fromJson(cialo).object());
    if (k.ile == 0 && !k.linie.isEmpty()) std::abort();
    const QStringList linie = k.linie.split(QStringLiteral("\r\n"));
    if (linie.size() != k.ile + 1 || !linie.last().isEmpty()) std::abort();
    for (qsizetype i = 0; i + 1 < linie.size(); ++i)
        if (linie[i].contains(u'\r') || linie[i].contains(u'\n') || !JednoPolecenie(linie[i])) std::abort();
    return 0;
}
