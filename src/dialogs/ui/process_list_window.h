#pragma once
// Process list window.
// Created hidden at start-up; its controls are built here so that other
// windows can reach them by name before the window is first shown.
#include <QDialog>

class QListWidget;

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget* parent = nullptr);
    ~TForm32() override;

    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QListWidget* CheckListBox1;
};

extern TForm32* Form32;
