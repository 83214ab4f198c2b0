#pragma once
// Point library window.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;
};

extern TForm5* Form5;
