// The network editor's welcome window: a fixed 900 × 600 dialog laid out as the
// top panel, the bottom panel and the introduction between them. Start (or
// Enter) ends it with OK and shows the pipe calculator modally.
#include "network/ui/network_welcome_window.h"

#include "network/engine/model.h"
#include "network/ui/pipe_calculator_window.h"
#include "platform/gui/font_table.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace network {

// Builds a dialog from two colour bands of fixed height, whose children are placed by hand, and a
// text area that takes the space between them. The constructor fixes the size, builds the widgets,
// colours the text area and fills in the texts; the later steps use what the earlier ones set up.
// Each show event fills in the texts again. Pressing Start closes the dialog and then calls the
// replaceable PokazKalkulator. Form58 is cleared here when its window dies, but assigning it is
// left to the code that creates the window.
TForm58* Form58 = nullptr;

// Form57 is read when the function is called, not when it is defined, so the calculator may be
// created after this static is initialised. With no calculator the call does nothing; otherwise
// exec() blocks until the calculator closes.
std::function<void()> TForm58::PokazKalkulator = [] {
    if (Form57) Form57->exec();
};

namespace {

// The same colour is written out as rgb(43, 122, 217) in the style sheets of FAccentShape and
// FLogoShape, so a change here has to be repeated there.
const QColor kAkcent(43, 122, 217);

// The size is in points, unlike the pixel coordinates and heights used for the widgets.
QFont Czcionka(int punkty, bool gruba = false)
{
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    f.setPointSize(punkty);
    f.setBold(gruba);
    return f;
}

// Only the height is fixed; the width comes from the window's vertical layout, so children placed
// before the first layout pass cannot rely on the panel's own width.
QFrame* Panel(QWidget* rodzic, const char* nazwa, int wysokosc, const QColor& kolor)
{
    auto* p = new QFrame(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setFixedHeight(wysokosc);
    p->setFrameShape(QFrame::NoFrame);
    // A plain child widget does not paint its Window colour by itself; without this the panel
    // would show the dialog's white.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, kolor);
    p->setPalette(pal);
    return p;
}

// Places the label but gives it no size for its text, because no layout manages it. A caller that
// sets a long text must call adjustSize() afterwards, as UstawTeksty does.
QLabel* Napis(QWidget* rodzic, const char* nazwa, int x, int y, const QFont& f, const QColor& kolor)
{
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->move(x, y);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kolor);
    l->setPalette(pal);
    return l;
}

}  // namespace

TForm58::TForm58(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form58"));
    setWindowTitle(QStringLiteral("RUROVIA"));
    // A dialog border: the close box only, no resizing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Has to come before ZbudujOkno, which reads width() to size the accent bar (900) and to place
    // the logo picture.
    setFixedSize(900, 600);
    setFont(Czcionka(10));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    ZbudujOkno();
    UstawKolory();
    UstawTeksty();
}

TForm58::~TForm58()
{
    // Runs in the destructor body, while Image1 and the other children still exist; the base class
    // deletes them only afterwards.
    ForgetFormImages(this);
    // The comparison keeps the global intact when a different instance, such as a temporary one,
    // is destroyed.
    if (Form58 == this) Form58 = nullptr;
}

// Creates the children that UstawKolory and UstawTeksty dereference without a null check, so it
// must run before either of them.
void TForm58::ZbudujOkno()
{
    FTopPanel = Panel(this, "FTopPanel", 115, QColor(252, 248, 244));
    FBottomPanel = Panel(this, "FBottomPanel", 95, QColor(250, 250, 250));

    FAccentShape = new QFrame(FTopPanel);
    FAccentShape->setObjectName(QStringLiteral("FAccentShape"));
    FAccentShape->setGeometry(0, 0, width(), 6);
    FAccentShape->setStyleSheet(QStringLiteral("background: rgb(43, 122, 217); border: none;"));

    FLogoShape = new QFrame(FTopPanel);
    FLogoShape->setObjectName(QStringLiteral("FLogoShape"));
    FLogoShape->setGeometry(20, 28, 58, 58);
    FLogoShape->setStyleSheet(
        QStringLiteral("background: rgb(251, 241, 232); border: 2px solid rgb(43, 122, 217); border-radius: 10px;"));
    // Created after FLogoShape under the same parent, so it is stacked above the frame; in the
    // opposite order the frame's background would cover the letters.
    FLogoLabel = Napis(FTopPanel, "FLogoLabel", 31, 41, Czcionka(18, true), kAkcent);
    FLogoLabel->setText(QStringLiteral("RV"));
    FTitleLabel = Napis(FTopPanel, "FTitleLabel", 100, 26, Czcionka(18, true), QColor(34, 34, 34));
    FSubTitleLabel = Napis(FTopPanel, "FSubTitleLabel", 102, 64, Czcionka(10), QColor(96, 96, 96));

    // The logo picture keeps 20 px from the panel's right edge; the window
    // cannot be resized, so its place never changes.
    Image1 = new TImage(FTopPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Uses the dialog's width, as the panel has not been laid out yet: 900 - 75 - 20 puts the left
    // edge at 805 and the right edge at 880.
    Image1->setGeometry(width() - 75 - 20, 20, 75, 75);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    QPixmap logo;
    const QString plik = platform::InstallationFile(QStringLiteral("LOGO75.png"));
    if (!plik.isEmpty()) logo.load(plik);
    // A missing or unreadable file leaves the pixmap null, and the label then simply stays blank.
    // A picture that is not square keeps its proportions: 150 × 100 becomes 75 × 50, centred by
    // the alignment above.
    Image1->setPixmap(logo.isNull() ? logo : logo.scaled(75, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    FTextMemo = new QPlainTextEdit(this);
    FTextMemo->setObjectName(QStringLiteral("FTextMemo"));
    FTextMemo->setReadOnly(true);
    FTextMemo->setFrameShape(QFrame::NoFrame);
    FTextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of being taken by the text area, so the Start button
    // stays reachable from the keyboard.
    FTextMemo->setTabChangesFocus(true);
    FTextMemo->setFont(Czcionka(10));

    FStartButton = new QPushButton(FBottomPanel);
    FStartButton->setObjectName(QStringLiteral("FStartButton"));
    // The right edge falls at 700 + 180 = 880, in line with the logo picture above.
    FStartButton->setGeometry(700, 42, 180, 34);
    FStartButton->setCursor(Qt::PointingHandCursor);
    FStartButton->setFont(Czcionka(10, true));
    FStartButton->setDefault(true);
    FStartButton->setAutoDefault(true);
    connect(FStartButton, &QPushButton::clicked, this, [this] { StartClick(); });

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(FTopPanel);
    // The only stretch factor goes to the text, which gets 600 - 115 - 95 = 390 pixels between the
    // fixed panels.
    uklad->addWidget(FTextMemo, 1);
    uklad->addWidget(FBottomPanel);
    // Enter reaches the default button wherever the window opens.
    FStartButton->setFocus();
}

// The text area paints its background from Base, not Window, so the dialog's own palette setting
// does not decide it.
void TForm58::UstawKolory()
{
    QPalette pal = FTextMemo->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(48, 48, 48));
    FTextMemo->setPalette(pal);
}

// Safe to repeat: every text is replaced, not appended, so a change of language takes effect on
// the next call.
void TForm58::UstawTeksty()
{
    FTitleLabel->setText(TekstRV(u"Witaj w programie RUROVIA!", u"Welcome to RUROVIA!"));
    FTitleLabel->adjustSize();
    FSubTitleLabel->setText(TekstRV(
        u"Uniwersalne obliczenia hydrauliczne dla gazów i cieczy dla przepływów ciśnieniowych i grawitacyjnych",
        u"Universal hydraulic calculations for gases and liquids in both pressure and gravity flow systems"));
    FSubTitleLabel->adjustSize();
    FStartButton->setText(TekstRV(u"Rozpocznij", u"Start"));
    // An empty entry becomes a blank line once the list is joined. The entries match the English
    // list one for one, so both should be edited together.
    const QStringList pl = {
        QStringLiteral("RUROVIA to nowoczesne i intuicyjne narzędzie, które umożliwia szybkie i precyzyjne obliczenia "
                       "hydrauliczne dla praktycznie każdego rodzaju płynu, zarówno dla przepływów ciśnieniowych jak i "
                       "grawitacyjnych."),
        QString(),
        QStringLiteral("Program zawiera szeroką bazę predefiniowanych mediów. Jeżeli Twojego płynu nie ma na liście, "
                       "wystarczy znać jego podstawowe parametry, takie jak gęstość i lepkość w rzeczywistych warunkach "
                       "pracy, aby wykonać pełne obliczenia."),
        QString(),
        QStringLiteral("Dzięki RUROVIA możesz między innymi:"),
        QStringLiteral("• obliczać instalacje gazu ziemnego niskiego i średniego ciśnienia bez konieczności stosowania "
                       "różnych wzorów dla różnych zakresów pracy,"),
        QStringLiteral("• obliczać instalacje sprężonego powietrza,"),
        QStringLiteral("• obliczać instalacje pary wodnej nasyconej i przegrzanej,"),
        QStringLiteral("• wykonywać obliczenia dla systemów wentylacyjnych,"),
        QStringLiteral("• projektować instalacje wodne,"),
        QStringLiteral("• obliczać instalacje kanalizacyjne,"),
        QStringLiteral("• projektować układy glikolowe,"),
        QStringLiteral("• obliczać instalacje zarówno ciśnieniowe jak i grawitacyjne,"),
        QStringLiteral("• obliczać instalacje podciśnieniowe/próżniowe,"),
        QStringLiteral("• oraz wiele innych zastosowań inżynierskich."),
        QString(),
        QStringLiteral("RUROVIA powstał po to, aby uprościć codzienną pracę projektową i zastąpić skomplikowane, "
                       "rozproszone metody jednym spójnym narzędziem."),
    };
    const QStringList en = {
        QStringLiteral("RUROVIA is a modern and intuitive tool that enables fast and accurate hydraulic calculations "
                       "for virtually any type of fluid, both for pressure-driven and gravity-driven flow systems."),
        QString(),
        QStringLiteral("The program includes a wide database of predefined media. If your fluid is not listed, it is "
                       "enough to know its basic properties, such as density and dynamic viscosity under actual "
                       "operating conditions, to perform complete calculations."),
        QString(),
        QStringLiteral("With RUROVIA you can, among others:"),
        QStringLiteral("• calculate low and medium pressure natural gas installations without switching between "
                       "different formulas for different operating ranges,"),
        QStringLiteral("• design and calculate compressed air systems,"),
        QStringLiteral("• perform calculations for saturated and superheated steam systems,"),
        QStringLiteral("• analyze ventilation systems,"),
        QStringLiteral("• design water installations,"),
        QStringLiteral("• calculate sewer and drainage systems,"),
        QStringLiteral("• design glycol-based systems,"),
        QStringLiteral("• perform both pressure and gravity flow calculations,"),
        QStringLiteral("• perform Vacuum / negative pressure flow calculations,"),
        QStringLiteral("• and many other engineering applications."),
        QString(),
        QStringLiteral("RUROVIA has been created to simplify everyday engineering work and replace complex, "
                       "fragmented calculation methods with one consistent and powerful tool."),
    };
    FTextMemo->setPlainText((CzyPolskiRV() ? pl : en).join(u'\n'));
}

// The window may have been built long before it is shown, so the texts are chosen again here,
// before the base handler runs. Focus is set again too, since the reader may have left it in the
// text at an earlier showing.
void TForm58::showEvent(QShowEvent* e)
{
    UstawTeksty();
    QDialog::showEvent(e);
    SharpenFormImages(this);
    FStartButton->setFocus();
}

// If the window runs under exec(), that call returns only after this handler does, so with the
// default PokazKalkulator its caller gets the OK result once the calculator has closed.
void TForm58::StartClick()
{
    // The welcome window's loop ends with OK; the calculator follows, and the
    // welcome window stays hidden when it closes.
    done(QDialog::Accepted);
    // Calling an empty std::function would throw, so a cleared hook just means that nothing
    // follows.
    if (PokazKalkulator) PokazKalkulator();
}

}  // namespace network
