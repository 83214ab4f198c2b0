// The main window's colour theme on a fixture widget tree: both recolouring
// passes, the exact way back to the starting palettes, the classes and inner
// parts left alone, the theme button's glyph, and the label-placement hint.
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "core/language_table.h"
#include "shell/ui/theme_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Field background and text colour the dark theme must give to edit lines, trees and combo boxes.
// Other expected shades appear once each and stay literal in the tests.
const QColor kCiemnePole(0x1A, 0x1D, 0x20);
const QColor kCiemnaCzcionka(0xE0, 0xE0, 0xE0);

// Everything the theme could have touched on one widget.
struct Stan {
    QPalette paleta;
    // Kept beside the palette because comparing two palettes looks at their brushes, not at which
    // roles were set on the widget itself.
    QPalette::ResolveMask wlasne;
    bool wypelnia;
};

class ThemeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings and both flags are globals that outlive a test, so each test starts by
        // resetting them before its own tree is built.
        UstawieniaWykresu = TUstawieniaWykresu{};
        CiemnyMotyw = false;
        KoloryJasneZapamietane = false;
        okno = std::make_unique<QWidget>();
        okno->setObjectName("Form25");
        // Parents and names a widget. setParent hands ownership to the tree, so okno.reset() later
        // deletes everything. The result is a plain QWidget*, hence the casts where a combo box or
        // menu bar is needed.
        auto dodaj = [](QWidget* w, QWidget* rodzic, const char* nazwa) {
            w->setParent(rodzic);
            w->setObjectName(nazwa);
            return w;
        };
        auto* panel4 = dodaj(new QFrame, okno.get(), "Panel4");
        dodaj(new QLabel("t"), panel4, "Label3");
        auto* edit5 = dodaj(new QLineEdit, panel4, "Edit5");
        // A control with colours of its own that differ by state.
        QPalette p = edit5->palette();
        // These three edits cover one group at a time and, for Highlight, all groups at once. A
        // way back that kept only the active colours would lose the first two.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(1, 2, 3));
        p.setColor(QPalette::Inactive, QPalette::Base, QColor(4, 5, 6));
        p.setColor(QPalette::Highlight, QColor(7, 8, 9));
        edit5->setPalette(p);
        auto* grupa = dodaj(new QGroupBox("punkty"), okno.get(), "GroupBox3");
        dodaj(new QLabel("x"), grupa, "Label7");
        dodaj(new QCheckBox("c"), grupa, "CheckBox4");
        dodaj(new QLineEdit, grupa, "Edit1");
        dodaj(new QFrame, grupa, "Panel9");
        dodaj(new QComboBox, okno.get(), "ComboBox3");
        auto* edytowalny = static_cast<QComboBox*>(dodaj(new QComboBox, okno.get(), "ComboBox5"));
        // Making it editable creates the inner QLineEdit that the dark theme test reads through
        // lineEdit().
        edytowalny->setEditable(true);
        dodaj(new QTreeView, okno.get(), "TreeView1");
        dodaj(new QTableView, okno.get(), "StringGrid1");
        dodaj(new QSpinBox, okno.get(), "SpinEdit1");
        dodaj(new QPushButton("b"), okno.get(), "Button1");
        dodaj(new QGroupBox("g"), okno.get(), "GroupBox5");
        dodaj(new QFrame, okno.get(), "Panel1");
        dodaj(new QLabel("l"), okno.get(), "Label41");
        auto* pasekMenu = static_cast<QMenuBar*>(dodaj(new QMenuBar, okno.get(), "MainMenu1"));
        // The menu becomes a child of the menu bar, so w("Plik1") finds it by the recursive name
        // search.
        QMenu* plik = pasekMenu->addMenu("Plik");
        plik->setObjectName("Plik1");
        plik->addAction("Otwórz");
        static_cast<QLineEdit*>(w("Edit5"))->setPlaceholderText("podpowiedź");
        auto* celownik = new TLiniaCelownika(okno.get());
        celownik->setObjectName("Celownik");
        p = celownik->palette();  // the tour gives its frames their own colours
        p.setColor(QPalette::Window, Qt::red);
        p.setColor(QPalette::WindowText, Qt::blue);
        celownik->setPalette(p);
        // The theme functions take no window argument; this global is what points them at the
        // fixture's tree. It is set once the tree is complete.
        OknoGlowneMotywu = okno.get();
    }
    void TearDown() override
    {
        // Hooks go first: a test's lambdas capture its locals by reference, and those are gone by
        // now. The switch back to light below must not be able to call them.
        MotywHooks = ThemeWindowHooks{};
        ChartHooks = ChartViewHooks{};
        // Back to light while the widgets still exist; then the global is cleared before the
        // window it points to is destroyed.
        UstawKoloryMotywu(false);
        OknoGlowneMotywu = nullptr;
        okno.reset();
    }
    // Searches all descendants and gives nullptr for an unknown name. kolor() dereferences the
    // result at once, so it must be given a name that SetUp created.
    QWidget* w(const char* nazwa) { return okno->findChild<QWidget*>(nazwa); }
    // Reads the palette's current colour group. A check on another group has to name it, as the
    // Inactive checks on Edit5 do.
    QColor kolor(const char* nazwa, QPalette::ColorRole rola) { return w(nazwa)->palette().color(rola); }
    // Every widget of the tree, named or an inner part, by address.
    std::map<QWidget*, Stan> stan()
    {
        // Keyed by address because inner parts may have no object name. findChildren lists
        // descendants only, so the window itself is not in the snapshot.
        std::map<QWidget*, Stan> s;
        for (QWidget* k : okno->findChildren<QWidget*>())
            s[k] = {k->palette(), k->palette().resolveMask(), k->autoFillBackground()};
        return s;
    }

    std::unique_ptr<QWidget> okno;
};

TEST_F(ThemeWindow, DarkThemeColoursEachKindOfControl)
{
    UstawKoloryMotywu(true);
    EXPECT_TRUE(CiemnyMotyw);
    EXPECT_EQ(kolor("Panel4", QPalette::Window), QColor(0x38, 0x40, 0x45));
    // A child widget lets its parent show through unless it fills its own background, so the
    // Window colour alone would not be seen. The label below needs no fill: it draws text over its
    // panel.
    EXPECT_TRUE(w("Panel4")->autoFillBackground());
    EXPECT_EQ(kolor("Label3", QPalette::WindowText), kCiemnaCzcionka);
    EXPECT_FALSE(w("Label3")->autoFillBackground());
    EXPECT_EQ(kolor("Edit5", QPalette::Base), kCiemnePole);
    // The inactive group is checked too, because the fixture gave it a colour of its own that
    // would reappear when the window loses focus.
    EXPECT_EQ(w("Edit5")->palette().color(QPalette::Inactive, QPalette::Base), kCiemnePole);
    EXPECT_EQ(kolor("TreeView1", QPalette::Base), kCiemnePole);
    EXPECT_EQ(kolor("GroupBox5", QPalette::WindowText), kCiemnaCzcionka);
    // A combo box that is not editable paints its face with the Button role.
    for (const char* combo : {"ComboBox3", "ComboBox5"}) {
        EXPECT_EQ(kolor(combo, QPalette::Button), kCiemnePole) << combo;
        EXPECT_EQ(kolor(combo, QPalette::ButtonText), kCiemnaCzcionka) << combo;
        EXPECT_EQ(kolor(combo, QPalette::Base), kCiemnePole) << combo;
        EXPECT_EQ(kolor(combo, QPalette::Text), kCiemnaCzcionka) << combo;
    }
    // The editable combo box hands its colours on to its edit line.
    EXPECT_EQ(static_cast<QComboBox*>(w("ComboBox5"))->lineEdit()->palette().color(QPalette::Base), kCiemnePole);
    // The point panel's own shades win over the first pass.
    EXPECT_EQ(kolor("GroupBox3", QPalette::Window), QColor(0x55, 0x55, 0x55));
    // The same class gets different shades by place: the frame Panel4 outside this group box is
    // 0x384045, Panel9 inside it is 0x555555.
    EXPECT_EQ(kolor("Panel9", QPalette::Window), QColor(0x55, 0x55, 0x55));
    EXPECT_EQ(kolor("Label7", QPalette::WindowText), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(kolor("CheckBox4", QPalette::WindowText), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(kolor("Edit1", QPalette::Base), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(okno->palette().color(QPalette::Window), QColor(0x26, 0x2B, 0x30));
    // The switch writes to the chart settings as well as to palettes; the reset in SetUp keeps
    // this value out of the next test.
    EXPECT_EQ(UstawieniaWykresu.ColorBox1, 0x00FFFF);
}

// Relative luminance after WCAG 2, and the contrast ratio of two colours.
double Luminancja(const QColor& c)
{
    // Turns a gamma-coded channel in 0..1 into linear light; 0 stays 0 and 1 stays 1. The weights
    // below add up to 1, so black has luminance 0 and white 1.
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}
double Kontrast(const QColor& a, const QColor& b)
{
    const double la = Luminancja(a), lb = Luminancja(b);
    // The lighter colour goes on top, so argument order does not matter. Equal colours give 1,
    // black and white 1.05 / 0.05 = 21. For the dark field and its text it is about 0.795 / 0.062,
    // or 12.8.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A colour with alpha as it shows over the background.
QColor NaTle(const QColor& c, const QColor& tlo)
{
    // Plain alpha blending: alpha 1 gives c, alpha 0 gives the background, and white at one half
    // over black gives mid grey. Luminancja ignores alpha, so a translucent colour must pass
    // through here first.
    const double a = c.alphaF();
    return QColor::fromRgbF(float(c.redF() * a + tlo.redF() * (1 - a)), float(c.greenF() * a + tlo.greenF() * (1 - a)),
                            float(c.blueF() * a + tlo.blueF() * (1 - a)));
}

TEST_F(ThemeWindow, DarkThemeMenusAndEmptyFieldHintsRead)
{
    UstawKoloryMotywu(true);
    // The menu bar and its menu: every caption role against every background
    // role the style may paint with, at least 4.5 : 1.
    for (const char* nazwa : {"MainMenu1", "Plik1"}) {
        const QPalette p = w(nazwa)->palette();
        for (const auto tekst : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            for (const auto tlo : {QPalette::Window, QPalette::Base, QPalette::Button})
                EXPECT_GE(Kontrast(p.color(tekst), p.color(tlo)), 4.5) << nazwa << " " << tekst << " on " << tlo;
        // Contrast alone would also accept dark text on a light menu; this bound rules that out.
        EXPECT_LT(Luminancja(p.color(QPalette::Window)), 0.1) << nazwa;  // dark, as the window around it
    }
    // An empty field's hint reads on the dark field and is dimmer than its text.
    const QPalette e = w("Edit5")->palette();
    // The hint colour may be translucent, so what counts is the colour seen after blending it over
    // the field.
    const QColor podpowiedz = NaTle(e.color(QPalette::PlaceholderText), e.color(QPalette::Base));
    EXPECT_GE(Kontrast(podpowiedz, e.color(QPalette::Base)), 3.0);
    // Strictly lower than the text's own contrast, so that a hint cannot be taken for typed
    // content.
    EXPECT_LT(Kontrast(podpowiedz, e.color(QPalette::Base)), Kontrast(e.color(QPalette::Text), e.color(QPalette::Base)));
}

TEST_F(ThemeWindow, OtherClassesInnerPartsAndCrosshairsKeepTheirOwnColours)
{
    // Taken before the switch, as the masks are compared with their earlier values.
    const auto przed = stan();
    UstawKoloryMotywu(true);
    // Nothing of their own was set on these: what they show is inherited.
    QWidget* nietkniete[] = {static_cast<QTreeView*>(w("TreeView1"))->header(),
                             static_cast<QTableView*>(w("StringGrid1"))->horizontalHeader(),
                             w("SpinEdit1")->findChild<QLineEdit*>(),
                             w("StringGrid1"),
                             w("SpinEdit1"),
                             w("Button1"),
                             w("Celownik")};
    for (QWidget* k : nietkniete) {
        ASSERT_NE(k, nullptr);
        // The mask is compared, not the colours: an inherited colour may change with its parent,
        // while the mask grows only if a role is set on the widget itself. at() throws for a
        // widget that was not in the snapshot.
        EXPECT_EQ(k->palette().resolveMask(), przed.at(k).wlasne) << k->metaObject()->className();
    }
    EXPECT_EQ(kolor("Celownik", QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(kolor("Celownik", QPalette::WindowText), QColor(Qt::blue));
    // The fixture never sets this attribute, so it comes from the class. With it, mouse events go
    // to whatever lies beneath the line.
    EXPECT_TRUE(w("Celownik")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ThemeWindow, LightDarkLightGivesBackExactlyTheStartingPalettes)
{
    auto przed = stan();
    UstawKoloryMotywu(true);
    // If the second call recorded palettes again, the dark ones would be stored as the starting
    // ones and the light theme would bring back dark.
    UstawKoloryMotywu(true);  // dark on dark records nothing new
    UstawKoloryMotywu(false);
    auto po = stan();
    // The light theme gives the legend and its labels fixed colours.
    EXPECT_EQ(kolor("Panel1", QPalette::Window), KolorQt(clGradientInactiveCaption));
    EXPECT_EQ(kolor("Label41", QPalette::WindowText), QColor(Qt::black));
    for (const char* stala : {"Panel1", "Label41"}) {
        // Taken out of both snapshots, so the size comparison below still holds.
        przed.erase(w(stala));
        po.erase(w(stala));
    }
    // A panel keeps filling its own background once the dark theme turned that on.
    for (const char* panel : {"Panel4", "Panel9", "GroupBox3"}) przed[w(panel)].wypelnia = true;
    // Checked before the loop because po[k] would quietly add an empty entry for a widget that had
    // vanished.
    ASSERT_EQ(przed.size(), po.size());
    for (const auto& [k, s] : przed) {
        // Unnamed inner parts are reported by class name instead.
        const QString nazwa = k->objectName().isEmpty() ? k->metaObject()->className() : k->objectName();
        EXPECT_TRUE(po[k].paleta == s.paleta) << nazwa.toStdString();
        // Equal colours are not enough: a role left marked as the widget's own would stop
        // following its parent from then on.
        EXPECT_EQ(po[k].wlasne, s.wlasne) << nazwa.toStdString();
        EXPECT_EQ(po[k].wypelnia, s.wypelnia) << nazwa.toStdString();
    }
    const QPalette p = w("Edit5")->palette();
    // The three edits from SetUp spelled out, independent of the snapshot comparison.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(1, 2, 3));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Base), QColor(4, 5, 6));
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(7, 8, 9));
    EXPECT_FALSE(CiemnyMotyw);
}

TEST_F(ThemeWindow, LegendCaptionColourFollowsTheDesktopPalette)
{
    // The application palette is shared by the whole process, so it is put back at the end of the
    // test.
    const QPalette stara = QApplication::palette();
    QPalette p = stara;
    p.setColor(QPalette::Window, QColor(200, 200, 200));
    p.setColor(QPalette::Highlight, QColor(0, 0, 100));
    QApplication::setPalette(p);
    // A light tint of the selection colour over the window colour.
    EXPECT_EQ(KolorQt(clGradientInactiveCaption), QColor(170, 170, 185));
    EXPECT_EQ(KolorQt(clBtnFace), QColor(200, 200, 200));
    // The window was built under the earlier palette, so Panel1 matches only if the colour is
    // worked out at the time of the switch.
    UstawKoloryMotywu(false);
    EXPECT_EQ(kolor("Panel1", QPalette::Window), QColor(170, 170, 185));
    QApplication::setPalette(stara);
}

TEST_F(ThemeWindow, SwitchRedrawsGlyphsLabelsAndChart)
{
    int glify = 0, etykiety = 0, przerysowania = 0;
    MotywHooks.rysujGlify = [&] { ++glify; };
    MotywHooks.ustawWygladEtykietAnimacji = [&] {
        ++etykiety;
        EXPECT_TRUE(CiemnyMotyw);  // restyled after the flag is set
    };
    ChartHooks.przerysuj = [&] { ++przerysowania; };
    // This entry point runs the redraw hooks too, whereas most tests here call UstawKoloryMotywu
    // for the colours alone. Each hook must fire exactly once.
    ZastosujMotyw(true);
    EXPECT_EQ(glify, 1);
    EXPECT_EQ(etykiety, 1);
    EXPECT_EQ(przerysowania, 1);
}

// Adds the theme button with a plain blue icon. Blue at its centre later means that the glyph was
// not replaced.
class ThemeGlyph : public ThemeWindow {
protected:
    void SetUp() override
    {
        // The base comes first, since the button needs okno as its parent; that parent also owns
        // it, so TearDown does not delete it.
        ThemeWindow::SetUp();
        // Working folder and environment belong to the process; both are noted before a test
        // changes them.
        staryFolder = QDir::currentPath();
        staraInstalacja = qgetenv("VYGRAF_DATA");
        przycisk = new QToolButton(okno.get());
        przycisk->setObjectName("SpeedButtonMotyw");
        QPixmap poprzedni(24, 24);
        poprzedni.fill(Qt::blue);
        przycisk->setIcon(QIcon(poprzedni));
    }
    void TearDown() override
    {
        QDir::setCurrent(staryFolder);
        qputenv("VYGRAF_DATA", staraInstalacja);
        ThemeWindow::TearDown();
    }
    // An assertion failing in here ends this helper only, not the calling test.
    static void Zapisz(const QString& folder, const char* nazwa, Qt::GlobalColor kolor)
    {
        QImage obraz(24, 24, QImage::Format_RGB888);
        obraz.fill(kolor);
        ASSERT_TRUE(obraz.save(folder + "/" + nazwa, "BMP"));
    }
    QColor kolorGlifu() const { return przycisk->icon().pixmap(24, 24).toImage().pixelColor(12, 12); }

    QString staryFolder;
    QByteArray staraInstalacja;
    QToolButton* przycisk = nullptr;
};

TEST_F(ThemeGlyph, LoadsTheInstallationPictureOfTheCurrentTheme)
{
    QTemporaryDir instalacja;
    Zapisz(instalacja.path(), "DARKMODE.BMP", Qt::red);
    Zapisz(instalacja.path(), "LIGHTMODE.BMP", Qt::green);
    qputenv("VYGRAF_DATA", instalacja.path().toUtf8());
    // The flag is set directly, so the glyph loader runs without recolouring the tree.
    CiemnyMotyw = true;
    UstawGlifMotywu();
    EXPECT_EQ(kolorGlifu(), QColor(Qt::red));
    CiemnyMotyw = false;
    UstawGlifMotywu();
    EXPECT_EQ(kolorGlifu(), QColor(Qt::green));
}

TEST_F(ThemeGlyph, MissingInstallationPictureLeavesTheGlyphEvenWithOneInTheWorkingFolder)
{
    QTemporaryDir instalacja, roboczy;
    // Decoys: red at the button's centre would show that the working folder had been searched.
    Zapisz(roboczy.path(), "LIGHTMODE.BMP", Qt::red);
    Zapisz(roboczy.path(), "DARKMODE.BMP", Qt::red);
    qputenv("VYGRAF_DATA", instalacja.path().toUtf8());
    QDir::setCurrent(roboczy.path());
    for (bool ciemny : {false, true}) {
        CiemnyMotyw = ciemny;
        UstawGlifMotywu();
        EXPECT_EQ(kolorGlifu(), QColor(Qt::blue)) << ciemny;
    }
    // An unreadable picture of that name is no better than a missing one.
    QFile zepsuty(instalacja.path() + "/DARKMODE.BMP");
    ASSERT_TRUE(zepsuty.open(QIODevice::WriteOnly));
    // The text begins with the two letters that mark a BMP, so it looks like one until it is
    // decoded. The loop above ended with the dark flag set, so DARKMODE.BMP is the picture asked
    // for.
    zepsuty.write("BM not a picture");
    zepsuty.close();
    UstawGlifMotywu();
    EXPECT_EQ(kolorGlifu(), QColor(Qt::blue));
}

TEST_F(ThemeGlyph, ShippedPicturesLoad)
{
    qputenv("VYGRAF_DATA", QByteArray(VY_SOURCE_DATA));
    for (bool ciemny : {false, true}) {
        CiemnyMotyw = ciemny;
        UstawGlifMotywu();
        const QImage glif = przycisk->icon().pixmap(24, 24).toImage();
        EXPECT_EQ(glif.size(), QSize(24, 24)) << ciemny;
        // The size check would pass with the old icon as well; the centre pixel shows that a new
        // one was loaded.
        EXPECT_NE(glif.pixelColor(12, 12), QColor(Qt::blue)) << ciemny;
    }
}

TEST_F(ThemeWindow, LabelPlacementHint)
{
    // Each text ends in a space, which must survive the joining: three texts, a blank line, then
    // two.
    for (int n = 2352; n <= 2356; ++n) core::TekstyJezyka[n] = QString("L%1 ").arg(n);
    EXPECT_EQ(TekstInfoAutoDopasowaniaOpisu(), "L2352 L2353 L2354 \r\n\r\nL2355 L2356 ");
    for (int n = 2352; n <= 2356; ++n) core::TekstyJezyka[n].clear();
    // The lines are read as they stand, without defaults: an empty table gives the blank line alone.
    EXPECT_EQ(TekstInfoAutoDopasowaniaOpisu(), "\r\n\r\n");

    int pokazane = 0;
    QString tytul;
    // The message box blocks its caller in an event loop of its own, so this runs from a timer
    // inside that loop, notes the title and closes the box.
    auto zamknij = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++pokazane;
            tytul = box->windowTitle();
            box->accept();
        }
    };
    // Two separate reasons to stay silent: point data being filled in, and the option switched
    // off. No closing timer is queued for either call.
    WypelnianieDanychPunktu = true;
    PokazInfoAutoDopasowaniaOpisu();
    WypelnianieDanychPunktu = false;
    UstawieniaWykresu.CheckBox21 = false;
    PokazInfoAutoDopasowaniaOpisu();
    EXPECT_EQ(pokazane, 0);

    UstawieniaWykresu.CheckBox21 = true;
    // Must be queued before the call, which does not return until the box is closed.
    QTimer::singleShot(0, zamknij);
    PokazInfoAutoDopasowaniaOpisu();
    EXPECT_EQ(pokazane, 1);
    EXPECT_EQ(tytul, "VY GRAF INFO");
}

}  // namespace
