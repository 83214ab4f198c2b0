// Corrections of a drawn analysis command applied token by token on the folded
// text; folding keeps every position, so a place found there is the same in
// the command as written.
#include "assistant/task_card/analysis_correction.h"

#include "assistant/room_types.h"
#include "assistant/task_card/card_text.h"
#include "assistant/task_card/card_words.h"
#include "platform/numtext.h"

#include <cmath>

namespace assistant {

using namespace karta;

namespace {

QString WJezyku(bool polski, const QString& pl, const QString& en) { return polski ? pl : en; }

QString WCudzyslowie(const QString& tekst) { return u'"' + tekst + u'"'; }

// The value of the key among the command's fields (case-insensitive), or empty.
QString StaraWartosc(const QString& komenda, const QString& klucz)
{
    QStringList pola;
    PolaKomendy(komenda, pola);
    for (const QString& p : pola) {
        const qsizetype rowna = p.indexOf(u'=');
        if (p.left(rowna).compare(klucz, Qt::CaseInsensitive) == 0) return p.mid(rowna + 1);
    }
    return {};
}

}  // namespace

bool CzyKluczJednoznaczny(const QString& klucz)
{
    return klucz.contains(u'.') || KluczProsty(klucz);
}

QString DopiszPoleKomendy(const QString& komenda, const QString& klucz, double wartosc)
{
    if (std::isnan(wartosc)) return {};
    const TKluczPola k = RozbierzKluczPola(BezPolskichZnakow(klucz.trimmed()));
    const QString pole = k.Nazwa + u'=' + FormatujLiczbeKarty(wartosc);
    if (k.Sekcja.isEmpty() && !klucz.contains(u'.')) {
        // "odzysk" and "mieszanie" are sections: adding one changes the layout.
        if (k.Nazwa.isEmpty() || k.Nazwa == u"odzysk" || k.Nazwa == u"mieszanie" || !KluczProsty(k.Nazwa)) return {};
        QString reszta = komenda;
        while (!reszta.isEmpty() && reszta.back().isSpace()) reszta.chop(1);
        // Trailing blanks are gone by now, so exactly one separates the new field: "nawiew v=5000
        // " with wymiany and 25 becomes "nawiew v=5000 wymiany=25".
        return reszta + u' ' + pole;
    }
    if (k.Nazwa.isEmpty()) return {};
    qsizetype wstaw = 0, koniec = 0;
    // The position comes from the folded text but is used on the command as written. The field
    // lands ahead of the section's other fields; `koniec` is not needed here.
    if (!ZdanieSekcji(BezPolskichZnakow(komenda), k, wstaw, koniec)) return {};
    return komenda.left(wstaw) + u' ' + pole + komenda.mid(wstaw);
}

QString UsunPoleKomendy(const QString& komenda, const QString& klucz)
{
    const QString s = BezPolskichZnakow(komenda);
    const TKluczPola k = RozbierzKluczPola(BezPolskichZnakow(klucz.trimmed()));
    if (k.Nazwa.isEmpty()) return {};
    qsizetype od = 0, doo = s.size();
    // A dotted key narrows the search to its section; a plain one searches the whole command, and
    // the first match is the one removed.
    if (klucz.contains(u'.') && !ZdanieSekcji(s, k, od, doo)) return {};
    const QString wzor = k.Nazwa + u'=';
    for (qsizetype p = od; p < doo; ++p) {
        if (!ZaczynaSie(s, p, wzor)) continue;
        const qsizetype koniecWartosci = KoniecWartosci(s, p + wzor.size());
        // Taking the blanks in front and leaving those behind keeps one separator: removing
        // nawiew.v from "nawiew v=5000 t=16" joins "nawiew" and " t=16".
        qsizetype poczatek = p;
        while (poczatek > 0 && s[poczatek - 1] == u' ') --poczatek;
        return komenda.left(poczatek) + komenda.mid(koniecWartosci);
    }
    return {};
}

// Tokens work on a copy, each on the result of the one before, and the copy is handed out only at
// the end, so a failing token discards the earlier changes too.
void KorektaAnalizy(const QString& komenda, const QString& roznica, bool polski, QString& nowaKomenda, QString& blad,
                    QStringList* uwagi)
{
    // Both outputs are cleared before the inputs are read, so neither may be the same object as
    // komenda or roznica.
    nowaKomenda.clear();
    blad.clear();
    if (komenda.trimmed().isEmpty()) {
        blad = WJezyku(polski, QStringLiteral("nie ma jeszcze narysowanej analizy, ktora mozna by poprawic"),
                       QStringLiteral("there is no drawn analysis yet to correct"));
        return;
    }
    const auto uwaga = [uwagi](const QString& tekst) {
        if (uwagi) uwagi->append(tekst);
    };
    QString robocza = komenda.trimmed();
    int zastosowane = 0;
    // Blanks separate tokens, so "wymiany = 25" falls into three pieces that are each skipped
    // below and ends in the message about an empty diff.
    for (const QString& token : BezPolskichZnakow(roznica).trimmed().split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype rowna = token.indexOf(u'=');
        if (token.startsWith(u'-') && rowna < 0) {
            const QString klucz = token.mid(1);
            const QString bez = UsunPoleKomendy(robocza, klucz);
            // UsunPoleKomendy signals a missing field by an empty result, and one such token ends
            // the whole correction.
            if (bez.isEmpty()) {
                blad = WJezyku(polski,
                               QStringLiteral("nie znalazlem pola ") + WCudzyslowie(klucz)
                                   + QStringLiteral(" do usuniecia"),
                               QStringLiteral("field ") + WCudzyslowie(klucz) + QStringLiteral(" not found to remove"));
                return;
            }
            robocza = bez;
            uwaga(WJezyku(polski, QStringLiteral("usunieto "), QStringLiteral("removed ")) + klucz);
            ++zastosowane;
            continue;
        }
        // Plain words are passed over, and so are keys without a readable number below; they raise
        // no error by themselves.
        if (rowna < 0) continue;
        const QString klucz = token.left(rowna);
        const double wartosc = CzytajLiczbeKarty(token.mid(rowna + 1));
        if (klucz.isEmpty() || std::isnan(wartosc)) continue;
        // Read before the replacement, while the command still holds the old value; empty means
        // the field is new and chooses the wording of the note.
        const QString stara = StaraWartosc(robocza, klucz);
        QString nowa = PodmienPoleKomendy(robocza, klucz, wartosc);
        // Replacing comes first so that an existing field is not doubled; adding is tried only
        // when replacing gave nothing.
        if (nowa.isEmpty()) nowa = DopiszPoleKomendy(robocza, klucz, wartosc);
        if (nowa.isEmpty()) {
            blad = WJezyku(polski,
                           QStringLiteral("pola ") + WCudzyslowie(klucz)
                               + QStringLiteral(" nie ma w tej analizie i nie moge go dopisac - to zmiana UKLADU "
                                                "(dolozenie sekcji), a nie parametru; podaj pelna komende"),
                           QStringLiteral("field ") + WCudzyslowie(klucz)
                               + QStringLiteral(" is absent and cannot be added - that is a LAYOUT change (a new "
                                                "section), not a parameter; send the full command"));
            return;
        }
        robocza = nowa;
        const QString liczba = FormatujLiczbeKarty(wartosc);
        if (stara.isEmpty())
            uwaga(WJezyku(polski, QStringLiteral("dopisano "), QStringLiteral("added ")) + klucz + QStringLiteral(" = ")
                  + liczba);
        else
            uwaga(klucz + QStringLiteral(": ") + stara + QStringLiteral(" -> ") + liczba);
        ++zastosowane;
    }
    if (zastosowane > 0)
        nowaKomenda = robocza;
    else
        blad = WJezyku(polski, QStringLiteral("roznica jest pusta - nie ma czego zmienic"),
                       QStringLiteral("the diff is empty - nothing to change"));
}

QString UstawVNawiewuWKomendzie(const QString& komenda, double V)
{
    if (!std::isfinite(V)) return {};
    const QString s = BezPolskichZnakow(komenda);
    const qsizetype n = s.indexOf(u"nawiew");
    if (n < 0) return {};
    const qsizetype v = s.indexOf(u"v=", n + 6);
    if (v < 0) return {};
    // In "nawiew t=16 wywiew v=4000" the first "v=" is at 19 and "wywiew" at 12, so the airflow is
    // the exhaust's and the command is refused.
    for (const char16_t* obca : {u"wywiew", u"pomieszczenie"}) {
        const qsizetype w = s.indexOf(QStringView(obca), n + 6);
        if (w >= 0 && w < v) return {};  // that "v=" belongs to another section
    }
    // The old number runs over digits, commas and periods, so "v=5000 t=16" with V = 6200.4
    // becomes "v=6200 t=16"; an empty value after "v=" is simply filled in.
    qsizetype koniec = v + 2;
    while (koniec < s.size() && (s[koniec].isDigit() || s[koniec] == u',' || s[koniec] == u'.')) ++koniec;
    return komenda.left(v + 2) + numtext::FloatToStrFixed(V, 15, 0, u'.') + komenda.mid(koniec);
}

}  // namespace assistant
