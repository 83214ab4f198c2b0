// The shipped language files (Polish, English and their translations) in the real windows: the texts
// the program must show as given, every row of the relabelling table giving a
// visible text in every shipped language, the composites that join lines with names and
// units, and screenshots of the busiest windows with no empty caption.
#include "caption_fit.h"
#include "common/news_window_closer.h"
#include "ahu/ui/ahu_windows.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/ui/energy_windows.h"
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/startup.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/program_settings.h"
#include "shell/ui/window_lookup.h"
#include "simulation/ui/simulation_windows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>

void UstawFolderUstawienTestow();

namespace {

using shell::KontrolkaOkna;
using W = shell::TWlasciwosc;

// The installation folder of the tests is the source tree's data folder.
QString Plik(const char* nazwa) { return platform::InstallationFile(QString::fromLatin1(nazwa)); }

class PlikiJezykowe : public ::testing::Test {
protected:
    void SetUp() override
    {
        testhelpers::ZamykajOknoNowosci();
        ASSERT_TRUE(folder.isValid());
        platform::SetSettingsFolders(folder.path() + "/user", folder.path() + "/machine");
        core::InterfaceState::instance().setUnitSystem(0);
        shell::wczytano_ini = false;
        UtworzOknaProgramu();
        Form25->Komunikat = [](const QString&, const QString&) {};
        Form25->FormActivate();
    }
    void TearDown() override
    {
        delete Form25;
        shell::JezykHooks = {};
        for (QString& l : core::TekstyJezyka) l.clear();
        core::KodJezyka.clear();
        core::InterfaceState::instance().setLanguageNumber(1);
        shell::wczytano_ini = false;
        UstawFolderUstawienTestow();
    }
    static void Jezyk(const char* pozycja) { Form25->findChild<QAction*>(QString::fromLatin1(pozycja))->trigger(); }

    // The text a row of the table put into its control; empty when the
    // control is not in its window (a dialog that names its controls otherwise).
    static QStringList Teksty(const shell::TPrzypisanie& p)
    {
        QWidget* okno = shell::OknoProgramu(p.okno);
        QObject* k = p.kontrolka.isEmpty() || p.kontrolka == p.okno ? okno : KontrolkaOkna<QObject>(okno, p.kontrolka);
        if (!k) return {};
        switch (p.wlasciwosc) {
        case W::Podpis: return {shell::Podpis(k)};
        case W::Podpowiedz:
            if (auto* a = qobject_cast<QAction*>(k)) return {a->toolTip()};
            return {qobject_cast<QWidget*>(k)->toolTip()};
        case W::Tekst:
            if (auto* e = qobject_cast<QLineEdit*>(k)) return {e->text()};
            return {shell::TekstListy(qobject_cast<QComboBox*>(k))};
        case W::Elementy: {
            QStringList t;
            if (auto* c = qobject_cast<QComboBox*>(k))
                for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
            if (auto* l = qobject_cast<QListWidget*>(k))
                for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
            return t;
        }
        case W::Tytul: return {shell::TytulWykresu(qobject_cast<QWidget*>(k))};
        default: return {};
        }
    }

    QTemporaryDir folder;
};

TEST_F(PlikiJezykowe, BothFilesLoadAndHoldTheGivenTexts)
{
    const struct {
        const char* plik;
        int linia;
        const char* tekst;
    } dane[] = {
        {"pl.lng", 2363, "UKRYJ WSZYSTKIE STREFY"}, {"pl.lng", 2426, "Afryka (Region 1)"},
        {"pl.lng", 2269, "Sen"},                     {"pl.lng", 2494, "NIEPRAWIDŁOWE DANE WEJŚCIOWE"},
        {"en.lng", 2426, "Africa (Region 1)"},       {"en.lng", 1274, "ADD DEFAULT POINT AND PROCESS"},
        // Blanks belong to the text; material names keep their Polish letters.
        {"pl.lng", 2404, " Sezon "},                 {"pl.lng", 2137, "Styropian EPS 70"},
        {"pl.lng", 2143, "Wełna mineralna"},         {"pl.lng", 2424, "Nie udało się odczytać danych z pliku EPW."},
        {"en.lng", 2404, " Season "},
    };
    for (const auto& d : dane) {
        ASSERT_TRUE(core::WczytajPlikJezyka(Plik(d.plik))) << d.plik;
        EXPECT_EQ(core::KodJezyka, QString::fromLatin1(d.plik));
        EXPECT_EQ(core::TekstyJezyka[d.linia], QString::fromUtf8(d.tekst)) << d.plik << " " << d.linia;
        // The point dialogs' messages.
        for (int n : {968, 969, 970, 971, 998, 999, 1000, 1001})
            EXPECT_FALSE(core::TekstJezyka(n, QString()).trimmed().isEmpty()) << d.plik << " " << n;
        // The tour frame and every tour step are read directly, with no default to fall back on.
        for (int n = 2729; n <= 2948; ++n)
            EXPECT_FALSE(core::TekstyJezyka[n].trimmed().isEmpty()) << d.plik << " " << n;
    }
    // A description of two sentences: the look-up turns the escape into CR LF, the
    // format keeps its four specifiers.
    ASSERT_TRUE(core::WczytajPlikJezyka(Plik("pl.lng")));
    EXPECT_EQ(core::TekstJezyka(2406, QString()), QStringLiteral("Kategoria %s: PPD %s, |PMV| <= %.1f.\r\n%s"));
    EXPECT_EQ(core::TekstyJezyka[2406], QStringLiteral("Kategoria %s: PPD %s, |PMV| <= %.1f.\\n%s"));
}

TEST_F(PlikiJezykowe, EveryRowOfTheTableShowsATextInEveryShippedLanguage)
{
    for (const char* pozycja : {"Polski1", "Angielski1", "DE1", "ES1", "FR1", "IT1", "NL1", "PT1", "SE1", "NO1", "FI1",
                                "DK1", "CZ1", "SK1", "SI1", "HR1", "HU1", "LT1", "LV1", "EE1", "R1"}) {
        Jezyk(pozycja);
        ASSERT_FALSE(core::TekstyJezyka[2].isEmpty()) << pozycja;
        QSet<QString> bezKontrolki;
        for (const auto* lista : {&shell::PrzypisaniaOknaGlownego(), &shell::PrzypisaniaInnychOkien()})
            for (const auto& p : *lista) {
                const QStringList teksty = Teksty(p);
                for (const QString& t : teksty)
                    EXPECT_FALSE(t.trimmed().isEmpty())
                        << pozycja << " " << p.okno.toStdString() << "." << p.kontrolka.toStdString() << " line "
                        << p.linia;
                if (teksty.isEmpty() && p.wlasciwosc != W::Zlozony && p.wlasciwosc != W::Wybor) bezKontrolki << p.okno;
                // A caption or hint is the file's line itself, not a text the window had before.
                if (!teksty.isEmpty() && (p.wlasciwosc == W::Podpis || p.wlasciwosc == W::Podpowiedz)) {
                    EXPECT_EQ(teksty.first(), core::TekstyJezyka[p.linia])
                        << pozycja << " " << p.okno.toStdString() << "." << p.kontrolka.toStdString() << " line "
                        << p.linia;
                }
            }
        // Every row reaches a control of its window.
        EXPECT_TRUE(bezKontrolki.isEmpty()) << pozycja << " " << bezKontrolki.values().join(' ').toStdString();
    }
}

// The translated files reach the main window through their menu items: the
// file is the code's own, and the menus and boxes read the translation, not
// the English they were translated from.
TEST_F(PlikiJezykowe, TheTranslatedItemsRelabelTheMainWindow)
{
    const struct {
        const char* pozycja;
        const char* plik;
        const char* plikMenu, *ukladWykresu, *jednostki, *legenda, *wykres;
    } dane[] = {
        {"DE1", "de.lng", "Datei", "Darstellung", "Einheitensystem", "LEGENDE", "h,x-DIAGRAMM NACH MOLLIER"},
        {"ES1", "es.lng", "Archivo", "Diseño del diagrama", "Sistema de unidades", "LEYENDA", "DIAGRAMA PSICROMÉTRICO"},
        {"FR1", "fr.lng", "Fichier", "Présentation du diagramme", "Système d'unités", "LÉGENDE",
         "DIAGRAMME DE L'AIR HUMIDE"},
        {"IT1", "it.lng", "File", "Layout del diagramma", "Sistema di unità", "LEGENDA", "DIAGRAMMA PSICROMETRICO"},
        {"NL1", "nl.lng", "Bestand", "Weergave", "Eenhedenstelsel", "LEGENDA", "PSYCHROMETRISCH DIAGRAM"},
        {"PT1", "pt.lng", "Ficheiro", "Apresentação", "Sistema de unidades", "LEGENDA", "DIAGRAMA PSICROMÉTRICO"},
        {"SE1", "se.lng", "Arkiv", "Diagramlayout", "Enhetssystem", "TECKENFÖRKLARING", "MOLLIERDIAGRAM FÖR FUKTIG LUFT"},
        {"NO1", "no.lng", "Fil", "Diagramoppsett", "Enhetssystem", "TEGNFORKLARING", "MOLLIER-DIAGRAM FOR FUKTIG LUFT"},
        {"FI1", "fi.lng", "Tiedosto", "Asettelu", "Yksikköjärjestelmä", "SELITE", "PSYKROMETRINEN PIIRROS"},
        {"DK1", "dk.lng", "Filer", "Opstilling", "Enhedssystem", "SIGNATURFORKLARING", "PSYKROMETRISK DIAGRAM"},
        {"CZ1", "cz.lng", "Soubor", "Rozložení", "Soustava jednotek", "LEGENDA", "h-x DIAGRAM VLHKÉHO VZDUCHU"},
        {"SK1", "sk.lng", "Súbor", "Rozloženie", "Sústava jednotiek", "LEGENDA", "h-x DIAGRAM VLHKÉHO VZDUCHU"},
        {"SI1", "si.lng", "Datoteka", "Postavitev", "Sistem enot", "LEGENDA", "PSIHROMETRIČNI DIAGRAM"},
        {"HR1", "hr.lng", "Datoteka", "Izgled", "Sustav jedinica", "LEGENDA", "PSIHROMETRIJSKI DIJAGRAM"},
        {"HU1", "hu.lng", "Fájl", "Elrendezés", "Mértékegységrendszer", "JELMAGYARÁZAT", "PSZICHROMETRIKUS DIAGRAM"},
        {"LT1", "lt.lng", "Failas", "Išdėstymas", "Matavimo vienetų sistema", "SUTARTINIAI ŽENKLAI", "PSICHROMETRINĖ DIAGRAMA"},
        {"LV1", "lv.lng", "Fails", "Izkārtojums", "Mērvienību sistēma", "APZĪMĒJUMI", "PSIHROMETRISKĀ DIAGRAMMA"},
        {"EE1", "ee.lng", "Fail", "Paigutus", "Ühikusüsteem", "TINGMÄRGID", "PSÜHROMEETRILINE DIAGRAMM"},
        {"R1", "tr.lng", "Dosya", "Yerleşim", "Birim sistemi", "LEJANT", "PSİKROMETRİK DİYAGRAM"},
    };
    for (const auto& d : dane) {
        Jezyk(d.pozycja);
        EXPECT_EQ(core::KodJezyka, QString::fromLatin1(d.plik));
        EXPECT_TRUE(Form25->findChild<QAction*>(QString::fromLatin1(d.pozycja))->isChecked()) << d.pozycja;
        const auto podpis = [](const char* kontrolka) {
            return shell::Podpis(KontrolkaOkna<QObject>(Form25, QString::fromLatin1(kontrolka)));
        };
        EXPECT_EQ(podpis("PLIK1"), QString::fromUtf8(d.plikMenu)) << d.plik;
        EXPECT_EQ(podpis("GroupBox5"), QString::fromUtf8(d.ukladWykresu)) << d.plik;
        EXPECT_EQ(podpis("GroupBox6"), QString::fromUtf8(d.jednostki)) << d.plik;
        EXPECT_EQ(podpis("Label41"), QString::fromUtf8(d.legenda)) << d.plik;
        EXPECT_EQ(podpis("Label49"), QString::fromUtf8(d.wykres)) << d.plik;
    }
    // The languages' own letters reach the main window's menus and captions.
    const struct {
        const char* pozycja;
        const char* litery;
    } litery[] = {{"CZ1", "řě"}, {"R1", "şğı"}, {"LT1", "ųė"}};
    for (const auto& l : litery) {
        Jezyk(l.pozycja);
        QString teksty;
        for (const QWidget* w : Form25->findChildren<QWidget*>()) teksty += shell::Podpis(const_cast<QWidget*>(w));
        for (const QAction* a : Form25->findChildren<QAction*>()) teksty += a->text();
        for (const QChar c : QString::fromUtf8(l.litery)) EXPECT_TRUE(teksty.contains(c)) << l.pozycja << " " << QString(c).toStdString();
    }
    // Back to English: nothing of the translation stays behind.
    Jezyk("Angielski1");
    EXPECT_EQ(shell::Podpis(KontrolkaOkna<QObject>(Form25, QStringLiteral("GroupBox6"))), QStringLiteral("Unit system"));
}

// The language chosen is the next start's: FI, number 11, is ticked and read again.
TEST_F(PlikiJezykowe, FinnishChosenIsTheNextStartsLanguage)
{
    Jezyk("FI1");
    ASSERT_TRUE(shell::zapisz_ini(Form25->UstawieniaOkna()));
    {
        platform::SettingsStore s;
        ASSERT_TRUE(s.OpenKey(QStringLiteral("Software\\VY GRAF\\SETTINGS"), false));
        EXPECT_EQ(s.ReadString(QStringLiteral("JEZYK")), QStringLiteral("11"));
    }
    // A new start: the windows made again, the table and the language as a fresh process has them.
    delete Form25;
    for (QString& l : core::TekstyJezyka) l.clear();
    core::KodJezyka.clear();
    core::InterfaceState::instance().setLanguageNumber(1);
    shell::wczytano_ini = false;
    UtworzOknaProgramu();
    Form25->Komunikat = [](const QString&, const QString&) {};
    Form25->FormActivate();
    EXPECT_EQ(core::KodJezyka, QStringLiteral("fi.lng"));
    EXPECT_TRUE(Form25->findChild<QAction*>(QStringLiteral("FI1"))->isChecked());
    EXPECT_FALSE(Form25->findChild<QAction*>(QStringLiteral("NO1"))->isChecked());
    EXPECT_EQ(shell::Podpis(KontrolkaOkna<QObject>(Form25, QStringLiteral("PLIK1"))), QStringLiteral("Tiedosto"));
}

TEST_F(PlikiJezykowe, NamesAndUnitsJoinTheLinesOnce)
{
    KontrolkaOkna<QLineEdit>(ahu::Form14, "Edit40")->setText("OA2");
    Jezyk("Polski1");
    const QString rysuj = KontrolkaOkna<QAbstractButton>(ahu::Form14, "CheckBox5")->text();
    EXPECT_EQ(rysuj, core::TekstyJezyka[161] + " \"OA2" + core::TekstyJezyka[225]);
    EXPECT_EQ(rysuj.count('"'), 2) << rysuj.toStdString();
    const QString gestosc = Form25->findChild<QLabel*>("Label44")->text();
    EXPECT_EQ(gestosc, core::TekstyJezyka[72] + QString::fromUtf8(" [kg/m³]"));
    EXPECT_EQ(gestosc.count('['), 1);
    Jezyk("Angielski1");
    EXPECT_EQ(KontrolkaOkna<QAbstractButton>(ahu::Form14, "CheckBox5")->text(), "DRAW \"OA2\" ON THE CHART");
}

TEST_F(PlikiJezykowe, ScreenshotsOfTheBusiestWindowsShowNoEmptyCaption)
{
    const QDir zrzuty(QDir::current().filePath("language_screenshots"));
    ASSERT_TRUE(QDir().mkpath(zrzuty.path()));
    for (const char* pozycja : {"Polski1", "Angielski1", "DE1", "ES1", "FR1", "IT1", "NL1", "PT1", "SE1", "NO1", "FI1",
                                "DK1", "CZ1", "SK1", "SI1", "HR1", "HU1", "LT1", "LV1", "EE1", "R1"}) {
        Jezyk(pozycja);
        for (QWidget* okno : {static_cast<QWidget*>(Form25), static_cast<QWidget*>(ahu::Form14),
                              static_cast<QWidget*>(energy::Form21), static_cast<QWidget*>(simulation::Form48)}) {
            // The main window as the real-display test shows it, on a 1920 x 1080 screen.
            if (okno == Form25) okno->resize(1920, 1080 - 70);
            okno->show();
            const QString nazwa = QStringLiteral("%1_%2.png").arg(okno->objectName(), QLatin1String(pozycja));
            EXPECT_TRUE(okno->grab().save(zrzuty.filePath(nazwa))) << nazwa.toStdString();
            // Every shown control the table captions has its caption.
            for (const auto* lista : {&shell::PrzypisaniaOknaGlownego(), &shell::PrzypisaniaInnychOkien()})
                for (const auto& p : *lista) {
                    if (p.okno != okno->objectName() || p.wlasciwosc != W::Podpis) continue;
                    auto* w = KontrolkaOkna<QWidget>(okno, p.kontrolka);
                    if (!w || !w->isVisibleTo(okno)) continue;
                    EXPECT_FALSE(shell::Podpis(w).trimmed().isEmpty())
                        << nazwa.toStdString() << " " << p.kontrolka.toStdString();
                }
            // On the main window no caption is wider than its control.
            if (okno == Form25)
                for (const QWidget* w : okno->findChildren<QWidget*>()) {
                    const QString przyciety = e2e::PrzycietyPodpis(w);
                    EXPECT_TRUE(przyciety.isEmpty())
                        << nazwa.toStdString() << " " << w->objectName().toStdString() << " " << przyciety.toStdString();
                }
            okno->hide();
        }
    }
}

}  // namespace
