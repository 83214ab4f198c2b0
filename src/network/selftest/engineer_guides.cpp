// The demanding engineer's case on the installation kinds, their design guide
// pages and the editor manual (S28): the kind recognised from the fluid, the
// content of every kind, the pages' marks and sizes, and both written to disk
// beside the result file.
#include "network/editor/design_guides.h"
#include "network/editor/editor_manual.h"
#include "network/engine/installation_kinds.h"
#include "network/selftest/engineer_cases.h"
#include "network/selftest/network_selftest.h"

#include <QFile>

namespace network::samotest {

void TSymulacjaInzyniera::S28()
{
    // Starts from an empty model, so that segments of the preceding case play no part here.
    WyczyscModel();
    struct TPlyn {
        const char* linia;
        const char* pl;
        const char* en;
        double gestosc;
        int rodzaj;
    };
    // Each row holds the result line, both fluid names, the density and the expected kind number.
    // Compressed air is the delicate one: its name contains the word for air, yet at 9.6 kg/m³ it
    // must come out as 3, while ventilation air at 1.2 must be 5.
    const TPlyn plyny[] = {
        {"S28: para rozpoznana", "Para wodna 3 bar", "Steam 3 bar", 1.65, 2},
        {"S28: sprezone powietrze rozpoznane (mimo slowa \"powietrze\")", "Sprężone powietrze 7 bar", "Compressed air 7 bar", 9.6, 3},
        {"S28: powietrze wentylacyjne rozpoznane", "Powietrze 20 °C", "Air 20 °C", 1.2, 5},
        {"S28: proznia rozpoznana", "Próżnia 200 mbar", "Vacuum 200 mbar", 0.24, 4},
        {"S28: gaz ziemny rozpoznany", "Gaz ziemny", "Natural gas", 0.72, 6},
        {"S28: scieki rozpoznane", "Ścieki", "Sewage", 1000, 8},
        {"S28: glikol rozpoznany", "Glikol etylenowy 35%", "Ethylene glycol 35%", 1050, 1},
        {"S28: woda rozpoznana", "Woda 80 °C", "Water 80 °C", 971.8, 0},
    };
    for (const TPlyn& p : plyny)
        Sprawdz(RodzajInstalacjiZPlynu(W(p.pl), W(p.en), p.gestosc) == p.rodzaj, W(p.linia));

    // The loop only gathers verdicts; a single result line per question follows it, so one poor
    // kind fails the line without flooding the list.
    bool tresci = true;
    QStringList brakuje;
    // The pages are kept because the checks after the loop look into the steam page (2) and the
    // sprinkler page (7).
    QString strony[LiczbaRodzajowInstalacji];
    for (int k = 0; k < LiczbaRodzajowInstalacji; ++k) {
        QString nazwaPl, nazwaEn, wskazowkiPl, wskazowkiEn;
        NazwaRodzajuInstalacji(k, true, nazwaPl);
        NazwaRodzajuInstalacji(k, false, nazwaEn);
        WskazowkiProjektowe(k, true, wskazowkiPl);
        WskazowkiProjektowe(k, false, wskazowkiEn);
        double sMin = 0, sMax = 0, pMin = 0, pMax = 0;
        ZalecanePredkosci(k, sMin, sMax, pMin, pMax);
        // The lengths are lower bounds that catch empty or stub texts. The ranges are tested in
        // negated form, so a NaN limit fails as well as a reversed or zero one.
        if (nazwaPl.size() < 8 || nazwaEn.size() < 8 || wskazowkiPl.size() < 300 || wskazowkiEn.size() < 200 ||
            !(sMin > 0 && sMin < sMax && pMin > 0 && pMin < pMax) || !(ZalecaneKryteriumR(k) > 0))
            tresci = false;
        QString& s = strony[k];
        s = BudujPoradnikHTML(k, true);
        // The hook is optional and may replace the page; it runs before the checks so that they
        // judge the final text.
        if (PoBudowiePoradnikaRV) s = PoBudowiePoradnikaRV(k, s);
        bool kompletna = s.startsWith(QLatin1String("<!DOCTYPE html>")) && s.size() >= 4000;
        // The marks include Polish letters, so they go through W, which decodes UTF-8; a Latin-1
        // literal would never match them.
        for (const char* znak : {"</html>", "<svg", "Zasady projektowania", "Kryteria", "Najczęstsze błędy", "Przykład"})
            kompletna = kompletna && s.contains(W(znak));
        // Name and length go into the failure text, which shows at once whether a page is short or
        // merely lacks a section.
        if (!kompletna) brakuje << nazwaPl + W(" [") + C(s.size()) + u']';
    }
    Sprawdz(tresci, W("S28: kazdy rodzaj instalacji ma komplet tresci i kryteriow"));
    Sprawdz(brakuje.isEmpty(), W("S28: kazda strona poradnika jest kompletna (HTML + SVG + sekcje)") +
                                   (brakuje.isEmpty() ? QString() : W(" - brakuje: ") + brakuje.join(W(", "))));
    // The search is case-sensitive, hence both spellings of the word; mentioning the drain trap is
    // accepted as well.
    Sprawdz(strony[2].contains(W("kondensat")) || strony[2].contains(W("Kondensat")) || strony[2].contains(W("odwadniacz")),
            W("S28: strona o parze mowi o kondensacie i odwadnianiu"));
    Sprawdz(strony[7].contains(W("K·√p")), W("S28: strona o tryskaczach podaje wzor Q = K*sqrt(p)"));
    // A non-empty path alone is not enough: the file must also be found on disk. folder_ has to be
    // set by then, as the manual is written there too.
    const QString poradnik = ZapiszPoradnik(3, true, folder_);
    Sprawdz(!poradnik.isEmpty() && QFile::exists(poradnik), W("S28: strona poradnika zapisana na dysk"));
    wyniki.Linia(W("[INFO] przykladowa strona poradnika: ") + poradnik);

    const QString m = BudujPodrecznikHTML(true);
    Sprawdz(m.startsWith(QLatin1String("<!DOCTYPE html>")), W("S28: podrecznik jest dokumentem HTML"));
    Sprawdz(m.contains(QLatin1String("</html>")), W("S28: podrecznik domkniety"));
    Sprawdz(m.contains(QLatin1String("<nav>")), W("S28: podrecznik ma spis tresci"));
    // Two separate questions: rodzaje asks whether the kind is named, wklejone whether its
    // guidance is really there. The first 60 characters of the guidance serve as the sample, so a
    // manual that merely lists the kinds passes the first and fails the second.
    bool rodzaje = true, wklejone = true;
    for (int k = 0; k < LiczbaRodzajowInstalacji; ++k) {
        QString nazwa, wskazowki;
        NazwaRodzajuInstalacji(k, true, nazwa);
        WskazowkiProjektowe(k, true, wskazowki);
        rodzaje = rodzaje && m.contains(nazwa);
        wklejone = wklejone && m.contains(wskazowki.left(60));
    }
    Sprawdz(rodzaje, W("S28: podrecznik zawiera WSZYSTKIE rodzaje instalacji"));
    // The chapter titles are compared letter for letter, so renaming a chapter in the manual means
    // changing this list too.
    bool rozdzialy = true;
    for (const char* r : {"Mysz i klawiatura", "Paleta armatury", "Obliczenia hydrauliczne", "Instalacje tryskaczowe",
                          "Termika, izolacja i kondensacja", "Najczęstsze pułapki"})
        rozdzialy = rozdzialy && m.contains(W(r));
    Sprawdz(rozdzialy, W("S28: podrecznik ma komplet rozdzialow o obsludze programu"));
    Sprawdz(wklejone, W("S28: tresc poradnikow WKLEJONA w podrecznik, nie tylko wymieniona"));
    Sprawdz(m.contains(W("Najczęstsze błędy")), W("S28: podrecznik przejmuje sekcje bledow z poradnikow"));
    // The length is divided as an integer, so a manual just over the limit, 60001 characters, is
    // reported as 58.
    Sprawdz(m.size() > 60000, W("S28: podrecznik ma sensowny rozmiar (") + C(m.size() / 1024) + W(" kB)"));
    const int rysunki = int(m.count(QLatin1String("<svg")));
    // Two drawings per kind plus two for the manual as a whole: 9 kinds would need at least 20.
    // The bound follows the number of kinds, so adding one without its drawings fails here.
    Sprawdz(rysunki >= 2 * LiczbaRodzajowInstalacji + 2, W("S28: podrecznik ma komplet ilustracji SVG (") + C(rysunki) + u')');
    const QString podrecznik = ZapiszPodrecznik(true, folder_);
    Sprawdz(!podrecznik.isEmpty() && QFile::exists(podrecznik), W("S28: podrecznik zapisany na dysk"));
    wyniki.Linia(W("[INFO] podrecznik: ") + podrecznik);
}

}  // namespace network::samotest
