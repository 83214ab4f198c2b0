// The comment bubble's text cut from a typed line of any text (any Unicode,
// surrogates and letters whose lower case is longer included): the cut is
// always a part of the line, trimmed, with no trailing ".", ",", "!" or "?"
// unless it is the quoted text. With bit 0 of the first byte the words come
// from the interpreter's own analysis of the line on a small chart; else the
// input is the words, a newline, then the line, so that words the line does
// not hold are tried too.
#include "assistant/request_text.h"
#include "assistant_commands/command_analysis.h"
#include "assistant_commands/drawing_commands.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Punkt(const char* nazwa, double t, double x)
{
    const int n = ++IlePunktow;
    Wykres.Punkty[n].Nazwa = nazwa;
    Wykres.Punkty[n].T = t;
    Wykres.Punkty[n].X = x;
    PrzeliczPunkt(n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CisnienieBarometryczne = 101325;
    core::InterfaceState::instance().setLanguageNumber(1);
    Punkt("P1", 20, 0.008);
    Punkt("OA", 30, 0.012);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QString linia, slowa;
    if (data[0] & 1) {
        linia = tekst;
        slowa = assistant::RozbierzPolecenie(assistant::PrzetlumaczAngielskieSlowa(linia)).NierozpoznaneSlowa;
    } else {
        const qsizetype nl = tekst.indexOf(u'\n');
        slowa = nl < 0 ? tekst : tekst.left(nl);
        linia = nl < 0 ? QString() : tekst.mid(nl + 1);
    }
    const QString wynik = assistant::TekstChmurki(linia, slowa);
    if (wynik != wynik.trimmed()) std::abort();
    if (!wynik.isEmpty() && !linia.contains(wynik)) std::abort();
    if (wynik != assistant::TekstWCudzyslowie(linia)) {
        // A cut: from some position to the line's end, trimmed and without
        // the trailing marks.
        for (QChar c : {u'.', u',', u'!', u'?'})
            if (wynik.endsWith(c)) std::abort();
    }
    return 0;
}
