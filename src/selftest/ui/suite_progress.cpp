// A non-modal progress window for a suite that runs on the UI thread: each
// step updates the window and handles the pending events, which is where a
// Cancel click arrives.
#include "selftest/ui/suite_progress.h"

#include "assistant/language.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace selftest {

TOknoPostepuZestawu::TOknoPostepuZestawu(QWidget* rodzic, const QString& tytul)
    : okno_(new QProgressDialog(rodzic))
{
    okno_->setObjectName(QStringLiteral("PostepZestawu"));
    okno_->setWindowTitle(tytul);
    okno_->setWindowModality(Qt::NonModal);
    okno_->setCancelButtonText(assistant::WybierzTekstJezyka(QStringLiteral("Anuluj"), QStringLiteral("Cancel")));
    okno_->setAutoClose(false);
    okno_->setAutoReset(false);
    okno_->setMinimumDuration(0);
    okno_->setRange(0, 1);
    okno_->setValue(0);
    okno_->show();
}

TOknoPostepuZestawu::~TOknoPostepuZestawu() { delete okno_; }

TPostepZestawu TOknoPostepuZestawu::Postep()
{
    QProgressDialog* okno = okno_;
    return [okno](int i, int n) {
        okno->setMaximum(n);
        okno->setValue(i);
        okno->setLabelText(Liczba(i) + QStringLiteral(" / ") + Liczba(n));
        QCoreApplication::processEvents();
        return !okno->wasCanceled();
    };
}

}  // namespace selftest
