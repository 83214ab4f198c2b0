// Judging the reply to a pending proposal by whole words of the folded text,
// and carrying out the rejection or the acceptance with its corrections.
#include "assistant_commands/proposal_answer.h"

#include "assistant/language.h"
#include "assistant/request_classifiers.h"
#include "assistant/room_types.h"
#include "assistant/session/session.h"
#include "assistant/task_card/analysis_correction.h"
#include "assistant/task_card/card.h"
#include "assistant/task_card/card_text.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"

#include <QStringList>

namespace assistant {

namespace {

const QString kOdrzuc = QStringLiteral("|odrzuc|odrzucam|rezygnuj|rezygnuje|anuluj|cancel|reject|");
const QString kPrzyjmij = QStringLiteral(
    "|przyjmij|przyjmuje|przyjmujemy|akceptuj|akceptuje|zgoda|zgadzam|potwierdzam|zatwierdzam|zatwierdz|pasuje|"
    "niech bedzie|accept|confirm|proceed|");
const QString kLicz = QStringLiteral("|licz|policz|oblicz|przelicz|rysuj|narysuj|wykonaj|dawaj|jedziemy|");
const QString kTak = QStringLiteral("|tak|ok|okej|okey|dobra|dobrze|jasne|yes|");

bool ZnakKlucza(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' || c == u'#';
}

bool ZnakWartosci(QChar c) { return (c >= u'0' && c <= u'9') || c == u',' || c == u'.'; }

// Every key=value of the folded text, left to right.
QString Poprawki(const QString& p)
{
    QStringList tokeny;
    for (qsizetype i = p.indexOf(u'='); i >= 0; i = p.indexOf(u'=', i + 1)) {
        qsizetype a = i;
        while (a > 0 && ZnakKlucza(p[a - 1])) --a;
        qsizetype b = i + 1;
        if (b < p.size() && (p[b] == u'+' || p[b] == u'-')) ++b;
        while (b < p.size() && ZnakWartosci(p[b])) ++b;
        if (a < i && b > i + 1) tokeny << p.mid(a, i - a) + u'=' + p.mid(i + 1, b - i - 1);
    }
    return tokeny.join(u' ').trimmed();
}

void ZapomnijPropozycje()
{
    OczekujacaPropozycja.clear();
    ZdaniePropozycji.clear();
    OstatniTekstZalozen.clear();
}

// The corrections of the line applied to the command; keys that do not name
// their section are reported and left alone.
QString Popraw(QString komenda, const QString& linia)
{
    QStringList pola;
    PolaKomendy(BezPolskichZnakow(linia.trimmed()), pola);
    QStringList niejasne;
    for (const QString& pole : pola) {
        const qsizetype r = pole.indexOf(u'=');
        const QString klucz = pole.left(r);
        if (!CzyKluczJednoznaczny(klucz)) {
            niejasne << klucz;
            continue;
        }
        const QString nowa = PodmienPoleKomendy(komenda, klucz, CzytajLiczbeKarty(pole.mid(r + 1)));
        if (!nowa.trimmed().isEmpty()) komenda = nowa;
    }
    if (!niejasne.isEmpty()) {
        const QString n = niejasne.join(u' ');
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Nie wiem, ktorej sekcji dotyczy: ") + n
                + QStringLiteral(" - dlatego tego NIE zmienilem. Napisz z nazwa sekcji, np. \"przyjmij pomieszczenie "
                                 "t=24\", a poprawie."),
            QStringLiteral("I cannot tell which section this refers to: ") + n
                + QStringLiteral(" - so I did NOT change it. State the section, e.g. \"przyjmij pomieszczenie t=24\", "
                                 "and I will.")));
    }
    return komenda;
}

// The accepted command's values become the user's locked requirements.
void ZapiszNaKarcie(const QString& komenda)
{
    if (!KartaZadania) return;
    QStringList pola;
    PolaKomendy(komenda, pola);
    const QString cytat = WybierzTekstJezyka(QStringLiteral("zalozenia przyjete przez Ciebie"),
                                             QStringLiteral("assumptions accepted by you"));
    for (const QString& pole : pola) {
        const qsizetype r = pole.indexOf(u'=');
        KartaZadania->Ustaw(pole.left(r), CzytajLiczbeKarty(pole.mid(r + 1)), zrUzytkownik, cytat, true);
    }
    KartaZadania->Zdanie = ZdaniePropozycji.trimmed().isEmpty() ? ZdanieZadania : ZdaniePropozycji;
}

}  // namespace

bool CzySlowoZListy(const QString& lista, const QString& tekst)
{
    for (const QString& w : lista.split(u'|', Qt::SkipEmptyParts))
        if (tekst.contains(u' ' + w + u' ')) return true;
    return false;
}

int OcenOdpowiedzNaPropozycje(const QString& odpowiedz, QString& poprawki)
{
    const QString p = u' ' + BezPolskichZnakow(odpowiedz.trimmed()) + u' ';
    poprawki = Poprawki(p);
    const qsizetype dlugosc = p.trimmed().size();
    if (CzySlowoZListy(kOdrzuc, p)) return -1;
    // "nie" turns a reply into a question for the model, unless it plainly accepts ("przyjmij, ale nie ...").
    if (p.contains(u" nie ")) return p.contains(u" przyjmij") || p.contains(u" akceptuj") ? 1 : 0;
    if (CzySlowoZListy(kPrzyjmij, p)) return 1;
    if (CzySlowoZListy(kLicz, p)) return CzyNoweZlecenieDoboru(odpowiedz) ? 0 : 1;
    if (dlugosc <= 24 && CzySlowoZListy(kTak, p)) return 1;
    if (!poprawki.isEmpty() && dlugosc <= 40) return 1;
    return 0;
}

bool OdpowiedzNaPropozycje(const QString& linia, bool zModelu)
{
    QString poprawki;
    const int r = OcenOdpowiedzNaPropozycje(linia, poprawki);
    if (r < 0) {
        ZapomnijPropozycje();
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Porzucilem propozycje. Podaj brakujace zalozenia wprost (np. \"kubatura 5000 m3, 20 wymian "
                           "na godzine\"), a policze dokladnie na Twoich danych."),
            QStringLiteral("Proposal dropped. State the missing assumptions explicitly (e.g. \"volume 5000 m3, 20 air "
                           "changes per hour\") and I will compute strictly on your data.")));
        return true;
    }
    if (r == 0) {
        if (CzyNoweZlecenieDoboru(linia)) ZapomnijPropozycje();
        return false;
    }
    // The model accepting its own proposal would lock its values as the
    // user's: that takes the user's consent (a refusal keeps it pending).
    if (zModelu && !ZgodaNaKomendeNiszczaca(linia)) return true;
    QString komenda = OczekujacaPropozycja;
    if (!poprawki.isEmpty()) komenda = Popraw(komenda, linia);
    ZapiszNaKarcie(komenda);
    OczekujacaPropozycja.clear();
    OstatniTekstZalozen.clear();
    AsystentOdpowiedz(WybierzTekstJezyka(
        QStringLiteral("Przyjete - zalozenia sa od tej chwili Twoimi wymaganiami (zamkniete). Licze."),
        QStringLiteral("Accepted - the assumptions are now your requirements (locked). Computing.")));
    // The user has agreed to this very command: the guard does not ask again.
    const TPakietPotwierdzony przyjeta;
    AsystentWejscie(komenda, true);
    return true;
}

}  // namespace assistant
