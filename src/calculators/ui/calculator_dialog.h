#pragma once
// The frame every calculator window shares: Qt's show, paint and close events
// arrive as the window's own FormActivate, FormPaint and FormClose steps, and a
// wheel turn over the inputs reaches FormMouseWheel, which scrolls the window's
// input box by a third of the wheel's delta unless the window says otherwise.
#include <QDialog>

class QScrollArea;

namespace calculators {

// The calculators' look: a white background and the Tahoma of the font table.
void BialeOkno(QWidget* okno);

class OknoKalkulatora : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    Q_INVOKABLE virtual void FormActivate() {}
    virtual void FormClose() {}
    virtual void FormPaint() {}
    virtual void FormMouseWheel(int delta);

protected:
    // Wheel turns over the box's viewport scroll it.
    void PrzewijajKolkiem(QScrollArea* pudelko);
    // Wheel turns anywhere in the window (over its own area and over every
    // child that exists now) scroll the box: for windows whose inputs would
    // otherwise swallow the wheel.
    void PrzewijajKolkiemWszedzie(QScrollArea* pudelko);

    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void done(int r) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QScrollArea* pudelko_ = nullptr;
    bool wszedzie_ = false;
};

}  // namespace calculators
