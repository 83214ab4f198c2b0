#pragma once
// Cooling by SHR window.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class QLineEdit;

class TForm39 : public QDialog {
    Q_OBJECT
public:
    explicit TForm39(QWidget* parent = nullptr);
    ~TForm39() override;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
};

extern TForm39* Form39;
