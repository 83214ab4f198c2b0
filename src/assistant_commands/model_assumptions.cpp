// The model's own assumptions in an analysis command: the command is recorded
// on a scratch task card against the user's sentence, and every watched field
// the model proposed (and the user has not accepted before) becomes a line,
// with the room type's air-change band and the airflow it gives.
#include "assistant_commands/model_assumptions.h"

#include "assistant/language.h"
#include "assistant/room_types.h"
#include "assistant/task_card/card.h"
#include "assistant/task_card/card_text.h"

#include <QStringList>

#include <cmath>

namespace assistant {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A watched card field: its key on the task card, its name in both languages and its unit. The
// unit brings its own leading blank where one is wanted. All texts are read with fromLatin1, so
// they must stay within Latin-1.
struct TObserwowane {
    const char* klucz;
    const char* pl;
    const char* en;
    const char* jednostka;
};
// A field missing here is never reported, even when the model chose it. The order of rows does not
// matter, since the report follows the order of the card's fields.
const TObserwowane kObserwowane[] = {
    {"wymiany", "krotnosc wymian", "air-change rate", " 1/h"},
    {"mieszanie", "recyrkulacja (stopien zmieszania)", "recirculation (mixing degree)", "%"},
    {"odzysk", "sprawnosc odzysku ciepla", "heat-recovery effectiveness", "%"},
    {"swieze", "minimum powietrza swiezego", "minimum fresh air", ""},
    {"nawiew.v", "strumien nawiewu", "supply airflow", ""},
    {"dtnaw", "roznica temperatur nawiewu", "supply temperature difference", " K"},
};

// Gives a pointer into the constant table, or nullptr for a key that is not watched; letter case
// is ignored.
const TObserwowane* Obserwowane(const QString& klucz)
{
    for (const TObserwowane& o : kObserwowane)
        if (klucz.compare(QLatin1String(o.klucz), Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

// The global card holds the key with a value within 1 % + 0.05: the user accepted it before.
bool PrzyjetaWczesniej(const QString& klucz, double wartosc)
{
    // The tolerance is taken from the accepted value: with 25 accepted it is 0.25 + 0.05 = 0.30,
    // so 25.2 passes silently and 25.5 is reported again. The fixed 0.05 leaves some room when the
    // accepted value is 0.
    double w2 = 0;
    return KartaZadania && KartaZadania->Wartosc(klucz, w2) && !std::isnan(w2)
           && std::fabs(wartosc - w2) <= std::fabs(w2) * 0.01 + 0.05;
}

}  // namespace

QString NaglowekZalozenModelu()
{
    return WybierzTekstJezyka(QStringLiteral("ZANIM POLICZE - te wartosci ZAPROPONOWALEM ja, a nie podales ich Ty:"),
                              QStringLiteral("BEFORE I COMPUTE - these values were PROPOSED by me, not given by you:"));
}

QString ZamkniecieZalozenModelu()
{
    return WybierzTekstJezyka(
        QStringLiteral("Napisz \"przyjmij\" (policze na tych zalozeniach i ZAMKNE je jako Twoje wymagania), "
                       "\"przyjmij wymiany=25\" (przyjmij z poprawka) albo \"odrzuc\"."),
        QStringLiteral("Type \"przyjmij\" (I will compute on these assumptions and LOCK them as your requirements), "
                       "\"przyjmij wymiany=25\" (accept with a correction) or \"odrzuc\"."));
}

QString ZbierzZalozeniaModelu(const QString& komenda, const QString& zdanieUzytkownika)
{
    // Recording on a local card sorts the values by source without touching the global one; the
    // loop below then keeps the fields marked zrModel.
    TKartaZadania robocza;
    robocza.ZKomendy(komenda, zdanieUzytkownika);
    // A negative number means no room type was recognised; pasmo is then a default object, and it
    // is read only under typ >= 0.
    const int typ = TypObiektuZeSlow(zdanieUzytkownika);
    const TTypObiektu pasmo = typ >= 0 ? TypObiektuNr(typ) : TTypObiektu();
    double kubatura = 0;
    // Zero stands for an unknown volume and turns off the airflow remark; the negated comparison
    // also catches NaN.
    if (!robocza.Wartosc(QStringLiteral("kubatura"), kubatura) || !(kubatura > 0)) kubatura = 0;

    QString linie;
    int nr = 0;
    for (int i = 0; i < robocza.Ile(); ++i) {
        const TPoleKarty pole = robocza.Pole(i);
        const TObserwowane* o = Obserwowane(pole.Klucz);
        if (!o || pole.Zrodlo != zrModel || std::isnan(pole.Wartosc)) continue;
        if (PrzyjetaWczesniej(pole.Klucz, pole.Wartosc)) continue;
        // The number grows only after all the filters, so the lines count 1, 2, 3 without gaps,
        // and nr == 0 after the loop means nothing to report.
        QString linia = QStringLiteral("  ") + QString::number(++nr) + QStringLiteral(") ")
                        + WybierzTekstJezyka(QString::fromLatin1(o->pl), QString::fromLatin1(o->en))
                        + QStringLiteral(" = ") + FormatujLiczbeKarty(pole.Wartosc) + QString::fromLatin1(o->jednostka);
        if (pole.Klucz.compare(u"wymiany", Qt::CaseInsensitive) == 0) {
            if (typ >= 0) {
                linia += QStringLiteral("  [") + WybierzTekstJezyka(QStringLiteral("pasmo dla: "), QStringLiteral("band for: "))
                         + WybierzTekstJezyka(pasmo.Nazwa, pasmo.NazwaEn) + QStringLiteral(" = ")
                         + FormatujLiczbeKarty(pasmo.AchMin) + u'-' + FormatujLiczbeKarty(pasmo.AchMax)
                         + WybierzTekstJezyka(QStringLiteral(" 1/h, typowo "), QStringLiteral(" 1/h, typically "))
                         + FormatujLiczbeKarty(pasmo.AchTyp) + u']';
                // The 0.01 slack keeps rounding at the edges from raising the warning: for a band
                // of 4 to 8, 8.005 passes and 8.05 is flagged.
                if (pole.Wartosc < pasmo.AchMin - 0.01 || pole.Wartosc > pasmo.AchMax + 0.01)
                    linia += WybierzTekstJezyka(QStringLiteral("  <- POZA PASMEM, sprawdz zanim przyjmiesz!"),
                                                QStringLiteral("  <- OUTSIDE THE BAND, check before accepting!"));
            }
            // Airflow is air changes times volume: 25 1/h in 200 m3 gives 5000 m3/h.
            if (kubatura > 0)
                linia += WybierzTekstJezyka(QStringLiteral("  -> strumien nawiewu wyjdzie "),
                                            QStringLiteral("  -> the supply airflow will be "))
                         + FormatujLiczbeKarty(pole.Wartosc * kubatura) + QStringLiteral(" m3/h");
        }
        linie += linia + kCrLf;
    }
    // An empty result tells the caller there is nothing to ask about, even when a room type was
    // recognised.
    if (nr == 0) return {};
    while (!linie.isEmpty() && linie.back().isSpace()) linie.chop(1);

    QString tekst = NaglowekZalozenModelu() + kCrLf + linie + kCrLf;
    // The room type is named whenever it was recognised, also when the air-change rate is not
    // among the reported values.
    if (typ >= 0)
        tekst += WybierzTekstJezyka(QStringLiteral("Rozpoznany typ obiektu: "), QStringLiteral("Recognised room type: "))
                 + WybierzTekstJezyka(pasmo.Nazwa, pasmo.NazwaEn) + QStringLiteral(". ")
                 + WybierzTekstJezyka(pasmo.Uwaga, pasmo.UwagaEn) + kCrLf;
    return tekst + ZamkniecieZalozenModelu();
}

}  // namespace assistant
