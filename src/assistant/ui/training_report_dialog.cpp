// The training report dialog and the report's upload.
#include "assistant/ui/training_report_dialog.h"

#include "assistant/language.h"
#include "assistant/learning/training_report.h"
#include "assistant/session/session.h"
#include "platform/gui/font_table.h"
#include "platform/paths.h"
#include "shell/ftp_download.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

namespace assistant {

// The default box is modal and returns only when the user closes it, so the chat reply in
// PokazOknoZgloszenia comes after that. A replacement that returns at once lets the reply follow
// immediately.
std::function<void(const QString& tekst)> InformacjaZgloszenia = [](const QString& tekst) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("VY GRAF"), tekst);
};

namespace {

// Set as soon as the private folder is known, before the file is opened. A call that finds no
// folder leaves the previous path in place.
QString ostatniPlik;

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

QPlainTextEdit* Memo(QWidget* rodzic, const char* nazwa, int wysokosc)
{
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(QLatin1String(nazwa));
    // 536 px is the dialog's 560 px less the 12 px margins on both sides; the width has to change
    // along with them.
    m->setFixedSize(536, wysokosc);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return m;
}

}  // namespace

FormZgloszenie::FormZgloszenie(const QString& tekst, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormZgloszenie"));
    setWindowTitle(T("Zglos zapytanie do kaventra - trening asystenta",
                     "Send the query to kaventra - assistant training"));
    // Replaces the whole set of flags, so title bar buttons not listed here, such as the help
    // button, are left out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")), 9));

    auto* opis = Etykieta(this, "LabelOpis",
                          T("Ponizsza tresc zostanie wyslana do zespolu kaventra, aby ulepszyc asystenta. Sprawdz i w "
                            "razie potrzeby popraw, a potem kliknij Wyslij.",
                            "The content below will be sent to the kaventra team to improve the assistant. Review and "
                            "edit it if needed, then click Send."));
    opis->setWordWrap(true);
    opis->setFixedSize(536, 46);
    opis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* etDialog = Etykieta(this, "LabelDialog", T("Zapytanie i dialog (mozesz edytowac):",
                                                     "Query and dialogue (you can edit):"));
    MemoDialog = Memo(this, "MemoDialog", 176);
    MemoDialog->setPlainText(tekst);
    auto* etRezultat = Etykieta(this, "LabelRezultat", T("Jaki mial byc rezultat zapytania? (opisz):",
                                                         "What result did you expect? (describe):"));
    MemoRezultat = Memo(this, "MemoRezultat", 120);
    auto* etEmail = Etykieta(this, "LabelEmail", T("Twoj email (opcjonalnie - kopia i informacja o rozwiazaniu):",
                                                   "Your email (optional - a copy and a note about the fix):"));
    EditEmail = new QLineEdit(this);
    EditEmail->setObjectName(QStringLiteral("EditEmail"));
    EditEmail->setFixedSize(400, 24);
    BtnWyslij = new QPushButton(T("Wyslij", "Send"), this);
    BtnWyslij->setObjectName(QStringLiteral("BtnWyslij"));
    BtnWyslij->setFixedSize(118, 32);
    // Enter in the email field therefore sends the form, while in the two memos it starts a new
    // line.
    BtnWyslij->setDefault(true);
    BtnAnuluj = new QPushButton(T("Anuluj", "Cancel"), this);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    BtnAnuluj->setFixedSize(118, 32);
    // An auto-default button becomes the default when it gets the focus. Switched off here, it
    // leaves BtnWyslij as the button that Enter presses.
    BtnAnuluj->setAutoDefault(false);
    // The buttons only close the dialog with a result. Reading the fields and sending happen in
    // PokazOknoZgloszenia once exec() has returned; Esc and the window's close button count as a
    // rejection too.
    connect(BtnWyslij, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    // Top to bottom as the controls stand: 10, 62/80, 264/282, 410/428, 470.
    auto* uklad = new QVBoxLayout(this);
    // The positions add up from fixed heights and gaps: 10 + 46 + 6 = 62, 80 + 176 + 8 = 264, 282
    // + 120 + 8 = 410 and 428 + 24 + 18 = 470. The caption labels have no fixed height and must
    // come out 16 px tall for this to hold (62 + 16 + 2 = 80), so another font shifts everything
    // below them.
    uklad->setContentsMargins(12, 10, 12, 36);
    uklad->setSpacing(0);
    uklad->addWidget(opis);
    uklad->addSpacing(6);
    uklad->addWidget(etDialog);
    uklad->addSpacing(2);
    uklad->addWidget(MemoDialog);
    uklad->addSpacing(8);
    uklad->addWidget(etRezultat);
    uklad->addSpacing(2);
    uklad->addWidget(MemoRezultat);
    uklad->addSpacing(8);
    uklad->addWidget(etEmail);
    uklad->addSpacing(2);
    uklad->addWidget(EditEmail);
    uklad->addSpacing(18);
    auto* przyciski = new QHBoxLayout;
    przyciski->setSpacing(12);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnWyslij);
    przyciski->addWidget(BtnAnuluj);
    uklad->addLayout(przyciski);
    // The buttons end at 470 + 32 = 502, and the bottom margin of 36 makes 538. The stretch takes
    // the 2 px left of the 540 so that the gaps above do not grow.
    uklad->addStretch(1);
    // Has to come before the centring, which reads the dialog's size through rect().
    setFixedSize(560, 540);
    // On an available area of 1920 × 1040 at the origin the centres are (959, 519) and (279, 269),
    // which puts the dialog at (680, 250). Without a screen the position is left to the window
    // system.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

QString PlikOstatniegoZgloszenia() { return ostatniPlik; }

bool WyslijZgloszenieTreningowe(const QString& tresc, const QString& email)
{
    // A private folder: the report holds the conversation and an address,
    // which other users of the machine must not read or plant beforehand.
    const QString folder = platform::KatalogPrywatny();
    // Without a private folder nothing is written or sent; there is no fallback to a shared one.
    if (folder.isEmpty()) return false;
    ostatniPlik = folder + u'/' + QLatin1String(kPlikZgloszenia);
    // Built once: the same bytes go to the disk and to the server, so the local file matches what
    // was uploaded.
    const QByteArray plik = PlikZgloszenia(tresc, email, QDateTime::currentDateTime());
    QSaveFile f(ostatniPlik);
    // QSaveFile writes to a temporary file and puts it in place only on commit(). If opening, a
    // short write or the commit fails, an earlier report under this name stays intact and no
    // upload is tried.
    if (!f.open(QIODevice::WriteOnly) || f.write(plik) != plik.size() || !f.commit()) return false;
    // The name's time is taken after the file was written.
    return shell::KlientFTPOknaGlownego().Wyslij(plik, NazwaZdalnaZgloszenia(QDateTime::currentDateTime()));
}

void PokazOknoZgloszenia(const QString& tekst)
{
    FormZgloszenie okno(tekst, QApplication::activeWindow());
    // exec() runs the dialog's own event loop until it closes. The dialog lives on the stack, so
    // its fields can still be read afterwards.
    if (okno.exec() != QDialog::Accepted) return;
    // Takes the text as the user left it in the box; the original tekst is not used again.
    const QString tresc = TrescZgloszenia(okno.MemoDialog->toPlainText(), okno.MemoRezultat->toPlainText());
    // False stands for a missing folder, a failed write and a failed upload alike, and each gives
    // the same reply in the chat. The typed text goes away with the dialog, so another try starts
    // from a new one.
    if (WyslijZgloszenieTreningowe(tresc, okno.EditEmail->text())) {
        // With the hook empty, success is reported only by the reply in the chat.
        if (InformacjaZgloszenia)
            InformacjaZgloszenia(T("Dziekujemy za wklad w rozwoj! Zgloszenie zostalo wyslane do kaventra.",
                                   "Thank you for helping us improve! Your report was sent to kaventra."));
        AsystentOdpowiedz(T("Wyslano zgloszenie do kaventra. Dziekuje za wklad w rozwoj asystenta!",
                            "The report was sent to kaventra. Thank you for helping improve the assistant!"));
    } else {
        AsystentOdpowiedz(T("Wysylka zgloszenia sie nie powiodla (sprawdz polaczenie z internetem). Sprobuj pozniej.",
                            "Sending the report was unsuccessful (please check your internet connection). Try again "
                            "later."));
    }
}

void ZainstalujOknoZgloszenia() { OknoZgloszenia = &PokazOknoZgloszenia; }

}  // namespace assistant
