#pragma once
// The simulator settings window: a colour panel and a coloured line for each of
// the 44 result series, in the charts' groups, and the general settings that
// derive room geometry and add thermal bridges (read by the room window and
// the run, stored in the project file).
#include <QColor>
#include <QDialog>
#include <QLabel>

#include <functional>
#include <optional>

namespace simulation {

// A colour panel: a filled rectangle with a caption, clicked to change its colour.
class TPanel56 : public QLabel {
    Q_OBJECT
public:
    explicit TPanel56(QWidget* parent = nullptr);
    QColor Color() const { return FKolor; }
    void SetColor(const QColor& kolor);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor FKolor;
};

class TForm56 : public QDialog {
    Q_OBJECT
public:
    explicit TForm56(QWidget* parent = nullptr);
    ~TForm56() override;

    // Every panel's click chooses its colour; the lines take the panels' colours.
    void FormCreate();
    // Sender a panel: the colour dialog, preset with its colour; a confirmed
    // colour goes at once to the panel and to the line of the panel's number.
    void WybierzKolorPanelu56(QObject* Sender);
    // Each line label takes its panel's colour.
    void UpdateLabelsColors();
    void BitBtn1Click();

    TPanel56* Panel(int nr) const;     // Panel1..Panel44, else none
    QLabel* LabelLinii(int nr) const;  // Label1..Label44, else none

    // The colour dialog (tests replace it): the chosen colour, none when cancelled.
    static std::function<std::optional<QColor>(const QColor& poczatkowy, QWidget* rodzic)> WybierzKolor56;
};
extern TForm56* Form56;

}  // namespace simulation
