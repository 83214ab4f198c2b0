// A .docx knowledge file on any bytes: the ZIP reader finds "word/document.xml"
// and the text comes out of its XML. Every run returns, within the entry's cap.
#include "assistant/knowledge/knowledge_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray dane(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString tekst = assistant::TekstZDanych(dane, QStringLiteral("docx"));
    if (tekst.size() > assistant::MaksDokumentuDocx) std::abort();
    return 0;
}
