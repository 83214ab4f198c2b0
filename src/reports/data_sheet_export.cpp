// The order of everything on the selection data sheet, its header rows, the
// system description, the loop over the systems, the point and process
// tables, the chart picture and the closing of the file.
#include "reports/data_sheet_export.h"

#include "chart/chart_document.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/gui/pdf_output.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QDateTime>

#include <cmath>

namespace reports {

namespace {

// Builds the data sheet in one forward pass, with a state object carrying the borrowed document,
// the language, the unit texts, the loaded chain and the running pressure-drop sums from step to
// step. PiszKarteDoborowa resets the totals, opens the document and calls the helpers in page
// order; those that write rely on s.Doc being set. The order matters beyond layout: the loop over
// the chains leaves the drops that the fan sections turn into power, and the fans add entries to
// the summary written near the end. Points, processes and air pressure come from globals, the
// assistant's results from s.We.
QString T(const TStanKarty& s, const char* pl, const char* en) { return TekstKarty(s, {pl, en}); }
QString Zaokr(double v, int d) { return numtext::FloatToStr(numtext::RoundHalfEven(v, d)); }

// The project rows are printed even when their text is empty; the system name row is the one that
// disappears when no name is set.
void NaglowekKarty(TStanKarty& s, const TDaneKarty& d)
{
    TPdfDoc& doc = *s.Doc;
    doc.TekstWiersz(T(s, "Nazwa pliku:", "File name:"), d.TytulPliku, 10);
    doc.TekstWiersz(T(s, "Projekt:", "Project:"), d.Projekt, 10);
    if (!NazwaSystemu.isEmpty()) doc.TekstWiersz(T(s, "Nazwa systemu:", "System name:"), NazwaSystemu, 10);
    doc.TekstWiersz(T(s, "Etap:", "Stage:"), d.Etap, 10);
    doc.TekstWiersz(T(s, "Data:", "Date:"), d.Data, 10);
    doc.TekstWiersz(T(s, "Inwestor:", "Investor:"), d.Inwestor, 10);
    doc.TekstWiersz(T(s, "Projektant:", "Designer:"), d.Projektant, 10);
    // Held in pascals, so 101325 prints as 1013.25 hPa on an SI sheet; the IP sheet passes the
    // same pascals through PA2INHG.
    const double p = CisnienieBarometryczne;
    doc.TekstWiersz(T(s, "Cisnienie atmosferyczne:", "Atmospheric pressure:"),
                    s.SI ? Zaokr(p / 100, 2) + QStringLiteral(" hPa") : Zaokr(PA2INHG(p), 2) + QStringLiteral(" in.Hg"), 10);
    // The altitude is worked out from the pressure already rounded to 0.01 hPa, so on an SI sheet
    // it agrees with the figure in the row above. It stays in metres in both unit systems.
    doc.TekstWiersz(T(s, "Poziom morza:", "Sea level:"),
                    Zaokr(WysokoscZCisnienia(numtext::RoundHalfEven(p / 100, 2)), 0) + QStringLiteral(" m"), 10);
    doc.TekstWiersz(T(s, "System jednostek:", "Units system:"),
                    s.SI ? T(s, "Metryczny (SI)", "Metric (SI)") : T(s, "Imperialny (IP)", "Imperial (IP)"), 10);
    // ZrodloKlimatu is used only together with climate data; with an empty Klimat its value is
    // ignored and one row says that the parameters were typed in.
    if (!d.Klimat.isEmpty()) {
        doc.TekstWiersz(T(s, "Dane klimatyczne:", "Climate data:"), d.Klimat, 10);
        doc.TekstWiersz(T(s, "Zrodlo danych:", "Data source:"), d.ZrodloKlimatu + T(s, " (plik EPW)", " (EPW file)"), 10);
    } else {
        doc.TekstWiersz(T(s, "Dane klimatyczne:", "Climate data:"),
                        T(s, "nie wczytano pliku EPW (parametry wpisane recznie)",
                          "no EPW file loaded (parameters entered manually)"),
                        10);
    }
}

// Picks the task sentence from three sources in turn: the edited sentence, one built from the room
// data of the analysis, then a general one. A blank s.We.Zadanie suppresses the paragraph
// altogether, even if an edited sentence was supplied.
void ZadanieSystemu(TStanKarty& s, const TDaneKarty& d)
{
    if (s.We.Zadanie.trimmed().isEmpty()) return;
    QString zdanie = d.ZadanieZredagowane;
    // The room sentence needs DanePomieszczenia, because without that flag the temperature,
    // humidity and flow in s.We are not known to be filled in.
    if (zdanie.isEmpty() && s.We.DanePomieszczenia)
        zdanie = T(s, "Zadaniem ukladu jest utrzymanie w pomieszczeniu powietrza o parametrach t=",
                   "The system shall maintain room air at t=") +
                 TekstTemperatury(s, s.We.TPomieszczenia) + T(s, " i RH=", " and RH=") + Zaokr(s.We.RHPomieszczenia, 0) +
                 T(s, " % przy strumieniu nawiewu V=", " % with a supply flow of V=") +
                 TekstPrzeplywu(s, s.We.PrzeplywNawiewu) + QLatin1Char('.');
    if (zdanie.isEmpty())
        zdanie = T(s, "Dobor ukladu obrobki powietrza wykonany w programie VY-GRAF.",
                   "Air handling system selection prepared in VY-GRAF.");
    TekstZawijany(s, T(s, "Zadanie systemu: ", "System task: ") + zdanie, 9);
}

// Writes the assumptions, diagram and section list of one chain after another, and records the
// pressure drops each chain added, for the fan sections of a variant sheet.
void UkladySystemow(TStanKarty& s)
{
    TPdfDoc& doc = *s.Doc;
    const int lancuchy = int(s.We.Lancuchy.size());
    // With fewer than two chains both bounds are -1, so the loop runs once with index -1 and
    // prints no system title. With three chains it runs over 0, 1 and 2.
    const int pierwszy = lancuchy >= 2 ? 0 : -1, ostatni = lancuchy >= 2 ? lancuchy - 1 : -1;
    for (int a = pierwszy; a <= ostatni; ++a) {
        WczytajLancuchKarty(s, a);
        // A chain of fewer than two blocks is passed over, and its stored sums keep the zeros set
        // in PiszKarteDoborowa.
        if (s.IleBlokow < 2) continue;
        // Remembered before the sections are described, so the drops of this chain can be
        // separated from those of earlier ones.
        const double nawiew = s.SumaNawiewu, wywiew = s.SumaWywiewu;
        doc.Zarezerwuj(doc.MmY(50));
        if (lancuchy >= 2) {
            const QString uklad = T(s, "UKLAD ", "SYSTEM ") + QString::number(s.NumerLancucha);
            QString tytul = uklad;
            // A variant sheet names the variant and leaves out the season, which its variants
            // share; otherwise the season is named, unless it is negative, meaning none.
            if (s.Wariantowa) tytul += QStringLiteral(" - ") + NazwaWariantu(s, a).toUpper();
            else if (s.Sezon >= 0) tytul += T(s, " - SEZON: ", " - SEASON: ") + NazwaSezonu(s, s.Sezon);
            doc.Tekst(tytul, 12, true, Qt::black);
            doc.Odstep(1);
        }
        ZalozeniaDoboru(s);
        doc.Tekst(T(s, "SCHEMAT BLOKOWY CENTRALI", "UNIT BLOCK DIAGRAM"), 11, true, Qt::black);
        RysujSchematKarty(s);
        doc.Odstep(2);
        OpisySekcjiKarty(s);
        // Stores the growth of the running sums: if the supply sum goes from 320 to 700 Pa, this
        // chain gets 380. The test keeps out index -1, which would become a huge size_t, and
        // chains beyond the fixed limit.
        if (a >= 0 && a < kMaksLancuchowKarty) {
            s.SumyNawiewuLancuchow[size_t(a)] = s.SumaNawiewu - nawiew;
            s.SumyWywiewuLancuchow[size_t(a)] = s.SumaWywiewu - wywiew;
        }
    }
}

// Column titles, width weights and row cells are matched by position, eleven of each, so a column
// has to be added or moved in all three lists.
void TabelaPunktow(TStanKarty& s)
{
    TPdfDoc& doc = *s.Doc;
    doc.TabelaStart({T(s, "LP", "No"), T(s, "Nazwa", "Name"), "DBT [" + s.JT + "]", "X [" + s.JX + "]", "RH [%]",
                     "r [" + s.JRo + "]", "h [" + s.JH + "]", "vp [" + s.JP + "]", "vd [" + s.JP + "]", "DPT [" + s.JT + "]",
                     "WBT [" + s.JT + "]"},
                    {0.5, 1.6, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 7, true);
    // Points are numbered from 1, and slot 0 is not a point. The second limit keeps the loop
    // within the point table if the count were ever larger.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        auto tC = [&](double t) { return Zaokr(s.SI ? t : T2F(t), 2); };
        // X is stored in kg/kg and RH as a fraction: 0.0075 prints as 7.5 and 0.5 as 50. Pressures
        // get four decimals in IP because the numbers are small: 2339 Pa is about 0.69 in.Hg.
        doc.TabelaWiersz({QString::number(i), ObetnijBiale(p.Nazwa.str()), tC(p.T),
                          Zaokr(s.SI ? p.X * 1000 : X2W(p.X * 1000), 2), Zaokr(p.RH * 100, 2),
                          s.SI ? Zaokr(p.Ro, 2) : Zaokr(RO2D(p.Ro), 4), Zaokr(s.SI ? p.H : I2H(p.H), 2),
                          s.SI ? Zaokr(p.Pp, 1) : Zaokr(PA2INHG(p.Pp), 4), s.SI ? Zaokr(p.Pg, 1) : Zaokr(PA2INHG(p.Pg), 4),
                          tC(p.TR), tC(p.TM)});
    }
    doc.TabelaKoniec();
}

// Works like the point table, with nine matching titles, weights and cells, and process numbers
// that also start at 1.
void TabelaPrzemian(TStanKarty& s)
{
    TPdfDoc& doc = *s.Doc;
    doc.TabelaStart({T(s, "LP", "No"), T(s, "Nazwa", "Name"), T(s, "Punkt 1", "Point 1"), T(s, "Punkt 2", "Point 2"),
                     "V [" + s.JV + "]", "Qt [" + s.JQ + "]", "Qs [" + s.JQ + "]", "Ql [" + s.JQ + "]", "m [" + s.JM + "]"},
                    {0.5, 1.8, 1.2, 1.2, 1, 1, 1, 1, 1}, 7, true);
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[i];
        // The results are ready-made texts under the same index as the process. They are printed
        // as stored, so they must already be in the units named in the column titles; only V is
        // converted here.
        const TWynikPrzemiany& w = WynikiPrzemian[i];
        doc.TabelaWiersz({QString::number(i), ObetnijBiale(p.Nazwa.str()), ObetnijBiale(p.Punkt1.str()),
                          ObetnijBiale(p.Punkt2.str()), Zaokr(s.SI ? p.V : V2CFM(p.V), 1), w.Qt.str().trimmed(), w.Qs.str().trimmed(),
                          w.Ql.str().trimmed(), w.W.str().trimmed()});
    }
    doc.TabelaKoniec();
}

// Prints the assistant's notes line by line, dropping blank lines and those that begin with a
// listed phrase. Blank notes leave out the heading too.
void UwagiAsystenta(TStanKarty& s)
{
    if (s.We.Uwagi.trimmed().isEmpty()) return;
    s.Doc->Odstep(3);
    s.Doc->Tekst(T(s, "UWAGI ASYSTENTA DO DOBRANEGO SYSTEMU", "ASSISTANT NOTES ON THE SELECTED SYSTEM"), 11, true, Qt::black);
    // Compared with the very start of a line and with case respected, so an indented line or one
    // in other capitals is kept. A phrase is needed for each language.
    static const char* const kPominiete[] = {"Przyjety uklad sekcji", "Assumed section layout", "Legenda:", "Legend:",
                                             "Chcesz cos zmienic", "Want to change"};
    QString tekst = s.We.Uwagi;
    // Windows line ends are reduced first, so that the split at the line feed leaves no carriage
    // return behind.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QString linia : tekst.split(QLatin1Char('\n'))) {
        while (!linia.isEmpty() && linia.back().isSpace()) linia.chop(1);
        if (linia.isEmpty()) continue;
        if (std::any_of(std::begin(kPominiete), std::end(kPominiete),
                        [&](const char* p) { return linia.startsWith(QLatin1String(p)); }))
            continue;
        TekstZawijany(s, linia, 9);
        s.Doc->Odstep(1);
    }
}

}  // namespace

// The name has no extension and is precise to the minute, so two sheets made within the same
// minute get the same name. In Qt's format MM is the month and mm the minute, and hyphens replace
// colons, which Windows file names cannot hold.
QString NazwaDomyslnaKarty()
{
    return QStringLiteral("VY-GRAF_KARTA_DOBOROWA_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm"));
}

// The trailing space in the second pair of texts separates the title from the system name, so it
// must be kept.
QString TytulKarty(bool Polski)
{
    QString t = NazwaSystemu.isEmpty()
                    ? QString::fromLatin1(Polski ? "Karta doborowa systemu wentylacyjnego" : "Ventilation system selection data sheet")
                    : QString::fromLatin1(Polski ? "Karta doborowa systemu wentylacyjnego " : "Ventilation system data sheet ") +
                          NazwaSystemu;
    return t + QStringLiteral("  (") + AdresWwwRaportow() + QLatin1Char(')');
}

// A negative index means a chain has no stored analysis, and a negative season never counts as
// shared. Seasons 1 and 1 give true, 0 and 1 or -1 and -1 give false; a third chain is not looked
// at.
bool KartaWariantowa(const TStanKarty& s)
{
    if (s.We.Lancuchy.size() < 2) return false;
    const int a = AnalizaLancucha(s, 0), b = AnalizaLancucha(s, 1);
    return a >= 0 && b >= 0 && s.We.Analizy[size_t(a)].Sezon >= 0 &&
           s.We.Analizy[size_t(a)].Sezon == s.We.Analizy[size_t(b)].Sezon;
}

// Expects s.Wariantowa to be set by the caller, since it does not call KartaWariantowa itself. A
// surface passed in `d` is moved out, so it serves a single call.
void PiszKarteDoborowa(TStanKarty& s, TDaneKarty& d)
{
    // The state may have been used for an earlier sheet; without this reset its entries, section
    // numbers and drops would carry over into the new one.
    s.Podsumowanie.clear();
    s.NumerSekcji = 0;
    s.SumaNawiewu = s.SumaWywiewu = 0;
    s.SumyNawiewuLancuchow.fill(0);
    s.SumyWywiewuLancuchow.fill(0);
    s.WyczyscLancuch();
    std::unique_ptr<TPdfDoc> doc = d.Powierzchnia
                                       ? std::make_unique<TPdfDoc>(std::move(d.Powierzchnia), d.Plik, TytulKarty(s.Polski), QString())
                                       : std::make_unique<TPdfDoc>(d.Plik, TytulKarty(s.Polski), QString(), false);
    // The state only borrows the document, which the local pointer owns.
    s.Doc = doc.get();
    // Clears the borrowed pointer on every way out, exceptions included. As it is declared after
    // `doc` it is destroyed first, so s.Doc never points to a destroyed document.
    struct Zwolnij {
        TStanKarty& s;
        ~Zwolnij() { s.Doc = nullptr; }
    } zwolnij{s};

    NaglowekKarty(s, d);
    doc->Odstep(2);
    doc->Tekst(T(s, "OPIS SYSTEMU", "SYSTEM DESCRIPTION"), 11, true, Qt::black);
    ZadanieSystemu(s, d);
    const int lancuchy = int(s.We.Lancuchy.size());
    if (lancuchy >= 2) {
        TekstZawijany(s,
                      s.Wariantowa
                          ? T(s, "Dobor WARIANTOWY: karta porownuje ", "VARIANT selection: this sheet compares ") +
                                QString::number(lancuchy) +
                                T(s,
                                  " warianty tego samego sezonu. Kazdy WARIANT jest opisany OSOBNO ponizej (wlasny schemat "
                                  "blokowy, opis sekcji, zespoly wentylatorowe oraz masa i gabaryty), a na koncu stoi punkt "
                                  "POROWNANIE SYSTEMOW.",
                                  " same-season variants. Each VARIANT is described SEPARATELY below (its own block diagram, "
                                  "section list, fan sections and weight/size estimate), followed by a SYSTEM COMPARISON point.")
                          : T(s,
                              "Dobor DWUSEZONOWY: kazdy sezon jest opisany OSOBNO ponizej (wlasny schemat blokowy i opis "
                              "wszystkich sekcji). Szczegolowe dane strony wywiewnej, zespoly wentylatorowe oraz masa i "
                              "gabaryty dotycza ukladu ostatnio analizowanego.",
                              "TWO-SEASON selection: each season is described SEPARATELY below (its own block diagram and "
                              "full section list). Detailed exhaust-side data, fan sections and the weight/size estimate refer "
                              "to the last analysed system."),
                      9);
        doc->Odstep(2);
    }
    // Decided by the analysis diagram in s.We, not by the number of chains, so the introduction
    // above can be followed by this notice. The tables, chart and summary are written either way.
    if (s.We.Schemat.Nazwy.size() < 2) {
        TekstZawijany(s,
                      T(s,
                        "Brak schematu blokowego z analizy asystenta - opis sekcji, wentylatorow oraz masy i gabarytow "
                        "pominieto. Wykonaj analize systemu (np. \"analiza system...\") i wygeneruj raport ponownie, aby "
                        "karta zawierala pelny opis sekcji centrali.",
                        "No block diagram from the assistant analysis - section, fan and weight/size descriptions were "
                        "skipped. Run a system analysis (e.g. \"analiza system...\") and export again to get the full "
                        "section data sheet."),
                      9);
    } else {
        // Must come before the fan sections, which read the drop sums gathered here.
        UkladySystemow(s);
        // The fans and the size of the last analysed system (its drops summed on the way).
        ZespolyWentylatoroweKarty(s);
    }
    doc->Odstep(3);
    doc->Tekst(T(s, "Definicja punktow:", "Point definitions:"), 11, true, Qt::black);
    TabelaPunktow(s);
    doc->Odstep(3);
    doc->Tekst(T(s, "Definicja przemian:", "Process definitions:"), 11, true, Qt::black);
    TabelaPrzemian(s);
    doc->Odstep(3);
    // Height of the picture once scaled to the usable width: 1200 x 800 on a width of 5000 gives
    // 3333. The product is taken in 64 bits so it cannot overflow an int, and an empty picture,
    // whose width is 0, gives 0 instead of a division by zero.
    const int wys = d.Wykres.width() > 1 ? int(qint64(d.Wykres.height()) * doc->SzerokoscUzytkowa() / d.Wykres.width()) : 0;
    // Asks for the heading and the picture together, 12 mm plus the scaled height, before either
    // is written.
    doc->Zarezerwuj(doc->MmY(12) + wys);
    doc->Tekst(T(s, "WYKRES PSYCHROMETRYCZNY", "PSYCHROMETRIC CHART"), 11, true, Qt::black);
    doc->Obraz(d.Wykres, 0);
    doc->Odstep(3);
    DodajLegendePdf(*doc, s.Polski, s.SI);
    // Comes after the sections and fans, because the fan lines add their motors to the summary.
    PodsumowanieKarty(s);
    UwagiAsystenta(s);
    doc->Zakoncz(false);
}

}  // namespace reports
