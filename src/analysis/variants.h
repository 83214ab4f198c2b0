#pragma once
// The variant bank: the chart's section loads as a table, layouts banked as
// named variants in eight slots, and the comparison of the two newest.
#include <QString>
#include <QStringList>

#include <array>

namespace analysis {

// One banked layout; every list is joined with "|", one entry per label.
struct TWariant {
    QString Nazwa;
    QString Tabela;     // the section-load table when banked (empty for a split system)
    QString Etykiety;
    QString Qt, Qs, Ql, Wt;
    QString Parametry;  // supply airflow | room t | room RH | supply t | SHR
};

inline constexpr int kMaksWariantow = 8;
// Slots 1..kMaksWariantow (index 0 unused); slot LiczbaWariantow is the newest.
// The bank lives as long as the program: no new chart or reset empties it.
struct TBuforWariantow {
    std::array<TWariant, kMaksWariantow + 1> Sloty;
};
extern TBuforWariantow BuforWariantow;
extern int LiczbaWariantow;

// Labels and Qt texts of the chart's processes joined with "|" (both empty
// without processes) and the section-load table text.
void ZbudujTabeleMocySekcji(QString& etykiety, QString& wartosciQt, QString& tabela);

// Banks the chart's layout; an empty name lets the bank choose one. Nothing is
// banked when the chart has no process.
void ZapiszWariant(const QString& nazwa);
// Banks a variant from given texts (nothing for empty labels).
void DodajWariant(const QString& nazwa, const QString& etykiety, const QString& qt, const QString& qs);
// Splits a chart holding two systems into two variants; false, nothing
// banked, unless both systems are there.
bool ZapiszUkladyJakoWarianty(const QString& etykiety, const QString& wartosciQt);
// The comparison text of slots a and b; the request gives efficiencies,
// prices and the currency.
QString PorownajWarianty(int a, int b, const QString& prosba);

// Some '_' followed by a digit.
bool MaPrzyrostekNumeru(const QString& tekst);
// Every '_' followed by a digit removed with the digits after it.
QString UsunPrzyrostkiNumerow(const QString& tekst);
// ',' or '.' as the decimal separator; 0 when unreadable.
double TekstNaLiczbe(const QString& tekst);
// The value at the label's position, found without regard to letter case
// (labels and values joined with "|"); empty when absent.
QString WartoscDlaEtykiety(const QString& etykiety, const QString& wartosci, const QString& etykieta);
QString DopelnijSpacjamiZPrawej(const QString& tekst, int szerokosc);
QString DopelnijSpacjamiZLewej(const QString& tekst, int szerokosc);
// Rounded half to even and printed in its shortest form with the comma.
QString LiczbaZaokraglona(double wartosc, int miejsca);

// Cost inputs of a comparison request.
struct TDaneKosztow {
    double SprChl = 0, SprGrz = 0, CenaChl = 0, CenaGrz = 0;
    QString Waluta;  // at most 6 characters
};
TDaneKosztow CzytajDaneKosztow(const QString& prosba);

// Replies of the assistant's variant commands.
QString OdpowiedzZapiszWariant();
QString OdpowiedzListaWariantow();
// The comparison reply (banking the chart first); porownano tells whether the
// comparison was made (the caller then shows its quip).
QString OdpowiedzPorownanieWariantow(const QString& prosba, bool* porownano = nullptr);
QString OdpowiedzTabelaMocy();

// Writes the bank as a comparison workbook into the temporary folder and opens
// it on the desktop: 0 done (the file in plik), 1 no spreadsheet application or
// the file could not be written, 2 fewer than two variants.
int EksportujPorownanieDoExcela(QString* plik = nullptr);
// The export command's reply (banking the chart first when the bank holds
// fewer than two variants); a following text reply goes to dalej.
QString OdpowiedzEksportWariantow(QStringList* dalej = nullptr);
// The reply to an export result: 0, 1 (with the text comparison of the two
// newest variants in dalej when two are held) and 2 have their messages; any
// other result has none (empty).
QString OdpowiedzWynikuEksportu(int wynik, QStringList* dalej = nullptr);

}  // namespace analysis
