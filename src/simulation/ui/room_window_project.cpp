// The simulation window's project buttons ZAPISZ and OTWÓRZ: the registry of
// the simulation, profile and settings windows' controls that the project
// file reads and writes, the caption with the project's path, and what opening
// does after the lines are read (U fields, settings, activation, climate).
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/climate_state.h"
#include "simulation/engine/fem_project.h"
#include "simulation/engine/walls.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>

namespace simulation {

// Saves and loads the simulation project through a registry of named controls, each carrying small
// functions that read or write its widget. RejestrProjektu48 rebuilds this registry for each save
// and load, and the project writer or reader works on it. BitBtn1Click and BitBtn2Click ask for a
// path and stop when it is empty. WczytajProjekt48 keeps a fixed order: path and caption, the
// file's lines, U fields, activation, then the climate lists. The path and the base caption are
// shared globals that the guided tour also uses.
QString SciezkaProjektuFEM;
// The caption without any path. It is taken from the window once, so that a second project
// replaces the path in the caption instead of adding to it.
QString TytulOknaFEM;
// When set, this answers in place of the file dialog. The argument is true for saving, and an
// empty result counts as cancelled.
std::function<QString(bool zapis)> TForm48::WybierzPlikFEM48;

namespace {

// Puts `t` into a combo box without its handlers, as the location lists take it.
void UstawCombo(QComboBox* c, const QString& t)
{
    // The rule for which item a text selects is in UstawComboTekst48, which works on this plain
    // copy of the list. Only its result goes back to the widget.
    ListaKaskady l;
    for (int i = 0; i < c->count(); ++i) l.pozycje << c->itemText(i);
    l.indeks = c->currentIndex();
    l.tekst = c->currentText();
    l.edytowalna = c->isEditable();
    UstawComboTekst48(l, t);
    // The blocker has to cover both setters below. The edit text comes second because setting the
    // index of an editable combo box overwrites it.
    const QSignalBlocker b(c);
    c->setCurrentIndex(l.indeks);
    if (c->isEditable()) c->setEditText(l.tekst);
}

// Describes one widget for the registry, or gives nothing when its name or class does not fit. The
// functions hold the bare widget pointer, so a descriptor must not outlive its window. Apart from
// the combo box, the setters run with signals on, so connected handlers react to loaded values.
std::optional<KontrolkaFEM> Kontrolka(QWidget* w)
{
    // The pattern is anchored at both ends and needs a number: "Edit12" passes, while "Edit" and
    // "BitBtn1" do not.
    static const QRegularExpression nazwy(QStringLiteral("^(Edit|CheckBox|ComboBox|RadioButton|CheckListBox|StringGrid)\\d+$"));
    if (!nazwy.match(w->objectName()).hasMatch()) return std::nullopt;
    KontrolkaFEM k;
    k.nazwa = w->objectName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::Edit;
        k.tekst = [e] { return e->text(); };
        k.ustawTekst = [e](const QString& t) { e->setText(t); };
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::CheckBox;
        k.zaznaczony = [c] { return c->isChecked(); };
        k.zaznacz = [c](bool b) { c->setChecked(b); };
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::RadioButton;
        k.zaznaczony = [r] { return r->isChecked(); };
        k.zaznacz = [r](bool b) { r->setChecked(b); };
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::ComboBox;
        k.tekst = [cb] { return cb->currentText(); };
        k.ustawTekst = [cb](const QString& t) { UstawCombo(cb, t); };
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::CheckListBox;
        k.pozycje = [l] {
            QVector<bool> p;
            for (int i = 0; i < l->count(); ++i) p << (l->item(i)->checkState() == Qt::Checked);
            return p;
        };
        k.zaznaczPozycje = [l](int i, bool b) {
            // item() gives null for a row outside the list, so a position the list does not have
            // is ignored.
            if (QListWidgetItem* it = l->item(i)) it->setCheckState(b ? Qt::Checked : Qt::Unchecked);
        };
    } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
        k.rodzaj = KontrolkaFEM::Rodzaj::StringGrid;
        k.wiersze = [g] { return g->rowCount(); };
        k.kolumny = [g] { return g->columnCount(); };
        k.komorka = [g](int r, int c) {
            // A table cell that was never filled has no item. It reads as empty text, and writing
            // to it creates the item, which the table then owns.
            const QTableWidgetItem* it = g->item(r, c);
            return it ? it->text() : QString();
        };
        k.ustawKomorke = [g](int r, int c, const QString& t) {
            if (QTableWidgetItem* it = g->item(r, c)) it->setText(t);
            else g->setItem(r, c, new QTableWidgetItem(t));
        };
    } else {
        return std::nullopt;
    }
    return k;
}

// The controls of a window in the order of its object tree.
OknoFEM OknoWgDrzewa(QWidget* okno, const QString& nazwa)
{
    OknoFEM o{nazwa, {}};
    // A window that does not exist still gets its named entry, with no controls in it, so the
    // registry keeps its three windows in the same order.
    if (!okno) return o;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (auto k = Kontrolka(w)) o.kontrolki << *k;
    return o;
}

}  // namespace

// This window's controls follow KolejnoscKontrolek, not the object tree as in the other two
// windows.
RejestrFEM TForm48::RejestrProjektu48()
{
    OknoFEM o48{QStringLiteral("Form48"), {}};
    for (QWidget* w : KolejnoscKontrolek) {
        auto k = Kontrolka(w);
        if (!k) continue;
        // The location lists follow the cascade, which keeps their items.
        ListaKaskady* lista = w == ComboBox4 ? &Kaskada.ComboBox4
                              : w == ComboBox3 ? &Kaskada.ComboBox3
                              : w == ComboBox2 ? &Kaskada.ComboBox2
                                               : nullptr;
        // Replaces the setter made by Kontrolka. The text goes into the cascade's own list first
        // and the lists are shown from there; writing to the widget alone would leave the cascade
        // with its old choice.
        if (lista) k->ustawTekst = [this, lista](const QString& t) {
            UstawComboTekst48(*lista, t);
            PokazListyKlimatu();
        };
        o48.kontrolki << *k;
    }
    RejestrFEM r;
    r.okna << o48 << OknoWgDrzewa(Form52, QStringLiteral("Form52")) << OknoWgDrzewa(Form56, QStringLiteral("Form56"));
    return r;
}

void TForm48::Komunikat(QMessageBox::Icon ikona, const QString& tytul, const QString& tekst)
{
    // The hook takes the message instead of a modal box, which would hold the caller until someone
    // answers it.
    if (Komunikat48) {
        Komunikat48(ikona, tytul, tekst);
        return;
    }
    QMessageBox box(ikona, tytul, tekst, QMessageBox::Ok, this);
    box.exec();
}

void TForm48::UstawTytulProjektu48(const QString& plik)
{
    // Taken only while still empty: after a.fem and then b.fem the caption ends in "  -  b.fem"
    // alone.
    if (TytulOknaFEM.isEmpty()) TytulOknaFEM = windowTitle();
    SciezkaProjektuFEM = plik;
    PracaNiezapisana48 = false;
    setWindowTitle(TytulOknaFEM + QStringLiteral("  -  ") + plik);
}

bool TForm48::ZapiszProjekt48(const QString& plik, QString* blad)
{
    UstawTytulProjektu48(plik);
    return ZapiszProjektFEM(plik, RejestrProjektu48(), blad);
}

void TForm48::WczytajProjekt48(const QString& plik)
{
    QFile f(plik);
    // A file that does not exist is passed over silently, while one that cannot be opened is
    // reported. In both cases the controls, the path and the caption stay as they were.
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        Komunikat(QMessageBox::Critical, QStringLiteral("VY GRAF"), f.errorString());
        return;
    }
    const QByteArray dane = f.readAll();
    UstawTytulProjektu48(plik);
    const WyborKlimatuFEM wybor = WczytajProjektFEM(dane, RejestrProjektu48());
    const bool ip = core::CzyIP();
    // Runs after the lines are read, so for defined walls the U from Walls replaces the text the
    // file put in the field. Only the shown value is scaled: with IP on, a U of 2 gives
    // 0.3522203676. Fields of undefined walls are left alone.
    for (int k = 0; k < kLiczbaPrzegrod; ++k)
        if (WallDefined[std::size_t(k)])
            PoleU(k)->setText(numtext::FloatToStr(ip ? Walls[std::size_t(k)].U * 0.1761101838 : Walls[std::size_t(k)].U));
    // The project's areas stay as loaded.
    if (Form56)
        for (int n = 2; n <= 6; ++n)
            if (auto* c = Form56->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n))) c->setChecked(false);
    FormActivate();
    // The climate choice is not applied by the reader but returned by it, and goes into the
    // cascade last, after activation.
    OdtworzKaskadeKlimatu(wybor.region, wybor.kraj, wybor.miasto);
}

namespace {

// "FEM file|*.fem" as a dialog's filter "FEM file (*.fem)".
QString FiltrDialogu(const QString& filtr)
{
    // A text without a bar is returned unchanged; parts after the second are dropped.
    const QStringList p = filtr.split(QLatin1Char('|'));
    return p.size() >= 2 ? p[0] + QStringLiteral(" (") + p[1] + QLatin1Char(')') : filtr;
}

QString WybierzPlik(QWidget* okno, bool zapis)
{
    if (TForm48::WybierzPlikFEM48) return TForm48::WybierzPlikFEM48(zapis);
    QFileDialog d(okno);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(FiltrDialogu(core::TekstJezyka(2504, QStringLiteral("FEM file|*.fem"))));
    if (zapis) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Added when the typed name has no extension, so "dom" is saved as "dom.fem".
        d.setDefaultSuffix(QStringLiteral("fem"));
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
}

}  // namespace

void TForm48::BitBtn1Click()
{
    const QString plik = WybierzPlik(this, true);
    if (plik.isEmpty()) return;
    QString blad;
    if (!ZapiszProjekt48(plik, &blad)) Komunikat(QMessageBox::Critical, QStringLiteral("VY GRAF"), blad);
}

void TForm48::BitBtn2Click()
{
    const QString plik = WybierzPlik(this, false);
    if (plik.isEmpty()) return;
    WczytajProjekt48(plik);
    // This and the grid step below belong to opening by button. The guided tour calls
    // WczytajProjekt48 directly and goes without them.
    if (RadioButton22->isChecked()) Kaskada.WczytajWybranyKlimatLokalny48();
    if (Form52 && Form52->StringGrid1) {
        QTableWidget* g = Form52->StringGrid1;
        // Blanks the first column after the load, whatever the project wrote there, and then puts
        // the heading back in the top row. Cells without an item are already empty, so only the
        // heading may need a new one.
        for (int r = 0; r < g->rowCount(); ++r)
            if (QTableWidgetItem* it = g->item(r, 0)) it->setText(QString());
        if (g->rowCount() > 0) {
            if (QTableWidgetItem* it = g->item(0, 0)) it->setText(QStringLiteral("Hour"));
            else g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Hour")));
        }
    }
}

}  // namespace simulation
