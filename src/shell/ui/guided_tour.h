#pragma once
// The guided tour of a window: an information panel with the sun mascot, a
// title, a text, a step counter, a do-not-show-again box and Skip / Back /
// Next, placed beside the controls a step explains, which a pulsing frame of
// four mouse-transparent bars outlines. The frame and the panel glide to a new
// place over 14 ticks of a 25 ms timer. The window gives its step table, its
// layout numbers and its named handlers; the tour holds the rest.
#include <QColor>
#include <QFrame>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;

// A panel that lets mouse input pass through (tour frames, crosshair lines);
// the main window's colour theme leaves it its own colour.
class TLiniaCelownika : public QFrame {
    Q_OBJECT
public:
    explicit TLiniaCelownika(QWidget* parent = nullptr);
};

namespace shell {

// One step of a window's table.
struct TKrokPrzewodnika {
    int Tytul = 0;                // the title's language line
    QList<int> Tekst;             // the text's language lines, joined by CR; 0 an empty line
    QString Tresc;                // without lines: the text itself, a CR breaking a line
    QWidget* Cel = nullptr;       // none: no frame, the panel centred
    QList<QWidget*> Dodatkowe;    // enclosed by the frame too while visible
    QWidget* Drugi = nullptr;     // the second frame's target; none: hidden
    QRect DrugiObszar;            // without a visible second target: this area (the area's
                                  // coordinates) in the second frame, 6 px wider; empty: hidden
    bool Wysrodkuj = false;       // the panel centred although the target is framed
    int LiniaDalej = 2729;        // Next's caption line and width before the last step
    int SzerokoscDalej = 120;
};

// What differs from window to window.
struct TUkladPrzewodnika {
    int Kroki = 7;                // steps; the last one closes and has no counter
    int LiniaNiePokazuj = 2734;   // the check box's language line
    int Szerokosc = 560;          // the panel's width [px]
    int GoraLicznika = 16;        // the counter's top [px]
    int DodatekWysokosci = 58;    // panel height = check box bottom + this [px]
    QColor KolorObwodki{255, 168, 40};
    QColor KolorTla;              // the panel's; invalid: the desktop's hint colour
    QColor KolorTekstu{Qt::black};   // title, text and check box
    QColor KolorLicznika{0x80, 0x80, 0x80};
    QString Przedrostek;          // objectNames of the tour's controls begin with it
    bool ObokRamki = false;       // the panel beside the whole frame, not the main target alone
    bool ObokDrugiego = false;    // ... and beside a visible second target too
    bool ZaRozmiarem = true;      // a resized area sends a shown panel to its new place
    // The captions' and the lines' text; none: the language table's line.
    std::function<QString(int linia)> Linia;
};

class TPrzewodnik : public QObject {
public:
    // `obszar` holds the panels and gives the client coordinates; `krok`
    // returns step n of the table (1..Kroki).
    TPrzewodnik(QWidget* obszar, TUkladPrzewodnika uklad, std::function<TKrokPrzewodnika(int)> krok);

    // The window's named handlers, connected to the buttons, the box and the
    // timer by Zbuduj. Unset ones fall back to the tour's own routines.
    std::function<void()> NaDalej, NaWstecz, NaPomin, NaChk, NaTakt;
    // The window's switch: true keeps the tour from starting by itself.
    std::function<bool()> CzyNiePokazywac;
    // The window's scroll box: each step scrolls its target into view up and
    // down, and the end of the tour puts the box back where the tour found it.
    void UstawPrzewijanie(QScrollArea* przewijany);

    // The window's key handler sees every key pressed anywhere in the window
    // before the control that has the focus; true consumes the key.
    void PodepnijKlawisze(QWidget* okno, std::function<bool(int klawisz)> naKlawisz);
    // The window's show handler, called on every showing of `okno`.
    void PodepnijPokazanie(QWidget* okno, std::function<void()> naPokazanie);

    // The layout, for what changes between steps (the colours of a theme).
    TUkladPrzewodnika& Uklad() { return uklad_; }

    // The controls, once; nothing when they exist.
    void Zbuduj();
    void PokazKrok(int n);
    void Zamknij();
    void Takt();
    // Next (the last step closes), Back (not before step 1).
    void Dalej();
    void Wstecz();
    // F1 and F11 start the tour at step 1, Esc ends a running tour; true for
    // a consumed key.
    bool Klawisz(int klawisz);

    int Krok() const { return krok_; }
    QFrame* Panel() const { return panel_; }
    QFrame* Cien() const { return cien_; }
    QLabel* Tytul() const { return tytul_; }
    QLabel* Maskotka() const { return maskotka_; }
    QLabel* Licznik() const { return licznik_; }
    QLabel* Tekst() const { return tekst_; }
    QCheckBox* Chk() const { return chk_; }
    QPushButton* BtnPomin() const { return pomin_; }
    QPushButton* BtnWstecz() const { return wstecz_; }
    QPushButton* BtnDalej() const { return dalej_; }
    QTimer* Timer() const { return timer_; }
    const std::array<QFrame*, 4>& Ramka() const { return ramka_; }
    const std::array<QFrame*, 4>& RamkaDruga() const { return ramkaDruga_; }
    bool RamkaPokazana() const { return ramkaPokazana_; }
    // The rectangle the frame's bars stand on now, in `obszar`'s coordinates.
    QRect ProstokatRamki() const { return ramkaBiezaca_; }
    QPoint CelPanelu() const { return panelCel_; }
    int TaktLicznik() const { return takt_; }
    // Where the pulse counter stands; the next tick counts on from it.
    void UstawPuls(int licznik) { puls_ = licznik; }

    // The routines every window's tour shares, kept apart for their tests.
    // The panel's place beside a visible target (its rectangle without the
    // 6-px margin), or centred without one, clamped 8 px inside the area.
    static QPoint MiejscePanelu(const QRect* cel, QSize panel, QSize obszar);
    // Glide `licznik` of 14: each edge start + (target - start)·(3 - 2s)·s²,
    // s = licznik / 14, rounded half to even.
    static int Posrednio(int start, int cel, int licznik);
    // The frame's colour after the pulse counter reached `licznik`.
    static QColor KolorPulsu(int licznik);
    // A target that exists, is not hidden and whose parents show it.
    static bool Widoczny(const QWidget* w);

private:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    QRect ProstokatCelu(QWidget* w) const;   // grown by 6 px, in the area's coordinates
    QRect ProstokatKroku() const;            // the target united with its visible extras
    void UlozRamke(const std::array<QFrame*, 4>& ramka, const QRect& r);
    void UstawRamke();
    void UstawRamkeDruga();
    void UstawPanel();
    void Pokoloruj();
    void ZawszeNaWierzchu();
    QString Linia(int n) const;

    QPointer<QWidget> obszar_;
    TUkladPrzewodnika uklad_;
    std::function<TKrokPrzewodnika(int)> tabela_;
    TKrokPrzewodnika biezacy_;

    QPointer<QScrollArea> przewijany_;
    QPoint widokPrzed_;   // the scroll box's bars when the tour started
    QPointer<QWidget> oknoKlawiszy_, oknoPokazania_;
    std::function<bool(int)> naKlawisz_;
    std::function<void()> naPokazanie_;

    QFrame* panel_ = nullptr;
    QFrame* cien_ = nullptr;
    QLabel *tytul_ = nullptr, *maskotka_ = nullptr, *licznik_ = nullptr, *tekst_ = nullptr;
    QCheckBox* chk_ = nullptr;
    QPushButton *pomin_ = nullptr, *wstecz_ = nullptr, *dalej_ = nullptr;
    QTimer* timer_ = nullptr;
    std::array<QFrame*, 4> ramka_{}, ramkaDruga_{};

    int krok_ = 0;
    int takt_ = 0, ozywienie_ = 0, puls_ = 0;
    bool koncowy_ = false;
    bool ramkaPokazana_ = false;
    QRect ramkaBiezaca_, ramkaStart_, ramkaCel_;
    int licznikRamki_ = 14;
    QPoint panelStart_, panelCel_;
    int licznikPanelu_ = 14;
};

}  // namespace shell
