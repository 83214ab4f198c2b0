// The pipe calculator's self-test: a window of its own driven through its
// handlers from the initial state through pressure drop, sizing for a liquid,
// a gas and saturated steam, vacuum flow, the fields restored between modes
// and gravity flow, one result line per check. Numeric steps run in SI only.
#include "network/ui/network_selftests.h"

#include "network/calculator/pipe_loss.h"
#include "network/ui/pipe_calculator_window.h"
#include "selftest/report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <memory>

namespace network {

// Operates one calculator window by setting its fields and radio buttons and calling its handlers,
// then judges the outcome from the texts and the hidden or enabled state of its widgets.
// TestInterfejsuForm57 owns the window, calls this hook if it is set, lets TTest57 run stages A to
// H and writes the collected lines once the window is gone. The stages share the window and build
// on each other: values typed in one are expected back in a later one, so they cannot be reordered
// or dropped singly.
std::function<void(TForm57&)> PrzygotujTestForm57;

namespace {

const QString kTytul57 =
    QStringLiteral("=== TEST INTERFEJSU FORM57 (spadek / dobor srednicy / grawitacja / proznia) ===");

// Holds the window by reference, so the window must outlive this object.
class TTest57 {
public:
    explicit TTest57(TForm57& f) : f_(f) {}

    void ZapiszWynikTestu57(bool ok, const QString& tekst) { raport_.Sprawdz(ok, tekst); }

    // Passes when the handler returns without a std::exception; whether the results make sense is
    // left to the checks that follow. A caught exception becomes a failed line and the run goes
    // on; any other thrown type escapes to the caller.
    void TestujObliczenie57(const QString& etykieta)
    {
        try {
            f_.SpeedButton1Click();
            ZapiszWynikTestu57(true, etykieta + QStringLiteral(" - obliczenie wykonane bez wyjatku"));
        } catch (const std::exception& e) {
            ZapiszWynikTestu57(false, etykieta + QStringLiteral(" - WYJATEK: ") + QString::fromUtf8(e.what()));
        }
    }

    // Starts at entry 1 and stops at the first fluid that is not steam and whose gas state equals
    // gaz. Each entry has to be selected before it can be judged, because IndeksPlynu57 and
    // CzyGaz57 take no entry and answer for the window's current state. With no match the last
    // entry stays selected.
    void WybierzPlynTestu57(bool gaz)
    {
        for (int i = 1; i < f_.ComboBox1->count(); ++i) {
            f_.ComboBox1->setCurrentIndex(i);
            const int k = f_.IndeksPlynu57();
            if (k != 0 && !CzyPara57(k) && f_.CzyGaz57() == gaz) break;
        }
        f_.ComboBox1Change();
    }

    // Looks for fluid index 5, which stage D uses as saturated steam. The flag is set first so
    // that it is already in place when the selection starts to change.
    void WybierzPareNasycona57()
    {
        f_.FAskedSteamFlowInfo = true;
        for (int i = 1; i < f_.ComboBox1->count(); ++i) {
            f_.ComboBox1->setCurrentIndex(i);
            if (f_.IndeksPlynu57() == 5) break;
        }
        f_.ComboBox1Change();
    }

    void Uruchom();
    // Call after Uruchom, so that the result line covers all the checks. The first two entries of
    // the report's own list are dropped, and the title and result line stand in their place.
    QStringList Linie() const
    {
        QStringList l{kTytul57, raport_.LiniaWyniku()};
        l << raport_.Linie().mid(2);
        return l;
    }

private:
    // Spaces alone count as empty.
    static bool Puste(const QLineEdit* e) { return e->text().trimmed().isEmpty(); }
    // Asks isHidden() because isVisible() is false for every child while the window itself is not
    // on screen, and this test does not show it. A field thus counts as shown unless it was hidden
    // explicitly.
    static bool Widac(const QWidget* w) { return !w->isHidden(); }
    // Callers pick a fallback that fails their own check, so a field that yields no number cannot
    // pass: 1e9 <= 150.001 and 0 > 0 are both false.
    static double Wartosc(const QLineEdit* e, double domyslna) { return TForm57::CzytajLiczbe57(e->text(), domyslna); }
    void Sprawdz(bool ok, const QString& tekst) { ZapiszWynikTestu57(ok, tekst); }

    TForm57& f_;
    selftest::TRaportZestawu raport_{QString()};
};

void TTest57::Uruchom()
{
    const bool ip = TForm57::CzyIP57();
    // Checks on modes, visibility and labels still run in IP; only the blocks under si are left
    // out, as their inputs and limits are SI figures.
    if (ip) raport_.Info(QStringLiteral("program pracuje w jednostkach IP - asercje liczbowe pominiete"));
    const bool si = !ip;
    // The labels are set again before anything is read, because the checks below look for Polish
    // fragments and the language was forced after the window was built.
    f_.UstawOpisy57();
    f_.OdswiezFormularz57();

    // A: the initial state.
    Sprawdz(f_.RadioButton3->isChecked() && f_.RadioButton6->isChecked(),
            QStringLiteral("A: stan poczatkowy = przeplyw cisnieniowy + obliczenie spadku"));
    Sprawdz(f_.RadioButton7->isEnabled(), QStringLiteral("A: przelacznik doboru dostepny"));
    Sprawdz(Widac(f_.Edit5) && Widac(f_.Edit8) && Widac(f_.Edit33),
            QStringLiteral("A: pola srednicy / sumy dzet / dodatkowych strat widoczne"));
    Sprawdz(f_.SpeedButton2->isEnabled(), QStringLiteral("A: przycisk Zapamietaj odcinek aktywny"));
    if (si) {
        WybierzPlynTestu57(false);
        f_.Edit3->setText(QStringLiteral("50"));
        // This length of 100 comes back in E2, after Edit4 has held sizing criteria in between.
        f_.Edit4->setText(QStringLiteral("100"));
        f_.Edit5->setText(QStringLiteral("100"));
        f_.Edit8->setText(QStringLiteral("5"));
        f_.Edit9->setText(QStringLiteral("6"));
        TestujObliczenie57(QStringLiteral("A: spadek dla wody"));
        Sprawdz(!Puste(f_.Edit24), QStringLiteral("A: policzony calkowity spadek cisnienia"));
        Sprawdz(!Puste(f_.Edit32), QStringLiteral("A: policzona jednostkowa strata"));
        Sprawdz(!Puste(f_.Edit28), QStringLiteral("A: policzone cisnienie koncowe p2"));
    }

    // B: sizing.
    f_.RadioButton7->setChecked(true);
    Sprawdz(f_.CzyDobor57(), QStringLiteral("B: tryb doboru aktywny"));
    Sprawdz(f_.Edit5->isHidden(), QStringLiteral("B: pole srednicy ukryte"));
    Sprawdz(f_.Edit8->isHidden(), QStringLiteral("B: pole sumy dzet ukryte"));
    Sprawdz(f_.Edit33->isHidden(), QStringLiteral("B: pole dodatkowych strat ukryte"));
    Sprawdz(f_.Edit28->isHidden(), QStringLiteral("B: wynik p2 ukryty"));
    Sprawdz(f_.Edit34->isHidden(), QStringLiteral("B: wynik strat miejscowych ukryty"));
    Sprawdz(!f_.SpeedButton2->isEnabled(), QStringLiteral("B: Zapamietaj odcinek wygaszone"));
    Sprawdz(!f_.RadioButton2->isEnabled(), QStringLiteral("B: przewod prostokatny wygaszony"));
    Sprawdz(f_.Label5->text().contains(QStringLiteral("jednostkowy")), QStringLiteral("B: etykieta kryterium doboru"));
    // The fragment leaves out the first letter, which in Polish carries a diacritic and may be a
    // capital. The fragments used in E2 and G avoid accented letters in the same way.
    Sprawdz(f_.Label24->text().contains(QStringLiteral("rednica")), QStringLiteral("B: etykieta dobranej srednicy"));
    if (si) {
        // Typed only after the switch to sizing; before it, the value would replace the length
        // that E2 expects to find.
        f_.Edit4->setText(QStringLiteral("150"));
        f_.Edit3->setText(QStringLiteral("50"));
        Sprawdz(f_.Label42->text() == QStringLiteral("Pa/m"), QStringLiteral("B: jednostka kryterium Pa/m"));
        Sprawdz(f_.Label36->text() == QStringLiteral("mm"), QStringLiteral("B: jednostka dobranej srednicy mm"));
        TestujObliczenie57(QStringLiteral("B: dobor dla wody"));
        const double d = Wartosc(f_.Edit24, 0);
        // Exact comparison works here because a whole number such as 125 has an exact double
        // value; any neighbouring size fails.
        Sprawdz(d == 125, QStringLiteral("B: dla wody 50 m3/h i 150 Pa/m dobrano DN125 (wyszlo: ") + f_.Edit24->text() +
                              QStringLiteral(")"));
        // The extra 0.001 absorbs rounding in the displayed value: 150.0005 passes, 150.01 does
        // not.
        Sprawdz(Wartosc(f_.Edit32, 1e9) <= 150.001,
                QStringLiteral("B: rzeczywisty spadek <= kryterium (") + f_.Edit32->text() + QStringLiteral(" Pa/m)"));
        // The chosen size must not be smaller than the calculated one; 1e-6 only covers
        // floating-point noise.
        Sprawdz(Wartosc(f_.Edit14, 1e9) <= d + 1e-6, QStringLiteral("B: srednica dokladna <= dobrana"));
        Sprawdz(!Puste(f_.Edit16), QStringLiteral("B: predkosc policzona"));

        // C: sizing for a gas.
        WybierzPlynTestu57(true);
        f_.Edit3->setText(QStringLiteral("500"));
        f_.Edit4->setText(QStringLiteral("150"));
        TestujObliczenie57(QStringLiteral("C: dobor dla gazu"));
        Sprawdz(Wartosc(f_.Edit24, 0) > 0, QStringLiteral("C: dobrano srednice (") + f_.Edit24->text() + QStringLiteral(" mm)"));
        Sprawdz(Wartosc(f_.Edit32, 1e9) <= 150.001,
                QStringLiteral("C: spadek <= kryterium (") + f_.Edit32->text() + QStringLiteral(" Pa/m)"));
        Sprawdz(!Puste(f_.Edit22), QStringLiteral("C: przepyw rzeczywisty policzony"));

        // D: sizing for dry saturated steam.
        WybierzPareNasycona57();
        f_.Edit3->setText(QStringLiteral("1000"));
        f_.Edit4->setText(QStringLiteral("150"));
        TestujObliczenie57(QStringLiteral("D: dobor dla pary nasyconej"));
        Sprawdz(Wartosc(f_.Edit24, 0) > 0, QStringLiteral("D: dobrano srednice (") + f_.Edit24->text() + QStringLiteral(" mm)"));
        Sprawdz(Wartosc(f_.Edit32, 1e9) <= 150.001,
                QStringLiteral("D: spadek <= kryterium (") + f_.Edit32->text() + QStringLiteral(" Pa/m)"));
    }

    // E: vacuum flow keeps sizing.
    WybierzPlynTestu57(true);
    f_.RadioButton5->setChecked(true);
    Sprawdz(f_.RadioButton7->isEnabled(), QStringLiteral("E: dobor dostepny w prozni"));
    Sprawdz(f_.CzyDobor57(), QStringLiteral("E: tryb doboru utrzymany po zmianie na proznie"));
    if (si) {
        f_.Edit3->setText(QStringLiteral("200"));
        // Differs from the 150 used in B to D, so F can tell that the latest criterion was kept
        // and not an earlier one.
        f_.Edit4->setText(QStringLiteral("120"));
        TestujObliczenie57(QStringLiteral("E: dobor w prozni"));
        Sprawdz(Wartosc(f_.Edit24, 0) > 0, QStringLiteral("E: dobrano srednice (") + f_.Edit24->text() + QStringLiteral(" mm)"));
        Sprawdz(Wartosc(f_.Edit32, 1e9) <= 120.001,
                QStringLiteral("E: spadek <= kryterium (") + f_.Edit32->text() + QStringLiteral(" Pa/m)"));
    }

    // E2: back to pressure drop, the length and the diameter restored.
    f_.RadioButton6->setChecked(true);
    Sprawdz(f_.Label5->text().contains(QStringLiteral("ugo")), QStringLiteral("E2: etykieta dlugosci przywrocona"));
    Sprawdz(Widac(f_.Edit5), QStringLiteral("E2: pole srednicy przywrocone"));
    Sprawdz(Widac(f_.Edit28), QStringLiteral("E2: wynik p2 przywrocony"));
    if (si) {
        // Compares text, not numbers, so a restored value shown as 100.0 would fail.
        Sprawdz(f_.Edit4->text().trimmed() == QStringLiteral("100"),
                QStringLiteral("E2: przywrocona dlugosc 100 m (jest: ") + f_.Edit4->text() + QStringLiteral(")"));
        f_.Edit5->setText(QStringLiteral("100"));
        f_.Edit3->setText(QStringLiteral("200"));
        TestujObliczenie57(QStringLiteral("E2: spadek w prozni"));
        Sprawdz(!Puste(f_.Edit24), QStringLiteral("E2: policzony spadek cisnienia"));
        // The fallback of -1 makes an unreadable result fail along with a zero or negative
        // pressure.
        Sprawdz(Wartosc(f_.Edit28, -1) > 0, QStringLiteral("E2: cisnienie koncowe absolutne > 0"));

        // F: sizing again, the criterion restored.
        f_.RadioButton7->setChecked(true);
        Sprawdz(f_.Edit4->text().trimmed() == QStringLiteral("120"),
                QStringLiteral("F: przywrocone kryterium 120 Pa/m (jest: ") + f_.Edit4->text() + QStringLiteral(")"));
    }

    // G: gravity flow.
    f_.RadioButton3->setChecked(true);
    WybierzPlynTestu57(false);
    f_.RadioButton4->setChecked(true);
    Sprawdz(!f_.RadioButton7->isEnabled(), QStringLiteral("G: dobor wygaszony w przeplywie grawitacyjnym"));
    // In an SI run F has just left the window in sizing, so gravity flow itself must have brought
    // the pressure-drop mode back. In IP that mode has been on since E2.
    Sprawdz(f_.RadioButton6->isChecked(), QStringLiteral("G: wymuszony powrot do obliczenia spadku"));
    Sprawdz(f_.Edit4->isHidden(), QStringLiteral("G: pole dlugosci/kryterium ukryte w grawitacji"));
    Sprawdz(Widac(f_.Edit5), QStringLiteral("G: pole srednicy widoczne w grawitacji"));
    Sprawdz(f_.Label8->text().contains(QStringLiteral("Spadek ruroci")), QStringLiteral("G: etykieta spadku rurociagu"));
    if (si) {
        f_.Edit5->setText(QStringLiteral("200"));
        f_.Edit8->setText(QStringLiteral("1"));
        f_.Edit33->setText(QStringLiteral("50"));
        TestujObliczenie57(QStringLiteral("G: przeplyw grawitacyjny"));
        Sprawdz(!Puste(f_.Edit29), QStringLiteral("G: policzona wydajnosc grawitacyjna"));
        // In gravity flow Edit32 shows the hydraulic diameter; in stages A to E it was the unit
        // loss.
        Sprawdz(!Puste(f_.Edit32), QStringLiteral("G: policzona srednica hydrauliczna"));
    }

    // H: pressure flow again.
    f_.RadioButton3->setChecked(true);
    Sprawdz(f_.RadioButton7->isEnabled(), QStringLiteral("H: dobor znow dostepny po wyjsciu z grawitacji"));
    Sprawdz(Widac(f_.Edit4) && Widac(f_.Edit5), QStringLiteral("H: pola trybu cisnieniowego przywrocone"));
    // Leaving gravity flow makes sizing available again but does not return to it, even though it
    // was the mode before G in an SI run.
    Sprawdz(!f_.CzyDobor57(), QStringLiteral("H: tryb obliczenia spadku (wymuszony w grawitacji) utrzymany"));
}

}  // namespace

// The lines are copied out of the inner block, so writing them needs neither the window nor the
// test object.
void TestInterfejsuForm57(const QString& plik)
{
    QStringList linie;
    {
        std::unique_ptr<TForm57> okno = std::make_unique<TForm57>(nullptr);
        // Texts forced Polish; the window's next activation sets them again.
        Polski57 = true;
        // Runs after the language is forced and before TTest57 exists, so whatever it changes on
        // the window is in place for stage A.
        if (PrzygotujTestForm57) PrzygotujTestForm57(*okno);
        TTest57 test(*okno);
        test.Uruchom();
        linie = test.Linie();
    }   // the window is freed here, and Form57 cleared when it was that one
    selftest::ZapiszPlikWyniku(plik, linie);
}

}  // namespace network
