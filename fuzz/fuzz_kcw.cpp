// The AHU project reader (.kcw) on any bytes, apart from the calculator a
// project is applied to (the AHU tests drive that): a project that parses
// names only the stored controls, and its lines written out again read back
// to the same project.
#include <cstdlib>

#include "ahu/kcw_project.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    ahu::TProjektKCW p;
    if (!ahu::CzytajProjektKCW(bajty, p)) return 0;
    static const char* const slowa[] = {"Edit", "CheckBox", "ComboBox", "RadioButton"};
    QString tekst = p.ip ? QStringLiteral("Form14:Jednostki:UKLAD=IP\r\n") : QString();
    for (const ahu::TLiniaKCW& l : p.linie) {
        if (!ahu::KontrolkiKCW().contains(l.kontrolka)) std::abort();
        if (l.wartosc.contains(u'\r') || l.wartosc.contains(u'\n')) std::abort();
        // A text UTF-8 cannot carry (a lone surrogate of a UTF-16 file) is not expected back.
        if (!l.wartosc.isValidUtf16()) return 0;
        const bool logiczna = l.klasa == ahu::TLiniaKCW::CheckBox || l.klasa == ahu::TLiniaKCW::RadioButton;
        tekst += QStringLiteral("Form14:%1:%2=%3\r\n")
                     .arg(QLatin1String(slowa[l.klasa]), l.kontrolka,
                          logiczna ? QString::fromLatin1(l.stan ? "True" : "False") : l.wartosc);
    }
    ahu::TProjektKCW znow;
    if (!ahu::CzytajProjektKCW(QByteArray("\xEF\xBB\xBF") + tekst.toUtf8(), znow)) std::abort();
    if (znow.ip != p.ip || znow.linie.size() != p.linie.size()) std::abort();
    for (size_t i = 0; i < p.linie.size(); ++i) {
        const ahu::TLiniaKCW &a = p.linie[i], &b = znow.linie[i];
        if (a.klasa != b.klasa || a.kontrolka != b.kontrolka || a.stan != b.stan) std::abort();
        if (a.klasa == ahu::TLiniaKCW::Edit || a.klasa == ahu::TLiniaKCW::ComboBox)
            if (a.wartosc != b.wartosc) std::abort();
    }
    return 0;
}
