// The recording panel: a 300 × 132 framed panel of its own colour, laid out
// with a Qt layout (glyph, status, the two buttons), placed centred at the
// top of the client area each time it is shown.
#include "assistant/ui/recording_panel.h"

#include "assistant/language.h"
#include "chart/theme.h"
#include "platform/gui/font_table.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace assistant {

namespace {

// Holds only plain pointers to widgets that Qt owns through klient. When the main window deletes
// them this object remains with dangling pointers, so it may be used only while ramka is not null.
// IstniejacyPanelNagrywania tests both, and the functions below go through it.
std::unique_ptr<TPanelNagrywania> panel;
QPointer<QFrame> ramka;  // gone with its main window

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

}  // namespace

TPanelNagrywania* IstniejacyPanelNagrywania() { return panel && ramka ? panel.get() : nullptr; }

TPanelNagrywania& PanelNagrywania(QWidget* klient, std::function<void()> stop, std::function<void()> anuluj)
{
    // While the panel exists, later calls ignore all three arguments: the buttons keep the stop
    // and anuluj of the call that built it. After the main window has taken the frame away, the
    // code below builds a new one and replaces the old struct.
    if (IstniejacyPanelNagrywania()) return *panel;
    panel = std::make_unique<TPanelNagrywania>();
    auto* f = new QFrame(klient);
    f->setObjectName(QStringLiteral("PanelNagrywania"));
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    f->setAutoFillBackground(true);
    f->setFixedSize(300, 132);
    // Hidden explicitly, so it does not come up together with its parent; PokazPanelNagrywania
    // shows it.
    f->hide();
    auto* glif = new QLabel(QStringLiteral("🎤"), f);
    glif->setAlignment(Qt::AlignCenter);
    QFont fg(platform::RodzinaCzcionki(QStringLiteral("Segoe UI Emoji")));
    fg.setPointSize(26);
    glif->setFont(fg);
    auto* status = new QLabel(f);
    status->setAlignment(Qt::AlignCenter);
    QFont fs(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    fs.setPointSize(11);
    fs.setBold(true);
    status->setFont(fs);
    auto* bStop = new QPushButton(f);
    bStop->setObjectName(QStringLiteral("AsystentGlosStop"));
    auto* bAnuluj = new QPushButton(f);
    bAnuluj->setObjectName(QStringLiteral("AsystentGlosAnuluj"));
    // The lambdas keep their own copies of the callbacks, so the caller's may go out of scope.
    // Calling an empty std::function throws, hence the test before each call.
    QObject::connect(bStop, &QPushButton::clicked, f, [stop] { if (stop) stop(); });
    QObject::connect(bAnuluj, &QPushButton::clicked, f, [anuluj] { if (anuluj) anuluj(); });
    auto* uklad = new QVBoxLayout(f);
    uklad->setContentsMargins(2, 4, 2, 6);
    uklad->setSpacing(2);
    // Only the glyph has a stretch factor, so it takes the height that the status line and buttons
    // leave.
    uklad->addWidget(glif, 1);
    uklad->addWidget(status);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(bStop);
    przyciski->addSpacing(10);
    przyciski->addWidget(bAnuluj);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    // The buttons and the gap take 105 + 10 + 105 = 220 px, and the equal stretches on both sides
    // centre them in the 300 px panel.
    for (QPushButton* b : {bStop, bAnuluj}) b->setFixedSize(105, 28);
    panel->PanelNagrywania = f;
    panel->Glif = glif;
    panel->Status = status;
    panel->AsystentGlosStop = bStop;
    panel->AsystentGlosAnuluj = bAnuluj;
    ramka = f;
    return *panel;
}

// Theme, language and position are read at each showing, so a change made while the panel is open
// takes effect the next time. Does nothing before the panel is made.
void PokazPanelNagrywania()
{
    TPanelNagrywania* p = IstniejacyPanelNagrywania();
    if (!p) return;
    QPalette pal = p->PanelNagrywania->palette();
    const QColor tlo = CiemnyMotyw ? QColor(52, 52, 52) : QApplication::palette().color(QPalette::ToolTipBase);
    const QColor tekst = CiemnyMotyw ? QColor(Qt::white) : QColor(Qt::black);
    pal.setColor(QPalette::Window, tlo);
    pal.setColor(QPalette::WindowText, tekst);
    p->PanelNagrywania->setPalette(pal);
    // This also drops the colour that UstawKolorMikrofonu left on the glyph, just as the text
    // below replaces the last status of the previous recording.
    p->Glif->setPalette(pal);
    p->Status->setPalette(pal);
    p->Status->setText(T("Mow teraz... (max 60 s)", "Speak now... (max 60 s)"));
    p->AsystentGlosStop->setText(T("Zatrzymaj", "Stop"));
    p->AsystentGlosAnuluj->setText(T("Anuluj", "Cancel"));
    QWidget* klient = p->PanelNagrywania->parentWidget();
    const int szer = klient ? klient->width() : 300;
    // A client area 800 px wide gives (800 - 300) / 2 = 250. One narrower than the panel gives a
    // negative left, for example -50 at 200 px, and both sides are cut off equally.
    p->PanelNagrywania->move((szer - 300) / 2, 120);
    p->PanelNagrywania->show();
    p->PanelNagrywania->raise();
}

void UkryjPanelNagrywania()
{
    if (TPanelNagrywania* p = IstniejacyPanelNagrywania()) p->PanelNagrywania->hide();
}

void UstawStatusNagrywania(const QString& tekst)
{
    if (TPanelNagrywania* p = IstniejacyPanelNagrywania()) p->Status->setText(tekst);
}

void UstawKolorMikrofonu(const QColor& kolor)
{
    TPanelNagrywania* p = IstniejacyPanelNagrywania();
    if (!p) return;
    // Starts from the glyph's own palette and changes only the text colour, so the background set
    // at showing stays.
    QPalette pal = p->Glif->palette();
    pal.setColor(QPalette::WindowText, kolor);
    p->Glif->setPalette(pal);
}

void ZapomnijPanelNagrywania()
{
    // Frees the struct but not the widgets, which belong to klient. Called while klient still
    // lives, it would leave the old frame there, and the next PanelNagrywania would add a second
    // one.
    panel.reset();
    ramka = nullptr;
}

}  // namespace assistant
