#pragma once
// Process definition window: a process between two chart points and its air flow.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class QLineEdit;

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget* parent = nullptr);
    ~TForm30() override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
};

extern TForm30* Form30;
