// The energy calculator's project files (.kze) from its window: "Save as" collects
// every stored control of the calculator and its two curve windows in a fixed
// order (edit fields by number, so all supply fields come before all exhaust
// fields; hour lists and day boxes before the select-all boxes) with the climate
// year and writes them through a temporary file; "Open" parses the whole file
// first, refuses a file of the other unit system, applies the values with the
// handlers keeping only their enabling and layout rules (no box, no window), then
// recalculates.
#include "energy/ui/energy_windows.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/balance_worker.h"
#include "energy/kze_project.h"
#include "energy/shared_values.h"
#include "platform/save_file.h"

namespace energy {

namespace {

// The currency labels a project stores.
constexpr int kEtykietyKZE[11] = {121, 78, 98, 149, 105, 83, 84, 89, 113, 141, 123};
// The select-all boxes of the seven days take their state without their click behaviour.
constexpr int kZaznaczWszystkieKZE[7] = {8, 9, 10, 11, 42, 13, 14};

// The position of a word here is the first sort key of KontrolkiProjektu, so this order is the
// order of the kinds in a saved file: edit fields get 0, hour lists 1, boxes 2.
const char* const kRodzaje[] = {"Edit", "CheckListBox", "CheckBox", "ComboBox", "RadioButton"};

// The kind comes from the widget's real class, not its name, and is used both when writing a line
// and when checking one on load. Other classes give an empty string. Label is returned here though
// kRodzaje lacks it, because labels are stored from their own number list.
QString RodzajKontrolki(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) return QStringLiteral("Edit");
    if (qobject_cast<const QListWidget*>(w)) return QStringLiteral("CheckListBox");
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("CheckBox");
    if (qobject_cast<const QComboBox*>(w)) return QStringLiteral("ComboBox");
    if (qobject_cast<const QRadioButton*>(w)) return QStringLiteral("RadioButton");
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("Label");
    return QString();
}

// The window's stored controls by their names (never Qt's own inner widgets),
// in our declaration order.
QList<QWidget*> KontrolkiProjektu(QWidget* okno)
{
    // The anchors demand a kind word followed by digits and nothing else: "Edit12" passes, a
    // widget without a number does not. A new stored kind has to be added both here and in
    // kRodzaje, or it would sort behind all known kinds.
    static const QRegularExpression nazwa(QStringLiteral("^(Edit|CheckListBox|CheckBox|ComboBox|RadioButton)(\\d+)$"));
    QList<std::pair<std::pair<int, int>, QWidget*>> lista;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        const QRegularExpressionMatch m = nazwa.match(w->objectName());
        // The name must also agree with the class, so a label that happened to be called "Edit5"
        // would be left out.
        if (!m.hasMatch() || RodzajKontrolki(w) != m.captured(1)) continue;
        const int rodzaj = int(std::find(std::begin(kRodzaje), std::end(kRodzaje), m.captured(1)) - std::begin(kRodzaje));
        lista.append({{rodzaj, m.captured(2).toInt()}, w});
    }
    // Pairs compare by kind and then by number, not by text, so Edit2 comes before Edit10. Two
    // controls with the same key keep the order in which findChildren gave them.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> wynik;
    for (const auto& p : lista) wynik << p.second;
    if (okno->objectName() == QLatin1String("Form21"))
        for (int n : kEtykietyKZE)
            if (auto* l = okno->findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) wynik << l;
    return wynik;
}

// Fills one value member according to the class: text for edits, combos and labels, a state for
// check boxes and radio buttons (both reached through QAbstractButton), and one mark per item for
// a list.
TLiniaKZE LiniaKontrolki(const QString& okno, QWidget* w)
{
    TLiniaKZE l;
    l.Okno = okno;
    l.Rodzaj = RodzajKontrolki(w);
    l.Nazwa = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) l.Wartosc = e->text();
    else if (auto* c = qobject_cast<QComboBox*>(w)) l.Wartosc = c->currentText();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) l.Stan = b->isChecked();
    else if (auto* lista = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < lista->count(); ++i) l.Zaznaczenia << (lista->item(i)->checkState() == Qt::Checked);
    else if (auto* e = qobject_cast<QLabel*>(w)) l.Wartosc = e->text();
    return l;
}

// Gives nullptr for an unknown name and also for a curve window that has not been made; the loader
// then skips the line.
QWidget* OknoProjektu(const QString& nazwa)
{
    if (nazwa == QLatin1String("Form21")) return Form21;  // the window reading is Form21
    if (nazwa == QLatin1String("Form41")) return Form41;
    if (nazwa == QLatin1String("Form42")) return Form42;
    return nullptr;
}

// A control of the window by name, any letter case.
QWidget* KontrolkaBezWielkosci(QWidget* okno, const QString& nazwa)
{
    // The exact name is tried first, so the loop over all children runs just for names whose
    // letter case differs.
    if (QWidget* w = okno->findChild<QWidget*>(nazwa)) return w;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (w->objectName().compare(nazwa, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

}  // namespace

QString PlikKZE;

// Both the save and the open path ask for the file through this replaceable function. An empty
// result means that the user cancelled, and the callers treat an unset function the same way.
std::function<QString(QWidget*, bool)> TForm21::WybierzPlikKZE = [](QWidget* okno, bool zapis) {
    QFileDialog d(okno, core::TekstJezyka(2442, QStringLiteral("Wybierz plik")));
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The language text has the form "caption|pattern"; Qt wants the part before the bar, with the
    // pattern in brackets, so "Pliki KZE (*.kze)|*.kze" becomes "Pliki KZE (*.kze)".
    d.setNameFilter(core::TekstJezyka(2443, QStringLiteral("Pliki KZE (*.kze)|*.kze")).section(u'|', 0, 0));
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name typed without an extension gets one: "dom" is returned as "dom.kze".
    if (zapis) d.setDefaultSuffix(QStringLiteral("kze"));
    else d.setFileMode(QFileDialog::ExistingFile);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
};

QList<TLiniaKZE> TForm21::LinieProjektuKZE() const
{
    QList<TLiniaKZE> linie;
    for (QWidget* okno : {static_cast<QWidget*>(const_cast<TForm21*>(this)), static_cast<QWidget*>(Form41),
                          static_cast<QWidget*>(Form42)}) {
        if (!okno) continue;
        for (QWidget* w : KontrolkiProjektu(okno)) linie << LiniaKontrolki(okno->objectName(), w);
    }
    return linie;
}

void TForm21::OdswiezTytulKZE()
{
    setWindowTitle(core::TekstJezyka(759, QStringLiteral("KALKULATOR ZUŻYCIA ENERGII PRZEZ CENTRALĘ WENTYLACYJNĄ")) +
                   QStringLiteral(" - ") + PlikKZE);
}

void TForm21::ZapiszProjektKZE()
{
    const QString plik = WybierzPlikKZE ? WybierzPlikKZE(this, true) : QString();
    if (plik.isEmpty()) return;
    TDaneZapisuKZE d;
    d.Linie = LinieProjektuKZE();
    d.IP = core::CzyIP();
    d.IleGodzin = IleGodzinKlimatu21;
    d.Lokalizacja = LokalizacjaKlimatu21;
    d.Wysokosc = WysokoscStacji21;
    d.SrednieCisnienie = SrednieCisnienieKlimatu21;
    d.CisnienieZKlimatu = CisnienieZKlimatu21;
    // Only the address of the hour table is handed over, so the table must stay unchanged until
    // TekstPlikuKZE has made the text below.
    d.Klimat = &GodzinyKlimatu21;
    QString blad;
    // A failed write leaves the old file whole, the name and the mark as they were.
    if (!platform::SaveFile(plik, TekstPlikuKZE(d), &blad)) {
        TKomunikat k;
        k.Tytul = QStringLiteral("VY GRAF");
        k.Ikona = TIkona::Ostrzezenie;
        k.Tekst = blad;
        Pokaz(k);
        return;
    }
    PlikKZE = plik;
    NiezapisanyKZE = false;
}

bool TForm21::WczytajProjektKZE()
{
    const QString plik = WybierzPlikKZE ? WybierzPlikKZE(this, false) : QString();
    // Cancelling counts as success, not as failure: BitBtn5Click then goes on and recalculates
    // with the inputs as they are. False is returned after an error message has been shown.
    if (plik.isEmpty()) return true;
    PlikKZE = plik;
    TKomunikat blad;
    blad.Tytul = QStringLiteral("VY GRAF");
    blad.Ikona = TIkona::Ostrzezenie;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        blad.Tekst = QStringLiteral("Cannot open file \"%1\". %2").arg(plik, f.errorString());
        Pokaz(blad);
        return false;
    }
    TProjektKZE p;
    if (!CzytajProjektKZE(f.readAll(), p, &blad.Tekst)) {
        Pokaz(blad);
        return false;
    }
    const QString uklad = core::CzyIP() ? QStringLiteral("IP") : QStringLiteral("SI");
    // Values are not converted between unit systems, so a file marked IP is refused while the
    // program runs in SI. A file without a unit mark is accepted as it is.
    if (!p.Jednostki.isEmpty() && p.Jednostki != uklad) {
        blad.Linie << 2992;
        blad.Tekst = core::TekstJezyka(
            2992, core::CzyPolski()
                      ? QStringLiteral("Projekt zapisano w innym układzie jednostek niż bieżący. Przełącz układ "
                                       "jednostek i otwórz go ponownie.")
                      : QStringLiteral("The project was saved in another unit system than the one in use. Switch the "
                                       "unit system and open it again."));
        Pokaz(blad);
        return false;
    }
    ZastosujProjektKZE(p);
    return true;
}

void TForm21::ZastosujProjektKZE(const TProjektKZE& p)
{
    KlimatWczytany = false;
    // While this flag is set, CheckBox21Click and CheckBox22Click do not open their curve windows,
    // which would otherwise hold up the load in a modal dialog for a ticked box.
    czytanieKZE_ = true;
    {
        // These two radio buttons take their state silently until the inner block ends, so their
        // handlers do not run between the lines of the file.
        const QSignalBlocker b12(RadioButton[12]), b13(RadioButton[13]);
        for (const TLiniaKZE& l : p.Linie) {
            QWidget* okno = OknoProjektu(l.Okno);
            QWidget* w = okno ? KontrolkaBezWielkosci(okno, l.Nazwa) : nullptr;
            // A line whose window, control or kind does not match is passed over, and the rest of
            // the file still applies.
            if (!w || RodzajKontrolki(w) != l.Rodzaj) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setText(l.Wartosc);
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // A text missing from the list gives -1: an editable combo box then takes it as
                // typed text, and a fixed one keeps its present choice.
                const int i = c->findText(l.Wartosc);
                if (i >= 0) c->setCurrentIndex(i);
                else if (c->isEditable()) c->setEditText(l.Wartosc);
            } else if (auto* lista = qobject_cast<QListWidget*>(w)) {
                // The shorter of the two lengths counts: 20 stored marks for a list of 24 items
                // set the first 20 and leave the last 4 alone.
                for (int i = 0; i < lista->count() && i < l.Zaznaczenia.size(); ++i)
                    lista->item(i)->setCheckState(l.Zaznaczenia[i] ? Qt::Checked : Qt::Unchecked);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                const bool zaznaczWszystkie = okno == this && std::any_of(std::begin(kZaznaczWszystkieKZE), std::end(kZaznaczWszystkieKZE),
                                                                          [w](int n) { return w->objectName() == QStringLiteral("CheckBox%1").arg(n); });
                if (zaznaczWszystkie) {
                    // The signal is held back so that the box takes just its mark. Its handler
                    // would otherwise run after the hour lists, which stand earlier in a saved
                    // file, have been restored.
                    const QSignalBlocker bez(b);
                    b->setChecked(l.Stan);
                } else {
                    // Signals stay live here on purpose: ticking CheckBox21, for example, runs its
                    // handler and locks Edit2. A box that already has the stored state emits
                    // nothing.
                    b->setChecked(l.Stan);
                }
            } else if (auto* e = qobject_cast<QLabel*>(w)) {
                if (okno == this && std::any_of(std::begin(kEtykietyKZE), std::end(kEtykietyKZE), [w](int n) {
                        return w->objectName() == QStringLiteral("Label%1").arg(n);
                    }))
                    e->setText(l.Wartosc);
            }
        }
    }
    // The climate year of the file: its meta values, then its hours (their airflows kept).
    bool cisnienie = CisnienieZKlimatu21;
    // Without meta values the previous climate description stays, and KlimatWczytany keeps the
    // false set at the start, so the closing block is skipped.
    if (p.Meta) {
        // A negative count becomes 0 and one above kGodzinRoku is cut to it; 0 hours leave the
        // climate marked as not loaded.
        IleGodzinKlimatu21 = std::clamp(p.Meta->IleGodzin, 0, kGodzinRoku);
        LokalizacjaKlimatu21 = p.Meta->Lokalizacja;
        WysokoscStacji21 = p.Meta->Wysokosc;
        SrednieCisnienieKlimatu21 = p.Meta->SrednieCisnienie;
        cisnienie = CisnienieZKlimatu21 = p.Meta->CisnienieZKlimatu;
        KlimatWczytany = IleGodzinKlimatu21 > 0;
    }
    for (const TGodzinaKlimatu21& g : p.Godziny) {
        TGodzinaKlimatu21& h = GodzinyKlimatu21[g.Nr];
        // The record is overwritten as a whole, so the two airflows are set aside and put back:
        // with h.Vs at 1000 and g.Vs at 0, h.Vs is 1000 again afterwards.
        const double vs = h.Vs, vex = h.Vex;
        h = g;
        h.Vs = vs;
        h.Vex = vex;
    }
    czytanieKZE_ = false;
    PokazUkryjRegion21();
    if (KlimatWczytany && IleGodzinKlimatu21 > 0) {
        IleGodzinWykresu = IleGodzinKlimatu21;
        // The pressure choice is restored from the copy taken before PokazUkryjRegion21, so the
        // file's setting holds whatever that refresh did to it, and the pressure field is then set
        // on that basis.
        CisnienieZKlimatu21 = cisnienie;
        UstawPoleCisnienia21();
    }
}

void TForm21::BitBtn4Click()
{
    ZapiszProjektKZE();
    OdswiezTytulKZE();
}

void TForm21::BitBtn5Click()
{
    const bool wczytany = WczytajProjektKZE();
    Label166->setText(ComboBox1->currentText());
    OdswiezTytulKZE();
    if (!wczytany) return;
    // A run still going is cancelled and its end awaited first.
    if (ObliczeniaTrwaja()) {
        // The connection is made before Anuluj, so an end reported during that call is not missed.
        // The second check matters as well: quit has no effect on a loop that has not started, so
        // entering it after the run had ended would wait for a signal already gone.
        QEventLoop petla;
        connect(bilans_, &TBilansWTle::Zakonczony, &petla, &QEventLoop::quit);
        bilans_->Anuluj();
        if (ObliczeniaTrwaja()) petla.exec();
    }
    Button1Click();
}

}  // namespace energy
