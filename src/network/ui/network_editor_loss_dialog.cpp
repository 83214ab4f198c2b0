// The loss dialog of one fitting or machine on a segment: how the loss is given
// (ζ, kvs or a fixed Δp) with the pressure in a second unit beside it, the
// connection size, and for a machine its size-to-demand mode and its curve from
// two datasheet points. Built in code at each opening; the fields go back into
// the fitting slot through the editor's loss_dialog on OK only.
#include "network/ui/network_editor_window.h"

#include "network/editor/editor_state.h"
#include "network/editor/loss_dialog.h"
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace network {

namespace {
// Same role as the helper of this name in the other dialogs, here by way of TekstRV; the unnamed
// namespace keeps the two definitions apart.
QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// Returns the pointer with its concrete type, so a widget can be created, named and kept in a
// single expression and still be used as a QComboBox or QLineEdit afterwards. The name goes
// through fromLatin1 and should therefore be plain ASCII.
template <typename T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}
}  // namespace

void TForm60::EdytujStrateArm(int i, int k)
{
    // The order of the tests matters: i is checked against the list before Odcinki[i] is read for
    // IleArm. A bad index ends the call silently.
    if (TrybSymulacjiRV || FLiczy || i < 0 || i >= Odcinki.size() || k < 0 || k >= Odcinki[i].IleArm) return;
    // Works on a copy of the slot, so the dialog does not depend on the list staying in place
    // while it is open. pola keeps the values as first shown and is needed again at the end.
    const TArmaturaRV a = Odcinki[i].Arm[k];
    const bool M = CzyMaszyna(a.Rodzaj);
    const TPolaStratyRV pola = PolaStraty(a);
    const QString p = JednostkaCisnienia(), u = JednostkaPrzeplywuGazu();

    auto d = std::make_unique<QDialog>(this);
    QDialog* dl = d.get();
    dl->setObjectName(QStringLiteral("FStrataArm"));
    dl->setWindowTitle(NazwaArm(a.Rodzaj));
    dl->setModal(true);
    dl->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const int xl = 12, xp = 230;
    int y = 12;

    (new QLabel(W(u"Strata podana jako", u"Loss given as"), dl))->setGeometry(xl, y + 3, 210, 18);
    auto* typ = Nazwany(new QComboBox(dl), "cbTypStraty");
    typ->setGeometry(xp, y, 186, 24);
    typ->addItems({W(u"ζ – współczynnik miejscowy [-]", u"ζ – local loss coefficient [-]"),
                   W(u"kvs – współczynnik przepływu z karty zaworu [m³/h]", u"kvs – valve flow coefficient from the datasheet [m³/h]"),
                   W(u"Δp – gotowy spadek [", u"Δp – fixed pressure drop [") + p + QStringLiteral("]")});
    // The index is the loss type itself: 0 for ζ, 1 for kvs, 2 for Δp. The entries must keep this
    // order, because the caption below tests for 2 and the chosen index is written back as Typ.
    typ->setCurrentIndex(pola.Typ);
    y += 32;

    // A machine with a fixed Δp raises the pressure, so its field is called a rise and carries the
    // project's pressure unit; in the other cases the unit text comes from OpisPolaStraty.
    const QString podpis = M && a.TypStraty == 2
                               ? W(u"Przyrost ciśnienia", u"Pressure rise") + QStringLiteral("  [") + p + QStringLiteral("]")
                               : W(u"Wartość", u"Value") + QStringLiteral("  [") + OpisPolaStraty(a.TypStraty) + QStringLiteral("]");
    auto* labW = Nazwany(new QLabel(podpis, dl), "LabWartosc");
    labW->setGeometry(xl, y + 3, 215, 18);
    auto* wart = Nazwany(new QLineEdit(pola.Wartosc, dl), "edWartosc");
    wart->setGeometry(xp, y, 118, 24);
    if (M)
        wart->setToolTip(W(u"Ile maszyna PODNOSI ciśnienie. Liczba dodatnia, tak jak na karcie katalogowej. Dla pompy odpowiada jej wysokości podnoszenia: H = Δp / (ρ·g), czyli 1 m słupa wody to około 9,81 kPa.",
                           u"How much the machine RAISES the pressure. A positive number, just like on the datasheet. For a pump it matches the head: H = Δp / (ρ·g), so 1 m of water column is about 9.81 kPa."));
    FArmDruga = DodajPoleDrugiejJednostki(dl, wart, xp + 122, y, 60);
    FArmDruga->setObjectName(QStringLiteral("FArmDruga"));
    // Saved at once, because the same helper is called again for edA further down when the element
    // is a machine.
    FArmEtykDruga = FOstatniaEtykCisn;
    connect(typ, &QComboBox::currentIndexChanged, this, [this, typ] { PokazPoleDrugiejJednostki(typ); });
    // The combo box got its index before the signal was connected, so the first state of the
    // second-unit field has to be set by hand.
    PokazPoleDrugiejJednostki(typ);
    y += 32;

    (new QLabel(W(u"Średnica przyłącza [mm]", u"Connection size [mm]"), dl))->setGeometry(xl, y + 3, 210, 18);
    auto* dn = Nazwany(new QLineEdit(pola.DN, dl), "edDNPrzylacza");
    dn->setGeometry(xp, y, 186, 24);
    dn->setToolTip(W(u"Puste = jak rura. Wartość trafia do zestawienia materiału.",
                     u"Empty = same as the pipe. The value goes into the material take-off."));
    y += 32;

    // The machine rows exist for every fitting; they are shown and take room only for a machine.
    auto* dob = Nazwany(new QCheckBox(W(u"DOBIERZ przyrost - program wyznaczy, ile maszyna musi dać",
                                        u"SIZE the rise - the program determines what the machine must deliver"), dl), "chDobierz");
    dob->setGeometry(xl, y, 406, 20);
    dob->setChecked(pola.Dobierz);
    dob->setToolTip(W(u"Zwykle przy źródle pasywnym (czerpnia, zbiornik, wodociąg). Po obliczeniu wymagany przyrost pojawia się w polu Δp i w pasku stanu.",
                      u"Usually with a passive source (intake, tank, water main). After the run the required rise appears in the Δp field and in the status bar."));
    // For a machine the rows move y from 108 to 132, 156 and 214, and the dialog ends up 294 high.
    // For another fitting y stays at 108 and the height is 188, with the hidden widgets lying
    // beneath the rows that follow.
    if (M) y += 24;
    auto* krz = Nazwany(new QCheckBox(W(u"CHARAKTERYSTYKA Δp = A − B·Q² (punkt pracy z sieci)",
                                        u"CURVE Δp = A − B·Q² (operating point from the network)"), dl), "chKrzywa");
    krz->setGeometry(xl, y, 406, 20);
    krz->setChecked(pola.Krzywa);
    krz->setToolTip(W(u"Dwa punkty z karty: Δp przy zerowym przepływie (A) i przepływ, przy którym Δp spada do zera. W trybie „znam źródła” przepływ WYNIKA z przecięcia krzywej z charakterystyką sieci.",
                      u"Two points from the data sheet: Δp at zero flow (A) and the flow at which Δp drops to zero. In \u201cknown sources\u201d mode the flow RESULTS from the curve meeting the system curve."));
    if (M) y += 24;
    auto* labAQ = Nazwany(UtworzEtykiete(dl, dl, xl, y, 215, 30,
                                         W(u"A = Δp przy Q=0 [", u"A = Δp at Q=0 [") + p +
                                             W(u"]  /  Q przy Δp=0 [", u"]  /  Q at Δp=0 [") + u + QStringLiteral("]")),
                          "LabAQ0");
    labAQ->setToolTip(W(u"Przepisz wprost z karty katalogowej: Δp przy zamknietym krocu i wydajnosc przy zerowym oporze. Jednostki takie same jak w calym projekcie (",
                        u"Copy straight from the datasheet: Δp at shut-off and free delivery at zero resistance. Same units as everywhere else in the project (") +
                      u + QStringLiteral(")."));
    // The two points fix the curve: Δp = 0 at Q0 gives B = A/Q0². With A = 60 and Q0 = 10, B is
    // 0.6, and at Q = 5 the rise is 60 - 0.6 · 25 = 45. The dialog only passes on the two texts.
    auto* edA = Nazwany(new QLineEdit(pola.A, dl), "edA");
    edA->setGeometry(xp, y, 88, 24);
    auto* edQ0 = Nazwany(new QLineEdit(pola.Q0, dl), "edQ0");
    edQ0->setGeometry(xp + 98, y, 88, 24);
    if (M) {
        // Made only for a machine, since the loop below does not include this field and so would
        // not hide it for other fittings.
        DodajPoleDrugiejJednostki(dl, edA, xp, y + 28, 60)->setObjectName(QStringLiteral("edADruga"));
        y += 30 + 28;
    }
    for (QWidget* w : {static_cast<QWidget*>(dob), static_cast<QWidget*>(krz), static_cast<QWidget*>(labAQ),
                       static_cast<QWidget*>(edA), static_cast<QWidget*>(edQ0)})
        w->setVisible(M);

    auto* nota = Nazwany(UtworzEtykiete(dl, dl, xl, y + 4, 406, 34,
                                        W(u"Przyrost wpisujesz DODATNIO - tak jak na karcie katalogowej. Dla pompy: 1 m wysokości podnoszenia ≈ 9,81 kPa.",
                                          u"Enter the rise as a POSITIVE number, just like on the datasheet. For a pump: 1 m of head is about 9.81 kPa.")),
                         "LabNota");
    QPalette pal = nota->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    nota->setPalette(pal);
    y += 44;

    auto* ok = Nazwany(new QPushButton(QStringLiteral("OK"), dl), "btnOK");
    ok->setGeometry(430 - 12 - 90 - 8 - 90, y, 90, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, dl, &QDialog::accept);
    auto* an = Nazwany(new QPushButton(W(u"Anuluj", u"Cancel"), dl), "btnAnuluj");
    an->setGeometry(430 - 12 - 90, y, 90, 28);
    connect(an, &QPushButton::clicked, dl, &QDialog::reject);
    dl->setFixedSize(430, y + 36);
    // Centres the dialog on the window's screen, or on the primary one if the window has none; 215
    // is half the fixed width of 430. With no screen at all the position is left to the system.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        dl->move(s->availableGeometry().center() - QPoint(215, (y + 36) / 2));

    // The result is kept so that both member pointers can be cleared before any return. They point
    // to children of d, which is destroyed when this method ends.
    const int wynik = PokazDialog(dl);
    FArmDruga = nullptr;
    FArmEtykDruga = nullptr;
    if (wynik != QDialog::Accepted) return;
    // The dialog was modal, but the slot is checked again all the same.
    if (i >= Odcinki.size() || k >= Odcinki[i].IleArm) return;
    TPolaStratyRV nowe;
    // An empty selection, index -1, is stored as 0, that is ζ. The machine fields are read for
    // every fitting; while hidden they still hold the texts they were filled with.
    nowe.Typ = typ->currentIndex() < 0 ? 0 : typ->currentIndex();
    nowe.Wartosc = wart->text();
    nowe.DN = dn->text();
    nowe.Dobierz = dob->isChecked();
    nowe.Krzywa = krz->isChecked();
    nowe.A = edA->text();
    nowe.Q0 = edQ0->text();
    // Gets the fields as first shown next to the new ones, so both the old and the edited texts
    // are at hand when the slot is written.
    ZastosujPolaStraty(Odcinki[i].Arm[k], nowe, pola);
    // The earlier results no longer belong to the changed fitting. The flag is cleared before
    // Odswiez so that the refresh already finds the network marked as not calculated.
    InstalacjaPoliczona = false;
    Odswiez();
}

}  // namespace network
