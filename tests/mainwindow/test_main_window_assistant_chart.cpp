// The assistant's chart-look and section-photo commands on the real main
// window: the section-photo toolbox's matching texts and word lists, the
// picture placed beside a process (above its middle, below near the top edge,
// inside at the right edge), a photo by name and a template's photo button,
// the comfort-field picker and the animation slider, each through the
// window's own controls.
#include "assistant/session/session.h"
#include "assistant/ui/control_catalogue_ui.h"
#include "assistant_commands/chart_style_commands.h"
#include "assistant_commands/command_families.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/section_photo_commands.h"
#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/point_labels.h"
#include "chart/process_animation.h"
#include "core/interface_state.h"
#include "mainwindow/ui/main_window.h"
#include "platform/qstring_print.h"
#include "refresh_windows.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <vector>

namespace {

class AsystentNaWykresie : public ZOknemGlownym<::testing::Test> {
protected:
    void SetUp() override
    {
        UstawFolderUstawien();
        core::InterfaceState::instance().setLanguageNumber(1);
        core::InterfaceState::instance().setUnitSystem(0);
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        assistant::WyczyscSesje();
        assistant::PrzywrocRodzinyPolecen();
        assistant::LiniaOdUzytkownika = true;
        OtworzOkno();
        Form25 = form25;
        form25->resize(1200, 800);
        form25->Komunikat = [](const QString&, const QString&) {};
        form25->show();
        form25->FormActivate();
        form25->PodepnijWykresAsystenta();
        for (int k = 0; k < 12; ++k) {
            auto* b = form25->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(12 + k));
            ASSERT_NE(b, nullptr);
            przybornik.push_back(b);
            QObject::connect(b, &QToolButton::clicked, [this, k] { klikniete.push_back(k); });
            zdjecie(k, 60, 40);
        }
    }
    void TearDown() override
    {
        assistant::StylWykresuHooks = {};
        assistant::ZdjeciaSekcjiHooks = {};
        ZamknijOkno();
        WyczyscTabeleWykresu();
        assistant::LiniaOdUzytkownika = false;
        assistant::WyczyscSesje();
        platform::SetSettingsFolders({}, {});
    }
    // The settings dialog's picture of section k, w × h.
    static void zdjecie(int k, int w, int h)
    {
        QImage obraz(w, h, QImage::Format_RGB32);
        obraz.fill(Qt::darkRed);
        Form26->Zdjecia[size_t(k)]->setPixmap(QPixmap::fromImage(obraz));
    }
    QString wykonaj(const char* linia)
    {
        assistant::WyczyscSesje();
        EXPECT_TRUE(assistant::AsystentWykonajLokalnie(QString::fromUtf8(linia), false)) << linia;
        return assistant::OdpowiedziAsystenta().value(0);
    }
    // The pixels of process 1's ends and the chart image's client width.
    void konce(QPoint& a, QPoint& b) const
    {
        const int p = OstatniPunktONazwie(Wykres.Przemiany[1].Punkt1);
        const int q = OstatniPunktONazwie(Wykres.Przemiany[1].Punkt2);
        ASSERT_GT(p, 0);
        ASSERT_GT(q, 0);
        PunktNaEkran(Wykres.Punkty[p], a.rx(), a.ry());
        PunktNaEkran(Wykres.Punkty[q], b.rx(), b.ry());
    }
    int szerokosc() const { return form25->centralWidget()->width(); }

    std::vector<QToolButton*> przybornik;
    std::vector<int> klikniete;
};

TEST_F(AsystentNaWykresie, ToolboxTextsAndWordLists)
{
    EXPECT_EQ(assistant::OpisPrzyciskuSekcji(przybornik[8]), QStringLiteral("nawilzacz parowy"));
    EXPECT_EQ(assistant::OpisPrzyciskuSekcji(przybornik[0]), QStringLiteral("czerpnia/wyrzutnia"));
    // Without a picture name the section's fixed name, else the hint and caption.
    przybornik[3]->setProperty("NazwaObrazu", QString());
    EXPECT_EQ(assistant::OpisPrzyciskuSekcji(przybornik[3]), QStringLiteral("komora mieszania"));
    QToolButton obcy;
    obcy.setToolTip(QString::fromUtf8("WSTAW Ł"));
    obcy.setText(QStringLiteral("X"));
    EXPECT_EQ(assistant::OpisPrzyciskuSekcji(&obcy), QStringLiteral("wstaw l x"));

    QStringList punkty;
    punkty << "P1" << "P2";
    for (const QString& n : punkty) {
        const int i = ++IlePunktow;
        Wykres.Punkty[i].Nazwa = n;
        Wykres.Punkty[i].T = n == "P1" ? 20 : 30;
        Wykres.Punkty[i].X = 0.007;
        PrzeliczPunkt(i);
    }
    IlePrzemian = 1;
    Wykres.Przemiany[1].Punkt1 = "P1";
    Wykres.Przemiany[1].Punkt2 = "P2";
    Wykres.Przemiany[1].Rysuj = true;
    const struct {
        const char* slowa;
        int przycisk;  // −1: none
    } cases[] = {
        {"nawilzacz parowy|parow|steam", 8},           // equal in pass 1
        {"parow", 8},                                  // contained, pass 2
        {"nawilzacz adiabatyczny|adiabat", 7},         // pass 1 before an earlier button's pass-2 match
        {"adiabat", 6},                                // the first button containing it
        {"wentylator|fan", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slowa);
        klikniete.clear();
        const int przed = IleObrazow;
        const bool wstawiono = form25->WstawZdjecieSekcjiPrzemiany(1, QString::fromLatin1(c.slowa));
        EXPECT_EQ(wstawiono, c.przycisk >= 0);
        EXPECT_EQ(klikniete, c.przycisk < 0 ? std::vector<int>{} : std::vector<int>{c.przycisk});
        EXPECT_EQ(IleObrazow, przed + (c.przycisk >= 0 ? 1 : 0));
    }
    // A process whose end is missing gets nothing.
    Wykres.Przemiany[1].Punkt2 = "p2";  // names compare exactly
    klikniete.clear();
    EXPECT_FALSE(form25->WstawZdjecieSekcjiPrzemiany(1, QStringLiteral("nagrzewnica")));
    EXPECT_TRUE(klikniete.empty());
}

TEST_F(AsystentNaWykresie, HeaterPhotoLandsBesideTheHeatingProcess)
{
    const int p1 = ++IlePunktow;
    Wykres.Punkty[p1].Nazwa = "P1";
    Wykres.Punkty[p1].T = 20;
    Wykres.Punkty[p1].X = 0.007;
    PrzeliczPunkt(p1);
    form25->FormActivate();
    EXPECT_EQ(wykonaj("zdjecia procesow"),
              QStringLiteral("Zadna przemiana nie ma znacznika RODZAJU. Znacznik nadaja komendy asystenta "
                             "(ochlodz/ogrzej/nawilz/osusz/zmieszaj) i okna rodzaju przemiany - przemiany polaczone "
                             "recznie go nie maja."));
    wykonaj("ogrzej P1 do 30");
    ASSERT_EQ(IlePrzemian, 1);
    form25->FormActivate();

    // Above the middle of P1-P2.
    klikniete.clear();
    EXPECT_EQ(wykonaj("zdjecia procesow"), QStringLiteral("Wstawiono i rozmieszczono zdjecia sekcji przy przemianach: 1"));
    EXPECT_EQ(klikniete, std::vector<int>{2});  // the heater
    ASSERT_GE(IleObrazow, 1);
    QPoint a, b;
    konce(a, b);
    const int ym = (a.y() + b.y()) / 2;
    const QRect g = Obrazy[IleObrazow].Granice;
    ASSERT_GE(ym - g.height() - 16, 0);
    EXPECT_EQ(g.topLeft(), QPoint((a.x() + b.x()) / 2 - g.width() / 2, ym - g.height() - 14));
    EXPECT_EQ(PolozenieObrazu(Obrazy[IleObrazow].X, Obrazy[IleObrazow].Y), g.topLeft());  // the anchor follows
    auto* kontrolka = qobject_cast<QLabel*>(Obrazy[IleObrazow].Obraz);
    ASSERT_NE(kontrolka, nullptr);
    EXPECT_EQ(kontrolka->geometry(), QRect(form25->Image1->mapTo(kontrolka->parentWidget(), g.topLeft()), g.size()));

    // A picture too tall to stand above goes below the middle.
    zdjecie(2, 60, ym - 10);
    ASSERT_TRUE(form25->WstawZdjecieSekcjiPrzemiany(1, QStringLiteral("nagrzewnica")));
    const QRect pod = Obrazy[IleObrazow].Granice;
    EXPECT_EQ(pod.top(), ym + 14);

    // A picture that would pass the right edge stays 2 px inside it.
    const int srodek = (a.x() + b.x()) / 2;
    zdjecie(2, 2 * (szerokosc() - srodek) + 40, 30);
    ASSERT_TRUE(form25->WstawZdjecieSekcjiPrzemiany(1, QStringLiteral("nagrzewnica")));
    const QRect prawy = Obrazy[IleObrazow].Granice;
    ASSERT_GT(srodek - prawy.width() / 2 + prawy.width() + 2, szerokosc());
    EXPECT_EQ(prawy.left() + prawy.width() + 2, szerokosc());
}

TEST(SectionPhotoPlace, AboveBelowAndInside)
{
    const struct {
        QPoint p1, p2;
        QSize rozmiar;
        int szerokosc;
        QPoint miejsce;
    } cases[] = {
        {{100, 300}, {201, 200}, {60, 40}, 1000, {120, 196}},   // above: ym 250, left (150 − 30)
        {{100, 50}, {200, 50}, {60, 40}, 1000, {120, 64}},      // 50 − 40 − 16 < 0: below
        {{100, 56}, {200, 56}, {60, 40}, 1000, {120, 2}},       // exactly room enough above
        {{0, 300}, {10, 300}, {60, 40}, 1000, {2, 246}},        // at least 2 from the left
        {{950, 300}, {990, 300}, {100, 40}, 1000, {898, 246}},  // 2 px inside the right edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(assistant::PolozenieZdjeciaSekcji(c.p1, c.p2, c.rozmiar, c.szerokosc), c.miejsce) << c.miejsce.x();
}

TEST_F(AsystentNaWykresie, PhotoByNameAndTemplateButton)
{
    klikniete.clear();
    EXPECT_EQ(wykonaj("zdjecie chlodnicy"), QString::fromUtf8("Wstawiam zdjecie sekcji: WSTAW CHŁODNICĘ POWIETRZA"));
    EXPECT_EQ(klikniete, std::vector<int>{1});
    int wybory = 0;
    Form26->WybierzPliki = [&](const QString&, const QString&) {
        ++wybory;
        return QStringList{};
    };
    QObject::connect(Form26->Przyciski[2], &QToolButton::clicked, [&] { wybory += 10; });
    EXPECT_EQ(wykonaj("zdjecie 3"), QStringLiteral("Otwieram wybor zdjecia dla szablonu nr 3"));
    EXPECT_EQ(wybory, 11);  // the third template's button, and its file choice
}

TEST_F(AsystentNaWykresie, ComfortFieldsAndAnimationSlider)
{
    ASSERT_GE(form25->ComboBox1->count(), 4);
    IleStref = 1;
    Strefy[1].Nazwa = QStringLiteral("Biuro");
    Strefy[1].Widoczna = true;
    wykonaj("strefa");
    EXPECT_EQ(assistant::LinieCzatu()[1].first, QStringLiteral("   ") + form25->ComboBox1->itemText(1));
    // Switching the fields off is the picker's item 0: it hides the user zones too.
    EXPECT_EQ(wykonaj("ukryj strefa ashrae"), QStringLiteral("Wylaczam pole komfortu."));
    EXPECT_FALSE(Strefy[1].Widoczna);
    EXPECT_EQ(wykonaj("pokaz strefa biuro"), QStringLiteral("Pokazano strefy: 1"));
    EXPECT_TRUE(Strefy[1].Widoczna);

    QSlider* suwak = form25->TrackBar1;
    ASSERT_NE(suwak, nullptr);
    suwak->setValue(200);
    wykonaj("animacja szybciej");
    EXPECT_EQ(suwak->value(), 200 - kKoniecSuwakaAnimacji / 5);
    ASSERT_TRUE(InterwalAnimacji(suwak->value()));
    EXPECT_EQ(form25->Timer2->interval(), *InterwalAnimacji(suwak->value()));
    EXPECT_TRUE(form25->Timer2->isActive());
    wykonaj("animacja stop");
    EXPECT_EQ(suwak->value(), kKoniecSuwakaAnimacji);
    EXPECT_FALSE(form25->Timer2->isActive());
}

}  // namespace
