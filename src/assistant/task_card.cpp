#include "assistant/task_card.h"

#include "platform/numtext.h"

#include <array>
#include <cmath>

namespace assistant {

namespace {

struct TPasmo {
    const char* nazwa;
    const char* nazwaEn;
    double min;
    double max;
};

// Air-change bands of the room types the engine checks a supply airflow against.
constexpr std::array<TPasmo, 14> kPasma{{
    {"cleanroom ISO 5 / GMP A-B", "ISO 5 / GMP A-B cleanroom", 240, 600},
    {"cleanroom ISO 6", "ISO 6 cleanroom", 90, 240},
    {"cleanroom ISO 7 / GMP C", "ISO 7 / GMP C cleanroom", 30, 60},
    {"cleanroom ISO 8 / GMP D", "ISO 8 / GMP D cleanroom", 10, 30},
    {"sala operacyjna", "operating theatre", 15, 25},
    {"sala chorych / szpitalna", "hospital patient room", 4, 8},
    {"laboratorium", "laboratory", 6, 12},
    {"serwerownia / data center", "server room / data centre", 20, 60},
    {"basen kryty", "indoor swimming pool", 3, 6},
    {"kuchnia gastronomiczna", "commercial kitchen", 15, 40},
    {"biuro", "office", 2, 6},
    {"sala konferencyjna / audytorium", "conference room / auditorium", 4, 10},
    {"hala produkcyjna", "production hall", 2, 8},
    {"garaz podziemny", "underground car park", 4, 10},
}};

QStringList& Komentarze()
{
    static QStringList lista;
    return lista;
}

}  // namespace

std::unique_ptr<TKartaZadania> KartaZadania;
QString ZdanieZadania;

int LiczbaTypowObiektow()
{
    return static_cast<int>(kPasma.size());
}

TTypObiektu TypObiektuNr(int indeks)
{
    if (indeks < 0 || indeks >= LiczbaTypowObiektow())
        return {};
    const TPasmo& p = kPasma[static_cast<std::size_t>(indeks)];
    TTypObiektu t;
    t.Nazwa = QString::fromUtf8(p.nazwa);
    t.NazwaEn = QString::fromUtf8(p.nazwaEn);
    t.AchMin = p.min;
    t.AchMax = p.max;
    return t;
}

int TypObiektuZeSlow(const QString&)
{
    return -1;
}

QString FormatujLiczbeKarty(double v)
{
    if (std::isnan(v))
        return QStringLiteral("?");
    if (std::abs(v - std::round(v)) < 0.0005)
        return numtext::FixedStr(std::round(v), 0, u'.');
    QString s = numtext::FormatFloat(QStringLiteral("0.00"), v, u'.');
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

void PokazKomentarzZdarzenia(const QString& sekcja)
{
    Komentarze() << sekcja;
}
const QStringList& KomentarzeZdarzen()
{
    return Komentarze();
}
void WyczyscKomentarzeZdarzen()
{
    Komentarze().clear();
}

}  // namespace assistant
