// The main window's colour theme on a fixture widget tree: both recolouring
// passes, the way back to the starting colours, the controls left alone, and the
// label-placement hint.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "chart/ui/theme_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Builds a small window whose controls carry the object names the theme code is tested against,
// switches the theme, and reads the colours back from the widgets' palettes. A snapshot of one
// control or of the whole tree is taken before a switch and compared with one taken after it. The
// theme code reaches the window through a global pointer and calls out through global hooks, so
// the fixture sets the pointer last and undoes both after each test.
struct Kolory {
    QColor okno, tekstOkna, baza, tekst;
    // Whether the widget paints its own background, which the dark theme also changes and which no
    // palette colour shows.
    bool wypelnia;
    // The defaulted comparison covers all five members, so two snapshots differ even if only the
    // fill flag changed.
    bool operator==(const Kolory&) const = default;
};

// Reads the widget's effective palette, including colours inherited from its parents, so a control
// that was never coloured directly can still change with its container. The widget must not be
// null.
Kolory KoloryKontrolki(QWidget* w)
{
    const QPalette p = w->palette();
    return {p.color(QPalette::Window), p.color(QPalette::WindowText), p.color(QPalette::Base), p.color(QPalette::Text),
            w->autoFillBackground()};
}

class ThemeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        UstawieniaWykresu = TUstawieniaWykresu{};
        CiemnyMotyw = false;
        // Cleared for every test because the widgets are new each time, and starting colours
        // remembered from an earlier tree must not be reused.
        KoloryJasneZapamietane = false;
        okno = std::make_unique<QWidget>();
        okno->setObjectName("Form25");
        // Hands the widget to its parent, which from then on owns and deletes it, and names it so
        // that w() and stan() can find it. The result is a plain QWidget pointer whatever type was
        // passed in.
        auto dodaj = [](QWidget* w, QWidget* rodzic, const char* nazwa) {
            w->setParent(rodzic);
            w->setObjectName(nazwa);
            return w;
        };
        auto* panel4 = dodaj(new QFrame, okno.get(), "Panel4");
        dodaj(new QLabel("t"), panel4, "Label3");
        dodaj(new QLineEdit, panel4, "Edit5");
        // The controls inside this group are twins of those in Panel4, so a test can tell the
        // point panel's shades from the general ones.
        auto* grupa = dodaj(new QGroupBox("punkty"), okno.get(), "GroupBox3");
        dodaj(new QLabel("x"), grupa, "Label7");
        dodaj(new QCheckBox("c"), grupa, "CheckBox4");
        dodaj(new QLineEdit, grupa, "Edit1");
        dodaj(new QFrame, grupa, "Panel9");
        dodaj(new QComboBox, okno.get(), "ComboBox3");
        dodaj(new QTreeView, okno.get(), "TreeView1");
        dodaj(new QPushButton("b"), okno.get(), "Button1");
        dodaj(new QGroupBox("g"), okno.get(), "GroupBox5");
        dodaj(new QFrame, okno.get(), "Panel1");
        dodaj(new QLabel("l"), okno.get(), "Label41");
        auto* celownik = new TLiniaCelownika(okno.get());
        celownik->setObjectName("Celownik");
        QPalette p = celownik->palette();  // the tour gives its frames their own colours
        p.setColor(QPalette::Window, Qt::red);
        p.setColor(QPalette::WindowText, Qt::blue);
        // The palette was edited as a copy, so the colours reach the widget only with this call.
        celownik->setPalette(p);
        OknoGlowneMotywu = okno.get();
    }
    // The order matters. Hooks set by a test capture its local variables by reference, and those
    // are gone by now, so the hooks are dropped before the theme is switched back. The switch
    // still needs the window, so the global pointer is cleared after it and the widgets are
    // destroyed last.
    void TearDown() override
    {
        MotywHooks = ThemeWindowHooks{};
        ChartHooks = ChartViewHooks{};
        UstawKoloryMotywu(false);
        OknoGlowneMotywu = nullptr;
        okno.reset();
    }
    // Searches the whole tree below the window, but not the window itself. An unknown name gives
    // null, and the tests dereference the result directly, so each name used must exist in SetUp.
    QWidget* w(const char* nazwa) { return okno->findChild<QWidget*>(nazwa); }
    std::map<QString, Kolory> stan()
    {
        std::map<QString, Kolory> s;
        // The search also returns the unnamed inner widgets of Qt's composite controls; these are
        // skipped because the name is the key of the map.
        for (QWidget* k : okno->findChildren<QWidget*>())
            if (!k->objectName().isEmpty()) s[k->objectName()] = KoloryKontrolki(k);
        return s;
    }

    std::unique_ptr<QWidget> okno;
};

TEST_F(ThemeWindow, DarkThemeColoursEachKindOfControl)
{
    // Taken before the switch, since the check is that the crosshair line keeps the red and blue
    // it was given rather than any particular theme colour.
    const Kolory celownikPrzed = KoloryKontrolki(w("Celownik"));
    UstawKoloryMotywu(true);
    EXPECT_TRUE(CiemnyMotyw);
    EXPECT_EQ(w("Panel4")->palette().color(QPalette::Window), QColor(0x38, 0x40, 0x45));
    EXPECT_TRUE(w("Panel4")->autoFillBackground());
    EXPECT_EQ(w("Label3")->palette().color(QPalette::WindowText), QColor(0xE0, 0xE0, 0xE0));
    // A label gets only a text colour and no fill, so the shade of the panel behind it shows
    // through.
    EXPECT_FALSE(w("Label3")->autoFillBackground());
    EXPECT_EQ(w("Edit5")->palette().color(QPalette::Base), QColor(0x1A, 0x1D, 0x20));
    EXPECT_EQ(w("TreeView1")->palette().color(QPalette::Base), QColor(0x1A, 0x1D, 0x20));
    EXPECT_EQ(w("GroupBox5")->palette().color(QPalette::WindowText), QColor(0xE0, 0xE0, 0xE0));
    // The point panel's own shades win over the first pass.
    EXPECT_EQ(w("GroupBox3")->palette().color(QPalette::Window), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(w("Panel9")->palette().color(QPalette::Window), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(w("Label7")->palette().color(QPalette::WindowText), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(w("CheckBox4")->palette().color(QPalette::WindowText), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(w("Edit1")->palette().color(QPalette::Base), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(okno->palette().color(QPalette::Window), QColor(0x26, 0x2B, 0x30));
    EXPECT_TRUE(KoloryKontrolki(w("Celownik")) == celownikPrzed);
    // Mouse events pass through the line to the widget beneath it.
    EXPECT_TRUE(w("Celownik")->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The switch writes into the chart settings too, not only into the widgets.
    EXPECT_EQ(UstawieniaWykresu.ColorBox1, 0x00FFFF);
}

TEST_F(ThemeWindow, LightDarkLightGivesBackTheStartingColours)
{
    auto przed = stan();
    UstawKoloryMotywu(true);
    // If the second call recorded again, it would take the dark colours for the starting ones and
    // the way back would end in dark.
    UstawKoloryMotywu(true);  // dark on dark records nothing new
    UstawKoloryMotywu(false);
    auto po = stan();
    // The light theme gives the legend and its labels fixed colours.
    EXPECT_EQ(po["Panel1"].okno, QColor(215, 228, 242));
    EXPECT_EQ(po["Label41"].tekstOkna, QColor(Qt::black));
    // These two are checked against their fixed colours above and removed from both maps, because
    // they don't return to their starting colours.
    for (const char* stala : {"Panel1", "Label41"}) {
        przed.erase(stala);
        po.erase(stala);
    }
    // Bound by a non-const reference because the expected fill flag is adjusted in place before
    // the comparison.
    for (auto& [nazwa, kolory] : przed) {
        // A panel keeps filling its own background once the dark theme turned that on.
        if (nazwa == "Panel4" || nazwa == "Panel9" || nazwa == "GroupBox3") kolory.wypelnia = true;
        const Kolory& k = po[nazwa];
        EXPECT_TRUE(k == kolory) << nazwa.toStdString() << " window " << k.okno.name().toStdString() << "/"
                                 << kolory.okno.name().toStdString() << " text " << k.tekstOkna.name().toStdString()
                                 << "/" << kolory.tekstOkna.name().toStdString() << " base "
                                 << k.baza.name().toStdString() << "/" << kolory.baza.name().toStdString() << " fill "
                                 << k.wypelnia << "/" << kolory.wypelnia;
    }
    EXPECT_FALSE(CiemnyMotyw);
}

TEST_F(ThemeWindow, SwitchRedrawsGlyphsLabelsAndChart)
{
    // Each counter must end at exactly one, so both a forgotten call and a doubled redraw fail the
    // test.
    int glify = 0, etykiety = 0, przerysowania = 0;
    MotywHooks.rysujGlify = [&] { ++glify; };
    MotywHooks.ustawWygladEtykietAnimacji = [&] {
        ++etykiety;
        EXPECT_TRUE(CiemnyMotyw);  // restyled after the flag is set
    };
    ChartHooks.przerysuj = [&] { ++przerysowania; };
    ZastosujMotyw(true);
    EXPECT_EQ(glify, 1);
    EXPECT_EQ(etykiety, 1);
    EXPECT_EQ(przerysowania, 1);
}

TEST_F(ThemeWindow, GlyphComesOnlyFromTheInstallationFolder)
{
    auto* przycisk = new QPushButton(okno.get());
    przycisk->setObjectName("SpeedButtonMotyw");
    // The variable is set for the whole process, so it is removed again at the end of the test.
    // The folder does not exist, which forces the missing file case.
    qputenv("VYGRAF_DATA", QByteArray("/nonexistent-vygraf-data"));
    UstawGlifMotywu();  // missing file: glyph unchanged, no failure
    EXPECT_TRUE(przycisk->icon().isNull());
    qunsetenv("VYGRAF_DATA");
}

TEST_F(ThemeWindow, LabelPlacementHint)
{
    // Each language line is replaced by its own number, so the expected text shows which lines are
    // used and in what order: three joined directly, a blank line, then two more.
    MotywHooks.liniaJezyka = [](int n) { return QString("L%1").arg(n); };
    EXPECT_EQ(TekstInfoAutoDopasowaniaOpisu(), "L2352L2353L2354\r\n\r\nL2355L2356");

    int pokazane = 0;
    QString tytul;
    // Runs inside the message box's own event loop, where the box is the active modal widget. It
    // counts the box, keeps its title and closes it, which lets the blocked call return.
    auto zamknij = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++pokazane;
            tytul = box->windowTitle();
            box->accept();
        }
    };
    // Two cases must stay silent: while the default label is being set, and with CheckBox21 off.
    // No closing timer is queued here, so a box that did open would block the test.
    UstawianieDomyslnegoOpisu = true;
    PokazInfoAutoDopasowaniaOpisu();
    UstawianieDomyslnegoOpisu = false;
    UstawieniaWykresu.CheckBox21 = false;
    PokazInfoAutoDopasowaniaOpisu();
    EXPECT_EQ(pokazane, 0);

    UstawieniaWykresu.CheckBox21 = true;
    // Queued before the call because the call doesn't return until the box is closed; the timer
    // fires once the box's event loop runs.
    QTimer::singleShot(0, zamknij);
    PokazInfoAutoDopasowaniaOpisu();
    EXPECT_EQ(pokazane, 1);
    EXPECT_EQ(tytul, "VY GRAF INFO");
}

}  // namespace
