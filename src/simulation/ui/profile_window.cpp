// The hourly profile window: its controls in layouts, the copy tools, the
// people and lighting helpers, the row highlights drawn by a delegate, the
// one-time fit to the screen, and the profile file through its dialogs.
#include "simulation/ui/profile_window.h"

#include "simulation/engine/profiles.h"
#include "simulation/ui/simulation_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "shell/ui/standin_controls.h"
#include "platform/save_file.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace simulation {

// Edits a grid of 18 quantities over 24 hours, together with two lists of working hours. The
// constructor fills the grid from kWiersze, taking starting values from the simulation window
// Form48 where it can. The people and lighting helpers write only to the copy fields, and a value
// reaches the grid when the row's copy button is pressed. DolaczDoMigawki copies the grid and both
// hour lists into a run snapshot, while the profile file holds the grid alone. Form52 is reset by
// the destructor when it points to the window being destroyed.
TForm52* Form52 = nullptr;

std::function<void(const QString&)> TForm52::Komunikat52;

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order:
// 0x00FFFF gives red 255, green 255, blue 0, which is yellow. Bits above the third byte are
// ignored.
QColor KolorZWartosci(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

namespace {

// Every cell, fixed ones included, in its row's highlight colours (white and
// black without one), the text 2 pixels in from the top-left corner.
class RysowanieWierszy : public QStyledItemDelegate {
public:
    // Keeps a pointer to the window's list, not a copy, so a changed highlight shows at the next
    // repaint. The list must outlive the painting.
    RysowanieWierszy(const QVector<TGridHighlight>* h, QObject* parent) : QStyledItemDelegate(parent), h_(h) {}
    // Replaces the base class painting completely, so anything a cell should show, the selection
    // included, has to be drawn here. The loop does not stop at a match, but AddRowHighlight keeps
    // one entry per row.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QColor tlo = Qt::white, tekst = Qt::black;
        for (const TGridHighlight& g : *h_)
            if (g.Row == i.row()) {
                tlo = KolorZWartosci(g.HighlightColor);
                tekst = KolorZWartosci(g.FontColor);
            }
        // The view uses the same painter for other cells, so the pen set here must not leak into
        // them.
        p->save();
        p->fillRect(o.rect, tlo);
        // Alpha 60 of 255 lets the row's highlight colour show through the selection.
        if (o.state & QStyle::State_Selected) p->fillRect(o.rect, QColor(0, 120, 215, 60));
        p->setPen(tekst);
        p->drawText(o.rect.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop, i.data().toString());
        p->restore();
    }

private:
    const QVector<TGridHighlight>* h_;
};

// Ties a grid row to the object names of its widgets. `pole` is a field of this window and
// `zrodlo` one of Form48, and the two use the same names for different things: Edit10 is the
// source of row 1 and also the copy field of row 13.
struct TWierszProfilu {
    int wiersz;
    const char* etykieta;   // label beside the row
    const char* nazwaEtykiety;
    const char* jednostka;  // SI unit label
    const char* nazwaJednostki;
    const char* pole;       // copy field
    const char* przycisk;   // its button
    const char* zrodlo;     // the simulation window's field of the initial value (empty: `domyslna`)
    const char* domyslna;
};

// Rows start at 1 because row 0 holds the hours. Names do not follow row numbers: row 3 uses
// Edit14 and row 16 uses Edit13. A new row also needs a larger grid in the constructor.
const TWierszProfilu kWiersze[18] = {
    {1, "Qg", "Label16", "kW", "Label35", "Edit1", "Button1", "Edit10", "0"},
    {2, "mgw", "Label17", "kg/h", "Label36", "Edit2", "Button2", "Edit14", "0"},
    {3, "Qpeop", "Label18", "kW", "Label37", "Edit14", "Button16", "", "0"},
    {4, "mwpeop", "Label19", "kg/h", "Label38", "Edit15", "Button17", "", "0"},
    {5, "Qlight ", "Label20", "kW", "Label39", "Edit18", "Button18", "", "0"},
    {6, "Vs ", "Label21", "m³/h", "Label40", "Edit3", "Button3", "Edit12", "1000"},
    {7, "ts ", "Label22", "°C", "Label41", "Edit4", "Button4", "Edit11", "14"},
    {8, "RHs ", "Label23", "%", "Label42", "Edit5", "Button5", "Edit13", "90"},
    {9, "RHe", "Label24", "%", "Label43", "Edit6", "Button6", "", "45"},
    {10, "te ", "Label25", "°C", "Label44", "Edit7", "Button7", "", "35"},
    {11, "tN ", "Label26", "°C", "Label45", "Edit8", "Button8", "Edit44", "35"},
    {12, "tS ", "Label27", "°C", "Label46", "Edit9", "Button9", "Edit45", "35"},
    {13, "tE ", "Label28", "°C", "Label47", "Edit10", "Button10", "Edit46", "35"},
    {14, "tW ", "Label29", "°C", "Label48", "Edit11", "Button11", "Edit47", "35"},
    {15, "tR ", "Label30", "°C", "Label49", "Edit12", "Button12", "Edit48", "35"},
    {16, "tF ", "Label31", "°C", "Label50", "Edit13", "Button13", "Edit49", "20"},
    {17, "h rec", "Label51", "%", "Label53", "Edit20", "Button19", "Edit93", "0"},
    {18, "Vex ", "Label52", "m³/h", "Label54", "Edit21", "Button20", "Edit103", "0"},
};

// The initial value of a row: the simulation window's field when it holds a text.
QString WartoscPoczatkowa(const TWierszProfilu& w)
{
    // An empty source name skips the search, so row 9 starts at 45. Row 6 takes Edit12 of Form48,
    // or 1000 when that window or field is missing or the text is empty.
    if (*w.zrodlo && Form48)
        if (auto* e = Form48->findChild<QLineEdit*>(QString::fromLatin1(w.zrodlo)); e && !e->text().isEmpty())
            return e->text();
    return QString::fromLatin1(w.domyslna);
}

// The item's index is its hour, from 0 to 23, and DolaczDoMigawki relies on that. Hours start
// checked, so an untouched list means working round the clock.
QListWidget* ListaGodzin(QWidget* rodzic, const char* nazwa)
{
    auto* l = new QListWidget(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setFlow(QListView::LeftToRight);
    l->setWrapping(false);
    for (int h = 0; h < 24; ++h) {
        auto* it = new QListWidgetItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')), l);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    // Has to follow the loop: with no items the row's size hint is -1 and the height would come
    // out wrong.
    l->setFixedHeight(l->sizeHintForRow(0) + 2 * l->frameWidth() + 20);
    return l;
}

}  // namespace

// Builds the widgets first and connects the signals near the end, so filling the fields starts no
// calculation. The gains are first worked out when the window becomes active.
TForm52::TForm52(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(core::TekstJezyka(1982, QStringLiteral("Definicja zmiennych czasowych")));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora);

    // Row names and units | the grid | row-to-row copies | copy fields and buttons.
    auto* nazwy = new QGridLayout;
    // One header row plus 18 quantities, and one column for row texts plus 24 hours, so column c
    // holds hour c - 1.
    StringGrid1 = new QTableWidget(19, 25, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(52);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The grid does not take ownership of a delegate, so the grid is passed as its parent to have
    // it deleted.
    StringGrid1->setItemDelegate(new RysowanieWierszy(&FHighlights, StringGrid1));
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Hour")));
    for (int h = 0; h < 24; ++h) StringGrid1->setItem(0, h + 1, new QTableWidgetItem(QStringLiteral("%1:00").arg(h)));
    for (int w = 1; w <= 18; ++w) StringGrid1->setItem(w, 0, new QTableWidgetItem(QString()));
    auto* kopie = new QVBoxLayout;
    auto* pola = new QGridLayout;
    for (const TWierszProfilu& w : kWiersze) {
        const QString wartosc = WartoscPoczatkowa(w);
        // A table item can belong to one cell only, hence a new one for each hour.
        for (int c = 1; c <= 24; ++c) StringGrid1->setItem(w.wiersz, c, new QTableWidgetItem(wartosc));
        auto* etykieta = new QLabel(QString::fromUtf8(w.etykieta), this);
        etykieta->setObjectName(QString::fromLatin1(w.nazwaEtykiety));
        auto* jednostka = new QLabel(QString::fromUtf8(w.jednostka), this);
        jednostka->setObjectName(QString::fromLatin1(w.nazwaJednostki));
        nazwy->addWidget(etykieta, w.wiersz, 0);
        nazwy->addWidget(jednostka, w.wiersz, 1);
        // Rows 3 to 5 receive the helpers' results in Edit14, Edit15 and Edit18, so their fields
        // start at 0 until the first calculation.
        auto* pole = new QLineEdit(w.wiersz >= 3 && w.wiersz <= 5 ? QStringLiteral("0") : wartosc, this);
        pole->setObjectName(QString::fromLatin1(w.pole));
        auto* przycisk = new QPushButton(QStringLiteral("Copy-->"), this);
        przycisk->setObjectName(QString::fromLatin1(w.przycisk));
        // The row number is captured by value, so each button keeps its own row after the loop has
        // moved on.
        connect(przycisk, &QPushButton::clicked, this, [this, r = w.wiersz] { KopiujDoWiersza(r); });
        pola->addWidget(pole, w.wiersz, 0);
        pola->addWidget(przycisk, w.wiersz, 1);
    }
    // The seven row-to-row buttons: 8 → 9, twice 10 → 11, 12 → 13 up to 15 → 16.
    const int zWierszy[7] = {8, 10, 10, 12, 13, 14, 15};
    // Numbers are grid rows: 8 copies RHs to RHe, 10 copies te to tN, and 12 to 15 can pass tS on
    // through tE, tW and tR to tF, one press per step.
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QStringLiteral("%1↓").arg(zWierszy[i]), this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setMaximumWidth(40);
        connect(b, &QPushButton::clicked, this, [this, z = zWierszy[i]] { KopiujWierszNizej(z); });
        kopie->addWidget(b);
    }
    kopie->addStretch();
    gora->addLayout(nazwy);
    gora->addWidget(StringGrid1, 1);
    gora->addLayout(kopie);
    gora->addLayout(pola);

    // People and lighting.
    auto* zyski = new QGroupBox(this);
    zyski->setObjectName(QStringLiteral("GroupBox1"));
    auto* uz = new QGridLayout(zyski);
    ComboBox1 = new QComboBox(zyski);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Free text can be typed as well; ComboBox1Change tells it apart from a listed activity.
    ComboBox1->setEditable(true);
    static const char* const aktywnosci[9] = {
        "Odpoczynek w postawie siedzącej", "Odpoczynek w postawie stojącej",
        "Praca biurowa, praca krawiecka (aktywność umiarkowana) - Praca lekka",
        "Pracownik w postawie stojącej, aktywność mała - Praca lekka",
        "Pracownik w postawie stojącej, aktywność duża - Praca lekka", "Praca siedząca w fabryce - Praca lekka",
        "Mechanik, Malarz pokojowy - Praca średnio ciężka",
        "Obsługa  w restauracji, praca bardzo aktywna - Praca ciężka", "Osoby w tańcu prędkim - Praca bardzo ciężka"};
    for (int i = 0; i < 9; ++i) ComboBox1->addItem(core::TekstJezykaZakresu(532, 540, i, QString::fromUtf8(aktywnosci[i])));
    // Filling an empty combo box selects its first item; this undoes it, so it must come after the
    // loop.
    ComboBox1->setCurrentIndex(-1);
    Edit16 = new QLineEdit(QStringLiteral("0"), zyski);
    Edit16->setObjectName(QStringLiteral("Edit16"));
    Edit19 = new QLineEdit(QStringLiteral("20"), zyski);
    Edit19->setObjectName(QStringLiteral("Edit19"));
    Edit17 = new QLineEdit(QStringLiteral("10"), zyski);
    Edit17->setObjectName(QStringLiteral("Edit17"));
    // The names given here are how UpdatePeopleGains and UpdateLightingGain find the labels for
    // their values and units.
    const auto etykieta = [zyski](const char* nazwa, const char* tekst) {
        auto* l = new QLabel(QString::fromUtf8(tekst), zyski);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    uz->addWidget(ComboBox1, 0, 0, 1, 6);
    uz->addWidget(etykieta("Label3", "n"), 1, 0);
    uz->addWidget(Edit16, 1, 1);
    uz->addWidget(etykieta("Label5", "ti"), 1, 2);
    uz->addWidget(Edit19, 1, 3);
    uz->addWidget(etykieta("Label4", "Zyski jawne "), 2, 0);
    uz->addWidget(etykieta("Label9", "0"), 2, 1);
    uz->addWidget(etykieta("Label10", "W"), 2, 2);
    uz->addWidget(etykieta("Label7", "Zyski wilgoci"), 2, 3);
    uz->addWidget(etykieta("Label12", "0"), 2, 4);
    uz->addWidget(etykieta("Label13", "kg/h"), 2, 5);
    uz->addWidget(etykieta("Label8", "Oświetlenie"), 3, 0);
    uz->addWidget(Edit17, 3, 1);
    uz->addWidget(etykieta("Label6", "W/m2"), 3, 2);
    uz->addWidget(etykieta("Label33", "0"), 3, 3);
    uz->addWidget(etykieta("Label34", "W"), 3, 4);
    glowny->addWidget(zyski);

    // Hour lists.
    auto* l1 = new QLabel(core::TekstJezyka(2115, QStringLiteral("Godziny pracy chłodnicy adiabatycznej")), this);
    l1->setObjectName(QStringLiteral("Label1"));
    CheckListBox1 = ListaGodzin(this, "CheckListBox1");
    CheckListBox1->setToolTip(core::TekstJezyka(2115, QStringLiteral("Wybierz godziny pracy chłodnicy adiabatycznej")));
    auto* l2 = new QLabel(core::TekstJezyka(2116, QStringLiteral("Godziny pracy centrali")), this);
    l2->setObjectName(QStringLiteral("Label2"));
    CheckListBox2 = ListaGodzin(this, "CheckListBox2");
    glowny->addWidget(l1);
    glowny->addWidget(CheckListBox1);
    glowny->addWidget(l2);
    glowny->addWidget(CheckListBox2);

    auto* dol = new QHBoxLayout;
    Button14 = new QPushButton(core::TekstJezyka(1983, QStringLiteral("ZAPISZ  PROFIL CZASOWY")), this);
    Button14->setObjectName(QStringLiteral("Button14"));
    Button15 = new QPushButton(core::TekstJezyka(1984, QStringLiteral("OTWÓRZ  PROFIL CZASOWY")), this);
    Button15->setObjectName(QStringLiteral("Button15"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    dol->addWidget(Button14);
    dol->addWidget(Button15);
    dol->addStretch();
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    glowny->addLayout(dol);

    connect(Button14, &QPushButton::clicked, this, [this] { SaveProfile(); });
    connect(Button15, &QPushButton::clicked, this, [this] { LoadProfile(); });
    // OK and Cancel differ here only in the dialog's result code. Edits stay in the widgets in
    // both cases, and a caller that cares has to look at the result.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    // textChanged also fires when the program sets a text. The helpers write to Edit14, Edit15 and
    // Edit18, which are not connected, so no loop can arise.
    connect(Edit16, &QLineEdit::textChanged, this, [this] { UpdatePeopleGains(); });
    connect(Edit19, &QLineEdit::textChanged, this, [this] { UpdatePeopleGains(); });
    connect(Edit17, &QLineEdit::textChanged, this, [this] { Edit17Change(); });
    // activated reports the user's choice and not an index set by code.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // Controls of the designed window this one does not show, for the relabelling.
    shell::DodajKontrolkiZastepcze(this,
                                   "Button14 Button15 Label1 CheckListBox1 Label2 CheckListBox2 ComboBox1 Label3 Label5 Label4 "
                                   "Label7 Label8 Label11 Label16 Label17 Label18 Label19 Label20 Label21 Label22 Label23 Label24 "
                                   "Label25 Label26 Label27 Label28 Label29 Label30 Label31");
}

// Another instance may own the global pointer, so it is cleared only if it refers to this one.
TForm52::~TForm52()
{
    if (Form52 == this) Form52 = nullptr;
}

// Returns null for an unknown name, and the callers here use the result unchecked, so a renamed
// widget must be renamed in kWiersze and in the helpers too.
QLineEdit* TForm52::Pole(const char* nazwa) const { return findChild<QLineEdit*>(QString::fromLatin1(nazwa)); }
QLabel* TForm52::Etykieta(const char* nazwa) const { return findChild<QLabel*>(QString::fromLatin1(nazwa)); }

// The cells are painted on the viewport, so an update of the table widget itself would not redraw
// them.
void TForm52::Odswiez() { StringGrid1->viewport()->update(); }

// Changes the existing entry of a row or appends one, which keeps a single entry per row. An index
// outside the grid is stored but matches no painted cell.
void TForm52::AddRowHighlight(int RowIndex, int HighlightColor, int FontColor)
{
    for (TGridHighlight& g : FHighlights)
        if (g.Row == RowIndex) {
            g.HighlightColor = HighlightColor;
            g.FontColor = FontColor;
            Odswiez();
            return;
        }
    FHighlights.append({RowIndex, HighlightColor, FontColor});
    Odswiez();
}

// Leaving after the first hit is enough with one entry per row, and it avoids going on with
// indexes that the removal has shifted.
void TForm52::ClearRowHighlight(int RowIndex)
{
    for (qsizetype i = 0; i < FHighlights.size(); ++i)
        if (FHighlights[i].Row == RowIndex) {
            FHighlights.remove(i);
            break;
        }
    Odswiez();
}

void TForm52::ClearAllHighlights()
{
    FHighlights.clear();
    Odswiez();
}

// Passes the raw texts of Edit16 and Edit19 to UpdatePeopleGains48 and spreads the result over
// labels and the copy fields of rows 3 and 4. The grid keeps its values until Button16 or Button17
// is pressed.
void TForm52::UpdatePeopleGains()
{
    const bool ip = core::CzyIP();
    const WynikZyskowOsob w = UpdatePeopleGains48(Edit16->text(), Edit19->text(), ip);
    Pole("Edit14")->setText(w.Edit14);
    Pole("Edit15")->setText(w.Edit15);
    Etykieta("Label9")->setText(w.zyskJawny);
    Etykieta("Label12")->setText(w.zyskWilgoci);
    // Units are written on each call, so a switch between SI and IP shows up at the next
    // calculation without rebuilding the window.
    Etykieta("Label10")->setText(ip ? QStringLiteral("Btu/h") : QStringLiteral("W"));
    Etykieta("Label13")->setText(ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h"));
    Etykieta("Label37")->setText(ip ? QStringLiteral("[kBtu/h]") : QStringLiteral("[kW]"));
    Etykieta("Label38")->setText(ip ? QStringLiteral("[lb/h]") : QStringLiteral("[kg/h]"));
}

// Combines the text of Edit30 in Form48 with the lighting entry of this window; without Form48 an
// empty text is passed on. The result goes to the copy field of row 5.
void TForm52::UpdateLightingGain()
{
    const bool ip = core::CzyIP();
    QString powierzchnia;
    if (Form48)
        if (auto* e = Form48->findChild<QLineEdit*>(QStringLiteral("Edit30"))) powierzchnia = e->text();
    const WynikOswietlenia w = UpdateLightingGain48(powierzchnia, Edit17->text(), ip);
    Etykieta("Label33")->setText(w.etykieta);
    Pole("Edit18")->setText(w.Edit18);
    Etykieta("Label34")->setText(ip ? QStringLiteral("Btu/h") : QStringLiteral("W"));
    Etykieta("Label39")->setText(ip ? QStringLiteral("[kBtu/h]") : QStringLiteral("[kW]"));
    Etykieta("Label6")->setText(ip ? QStringLiteral("Btu/(h ft2)") : QStringLiteral("W/m2"));
}

void TForm52::Edit17Change() { UpdateLightingGain(); }

void TForm52::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Typed text can leave an old index behind, so an activity counts only if the shown text
    // equals the item's. Otherwise the earlier choice stays in force. The choice must be set
    // before the gains are calculated.
    if (i >= 0 && ComboBox1->currentText() == ComboBox1->itemText(i)) WybierzAktywnosc48(i);
    UpdatePeopleGains();
}

void TForm52::KopiujDoWiersza(int wiersz)
{
    for (const TWierszProfilu& w : kWiersze) {
        if (w.wiersz != wiersz) continue;
        const QString tekst = Pole(w.pole)->text();
        // Loading a short profile can shrink the grid, so it is grown again first: with 5 rows
        // left, copying to row 17 sets the count to 18.
        if (StringGrid1->rowCount() <= wiersz) StringGrid1->setRowCount(wiersz + 1);
        if (StringGrid1->columnCount() < 25) StringGrid1->setColumnCount(25);
        for (int c = 1; c <= 24; ++c) StringGrid1->setItem(wiersz, c, new QTableWidgetItem(tekst));
    }
}

// Row 0 is refused as a source because it holds the hours, and the target row must exist: with 11
// rows, copying row 10 does nothing. An hour without an item is copied as an empty text.
void TForm52::KopiujWierszNizej(int z)
{
    if (z < 1 || z + 1 >= StringGrid1->rowCount()) return;
    for (int c = 1; c <= 24 && c < StringGrid1->columnCount(); ++c) {
        const QTableWidgetItem* it = StringGrid1->item(z, c);
        StringGrid1->setItem(z + 1, c, new QTableWidgetItem(it ? it->text() : QString()));
    }
}

// Returns a full rectangle, header row and first column included. Cells without an item become
// empty texts, so each row has as many entries as the grid has columns.
QVector<QStringList> TForm52::Komorki() const
{
    QVector<QStringList> w(StringGrid1->rowCount());
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            const QTableWidgetItem* it = StringGrid1->item(r, c);
            w[r].append(it ? it->text() : QString());
        }
    return w;
}

// Copies values rather than widgets, so later edits in the window do not reach a snapshot already
// taken.
void TForm52::DolaczDoMigawki(RunSnapshot& m) const
{
    m.siatkaProfilu = Komorki();
    for (int h = 0; h < 24; ++h) {
        m.godzinyChlodnicyAdiabatycznej[std::size_t(h)] = CheckListBox1->item(h)->checkState() == Qt::Checked;
        m.godzinyCentrali[std::size_t(h)] = CheckListBox2->item(h)->checkState() == Qt::Checked;
    }
}

// Writes what Komorki returns and leaves the reason of a failure in `blad`. The hour lists are not
// part of the file.
bool TForm52::ZapiszProfilDoPliku(const QString& plik, QString* blad) const
{
    return platform::SaveFile(plik, ZapiszProfil48(Komorki()), blad);
}

// Returns false only when the file cannot be opened. At most 4 MiB are read, which bounds memory
// for a huge file; what lies beyond is ignored.
bool TForm52::WczytajProfilZPliku(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QVector<QStringList> wiersze = WczytajProfil48(f.read(4 * 1024 * 1024));
    // The row count follows the file, while columns only grow, up to its longest row. Cells a
    // shorter row does not reach keep their text: with 10 entries, columns 0 to 9 are replaced and
    // the rest stay.
    StringGrid1->setRowCount(int(wiersze.size()));
    int kolumny = StringGrid1->columnCount();
    for (const QStringList& w : wiersze) kolumny = std::max(kolumny, int(w.size()));
    StringGrid1->setColumnCount(kolumny);
    for (int r = 0; r < wiersze.size(); ++r)
        for (int c = 0; c < wiersze[r].size(); ++c) StringGrid1->setItem(r, c, new QTableWidgetItem(wiersze[r][c]));
    return true;
}

void TForm52::SaveProfile()
{
    QFileDialog d(this);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("text files (*.txt)"));
    // Added by the dialog when the typed name has no extension.
    d.setDefaultSuffix(QStringLiteral("txt"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    QString blad;
    if (!ZapiszProfilDoPliku(d.selectedFiles().first(), &blad)) {
        // The hook, when set, takes the message in place of the blocking warning box.
        if (Komunikat52) Komunikat52(blad);
        else QMessageBox::warning(this, QStringLiteral("VY GRAF"), blad);
    }
}

void TForm52::LoadProfile()
{
    QFileDialog d(this);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(QStringLiteral("text files (*.txt)"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    WczytajProfilZPliku(d.selectedFiles().first());
}

void TForm52::DopasujDoEkranu()
{
    if (FSizeAdjustedToScreen) return;
    // Set before the screen is looked up, so the fit is tried once even if no screen is found, and
    // a size chosen by the user later is kept.
    FSizeAdjustedToScreen = true;
    QScreen* ekran = nullptr;
    // The screen of another active window comes first, then the parent's, then the primary one, so
    // the dialog opens where the user is working.
    if (QWidget* a = QApplication::activeWindow(); a && a != this) ekran = a->screen();
    if (!ekran && parentWidget()) ekran = parentWidget()->screen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect obszar = ekran->availableGeometry();
    if (obszar.width() < width() || obszar.height() < height()) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // Leaves 20 pixels free in each direction: on a usable area 1040 high, a window 1030 high is
    // not maximised but cut to 1020. Centring comes after the resize because it uses the new size.
    resize(std::min(width(), obszar.width() - 20), std::min(height(), obszar.height() - 20));
    move(obszar.center() - QPoint(width() / 2, height() / 2));
}

// Runs at each showing; the flag in DopasujDoEkranu limits the fit to the first.
void TForm52::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DopasujDoEkranu();
}

void TForm52::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes both on gaining and on losing activation, and isActiveWindow keeps the first
    // case. Recalculating here picks up a changed Edit30 in Form48 or unit system, for which this
    // window connects no signal.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        UpdatePeopleGains();
        UpdateLightingGain();
    }
}

}  // namespace simulation
