// The shipped Polish and English language files in the real windows: the texts
// the program must show as given, every row of the relabelling table giving a
// visible text in both languages, the composites that join lines with names and
// units, and screenshots of the busiest windows with no empty caption.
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

TEST_F(PlikiJezykowe, EveryRowOfTheTableShowsATextInPolishAndInEnglish)
{
    for (const char* pozycja : {"Polski1", "Angielski1"}) {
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
    for (const char* pozycja : {"Polski1", "Angielski1"}) {
        Jezyk(pozycja);
        for (QWidget* okno : {static_cast<QWidget*>(Form25), static_cast<QWidget*>(ahu::Form14),
                              static_cast<QWidget*>(energy::Form21), static_cast<QWidget*>(simulation::Form48)}) {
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
            okno->hide();
        }
    }
}

}  // namespace
