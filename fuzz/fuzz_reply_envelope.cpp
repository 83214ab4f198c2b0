// A model reply's text on any bytes, as the reply handler reads it (also in the
// golden-set test mode, which records what it reads): fence, array, object,
// plain text, and the command salvaged from the answer. What comes out must
// keep the envelope's shape.
#include "assistant/model_io/reply_envelope.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// A small catalogue: protocol lines and a few verbs, as the interpreter's is.
bool Komenda(const QString& linia)
{
    const QString s = linia.trimmed().toLower();
    return s.startsWith(QLatin1String("cmd=")) || s.startsWith(QLatin1String("wstaw "))
           || s.startsWith(QLatin1String("lista")) || s.startsWith(QLatin1String("usun "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString odpowiedz = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const assistant::TKopertaOdpowiedzi k = assistant::CzytajKoperteOdpowiedzi(odpowiedz, Komenda);
    if (k.odp != k.odp.trimmed()) std::abort();
    if (k.forma == assistant::TKopertaOdpowiedzi::Tablica && k.komendy.isEmpty()) std::abort();
    if (k.forma == assistant::TKopertaOdpowiedzi::Tekst && (!k.komendy.isEmpty() || !k.odp.isEmpty())) std::abort();
    if (!k.komendy.isEmpty() && (!k.komendy.endsWith(QLatin1String("\r\n")) || k.komendy.front().isSpace())) std::abort();
    return 0;
}
