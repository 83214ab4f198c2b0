// The feedback form: the checks of the fields, the body with the contact
// lines, written to a private temporary file for the send and removed after
// it, and the SMTP exchange on a worker.
#include "shell/ui/feedback_form.h"
#include "shell/ui/window_lookup.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "shell/news/news_text.h"
#include "shell/news_fetch.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

// Builds the feedback dialog, checks its fields and sends the message while the window stays
// responsive. A click on the send button passes the connection test and the required fields,
// copies the entries into plain values on the window's thread and hands them to the worker, whose
// result comes back through a shared object read by the closing callback. Closing the form cancels
// the send and drops that callback; the destructor also waits for the worker.
TForm46* Form46 = nullptr;

namespace {

QString L(int n) { return core::TekstyJezyka[n]; }

template <class T>
T* Kontrolka(QWidget* rodzic, const char* nazwa)
{
    // The parent owns the control, so nothing here deletes it; the object name lets it be found by
    // name.
    auto* k = new T(rodzic);
    k->setObjectName(QString::fromLatin1(nazwa));
    return k;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setText(tekst);
    return l;
}

// Shows or hides `Image4` of the window `Form25`, looked up at each call, and does nothing when
// the lookup gives null. FormActivate hides it and FormClose shows it again, so the two belong
// together.
void Nakladka(bool widoczna)
{
    if (auto* i = KontrolkaOkna<QWidget>("Form25", "Image4")) i->setVisible(widoczna);
}

}  // namespace

TForm46::TForm46(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form46"));
    setWindowTitle(QStringLiteral("FORMULARZ ZGŁOSZENIOWY"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Komunikat = [this](const QString& tytul, const QString& tekst) {
        QMessageBox::information(this, tytul.isEmpty() ? QGuiApplication::applicationDisplayName() : tytul, tekst);
    };
    Polaczenie = [] { return CzyJestPolaczenie(); };
    UstawieniaPoczty = [] { return UstawieniaPocztyZRejestru(); };

    Memo2 = Kontrolka<QPlainTextEdit>(this, "Memo2");
    Memo2->setPlainText(QStringLiteral("Jesli znalazłes/as błącz w programie, lub masz pomysł co program powinien jeszcze "
                                       "zwierać \nprześlij nam swoje uwagi lub spostrzeżenia. \nPostaramy się je "
                                       "wprowadzić najszybciej jak się da.\nDziękujemy!"));
    Memo2->setEnabled(false);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setFixedHeight(80);
    Label1 = Etykieta(this, "Label1", QStringLiteral("IMIĘ I NAZWISKO"));
    Edit1 = Kontrolka<QLineEdit>(this, "Edit1");
    Label2 = Etykieta(this, "Label2", QStringLiteral("NUMER TELEFONU"));
    Edit2 = Kontrolka<QLineEdit>(this, "Edit2");
    Label4 = Etykieta(this, "Label4", QStringLiteral("ADRES EMAIL"));
    Edit3 = Kontrolka<QLineEdit>(this, "Edit3");
    Label3 = Etykieta(this, "Label3", QStringLiteral("ZAŁĄCZNIK:"));
    SpeedButton1 = Kontrolka<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    // Shows the chosen attachment's path and is also where the send reads it from; empty means no
    // attachment.
    Label5 = Etykieta(this, "Label5", QString());
    Label6 = Etykieta(this, "Label6", QStringLiteral("TEMAT:"));
    Edit4 = Kontrolka<QLineEdit>(this, "Edit4");
    Memo1 = Kontrolka<QPlainTextEdit>(this, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumSize(520, 200);
    Button1 = Kontrolka<QPushButton>(this, "Button1");
    Button1->setText(QStringLiteral("WYSLIJ"));
    // Without this, Enter in one of the line edits would press the button, since push buttons in a
    // QDialog are auto-default.
    Button1->setAutoDefault(false);
    BitBtn1 = Kontrolka<QPushButton>(this, "BitBtn1");
    BitBtn1->setText(QStringLiteral("Anuluj"));
    BitBtn1->setAutoDefault(false);

    auto* pola = new QGridLayout;
    pola->addWidget(Label1, 0, 0);
    pola->addWidget(Edit1, 0, 1, 1, 2);
    pola->addWidget(Label2, 1, 0);
    pola->addWidget(Edit2, 1, 1, 1, 2);
    pola->addWidget(Label4, 2, 0);
    pola->addWidget(Edit3, 2, 1, 1, 2);
    pola->addWidget(Label3, 3, 0);
    pola->addWidget(SpeedButton1, 3, 1);
    pola->addWidget(Label5, 3, 2);
    pola->addWidget(Label6, 4, 0);
    pola->addWidget(Edit4, 4, 1, 1, 2);
    pola->setColumnStretch(2, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button1);
    przyciski->addWidget(BitBtn1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Memo2);
    uklad->addLayout(pola);
    uklad->addWidget(Memo1, 1);
    uklad->addLayout(przyciski);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // reject() ends in done(), so Cancel stops a running send too.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm46::~TForm46()
{
    // Joins the worker while the form's members still exist; its closures hold `this`.
    praca_.Zatrzymaj();
    // Another instance may be the registered one, so the pointer is cleared just for its own form.
    if (Form46 == this) Form46 = nullptr;
}

bool TForm46::CzyJestPolaczenie()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        // Says that a network link is there, not that the mail server can be reached.
        if ((f & QNetworkInterface::IsUp) && (f & QNetworkInterface::IsRunning) && !(f & QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void TForm46::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs from the event loop once the showing is done; the form may have been closed by then,
    // hence the check.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) FormActivate();
    });
}

void TForm46::FormActivate() { Nakladka(false); }
void TForm46::FormClose() { Nakladka(true); }

void TForm46::done(int r)
{
    // Closing the form stops a send.
    praca_.Anuluj();
    // A cancelled run never calls its closing callback, so the button has to be enabled here or
    // the form would reopen with it disabled.
    Button1->setEnabled(true);
    FormClose();
    QDialog::done(r);
}

void TForm46::SpeedButton1Click() { WybierzZalacznik(); }

void TForm46::WybierzZalacznik()
{
    const QString plik = QFileDialog::getOpenFileName(this, QString(), QString(), QString(), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // A cancelled file dialog gives an empty path, and the earlier attachment stays.
    if (!plik.isEmpty()) Label5->setText(plik);
}

void TForm46::Button1Click()
{
    if (praca_.Trwa()) return;
    // An unset function counts as no connection.
    if (!Polaczenie || !Polaczenie()) {
        Komunikat(QStringLiteral("VY GRAF INFO"), L(296));
        return;
    }
    // Checked in this order, and the first empty field ends the click with its message. The text
    // is not trimmed, so a space counts as filled; the message body and the attachment may be
    // empty.
    const struct {
        QLineEdit* pole;
        QString tekst;
        bool zwykly;
    } pola[] = {{Edit1, L(297), false}, {Edit2, L(1419), false}, {Edit3, L(301), false}, {Edit4, L(1422), true}};
    for (const auto& p : pola) {
        if (!p.pole->text().isEmpty()) continue;
        Komunikat(p.zwykly ? QString() : QStringLiteral("VY GRAF INFO"), p.tekst);
        return;
    }
    TZgloszenie z;
    z.email = Edit3->text();
    z.temat = Edit4->text();
    // The contact lines take the e-mail before the phone, unlike the order on the form. The
    // arguments are all strings, so a swap would still compile.
    z.tresc = TrescZgloszenia(Memo1->toPlainText(),
                              LinieKontaktowe(core::CzyPolski(), Edit1->text(), Edit3->text(), Edit2->text()));
    z.zalacznik = Label5->text();
    const TUstawieniaPoczty u = UstawieniaPoczty ? UstawieniaPoczty() : TUstawieniaPoczty{};
    // The text with the user's contact data lives only in a private folder, and
    // only for the send.
    std::shared_ptr<QTemporaryDir> folder = platform::NowyFolderTymczasowy(QStringLiteral("vy-graf-mail-"));
    // The send receives the text in `z`, not the path of this file, so a missing folder does not
    // stop it.
    if (folder) ZapiszTrescMaila(folder->filePath(QStringLiteral("mail.txt")), z.tresc);
    // Shared by the worker, which fills it, and the callback, which reads it, so it lives as long
    // as either needs it.
    auto wynik = std::make_shared<platform::net::Wynik>();
    Button1->setEnabled(false);
    praca_.Uruchom(
        this, [u, z, wynik](const std::atomic_bool& anuluj) { *wynik = WyslijZgloszenie(u, z, &anuluj); },
        [this, wynik, folder]() mutable {
            // Lets go of the folder before the message box, which would otherwise hold it until
            // the user answers. When the send is stopped this callback does not run, and the
            // folder goes with the closures that hold it.
            folder.reset();
            Button1->setEnabled(true);
            if (wynik->Udane()) Komunikat(QString(), L(1420));
            else Komunikat(QString(), L(1421) + wynik->opis);
        });
}

}  // namespace shell
