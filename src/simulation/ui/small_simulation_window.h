#pragma once
// What the CO2 and overpressure windows share: the manual button, pictures
// kept sharp on activation and paint, time charts titled by the relabelling,
// and a run in slices that ends when the window hides.
#include <QDialog>

#include <functional>

class QColor;
class QCustomPlot;

namespace simulation {

class BiegWPlastrach;

class OknoMalejSymulacji : public QDialog {
    Q_OBJECT
public:
    explicit OknoMalejSymulacji(QWidget* parent = nullptr);
    ~OknoMalejSymulacji() override;

    // PODSTAWY TEORETYCZNE: the simulations' manual in the interface language.
    void BitBtn1Click();
    Q_INVOKABLE void FormActivate();
    bool RunTrwa() const;
    // Made by the window once its progress bar and START exist.
    BiegWPlastrach* Bieg = nullptr;
    // Opens the manual (tests replace it).
    static std::function<void(const QString& plik)> OtworzPodrecznikFEM;

    template <class T = QWidget>
    T* K(const char* nazwa) const { return findChild<T*>(QString::fromLatin1(nazwa)); }

protected:
    // A chart with its title in a row above the plot (kept as the property the
    // relabelling sets), t [s] along the bottom and `osLewa` up the left.
    QCustomPlot* NowyWykresCzasu(const char* nazwa, const QString& tytul, const QString& osLewa);
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace simulation
