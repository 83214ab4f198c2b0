#pragma once
// The point picker window: lists the names of the chart's points so that a
// dialog field can take one of them. The chart's redraw keeps ListBox1 equal to
// the current points.
#include <QWidget>

class QListWidget;

class TForm31 : public QWidget {
    Q_OBJECT
public:
    explicit TForm31(QWidget* parent = nullptr);
    ~TForm31() override;

    QListWidget* ListBox1;
};

extern TForm31* Form31;
