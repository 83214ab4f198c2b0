// The answer to a pending proposal and the heater editor of the balance
// correction on any text (a user's or a model's reply, an analysis command):
// no crash, no index out of range, a judgement of -1, 0 or 1, corrections made
// only of key=value tokens, and the heater editor either refusing or writing
// its one-decimal temperature after a "t=".
#include "assistant_commands/proposal_answer.h"
#include "assistant_commands/self_checks.h"

#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    QString poprawki;
    const int r = assistant::OcenOdpowiedzNaPropozycje(tekst, poprawki);
    if (r < -1 || r > 1) std::abort();
    static const QRegularExpression kToken(QStringLiteral("^[a-z0-9_.#]+=[+-]?[0-9,.]*$"));
    if (poprawki != poprawki.trimmed()) std::abort();
    for (const QString& t : poprawki.split(u' ', Qt::SkipEmptyParts))
        if (!kToken.match(t).hasMatch() || t.endsWith(u'=')) std::abort();
    (void)assistant::CzySlowoZListy(tekst, tekst);

    // The first byte gives the temperature, from -30 to 97.5 in steps of 0.5.
    const double t = size > 0 ? double(data[0]) / 2.0 - 30.0 : 20.0;
    const QString wynik = assistant::UstawTNagrzewnicyWKomendzie(tekst, t);
    if (!wynik.isEmpty()) {
        const QString v = QStringLiteral("t=") + QString::number(t, 'f', 1);
        if (!wynik.contains(v, Qt::CaseInsensitive)) std::abort();
    }
    return 0;
}
