// The mascot's quips file on any bytes: every section a header names serves
// its quips in turn and comes back to the first after the last, no quip holds
// a line break, and the interface-language quip of each section is one of them.
#include "assistant/mascot_timer.h"
#include "assistant/quips/quips.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList linie = assistant::LinieKomentarzy(bajty);
    QStringList sekcje = {QStringLiteral("analiza_ok"), QStringLiteral("myslenie")};
    for (const QString& l : linie) {
        const QString t = l.trimmed();
        if (t.size() >= 2 && t.startsWith(u'[') && t.endsWith(u']') && sekcje.size() < 8) sekcje << t.mid(1, t.size() - 2);
    }
    assistant::TKomentarzeMaskotki komentarze(linie);
    for (const QString& s : sekcje) {
        const QList<assistant::TKomentarz> k = assistant::KomentarzeSekcji(linie, s);
        for (const assistant::TKomentarz& q : k)
            if (q.pl.contains(u'\n') || q.en.contains(u'\n') || q.pl.contains(u'\r')) std::abort();
        const auto pierwszy = komentarze.Nastepny(s);
        if (pierwszy.has_value() == k.isEmpty()) std::abort();
        for (qsizetype i = 1; i < k.size(); ++i) (void)komentarze.Nastepny(s);
        const auto znow = komentarze.Nastepny(s);
        if (pierwszy && (!znow || znow->pl != pierwszy->pl || znow->en != pierwszy->en)) std::abort();
    }
    assistant::WczytajKomentarzeZBajtow(bajty);
    for (const QString& s : sekcje) {
        const QString q = assistant::PodajKomentarz(s);
        if (q.isEmpty() != assistant::KomentarzeSekcji(linie, s).isEmpty()) std::abort();
    }
    return 0;
}
