#pragma once
// The assistant on the main window: the sun mascot and the chat window it
// opens (title, chat log, edit box, voice, picture, auto-hide and close
// buttons, resize grip, copy menu), their layout on both sides of the mascot,
// the window's place and size with their settings, and the mouse work that
// moves and resizes them. Built once on the main window; the main window hands
// its own parts in through THakiPaneluAsystenta.
#include "assistant/mascot_timer.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;
class QWidget;

namespace assistant {

// What the panel needs of the main window.
struct THakiPaneluAsystenta {
    // The client area the mascot and the chat window live on (their parent).
    QWidget* klient = nullptr;
    // The point-definition group's rectangle in the client area; empty while hidden.
    std::function<QRect()> grupaPunktow;
    // A key in the edit box (TForm25.AsystentEditKeyDown): true when used.
    std::function<bool(int klawisz, Qt::KeyboardModifiers)> klawiszEdycji;
    // An item of the copy menu (TForm25.AsystentMenuKlik).
    std::function<void(QObject* sender)> menuKlik;
    // The microphone, speech and picture buttons.
    std::function<void()> mikrofon, mowa, obraz;
    // The cursor (global position) is over the chart image.
    std::function<bool(QPoint)> nadWykresem;
    // The rest of the panel builder's steps that belong to the main window
    // (the settings dialog's check box, the toolbar buttons).
    std::function<void()> poZbudowaniu;
};
extern THakiPaneluAsystenta HakiPaneluAsystenta;

// Panel limits and defaults [px].
inline constexpr int kSzerokoscCzatu = 380, kWysokoscCzatu = 384;
inline constexpr int kMinSzerokosc = 260, kMaxSzerokosc = 1200;
inline constexpr int kMinWysokosc = 180, kMaxWysokosc = 900;

// Panel state.
extern int SzerokoscCzatu;          // W [px]
extern int WysokoscCzatu;           // H [px]
// (PozycjaWlasna, CzatPrzypiety, CzatOtwartyNaStale and LicznikOddalenia are
// shared with the assistant's timer: mascot_timer.h.)
extern bool CzatPoLewej;            // the window stands left of the mascot
extern bool PierwszyStartAsystenta; // "ASYSTENT_BYL" was missing
extern bool PowitaniePokazane;      // the welcome answer of this run was given

class TPanelAsystenta : public QObject {
    Q_OBJECT
public:
    explicit TPanelAsystenta(QWidget* klient);

    QWidget* klient;
    QLabel* AsystentMaskotka = nullptr;
    QFrame* AsystentPanel = nullptr;
    QToolButton* AsystentZamknij = nullptr;
    QToolButton* AsystentPin = nullptr;
    QToolButton* AsystentMik = nullptr;
    QToolButton* PrzyciskMowy = nullptr;
    QToolButton* AsystentObraz = nullptr;
    QLabel* AsystentTytul = nullptr;
    QTextEdit* AsystentCzat = nullptr;
    QPlainTextEdit* AsystentEdit = nullptr;
    QLabel* AsystentUchwyt = nullptr;
    QMenu* AsystentMenu = nullptr;
    // The control the copy menu was last opened on.
    QWidget* KontrolkaMenu = nullptr;

    // Mouse on the mascot, at points inside the image.
    void AsystentMouseDown(QPoint p);
    void AsystentMouseMove(QPoint p);
    void AsystentMouseUp();
    void AsystentMouseEnter();
    // Mouse on the chat window, at points relative to the panel.
    void AsystentPanelMouseDown(QPoint p);
    void AsystentPanelMouseMove(QPoint p, bool przycisk);
    void AsystentPanelMouseUp();
    void AsystentZamknijClick();
    void AsystentPinClick();
    bool CzyCiagnieMaskote() const { return ciagnieMaskote_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Drag state: the mascot (moved flag, press point), the panel's move and
    // resize, the last mouse point in client coordinates.
    bool ciagnieMaskote_ = false, przesunietoMaskote_ = false;
    QPoint punktMaskoty_;
    bool przesuwaPanel_ = false, zmieniaRozmiar_ = false;
    QPoint ostatni_;
    QPoint WKliencie(QObject* zrodlo, QPoint p) const;
};

// The panel, or nullptr before it is built.
TPanelAsystenta* PanelAsystenta();

// Builds the mascot and the chat window once (the first activation).
void ZbudujPanelAsystenta();
// Drops the panel (the main window that held it is gone).
void ZapomnijPanelAsystenta();
// Shows or hides the mascot; hiding also hides the chat window.
void UstawWidocznoscAsystenta(bool pokaz);
bool CzyAsystentWidoczny();
// A caller keeps the chat window open (true) or lets it go unless pinned.
void UstawWidocznoscMaskotki(bool pokaz);
// The mascot image (nullptr before the panel exists).
QLabel* PodajObrazMaskotki();
// Opens the chat window.
void PokazOknoCzatu();
// The edit box is the main window's active control / and holds non-blank
// text / and is blank.
bool CzyPoleCzatuAktywne();
bool CzyPoleCzatuMaTekst();
bool CzyPustePoleCzatuMaFokus();
// The auto-hide button's double-chevron glyph in the theme's colour.
void RysujGlifAutoukrywaniaAsystenta();

// Settings under "Software\VY GRAF": the window and mascot values, the first
// run, and the model keys' values.
void WczytajUstawieniaAsystenta();
void ZapiszPolozenieAsystenta();
// Layout of the chat window's controls for W × H and the side of the mascot.
void RozmiescOknoCzatu();
// Places the chat window beside the mascot, inside the client area.
void UstawPolozenieOknaCzatu();
void UstawKoloryCzatu();

// W and H kept within their limits for a client area (the upper limit first,
// so the minimum wins on a small client).
int OgraniczSzerokosc(int w, int szerokoscKlienta);
int OgraniczWysokosc(int h, int wysokoscKlienta);

}  // namespace assistant
