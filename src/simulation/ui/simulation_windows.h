#pragma once
// Windows of the room simulation workbench that start-up creates; empty
// until the workbench is built.
#include <QDialog>

namespace simulation {

// Room simulation.
class TForm47 : public QDialog {
    Q_OBJECT
public:
    explicit TForm47(QWidget* parent = nullptr);
    ~TForm47() override;
};
extern TForm47* Form47;

// Room simulation.
class TForm48 : public QDialog {
    Q_OBJECT
public:
    explicit TForm48(QWidget* parent = nullptr);
    ~TForm48() override;
};
extern TForm48* Form48;

// Room overpressure simulation.
class TForm49 : public QDialog {
    Q_OBJECT
public:
    explicit TForm49(QWidget* parent = nullptr);
    ~TForm49() override;
};
extern TForm49* Form49;

// Room CO2 simulation.
class TForm50 : public QDialog {
    Q_OBJECT
public:
    explicit TForm50(QWidget* parent = nullptr);
    ~TForm50() override;
};
extern TForm50* Form50;

// Hourly profiles.
class TForm52 : public QDialog {
    Q_OBJECT
public:
    explicit TForm52(QWidget* parent = nullptr);
    ~TForm52() override;
};
extern TForm52* Form52;

// Time variables of the CO2 simulation.
class TForm53 : public QDialog {
    Q_OBJECT
public:
    explicit TForm53(QWidget* parent = nullptr);
    ~TForm53() override;
};
extern TForm53* Form53;

// Wall definition.
class TForm55 : public QDialog {
    Q_OBJECT
public:
    explicit TForm55(QWidget* parent = nullptr);
    ~TForm55() override;
};
extern TForm55* Form55;

// Simulator settings.
class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(QWidget* parent = nullptr);
    ~TForm56() override;
};
extern TForm56* Form56;

}  // namespace simulation
