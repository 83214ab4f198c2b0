// The modal-window guard: finds a visible message box or file dialog first
// (the windows the original found by their system dialog class), else the
// application's modal window, and closes it, keeping the window's identity in
// a guarded pointer so that one window counts once however long it stays.
#include "selftest/ui/modal_guard.h"

#include "selftest/batch_mode.h"
#include "selftest/report.h"
#include "selftest/test_trace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace selftest {

namespace {

struct TStanStraznika {
    int Zablokowane = 0;
    int Zamkniecia = 0;
    QPointer<QWidget> Ostatnie;
    QStringList Linie;
};

TStanStraznika& Stan()
{
    static TStanStraznika s;
    return s;
}

// A visible top-level message box or file dialog: what waits for a person's
// click the way a system dialog does.
QWidget* OknoDialogowe()
{
    const QWidgetList okna = QApplication::topLevelWidgets();
    for (QWidget* w : okna)
        if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w))) return w;
    return nullptr;
}

// Ends the box as Escape would: its escape button, else the Escape key (a box
// picks its own escape button), else a rejection. close() is no use: a box
// without an escape button ignores it.
void ZamknijJakEscape(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* b = box->escapeButton()) {
            b->click();
            return;
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &escape);
        if (!box->isVisible()) return;
    }
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
}

QString TekstyEtykiet(QWidget* w)
{
    QStringList teksty;
    const QList<QLabel*> etykiety = w->findChildren<QLabel*>();
    for (const QLabel* l : etykiety) {
        const QString t = l->text().trimmed();
        if (!t.isEmpty()) teksty << t;
    }
    return teksty.join(QStringLiteral(" / "));
}

void Zapamietaj(const QString& linia, const QString& slad)
{
    TStanStraznika& s = Stan();
    ++s.Zablokowane;
    s.Linie << linia;
    ZapiszSladTestu(QStringLiteral("BATCH: ") + linia + slad);
}

}  // namespace

void ResetujStraznika() { Stan() = TStanStraznika{}; }

void TikStraznikaModalnego(QWidget* glowne)
{
    if (!TrybWsadowy) return;
    TStanStraznika& s = Stan();
    if (QWidget* okno = OknoDialogowe()) {
        ++s.Zamkniecia;
        if (okno != s.Ostatnie) {
            s.Ostatnie = okno;
            Zapamietaj(QStringLiteral("[BLAD] systemowe okno dialogowe: \"") + okno->windowTitle().left(255).trimmed() +
                           QStringLiteral("\" (Zapisz/Otworz/MessageBox) - czeka na czlowieka, ktorego nie ma"),
                       QStringLiteral(" - zamykam"));
        }
        ZamknijJakEscape(okno);
        return;
    }
    QWidget* okno = QApplication::activeModalWidget();
    if (!okno || okno == glowne) {
        s.Ostatnie = nullptr;
        return;
    }
    ++s.Zamkniecia;
    if (okno != s.Ostatnie) {
        s.Ostatnie = okno;
        QString linia = QStringLiteral("[BLAD] okno modalne: klasa=") + QString::fromLatin1(okno->metaObject()->className()) +
                        QStringLiteral(" tytul=\"") + okno->windowTitle().trimmed() + u'"';
        const QString tresc = TekstyEtykiet(okno);
        if (!tresc.isEmpty()) linia += QStringLiteral(" tresc=\"") + tresc.left(200) + u'"';
        Zapamietaj(linia, QStringLiteral(" - zamykam, zeby przebieg szedl dalej"));
    }
    if (auto* d = qobject_cast<QDialog*>(okno)) d->reject();
    else okno->close();
}

int OknaZablokowane() { return Stan().Zablokowane; }

int ZamknieciaStraznika() { return Stan().Zamkniecia; }

const QStringList& LinieStraznika() { return Stan().Linie; }

QStringList RaportStraznika()
{
    const TStanStraznika& s = Stan();
    QStringList linie{QStringLiteral("=== STRAZNIK OKIEN MODALNYCH W TRYBIE WSADOWYM ===")};
    if (s.Zablokowane == 0) {
        linie << QStringLiteral("WYNIK: 0 okien modalnych - zaden test nie probowal zapytac czlowieka");
    } else {
        linie << QStringLiteral("WYNIK: ") + Liczba(s.Zablokowane) +
                     QStringLiteral(" okien modalnych ZABLOKOWALOBY przebieg (zamkniete przez straznika)")
              << QStringLiteral("Kazde z nich to BLAD TESTU: procedura klikniecia zadala odpowiedzi,")
              << QStringLiteral("ktorej w trybie wsadowym nie ma komu udzielic. Albo test ma ustawic")
              << QStringLiteral("stan tak, zeby okno nie mialo powodu wyskoczyc, albo kod ma w trybie")
              << QStringLiteral("wsadowym meldowac zamiast pytac.")
              << QStringLiteral("Zamkniec wykonanych: ") + Liczba(s.Zamkniecia) +
                     QStringLiteral(" (jedno okno bywa zamykane przez kilka tikow po 250 ms).");
        linie << s.Linie;
    }
    return linie;
}

}  // namespace selftest
