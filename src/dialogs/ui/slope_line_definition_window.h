#pragma once
// Slope-line definition window.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class QLineEdit;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
};

extern TForm3* Form3;
