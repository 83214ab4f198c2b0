#pragma once
// Mixing point window.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class QLineEdit;

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    QLineEdit* Edit2;
    QLineEdit* Edit3;
};

extern TForm10* Form10;
