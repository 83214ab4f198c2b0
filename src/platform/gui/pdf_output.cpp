// PDF output of the reports: QPdfWriter at 600 dpi over a QSaveFile; the file
// appears under its name only when the job is finished, an aborted job leaves
// whatever was there before.
#include "platform/gui/pdf_output.h"
#include "platform/save_file.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace platform {

namespace {

class TPlikPdf : public TPowierzchniaRaportu {
public:
    TPlikPdf(const QString& plik) : plik_(plik) {}

    bool Otworz(const QString& tytul, bool poziomo, QString* blad)
    {
        if (!plik_.open(QIODevice::WriteOnly)) {
            if (blad) *blad = plik_.errorString();
            return false;
        }
        pisarz_ = std::make_unique<QPdfWriter>(&plik_);
        pisarz_->setResolution(kDpiPdf);
        pisarz_->setTitle(tytul);
        pisarz_->setCreator(QStringLiteral("VY GRAF"));
        pisarz_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                           poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                           QMarginsF(0, 0, 0, 0)));
        return true;
    }

    QPaintDevice* Urzadzenie() override { return pisarz_.get(); }
    void NowaStrona() override { pisarz_->newPage(); }

    bool Zakoncz(QString* blad) override
    {
        pisarz_.reset();
        if (platform::CommitSaveFile(plik_)) return true;
        if (blad) *blad = plik_.errorString();
        return false;
    }

    void Przerwij() override
    {
        pisarz_.reset();
        plik_.cancelWriting();
        plik_.commit();  // with the write cancelled this only removes the temporary file
    }

private:
    QSaveFile plik_;
    std::unique_ptr<QPdfWriter> pisarz_;
};

}  // namespace

std::unique_ptr<TPowierzchniaRaportu> OtworzPlikPdf(const QString& plik, const QString& tytul, bool poziomo,
                                                    QString* blad)
{
    auto p = std::make_unique<TPlikPdf>(plik);
    if (!p->Otworz(tytul, poziomo, blad)) return nullptr;
    return p;
}

}  // namespace platform
