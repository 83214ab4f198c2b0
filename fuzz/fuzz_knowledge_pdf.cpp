// A .pdf knowledge file on any bytes: streams found, inflated under their cap
// or taken raw, literal strings collected. Every run returns; the text never
// holds more than the capped streams could give.
#include "assistant/knowledge/knowledge_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray dane(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString tekst = assistant::TekstZDanych(dane, QStringLiteral("pdf"));
    if (tekst.size() > assistant::MaksTekstuPdf + assistant::MaksStrumieniaPdf + 1) std::abort();
    return 0;
}
