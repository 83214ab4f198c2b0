// The plausibility of the air-change rate the supply gives a room of known
// volume: a stated rate that disagrees with a stated airflow, and the rate
// against the band of the recognised room type (or a general band of one
// mixing unit). The header states the rate itself; these notes follow it.
#include "analysis/messages.h"
#include "analysis/notes.h"
#include "analysis/run_end.h"
#include "assistant/room_types.h"
#include "assistant/task_card/card_text.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

void DodajNote(QString& uwagi, const QString& tekst)
{
    uwagi += u' ' + tekst;
}

QString Cytat(const char* s)
{
    return Cudzyslow(QString::fromLatin1(s));
}

}  // namespace

void NotaWymian(const TKontekstAnalizy& k, QString& naglowek, QString& uwagiWiarygodnosci)
{
    (void)naglowek;  // the header writes the rate and the volume itself
    if (!(k.Kubatura > 0))
        return;
    const double n = k.VNawiew / k.Kubatura;
    const QString n1 = numtext::FixedStr(n, 1);

    if (k.Wymiany > 0 && !k.VZWymian && std::abs(n - k.Wymiany) > 0.05 * k.Wymiany + 0.05) {
        const QString w = numtext::FixedStr(k.Wymiany, 1);
        DodajNote(uwagiWiarygodnosci,
                  Wybierz(QStringLiteral("UWAGA: podano kubature, krotnosc wymian (") + w
                              + QStringLiteral("/h) ORAZ jawny strumien nawiewu, ktory odpowiada ") + n1
                              + QStringLiteral(" wymian/h - te dane sie NIE ZGADZAJA. Uzylem PODANEGO strumienia; usun ")
                              + Cytat("nawiew v=") + QStringLiteral(", jesli maja obowiazywac wymiany."),
                          QStringLiteral("NOTE: a room volume, an air-change rate (") + w
                              + QStringLiteral("/h) AND an explicit supply airflow (equal to ") + n1
                              + QStringLiteral(" ACH) were all given - they DISAGREE. I used the GIVEN airflow; drop ")
                              + Cytat("nawiew v=") + QStringLiteral(" if the air-change rate should rule.")));
    }

    const int typ = TypPomieszczenia();
    const bool rozpoznany = typ >= 0 && typ < assistant::LiczbaTypowObiektow();
    double min = 0.3, max = 60;
    QString pasmo;  // " (name: min-max/h)" of a recognised type
    QString uwagaTypu;
    if (rozpoznany) {
        const assistant::TTypObiektu t = assistant::TypObiektuNr(typ);
        min = t.AchMin;
        max = t.AchMax;
        pasmo = QStringLiteral(" (") + Wybierz(t.Nazwa, t.NazwaEn) + QStringLiteral(": ")
                + assistant::FormatujLiczbeKarty(min) + u'-' + assistant::FormatujLiczbeKarty(max)
                + QStringLiteral("/h)");
        uwagaTypu = Wybierz(t.Uwaga, t.UwagaEn);
    }

    if (n > max + 0.01) {
        if (rozpoznany)
            DodajNote(uwagiWiarygodnosci,
                      Wybierz(QStringLiteral("UWAGA - STRAZNIK WIARYGODNOSCI: ") + n1
                                  + QStringLiteral(" wymian/h wykracza POZA PASMO dla rozpoznanego typu") + pasmo
                                  + QStringLiteral(". ") + uwagaTypu,
                              QStringLiteral("WARNING - PLAUSIBILITY GUARD: ") + n1
                                  + QStringLiteral(" air changes/h is OUTSIDE THE BAND for the recognised room type")
                                  + pasmo + QStringLiteral(". ") + uwagaTypu));
        else
            DodajNote(uwagiWiarygodnosci,
                      Wybierz(QStringLiteral("UWAGA - STRAZNIK WIARYGODNOSCI: ") + n1
                                  + QStringLiteral(" wymian/h wykracza poza pasmo jednej centrali mieszajacej (wentylacja "
                                                   "komfortu ok. 0,5-6/h, cleanroom ISO 8 ok. 10-30/h, ISO 7 ok. 30-60/h). "
                                                   "Sprawdz strumien - klasy ISO 5/GMP A wymagaja setek wymian, ale "
                                                   "projektuje sie je na SUFIT LAMINARNY z recyrkulacja miejscowa, nie na "
                                                   "jeden strumien z centrali. Napisz, o jakie pomieszczenie chodzi (np. ")
                                  + Cytat("cleanroom ISO 7") + QStringLiteral(", ") + Cytat("basen") + QStringLiteral(", ")
                                  + Cytat("serwerownia") + QStringLiteral("), a sprawdze wzgledem wlasciwego pasma."),
                              QStringLiteral("WARNING - PLAUSIBILITY GUARD: ") + n1
                                  + QStringLiteral(" air changes/h is outside the range of a single mixing AHU (comfort "
                                                   "ventilation approx. 0.5-6/h, ISO 8 cleanroom approx. 10-30/h, ISO 7 "
                                                   "approx. 30-60/h). Check the airflow - ISO 5/GMP A classes do need "
                                                   "hundreds of changes, but they use a LAMINAR CEILING with local "
                                                   "recirculation, not one AHU stream. Tell me what kind of room this is "
                                                   "(e.g. ")
                                  + Cytat("ISO 7 cleanroom") + QStringLiteral(", ") + Cytat("swimming pool")
                                  + QStringLiteral(", ") + Cytat("server room")
                                  + QStringLiteral(") and I will check against the proper band.")));
    } else if (n > 0 && n < min - 0.005) {
        const QString n2 = numtext::FixedStr(n, 2);
        if (rozpoznany)
            DodajNote(uwagiWiarygodnosci,
                      Wybierz(QStringLiteral("UWAGA - STRAZNIK WIARYGODNOSCI: ") + n2
                                  + QStringLiteral(" wymian/h to PONIZEJ PASMA dla rozpoznanego typu") + pasmo
                                  + QStringLiteral(" - przy tym strumieniu pomieszczenie nie utrzyma wymaganych "
                                                   "warunkow. Sprawdz kubature i strumien."),
                              QStringLiteral("WARNING - PLAUSIBILITY GUARD: ") + n2
                                  + QStringLiteral(" air changes/h is BELOW THE BAND for the recognised room type") + pasmo
                                  + QStringLiteral(" - at this airflow the room will not hold the required conditions. "
                                                   "Check the volume and the airflow.")));
        else
            DodajNote(uwagiWiarygodnosci,
                      Wybierz(QStringLiteral("UWAGA - STRAZNIK WIARYGODNOSCI: ") + n2
                                  + QStringLiteral(" wymian/h to ponizej minimum higienicznego dla pomieszczen "
                                                   "przeznaczonych na pobyt ludzi. Sprawdz kubature i strumien."),
                              QStringLiteral("WARNING - PLAUSIBILITY GUARD: ") + n2
                                  + QStringLiteral(" air changes/h is below the hygienic minimum for occupied rooms. "
                                                   "Check the room volume and the airflow.")));
    }

    if (rozpoznany && n >= min - 0.005 && n <= max + 0.01)
        DodajNote(uwagiWiarygodnosci,
                  Wybierz(QStringLiteral("Krotnosc wymian miesci sie w pasmie dla rozpoznanego typu") + pasmo + u'.',
                          QStringLiteral("The air-change rate is within the band for the recognised room type") + pasmo
                              + u'.'));
}

}  // namespace analysis
