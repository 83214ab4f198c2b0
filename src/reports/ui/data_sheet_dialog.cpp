// The data sheet's input dialog, laid out with Qt layouts in the order and
// groups of the original form, its pixel sizes kept as minimums.
#include "reports/ui/data_sheet_dialog.h"

#include "platform/numtext.h"
#include "reports/data_sheet.h"
#include "reports/ui/export_helpers.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace reports {

namespace {

QString PL(bool polski, const char* pl, const char* en) { return QString::fromLatin1(polski ? pl : en); }

struct TOpcjeTypu {
    const char* pl;
    const char* en;
};
const TOpcjeTypu kOpcjeChlodnicy[] = {{"freonowa (DX) - agregat sprezarkowy", "refrigerant (DX) - compressor unit"},
                                      {"wodna - agregat wody lodowej (chiller)", "water - chiller"}};
const TOpcjeTypu kOpcjeNagrzewnicy[] = {{"elektryczna", "electric"},
                                        {"wodna - np. kotlownia / siec cieplna", "water - e.g. boiler / district heat"},
                                        {"freonowa (DX)", "refrigerant (DX)"},
                                        {"wodna - np. pompa ciepla", "water - e.g. heat pump"}};
const TOpcjeTypu kOpcjeNawilzacza[] = {
    {"parowy elektryczny", "electric steam"}, {"parowy gazowy", "gas-fired steam"}, {"wodny - adiabatyczny", "water - adiabatic"}};

// One source entry's group box with its options and, for coils, the EER/COP field.
struct TGrupaZrodla {
    QGroupBox* ramka = nullptr;
    QButtonGroup* wybor = nullptr;
    QLineEdit* wsp = nullptr;
};

TGrupaZrodla DodajGrupeZrodla(QWidget* rodzic, int i, bool polski, double tCop)
{
    const TKartaUrz& k = ZrodlaKarty[size_t(i)];
    auto* g = new QGroupBox(rodzic);
    g->setObjectName(QStringLiteral("GroupBoxZrodla%1").arg(i));
    g->setMinimumWidth(620);
    const TOpcjeTypu* opcje = kOpcjeNawilzacza;
    int ileOpcji = 3, wysokosc = 76;
    if (k.Typ == 3) {
        g->setTitle(PL(polski, " CHLODNICA ", " COOLING COIL ") + k.Naz +
                    PL(polski, " - rodzaj zrodla chlodu ", " - cooling source "));
        opcje = kOpcjeChlodnicy;
        ileOpcji = 2;
        wysokosc = 82;
    } else if (k.Typ == 4) {
        g->setTitle(PL(polski, " NAGRZEWNICA ", " HEATING COIL ") + k.Naz + PL(polski, " - rodzaj zrodla ciepla ", " - heat source "));
        opcje = kOpcjeNagrzewnicy;
        ileOpcji = 4;
        wysokosc = 106;
    } else {
        g->setTitle(PL(polski, " NAWILZACZ ", " HUMIDIFIER ") + k.Naz +
                    PL(polski, " - rodzaj nawilzania ", " - humidification type "));
    }
    g->setMinimumHeight(wysokosc);
    auto* siatka = new QGridLayout(g);
    TGrupaZrodla w;
    w.ramka = g;
    w.wybor = new QButtonGroup(g);
    w.wybor->setExclusive(true);
    for (int o = 0; o < ileOpcji; ++o) {
        QRadioButton* r = DodajWyborZrodla(g, i, o, PL(polski, opcje[o].pl, opcje[o].en), 290);
        w.wybor->addButton(r, o);
        siatka->addWidget(r, o / 2, o % 2);
    }
    if (k.Typ == 3 || k.Typ == 4) {
        const QString podpis = k.Typ == 3 ? PL(polski, "EER zrodla chlodu:", "cooling source EER:")
                                          : PL(polski, "COP przy t = ", "COP at t = ") + numtext::FixedStr(tCop, 1) +
                                                PL(polski, " oC (freon / pompa ciepla):", " oC (DX / heat pump):");
        QLabel* l = DodajEtykieteKarty(g, podpis, k.Typ == 3 ? 150 : 260);
        l->setObjectName(QStringLiteral("LabelWsp%1").arg(i));
        w.wsp = DodajPoleKarty(g, numtext::FixedStr(k.Wsp, 2), 70);
        w.wsp->setObjectName(QStringLiteral("EditWsp%1").arg(i));
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(l);
        wiersz->addWidget(w.wsp);
        wiersz->addStretch(1);
        siatka->addLayout(wiersz, (ileOpcji + 1) / 2, 0, 1, 2);
    }
    return w;
}

}  // namespace

QLabel* DodajEtykieteKarty(QWidget* rodzic, const QString& podpis, int szerokosc)
{
    auto* l = new QLabel(podpis, rodzic);
    l->setMinimumWidth(szerokosc);
    return l;
}

QLineEdit* DodajPoleKarty(QWidget* rodzic, const QString& tekst, int szerokosc)
{
    auto* e = new QLineEdit(tekst, rodzic);
    e->setMinimumWidth(szerokosc);
    return e;
}

QRadioButton* DodajWyborZrodla(QWidget* grupa, int wpis, int opcja, const QString& podpis, int szerokosc)
{
    auto* r = new QRadioButton(podpis, grupa);
    r->setObjectName(QStringLiteral("RadioZrodla%1_%2").arg(wpis).arg(opcja));
    r->setMinimumWidth(szerokosc);
    r->setChecked(wpis >= 0 && wpis < kMaksZrodelKarty && ZrodlaKarty[size_t(wpis)].Wyb == opcja);
    return r;
}

bool PytajDaneKartyDoborowej(QString& projekt, QString& etap, QString& inwestor, QString& projektant, bool Polski,
                             double tCop)
{
    QDialog okno;
    okno.setObjectName(QStringLiteral("KartaDoborowa"));
    okno.setWindowTitle(PL(Polski, "Karta doborowa systemu wentylacyjnego - dane do raportu PDF",
                           "Ventilation system data sheet - report input data"));
    okno.setMinimumSize(680, 642);
    auto* uklad = new QVBoxLayout(&okno);

    // Project data.
    auto* dane = new QGridLayout;
    uklad->addLayout(dane);
    const char* const podpisy[5][2] = {{"Projekt:", "Project:"},
                                       {"Etap:", "Stage:"},
                                       {"Inwestor:", "Investor:"},
                                       {"Projektant:", "Designer:"},
                                       {"Nazwa systemu:", "System name:"}};
    const char* const nazwyPol[5] = {"EditProjekt", "EditEtap", "EditInwestor", "EditProjektant", "EditNazwaSystemu"};
    const QString wartosci[5] = {projekt, etap, inwestor, projektant, NazwaSystemu};
    QLineEdit* pola[5];
    for (int i = 0; i < 5; ++i) {
        QLabel* l = DodajEtykieteKarty(&okno, PL(Polski, podpisy[i][0], podpisy[i][1]), 130);
        pola[i] = DodajPoleKarty(&okno, wartosci[i], 512);
        pola[i]->setObjectName(QString::fromLatin1(nazwyPol[i]));
        l->setBuddy(pola[i]);
        dane->addWidget(l, i, 0);
        dane->addWidget(pola[i], i, 1);
    }

    // Fan sections.
    auto* wentylatory = new QGroupBox(PL(Polski, " ZESPOLY WENTYLATOROWE ", " FAN SECTIONS "), &okno);
    wentylatory->setObjectName(QStringLiteral("GroupBoxWentylatory"));
    wentylatory->setMinimumSize(650, 96);
    auto* siatkaW = new QGridLayout(wentylatory);
    struct {
        const char* pl;
        const char* en;
        int szer;
        QString tekst;
        const char* nazwa;
    } const went[4] = {
        {"dp dyspozycyjne nawiewu [Pa]:", "supply external static [Pa]:", 190, numtext::FixedStr(SprezNawiewu, 0), "EditSprezNawiewu"},
        {"sprawnosc silnika nawiewu [%]:", "supply motor efficiency [%]:", 200, numtext::FloatToStr(SprawnoscNawiewu), "EditSprawnoscNawiewu"},
        {"dp dyspozycyjne wywiewu [Pa]:", "exhaust external static [Pa]:", 190, numtext::FixedStr(SprezWywiewu, 0), "EditSprezWywiewu"},
        {"sprawnosc silnika wywiewu [%]:", "exhaust motor efficiency [%]:", 200, numtext::FloatToStr(SprawnoscWywiewu), "EditSprawnoscWywiewu"},
    };
    QLineEdit* polaW[4];
    for (int i = 0; i < 4; ++i) {
        QLabel* l = DodajEtykieteKarty(wentylatory, PL(Polski, went[i].pl, went[i].en), went[i].szer);
        polaW[i] = DodajPoleKarty(wentylatory, went[i].tekst, 70);
        polaW[i]->setObjectName(QString::fromLatin1(went[i].nazwa));
        l->setBuddy(polaW[i]);
        siatkaW->addWidget(l, i / 2, (i % 2) * 2);
        siatkaW->addWidget(polaW[i], i / 2, (i % 2) * 2 + 1);
    }
    uklad->addWidget(wentylatory);

    // Source types.
    auto* przewijanie = new QScrollArea(&okno);
    przewijanie->setObjectName(QStringLiteral("ScrollBoxZrodel"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setMinimumSize(650, 330);
    przewijanie->setWidgetResizable(true);
    auto* wnetrze = new QWidget;
    auto* listaZrodel = new QVBoxLayout(wnetrze);
    listaZrodel->setSpacing(8);
    std::vector<TGrupaZrodla> grupy;
    const int ile = std::clamp(IleZrodelKarty, 0, kMaksZrodelKarty);
    for (int i = 0; i < ile; ++i) {
        grupy.push_back(DodajGrupeZrodla(wnetrze, i, Polski, tCop));
        listaZrodel->addWidget(grupy.back().ramka);
    }
    if (ile == 0) {
        QLabel* brak = DodajEtykieteKarty(wnetrze,
                                          PL(Polski, "Uklad nie zawiera nagrzewnic, chlodnic ani nawilzaczy.",
                                             "The system has no heating, cooling or humidifier sections."),
                                          400);
        brak->setObjectName(QStringLiteral("LabelBrakZrodel"));
        listaZrodel->addWidget(brak);
    }
    listaZrodel->addStretch(1);
    przewijanie->setWidget(wnetrze);
    uklad->addWidget(przewijanie, 1);

    auto* przyciski = new QDialogButtonBox(&okno);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    ok->setMinimumSize(100, 30);
    QPushButton* anuluj = przyciski->addButton(PL(Polski, "Anuluj", "Cancel"), QDialogButtonBox::RejectRole);
    anuluj->setObjectName(QStringLiteral("ButtonAnuluj"));
    anuluj->setMinimumSize(100, 30);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);

    if (UruchomDialogRaportu(okno) != QDialog::Accepted) return false;

    TPolaKarty p;
    p.Projekt = pola[0]->text();
    p.Etap = pola[1]->text();
    p.Inwestor = pola[2]->text();
    p.Projektant = pola[3]->text();
    p.Nazwa = pola[4]->text();
    p.SprezNawiewu = polaW[0]->text();
    p.SprawnoscNawiewu = polaW[1]->text();
    p.SprezWywiewu = polaW[2]->text();
    p.SprawnoscWywiewu = polaW[3]->text();
    for (const TGrupaZrodla& g : grupy) {
        p.Wybory.push_back(g.wybor->checkedId());
        p.Wsp.push_back(g.wsp ? g.wsp->text() : QString());
    }
    PrzyjmijPolaKarty(p, projekt, etap, inwestor, projektant);
    return true;
}

}  // namespace reports
