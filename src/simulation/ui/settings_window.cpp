// The simulator settings window: colour panels of the 44 result series and the
// general settings.
#include "simulation/ui/settings_window.h"

#include "simulation/engine/series_settings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace simulation {

namespace {

// The dialog lives only while it is open: its own fields must never join the
// window's controls that the project file stores.
std::optional<QColor> DialogKoloru(const QColor& poczatkowy, QWidget* rodzic)
{
    QColorDialog d(poczatkowy, rodzic);
    d.setObjectName(QStringLiteral("ColorDialog1"));
    // The exec() call on a widget dialog blocks until the user answers. Setting this option keeps
    // Qt's own dialog in use where the platform would offer a native one.
    d.setOption(QColorDialog::DontUseNativeDialog);
    // Every outcome but Accepted gives nullopt, so the caller can tell a cancelled choice from a
    // chosen colour.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.selectedColor();
}

// A line label is drawn in its series' colour.
void KolorLinii(QLabel* linia, const QColor& kolor)
{
    // The label's palette is copied, changed in one role and set back, so its other roles stay as
    // they were.
    QPalette p = linia->palette();
    p.setColor(QPalette::WindowText, kolor);
    linia->setPalette(p);
}

}  // namespace

// Empty unless a replacement is assigned; WybierzKolorPanelu56 then falls back to DialogKoloru. A
// replacement gets the panel's present colour and returns nullopt to leave the panel alone.
std::function<std::optional<QColor>(const QColor&, QWidget*)> TForm56::WybierzKolor56;

TPanel56::TPanel56(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // A label does not fill its background by default, so without this the Window colour set by
    // SetColor would not show.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(48, 18);
    // Going through SetColor gives FKolor and the palette the same starting colour.
    SetColor(QColor(0, 255, 255));
}

void TPanel56::SetColor(const QColor& kolor)
{
    // Colours given in another model, such as HSV, are kept as RGB, so Color() has one form for
    // every reader. Navy (0, 0, 128) has a lightness of 64 and gets a white caption; white has 255
    // and gets a black one.
    FKolor = kolor.toRgb();
    QPalette p = palette();
    p.setColor(QPalette::Window, FKolor);
    // The caption stays readable on dark and light colours alike.
    p.setColor(QPalette::WindowText, FKolor.lightness() < 128 ? Qt::white : Qt::black);
    setPalette(p);
}

void TPanel56::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Qt sends the release to the widget that took the press, even when the mouse has left it. The
    // rectangle test lets the user drag off the panel to abandon the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

TForm56::TForm56(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form56"));
    setWindowTitle(QStringLiteral("Ustawienia"));
    auto* glowny = new QVBoxLayout(this);

    // General settings. The project file stores this window's check boxes and
    // edits in the order they are made, so they come first and all together:
    // CheckBox1..8, then Edit1..6, every one a direct child of the group.
    auto* ogolne = new QGroupBox(QString::fromUtf8("Ustawienia Ogólne"), this);
    ogolne->setObjectName(QStringLiteral("GroupBox8"));
    auto* uo = new QGridLayout(ogolne);
    struct Ustawienie {
        const char* podpis;
        const char* podpowiedz;
    };
    const char* const oknaProcent = "Powierzchnia okien w procentach powierzchni podłogi A x B";
    const char* const oknoDachowe = "Powierzchnia okna dachowego w procentach powierzchni podłogi";
    const char* const mostki = "Mostki cieplne: 5-10 % dla budynku dobrze zaprojektowanego, 20-30 % dla budynku starego";
    // Entry i describes CheckBox i + 1. The edits below take their tooltips from the same table,
    // so reordering it changes both.
    const Ustawienie pola[8] = {
        {"Automatycznie obliczaj kubaturę V jako AxBxH", "Kubatura pomieszczenia liczona z wymiarów A, B i H"},
        {"Okna w przegrodzie N jako % powierzchni podłogi", oknaProcent},
        {"Okna w przegrodzie S jako % powierzchni podłogi", oknaProcent},
        {"Okna w przegrodzie E jako % powierzchni podłogi", oknaProcent},
        {"Okna w przegrodzie W jako % powierzchni podłogi", oknaProcent},
        {"Okno dachowe jako % powierzchni podłogi", oknoDachowe},
        {"Uwzględniaj mostki cieplne jako % strat/sysków ciepła przez przegrody", mostki},
        {"Automatycznie obliczaj powierzchnię ścian jako AxH oraz BxH oraz podłogi i stropu jako AxB",
         "Automatycznie obliczaj powierzchnię ścian jako AxH oraz BxH oraz podłogi i stropu jako AxB"}};
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(pola[i].podpis), ogolne);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        c->setToolTip(QString::fromUtf8(pola[i].podpowiedz));
        c->setChecked(true);
        uo->addWidget(c, i, 0);
    }
    // Edit k belongs to CheckBox k + 1 (the four walls, the roof, the bridges).
    for (int i = 0; i < 6; ++i) {
        // Only i = 5, that is Edit6 for the thermal bridges, starts at 10; Edit1..Edit5 start at
        // 2. Row i + 1 puts each edit beside its check box, so the first and last boxes have none.
        auto* e = new QLineEdit(i < 5 ? QStringLiteral("2") : QStringLiteral("10"), ogolne);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->setToolTip(QString::fromUtf8(pola[i + 1].podpowiedz));
        e->setMaximumWidth(70);
        uo->addWidget(e, i + 1, 1);
        uo->addWidget(new QLabel(QStringLiteral("%"), ogolne), i + 1, 2);
    }
    uo->setColumnStretch(0, 1);

    // Colour groups as the charts group their series: panel, line, symbol.
    auto* kolory = new QGridLayout;
    const auto& grupy = GrupyKolorowSerii();
    // Placement (row, column, row span): the short groups stacked beside the long ones.
    const int miejsca[7][3] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {0, 1, 3}, {0, 2, 2}, {2, 2, 1}, {0, 3, 3}};
    for (int g = 0; g < 7; ++g) {
        auto* grupa = new QGroupBox(QString::fromUtf8(grupy[std::size_t(g)].tytul), this);
        grupa->setObjectName(QStringLiteral("GroupBox%1").arg(g + 1));
        auto* ug = new QGridLayout(grupa);
        ug->setVerticalSpacing(2);
        // Both ends of the range belong to the group. For a group running from 5 to 8, series 7
        // gets w = 2, the third row.
        for (int nr = grupy[std::size_t(g)].pierwsza; nr <= grupy[std::size_t(g)].ostatnia; ++nr) {
            const int w = nr - grupy[std::size_t(g)].pierwsza;
            auto* panel = new TPanel56(grupa);
            // The series number in the object name is the only link between a panel and its line:
            // Panel, LabelLinii and WybierzKolorPanelu56 all rely on it, so the names must not
            // change.
            panel->setObjectName(QStringLiteral("Panel%1").arg(nr));
            panel->setText(QString::fromUtf8("zmień"));
            ug->addWidget(panel, w, 0);
            // The underscores are text, so the line is recoloured through the label's text colour
            // in KolorLinii.
            auto* linia = new QLabel(QStringLiteral("______________"), grupa);
            linia->setObjectName(QStringLiteral("Label%1").arg(nr));
            QFont pismo = linia->font();
            pismo.setBold(true);
            linia->setFont(pismo);
            ug->addWidget(linia, w, 1);
            ug->addWidget(new QLabel(SymbolSerii(nr), grupa), w, 2);
        }
        // The empty row after the last series takes the spare height, which keeps the rows
        // together at the top. A group from 5 to 8 uses rows 0..3 and stretches row 4.
        ug->setRowStretch(grupy[std::size_t(g)].ostatnia - grupy[std::size_t(g)].pierwsza + 1, 1);
        ug->setColumnStretch(2, 1);
        kolory->addWidget(grupa, miejsca[g][0], miejsca[g][1], miejsca[g][2], 1);
    }
    glowny->addLayout(kolory);
    // Placed under the colours although it was made before them: the layout sets the position on
    // screen, while the order of creation sets the order of the children.
    glowny->addWidget(ogolne);

    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* anuluj =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("BitBtn2"));
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    glowny->addLayout(przyciski);
    connect(ok, &QPushButton::clicked, this, &TForm56::BitBtn1Click);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Must come last, because it looks up the panels and labels by name and they have to exist by
    // then.
    FormCreate();
}

void TForm56::FormCreate()
{
    // Run once per window: a second call would connect each panel again, and one click would then
    // ask for a colour twice. Numbers without a panel are skipped.
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr)
        if (TPanel56* p = Panel(nr)) connect(p, &TPanel56::clicked, this, [this, p] { WybierzKolorPanelu56(p); });
    UpdateLabelsColors();
}

void TForm56::WybierzKolorPanelu56(QObject* Sender)
{
    // A null sender or an object of another class gives a null pointer here, and the call then
    // changes nothing.
    auto* panel = qobject_cast<TPanel56*>(Sender);
    if (!panel) return;
    const auto wybierz = WybierzKolor56 ? WybierzKolor56 : DialogKoloru;
    const std::optional<QColor> kolor = wybierz(panel->Color(), this);
    // A cancelled choice and an invalid colour both leave the panel and its line as they were.
    if (!kolor || !kolor->isValid()) return;
    // The panel is coloured before its number is checked, so a panel whose name yields no positive
    // number still changes, just without a line.
    panel->SetColor(*kolor);
    const int nr = NumerPanelu(panel->objectName());
    if (nr <= 0) return;
    if (QLabel* l = LabelLinii(nr)) KolorLinii(l, panel->Color());
}

// SetColor does not touch the line, so code that sets panel colours directly has to call this
// afterwards.
void TForm56::UpdateLabelsColors()
{
    for (int nr = 1; nr <= kLiczbaSeriiKolorow; ++nr) {
        TPanel56* panel = Panel(nr);
        QLabel* l = LabelLinii(nr);
        if (panel && l) KolorLinii(l, panel->Color());
    }
}

// Closes the dialog with the Accepted result and copies no colours itself; the panels keep them
// for the caller to read through Panel(nr)->Color().
void TForm56::BitBtn1Click() { accept(); }

TPanel56* TForm56::Panel(int nr) const
{
    // The panels sit inside group boxes, not directly in the window; findChild searches all levels
    // by default and so reaches them. Numbers outside the range give nullptr without a search.
    return nr >= 1 && nr <= kLiczbaSeriiKolorow ? findChild<TPanel56*>(QStringLiteral("Panel%1").arg(nr)) : nullptr;
}

QLabel* TForm56::LabelLinii(int nr) const
{
    return nr >= 1 && nr <= kLiczbaSeriiKolorow ? findChild<QLabel*>(QStringLiteral("Label%1").arg(nr)) : nullptr;
}

TForm56::~TForm56()
{
    // Cleared only if it points to this very window, so destroying another instance does not drop
    // a pointer still in use.
    if (Form56 == this) Form56 = nullptr;
}

}  // namespace simulation
