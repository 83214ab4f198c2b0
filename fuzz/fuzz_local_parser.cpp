// The local request parser on any text, as a user or a model might send it:
// it always returns exactly one of a command and a reason, and the parameter
// extraction keeps the text's length (positions in it stay valid).
#include "assistant/local/local_parser.h"
#include "assistant/local/sentence_parameters.h"
#include "assistant/local/word_lists.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // The first byte: the language (bits 0-1) and inch-pound units (bit 2).
    static const char* const kody[] = {"pl", "en", "de", "pl"};
    const QString kod = QString::fromLatin1(kody[data[0] & 3]);
    const bool ip = data[0] & 4;
    const QString zdanie = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QString powod, komenda;
    assistant::RozbiorLokalny(zdanie, kod, powod, komenda, ip);
    if (powod.isEmpty() == komenda.isEmpty()) std::abort();

    // Only the rewrite of a percentage range may change the length: with no
    // range left, the extraction blanks and never cuts.
    static const QRegularExpression zakres(QStringLiteral(R"((\d+(?:\.\d+)?)\s*-\s*\d+(?:\.\d+)?\s*%)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString t = u' ' + zdanie.toLower() + u' ';
    for (int i = 0; i < 64 && zakres.match(t).hasMatch(); ++i) t.replace(zakres, QStringLiteral("\\1 %"));
    if (zakres.match(t).hasMatch()) return 0;
    assistant::TSlownik s;
    assistant::SlownikEN(s);
    const qsizetype dlugosc = t.size();
    assistant::WyciagnijParametry(t, s);
    if (t.size() != dlugosc) std::abort();
    return 0;
}
