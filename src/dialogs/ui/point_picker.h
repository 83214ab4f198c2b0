#pragma once
// The point picker "LISTA PUNKTÓW": lists the names of the chart's points (the
// chart's redraw keeps ListBox1 equal to the current points) and writes the
// picked name into the field of the asking dialog that the picker mode and the
// raised slot flags address (dialogs/point_picker_state.h). Writing the field
// runs its change handler, so the asking dialog recomputes at once.
#include <QDialog>

class QListWidget;
class QPushButton;

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);
    ~TForm31() override;

    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // "WCZYTAJ PUNKT"
    QPushButton* BitBtn2;  // "ANULUJ"

    // Shows the picker modally; returns when it closes.
    void Pokaz();

    // Pick: the selected row's name into the addressed fields, then close. With
    // no row selected nothing is written and the picker stays open.
    void BitBtn1Click();
    // Closes without writing.
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool otwarty_ = false;
};

extern TForm31* Form31;
