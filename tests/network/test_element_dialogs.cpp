// The editor's segment, node and hazard-class dialogs headless, driven through
// their controls by objectName while they are shown: what each field starts
// with, what a confirmed dialog writes (defaults, limits, the valve's typical ζ,
// the node's K and required pressure), the type preview that leaves the model
// alone, the hazard class's head pressure written back into the node dialog,
// and that Cancel, the close box and the self-test mode change nothing.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/view.h"
#include "network/engine/catalogues.h"
#include "network/engine/units.h"
#include "model_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using namespace network;

namespace {

using Akcja = std::function<void(QDialog*)>;

// Finds a control by both type and objectName. A missing one is reported by name without ending
// the test, and null is returned; the helpers below use the pointer at once, so they need the
// control to exist.
template <typename T>
T* Ctl(QDialog* d, const char* nazwa)
{
    auto* c = d->findChild<T*>(QString::fromLatin1(nazwa));
    if (!c) ADD_FAILURE() << "no control " << nazwa << " in " << d->objectName().toStdString();
    return c;
}
QString Tekst(QDialog* d, const char* nazwa) { return Ctl<QLineEdit>(d, nazwa)->text(); }
// setText works on a disabled field too and emits textChanged but not textEdited, so dependent
// fields follow only where the dialog listens to the former.
void Wpisz(QDialog* d, const char* nazwa, const QString& t) { Ctl<QLineEdit>(d, nazwa)->setText(t); }
// A choice made by the user: the index changes and the list reports it.
void Wybierz(QDialog* d, const char* nazwa, int i)
{
    // setCurrentIndex alone never emits activated, which Qt reserves for a choice by the user. It
    // is emitted by hand after the index is set, so a handler reads the new choice.
    auto* c = Ctl<QComboBox>(d, nazwa);
    c->setCurrentIndex(i);
    emit c->activated(i);
}
void Ok(QDialog* d) { Ctl<QPushButton>(d, "btnOK")->click(); }
void Anuluj(QDialog* d) { Ctl<QPushButton>(d, "btnAnuluj")->click(); }

// Drives real dialogs without a modal loop. The window shows a dialog through the PokazDialog
// hook; the hook looks up an action by the dialog's objectName, runs it on the visible dialog and
// hands the result back. A test therefore registers its actions first and then calls the editing
// method, which returns once the dialog is done.
class ElementDialogs : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // A fixed view makes pixel positions predictable: at zoom 1 a metre along X is 40 px, so
        // the point X = 5 lies at 120 + 200 = 320.
        ZoomWidoku = 1;
        OffsetXWidoku = 120;
        OffsetYWidoku = 420;
        TrybSymulacjiRV = false;
        TForm60::PokazDialog = [this](QDialog* d) {
            ++Otwarte;
            d->show();
            // Pending show and layout events are delivered before the action, so it meets the
            // dialog as a user would.
            QApplication::processEvents();
            const auto a = Akcje.find(d->objectName());
            // A dialog without a registered action is still counted, and returns its initial
            // result, which for a QDialog is Rejected.
            if (a != Akcje.end()) a->second(d);
            return d->result();
        };
        F = std::make_unique<TForm60>();
        F->resize(1300, 800);
        F->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the hook is still in place. The hook holds this fixture's
        // pointer, so it must be replaced before the fixture is destroyed; the replacement runs
        // the dialog modally.
        F.reset();
        TForm60::PokazDialog = [](QDialog* d) { return d->exec(); };
        TrybSymulacjiRV = false;
        ModelFixture::TearDown();
    }
    // Source, a 5 m pipe and an end.
    static int Rura5m()
    {
        // In an empty model the source gets index 0 and the end index 1. The tests rely on this
        // when they use Wezly[1].
        const int a = Wezel(0, 0, rwZrodlo), b = Wezel(5, 0, rwOdplyw, 1);
        return Rura(a, b);
    }

    std::unique_ptr<TForm60> F;
    std::map<QString, Akcja> Akcje;
    int Otwarte = 0;
};

// ---- segment dialog ----------------------------------------------------------------------

TEST_F(ElementDialogs, SegmentDialogWritesItsFieldsWithDefaultsAndLimits)
{
    // One row is one edit: przed prepares the stored segment, wpisz fills the open dialog, and
    // sprawdz looks at the segment afterwards. Pressing OK is left to the loop below.
    struct Przypadek {
        const char* nazwa;
        std::function<void(TOdcinekRV&)> przed;
        Akcja wpisz;
        std::function<void(const TOdcinekRV&)> sprawdz;
    };
    const std::vector<Przypadek> przypadki{
        {"negative length -> drawn length", [](TOdcinekRV& o) { o.DlugoscReczna = 4; },
         [](QDialog* d) { Wpisz(d, "edDlugosc", QStringLiteral("-3")); },
         [](const TOdcinekRV& o) { EXPECT_EQ(o.DlugoscReczna, 0); }},
        {"typed length", [](TOdcinekRV&) {}, [](QDialog* d) { Wpisz(d, "edDlugosc", QStringLiteral("7,25")); },
         [](const TOdcinekRV& o) { EXPECT_DOUBLE_EQ(o.DlugoscReczna, 7.25); }},
        {"elbows no whole number -> 0", [](TOdcinekRV& o) { o.KolankaDod = 3; },
         [](QDialog* d) { Wpisz(d, "edKolanka", QStringLiteral("2,5")); },
         [](const TOdcinekRV& o) { EXPECT_EQ(o.KolankaDod, 0); }},
        {"elbows trimmed, negative -> 0", [](TOdcinekRV&) {},
         [](QDialog* d) { Wpisz(d, "edKolanka", QStringLiteral(" -2 ")); },
         [](const TOdcinekRV& o) { EXPECT_EQ(o.KolankaDod, 0); }},
        {"elbows 4", [](TOdcinekRV&) {}, [](QDialog* d) { Wpisz(d, "edKolanka", QStringLiteral(" 4 ")); },
         [](const TOdcinekRV& o) { EXPECT_EQ(o.KolankaDod, 4); }},
        {"empty side keeps, 0 -> 1 mm", [](TOdcinekRV& o) { o.Amm = 300, o.Bmm = 200; },
         [](QDialog* d) {
             // Empty and zero differ for a side: an empty field leaves the stored 300 alone, while
             // a typed 0 is raised to the 1 mm minimum.
             Wpisz(d, "edA", QString());
             Wpisz(d, "edB", QStringLiteral("0"));
         },
         [](const TOdcinekRV& o) {
             EXPECT_EQ(o.Amm, 300);
             EXPECT_EQ(o.Bmm, 1);
         }},
        {"negative extra zeta -> 0, duct shape", [](TOdcinekRV& o) { o.ZetaDod = 2; },
         [](QDialog* d) {
             Wpisz(d, "edZetaDod", QStringLiteral("-1"));
             Wybierz(d, "cbKsztalt", 1);
         },
         [](const TOdcinekRV& o) {
             EXPECT_EQ(o.ZetaDod, 0);
             EXPECT_EQ(o.Ksztalt, ksProstokatny);
         }},
        {"check valve without zeta -> 2", [](TOdcinekRV&) {}, [](QDialog* d) { Wybierz(d, "cbZawor", 2); },
         [](const TOdcinekRV& o) {
             EXPECT_EQ(o.Zawor, zwZwrotny);
             EXPECT_DOUBLE_EQ(o.ZetaZaworu, 2.0);
         }},
        {"control valve without zeta -> 4", [](TOdcinekRV&) {}, [](QDialog* d) { Wybierz(d, "cbZawor", 3); },
         [](const TOdcinekRV& o) { EXPECT_DOUBLE_EQ(o.ZetaZaworu, 4.0); }},
        {"shut-off valve with negative zeta -> 0.2", [](TOdcinekRV&) {},
         [](QDialog* d) {
             // A negative coefficient counts as none, so the valve kind supplies its typical
             // value: 0.2 here, against 2 for the check valve and 4 for the control valve.
             Wybierz(d, "cbZawor", 1);
             Wpisz(d, "edZetaZaworu", QStringLiteral("-5"));
         },
         [](const TOdcinekRV& o) { EXPECT_DOUBLE_EQ(o.ZetaZaworu, 0.2); }},
        {"typed valve zeta stays", [](TOdcinekRV&) {},
         [](QDialog* d) {
             Wybierz(d, "cbZawor", 2);
             Wpisz(d, "edZetaZaworu", QStringLiteral("3"));
         },
         [](const TOdcinekRV& o) { EXPECT_DOUBLE_EQ(o.ZetaZaworu, 3.0); }},
        {"cleared ambient -> setting, value kept",
         [](TOdcinekRV& o) {
             o.TotoczWl = true;
             o.Totocz = 5;
         },
         [](QDialog* d) {
             // Blanks count as an empty field. Only the flag is cleared; the stored 5 °C stays in
             // the segment but no longer applies.
             EXPECT_EQ(Tekst(d, "edTotocz"), "5,0");
             Wpisz(d, "edTotocz", QStringLiteral("  "));
         },
         [](const TOdcinekRV& o) {
             EXPECT_FALSE(o.TotoczWl);
             EXPECT_EQ(o.Totocz, 5);
         }},
        {"own ambient, no number -> setting", [](TOdcinekRV&) {},
         [](QDialog* d) { Wpisz(d, "edTotocz", QStringLiteral("abc")); },
         [](const TOdcinekRV& o) {
             // Text that is no number still switches the own temperature on, and the value falls
             // back to the general setting, which the loop puts at 12.
             EXPECT_TRUE(o.TotoczWl);
             EXPECT_EQ(o.Totocz, 12);
         }},
        {"own insulation 40 mm with the setting's material", [](TOdcinekRV& o) { o.IzolMat = 0; },
         [](QDialog* d) {
             // The field starts empty because the segment has no insulation of its own. Typing a
             // thickness switches it on and takes the material from the setting, 3, in place of
             // the stored 0.
             EXPECT_EQ(Tekst(d, "edIzolGrub"), "");
             Wpisz(d, "edIzolGrub", QStringLiteral("40"));
         },
         [](const TOdcinekRV& o) {
             EXPECT_TRUE(o.IzolWl);
             EXPECT_EQ(o.IzolGrub, 40);
             EXPECT_EQ(o.IzolMat, 3);
         }},
        {"role entry 2 -> branch by hand", [](TOdcinekRV&) {}, [](QDialog* d) { Wybierz(d, "cbRola", 2); },
         [](const TOdcinekRV& o) {
             EXPECT_EQ(o.Rola, roOdgalezienie);
             EXPECT_TRUE(o.RolaReczna);
         }},
        {"auto role -> not by hand",
         [](TOdcinekRV& o) {
             o.Rola = roPodejscie;
             o.RolaReczna = true;
         },
         [](QDialog* d) {
             // A role set by hand is shown as its own entry, 3 for roPodejscie. Going back to
             // entry 0 clears the by-hand flag and leaves the role value as it was.
             EXPECT_EQ(Ctl<QComboBox>(d, "cbRola")->currentIndex(), 3);
             Wybierz(d, "cbRola", 0);
         },
         [](const TOdcinekRV& o) {
             EXPECT_FALSE(o.RolaReczna);
             EXPECT_EQ(o.Rola, roPodejscie);
         }},
        {"size of the series kept, auto -> 0", [](TOdcinekRV& o) { o.DNmm = 50.004; },
         [](QDialog* d) {
             // A stored 50.004 is close enough to the series size to be shown as 50, without an
             // extra entry at the end of the list.
             EXPECT_EQ(Ctl<QComboBox>(d, "cbDN")->currentText(), "50");
             Wybierz(d, "cbDN", 0);
         },
         [](const TOdcinekRV& o) { EXPECT_EQ(o.DNmm, 0); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A fresh model for each row keeps one edit from leaking into the next. The settings are
        // assigned after it, so they hold whatever the reset touches.
        Model = TModelRV{};
        TemperaturaOtoczenia = 12;
        MaterialIzolacji = 3;
        const int s = Rura5m();
        p.przed(Odcinki[s]);
        // Raised beforehand so that the check after the dialog means something: a confirmed edit
        // must mark the results as out of date.
        InstalacjaPoliczona = true;
        Akcje["DlgOdcinek"] = [&](QDialog* d) {
            p.wpisz(d);
            Ok(d);
        };
        F->EdytujOdcinek(s);
        p.sprawdz(Odcinki[s]);
        EXPECT_FALSE(InstalacjaPoliczona);
    }
}

TEST_F(ElementDialogs, SegmentDialogShowsItsCaptionsAndKeepsASizeOutsideTheSeries)
{
    const int s = Rura5m();
    Odcinki[s].DNmm = 65;
    Odcinki[s].KolankaAuto = 2;
    // The series must be switched before the dialog opens, because the list of sizes is filled
    // from it.
    TrybSzeregu = 1;   // outside diameters: 65 is no size of this series
    Akcje["DlgOdcinek"] = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Odcinek - właściwości");
        // The height is made of 11 rows of 30 px with 12 px above and 44 px below, 386 px in all.
        // Another row in the dialog changes this figure.
        EXPECT_EQ(d->size(), QSize(400, 12 + 30 * 11 + 44));
        EXPECT_TRUE(Ctl<QLabel>(d, "LabDlugosc")->text().endsWith("(puste = z rysunku: 5,00)"));
        EXPECT_EQ(Ctl<QLabel>(d, "LabKolanka")->text(), "Kolanka dodatkowe [szt.] (auto: 2)");
        EXPECT_EQ(Ctl<QLabel>(d, "LabTotocz")->text(), "Temperatura otoczenia [°C] (puste = 20,0)");
        auto* rola = Ctl<QComboBox>(d, "cbRola");
        EXPECT_EQ(rola->itemText(0), "auto – magistrala");
        EXPECT_EQ(rola->itemText(1), "magistrala ≤ 6,0 m/s");
        auto* dn = Ctl<QComboBox>(d, "cbDN");
        EXPECT_EQ(dn->itemText(0), "auto (wg kryterium)");
        // One automatic entry, the series, and one extra entry for the stored 65. The extra one is
        // preselected, so pressing OK without touching the list writes 65 back.
        EXPECT_EQ(dn->count(), 1 + LiczbaRozmiarow() + 1);
        EXPECT_EQ(dn->currentText(), "65 mm");
        Ctl<QLineEdit>(d, "edKolanka")->setText(QStringLiteral("1"));
        Ok(d);
    };
    F->EdytujOdcinek(s);
    EXPECT_EQ(Odcinki[s].DNmm, 65);
    EXPECT_EQ(Odcinki[s].KolankaDod, 1);

    English();
    Akcje["DlgOdcinek"] = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Segment - properties");
        // The language changes the words but not the number format: the decimal comma stays in the
        // English text.
        EXPECT_EQ(Ctl<QComboBox>(d, "cbRola")->itemText(2), "branch ≤ 4,5 m/s");
        Wybierz(d, "cbDN", 0);
        Ok(d);
    };
    F->EdytujOdcinek(s);
    EXPECT_EQ(Odcinki[s].DNmm, 0);
}

TEST_F(ElementDialogs, CancelAndTheCloseBoxChangeNothing)
{
    const int s = Rura5m();
    Odcinki[s].DlugoscReczna = 3;
    // The lambda raises the calculated flag before copying, so the reference copy is taken in the
    // calculated state.
    const TModelRV przed = [] {
        InstalacjaPoliczona = true;
        return Model;
    }();
    // Two ways out: the button, and close(), which QDialog treats as a rejection when the dialog
    // is visible. Both must discard the typed values.
    const std::vector<Akcja> zamkniecia{[](QDialog* d) { Anuluj(d); }, [](QDialog* d) { d->close(); }};
    for (const Akcja& zamknij : zamkniecia) {
        Akcje["DlgOdcinek"] = [&](QDialog* d) {
            Wpisz(d, "edDlugosc", QStringLiteral("9"));
            Wybierz(d, "cbZawor", 3);
            zamknij(d);
        };
        Akcje["DlgWezel"] = [&](QDialog* d) {
            Wybierz(d, "FDlgRodz", rwTryskacz);
            Wpisz(d, "FDlgQ", QStringLiteral("9"));
            zamknij(d);
        };
        F->EdytujOdcinek(s);
        F->EdytujWezel(1);
        EXPECT_TRUE(Model == przed);
    }
    // Two ways of closing times two dialogs. Without this count the test would also pass if no
    // dialog had opened.
    EXPECT_EQ(Otwarte, 4);
}

// ---- node dialog -------------------------------------------------------------------------

TEST_F(ElementDialogs, NodeDialogOkUnchangedSetsTheRoleByHand)
{
    Rura5m();
    InstalacjaPoliczona = true;
    Akcje["DlgWezel"] = [](QDialog* d) {
        EXPECT_EQ(d->size(), QSize(460, 506));
        // Node 1 has a single pipe, so the dialog calls it a pipe end.
        EXPECT_EQ(Ctl<QLabel>(d, "LabLiczbaRur")->text(), "(końcówka rury - domyślnie odbiornik)");
        EXPECT_EQ(Ctl<QComboBox>(d, "FDlgRodz")->currentIndex(), int(rwOdplyw));
        EXPECT_EQ(Ctl<QComboBox>(d, "FDlgTyp")->count(), 17);
        EXPECT_EQ(Ctl<QLabel>(d, "FDlgLPwl")->text(), "Ciśnienie WYMAGANE w odbiorniku [kPa]");
        EXPECT_EQ(Tekst(d, "FDlgPmin"), "0,500");
        // The required head pressure is locked while the role is an ordinary receiver, and the
        // catalogue flow is locked until the characteristic is ticked.
        EXPECT_FALSE(Ctl<QLineEdit>(d, "FDlgPmin")->isEnabled());
        EXPECT_FALSE(Ctl<QLineEdit>(d, "FDlgQKat")->isEnabled());
        Ok(d);
    };
    const TWezelRV przed = Wezly[1];
    F->EdytujWezel(1);
    EXPECT_TRUE(Wezly[1].RolaReczna);
    EXPECT_FALSE(InstalacjaPoliczona);
    // The expected node is built from the earlier copy, so a change in any compared field other
    // than these two fails. The pressure becomes 0.5 because OK writes back the displayed value
    // even though its field was disabled.
    TWezelRV oczekiwany = przed;
    oczekiwany.RolaReczna = true;
    oczekiwany.Pmin = 0.5;
    EXPECT_TRUE(Wezly[1] == oczekiwany);
}

TEST_F(ElementDialogs, RoleChangeShowsTheStoredTypeAndATypePreviewsItsPresets)
{
    Rura5m();
    // The source type is stored next to the receiver type, so a node can carry a pump type while
    // it is a receiver. The dialog must show that stored type once the role is switched.
    Wezly[1].TypZr = tzPompa;
    Wezly[1].Przeplyw = 0;
    const TModelRV przed = Model;
    Akcje["DlgWezel"] = [](QDialog* d) {
        // Read before the role changes: switching the role refills the type list but must not
        // apply any presets to flow or ζ.
        const QString q = Tekst(d, "FDlgQ"), zeta = Tekst(d, "FDlgZeta");
        Wybierz(d, "FDlgRodz", rwZrodlo);
        auto* typ = Ctl<QComboBox>(d, "FDlgTyp");
        EXPECT_EQ(typ->count(), 10);
        EXPECT_EQ(typ->currentIndex(), int(tzPompa));
        EXPECT_EQ(Ctl<QLabel>(d, "FDlgLPwl")->text(), "Ciśnienie DYSPOZYCYJNE źródła [kPa]");
        EXPECT_EQ(Ctl<QLabel>(d, "FDlgInfo")->text(), OpisTypuZrodla(tzPompa));
        EXPECT_EQ(Tekst(d, "FDlgQ"), q);
        EXPECT_EQ(Tekst(d, "FDlgZeta"), zeta);
        Wybierz(d, "FDlgRodz", rwOdplyw);
        // Picking a type does fill in its presets. The pressure appears in both units, 200 kPa and
        // 2 bar, and nothing reaches the model because the dialog is then cancelled.
        Wybierz(d, "FDlgTyp", toHydrantW25);
        EXPECT_EQ(Tekst(d, "FDlgQ"), "3,600");
        EXPECT_EQ(Tekst(d, "FDlgPwl"), "200,00");
        EXPECT_EQ(Tekst(d, "FDlgPwlDruga"), "2,0000");
        EXPECT_EQ(Tekst(d, "FDlgZeta"), "0,00");
        EXPECT_EQ(Ctl<QLabel>(d, "FDlgInfo")->text(), OpisTypuOdbiornika(toHydrantW25));
        Anuluj(d);
    };
    F->EdytujWezel(1);
    EXPECT_TRUE(Model == przed);

    // Confirmed, the type and its presets are stored.
    Akcje["DlgWezel"] = [](QDialog* d) {
        Wybierz(d, "FDlgTyp", toHydrantW25);
        Ok(d);
    };
    F->EdytujWezel(1);
    EXPECT_EQ(Wezly[1].TypOdb, toHydrantW25);
    EXPECT_DOUBLE_EQ(Wezly[1].Przeplyw, 3.6);
    EXPECT_TRUE(Wezly[1].PwlZadane);
    // The dialog shows kilopascals for a liquid but the model keeps pascals, so 200,00 is stored
    // as 200000.
    EXPECT_DOUBLE_EQ(Wezly[1].Pwl, 200000);
}

TEST_F(ElementDialogs, NodeDialogStoresCharacteristicPressureAndZetaByItsRules)
{
    struct Przypadek {
        const char* nazwa;
        int rola;
        const char* pwl;
        const char* zeta;
        bool charakt, pwlZadane;
        double pwlPa;
        bool zetaZadana;
        double zetaWartosc;
    };
    // Empty and blank fields mean "not given", while 0 is a given value. A ζ that is no number
    // becomes 1 and a negative one 0, but a negative pressure is kept: -3 kPa is stored as -3000
    // Pa.
    const Przypadek przypadki[]{
        {"receiver, ticked, empty pressure and zeta", rwOdplyw, "", "", true, false, 0, false, 0},
        {"source, ticked -> no characteristic, pressure 0 given", rwZrodlo, "0", " ", false, true, 0, false, 0},
        {"receiver, 12,5 kPa, zeta no number -> 1", rwOdplyw, "12,5", "x", true, true, 12500, true, 1},
        {"receiver, negative zeta -> 0", rwOdplyw, "-3", "-2", true, true, -3000, true, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model = TModelRV{};
        Rura5m();
        // A leftover value that must not pass for a given pressure: with the field empty,
        // PwlZadane has to end up false.
        Wezly[1].Pwl = 777;
        Akcje["DlgWezel"] = [&](QDialog* d) {
            Wybierz(d, "FDlgRodz", p.rola);
            auto* ch = Ctl<QCheckBox>(d, "FDlgCharakt");
            ch->setChecked(true);
            // The role is chosen before the box is ticked: a ticked characteristic opens the
            // catalogue fields for a receiver but not for a source.
            EXPECT_EQ(Ctl<QLineEdit>(d, "FDlgQKat")->isEnabled(), p.rola == rwOdplyw);
            Wpisz(d, "FDlgQKat", QStringLiteral("2"));
            Wpisz(d, "FDlgDpKat", QStringLiteral("-5"));
            Wpisz(d, "FDlgPwl", QString::fromLatin1(p.pwl));
            Wpisz(d, "FDlgZeta", QString::fromLatin1(p.zeta));
            Ok(d);
        };
        F->EdytujWezel(1);
        const TWezelRV& w = Wezly[1];
        EXPECT_EQ(w.Charakt, p.charakt);
        EXPECT_EQ(w.PwlZadane, p.pwlZadane);
        if (p.pwlZadane) {
            EXPECT_DOUBLE_EQ(w.Pwl, p.pwlPa);
        }
        EXPECT_EQ(w.ZetaZadana, p.zetaZadana);
        if (p.zetaZadana) {
            EXPECT_DOUBLE_EQ(w.Zeta, p.zetaWartosc);
        }
        // The catalogue values are written for a source as well, even though its characteristic is
        // dropped. The typed -5 is limited to 0.
        EXPECT_EQ(w.QKat, 2);
        EXPECT_EQ(w.DpKat, 0);
    }
}

TEST_F(ElementDialogs, NodeDialogPressureUnitsAndTheGasMassFlow)
{
    Rura5m();
    Wezly[1].Przeplyw = 100;
    GestoscPlynu = 1.2;   // a gas
    Akcje["DlgWezel"] = [](QDialog* d) {
        // Volume flow times density: 100 m³/h at 1.2 kg/m³ gives 120 kg/h.
        EXPECT_EQ(Ctl<QLabel>(d, "LabMasa")->text(), "= 120,0 kg/h");
        EXPECT_TRUE(Ctl<QLabel>(d, "LabMasa")->toolTip().startsWith("Strumień masowy przy gęstości 1,200 kg/m³"));
        EXPECT_TRUE(Ctl<QLabel>(d, "FDlgLPwl")->text().endsWith("[Pa]"));
        Wpisz(d, "FDlgPwl", QStringLiteral("1500"));
        // For a gas the main field is in pascals and the second one is 1000 times coarser, so 1500
        // becomes 1,5. For a liquid the main field is in kilopascals and the factor is 100, so 150
        // becomes 1,5 bar.
        EXPECT_EQ(Tekst(d, "FDlgPwlDruga"), "1,5000");
        Anuluj(d);
    };
    F->EdytujWezel(1);
    GestoscPlynu = 998.2;
    Akcje["DlgWezel"] = [](QDialog* d) {
        // Searched directly, because Ctl would report the missing label as a failure, and for a
        // liquid its absence is what is expected.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabMasa")), nullptr);
        EXPECT_TRUE(Ctl<QLabel>(d, "FDlgLPwl")->text().endsWith("[kPa]"));
        Wpisz(d, "FDlgPwl", QStringLiteral("150"));
        EXPECT_EQ(Tekst(d, "FDlgPwlDruga"), "1,5000");
        // The two pressure fields convert both ways: 2 bar typed in the second one rewrites the
        // first as 200 kPa, which OK then stores.
        Wpisz(d, "FDlgPwlDruga", QStringLiteral("2"));
        EXPECT_EQ(Tekst(d, "FDlgPwl"), "200,00");
        Ok(d);
    };
    F->EdytujWezel(1);
    EXPECT_DOUBLE_EQ(Wezly[1].Pwl, 200000);
}

TEST_F(ElementDialogs, NodeDialogSprinklerK)
{
    struct Przypadek {
        const char* nazwa;
        double kPrzed;
        // Entry 0 of the list is the custom K and the standard ones follow, so list entry 3 is
        // WspolczynnikK(2).
        int wybierzK;   // -1 = leave the list
        const char* kw;
        bool kwWlaczone;
        double kPo;
    };
    const Przypadek przypadki[]{
        {"80.004 preselects K = 80 and keeps it", 80.004, -1, "95", false, 80},
        {"a standard K ignores the custom field", 57, 3, "95", false, WspolczynnikK(2)},
        {"custom K picked -> typed 95 stored", 80, 0, "95", true, 95},
        {"no K -> 80", 0, -1, "0", true, 80},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model = TModelRV{};
        Rura5m();
        Wezly[1].KFactor = p.kPrzed;
        Akcje["DlgWezel"] = [&](QDialog* d) {
            Wybierz(d, "FDlgRodz", rwTryskacz);
            auto* k = Ctl<QComboBox>(d, "FDlgK");
            EXPECT_TRUE(k->isEnabled());
            if (p.kPrzed == 80.004) {
                EXPECT_TRUE(k->currentText().startsWith("K = 80 "));
            }
            if (p.wybierzK >= 0) Wybierz(d, "FDlgK", p.wybierzK);
            // The custom field is open just when the custom entry is selected. That is also the
            // starting state for a node without any K.
            EXPECT_EQ(Ctl<QLineEdit>(d, "FDlgKw")->isEnabled(), p.kwWlaczone);
            // Typed in every row, also into a locked field, to show that OK ignores it there. A
            // typed 0 in the open field falls back to 80.
            Wpisz(d, "FDlgKw", QString::fromLatin1(p.kw));
            Ok(d);
        };
        F->EdytujWezel(1);
        EXPECT_EQ(Wezly[1].Rodzaj, rwTryskacz);
        EXPECT_NEAR(Wezly[1].KFactor, p.kPo, 1e-9);
    }
}

TEST_F(ElementDialogs, NodeDialogReferencesAreEmptyAfterClosingAlsoAfterAnException)
{
    Rura5m();
    // The window keeps pointers to the controls of the open dialog. Once it has closed, they must
    // be null and the index -1, or a later handler would reach for destroyed widgets.
    const auto puste = [this] {
        EXPECT_EQ(F->FDlgIdx, -1);
        for (QObject* o : std::initializer_list<QObject*>{F->FDlgRodz, F->FDlgTyp, F->FDlgQ, F->FDlgPwl, F->FDlgZeta,
                                                          F->FDlgCharakt, F->FDlgQKat, F->FDlgDpKat, F->FDlgK,
                                                          F->FDlgKw, F->FDlgPmin, F->FDlgCzynny, F->FDlgInfo,
                                                          F->FDlgLPwl, F->FKlKl, F->FKlGest, F->FKlPow, F->FKlK,
                                                          F->FKlSuchy, F->FKlWyn})
            EXPECT_EQ(o, nullptr);
    };
    Akcje["DlgWezel"] = [this](QDialog* d) {
        EXPECT_EQ(F->FDlgIdx, 1);
        EXPECT_NE(F->FDlgPmin, nullptr);
        Ok(d);
    };
    F->EdytujWezel(1);
    puste();
    // The hook throws as the node dialog is confirmed, and as the hazard dialog opens over it.
    Akcje["DlgWezel"] = [](QDialog* d) {
        // The dialog is already accepted when the exception passes through EdytujWezel, so the
        // clean-up cannot depend on the normal return path.
        Ok(d);
        throw std::runtime_error("hook");
    };
    EXPECT_THROW(F->EdytujWezel(1), std::runtime_error);
    puste();
    // The class dialog opens inside the node dialog's action, so the exception has to unwind
    // through both and leave neither set of pointers behind.
    Akcje["DlgWezel"] = [this](QDialog* d) { F->KlasaZagrozeniaClick(Ctl<QPushButton>(d, "btnKlasa")); };
    Akcje["DlgKlasa"] = [this](QDialog*) {
        EXPECT_NE(F->FKlWyn, nullptr);
        throw std::runtime_error("hook");
    };
    EXPECT_THROW(F->EdytujWezel(1), std::runtime_error);
    puste();
    // No dialog may stay behind as a child of the window, where it would live on until the window
    // is destroyed.
    EXPECT_TRUE(F->findChildren<QDialog*>().isEmpty());
    // The handlers do nothing while no dialog is open.
    F->RolaWezlaZmiana(nullptr);
    F->WypelnijTypyWezla();
    F->TypWezlaZmiana();
    // Nothing is asserted after these calls; the test passes when they return without touching a
    // control.
    F->PrzeliczKlaseZagrozenia(nullptr);
}

// ---- hazard-class dialog -----------------------------------------------------------------

TEST_F(ElementDialogs, HazardClassGivesTheHeadPressureAndDemand)
{
    Rura5m();
    Wezly[1].KFactor = 80;
    Akcje["DlgWezel"] = [](QDialog* d) {
        Wybierz(d, "FDlgRodz", rwTryskacz);
        // The click returns only after the class dialog has closed, since the hook runs its action
        // nested inside this one.
        Ctl<QPushButton>(d, "btnKlasa")->click();
        Anuluj(d);
    };
    Akcje["DlgKlasa"] = [](QDialog* d) {
        EXPECT_EQ(d->size(), QSize(570, 310));
        auto* kl = Ctl<QComboBox>(d, "FKlKl");
        EXPECT_EQ(kl->count(), 12);
        EXPECT_EQ(kl->currentText(), "OH1 – " + PobierzKlaseZagrozenia(1).OpisPL + "   (5,00 mm/min, 72 m²)");
        EXPECT_EQ(Tekst(d, "FKlK"), "80,0");
        const QStringList l = Ctl<QLabel>(d, "FKlWyn")->text().split('\n');
        // ASSERT_EQ leaves just this lambda on failure, which protects the indexing below from a
        // shorter text.
        ASSERT_EQ(l.size(), 4);
        // OH1 asks for 5 mm/min, and 12 m² per head gives 60 l/min. With K = 80 the pressure is
        // (60 / 80)² = 0.5625 bar. An area of 72 m² holds 6 heads, so the demand is 360 l/min or
        // 21.6 m³/h.
        EXPECT_EQ(l[0], "Wymagany wypływ głowicy:  60,0 l/min");
        EXPECT_EQ(l[1], "Ciśnienie z Q = K·√p:  0,563 bar");
        EXPECT_EQ(l[2], "Powierzchnia działania:  72 m²   →  głowic w powierzchni: 6");
        EXPECT_EQ(l[3], "Zapotrzebowanie wody:  360 l/min  (21,60 m³/h)");
        Ctl<QCheckBox>(d, "FKlSuchy")->setChecked(true);
        // The ticked box enlarges the design area by a quarter: 72 · 1.25 = 90 m². Divided by 12
        // m² that is 7.5 heads, rounded up to 8.
        EXPECT_TRUE(Ctl<QLabel>(d, "FKlWyn")->text().contains("Powierzchnia działania:  90 m²   →  głowic w powierzchni: 8"));
        // A typed density survives the box; another class overwrites it.
        Wpisz(d, "FKlGest", QStringLiteral("10"));
        Ctl<QCheckBox>(d, "FKlSuchy")->setChecked(false);
        EXPECT_EQ(Tekst(d, "FKlGest"), "10");
        // The typed density is used in the calculation: 10 mm/min on 12 m² gives 120 l/min.
        EXPECT_TRUE(Ctl<QLabel>(d, "FKlWyn")->text().startsWith("Wymagany wypływ głowicy:  120,0 l/min"));
        Wybierz(d, "FKlKl", 2);
        EXPECT_EQ(Tekst(d, "FKlGest"), FormatujLiczbeRV(2, PobierzKlaseZagrozenia(2).Gestosc));
        // K below 1 counts as 1; no area per head gives no flow and the floor.
        Wybierz(d, "FKlKl", 1);
        Wpisz(d, "FKlK", QStringLiteral("0"));
        // With K taken as 1, the pressure is the square of the flow: 60² = 3600 bar.
        EXPECT_TRUE(Ctl<QLabel>(d, "FKlWyn")->text().contains("Ciśnienie z Q = K·√p:  3600,000 bar\n"));
        Wpisz(d, "FKlPow", QString());
        EXPECT_TRUE(Ctl<QLabel>(d, "FKlWyn")->text().contains(
            "Wymagany wypływ głowicy:  0,0 l/min\nCiśnienie z Q = K·√p:  0,000 bar   → przyjęte 0,50 bar (minimum normowe)"));
        Anuluj(d);
    };
    F->EdytujWezel(1);
    // Proves that the nested action really ran; otherwise its expectations would have been skipped
    // unnoticed.
    EXPECT_EQ(Otwarte, 2);
}

TEST_F(ElementDialogs, HazardClassAppliesThePressureAndTheCustomK)
{
    struct Przypadek {
        const char* nazwa;
        int listaK;   // node dialog's K list
    };
    const Przypadek przypadki[]{
        {"standard K: only the pressure", 5},
        {"custom K: the pressure and K", 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model = TModelRV{};
        Rura5m();
        Wezly[1].KFactor = 80;
        QString pmin, kw;
        Akcje["DlgWezel"] = [&](QDialog* d) {
            Wybierz(d, "FDlgRodz", rwTryskacz);
            Wybierz(d, "FDlgK", p.listaK);
            // 33 differs from the stored 80, so it shows later whether the class dialog overwrote
            // the custom field.
            Wpisz(d, "FDlgKw", QStringLiteral("33"));
            Ctl<QPushButton>(d, "btnKlasa")->click();
            // Read after the class dialog has closed but before OK, to check what it wrote into
            // the fields of the node dialog.
            pmin = Tekst(d, "FDlgPmin");
            kw = Tekst(d, "FDlgKw");
            Ok(d);
        };
        Akcje["DlgKlasa"] = [&](QDialog* d) {
            EXPECT_EQ(Tekst(d, "FKlK"), "80,0");   // the node's stored K
            Wybierz(d, "FKlKl", 0);                // LH
            // LH needs 47.25 l/min per head; (47.25 / 80)² is 0.349 bar, below the 0.5 bar
            // minimum, so the minimum is what gets applied.
            EXPECT_TRUE(Ctl<QLabel>(d, "FKlWyn")->text().contains(
                "0,349 bar   → przyjęte 0,50 bar (minimum normowe)"));
            Ok(d);
        };
        F->EdytujWezel(1);
        EXPECT_EQ(pmin, "0,500");
        // K goes back to the node dialog just when its custom entry is selected. With a standard K
        // chosen, the typed 33 stays.
        EXPECT_EQ(kw, p.listaK == 0 ? QString("80,0") : QString("33"));
        EXPECT_DOUBLE_EQ(Wezly[1].Pmin, 0.5);
    }
}

// ---- opening -----------------------------------------------------------------------------

TEST_F(ElementDialogs, DoubleClickOpensTheNodeOrSegmentDialogButNotInSelfTestMode)
{
    Rura5m();
    Wezly[1].X = 10;   // a 10 m pipe, so that its middle is far from both nodes
    QStringList otwarte;
    Akcje["DlgWezel"] = [&](QDialog* d) {
        otwarte << d->objectName();
        Ok(d);
    };
    Akcje["DlgOdcinek"] = [&](QDialog* d) {
        otwarte << d->objectName();
        Ok(d);
    };
    // The nodes lie at x = 120 and 520 and the middle at 320, 200 px from either, so the second
    // double click can only mean the segment.
    const int wx = EkranX(10, 0), wy = EkranY(0, 0), sx = EkranX(5, 0), sy = EkranY(0, 0);
    TrybSymulacjiRV = true;
    const TModelRV przed = Model;
    F->PaintBox1DblClick(wx, wy);
    F->PaintBox1DblClick(sx, sy);
    F->EdytujWezel(0);
    F->EdytujOdcinek(0);
    // Stands in for the button of the node dialog, which hands over the node's index in its Tag
    // property.
    QPushButton tag;
    tag.setProperty("Tag", 1);
    F->KlasaZagrozeniaClick(&tag);
    // Self-test mode must block every route tried above: the double clicks, the direct calls and
    // the class button.
    EXPECT_EQ(Otwarte, 0);
    EXPECT_TRUE(Model == przed);

    TrybSymulacjiRV = false;
    F->PaintBox1DblClick(wx, wy);
    F->PaintBox1DblClick(sx, sy);
    EXPECT_EQ(otwarte, QStringList({"DlgWezel", "DlgOdcinek"}));
    // Invalid indexes open nothing.
    F->EdytujWezel(2);
    F->EdytujOdcinek(-1);
    tag.setProperty("Tag", 7);
    F->KlasaZagrozeniaClick(&tag);
    EXPECT_EQ(Otwarte, 2);
}

TEST_F(ElementDialogs, PlacingAHeadOrANodeKindOpensTheNodeDialog)
{
    const std::pair<int, TRodzajWezla> rodzaje[]{{arTryskaczWiszacy, rwTryskacz}, {arHydrantW, rwOdplyw},
                                                 {arWodociag, rwZrodlo}};
    // Switches the window to its pointing mode, in which a click places the waiting kind.
    F->btnWskaz->click();
    for (const auto& [k, rola] : rodzaje) {
        SCOPED_TRACE(k);
        Model = TModelRV{};
        Rura5m();
        // Reset to a plain node so that the role found afterwards can only come from placing the
        // kind.
        Wezly[1].Rodzaj = rwWezel;
        int otwarty = -1, pokazana = -1;
        Akcje["DlgWezel"] = [&](QDialog* d) {
            // Taken while the dialog is open, because the index is back at -1 once it has closed.
            otwarty = F->FDlgIdx;
            pokazana = Ctl<QComboBox>(d, "FDlgRodz")->currentIndex();
            Anuluj(d);
        };
        F->FArmCzeka = k;
        // The click lands at (320, 420), exactly on node 1.
        F->PaintBox1MouseDown(Qt::LeftButton, EkranX(5, 0), EkranY(0, 0), Qt::NoModifier);
        EXPECT_EQ(otwarty, 1);
        EXPECT_EQ(pokazana, int(rola));
        // The role is set before the dialog opens, so it stays although the dialog is cancelled.
        // Placing also uses up the waiting kind, which returns to -1.
        EXPECT_EQ(Wezly[1].Rodzaj, rola);
        EXPECT_EQ(F->FArmCzeka, -1);
    }
}

}  // namespace
