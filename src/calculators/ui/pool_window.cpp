// The pool window: the inputs in a scrolling box (pool, attractions, wet
// floors, glazing), the results with the governing flow's mark, the report and
// the buttons under a header picture of our own.
#include "calculators/ui/pool_window.h"

#include "calculators/ui/calculator_windows.h"
#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/save_file.h"
#include "shell/ui/image_cache.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace calculators {

// Calculates the moisture, air flows and heat of a swimming pool hall and exports them as a text
// report. Dane collects the raw input texts, Oblicz passes them to ObliczBasen and spreads the
// returned texts over the result fields, and Button2Click builds the report from what the fields
// show at that moment. Object names matter here: PoleBasenu and the error message find widgets by
// name, so a renamed widget breaks the lookup. Choosing the report file and opening it go through
// two replaceable functions, this one and OtworzDokument.
std::function<QString(TForm18*)> TForm18::WybierzPlikRaportu = [](TForm18* okno) {
    QFileDialog* d = UtworzDialogRaportu(okno);
    QString plik;
    // A cancelled dialog leaves the path empty, which Button2Click takes as the sign to stop.
    if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty()) plik = d->selectedFiles().first();
    // Deleted at once; as a child of the window it would otherwise stay until the window itself is
    // destroyed.
    delete d;
    return plik;
};

// By default the system opens the document with the program registered for its type.
std::function<void(const QUrl&)> TForm18::OtworzDokument = [](const QUrl& u) { QDesktopServices::openUrl(u); };

namespace {

// An empty name leaves the label without an object name.
QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, const char* tekst)
{
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    if (!nazwa.isEmpty()) l->setObjectName(nazwa);
    return l;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    auto* e = new QLineEdit(QString::fromUtf8(tekst), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaximumWidth(90);
    return e;
}

// One row of a grid: the caption, the symbol, the control and the unit; the
// symbol and unit labels are named after the control.
void Wiersz(QGridLayout* g, QLabel* opis, const char* symbol, QWidget* kontrolka, const char* jednostka)
{
    // The parent comes from the layout, so the grid must already be installed on its group box
    // when a row is added.
    QWidget* rodzic = g->parentWidget();
    // Rows are appended in call order. An empty QGridLayout already counts one row, so the first
    // entry lands in row 1 and row 0 stays empty.
    const int w = g->rowCount();
    // The control needs its object name before this call, because the labels take theirs from it:
    // the symbol beside Edit1 becomes SymbolEdit1.
    const QString nazwa = kontrolka->objectName();
    g->addWidget(opis, w, 0);
    // A null symbol or unit leaves its cell empty, while the control stays in column 2 and the
    // rows remain aligned.
    if (symbol) g->addWidget(Etykieta(rodzic, QStringLiteral("Symbol") + nazwa, symbol), w, 1);
    g->addWidget(kontrolka, w, 2);
    if (jednostka) g->addWidget(Etykieta(rodzic, QStringLiteral("Jednostka") + nazwa, jednostka), w, 3);
}

// The header: water under a pale sky with the window's subject.
QPixmap ObrazNaglowka()
{
    QPixmap p(720, 56);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    QLinearGradient niebo(0, 0, 0, 56);
    niebo.setColorAt(0, QColor(224, 240, 252));
    niebo.setColorAt(1, QColor(30, 110, 180));
    m.fillRect(p.rect(), niebo);
    for (int fala = 0; fala < 3; ++fala) {
        QPainterPath s;
        // The three waves run at y = 34, 41 and 48 and fade downwards with an opacity of 160, 120
        // and 80.
        const double y = 34 + fala * 7;
        s.moveTo(0, y);
        // Each 40-pixel step draws a crest over its first half and a trough over the second. The
        // last step runs past the right edge and is clipped.
        for (int x = 0; x <= 720; x += 40) s.quadTo(x + 10, y - 5, x + 20, y), s.quadTo(x + 30, y + 5, x + 40, y);
        m.setPen(QPen(QColor(255, 255, 255, 160 - fala * 40), 2));
        m.drawPath(s);
    }
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Tahoma")), 16, QFont::Bold);
    m.setFont(f);
    m.setPen(QColor(10, 50, 100));
    m.drawText(QRect(14, 0, 700, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VDI 2089"));
    return p;
}

// The caption of the main window, read by the report.
QString PodpisOknaGlownego()
{
    // The main window is found by its object name among the top-level widgets; when there is none,
    // the report gets an empty caption.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25")) return w->windowTitle();
    return {};
}

}  // namespace

TForm18::TForm18(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("OBLICZANIE BASENÓW WG. VDI 2089"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Tahoma"))));

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ObrazNaglowka());
    // Stretches the fixed 720-pixel picture to the width of the window, while the height stays at
    // 56.
    Image1->setScaledContents(true);
    Image1->setFixedHeight(56);

    // Inputs, in a box that scrolls.
    GroupBox1 = new QGroupBox(QStringLiteral("DANE"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ScrollBox1 = new QScrollArea(GroupBox1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto* dane = new QWidget;
    // Drawn opaque: the box paints its own background under the groups.
    dane->setAutoFillBackground(true);
    ScrollBox1->setAutoFillBackground(true);
    auto* daneUklad = new QVBoxLayout(dane);

    GroupBox2 = new QGroupBox(QStringLiteral("LUSTRO BASENU"), dane);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* lustro = new QGridLayout(GroupBox2);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("PRYWATNY"), QStringLiteral("PŁYWACKI"), QStringLiteral("REKREACYJNY"),
                         QStringLiteral("Z ATRAKCJAMI")});
    // With the index at −1 the box shows this prompt, which reads like the first kind. Dane passes
    // the −1 on to the calculation, while Button2Click puts the prompt into the report.
    ComboBox1->setPlaceholderText(QStringLiteral("PRYWATNY"));
    ComboBox1->setCurrentIndex(-1);
    Edit1 = Pole(GroupBox2, "Edit1", "312,5");
    Edit2 = Pole(GroupBox2, "Edit2", "28");
    Edit3 = Pole(GroupBox2, "Edit3", "30");
    Edit4 = Pole(GroupBox2, "Edit4", "52,66");
    Edit5 = Pole(GroupBox2, "Edit5", "101300");
    Edit28 = Pole(GroupBox2, "Edit28", "30");
    Edit29 = Pole(GroupBox2, "Edit29", "45");
    Edit18 = Pole(GroupBox2, "Edit18", "0,15");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label1"), "RODZAJ BASENU"), nullptr, ComboBox1, nullptr);
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label34"), "Powierzchnia lustra wody"), "Fl", Edit1, "m2");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label2"), "Temperatura wody"), "tw", Edit2, "°C");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label4"), "Temperatura powietrza w hali"), "ti", Edit3, "°C");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label37"), "Wilgotność względna powietrza w hali"), nullptr,
           Edit4, "%");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label52"), "Ciśnienie atmosferyczne"), "po", Edit5, "Pa");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label56"), "Temperatura powietrza nawiewanego"), "tk", Edit28,
           "°C");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label57"), "Wilgotność względna powietrza nawiewanego"), nullptr,
           Edit29, "%");
    Wiersz(lustro, Etykieta(GroupBox2, QStringLiteral("Label62"), "Prędkość powietrza nad lustrem wody"), "w", Edit18,
           "m/s");

    GroupBox3 = new QGroupBox(QStringLiteral("ATRAKCJE WODNE"), dane);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* atrakcje = new QGridLayout(GroupBox3);
    // Captions and units are matched by index, so both arrays have to keep the same order. The
    // caption order also has to agree with the CheckBox entries in the name table in Oblicz.
    static const std::array<const char*, water::kIleAtrakcji> kPodpisy = {
        "Dzika rzeka",       "Gejzer powietrzny denny", "Gejzer wodny denny", "Grzybek",
        "Kurtyna wodna",     "Leżanka do masażu",       "Maszyna pływacka",   "Zjeżdżalnia",
        "Wanna do hydromasażu", "Natrysk"};
    static const std::array<const char*, water::kIleAtrakcji> kJednostki = {"mb",   "szt.", "szt.", "szt.", "szt.",
                                                                            "szt.", "szt.", "szt.", "m2",   "szt."};
    for (int i = 0; i < water::kIleAtrakcji; ++i) {
        CheckBox[i] = new QCheckBox(QString::fromUtf8(kPodpisy[i]), GroupBox3);
        // Names count from fixed offsets: i = 0 gives CheckBox1 and Edit6, i = 9 gives CheckBox10
        // and Edit15.
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        EditAtrakcji[i] = new QLineEdit(QStringLiteral("0"), GroupBox3);
        EditAtrakcji[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 6));
        EditAtrakcji[i]->setMaximumWidth(90);
        // Locked until its box is ticked. Dane still reads the text of a locked field, so the "0"
        // is what keeps an unticked attraction at zero.
        EditAtrakcji[i]->setEnabled(false);
        atrakcje->addWidget(CheckBox[i], i, 0);
        atrakcje->addWidget(EditAtrakcji[i], i, 2);
        atrakcje->addWidget(
            Etykieta(GroupBox3, QStringLiteral("Jednostka") + EditAtrakcji[i]->objectName(), kJednostki[i]), i, 3);
    }

    GroupBox4 = new QGroupBox(QStringLiteral("MOKRE POSADZKI"), dane);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* posadzki = new QGridLayout(GroupBox4);
    Edit16 = Pole(GroupBox4, "Edit16", "0");
    Edit17 = Pole(GroupBox4, "Edit17", "25");
    Wiersz(posadzki, Etykieta(GroupBox4, QStringLiteral("Label24"), "Powierzchnia mokrej posadzki"), "Fmp", Edit16, "m2");
    Wiersz(posadzki, Etykieta(GroupBox4, QStringLiteral("Label25"), "Temperatura mokrej posadzki"), "tmp", Edit17, "°C");

    GroupBox6 = new QGroupBox(QStringLiteral("NAWIEW NA OKNA"), dane);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto* okna = new QGridLayout(GroupBox6);
    ComboBox2 = new QComboBox(GroupBox6);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Heights other than 1 to 7 can be typed in; NoInsert keeps Enter from adding them to the
    // list.
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    for (int h = 1; h <= 7; ++h) ComboBox2->addItem(QString::number(h));
    ComboBox2->setCurrentIndex(0);
    ComboBox2->setMaximumWidth(90);
    Edit19 = Pole(GroupBox6, "Edit19", "0");
    Wiersz(okna, Etykieta(GroupBox6, QStringLiteral("Label31"), "Wysokość przeszklenia"), "Hs", ComboBox2, "m");
    Wiersz(okna, Etykieta(GroupBox6, QStringLiteral("Label32"), "Długość przeszklenia"), "Ls", Edit19, "m");

    for (QGroupBox* g : {GroupBox2, GroupBox3, GroupBox4, GroupBox6}) daneUklad->addWidget(g);
    daneUklad->addStretch(1);
    // The layout and the groups are in place before this call, as Qt requires for the content to
    // show. The scroll area takes over `dane`, which had no parent.
    ScrollBox1->setWidget(dane);
    auto* daneRamka = new QVBoxLayout(GroupBox1);
    daneRamka->addWidget(ScrollBox1);

    // Results.
    GroupBox5 = new QGroupBox(QStringLiteral("WYNIKI OBLICZEŃ"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* wyniki = new QGridLayout(GroupBox5);
    const auto wynik = [this](const char* nazwa) { return Pole(GroupBox5, nazwa, ""); };
    Edit30 = wynik("Edit30");
    Edit31 = wynik("Edit31");
    Edit30->setReadOnly(true);
    Edit31->setReadOnly(true);
    Edit20 = wynik("Edit20");
    Edit21 = wynik("Edit21");
    Edit22 = wynik("Edit22");
    Edit23 = wynik("Edit23");
    Edit24 = wynik("Edit24");
    Edit25 = wynik("Edit25");
    Edit26 = wynik("Edit26");
    Edit27 = wynik("Edit27");
    Edit32 = wynik("Edit32");
    // A starting text that each successful Oblicz replaces with the returned coefficient. The
    // field has no change signal connected, so typing here starts no calculation.
    Edit32->setText(QStringLiteral("15"));
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label64"), "Zawartość wilgoci w powietrzu w hali"), "Xi", Edit30,
           "g/kg");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label66"), "Zawartość wilgoci w powietrzu nawiewanym"), "Xk",
           Edit31, "g/kg");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label11"), "Wilgoć z lustra wody"), "wb", Edit20, "kg/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label13"), "Wilgoć z atrakcji wodnych"), "wa", Edit21, "kg/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label33"), "Wilgoć z mokrych posadzek"), "wp", Edit22, "kg/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label38"), "Wilgoć całkowita"), "wc", Edit23, "kg/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label39"), "Powietrze nawiewane do usunięcia wilgoci"), "V",
           Edit24, "m3/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label40"), "Powietrze nawiewane do osuszania przeszkleń"), "Vo",
           Edit25, "m3/h");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label41"), "Ciepło utajone basenu"), "Qm", Edit26, "kW");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label42"), "Ciepło jawne basenu"), "Qs", Edit27, "kW");
    Wiersz(wyniki, Etykieta(GroupBox5, QStringLiteral("Label68"), "Współczynnik wykorzystania basenu"), "E", Edit32,
           nullptr);
    Label60 = Etykieta(GroupBox5, QStringLiteral("Label60"), "<--Ilość wymiarująca");
    Label61 = Etykieta(GroupBox5, QStringLiteral("Label61"), "<--Ilość wymiarująca");
    for (QLabel* l : {Label60, Label61}) {
        // Each label gets an altered copy of its own palette; WindowText is the colour that a
        // label draws its text with.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        l->hide();
    }
    // Each mark stands in the row of its flow.
    int wiersz = 0, kolumna = 0, wierszy = 0, kolumn = 0;
    // The row is looked up instead of written as a number, so results added above do not push a
    // mark beside the wrong flow.
    wyniki->getItemPosition(wyniki->indexOf(Edit24), &wiersz, &kolumna, &wierszy, &kolumn);
    wyniki->addWidget(Label60, wiersz, 4);
    wyniki->getItemPosition(wyniki->indexOf(Edit25), &wiersz, &kolumna, &wierszy, &kolumn);
    wyniki->addWidget(Label61, wiersz, 4);
    // The marks start hidden and hidden widgets take no space, so the width is reserved here;
    // otherwise the grid would jump when the first mark appears.
    wyniki->setColumnMinimumWidth(4, Label60->sizeHint().width());
    // The stretch goes to a row past the last one and takes up the spare height, which keeps the
    // results together at the top.
    wyniki->setRowStretch(wyniki->rowCount(), 1);

    Button1 = new QPushButton(QStringLiteral("OBLICZ"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("EKSPORTUJ WYNIKI"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // In a dialog, Enter in a text field presses an auto-default button. Turning that off keeps
    // Enter from starting a calculation or an export, or closing the window.
    for (QPushButton* b : {Button1, Button2, BitBtn1}) b->setAutoDefault(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    auto* grupy = new QHBoxLayout;
    grupy->addWidget(GroupBox1, 1);
    grupy->addWidget(GroupBox5, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Image1);
    uklad->addLayout(grupy, 1);
    uklad->addLayout(przyciski);
    // Leaves room for the vertical scroll bar next to the full width of the inputs, so they need
    // no sideways scrolling.
    ScrollBox1->setMinimumWidth(dane->sizeHint().width() + ScrollBox1->verticalScrollBar()->sizeHint().width());
    resize(std::max(sizeHint().width(), 900), 680);

    // The wheel scrolls the inputs wherever it turns over the window.
    PrzewijajKolkiemWszedzie(ScrollBox1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    // Typing a height changes the edit text without `activated`, so this second connection is what
    // notices it.
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2Change(); });
    // Connected after the fields have their starting texts, so filling them in the constructor
    // triggers no handler.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit28, Edit29, Edit18, Edit16, Edit17, Edit19})
        connect(e, &QLineEdit::textChanged, this, [this] { EditChange(); });
    for (int i = 0; i < water::kIleAtrakcji; ++i) {
        connect(EditAtrakcji[i], &QLineEdit::textChanged, this, [this] { EditChange(); });
        // `toggled` also fires when a tick is set from code, so the field's lock follows the box
        // in that case too. The index is captured by value because the loop variable is gone by
        // the time the signal comes.
        connect(CheckBox[i], &QCheckBox::toggled, this, [this, i] { CheckBoxClick(i); });
    }
}

TForm18::~TForm18()
{
    ForgetFormImages(this);
    // The global pointer is cleared just when it refers to this instance.
    if (Form18 == this) Form18 = nullptr;
}

// The caller deletes the dialog, or `rodzic` does so when it is destroyed itself.
QFileDialog* TForm18::UtworzDialogRaportu(QWidget* rodzic)
{
    auto* d = new QFileDialog(rodzic);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(QFileDialog::AcceptSave);
    // Allows names of files that do not exist yet, which a new report needs.
    d->setFileMode(QFileDialog::AnyFile);
    d->setDirectory(QDir::currentPath());
    d->setNameFilter(QStringLiteral("Tabela przemian *.txt (*.txt)"));
    // Appended when the typed name has no extension: "raport" becomes "raport.txt".
    d->setDefaultSuffix(QStringLiteral("txt"));
    return d;
}

void TForm18::FormActivate()
{
    SharpenFormImages(this);
    // FormClose shows this widget again; both calls allow for its absence.
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    // A screen smaller than the window: the border becomes sizeable and the
    // inputs take the focus, so the keys scroll them.
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran) {
        const QRect obszar = ekran->availableGeometry();
        // One dimension is enough: a window 680 pixels high on an area of 640 enters this branch
        // even if its width fits.
        if (obszar.width() < width() || obszar.height() < height()) {
            // The program's window fitting clamps the size; the border lets the user change it.
            setSizeGripEnabled(true);
            ScrollBox1->setFocus();
        }
    }
}

void TForm18::FormPaint()
{
    SharpenFormImages(this);
}

void TForm18::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm18::CheckBoxClick(int i)
{
    EditAtrakcji[i]->setEnabled(CheckBox[i]->isChecked());
    // Reset on unticking because Dane reads the text and does not look at the tick; an old amount
    // would still count. Ticking keeps the "0" until the user types.
    if (!CheckBox[i]->isChecked()) EditAtrakcji[i]->setText(QStringLiteral("0"));
    // Called explicitly since a tick changes no text, and writing "0" over "0" emits no change
    // signal.
    Oblicz(false);
}

void TForm18::WypelnijRodzajeBasenu()
{
    // Read as they stand: an empty line gives an empty entry.
    const QStringList rodzaje = {core::TekstyJezyka[1657], core::TekstyJezyka[1658], core::TekstyJezyka[1659],
                                 core::TekstyJezyka[1660], core::TekstyJezyka[1661]};
    // Replaces the entries set in the constructor, and any choice made before is lost with them.
    // `activated` does not fire for changes from code, so no recalculation follows.
    ComboBox1->clear();
    ComboBox1->addItems(rodzaje);
    // Filling an empty box selects its first entry, so the choice is undone and the prompt set
    // below becomes visible.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setPlaceholderText(rodzaje.first());
}

// Searches all descendants for a line edit with that object name and returns null when there is
// none. The index must not be that of the glazing height, which is a combo box; Dane handles it
// separately.
QLineEdit* TForm18::PoleBasenu(int i) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(water::kPolaBasenu[i]));
}

water::TDaneBasenu TForm18::Dane() const
{
    water::TDaneBasenu d;
    // −1 while no kind has been picked; the value is passed on unchanged.
    d.rodzaj = ComboBox1->currentIndex();
    for (int i = 0; i < water::kIlePolBasenu; ++i)
        d.pola[i] = i == water::PoleHs ? ComboBox2->currentText() : PoleBasenu(i)->text();
    return d;
}

void TForm18::Oblicz(bool zPrzycisku)
{
    // Conversion of the texts is left to ObliczBasen, which reports the outcome as one of three
    // states. The fields are written after the switch, so just a finished calculation gets that
    // far.
    const water::TWynikBasenu w = water::ObliczBasen(Dane());
    switch (w.stan) {
    case water::TStanBasenu::ZlyTekst: {
        // Clears the eight moisture, air flow and heat results along with both marks, so no figure
        // is left standing beside an unreadable input. Edit30, Edit31 and Edit32 keep their texts.
        for (QLineEdit* e : {Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27}) e->clear();
        Label60->hide();
        Label61->hide();
        // Recalculation during typing meets unfinished numbers all the time, so the message waits
        // for the button.
        if (zPrzycisku) {
            // Named by its caption too, so an empty-looking result points at its cause.
            static const std::array<const char*, water::kIlePolBasenu> kOpisy = {
                "Label34",   "Label2",    "Label4",    "Label37",   "Label52",   "Label56",   "Label57",
                "Label62",   "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6",
                "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "Label24",  "Label25",   "Label31", "Label32"};
            // The same index serves kPolaBasenu and kOpisy, so their orders must agree. Index 8,
            // for example, gives CheckBox1 with the caption "Dzika rzeka", after the eight labels
            // of the pool group.
            const QString nazwa = QString::fromLatin1(water::kPolaBasenu[w.zlePole]);
            QString opis;
            // Looked up as a plain QObject because the caption may belong to a label or to a check
            // box; the casts below tell which. If neither matches, the message shows the field
            // name alone in the brackets.
            QObject* k = findChild<QObject*>(QString::fromLatin1(kOpisy[w.zlePole]));
            if (auto* l = qobject_cast<QLabel*>(k)) opis = l->text();
            else if (auto* b = qobject_cast<QCheckBox*>(k)) opis = b->text();
            TForm15::Komunikat(TForm15::Okno::Blad, w.blad + QStringLiteral("\n(") + nazwa +
                                                        (opis.isEmpty() ? QString() : QStringLiteral(": ") + opis) +
                                                        QLatin1Char(')'));
        }
        return;
    }
    // Unlike an unreadable text, this state is reported during automatic recalculation as well,
    // and the earlier results stay on screen.
    case water::TStanBasenu::Blad: TForm15::Komunikat(TForm15::Okno::Blad, w.blad); return;
    case water::TStanBasenu::Policzony: break;
    }
    Edit20->setText(w.Wb);
    Edit21->setText(w.Wa);
    Edit22->setText(w.Wp);
    Edit23->setText(w.Wc);
    Edit24->setText(w.V);
    Edit25->setText(w.Vo);
    // Exactly one mark is shown after a successful calculation: Label61 beside the flow for drying
    // the glazing in Edit25, or Label60 beside the flow for removing moisture in Edit24.
    Label61->setVisible(w.oknaWymiaruja);
    Label60->setVisible(!w.oknaWymiaruja);
    Edit26->setText(w.Qm);
    Edit27->setText(w.Qs);
    Edit30->setText(w.xi);
    Edit31->setText(w.xk);
    Edit32->setText(w.E);
}

// Nothing is recalculated here. Inputs, ticks and results are taken as they stand on screen, so
// the report repeats what the user sees, including empty results.
void TForm18::Button2Click()
{
    water::TRaportBasenu r;
    r.podpisOknaGlownego = PodpisOknaGlownego();
    // The shown text: the chosen entry, or the prompt while none is chosen.
    r.rodzaj = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : ComboBox1->placeholderText();
    r.pola = Dane().pola;
    for (int i = 0; i < water::kIleAtrakcji; ++i) r.zaznaczone[i] = CheckBox[i]->isChecked();
    // The list carries no names, so the meaning of a value rests on its position. The moisture
    // contents and the coefficient come last, although they are not last in the grid.
    r.wyniki = {Edit20->text(), Edit21->text(), Edit22->text(), Edit23->text(), Edit24->text(), Edit25->text(),
                Edit26->text(), Edit27->text(), Edit30->text(), Edit31->text(), Edit32->text()};
    const QStringList linie = water::RaportBasenu(r);
    // Filled before the file is chosen, so the hidden memo holds the current report even when the
    // dialog is cancelled.
    Memo1->setPlainText(linie.join(QLatin1Char('\n')));

    const QString plik = WybierzPlikRaportu(this);
    if (plik.isEmpty()) return;
    QString blad;
    // A failed save shows the returned error and stops here, so the file is not opened.
    if (!platform::SaveFile(plik, water::PlikRaportuBasenu(linie), &blad)) {
        TForm15::Komunikat(TForm15::Okno::Blad, blad);
        return;
    }
    // A bare path is not a URL; fromLocalFile gives it the file scheme that the opening function
    // needs.
    OtworzDokument(QUrl::fromLocalFile(plik));
}

}  // namespace calculators
