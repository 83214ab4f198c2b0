#pragma once
// The point data dialog. For now it only exists so that other windows can look
// its components up by name (the main window's zone toolbox falls back on it
// for its delete button).
#include <QDialog>

class TForm29 : public QDialog {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);
    ~TForm29() override;

    // The child component with this object name, or nullptr.
    QObject* FindComponent(const QString& nazwa) const;
};

extern TForm29* Form29;
