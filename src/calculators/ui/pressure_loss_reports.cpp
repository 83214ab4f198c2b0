// The pressure-loss sheet's spreadsheet reports and its manual video. The
// workbooks are ours to write, so no spreadsheet program is needed for them;
// without one to open a workbook, the user is told where it lies.
#include "calculators/duct/duct_report.h"
#include "calculators/duct/pressure_loss_file.h"
#include "calculators/ui/air_data_window.h"
#include "calculators/ui/pressure_loss_window.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/net/net_async.h"
#include "platform/paths.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "shell/ftp_download.h"
#include "shell/help_video.h"
#include "shell/platform_utils.h"

#include <QLineEdit>
#include <QUrl>

#include <atomic>

namespace calculators {

// Orders and writes the sheet's two workbooks and opens its manual video. A button only places an
// order, number 151 or 152, with the reports module; the two OpenAndModify functions count the
// call and hand over to UtworzRaport, which gathers the data, writes the file and returns its
// path, empty on failure. The probe, the download and the spreadsheet check are replaceable
// functions that the commands call through these variables.
std::function<bool()> TForm15::SondaInternetu = [] { return shell::CzyJestInternet(); };
std::function<bool(const QString&, const QString&)> TForm15::PobierzZSerwera = shell::PobierzPlikFTP;
std::function<bool()> TForm15::JestArkusz = platform::CzyJestExcel;

void TForm15::SpeedButton2Click() { reports::ZamowRaport(151); }
void TForm15::EkspodtdanychdoExcela1Click() { SpeedButton2Click(); }
void TForm15::SpeedButton4Click() { reports::ZamowRaport(152); }

QString TForm15::OpenAndModifyAnExistingExcelFileAndSaveAsDP(QObject*)
{
    ++WywolaniaRaportuDP;
    return UtworzRaport(false);
}

QString TForm15::OpenAndModifyAnExistingExcelFileAndSaveAsDB(QObject*)
{
    ++WywolaniaRaportuDB;
    return UtworzRaport(true);
}

// The time is taken once into d.Chwila and used for both the file name and the report's data, so
// the two agree. A missing input field gives an empty text instead of stopping the report;
// akustyczny chooses the file name and the writer.
QString TForm15::UtworzRaport(bool akustyczny)
{
    duct::TDaneRaportuKanalow d;
    d.Chwila = QDateTime::currentDateTime();
    d.PlikObliczen = duct::PlikObliczen;
    d.Projekt = reports::NaglowekRaportu.Projekt;
    d.Inwestor = reports::NaglowekRaportu.Inwestor;
    d.Projektant = reports::NaglowekRaportu.Projektant;
    d.Polski = core::CzyPolski();
    if (Form12) {
        const QLineEdit* pola[5] = {Form12->Edit3, Form12->Edit4, Form12->Edit5, Form12->Edit1, Form12->Edit2};
        for (int i = 0; i < 5; ++i) d.Powietrze[size_t(i)] = pola[i] ? pola[i]->text() : QString();
    }
    for (size_t i = 0; i < Sumy.size(); ++i) d.Sumy[i] = Sumy[i] ? Sumy[i]->text() : QString();

    const QString folder = platform::KatalogTemp();
    const QString plik = folder + duct::NazwaRaportuKanalow(akustyczny, d.Chwila);
    QString przyczyna;
    // An empty folder name ends the && before either writer runs, so no file is written under a
    // bare name in the current folder. przyczyna is then still empty and gets the TMPDIR value as
    // the reason below.
    const bool zapisano = !folder.isEmpty() && (akustyczny ? duct::ZapiszRaportAkustycznyKanalow(plik, d, &przyczyna)
                                                           : duct::ZapiszRaportHydraulicznyKanalow(plik, d, &przyczyna));
    if (!zapisano) {
        if (folder.isEmpty()) przyczyna = QStringLiteral("TMPDIR: ") + qEnvironmentVariable("TMPDIR");
        Komunikat(Okno::Blad, core::TekstJezyka(reports::kLiniaBleduSkoroszytu,
                                                d.Polski ? QStringLiteral("Nie można zapisać raportu:")
                                                         : QStringLiteral("The report cannot be written:")) +
                                  QStringLiteral("\n") + przyczyna);
        return {};
    }
    // The path is returned whichever branch runs; an empty JestArkusz counts as having no
    // spreadsheet program.
    if (JestArkusz && JestArkusz()) OtworzDokument(QUrl::fromLocalFile(plik));
    else Komunikat(Okno::Info, reports::KomunikatMiejscaRaportu(plik));
    return plik;
}

void TForm15::SpeedButton5Click()
{
    const auto brakPolaczenia = [this] {
        Komunikat(Okno::Info, core::TekstJezyka(296, QStringLiteral("Brak połączenia z Internetem. Sprawdź połączenie i spróbuj ponownie.")));
    };
    std::atomic_bool anuluj{false};
    bool jest = false;
    // The job holds its own copy of the probe and writes jest by reference; jest is read only
    // after CzekajNaPracy has returned and anuluj is found false. An empty probe counts as no
    // connection.
    const auto sonda = SondaInternetu;
    platform::net::CzekajNaPracy([&jest, sonda] { jest = sonda && sonda(); }, anuluj);
    if (anuluj) return;
    if (!jest) {
        brakPolaczenia();
        return;
    }
    // The video of this calculator is the third line of the language's list.
    const auto pobierz = PobierzZSerwera;
    QUrl adres;
    platform::net::CzekajNaPracy(
        [&adres, pobierz] { adres = shell::PobierzLinkFilmuPomocy(shell::ListaFilmowPomocy(core::CzyPolski()), 3, pobierz); },
        anuluj);
    if (anuluj) return;
    // Only a web address opens; an empty or any other line says what is wrong.
    if (adres.isEmpty()) brakPolaczenia();
    else OtworzDokument(adres);
}

}  // namespace calculators
