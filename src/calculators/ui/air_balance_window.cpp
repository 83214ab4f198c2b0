// The room air balance window: the mode group, the three mode panels in one
// place (one shown at a time), the result group and the close button.
#include "calculators/ui/air_balance_window.h"

#include "calculators/ui/calculator_windows.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace calculators {

// Builds the air balance window and passes the input of each mode to its own calculation in the
// ventilation code. The mode buttons choose which of three overlaid panels is visible, and each
// panel has its own calculate button whose handler ends in PokazWynik, the common way to the three
// result fields. Two pieces of state live between events: `wybrany`, the room row chosen in the
// visible list, and `liczby`, the fixture counts updated while the user types. In the people and
// air-change modes missing input comes back as a TBrak code, and the handler shows a message and
// returns without touching the results.
TForm7* Form7 = nullptr;

namespace {

// A lower limit, not a fixed height: UstalRozmiar goes above it when the content needs more.
constexpr int kWysokoscOkna = 520;

// Returns the pointer with its own type, so a control can be created, named and stored in its
// typed member in one expression.
template <class T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    return Nazwany(new QLabel(QString::fromUtf8(tekst), rodzic), nazwa);
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa)
{
    return Nazwany(new QLineEdit(rodzic), nazwa);
}

QString Tekst(double v)
{
    return numtext::FloatToStr(v);
}

}  // namespace

TForm7::TForm7(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Kalkulator bilansu powietrza"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont czcionka(platform::RodzinaCzcionki(QStringLiteral("Trebuchet MS")));
    czcionka.setBold(true);
    setFont(czcionka);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    for (auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) paleta.setColor(rola, Qt::blue);
    setPalette(paleta);
    setAutoFillBackground(true);

    // The mode group.
    GroupBox1 = Nazwany(new QGroupBox(QStringLiteral("Wybierz sposób określania ilości powietrza wentylacyjnego"), this),
                        "GroupBox1");
    RadioButton2 = Nazwany(new QRadioButton(QStringLiteral("Na podstawie zalecanej ilośći wymian powietrza "
                                                           "wentylacyjnego dla danego typu pomieszeń"),
                                            GroupBox1),
                           "RadioButton2");
    RadioButton1 = Nazwany(new QRadioButton(QStringLiteral("Na podstawie ilości osób użytkujących dane "
                                                           "pomieszczenie (ilości higieniczne)"),
                                            GroupBox1),
                           "RadioButton1");
    RadioButton6 = Nazwany(new QRadioButton(QStringLiteral("Wymogi dotyczące ilości powietrza wentylacyjnego "
                                                           "stawiane przez Polską Normę PN-83/B-03430"),
                                            GroupBox1),
                           "RadioButton6");
    // The starting mode has to match the panel left visible at the end of the construction,
    // GroupBox3.
    RadioButton2->setChecked(true);
    auto* trybUklad = new QVBoxLayout(GroupBox1);
    // The order on screen is 2, 1, 6 and does not follow the numbers in the names.
    for (QRadioButton* r : {RadioButton2, RadioButton1, RadioButton6}) trybUklad->addWidget(r);

    // Occupants panel.
    GroupBox2 = Nazwany(new QGroupBox(QStringLiteral("Wymiarowanie na podstawie ilości ludzi użytkujących "
                                                     "pomieszczenie (ilości higieniczne)"),
                                      this),
                        "GroupBox2");
    Label2 = Etykieta(GroupBox2, "Label2", "Sprecyzuj, czy osoby są palące czy niepalące, mieszanie");
    ComboBox1 = Nazwany(new QComboBox(GroupBox2), "ComboBox1");
    // The order matters: ComboBox1Change tests these indices and Button1Click casts the index to
    // TOsoby.
    ComboBox1->addItems({QStringLiteral("Niepalące"), QStringLiteral("Palące"), QStringLiteral("Mieszanie")});
    ComboBox1->setCurrentIndex(0);
    Label1 = Etykieta(GroupBox2, "Label1", "Podaj liczbę osób użytkujących dane pomieszczenie");
    Label3 = Etykieta(GroupBox2, "Label3", "Niepalące");
    Label4 = Etykieta(GroupBox2, "Label4", "Palące");
    Edit1 = Pole(GroupBox2, "Edit1");
    Edit2 = Pole(GroupBox2, "Edit2");
    Button1 = Nazwany(new QPushButton(QStringLiteral("Oblicz"), GroupBox2), "Button1");
    auto* osobyUklad = new QGridLayout(GroupBox2);
    osobyUklad->addWidget(Label2, 0, 0, 1, 2);
    osobyUklad->addWidget(ComboBox1, 1, 0, 1, 2);
    osobyUklad->addWidget(Label1, 2, 0, 1, 2);
    osobyUklad->addWidget(Label3, 3, 0);
    osobyUklad->addWidget(Label4, 3, 1);
    osobyUklad->addWidget(Edit1, 4, 0);
    osobyUklad->addWidget(Edit2, 4, 1);
    osobyUklad->addWidget(Button1, 5, 0, 1, 2, Qt::AlignLeft);
    osobyUklad->setRowStretch(6, 1);
    // Set by hand to match index 0, non-smokers only, because ComboBox1Change is not connected yet
    // at this point.
    Label4->hide();
    Edit2->hide();

    // Air-change panel.
    GroupBox3 = Nazwany(new QGroupBox(QStringLiteral("Wymiarowanie na podstawie zalecanej ilości wymian powietrza "
                                                     "dla danego typu pomieszczeń"),
                                      this),
                        "GroupBox3");
    // The two room-type buttons get a group box of their own, so that they exclude each other
    // without unticking the mode buttons in GroupBox1.
    GroupBox5 = Nazwany(new QGroupBox(QStringLiteral("Rodzaj pomieszczenia"), GroupBox3), "GroupBox5");
    RadioButton4 = Nazwany(new QRadioButton(QStringLiteral("Pomieszczenia przemysłowe"), GroupBox5), "RadioButton4");
    RadioButton5 = Nazwany(new QRadioButton(QStringLiteral("Obiekty użyteczności publicznej"), GroupBox5),
                           "RadioButton5");
    RadioButton4->setChecked(true);
    auto* rodzajUklad = new QHBoxLayout(GroupBox5);
    rodzajUklad->addWidget(RadioButton4);
    rodzajUklad->addWidget(RadioButton5);
    ListBox1 = Nazwany(new QListWidget(GroupBox3), "ListBox1");
    ListBox2 = Nazwany(new QListWidget(GroupBox3), "ListBox2");
    // Rows are added in table order, and the click handlers use the row number as an index into
    // the same table. Sorting or filtering a list would therefore choose the wrong room type.
    for (const auto& r : ventilation::kPomieszczeniaPrzemyslowe) ListBox1->addItem(QString::fromUtf8(r.nazwa));
    for (const auto& r : ventilation::kObiektyPubliczne) ListBox2->addItem(QString::fromUtf8(r.nazwa));
    for (QListWidget* l : {ListBox1, ListBox2}) {
        // No row is selected at the start, so the user has to make the choice.
        l->setCurrentRow(-1);
        l->setMinimumHeight(120);
    }
    // Matches RadioButton4 being ticked. The hidden state is more than looks: ListBox1Click and
    // ListBox2Click test it to decide whether their list may choose.
    ListBox2->hide();
    Image1 = Etykieta(GroupBox3, "Image1", "");
    {
        QPixmap obraz;
        const QString plik = platform::InstallationFile(QStringLiteral("calc/bilans_pomieszczenie.bmp"));
        if (!plik.isEmpty()) obraz.load(plik);
        Image1->setPixmap(obraz);
    }
    Label7 = Etykieta(GroupBox3, "Label7", "Długość pomieszczenia/budynku         L");
    Label8 = Etykieta(GroupBox3, "Label8", "Szerokość pomieszczenia/budynku   W");
    Label9 = Etykieta(GroupBox3, "Label9", "Wysokość pomieszczenia/budynku    H");
    Edit4 = Pole(GroupBox3, "Edit4");
    Edit5 = Pole(GroupBox3, "Edit5");
    Edit6 = Pole(GroupBox3, "Edit6");
    Button3 = Nazwany(new QPushButton(QStringLiteral("Oblicz"), GroupBox3), "Button3");
    auto* wymianyUklad = new QGridLayout(GroupBox3);
    wymianyUklad->addWidget(GroupBox5, 0, 0, 1, 3);
    wymianyUklad->addWidget(ListBox1, 1, 0, 1, 2);
    wymianyUklad->addWidget(ListBox2, 1, 0, 1, 2);
    wymianyUklad->addWidget(Image1, 1, 2, Qt::AlignCenter);
    // Rows 0 and 1 hold the room type and the lists. The three dimensions take rows 2, 3 and 4,
    // which leaves `wiersz` at 5 for the button.
    int wiersz = 2;
    for (auto [etykieta, pole] : {std::pair{Label7, Edit4}, std::pair{Label8, Edit5}, std::pair{Label9, Edit6}}) {
        wymianyUklad->addWidget(etykieta, wiersz, 0);
        wymianyUklad->addWidget(pole, wiersz, 1);
        wymianyUklad->addWidget(new QLabel(QStringLiteral("m"), GroupBox3), wiersz, 2);
        ++wiersz;
    }
    wymianyUklad->addWidget(Button3, wiersz, 0, Qt::AlignLeft);

    // Flat panel.
    GroupBox7 = Nazwany(new QGroupBox(QStringLiteral("Wymogi dotyczące ilości powietrza wentylacyjnego "
                                                     "zdefiniowane w PN-83/B-03430"),
                                      this),
                        "GroupBox7");
    Label5 = Etykieta(GroupBox7, "Label5", "Wybierz warianty, które najlepiej opisują twoje mieszkanie:");
    Label6 = Etykieta(GroupBox7, "Label6", "Ilość pomieszczeń");
    // The position in this list is the fixture index shared by CheckBox, EditLiczby and `liczby`,
    // and `liczby` goes to BilansMieszkania as a whole. Changing the order here would attach
    // counts to other fixtures.
    static const char* const podpisy[7] = {
        "Kuchnia z oknem zewnętrznym, wyposażona w kuchnię gazową lub węglową",
        "Kuchnia z oknem zewnętrznym, wyposażona w kuchnię elektryczną w mieszkaniu do 3osób",
        "Kuchnia z oknem zewnętrznym, wyposażona w kuchnię elektryczną w mieszkaniu do > 3osób",
        "Kuchnia bez okna zewnętrznego lub aneks kuchenny wyposażoną w kuchnię elektryczną",
        "Łaźienka (z ustępem lub bez)",
        "Kabina prysznicowa",
        "Pisuar",
    };
    // The first name falls outside the run Edit10 to Edit15, so the names are listed and not
    // computed.
    static const char* const pola[7] = {"Edit3", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15"};
    auto* mieszkanieUklad = new QGridLayout(GroupBox7);
    mieszkanieUklad->addWidget(Label5, 0, 0);
    mieszkanieUklad->addWidget(Label6, 0, 1);
    for (int i = 0; i < 7; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(podpisy[i]), GroupBox7);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        EditLiczby[i] = Pole(GroupBox7, pola[i]);
        // A count can be typed only after its box is ticked; CheckBoxClick switches the field.
        EditLiczby[i]->setEnabled(false);
        EditLiczby[i]->setMaximumWidth(80);
        mieszkanieUklad->addWidget(CheckBox[i], i + 1, 0);
        mieszkanieUklad->addWidget(EditLiczby[i], i + 1, 1);
    }
    Button5 = Nazwany(new QPushButton(QStringLiteral("Oblicz"), GroupBox7), "Button5");
    // Row 0 is the heading and the seven fixtures fill rows 1 to 7.
    mieszkanieUklad->addWidget(Button5, 8, 0, Qt::AlignLeft);
    // Hiding these two leaves the air-change panel as the only one shown, in step with
    // RadioButton2.
    GroupBox2->hide();
    GroupBox7->hide();

    // Results.
    GroupBox6 = Nazwany(new QGroupBox(QStringLiteral("Wynik"), this), "GroupBox6");
    auto* wynikUklad = new QGridLayout(GroupBox6);
    static const char* const podpisyWynikow[3] = {" Vmin", "Vmax", "Vmid"};
    static const char* const podpowiedzi[3] = {"Minimalna obliczona wydajność wentylatora",
                                               "Maksymalna obliczona wydajność wentylatora",
                                               "Uśredniona wydajność wentylatora"};
    // Addresses of the members, so that the loop can store each new field in Edit7, Edit8 or
    // Edit9.
    QLineEdit** wyniki[3] = {&Edit7, &Edit8, &Edit9};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* e = Pole(GroupBox6, i == 0 ? "Edit7" : i == 1 ? "Edit8" : "Edit9");
        e->setReadOnly(true);
        e->setToolTip(QString::fromUtf8(podpowiedzi[i]));
        *wyniki[i] = e;
        // Each result uses three columns for caption, value and unit: Vmax, with i = 1, takes
        // columns 3, 4 and 5.
        wynikUklad->addWidget(new QLabel(QString::fromLatin1(podpisyWynikow[i]), GroupBox6), 0, 3 * i);
        wynikUklad->addWidget(e, 0, 3 * i + 1);
        wynikUklad->addWidget(new QLabel(QStringLiteral("m3/h"), GroupBox6), 0, 3 * i + 2);
    }
    BitBtn2 = Nazwany(new QPushButton(QStringLiteral("Zamknij"), this), "BitBtn2");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    auto* panele = new QGridLayout;
    // All three panels go into the same grid cell; PokazPanel decides which one is seen.
    for (QGroupBox* p : {GroupBox2, GroupBox3, GroupBox7}) panele->addWidget(p, 0, 0);
    uklad->addLayout(panele, 1);
    uklad->addWidget(GroupBox6);
    uklad->addWidget(BitBtn2, 0, Qt::AlignRight);
    // Has to follow the layout code above, since it measures the panels and works on the window's
    // layout.
    UstalRozmiar();

    // The connections come last, so filling the controls above triggers no handler. The radio
    // buttons use clicked, which a setChecked from code does not emit; such code has to switch the
    // panel itself.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton6, &QRadioButton::clicked, this, [this] { RadioButton6Click(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { RadioButton5Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    // currentRowChanged also fires for the keyboard and when code refills a list, not just for the
    // mouse. The handlers therefore check that their list is the shown one.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
    for (int i = 0; i < 7; ++i) {
        // The index is captured by value, so each connection keeps its own fixture number after
        // the loop has ended.
        connect(CheckBox[i], &QCheckBox::clicked, this, [this, i] { CheckBoxClick(i); });
        connect(EditLiczby[i], &QLineEdit::textChanged, this, [this, i] { EditLiczbyChange(i); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TForm7::~TForm7()
{
    ForgetFormImages(this);
    // Leaves the global alone when it points to another instance.
    if (Form7 == this) Form7 = nullptr;
}

void TForm7::keyPressEvent(QKeyEvent* e)
{
    // Escape is taken before QDialog sees it, so the window closes through close() in
    // FormKeyPress. Other keys keep the normal dialog handling.
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

void TForm7::FormActivate()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    // Measured again at each activation, so texts or fonts changed since the construction still
    // fit.
    UstalRozmiar();
    SharpenFormImages(this);
}

void TForm7::UstalRozmiar()
{
    // The three panels share one cell of the layout, so they stand in one
    // place; each takes the size of the largest, so the window keeps its size
    // from mode to mode. The height is the design's, or the content's when
    // the texts need more with the fonts at hand: nothing is cut off.
    const std::initializer_list<QGroupBox*> panele = {GroupBox2, GroupBox3, GroupBox7};
    // A default QSize is -1 x -1, so the first panel's hint always replaces it.
    QSize panel;
    for (QGroupBox* p : panele) {
        // The minimum set by an earlier call is dropped first, so that the measurement starts from
        // the present content.
        p->setMinimumSize(0, 0);
        // Takes the larger width and the larger height separately: hints of 500 x 300 and 450 x
        // 350 give 500 x 350, which neither panel had by itself.
        panel = panel.expandedTo(p->sizeHint());
    }
    for (QGroupBox* p : panele) p->setMinimumSize(panel);
    // A layout caches its sizes. Without invalidate and activate, the minimum read next could
    // still be the one from before the panels were changed.
    layout()->invalidate();
    layout()->activate();
    const QSize tresc = layout()->totalMinimumSize();
    // A content height of 480 gives a window 520 high, and 560 gives 560. The width always follows
    // the content.
    setFixedSize(tresc.width(), std::max(kWysokoscOkna, tresc.height()));
}

void TForm7::FormClose()
{
    // Undoes the hiding done in FormActivate.
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm7::FormKeyPress(QChar znak)
{
    // Code 27 is the Escape character; any other character is ignored.
    if (znak.unicode() == 27) close();
}

void TForm7::PokazPanel(QGroupBox* panel)
{
    // Shows the given panel and hides the other two in one pass, so two panels are never left on
    // top of each other. The result fields are not touched.
    for (QGroupBox* p : {GroupBox2, GroupBox3, GroupBox7}) p->setVisible(p == panel);
}

// The numbers of buttons and panels do not match: RadioButton1 opens GroupBox2, RadioButton2 opens
// GroupBox3 and RadioButton6 opens GroupBox7.
void TForm7::RadioButton1Click()
{
    PokazPanel(GroupBox2);
}

void TForm7::RadioButton2Click()
{
    PokazPanel(GroupBox3);
}

void TForm7::RadioButton6Click()
{
    PokazPanel(GroupBox7);
}

void TForm7::RadioButton4Click()
{
    // The list must be shown before ListBox1Click runs, as that handler returns at once for a
    // hidden list. The call then replaces a room chosen in the other list with this list's current
    // row, or with null if it has none.
    ListBox1->show();
    ListBox2->hide();
    ListBox1Click();
}

void TForm7::RadioButton5Click()
{
    // Same order as in RadioButton4Click, with the lists swapped.
    ListBox2->show();
    ListBox1->hide();
    ListBox2Click();
}

void TForm7::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Index 2, the mixed case, sets both flags and shows both fields. With no selection, index -1,
    // both are false and both fields disappear. Hiding a field does not clear its text.
    const bool niepalacy = i == 0 || i == 2, palacy = i == 1 || i == 2;
    Label3->setVisible(niepalacy);
    Edit1->setVisible(niepalacy);
    Label4->setVisible(palacy);
    Edit2->setVisible(palacy);
}

// A list refilled by the language while the other one is shown leaves the
// chosen room type alone: only the shown list chooses.
void TForm7::ListBox1Click()
{
    // isHidden asks whether the list itself was hidden, not whether it can be seen. It stays false
    // when merely the panel around the list is hidden.
    if (ListBox1->isHidden()) return;
    const int r = ListBox1->currentRow();
    // The pointer refers into the static table and is not owned. Row -1, no selection, or a row
    // beyond the table gives null, so the table is never read out of range.
    wybrany = r >= 0 && r < int(ventilation::kPomieszczeniaPrzemyslowe.size())
                  ? &ventilation::kPomieszczeniaPrzemyslowe[size_t(r)]
                  : nullptr;
}

void TForm7::ListBox2Click()
{
    if (ListBox2->isHidden()) return;
    // Works as in ListBox1Click, but against the table of public buildings.
    const int r = ListBox2->currentRow();
    wybrany = r >= 0 && r < int(ventilation::kObiektyPubliczne.size()) ? &ventilation::kObiektyPubliczne[size_t(r)]
                                                                       : nullptr;
}

void TForm7::CheckBoxClick(int i)
{
    if (CheckBox[i]->isChecked()) {
        // Ticking only opens the field; the count is set when the user types.
        EditLiczby[i]->setEnabled(true);
        return;
    }
    // clear() emits textChanged, but EditLiczbyChange returns because the box is no longer ticked.
    // The count is therefore set to zero here directly, and an unticked fixture adds nothing to
    // the balance.
    EditLiczby[i]->clear();
    EditLiczby[i]->setEnabled(false);
    liczby[i] = 0;
}

void TForm7::EditLiczbyChange(int i)
{
    const QString tekst = EditLiczby[i]->text();
    // An empty field is not parsed, so deleting a number to type another one raises no error box.
    if (!CheckBox[i]->isChecked() || tekst.isEmpty()) return;
    QString blad;
    // Runs on each change of the text: typing 12 parses "1" and then "12". A text that is not
    // accepted is reported at once and not when the button is pressed.
    if (!ventilation::LiczbaCalkowita(tekst, liczby[i], blad)) TForm15::Komunikat(TForm15::Okno::Blad, blad);
}

// The common end of the three calculate handlers; the values go through FloatToStr, so all modes
// format their numbers alike.
void TForm7::PokazWynik(const ventilation::TBilans& b)
{
    Edit7->setText(Tekst(b.vmin));
    Edit8->setText(Tekst(b.vmax));
    Edit9->setText(Tekst(b.vmid));
}

void TForm7::Button1Click()
{
    // The clamp keeps the cast within the three listed cases: with no selection, -1 becomes 0,
    // non-smokers. Both texts are passed even if one field is hidden, and the mode tells the
    // calculation which case applies.
    const auto b = ventilation::BilansOsob(ventilation::TOsoby(std::clamp(ComboBox1->currentIndex(), 0, 2)),
                                           Edit1->text(), Edit2->text());
    // Each missing-input code has its own message and returns before PokazWynik, so only a
    // complete balance is displayed.
    switch (b.brak) {
    case ventilation::TBrak::Niepalacy: KomunikatInfo(core::TekstyJezyka[419], true); return;
    case ventilation::TBrak::Palacy: KomunikatInfo(core::TekstyJezyka[420], true); return;
    case ventilation::TBrak::Obie: KomunikatInfo(core::TekstyJezyka[421], true); return;
    case ventilation::TBrak::Blad: TForm15::Komunikat(TForm15::Okno::Blad, b.blad); return;
    default: break;
    }
    PokazWynik(b);
}

void TForm7::Button3Click()
{
    // `wybrany` is null until a row is chosen in the shown list, so it is passed as a pointer, and
    // a missing choice is answered with the TBrak::Wiersz message below.
    const auto b = ventilation::BilansWymian(Edit4->text(), Edit5->text(), Edit6->text(), wybrany);
    switch (b.brak) {
    case ventilation::TBrak::Dlugosc: KomunikatInfo(core::TekstyJezyka[422], true); return;
    case ventilation::TBrak::Szerokosc: KomunikatInfo(core::TekstyJezyka[423], true); return;
    case ventilation::TBrak::Wysokosc:
        // The text passed with the number is chosen in Polish or English by the current interface
        // language.
        KomunikatInfo(core::TekstJezyka(2986, core::CzyPolski() ? QStringLiteral("Podaj wysokość pomieszczenia.")
                                                                : QStringLiteral("Enter the height of the room.")),
                      true);
        return;
    case ventilation::TBrak::Wiersz:
        KomunikatInfo(core::TekstJezyka(2969, core::CzyPolski() ? QStringLiteral("Wybierz rodzaj pomieszczenia z listy.")
                                                                : QStringLiteral("Choose the room type from the list.")),
                      true);
        return;
    case ventilation::TBrak::Blad: TForm15::Komunikat(TForm15::Okno::Blad, b.blad); return;
    default: break;
    }
    PokazWynik(b);
}

void TForm7::Button5Click()
{
    // Nothing is parsed here: the counts were stored by EditLiczbyChange and zeroed by
    // CheckBoxClick, so this handler needs no error branch.
    PokazWynik(ventilation::BilansMieszkania(liczby));
}

}  // namespace calculators
