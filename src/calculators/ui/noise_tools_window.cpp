// The source sum and the level-at-distance windows: fields in one group each,
// the engine's sums written back; a field that holds no number is named in
// the error box and the shown result stays.
#include "calculators/ui/noise_tools_window.h"

#include "calculators/acoustics/room_acoustics.h"
#include "calculators/ui/acoustic_widgets.h"
#include "shell/ui/image_cache.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace calculators {

TForm34* Form34 = nullptr;
TForm35* Form35 = nullptr;

namespace {

using namespace akustyka;

// White, a fixed single border with the system menu and minimise button.
void Wyglad(QDialog* okno, const char* nazwa, const QString& tytul)
{
    okno->setObjectName(QString::fromLatin1(nazwa));
    okno->setWindowTitle(tytul);
    okno->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BialeOkno(okno);
}

}  // namespace

TForm34::TForm34(QWidget* parent) : QDialog(parent)
{
    const QString tytul = QStringLiteral("SUMOWANIE ŹRÓDEŁ HAŁASU");
    Wyglad(this, "Form34", tytul);
    GroupBox3 = new QGroupBox(tytul, this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* siatka = new QGridLayout(GroupBox3);
    siatka->addWidget(Etykieta(GroupBox3, "Label1", QStringLiteral("Nr źródła")), 0, 0);
    siatka->addWidget(Etykieta(GroupBox3, "Label13", QStringLiteral("Poziom mocy akustycznej Lw, [dB] lub [dB(A)]")), 1, 0);
    for (int i = 0; i < 8; ++i) {
        siatka->addWidget(Etykieta(GroupBox3, "", QStringLiteral("0%1").arg(i + 1)), 0, i + 1, Qt::AlignCenter);
        auto* e = new QLineEdit(QStringLiteral("0"), GroupBox3);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setFixedWidth(48);
        siatka->addWidget(e, 1, i + 1);
        Zrodla[size_t(i)] = e;
    }
    Edit9 = new QLineEdit(QStringLiteral("0"), GroupBox3);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setEnabled(false);
    Edit9->setFixedWidth(48);
    auto* wynik = new QHBoxLayout;
    wynik->addWidget(Etykieta(GroupBox3, "Label10", QStringLiteral("Wynikwy poziom hałasu Od wszystkich żródeł")));
    wynik->addWidget(Edit9);
    wynik->addWidget(Etykieta(GroupBox3, "", QStringLiteral("dB")));
    wynik->addStretch(1);
    siatka->addLayout(wynik, 2, 0, 1, 9);

    GrupaZPrzyciskami(this, GroupBox3, Button1, BitBtn1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm34::~TForm34()
{
    if (Form34 == this) Form34 = nullptr;
}

void TForm34::Button1Click()
{
    std::array<QString, 8> poziomy;
    for (size_t i = 0; i < 8; ++i) poziomy[i] = Zrodla[i]->text();
    const acoustics::TSumaZrodel s = acoustics::SumujZrodla(poziomy);
    if (s.zlePole >= 0) {
        BladPola(Zrodla[size_t(s.zlePole)], Zrodla[size_t(s.zlePole)]->text());
        return;
    }
    Edit9->setText(s.suma);
}

TForm35::TForm35(QWidget* parent) : OknoKalkulatora(parent)
{
    const QString tytul = QStringLiteral("Poziom cisnienia akustycznego w odległosci \"R\" od źródła");
    Wyglad(this, "Form35", tytul);
    GroupBox1 = new QGroupBox(tytul, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grupa = new QVBoxLayout(GroupBox1);

    // The picture with its three captions over it; until a language is
    // applied they show their own names.
    Image1 = Obraz(GroupBox1, "Image1", "akustyka_odleglosc.bmp");
    auto* rysunek = new QGridLayout;
    rysunek->addWidget(Image1, 0, 0, 3, 3, Qt::AlignCenter);
    Label10 = Etykieta(GroupBox1, "Label10", QStringLiteral("Label10"));
    Label11 = Etykieta(GroupBox1, "Label11", QStringLiteral("Label11"));
    Label12 = Etykieta(GroupBox1, "Label12", QStringLiteral("Label12"));
    rysunek->addWidget(Label10, 0, 1, Qt::AlignTop | Qt::AlignHCenter);
    rysunek->addWidget(Label12, 2, 0, Qt::AlignBottom | Qt::AlignLeft);
    rysunek->addWidget(Label11, 2, 2, Qt::AlignBottom | Qt::AlignRight);
    grupa->addLayout(rysunek);

    auto* pola = new QGridLayout;
    pola->addWidget(Etykieta(GroupBox1, "Label2", QStringLiteral("Poziom mocy akustycznej źródła,")), 0, 0);
    pola->addWidget(Etykieta(GroupBox1, "", QStringLiteral("Lw(A) [dB]")), 0, 1);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    pola->addWidget(Edit1, 0, 2);
    pola->addWidget(Etykieta(GroupBox1, "Label5", QStringLiteral("Odległosc od źródła hałasu")), 1, 0);
    pola->addWidget(Etykieta(GroupBox1, "", QStringLiteral("R [m]")), 1, 1);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    pola->addWidget(Edit2, 1, 2);
    pola->addWidget(Etykieta(GroupBox1, "Label1", QStringLiteral("Współczynnik kierunkowy ")), 2, 0);
    pola->addWidget(Etykieta(GroupBox1, "", QStringLiteral("Q [-]")), 2, 1);
    auto* q = new QHBoxLayout;
    const char* const wartosciQ[4] = {"1", "2", "4", "8"};
    const char* const obrazy[4] = {"akustyka_q1.bmp", "akustyka_q2.bmp", "akustyka_q4.bmp", "akustyka_q8.bmp"};
    auto* miejsceObrazu = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(wartosciQ[i]), GroupBox1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        q->addWidget(r);
        Kierunkowosc[size_t(i)] = r;
        Obrazy[size_t(i)] = Obraz(GroupBox1, "", obrazy[i]);
        Obrazy[size_t(i)]->setObjectName(QStringLiteral("Image%1").arg(i + 2));
        miejsceObrazu->addWidget(Obrazy[size_t(i)], 0, 0, Qt::AlignCenter);
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RadioButtonClick(i);
        });
    }
    q->addStretch(1);
    pola->addLayout(q, 2, 2);
    grupa->addLayout(pola);
    grupa->addLayout(miejsceObrazu);
    Kierunkowosc[0]->setChecked(true);
    RadioButtonClick(0);

    auto* wynik = new QHBoxLayout;
    wynik->addWidget(Etykieta(GroupBox1, "Label7", QStringLiteral("Poziom cisnienia akustycznego w odległosci R wynosi:")));
    Label9 = Etykieta(GroupBox1, "Label9", QStringLiteral("0"));
    QFont pogrubiona = font();
    pogrubiona.setBold(true);
    Label9->setFont(pogrubiona);
    wynik->addWidget(Label9);
    wynik->addWidget(Etykieta(GroupBox1, "", QStringLiteral("Lp(A) [dB]")));
    wynik->addStretch(1);
    grupa->addLayout(wynik);

    GrupaZPrzyciskami(this, GroupBox1, Button1, BitBtn1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm35::~TForm35()
{
    ForgetFormImages(this);
    if (Form35 == this) Form35 = nullptr;
}

void TForm35::FormActivate() { SharpenFormImages(this); }

void TForm35::FormPaint() { SharpenFormImages(this); }

void TForm35::RadioButtonClick(int i)
{
    for (int k = 0; k < 4; ++k) Obrazy[size_t(k)]->setVisible(k == i);
}

void TForm35::Button1Click()
{
    static constexpr int kQ[4] = {1, 2, 4, 8};
    int q = 1;
    for (int i = 0; i < 4; ++i)
        if (Kierunkowosc[size_t(i)]->isChecked()) q = kQ[i];
    const acoustics::TPoziomWOdleglosci w = acoustics::PoziomWOdleglosci(Edit1->text(), Edit2->text(), q);
    if (w.zlePole >= 0) {
        BladPola(w.zlePole == 0 ? Edit1 : Edit2, (w.zlePole == 0 ? Edit1 : Edit2)->text());
        return;
    }
    Label9->setText(w.Lp);
}

}  // namespace calculators
