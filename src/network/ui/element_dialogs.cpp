// The editor's property dialogs of one pipe and one node, and the hazard-class
// dialog that gives a sprinkler head its required pressure. Each is built in
// code at every opening, shown modally and freed on closing; the handlers read
// the controls and leave the arithmetic to the editor's element_dialogs.
#include "network/ui/network_editor_window.h"

#include "network/ui/editor_dialog_controls.h"

#include "network/editor/editor_state.h"
#include "network/editor/element_dialogs.h"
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

// Lets the user edit a pipe, a node or a sprinkler's design pressure as text, and writes to the
// model only after OK. A dialog is filled from the stored element, shown through the replaceable
// PokazDialog, then read back into a plain record that is applied to the element. While the node
// dialog is open, its controls are published in the FDlg members so that the role and type
// handlers can reach them; the hazard-class dialog does the same with the FKl members. The
// hazard-class dialog is opened from the node dialog and puts its result into that dialog's
// fields, not into the node.
std::function<int(QDialog*)> TForm60::PokazDialog = [](QDialog* d) { return d->exec(); };

namespace {

// Both texts are converted to QString before WybierzTekst picks one, so every call must supply the
// Polish and the English wording.
QString W(const char16_t* pl, const char16_t* en)
{
    return TForm60::WybierzTekst(QString::fromUtf16(pl), QString::fromUtf16(en));
}

QLabel* Etykieta(QWidget* d, const char* nazwa, int x, int y, int szer, const QString& tekst)
{
    auto* l = new QLabel(tekst, d);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setGeometry(x, y, szer, 18);
    // A caption wider than its column goes on two lines of its row rather than under the field.
    if (l->fontMetrics().horizontalAdvance(tekst) > szer) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The taller label starts 4 px higher to stay centred on its row: one placed at y 15 with
        // height 18 has its middle at 24, and the wrapped one spans 11 to 39 with its middle at
        // 25.
        l->setGeometry(x, y - 4, szer, 28);
    }
    return l;
}

// Runs the given clean-up when the dialog's scope ends, also when an exception passes.
template <typename F>
struct NaKoniec {
    F f;
    // The action runs on every way out of the scope, so the early return after a cancelled dialog
    // needs no clean-up of its own.
    ~NaKoniec() { f(); }
};
// Lets the compiler deduce F from a lambda in braces, which a plain aggregate does not allow
// before C++20.
template <typename F>
NaKoniec(F) -> NaKoniec<F>;

// Null pointers and index -1 mean that no node dialog is open. The handlers test for them before
// touching a control, so a control added to the FDlg members has to be reset here too, or its
// pointer would outlive the dialog that owns it.
void CzyscDlgWezla(TForm60& f)
{
    f.FDlgIdx = -1;
    f.FDlgRodz = f.FDlgTyp = f.FDlgK = nullptr;
    f.FDlgQ = f.FDlgPwl = f.FDlgZeta = f.FDlgQKat = f.FDlgDpKat = f.FDlgKw = f.FDlgPmin = f.FDlgDpKatDruga = nullptr;
    f.FDlgCharakt = f.FDlgCzynny = nullptr;
    f.FDlgInfo = f.FDlgLPwl = nullptr;
}

// The counterpart for the hazard-class dialog. It leaves the FDlg members alone, because the node
// dialog underneath is still open when this one closes.
void CzyscDlgKlasy(TForm60& f)
{
    f.FKlKl = nullptr;
    f.FKlGest = f.FKlPow = f.FKlK = nullptr;
    f.FKlSuchy = nullptr;
    f.FKlWyn = nullptr;
}

}  // namespace

// ---- segment dialog ----------------------------------------------------------------------

void TForm60::EdytujOdcinek(int i)
{
    // Nothing can be edited while the simulation mode is on, and an index outside the list is
    // ignored.
    if (TrybSymulacjiRV || i < 0 || i >= Odcinki.size()) return;
    const TOdcinekRV& o = Odcinki[i];
    const int n = Wezly.size();
    // The drawn length is shown only as a hint in the caption; it stays 0 when either end does not
    // point at an existing node.
    const double L = o.W1 >= 0 && o.W1 < n && o.W2 >= 0 && o.W2 < n ? Odleglosc3D(Wezly[o.W1], Wezly[o.W2]) : 0;
    const TPolaOdcinkaRV p = PolaOdcinka(o);

    constexpr int wiersze = 11, xp = 240, szer = 140;
    // Rows are 30 px apart: row 0 lies at 12 and row 10 at 312. With 11 rows koniec is 342, which
    // makes the dialog 386 high and puts the buttons at 348. A new row therefore needs a higher
    // `wiersze`, or it would run into the buttons.
    const auto gora = [](int r) { return 12 + 30 * r; };
    const int koniec = gora(wiersze);
    auto d = NowyDialog(this, "DlgOdcinek", W(u"Odcinek - właściwości", u"Segment - properties"), 400, koniec + 44);
    QDialog* dl = d.get();
    // The 3 px offset lines the 18 px caption up with the middle of the 24 px field beside it.
    const auto etykieta = [&](int r, const char* nazwa, const QString& t) { Etykieta(dl, nazwa, 12, gora(r) + 3, 226, t); };

    etykieta(0, "LabDlugosc", W(u"Długość [m] (puste = z rysunku: ", u"Length [m] (empty = from drawing: ") +
                                  FormatujLiczbeRV(2, L) + QStringLiteral(")"));
    auto* edDlugosc = Pole(dl, "edDlugosc", xp, gora(0), szer, p.Dlugosc);
    etykieta(1, "LabKsztalt", W(u"Kształt przekroju", u"Cross-section shape"));
    auto* cbKsztalt = Lista(dl, "cbKsztalt", xp, gora(1), szer,
                            {W(u"okrągły Ø", u"round Ø"), W(u"kanał A×B", u"duct A×B")}, p.Ksztalt);
    etykieta(2, "LabAB", W(u"Bok A kanału [mm]", u"Duct side A [mm]"));
    // Two 65 px fields with a 10 px gap fill the same 140 px column as the single fields: 240 to
    // 305 and 315 to 380.
    auto* edA = Pole(dl, "edA", xp, gora(2), 65, p.A);
    auto* edB = Pole(dl, "edB", xp + 75, gora(2), 65, p.B);
    etykieta(3, "LabDN", W(u"Średnica DN [mm]", u"Diameter DN [mm]"));
    int wybranyRozmiar = 0;
    // Created empty because each row also carries its size as item data, which Lista cannot
    // attach. The row is selected only after the loop, once the items exist.
    auto* cbDN = Lista(dl, "cbDN", xp, gora(3), szer, {}, -1);
    for (const TPozycjaRozmiaruRV& r : PozycjeRozmiarow(o.DNmm, wybranyRozmiar)) cbDN->addItem(r.Tekst, r.Rozmiar);
    cbDN->setCurrentIndex(wybranyRozmiar);
    etykieta(4, "LabKolanka", W(u"Kolanka dodatkowe [szt.] (auto: ", u"Extra elbows [pcs] (auto: ") +
                                  QString::number(o.KolankaAuto) + QStringLiteral(")"));
    auto* edKolanka = Pole(dl, "edKolanka", xp, gora(4), szer, p.Kolanka);
    etykieta(5, "LabZetaDod", W(u"Dodatkowa suma ζ (inne kształtki)", u"Additional Σζ (other fittings)"));
    auto* edZetaDod = Pole(dl, "edZetaDod", xp, gora(5), szer, p.ZetaDod);
    etykieta(6, "LabZawor", W(u"Zawór na odcinku", u"Valve on segment"));
    auto* cbZawor = Lista(dl, "cbZawor", xp, gora(6), szer,
                          {W(u"brak", u"none"), W(u"odcinający (ζ≈0,2)", u"shut-off (ζ≈0.2)"),
                           W(u"zwrotny (ζ≈2)", u"check (ζ≈2)"), W(u"REGULACYJNY (dławienie)", u"CONTROL (throttling)")},
                          p.Zawor);
    etykieta(7, "LabZetaZaworu", W(u"ζ zaworu przy nastawie", u"Valve ζ at its setting"));
    auto* edZetaZaworu = Pole(dl, "edZetaZaworu", xp, gora(7), szer, p.ZetaZaworu);
    etykieta(8, "LabTotocz", W(u"Temperatura otoczenia [°C] (puste = ", u"Ambient temperature [°C] (empty = ") +
                                 FormatujLiczbeRV(1, TemperaturaOtoczenia) + QStringLiteral(")"));
    auto* edTotocz = Pole(dl, "edTotocz", xp, gora(8), szer, p.Totocz);
    etykieta(9, "LabIzolGrub", W(u"Grubość izolacji [mm] (puste = ", u"Insulation thickness [mm] (empty = ") +
                                   FormatujLiczbeRV(0, GruboscIzolacji) + QStringLiteral(")"));
    auto* edIzolGrub = Pole(dl, "edIzolGrub", xp, gora(9), szer, p.IzolGrub);
    etykieta(10, "LabRola", W(u"Rola w sieci (limit prędkości)", u"Role in network (velocity limit)"));
    auto* cbRola = Lista(dl, "cbRola", xp, gora(10), szer, PozycjeRoliOdcinka(o.Rola), p.Rola);
    Przyciski(dl, QStringLiteral("OK"), W(u"Anuluj", u"Cancel"), 200, koniec + 6, 85, 10);

    // The list is checked again because the modal loop handles events while the dialog is open.
    // For the same reason the pipe is looked up anew by index below instead of through the
    // reference `o` taken before.
    if (PokazDialog(dl) != QDialog::Accepted || i >= Odcinki.size()) return;
    TPolaOdcinkaRV w;
    w.Dlugosc = edDlugosc->text();
    w.Ksztalt = cbKsztalt->currentIndex();
    w.A = edA->text();
    w.B = edB->text();
    // Row 0 gives size 0 whatever its caption says; the other rows give the number stored as their
    // item data, so the text shown is never parsed.
    w.Rozmiar = cbDN->currentIndex() > 0 ? cbDN->currentData().toDouble() : 0;
    w.Kolanka = edKolanka->text();
    w.ZetaDod = edZetaDod->text();
    // A combo box with nothing selected reports -1, which is turned into the first row.
    w.Zawor = std::max(0, cbZawor->currentIndex());
    w.ZetaZaworu = edZetaZaworu->text();
    w.Totocz = edTotocz->text();
    w.IzolGrub = edIzolGrub->text();
    w.Rola = std::max(0, cbRola->currentIndex());
    ZastosujPolaOdcinka(Odcinki[i], w);
    // Earlier results no longer match the changed pipe, so they are marked as out of date before
    // the status hint and the drawing are refreshed.
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// ---- node dialog -------------------------------------------------------------------------

void TForm60::EdytujWezel(int i)
{
    if (TrybSymulacjiRV || i < 0 || i >= Wezly.size()) return;
    // Cleared before building, so no handler can meet pointers left from an earlier opening.
    CzyscDlgWezla(*this);
    // Declared before the dialog, so on leaving the function the dialog is destroyed first and the
    // members are reset last.
    NaKoniec sprzatanie{[this] { CzyscDlgWezla(*this); }};
    // The handlers find the edited node through this index.
    FDlgIdx = i;
    int rury = 0;
    for (const TOdcinekRV& o : Odcinki)
        if (o.W1 == i || o.W2 == i) ++rury;
    const TWezelRV& wz = Wezly[i];
    const TPolaWezlaRV p = PolaWezla(wz);
    const QString u = JednostkaPrzeplywuGazu(), pj = JednostkaCisnienia();

    auto d = NowyDialog(this, "DlgWezel", W(u"Węzeł - właściwości", u"Node - properties"), 460, 506);
    QDialog* dl = d.get();
    constexpr int xp = 220, szerEt = 204;
    Etykieta(dl, "LabRola", 12, 15, szerEt, W(u"Rola w instalacji", u"Role in the installation"));
    // The row order has to match the rw role constants, since the current index is compared with
    // them directly and is also saved as the role.
    auto* rodz = Lista(dl, "FDlgRodz", xp, 12, 210,
                       {W(u"węzeł pośredni (trójnik/kolano)", u"intermediate node (tee/elbow)"),
                        W(u"ŹRÓDŁO (zasilanie / wentylator)", u"SOURCE (supply / fan)"),
                        W(u"ODBIORNIK / ODPŁYW", u"RECEIVER / OUTLET"),
                        W(u"TRYSKACZ (wypływ z ciśnienia)", u"SPRINKLER (pressure-driven)")},
                       p.Rola);
    auto* nota = Etykieta(dl, "LabLiczbaRur", 12, 42, 436,
                          rury > 1 ? W(u"(węzeł łączy ", u"(node joins ") + QString::number(rury) + W(u" rury)", u" pipes)")
                                   : W(u"(końcówka rury - domyślnie odbiornik)", u"(pipe end - receiver by default)"));
    Kolor(nota, QColor(128, 128, 128));
    Etykieta(dl, "LabTyp", 12, 69, szerEt, W(u"Typ (domyślne parametry i symbol)", u"Type (defaults and symbol)"));
    // Left empty here: its rows depend on the role and come from WypelnijTypyWezla, reached
    // through the RolaWezlaZmiana call further down.
    auto* typ = Lista(dl, "FDlgTyp", xp, 66, 225, {}, -1);
    typ->setMaxVisibleItems(18);
    typ->setToolTip(W(u"Wybór typu podstawia przepływ, ciśnienie wymagane, ζ i charakterystykę z przepisów / katalogu. Każdą wartość możesz potem zmienić.",
                      u"Choosing a type fills in flow, required pressure, zeta and characteristic from codes / catalogues. Every value can be edited afterwards."));
    auto* info = UtworzEtykiete(dl, dl, 12, 94, 436, 44, QString());
    info->setObjectName(QStringLiteral("FDlgInfo"));
    Kolor(info, QColor(0x20, 0x40, 0x60));
    Etykieta(dl, "LabNazwa", 12, 145, szerEt, W(u"Nazwa", u"Name"));
    auto* edNazwa = Pole(dl, "edNazwa", xp, 142, 225, p.Nazwa);
    // The caption follows the calculation mode: mode 1 asks for the source capacity, any other
    // mode for the receiver flow.
    Etykieta(dl, "LabQ", 12, 175, szerEt,
             TrybObliczen == 1 ? W(u"Wydajność źródła / przepływ [", u"Source capacity / flow [") + u + QStringLiteral("]")
                               : W(u"Przepływ odbiornika [", u"Receiver flow [") + u + QStringLiteral("]"));
    auto* q = Pole(dl, "FDlgQ", xp, 172, 105, p.Q);
    q->setToolTip(W(u"W trybie „znam odbiorniki\" liczy się przepływ ODBIORNIKA, w trybie „znam źródła\" - wydajność ŹRÓDŁA.",
                    u"In \"known receivers\" mode the RECEIVER flow is used; in \"known sources\" mode - the SOURCE capacity."));
    // The mass flow appears only for a gas and is worked out from the flow stored in the node at
    // opening.
    if (CzyGaz()) {
        auto* masa = Etykieta(dl, "LabMasa", xp + 110, 176, 120, OpisMasyGazu(wz.Przeplyw));
        Kolor(masa, QColor(128, 128, 128));
        masa->setToolTip(W(u"Strumień masowy przy gęstości ", u"Mass flow at density ") + FormatujLiczbeRV(3, GestoscPlynu) +
                         W(u" kg/m³ (warunki: ", u" kg/m³ (conditions: ") + OpisWarunkowOdniesienia(WarunkiPrzeplywuGazu) +
                         QStringLiteral(")"));
    }
    auto* lPwl = Etykieta(dl, "FDlgLPwl", 12, 205, szerEt,
                          W(u"Ciśnienie w węźle [", u"Node pressure [") + pj + W(u"] (puste = atmosfera)", u"] (empty = atmosphere)"));
    auto* pwl = Pole(dl, "FDlgPwl", xp, 202, 105, p.Pwl);
    pwl->setToolTip(W(u"Nadciśnienie względem atmosfery. Dodatnie = zbiornik/kanał pod ciśnieniem, ujemne = ssanie. Różnica ciśnień między źródłem a odbiornikiem wchodzi do wymaganego ciśnienia źródła.",
                      u"Gauge pressure. Positive = pressurised tank/duct, negative = suction. The difference between source and receiver pressure enters the required source pressure."));
    DodajPoleDrugiejJednostki(dl, pwl, xp + 110, 202, 85)->setObjectName(QStringLiteral("FDlgPwlDruga"));
    Etykieta(dl, "LabZeta", 12, 235, szerEt, W(u"ζ wlotu / wylotu [-] (puste = 1,0)", u"inlet / outlet ζ [-] (empty = 1.0)"));
    auto* zeta = Pole(dl, "FDlgZeta", xp, 232, 105, p.Zeta);
    zeta->setToolTip(W(u"Strata na samym wlocie / wylocie, odniesiona do prędkości w rurze: bosy wylot 1,0, żaluzja czerpni 1,5–2,5, wlot ze zbiornika 0,5, zawór / przybór 0 (strata siedzi w ciśnieniu wymaganym).",
                       u"Loss at the inlet / outlet itself, on pipe velocity: bare outlet 1.0, intake louvre 1.5-2.5, tank inlet 0.5, valve / fixture 0 (the loss sits in the required pressure)."));
    auto* charakt = Pudelko(dl, "FDlgCharakt", 12, 262, 436,
                            W(u"odbiornik ma charakterystykę: Δp katalogowe przy przepływie katalogowym",
                              u"receiver has a characteristic: catalogue Δp at catalogue flow"),
                            p.Charakt);
    charakt->setToolTip(W(u"Przy zadanym przepływie: p wymagane = Δp_kat·(Q/Q_kat)². W trybie „znam źródła\" odbiornik staje się emiterem Q = Q_kat·√(p/Δp_kat).",
                          u"With a given flow: required p = Δp_cat·(Q/Q_cat)². In \"known sources\" mode the receiver becomes an emitter Q = Q_cat·√(p/Δp_cat)."));
    Etykieta(dl, "LabKat", 12, 291, szerEt,
             W(u"Q kat. [", u"Q cat. [") + u + W(u"]  /  Δp kat. [", u"]  /  Δp cat. [") + pj + QStringLiteral("]"));
    auto* qKat = Pole(dl, "FDlgQKat", xp, 288, 100, p.QKat);
    auto* dpKat = Pole(dl, "FDlgDpKat", xp + 103, 288, 82, p.DpKat);
    auto* dpKatDruga = DodajPoleDrugiejJednostki(dl, dpKat, xp + 188, 288, 44);
    dpKatDruga->setObjectName(QStringLiteral("FDlgDpKatDruga"));
    // No room for its unit at the dialog's edge: it is the unit of the pressure pair above.
    if (FOstatniaEtykCisn) FOstatniaEtykCisn->hide();
    Etykieta(dl, "LabK", 12, 321, szerEt, W(u"Głowica tryskacza (K)", u"Sprinkler head (K)"));
    // Row 0 stands for a K typed by hand, so catalogue head k sits in row k + 1. RolaWezlaZmiana
    // and the hazard-class dialog both rely on row 0 having this meaning.
    QStringList pozK{W(u"(własne K)", u"(custom K)")};
    for (int k = 0; k < LiczbaWspolczynnikowK(); ++k) pozK << OpisWspolczynnikaK(k);
    auto* listaK = Lista(dl, "FDlgK", xp, 318, 210, pozK, p.K);
    listaK->setToolTip(W(u"Współczynnik wypływu K [l/min/bar^0,5] z karty katalogowej głowicy. Wypływ liczy się jako Q = K·√p.",
                         u"Discharge coefficient K [l/min/bar^0.5] from the head data sheet. The flow is Q = K·√p."));
    Etykieta(dl, "LabKw", 12, 351, szerEt, W(u"K własne [l/min/bar^0,5]", u"custom K [l/min/bar^0.5]"));
    auto* kw = Pole(dl, "FDlgKw", xp, 348, 105, p.Kw);
    Etykieta(dl, "LabPmin", 12, 381, szerEt, W(u"Wymagane ciśnienie [bar]", u"Required pressure [bar]"));
    auto* pmin = Pole(dl, "FDlgPmin", xp, 378, 105, p.Pmin);
    pmin->setToolTip(W(u"Ciśnienie, które projekt wymaga na tej głowicy. Program dobierze ciśnienie zasilania tak, by NAJGORSZA czynna głowica dokładnie je osiągnęła.",
                       u"Pressure required at this head. The program sizes the supply pressure so that the WORST operating head exactly meets it."));
    auto* btnKlasa = new QPushButton(W(u"Z klasy zagrożenia…", u"From hazard class…"), dl);
    btnKlasa->setObjectName(QStringLiteral("btnKlasa"));
    btnKlasa->setGeometry(xp + 110, 377, 120, 26);
    // Carries the node index to KlasaZagrozeniaClick, which gets only the sending object.
    btnKlasa->setProperty("Tag", i);
    connect(btnKlasa, &QPushButton::clicked, this, [this, btnKlasa] { KlasaZagrozeniaClick(btnKlasa); });
    auto* czynny = Pudelko(dl, "FDlgCzynny", 12, 408, 436,
                           W(u"głowica CZYNNA - leży w powierzchni obliczeniowej", u"head OPERATING - lies inside the design area"),
                           p.Czynny);
    czynny->setToolTip(W(u"Tylko czynne głowice biorą udział w bilansie. Nieczynne stoją na rysunku, ale nie leją - tak liczy się „najbardziej niekorzystną powierzchnię\".",
                         u"Only operating heads take part in the balance. Inactive heads stay on the drawing but do not discharge - this is how the design area is calculated."));
    auto* regulator = Pudelko(dl, "chRegulator", 12, 434, 436,
                              W(u"element regulacyjny - program wyznaczy wymagane dławienie",
                                u"regulating element - the program determines the required throttling"),
                              p.Regulator);
    regulator->setToolTip(W(u"Po obliczeniach węzeł dostaje fioletowy pierścień i napis „dław …\" z ciśnieniem do zdławienia. Przycisk „Regulacja\" robi to samo automatycznie, wstawiając zawory/przepustnice NA rurach.",
                            u"After the calculation the node gets a violet ring and a \"throttle ...\" label with the pressure to kill. The \"Regulation\" button does the same automatically, inserting valves/dampers ON the pipes."));
    Przyciski(dl, QStringLiteral("OK"), W(u"Anuluj", u"Cancel"), 270, 468, 85, 8);

    // Published only once all the controls exist, since RolaWezlaZmiana does nothing while one of
    // the pointers it needs is null.
    FDlgRodz = rodz;
    FDlgTyp = typ;
    FDlgQ = q;
    FDlgPwl = pwl;
    FDlgZeta = zeta;
    FDlgCharakt = charakt;
    FDlgQKat = qKat;
    FDlgDpKat = dpKat;
    FDlgDpKatDruga = dpKatDruga;
    FDlgK = listaK;
    FDlgKw = kw;
    FDlgPmin = pmin;
    FDlgCzynny = czynny;
    FDlgInfo = info;
    FDlgLPwl = lPwl;
    // `activated` fires only when the user picks a row, so setting an index from code does not run
    // the handler. `toggled` on the check box below differs: it also fires when TypWezlaZmiana
    // changes the tick.
    connect(rodz, &QComboBox::activated, this, [this, rodz] { RolaWezlaZmiana(rodz); });
    connect(charakt, &QCheckBox::toggled, this, [this, charakt] { RolaWezlaZmiana(charakt); });
    // A custom K can be typed only while the list shows "(własne K)".
    connect(listaK, &QComboBox::activated, this, [this, listaK] { RolaWezlaZmiana(listaK); });
    // Acts as if the role had just been chosen: it fills the type list, the description and the
    // pressure caption, and enables the fields that suit the role. It has to follow the
    // assignments above.
    RolaWezlaZmiana(rodz);

    if (PokazDialog(dl) != QDialog::Accepted || i >= Wezly.size()) return;
    TPolaWezlaRV w;
    w.Nazwa = edNazwa->text();
    w.Q = q->text();
    w.Pwl = pwl->text();
    w.Regulator = regulator->isChecked();
    w.Rola = rodz->currentIndex();
    // For an intermediate node or a sprinkler the type list is empty, so this is -1.
    w.Typ = typ->currentIndex();
    w.Zeta = zeta->text();
    w.Charakt = charakt->isChecked();
    w.QKat = qKat->text();
    w.DpKat = dpKat->text();
    w.K = std::max(0, listaK->currentIndex());
    w.Kw = kw->text();
    w.Pmin = pmin->text();
    w.Czynny = czynny->isChecked();
    // The only place where this dialog changes the node; until here a choice of role or type has
    // altered nothing but controls.
    ZastosujPolaWezla(Wezly[i], w);
    InstalacjaPoliczona = false;
    PokazPodpowiedzStatusu();
    Przerysuj();
}

// Switches the fields on and off to suit the role, doing only as much as the sender calls for. The
// characteristic box affects just the catalogue fields, the head list just the custom K, and a
// change of role does everything and refills the type list.
void TForm60::RolaWezlaZmiana(QObject* sender)
{
    if (!FDlgRodz || !FDlgCharakt || !FDlgQKat || !FDlgDpKat || !FDlgK || !FDlgKw || !FDlgPmin || !FDlgCzynny) return;
    const int rola = FDlgRodz->currentIndex();
    // Both conditions are needed: a box left ticked from the receiver role must not keep the
    // catalogue fields open after a change to sprinkler.
    const bool katalog = rola == rwOdplyw && FDlgCharakt->isChecked();
    const auto katalogowe = [&] {
        FDlgQKat->setEnabled(katalog);
        FDlgDpKat->setEnabled(katalog);
        // The second-unit field follows its partner, so the pair is always enabled or disabled
        // together.
        if (FDlgDpKatDruga) FDlgDpKatDruga->setEnabled(katalog);
    };
    // Returning here keeps a tick from rebuilding the type list, which would throw away the type
    // the user has just picked.
    if (sender == FDlgCharakt) {
        katalogowe();
        return;
    }
    const bool tryskacz = rola == rwTryskacz;
    // A custom K can be typed only for a sprinkler with row 0 selected. This comes before the
    // return for the head list because it is the one thing that list controls.
    FDlgKw->setEnabled(tryskacz && FDlgK->currentIndex() == 0);
    if (sender == FDlgK) return;
    FDlgK->setEnabled(tryskacz);
    FDlgPmin->setEnabled(tryskacz);
    FDlgCzynny->setEnabled(tryskacz);
    FDlgCharakt->setEnabled(rola == rwOdplyw);
    katalogowe();
    WypelnijTypyWezla();
}

// Rebuilds the type list, the description and the pressure caption for the role now selected. It
// does not touch flow, pressure or ζ, so values already typed survive a change of role; only
// picking a type replaces them.
void TForm60::WypelnijTypyWezla()
{
    if (!FDlgTyp || !FDlgRodz || FDlgIdx < 0 || FDlgIdx >= Wezly.size()) return;
    // Dropping the old connection before making a new one below keeps exactly one. Otherwise,
    // after the first fill and three changes of role, a single pick would run TypWezlaZmiana four
    // times.
    disconnect(FDlgTyp, &QComboBox::activated, this, nullptr);
    FDlgTyp->clear();
    const int rola = FDlgRodz->currentIndex();
    const TWezelRV& w = Wezly[FDlgIdx];
    if (rola == rwZrodlo || rola == rwOdplyw) {
        const bool zrodlo = rola == rwZrodlo;
        // The number of rows comes from the enumerator taken as the last one, so a type added
        // after tzCentrala or toDysza has to replace it here to be listed.
        const int ile = zrodlo ? int(tzCentrala) + 1 : int(toDysza) + 1;
        for (int t = 0; t < ile; ++t) FDlgTyp->addItem(zrodlo ? NazwaTypuZrodla(t) : NazwaTypuOdbiornika(t));
        // Selects the type stored in the node, so changing the role and going back drops a type
        // picked but not yet accepted.
        FDlgTyp->setCurrentIndex(zrodlo ? int(w.TypZr) : int(w.TypOdb));
        FDlgTyp->setEnabled(true);
    } else {
        FDlgTyp->setEnabled(false);
    }
    connect(FDlgTyp, &QComboBox::activated, this, [this] { TypWezlaZmiana(); });
    // An empty list gives -1; the lower limit keeps `t` a valid argument for the description
    // calls.
    const int t = std::max(0, FDlgTyp->currentIndex());
    const QString pj = JednostkaCisnienia();
    if (FDlgInfo) {
        if (rola == rwZrodlo) FDlgInfo->setText(OpisTypuZrodla(t));
        else if (rola == rwOdplyw) FDlgInfo->setText(OpisTypuOdbiornika(t));
        else if (rola == rwTryskacz)
            FDlgInfo->setText(W(u"Głowica: wypływ Q = K·√p, ciśnienie zasilania dobiera program.",
                                u"Sprinkler head: Q = K·√p, the supply pressure is sized by the program."));
        else
            FDlgInfo->setText(W(u"Węzeł pośredni: trójnik albo kolano, bez poboru.", u"Intermediate node: tee or elbow, no draw-off."));
    }
    if (FDlgLPwl) {
        // One field serves three meanings: the pressure a source offers, the pressure a receiver
        // needs, or the plain node pressure, where empty means atmosphere.
        if (rola == rwZrodlo)
            FDlgLPwl->setText(W(u"Ciśnienie DYSPOZYCYJNE źródła [", u"AVAILABLE source pressure [") + pj + QStringLiteral("]"));
        else if (rola == rwOdplyw)
            FDlgLPwl->setText(W(u"Ciśnienie WYMAGANE w odbiorniku [", u"REQUIRED pressure at the receiver [") + pj + QStringLiteral("]"));
        else
            FDlgLPwl->setText(W(u"Ciśnienie w węźle [", u"Node pressure [") + pj + W(u"] (puste = atmosfera)", u"] (empty = atmosphere)"));
    }
}

// Runs when the user picks a type and overwrites the related fields with its preset values. They
// stay editable, and cancelling the dialog discards them.
void TForm60::TypWezlaZmiana()
{
    if (!FDlgTyp || !FDlgRodz || !FDlgQ || !FDlgPwl || !FDlgZeta || !FDlgCharakt || !FDlgQKat || !FDlgDpKat ||
        FDlgIdx < 0 || FDlgIdx >= Wezly.size())
        return;
    const int rola = FDlgRodz->currentIndex();
    if (rola != rwZrodlo && rola != rwOdplyw) return;
    const int t = std::max(0, FDlgTyp->currentIndex());
    // The preview is a separate node value built from the stored node, the chosen role and type,
    // and the flow text as it stands, so a flow already typed is taken into account.
    const TWezelRV w = PodgladTypuWezla(Wezly[FDlgIdx], rola, t, FDlgQ->text());
    FDlgQ->setText(FormatujLiczbeRV(3, w.Przeplyw));
    // An empty field stands for "not given", which is different from a typed 0, so the flag
    // decides and not the value. ζ below works the same way.
    FDlgPwl->setText(w.PwlZadane ? FormatujCisnienie(w.Pwl) : QString());
    FDlgZeta->setText(w.ZetaZadana ? FormatujLiczbeRV(2, w.Zeta) : QString());
    // If this changes the tick, RolaWezlaZmiana runs at once, but it only switches fields on or
    // off and leaves their texts alone. If the tick stays the same no signal is sent, so the
    // fields are also switched explicitly below.
    FDlgCharakt->setChecked(w.Charakt);
    FDlgQKat->setText(FormatujLiczbeRV(3, w.QKat));
    FDlgDpKat->setText(FormatujCisnienie(w.DpKat));
    FDlgQKat->setEnabled(w.Charakt);
    FDlgDpKat->setEnabled(w.Charakt);
    if (FDlgDpKatDruga) FDlgDpKatDruga->setEnabled(w.Charakt);
    if (FDlgInfo) FDlgInfo->setText(rola == rwZrodlo ? OpisTypuZrodla(t) : OpisTypuOdbiornika(t));
}

// ---- hazard-class dialog -----------------------------------------------------------------

void TForm60::KlasaZagrozeniaClick(QObject* sender)
{
    if (TrybSymulacjiRV || !sender) return;
    bool liczba = false;
    // The flag tells a missing or non-numeric Tag from a real 0, which is a valid index: without
    // it, a sender with no Tag would open the dialog for node 0.
    const int i = sender->property("Tag").toInt(&liczba);
    if (!liczba || i < 0 || i >= Wezly.size()) return;
    CzyscDlgKlasy(*this);
    NaKoniec sprzatanie{[this] { CzyscDlgKlasy(*this); }};
    auto* przycisk = qobject_cast<QWidget*>(sender);
    // Opened from the button, the dialog belongs to the node dialog and is centred on that
    // dialog's screen; a sender that is not a widget makes the editor window the parent.
    QWidget* rodzic = przycisk ? przycisk->window() : this;
    auto d = NowyDialog(rodzic, "DlgKlasa",
                        W(u"Wymagane ciśnienie z klasy zagrożenia", u"Required pressure from the hazard class"), 570, 310);
    QDialog* dl = d.get();
    constexpr int xp = 220;
    // Rows are 36 px apart here, so row 4 lies at 156, the result text starts at 184 and ends at
    // 256, and the note follows at 266.
    const auto gora = [](int r) { return 12 + 36 * r; };
    Etykieta(dl, "LabKlasa", 12, gora(0) + 3, 200, W(u"Klasa zagrożenia", u"Hazard class"));
    QStringList klasy;
    for (int k = 0; k < LiczbaKlasZagrozenia(); ++k) klasy << OpisKlasyZagrozenia(k);
    // Row 1 is preselected and the fields below start from the values of class 1; the two have to
    // stay the same number, as no refill happens at opening.
    auto* kl = Lista(dl, "FKlKl", xp, gora(0), 330, klasy, 1);
    const TKlasaZagr oh1 = PobierzKlaseZagrozenia(1);
    Etykieta(dl, "LabGest", 12, gora(1) + 3, 200, W(u"Gęstość zraszania [mm/min]", u"Design density [mm/min]"));
    auto* gest = Pole(dl, "FKlGest", xp, gora(1), 100, FormatujLiczbeRV(2, oh1.Gestosc));
    Etykieta(dl, "LabPow", 12, gora(2) + 3, 200, W(u"Powierzchnia na głowicę [m²]", u"Area per head [m²]"));
    auto* pow = Pole(dl, "FKlPow", xp, gora(2), 100, FormatujLiczbeRV(2, oh1.PowNaGlowice));
    Etykieta(dl, "LabKGlowicy", 12, gora(3) + 3, 200, W(u"K głowicy [l/min/bar^0,5]", u"Head K [l/min/bar^0.5]"));
    const double kNode = Wezly[i].KFactor;
    // A node with no positive K starts with 80.
    auto* k = Pole(dl, "FKlK", xp, gora(3), 100, kNode > 0 ? FormatujLiczbeRV(1, kNode) : QStringLiteral("80"));
    auto* suchy = Pudelko(dl, "FKlSuchy", 12, gora(4), 540,
                          W(u"układ suchy lub wstępnie sterowany (powierzchnia działania +25%)",
                            u"dry or pre-action system (design area +25%)"),
                          false);
    auto* wyn = UtworzEtykiete(dl, dl, 12, gora(4) + 28, 545, 72, QString());
    wyn->setObjectName(QStringLiteral("FKlWyn"));
    Kolor(wyn, QColor(0x00, 0x30, 0x60));
    auto* nota = UtworzEtykiete(dl, dl, 12, 266, 330, 36,
                                W(u"Wartości wg EN 12845 – potwierdź z aktualnym wydaniem normy i kartą głowicy.",
                                  u"Values per EN 12845 – verify against the current edition and the head data sheet."));
    nota->setObjectName(QStringLiteral("LabNota"));
    Kolor(nota, QColor(128, 128, 128));
    // Worked back from the right and bottom edges with a 12 px margin: the first button starts at
    // 350 and the second at 458, ending at 558 of 570; both stand at y 270.
    Przyciski(dl, W(u"Przyjmij", u"Apply"), W(u"Anuluj", u"Cancel"), 570 - 12 - 100 - 8 - 100, 310 - 12 - 28, 100, 8);

    FKlKl = kl;
    FKlGest = gest;
    FKlPow = pow;
    FKlK = k;
    FKlSuchy = suchy;
    FKlWyn = wyn;
    connect(kl, &QComboBox::activated, this, [this, kl] { PrzeliczKlaseZagrozenia(kl); });
    // `textChanged` reports typing and setText alike, so the result follows each keystroke, and
    // code that fills these fields has to block their signals.
    for (QLineEdit* e : {gest, pow, k})
        connect(e, &QLineEdit::textChanged, this, [this, e] { PrzeliczKlaseZagrozenia(e); });
    connect(suchy, &QCheckBox::toggled, this, [this, suchy] { PrzeliczKlaseZagrozenia(suchy); });
    // A null sender matches no control, so the result text is worked out without reloading the
    // class values into the fields.
    PrzeliczKlaseZagrozenia(nullptr);

    if (PokazDialog(dl) != QDialog::Accepted) return;
    // Calculated again from the controls rather than read from the result text, with the same
    // inputs PrzeliczKlaseZagrozenia uses.
    const TWynikKlasyRV r =
        PrzeliczKlase(std::max(0, kl->currentIndex()), gest->text(), pow->text(), k->text(), suchy->isChecked());
    // The pressure handed over never falls below MinimalneCisnienieTryskacza, however small the
    // calculated one is. The node itself changes only if the node dialog is accepted afterwards.
    if (FDlgPmin) FDlgPmin->setText(FormatujLiczbeRV(3, std::max(r.p, MinimalneCisnienieTryskacza)));
    // K is handed over only when the custom row is selected; a head chosen from the catalogue
    // keeps its own K.
    if (FDlgK && FDlgKw && FDlgK->currentIndex() == 0) FDlgKw->setText(FormatujLiczbeRV(1, r.K));
}

void TForm60::PrzeliczKlaseZagrozenia(QObject* sender)
{
    if (!FKlKl || !FKlGest || !FKlPow || !FKlK || !FKlSuchy || !FKlWyn) return;
    const int klasa = std::max(0, FKlKl->currentIndex());
    // Only a new class reloads density and area. Doing so for any other sender would overwrite the
    // number the user is typing.
    if (sender == FKlKl) {
        const TKlasaZagr k = PobierzKlaseZagrozenia(klasa);
        // Without the blockers each setText would start a recalculation of its own, the first with
        // the new density and the old area. Blocked, one change of class gives a single result,
        // calculated below from a matching pair.
        const QSignalBlocker b1(FKlGest), b2(FKlPow);
        FKlGest->setText(FormatujLiczbeRV(2, k.Gestosc));
        FKlPow->setText(FormatujLiczbeRV(2, k.PowNaGlowice));
    }
    FKlWyn->setText(OpisWynikuKlasy(
        PrzeliczKlase(klasa, FKlGest->text(), FKlPow->text(), FKlK->text(), FKlSuchy->isChecked())));
}

}  // namespace network
