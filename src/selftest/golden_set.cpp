// The golden set's corpus, reading rules and judge, as plain text work.
#include "selftest/golden_set.h"

#include "selftest/corpus_text.h"
#include "selftest/report.h"

namespace selftest {

// The lines are in the format of the corpus file, comments included, so joined with line breaks
// they can be read by CzytajZlotyZbior, where the four "#" lines drop out. A new request must not
// hold "=>" itself, because the reader splits at the first one.
const QStringList& DomyslnyZlotyZbior()
{
    static const QStringList linie{
        QStringLiteral("# Golden-set asystenta VY-GRAF. Format:  polecenie => oczekiwany fragment komendy"),
        QStringLiteral("# Linie z # sa pomijane. Test sprawdza, czy komenda modelu zawiera podany fragment."),
        QStringLiteral("wstaw punkt o temperaturze 24 stopnie i wilgotnosci 50% => cmd=add_point"),
        QStringLiteral("dodaj punkt t=20 rh=60 o nazwie P9 => cmd=add_point"),
        QStringLiteral("ochlodz punkt P1 do 16 stopni => cmd=add_process"),
        QStringLiteral("ogrzej P1 do 30 stopni => cmd=add_process"),
        QStringLiteral("polacz punkty P1 i P2 => cmd=add_process"),
        QStringLiteral("zmieszaj P1 z P2 w proporcji 3:1 => cmd=add_process"),
        QStringLiteral("usun punkt P1 => cmd=delete_point"),
        QStringLiteral("jaka jest entalpia powietrza przy 26 stopniach i 55% => cmd=calc"),
        QStringLiteral("jaki bedzie punkt rosy przy 20 stopniach i 70% => cmd=calc"),
        QStringLiteral("sprawdz projekt pod katem bledow => cmd=check"),
        QStringLiteral("zapamietaj ze projektuje dla Warszawy => cmd=remember"),
        QStringLiteral("przelacz wykres na jednostki imperialne => cmd=set_view"),
        QStringLiteral("pokaz liste punktow => cmd=list"),
        QStringLiteral("# --- FUNKCJE FLAGOWE (komendy TEKSTOWE, nie protokol cmd=) ---"),
        QStringLiteral("# Te testy pilnuja, ze asystent nadal potrafi PELNA analize ukladu i mape klimatu."),
        QStringLiteral("wczytaj mape klimatu dla miasta katowice w polsce => mapa"),
        QStringLiteral("dokonaj analizy systemu nawiewno-wywiewnego z odzyskiem ciepla na wymienniku obrotowym o sprawnosci "
                       "75% i komorze mieszania dla okresu letniego dla miasta warszawa w polsce. stopien zmieszania dobierz "
                       "samodzielnie, powietrze swieze min 1000m3/h. oblicz wydajnosc dla zyskow ciepla 30kW i wilgoci "
                       "5kg/h. w pomieszczeniu +24oC i RH=50% => analiza"),
        QStringLiteral("dobierz system wentylacyjny nawiewno-wywiewny z powietrzem swiezym 1000m3/h, ktory w lecie usunie "
                       "20kW zyskow ciepla i 2kg/h wilgoci przy +24oC i RH=50%, a w zimie ogrzeje do +20oC i RH=50% przy "
                       "qt=-10kW i wt=2kg/h. bez odzysku ciepla => analiza"),
        QStringLiteral("wykonaj analize ukladu dla lata dla miasta katowice, Qt=7kW wt=2kg/h, w pomieszczeniu +10oC i "
                       "RH=50%. AHU: odzysk 80%, wstepna chlodnica ADP 5oC i temp za chlodnica +7oC, osuszacz "
                       "adsorpcyjny, chlodnica wtorna ADP=2oC => analiza"),
    };
    return linie;
}

// Works on the lines LinieKorpusu lets through, so comments and empty lines are gone before the
// split, and the tests keep the order of the text.
QList<TTestZloty> CzytajZlotyZbior(const QString& tekst)
{
    QList<TTestZloty> testy;
    for (const QString& linia : LinieKorpusu(tekst)) {
        // The first arrow divides the line: "a => b => c" gives the request "a" and the fragment
        // "b => c".
        const qsizetype p = linia.indexOf(QLatin1String("=>"));
        // A line without an arrow is dropped silently and does not count in the total.
        if (p < 0) continue;
        // An empty side is kept on purpose: "=> cmd=list" becomes a test with an empty request,
        // which DoWyslania() then holds back from being sent.
        testy.append({linia.left(p).trimmed(), linia.mid(p + 2).trimmed()});
    }
    return testy;
}

// A plain substring match, so the parameters around the fragment are not judged: "cmd=add_process"
// passes for heating, cooling and mixing alike, and one fitting command among several is enough.
bool ZaliczonyTestZloty(const QString& otrzymane, const QString& fragment)
{
    const QString o = otrzymane.trimmed();
    // The emptiness test matters for an empty fragment, which is found in every string, even an
    // empty one.
    return !o.isEmpty() && o.toLower().contains(fragment.toLower());
}

// Does not judge: ok has to come from ZaliczonyTestZloty for the same text. A pass gives one line
// and a failure three, so the number of lines is not the number of tests.
QStringList LinieTestuZlotego(const TTestZloty& t, const QString& otrzymane, bool ok)
{
    if (ok) return {QStringLiteral("[OK]   ") + t.Polecenie};
    QString o = otrzymane.trimmed();
    // CR LF is replaced before the lone LF; the other way round, a CR would stay in front of each
    // " | ".
    o.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    o.replace(u'\n', QStringLiteral(" | "));
    return {QStringLiteral("[BLAD] ") + t.Polecenie, QStringLiteral("       oczekiwano: ") + t.Fragment,
            QStringLiteral("       otrzymano : ") + (o.isEmpty() ? QStringLiteral("(brak komendy)") : o)};
}

// Prints the two counts as given and works out no ratio, so an empty corpus simply reads "0/0".
QString LiniaWynikuZlotego(int zaliczone, int wszystkie)
{
    return QStringLiteral("WYNIK: ") + Liczba(zaliczone) + u'/' + Liczba(wszystkie) + QStringLiteral(" testow zaliczonych");
}

}  // namespace selftest
