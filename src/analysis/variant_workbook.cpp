// The variant bank as one comparison workbook, opened on the desktop.
#include "analysis/messages.h"
#include "analysis/variants.h"
#include "core/interface_state.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/pdf_document.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <vector>

namespace analysis {

namespace {

// Lays the banked variants side by side on one sheet, one column per slot, saves it and hands it
// to the document opener. The rows are first gathered as texts and written in a second pass, which
// also measures the column widths. The export yields a number, OdpowiedzWynikuEksportu turns it
// into the reply, and OdpowiedzEksportWariantow joins the two after banking the chart when needed.
// All three read the shared bank, whose slots count from 1, so cell k of a row belongs to slot k.
enum class TStyl { Zwykly, Nazwy, Naglowek };

struct TWierszArkusza {
    QStringList Komorki;
    TStyl Styl = TStyl::Zwykly;
};

// Splitting an empty text would give one empty entry; the empty list lets missing parameters show
// as "-" and adds no blank label.
QStringList Lista(const QString& tekst)
{
    return tekst.isEmpty() ? QStringList() : tekst.split(u'|');
}

}  // namespace

int EksportujPorownanieDoExcela(QString* plikWynikowy)
{
    const int n = LiczbaWariantow;
    // The bank is checked before Excel, so too few variants give 2 on a computer without Excel as
    // well.
    if (n < 2)
        return 2;
    if (!platform::CzyJestExcel())
        return 1;
    const int l = n + 1;
    const bool ip = core::CzyIP();
    const QString moc = ip ? QStringLiteral("Btu/h") : QStringLiteral("kW");
    const QString wilgoc = ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h");
    const auto& sloty = BuforWariantow.Sloty;

    // Union of the labels in order of first appearance: slots holding "A|B" and "b|C" give the
    // rows A, B, C. Letter case is ignored here as in WartoscDlaEtykiety, which later finds the
    // values.
    QStringList etykiety;
    for (int k = 1; k <= n; ++k)
        for (const QString& e : Lista(sloty[k].Etykiety))
            if (!etykiety.contains(e, Qt::CaseInsensitive))
                etykiety << e;

    // Rows from the sheet's row 3 on; every value a text.
    std::vector<TWierszArkusza> wiersze;
    // The returned row is valid until the next row is added.
    const auto wiersz = [&](const QString& pierwsza, TStyl styl = TStyl::Zwykly) -> QStringList& {
        wiersze.push_back({QStringList(l), styl});
        wiersze.back().Komorki[0] = pierwsza;
        return wiersze.back().Komorki;
    };
    QStringList& nazwy = wiersz(Wybierz("Parametr", "Parameter"), TStyl::Nazwy);
    for (int k = 1; k <= n; ++k)
        nazwy[k] = sloty[k].Nazwa;
    wiersz(Wybierz("PARAMETRY UKLADU", "SYSTEM PARAMETERS"), TStyl::Naglowek);
    const char* const parametry[][2] = {{"Strumien nawiewu [m3/h]", "Supply airflow [m3/h]"},
                                        {"Pomieszczenie t [C]", "Room t [C]"},
                                        {"Pomieszczenie RH [%]", "Room RH [%]"},
                                        {"Nawiew t [C]", "Supply t [C]"},
                                        {"SHR", "SHR"}};
    for (int i = 0; i < 5; ++i) {
        QStringList& w = wiersz(Wybierz(parametry[i][0], parametry[i][1]));
        for (int k = 1; k <= n; ++k) {
            // DodajWariant stores no parameters, so a variant banked that way shows "-" in all
            // five rows.
            const QStringList p = Lista(sloty[k].Parametry);
            w[k] = i < p.size() ? p[i] : QStringLiteral("-");
        }
    }
    // The member pointer picks the list to read, so one routine fills the Qt, Qs, Ql and Wt
    // blocks; a label the slot lacks gives "-".
    const auto blok = [&](const QString& naglowek, QString TWariant::*wartosci) {
        wiersz(naglowek, TStyl::Naglowek);
        for (const QString& e : etykiety) {
            QStringList& w = wiersz(e);
            for (int k = 1; k <= n; ++k) {
                const QString v = WartoscDlaEtykiety(sloty[k].Etykiety, sloty[k].*wartosci, e);
                w[k] = v.isEmpty() ? QStringLiteral("-") : v;
            }
        }
    };
    blok(Wybierz("MOCE - cieplo calkowite Qt [", "LOADS - total heat Qt [") + moc + u']', &TWariant::Qt);
    blok(Wybierz("cieplo jawne Qs [", "sensible heat Qs [") + moc + u']', &TWariant::Qs);
    blok(Wybierz("cieplo utajone Ql [", "latent heat Ql [") + moc + u']', &TWariant::Ql);
    blok(Wybierz("wilgoc Wt [", "moisture Wt [") + wilgoc + u']', &TWariant::Wt);
    wiersz(Wybierz("SUMY", "TOTALS"), TStyl::Naglowek);
    wiersz(Wybierz("Suma chlodzenia [", "Total cooling [") + moc + u']');
    wiersz(Wybierz("Suma grzania [", "Total heating [") + moc + u']');
    wiersz(Wybierz("Suma wilgoci [", "Total moisture [") + wilgoc + u']');
    // The three totals must stay the last rows and in this order, because they are filled by
    // counting back from here.
    const int ostatni = static_cast<int>(wiersze.size()) - 1;
    for (int k = 1; k <= n; ++k) {
        double c = 0, g = 0, m = 0;
        // The sign sorts the loads: "-12,5|4|-3" gives c = -15,5 and g = 4, so the cooling total
        // keeps its minus. An unreadable entry counts as 0.
        for (const QString& v : Lista(sloty[k].Qt)) {
            const double x = TekstNaLiczbe(v);
            (x < 0 ? c : g) += x;
        }
        for (const QString& v : Lista(sloty[k].Wt))
            m += TekstNaLiczbe(v);
        wiersze[ostatni - 2].Komorki[k] = LiczbaZaokraglona(c, 2);
        wiersze[ostatni - 1].Komorki[k] = LiczbaZaokraglona(g, 2);
        wiersze[ostatni].Komorki[k] = LiczbaZaokraglona(m, 2);
    }

    platform::TSkoroszyt s(QStringLiteral("VY-GRAF"));
    platform::TFormatKomorki tytul;
    tytul.Pogrubienie = true;
    tytul.Rozmiar = 15;
    s.Scal(0, 0, 0, l - 1, Wybierz("VY-GRAF - porownanie systemow", "VY-GRAF - system comparison"), tytul);
    std::vector<int> szer(l, 0);
    for (int i = 0; i < static_cast<int>(wiersze.size()); ++i) {
        platform::TFormatKomorki f;
        f.Ramka = true;
        if (wiersze[i].Styl == TStyl::Nazwy) {
            f.Pogrubienie = true;
            f.KolorTla = 0x6EA5C8;
            f.KolorTekstu = 0xFFFFFF;
        } else if (wiersze[i].Styl == TStyl::Naglowek) {
            f.Pogrubienie = true;
            f.KolorTla = 0xB5D5E8;
        }
        for (int k = 0; k < l; ++k) {
            // Sheet indices start at 0: the title takes row 0, row 1 stays free and the table
            // begins at row 2.
            s.Tekst(i + 2, k, wiersze[i].Komorki[k], f);
            szer[k] = std::max(szer[k], static_cast<int>(wiersze[i].Komorki[k].size()));
        }
    }
    s.Kolumny(0, 0, 30);
    // A longest text of 12 characters gives width 14, and no variant column is narrower than 10.
    for (int k = 1; k < l; ++k)
        s.Kolumny(k, k, std::max(szer[k], 8) + 2);

    // The time down to the millisecond gives each export its own file name, so an earlier workbook
    // that is still open is not overwritten.
    const QString plik = QDir(platform::KatalogTemp())
                             .filePath(QStringLiteral("VY_GRAF_POROWNANIE-")
                                       + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"))
                                       + QStringLiteral(".xlsx"));
    // A failed save shares result 1 with a missing Excel, so it too leads to the text comparison.
    if (!s.Zapisz(plik))
        return 1;
    if (plikWynikowy)
        *plikWynikowy = plik;
    // The opener may be unset; the file is then written and reported as done without being shown.
    if (reports::OtworzDokument)
        reports::OtworzDokument(plik);
    return 0;
}

QString OdpowiedzEksportWariantow(QStringList* dalej)
{
    // One banked variant plus the current chart makes the needed two; an empty bank still ends
    // with one and gets reply 2.
    if (LiczbaWariantow < 2)
        ZapiszWariant(QString());
    return OdpowiedzWynikuEksportu(EksportujPorownanieDoExcela(), dalej);
}

QString OdpowiedzWynikuEksportu(int wynik, QStringList* dalej)
{
    switch (wynik) {
    case 0:
        return Wybierz("Wyeksportowano profesjonalna tabele porownawcza systemow do Excela (otwarto skoroszyt).",
                       "Exported a professional system-comparison table to Excel (workbook opened).");
    case 1:
        // The count check keeps the lower index at 1 or more: with five variants held, slots 4 and
        // 5 are compared.
        if (dalej && LiczbaWariantow >= 2)
            *dalej << PorownajWarianty(LiczbaWariantow - 1, LiczbaWariantow, QString());
        return Wybierz("Excel jest niedostepny na tym komputerze - pokaze porownanie tekstowo w oknie:",
                       "Excel is not available on this computer - here is the comparison as text:");
    case 2:
        return Wybierz("Do porownania potrzebne sa DWA warianty (kazda \"analiza system nowy ...\" bankuje poprzedni; "
                       "mozesz tez \"zapisz wariant\").",
                       "Two variants are needed (each \"analiza system nowy ...\" banks the previous one; you can also "
                       "\"zapisz wariant\").");
    default:
        return QString();
    }
}

}  // namespace analysis
