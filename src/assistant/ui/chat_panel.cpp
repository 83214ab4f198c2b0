// The assistant's mascot and chat window on the main window: built once, laid
// out for W × H on the mascot's left or right, placed inside the client area,
// moved and resized by the mouse, with its place and size kept as settings.
#include "assistant/ui/chat_panel.h"

#include "assistant/ui/mascot_bubble.h"

#include "assistant/language.h"
#include "assistant/mascot.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "chart/theme.h"
#include "platform/gui/font_table.h"
#include "platform/program_settings.h"
#include "platform/settings_store.h"
#include "selftest/batch_mode.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace assistant {

// The code builds the mascot and the chat window as children of the client widget and keeps one
// TPanelAsystenta object that holds them and filters their events. ZbudujPanelAsystenta needs the
// client hook set first; it loads the settings, creates the controls, lays them out and starts the
// timer. Mouse events change the shared size and place, UstawPolozenieOknaCzatu picks the side and
// RozmiescOknoCzatu arranges the controls for it. The functions that need the panel look it up
// through Panel() and do nothing to it while it is not built. ZapomnijPanelAsystenta takes
// everything down again.
THakiPaneluAsystenta HakiPaneluAsystenta;

// The wanted window size in pixels, shared by loading, saving, layout and resizing. The panel
// takes it over only when RozmiescOknoCzatu or UstawPolozenieOknaCzatu runs, so a change here
// needs one of them afterwards.
int SzerokoscCzatu = kSzerokoscCzatu;
int WysokoscCzatu = kWysokoscCzatu;
// True while the window stands left of the mascot. UstawPolozenieOknaCzatu decides it; the layout,
// the grip's corner and the direction of a resize follow it, so they must agree on this one value.
bool CzatPoLewej = true;
// Set by WczytajUstawieniaAsystenta when the settings hold no ASYSTENT_BYL mark; it makes the
// build open the chat window by itself.
bool PierwszyStartAsystenta = false;
bool PowitaniePokazane = false;

namespace {

// A program started for its unattended self-test (from its first moment, before
// the run itself begins) leaves the user's settings as they were.
bool BezZapisuUstawien() { return selftest::TrybWsadowy || selftest::CzyTrybTestowy(); }

const QString kKlucz = QStringLiteral("Software\\VY GRAF");
constexpr int kMargines = 8;     // between the window, the mascot and the client's edges [px]
constexpr int kRozmiarMaskotki = 52;
constexpr int kRogUchwytu = 22;  // the grip corner that starts a resize [px]
constexpr int kPasekTytulu = 28; // the top strip that moves the window [px]

// The QPointer turns null by itself when the object is destroyed together with the client, its
// parent, so later calls see no panel instead of a dangling pointer.
QPointer<TPanelAsystenta>& Panel()
{
    static QPointer<TPanelAsystenta> p;
    return p;
}
// Kept apart from the panel so that it can be set before the panel is built; the build then
// applies it.
bool widoczny = true;  // the assistant shown (the settings dialog's check box)

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

QFont Czcionka(const char* nazwa, int pt, bool gruba = false)
{
    QFont f(platform::RodzinaCzcionki(QString::fromLatin1(nazwa)));
    f.setPointSize(pt);
    f.setBold(gruba);
    return f;
}

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setAutoRaise(true);  // flat
    // A click on a button leaves the keyboard focus where it was, so the user can go on typing in
    // the edit field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A stored integer value; `domyslna` when it is missing or not a number.
int Liczba(const platform::SettingsStore& r, const char* nazwa, int domyslna)
{
    const auto v = r.ReadInteger(QString::fromLatin1(nazwa));
    return v ? *v : domyslna;
}

QString TekstPowitania()
{
    const QString imie = PodajImieUzytkownika();
    // The comma belongs to the name, so a greeting without a name has no stray comma before the
    // exclamation mark.
    const QString czescImienia = imie.isEmpty() ? QString() : QStringLiteral(", ") + imie;
    QString adres = platform::UstawienieProgramu(QStringLiteral("ADRESWSPARCIA"));
    if (adres.isEmpty()) adres = platform::AdresWwwProgramu();
    return WybierzTekstJezyka(
        QStringLiteral("Czesc") + czescImienia +
            QStringLiteral("! Jestem asystentem AI VY-GRAF. Pisz do mnie (albo mow - przycisk mikrofonu) "
                           "zwyklym, swobodnym jezykiem - zrozumiem i wykonam. Pamietaj tylko, ze moge sie mylic: przyjmuje takze "
                           "dlugie, zlozone polecenia, ale te KROTSZE interpretuje pewniej. Jesli czegos nie potrafie zrobic, "
                           "wyslij niezrozumiany prompt na ") +
            adres +
            QStringLiteral(" z opisem, co powinno sie stac - zostane wytrenowany "
                           "i nastepnym razem bede juz wiedzial. Gdy nie ma internetu albo czegos nie zrozumiem, "
                           "dzialaja tez proste komendy - wpisz \"pomoc\", aby zobaczyc ich liste."),
        QStringLiteral("Hi") + czescImienia +
            QStringLiteral("! I am the VY-GRAF AI assistant. Just type (or speak - the microphone button) in plain, "
                           "natural language and I will understand. Keep in mind I can make mistakes: I accept long, complex "
                           "commands too, but SHORTER ones are interpreted more reliably. If I cannot do something, please send "
                           "the misunderstood prompt to ") +
            adres +
            QStringLiteral(" with a note on what should happen - I will be trained "
                           "on it and get it right next time. When offline, or when I do not understand, simple commands "
                           "still work - type \"help\" to see them."));
}

void PrzewinCzatNaKoniec(TPanelAsystenta* p)
{
    QScrollBar* pasek = p->AsystentCzat->verticalScrollBar();
    pasek->setValue(pasek->maximum());
}

void UstawPodpowiedzNaMaskotce(const QString& tekst)
{
    if (auto* p = Panel().data()) p->AsystentMaskotka->setToolTip(tekst);
}

}  // namespace

int OgraniczSzerokosc(int w, int szerokoscKlienta)
{
    // The minimum is applied last and wins over the client's width: a client of 1000 px allows at
    // most 980, while a very narrow one still gives kMinSzerokosc. std::clamp would be undefined
    // there, because its upper bound could fall below the lower one.
    return std::max(kMinSzerokosc, std::min(w, szerokoscKlienta - 20));
}

int OgraniczWysokosc(int h, int wysokoscKlienta)
{
    return std::max(kMinWysokosc, std::min(h, wysokoscKlienta - 20));
}

TPanelAsystenta* PanelAsystenta() { return Panel().data(); }

TPanelAsystenta::TPanelAsystenta(QWidget* k) : QObject(k), klient(k)
{
    // The client is the parent, so this object is destroyed with it at the latest.
    setObjectName(QStringLiteral("TPanelAsystenta"));
}

QPoint TPanelAsystenta::WKliencie(QObject* zrodlo, QPoint p) const
{
    // An object that is no widget has no coordinates to map, so the point is returned as it came.
    // A widget must lie inside the client, as mapTo requires an ancestor.
    auto* w = qobject_cast<QWidget*>(zrodlo);
    return w ? w->mapTo(klient, p) : p;
}

// ---- building ------------------------------------------------------------------

void ZbudujPanelAsystenta()
{
    QWidget* klient = HakiPaneluAsystenta.klient;
    // A second call leaves the existing panel alone, which matters because the build is tied to
    // the main window's activation and that can happen again.
    if (Panel() || !klient) return;
    auto* p = new TPanelAsystenta(klient);
    // Registered before the settings are read, because WczytajUstawieniaAsystenta finds the mascot
    // through Panel() when it restores the stored place.
    Panel() = p;

    // The mascot, with its hint and handlers.
    p->AsystentMaskotka = new QLabel(klient);
    p->AsystentMaskotka->setObjectName(QStringLiteral("AsystentMaskotka"));
    p->AsystentMaskotka->setFixedSize(kRozmiarMaskotki, kRozmiarMaskotki);
    p->AsystentMaskotka->setAttribute(Qt::WA_TranslucentBackground);
    p->AsystentMaskotka->setCursor(Qt::SizeAllCursor);
    // The starting place near the top right corner; loading the settings replaces it only when the
    // user has a place of his own stored.
    p->AsystentMaskotka->move(klient->width() - 82, 24);
    p->AsystentMaskotka->installEventFilter(p);
    // The hint goes through a function pointer that is set while the panel exists;
    // ZapomnijPanelAsystenta clears it.
    PokazPodpowiedzMaskotki = &UstawPodpowiedzNaMaskotce;
    UstawPodpowiedzMaskotki();

    // Must come after the mascot, which it may move, and before the buttons, whose checked states
    // are taken from the loaded values. The pin does not exist yet, so its state is set where it
    // is created.
    WczytajUstawieniaAsystenta();
    // The control catalogue comes with its own work.

    // The chat window.
    auto* panel = new QFrame(klient);
    p->AsystentPanel = panel;
    panel->setObjectName(QStringLiteral("AsystentPanel"));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    // Hidden explicitly, because Qt would otherwise show this child together with its parent.
    panel->hide();
    panel->installEventFilter(p);
    // Without tracking, Qt reports moves only while a button is held, and the cursor shape over
    // the grip corner and the title strip would not follow the mouse.
    panel->setMouseTracking(true);

    p->AsystentZamknij = Przycisk(panel, "AsystentZamknij", QStringLiteral("X"));
    QObject::connect(p->AsystentZamknij, &QToolButton::clicked, p, [p] { p->AsystentZamknijClick(); });
    p->AsystentPin = Przycisk(panel, "AsystentPin", QString());
    p->AsystentPin->setCheckable(true);
    // The button shows the opposite of CzatPrzypiety: pressed means auto-hide, so not pinned.
    // setChecked does not emit clicked, so nothing is saved here.
    p->AsystentPin->setChecked(!CzatPrzypiety);
    p->AsystentPin->setToolTip(T("Autoukrywanie okna: wcisniety = okno zwija sie po odjechaniu kursorem",
                                 "Auto-hide: pressed = window collapses when the cursor leaves"));
    QObject::connect(p->AsystentPin, &QToolButton::clicked, p, [p] { p->AsystentPinClick(); });
    p->AsystentMik = Przycisk(panel, "AsystentMik", QStringLiteral("🎤"));
    // No system dictation on this platform: the hint names the two services only.
    p->AsystentMik->setToolTip(T("Komenda glosowa (max 60 s): Whisper Groq -> przy bledzie OpenAI",
                                 "Voice command (max 60 s): Groq Whisper -> on failure OpenAI"));
    QObject::connect(p->AsystentMik, &QToolButton::clicked, p, [] {
        // The hook is read at the moment of the click, so it may be set after the panel is built;
        // an empty one makes the button do nothing.
        if (HakiPaneluAsystenta.mikrofon) HakiPaneluAsystenta.mikrofon();
    });
    p->PrzyciskMowy = Przycisk(panel, "PrzyciskMowy", QStringLiteral("💬"));
    p->PrzyciskMowy->setCheckable(true);
    p->PrzyciskMowy->setChecked(GlosAsystenta);
    p->PrzyciskMowy->setToolTip(T("Mowienie asystenta: wlacz/wylacz (czytanie odpowiedzi na glos)",
                                  "Assistant speaking: on/off (reads answers aloud)"));
    QObject::connect(p->PrzyciskMowy, &QToolButton::clicked, p, [] {
        if (HakiPaneluAsystenta.mowa) HakiPaneluAsystenta.mowa();
    });
    p->AsystentObraz = Przycisk(panel, "AsystentObraz", QStringLiteral("📷"));
    p->AsystentObraz->setToolTip(T("Wyslij zdjecie do asystenta (schemat, tabliczka, wykres i-x)",
                                   "Send an image to the assistant (scheme, nameplate, psychro chart)"));
    QObject::connect(p->AsystentObraz, &QToolButton::clicked, p, [] {
        if (HakiPaneluAsystenta.obraz) HakiPaneluAsystenta.obraz();
    });

    p->AsystentTytul = new QLabel(QStringLiteral("Asystent AI VY-GRAF"), panel);
    p->AsystentTytul->setObjectName(QStringLiteral("AsystentTytul"));
    p->AsystentTytul->setFont(Czcionka("Segoe UI", 10, true));
    p->AsystentTytul->setCursor(Qt::SizeAllCursor);
    p->AsystentTytul->installEventFilter(p);

    // The chat log shows the session's document.
    UtworzDziennikCzatu();
    p->AsystentCzat = new QTextEdit(panel);
    p->AsystentCzat->setObjectName(QStringLiteral("AsystentCzat"));
    // The log must have been created just before. QTextEdit does not take ownership of a document
    // handed to it, so the view only shows the session's text.
    p->AsystentCzat->setDocument(DziennikCzatu());
    p->AsystentCzat->setReadOnly(true);
    p->AsystentCzat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->AsystentCzat->setFont(Czcionka("Segoe UI", 10));
    // The log scrolls to its newest line. A refresh raises the floating panels
    // of the chart; an open window with a new line comes back in front of them
    // once the line is in.
    QObject::connect(DziennikCzatu(), &QTextDocument::contentsChanged, p, [p] {
        // The zero timer runs the body from the event loop, after the current change of the
        // document is finished. With p as context, a pending call is dropped when the panel object
        // is deleted.
        QTimer::singleShot(0, p, [p] {
            PrzewinCzatNaKoniec(p);
            if (!p->AsystentPanel->isVisible()) return;
            p->AsystentPanel->raise();
            // Raised after the window so that the mascot stays on top where the two overlap.
            p->AsystentMaskotka->raise();
        });
    });

    p->AsystentEdit = new QPlainTextEdit(panel);
    p->AsystentEdit->setObjectName(QStringLiteral("AsystentEdit"));
    p->AsystentEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    p->AsystentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->AsystentEdit->setFont(Czcionka("Segoe UI", 10));
    p->AsystentEdit->setToolTip(QStringLiteral("np. wstaw punkt t=20 rh=50   (help = pomoc)"));
    p->AsystentEdit->installEventFilter(p);

    p->AsystentMenu = new QMenu(panel);
    p->AsystentMenu->setObjectName(QStringLiteral("AsystentMenu"));
    const struct { const char* pl; const char* en; int tag; } pozycje[] = {
        {"Kopiuj", "Copy", 1}, {"Wklej", "Paste", 2}, {"Zaznacz wszystko", "Select all", 3}};
    for (const auto& poz : pozycje) {
        QAction* a = p->AsystentMenu->addAction(T(poz.pl, poz.en));
        // The number travels with the action, so the menuKlik hook can tell the entries apart
        // whatever language their texts are in.
        a->setData(poz.tag);
        a->setObjectName(QStringLiteral("AsystentMenu%1").arg(poz.tag));
        QObject::connect(a, &QAction::triggered, p, [a] {
            if (HakiPaneluAsystenta.menuKlik) HakiPaneluAsystenta.menuKlik(a);
        });
    }
    for (QWidget* w : {static_cast<QWidget*>(p->AsystentCzat), static_cast<QWidget*>(p->AsystentEdit),
                       static_cast<QWidget*>(panel)}) {
        // Replaces the text controls' built-in menus, so the log, the edit field and the bare
        // panel share one menu.
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, p, [p, w](const QPoint& poz) {
            // The action carries only its number, so the control that was clicked is noted here
            // before the menu opens.
            p->KontrolkaMenu = w;
            p->AsystentMenu->popup(w->mapToGlobal(poz));
        });
    }

    p->AsystentUchwyt = new QLabel(panel);
    p->AsystentUchwyt->setObjectName(QStringLiteral("AsystentUchwyt"));
    p->AsystentUchwyt->setFont(Czcionka("Segoe UI", 8));
    p->AsystentUchwyt->installEventFilter(p);

    RysujGlifAutoukrywaniaAsystenta();
    // Comes after the last control is created, because the layout checks only the panel itself and
    // then uses the controls without a test.
    RozmiescOknoCzatu();
    // The speech bubble and the 40 ms timer; the last-activity time starts now.
    ZbudujDymekIZegar(p);

    // An unattended test run leaves the user's settings as they were.
    if (!BezZapisuUstawien()) ZapiszUstawieniaKluczy();
    // The main window builds the panel on an activation; in a batch run that
    // fetches no key list, unless the run is the foreign-market one, which
    // asks the model.
    if (!selftest::TrybWsadowy || selftest::CzyTestSwiatowy()) AsystentPobierzKluczeZSerwera();
    if (HakiPaneluAsystenta.poZbudowaniu) HakiPaneluAsystenta.poZbudowaniu();
    // The visibility may have been chosen before the panel existed, so the stored value is applied
    // to the mascot and the timer here.
    p->AsystentMaskotka->setVisible(widoczny);
    p->AsystentMaskotka->raise();
    UruchomZegarAsystenta(widoczny);

    // isVisibleTo asks whether the mascot would show once the client does, so the first-start
    // opening also works while the main window is not yet on screen.
    if (PierwszyStartAsystenta && p->AsystentMaskotka->isVisibleTo(klient)) PokazOknoCzatu();
}

void ZapomnijPanelAsystenta()
{
    // The bubble and the timer go first, before the widgets they work with are deleted.
    ZapomnijDymekIZegar();
    if (auto* p = Panel().data()) {
        // The mascot and the window are children of the client, not of p, so deleting p alone
        // would leave them on the main window.
        delete p->AsystentMaskotka;
        delete p->AsystentPanel;
        delete p;
    }
    Panel() = nullptr;
    PokazPodpowiedzMaskotki = nullptr;
}

// ---- settings --------------------------------------------------------------------

void WczytajUstawieniaAsystenta()
{
    // May be null: the sizes and flags are then loaded all the same, and only the steps that touch
    // controls are skipped.
    auto* p = Panel().data();
    {
        // The block closes this read-only store before the one for writing is opened below.
        platform::SettingsStore r;
        if (r.OpenKeyReadOnly(kKlucz)) {
            // Limits a stored value to the permitted range, so an edited or outdated setting
            // cannot give an unusable window.
            SzerokoscCzatu = std::clamp(Liczba(r, "ASYSTENTW", kSzerokoscCzatu), kMinSzerokosc, kMaxSzerokosc);
            // A stored text that is no number gives 300; a missing one the default.
            const int h = r.ValueExists(QStringLiteral("ASYSTENTH")) ? Liczba(r, "ASYSTENTH", 300) : kWysokoscCzatu;
            WysokoscCzatu = std::clamp(h, kMinWysokosc, kMaxWysokosc);
            CzatPrzypiety = r.ReadString(QStringLiteral("ASYSTENTPIN")) == QLatin1String("1");
            // Only with this mark are the stored coordinates used; without it the mascot stays
            // where the build put it.
            PozycjaWlasna = r.ReadString(QStringLiteral("ASYSTENTWLASNA")) == QLatin1String("1");
            if (PozycjaWlasna && p) {
                const int w = p->klient->width();
                p->AsystentMaskotka->move(Liczba(r, "ASYSTENTX", w - 84), Liczba(r, "ASYSTENTY", 68));
            }
            PierwszyStartAsystenta = !r.ValueExists(QStringLiteral("ASYSTENT_BYL"));
        } else {
            SzerokoscCzatu = kSzerokoscCzatu;
            WysokoscCzatu = kWysokoscCzatu;
            // When the key cannot be opened there is no mark of an earlier start, so this counts
            // as the first one, with the default size.
            PierwszyStartAsystenta = true;
        }
    }
    WczytajUstawieniaKluczy();
    if (PierwszyStartAsystenta) {
        // The first start pins the window in memory even in a test run, but the mark is not
        // written then, so the user's next normal start still counts as the first.
        CzatPrzypiety = true;
        platform::SettingsStore z;
        if (!BezZapisuUstawien() && z.OpenKey(kKlucz, true)) {
            z.WriteString(QStringLiteral("ASYSTENTPIN"), QStringLiteral("1"));
            z.WriteString(QStringLiteral("ASYSTENT_BYL"), QStringLiteral("1"));
        }
    }
    // Repeats the inverse rule of the build for the case where the settings are read again with
    // the panel already there.
    if (p && p->AsystentPin) p->AsystentPin->setChecked(!CzatPrzypiety);
}

void ZapiszPolozenieAsystenta()
{
    auto* p = Panel().data();
    if (!p) return;
    platform::SettingsStore z;
    // When the key cannot be opened nothing is saved, and the current values stay valid for this
    // run only.
    if (!z.OpenKey(kKlucz, true)) return;
    // Belongs to the two coordinates below: without this mark WczytajUstawieniaAsystenta does not
    // read them.
    z.WriteString(QStringLiteral("ASYSTENTWLASNA"), QStringLiteral("1"));
    z.WriteString(QStringLiteral("ASYSTENTX"), QString::number(p->AsystentMaskotka->x()));
    z.WriteString(QStringLiteral("ASYSTENTY"), QString::number(p->AsystentMaskotka->y()));
    z.WriteString(QStringLiteral("ASYSTENTW"), QString::number(SzerokoscCzatu));
    z.WriteString(QStringLiteral("ASYSTENTH"), QString::number(WysokoscCzatu));
    z.WriteString(QStringLiteral("ASYSTENTPIN"), CzatPrzypiety ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- layout, place, colours, opening -------------------------------------------

void RozmiescOknoCzatu()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentPanel) return;
    // Positions are counted from the window's edges, so only the log and the edit field grow with
    // it. For H = 300 the log spans 32 to 224 and the edit field 230 to 290.
    const int W = SzerokoscCzatu, H = WysokoscCzatu;
    p->AsystentPanel->resize(W, H);
    p->AsystentTytul->setGeometry(10, 8, W - 92, 16);
    p->AsystentZamknij->setGeometry(W - 30, 4, 24, 24);
    p->AsystentPin->setGeometry(W - 58, 4, 24, 24);
    p->AsystentCzat->setGeometry(8, 32, W - 16, H - 108);
    // With the window on the left, the grip sits in the bottom left corner, away from the mascot,
    // and the edit field starts at 28 to leave room for it. On the other side everything in the
    // bottom row moves left to free the right corner.
    if (CzatPoLewej) {
        p->AsystentEdit->setGeometry(28, H - 70, W - 90, 60);
        p->AsystentObraz->setGeometry(W - 58, H - 58, 24, 24);
        p->PrzyciskMowy->setGeometry(W - 32, H - 70, 24, 30);
        p->AsystentMik->setGeometry(W - 32, H - 40, 24, 30);
        p->AsystentUchwyt->setGeometry(4, H - 20, 16, 16);
        p->AsystentUchwyt->setText(QStringLiteral("◣"));
        p->AsystentUchwyt->setCursor(Qt::SizeBDiagCursor);
    } else {
        p->AsystentEdit->setGeometry(8, H - 70, W - 88, 60);
        p->AsystentObraz->setGeometry(W - 76, H - 58, 24, 24);
        p->PrzyciskMowy->setGeometry(W - 50, H - 70, 24, 30);
        p->AsystentMik->setGeometry(W - 50, H - 40, 24, 30);
        p->AsystentUchwyt->setGeometry(W - 20, H - 20, 16, 16);
        p->AsystentUchwyt->setText(QStringLiteral("◢"));
        p->AsystentUchwyt->setCursor(Qt::SizeFDiagCursor);
    }
}

void UstawPolozenieOknaCzatu()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentPanel) return;
    const QWidget* m = p->AsystentMaskotka;
    const int W = SzerokoscCzatu, H = WysokoscCzatu;
    const int kw = p->klient->width(), kh = p->klient->height();
    // The left side is tried first. With W = 400 a mascot at x = 900 gives 492 and the window fits
    // there; at x = 300 it gives -108, so the window goes to the right, at 300 + 52 + 8 = 360.
    int left = m->x() - W - kMargines;
    if (left >= kMargines) {
        CzatPoLewej = true;
    } else {
        CzatPoLewej = false;
        left = m->x() + m->width() + kMargines;
    }
    // Pushed back from the right edge, which may bring the window under the mascot.
    if (left + W > kw - kMargines) left = kw - W - kMargines;
    int top = m->y();
    // The bottom edge is corrected before the top one, so a window taller than the client keeps
    // its title strip and close button in view and runs out at the bottom.
    if (top + H > kh - kMargines) top = kh - H - kMargines;
    top = std::max(top, kMargines);
    if (HakiPaneluAsystenta.grupaPunktow) {
        // A window that would cover the group of points moves above it if the margin is still
        // free. For a group at y = 500 and H = 300 the top becomes 192; for one at y = 200 there
        // is no room and the top margin is used.
        const QRect g = HakiPaneluAsystenta.grupaPunktow();
        if (!g.isEmpty() && g.intersects(QRect(left, top, W, H)))
            top = g.top() - H - kMargines >= kMargines ? g.top() - H - kMargines : kMargines;
    }
    p->AsystentPanel->setGeometry(left, top, W, H);
    // The side may have changed above, and with it the corner of the grip, so the controls are
    // arranged again.
    RozmiescOknoCzatu();
}

void UstawKoloryCzatu()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentPanel) return;
    const bool c = CiemnyMotyw;
    // Each palette is copied, changed and set again, so the roles not named here keep their
    // colours. PokazOknoCzatu calls this at each opening, which picks up a theme changed in
    // between.
    QPalette pal = p->AsystentPanel->palette();
    pal.setColor(QPalette::Window, c ? QColor(52, 52, 52) : QApplication::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, c ? Qt::white : Qt::black);
    p->AsystentPanel->setPalette(pal);
    for (QWidget* w : {static_cast<QWidget*>(p->AsystentCzat), static_cast<QWidget*>(p->AsystentEdit)}) {
        QPalette q = w->palette();
        q.setColor(QPalette::Base, c ? QColor(40, 40, 40) : Qt::white);
        q.setColor(QPalette::Text, c ? Qt::white : Qt::black);
        w->setPalette(q);
    }
    QPalette t = p->AsystentTytul->palette();
    t.setColor(QPalette::WindowText, c ? QColor(255, 200, 80) : QColor(204, 102, 0));
    p->AsystentTytul->setPalette(t);
    QPalette u = p->AsystentUchwyt->palette();
    u.setColor(QPalette::WindowText, Qt::gray);
    p->AsystentUchwyt->setPalette(u);
}

void PokazOknoCzatu()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentPanel) return;
    UstawKoloryCzatu();
    // The texts are set again at each opening because the language may have changed since the
    // panel was built.
    p->AsystentTytul->setText(T("Asystent AI VY-GRAF", "VY-GRAF AI Assistant"));
    if (!PowitaniePokazane) {
        // The flag is set before the greeting is sent, so a nested call could not greet a second
        // time.
        PowitaniePokazane = true;
        AsystentOdpowiedz(TekstPowitania(), false);
    }
    p->AsystentEdit->setToolTip(T("np. wstaw punkt t=20 rh=50   (Enter = wyslij, Shift+Enter = nowa linia; wpisz: pomoc)",
                                  "e.g. add point t=70 rh=50   (Enter = send, Shift+Enter = new line; type: help)"));
    p->AsystentMaskotka->setToolTip(T("Asystent VY-GRAF - najedz, aby porozmawiac; zlap i przeciagnij, aby przesunac.",
                                      "VY-GRAF assistant - hover to chat; drag to move."));
    p->AsystentPin->setToolTip(T("Autoukrywanie okna: wcisniety = okno zwija sie po odjechaniu kursorem",
                                 "Auto-hide: pressed = the window collapses when the cursor leaves"));
    p->AsystentMik->setToolTip(T("Komenda glosowa (max 60 s): Whisper Groq -> przy bledzie OpenAI",
                                 "Voice command (max 60 s): Groq Whisper -> on failure OpenAI"));
    // Placed before it is shown, so the window does not appear at its old place first.
    UstawPolozenieOknaCzatu();
    LicznikOddalenia = 0;
    if (AsystentDymek() && AsystentDymek()->isVisible()) UkryjDymekAsystenta();
    p->AsystentPanel->show();
    PrzewinCzatNaKoniec(p);
    p->AsystentPanel->raise();
    p->AsystentMaskotka->raise();
    // A disabled field cannot take the focus, so the focus is left where it is.
    if (p->AsystentEdit->isEnabled()) p->AsystentEdit->setFocus();
}

// ---- visibility and focus ---------------------------------------------------------

void UstawWidocznoscAsystenta(bool pokaz)
{
    // Stored before the panel is looked up, so a choice made before the build is not lost.
    widoczny = pokaz;
    auto* p = Panel().data();
    if (!p) return;
    p->AsystentMaskotka->setVisible(pokaz);
    // Hiding the assistant closes the window too; showing it again brings back the mascot only,
    // and the window waits for a hover or a click.
    if (!pokaz) p->AsystentPanel->hide();
    UruchomZegarAsystenta(pokaz);
}

bool CzyAsystentWidoczny() { return widoczny; }

void UstawWidocznoscMaskotki(bool pokaz)
{
    // Despite the method's name the mascot itself is not hidden here: true opens the chat window,
    // false closes it, except when the user has pinned it.
    CzatOtwartyNaStale = pokaz;
    auto* p = Panel().data();
    if (!p) return;
    if (pokaz) {
        p->AsystentMaskotka->raise();
        PokazOknoCzatu();
    } else if (!CzatPrzypiety) {
        p->AsystentPanel->hide();
    }
}

QLabel* PodajObrazMaskotki()
{
    auto* p = Panel().data();
    return p ? p->AsystentMaskotka : nullptr;
}

bool CzyPoleCzatuAktywne()
{
    auto* p = Panel().data();
    return p && p->AsystentEdit && QApplication::focusWidget() == p->AsystentEdit;
}

bool CzyPoleCzatuMaTekst()
{
    // Panel() can be used without a test of its own, because CzyPoleCzatuAktywne is true only when
    // the panel and its edit field exist.
    return CzyPoleCzatuAktywne() && !Panel()->AsystentEdit->toPlainText().trimmed().isEmpty();
}

bool CzyPustePoleCzatuMaFokus()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentEdit || !p->AsystentEdit->toPlainText().trimmed().isEmpty()) return false;
    return p->AsystentEdit->hasFocus() || CzyPoleCzatuAktywne();
}

void RysujGlifAutoukrywaniaAsystenta()
{
    auto* p = Panel().data();
    if (!p || !p->AsystentPin) return;
    QPixmap glif(15, 15);
    glif.fill(QColor(255, 0, 255));
    {
        // The block ends the painter before the mask is set, since a pixmap must not be changed
        // that way while it is being painted on.
        QPainter g(&glif);
        // The colour is taken from the theme at this moment, so a theme change needs another call.
        // Antialiasing stays off, as blended pixels would not equal the fill colour and would
        // remain as a fringe.
        g.setPen(QPen(CiemnyMotyw ? Qt::white : Qt::black, 2));
        const QPoint lewa[] = {{7, 4}, {4, 7}, {7, 11}};
        const QPoint prawa[] = {{10, 4}, {7, 7}, {10, 11}};
        g.drawPolyline(lewa, 3);
        g.drawPolyline(prawa, 3);
    }
    // Fuchsia is the glyph's transparent colour.
    glif.setMask(glif.createMaskFromColor(QColor(255, 0, 255)));
    p->AsystentPin->setIcon(QIcon(glif));
    p->AsystentPin->setIconSize(QSize(15, 15));
    p->AsystentPin->setText(QString());
}

// ---- mouse -----------------------------------------------------------------------

void TPanelAsystenta::AsystentMouseDown(QPoint p)
{
    ciagnieMaskote_ = true;
    przesunietoMaskote_ = false;
    // The grabbed point in the mascot's own coordinates; it stays fixed during the whole drag.
    punktMaskoty_ = p;
}

void TPanelAsystenta::AsystentMouseMove(QPoint p)
{
    if (!ciagnieMaskote_) return;
    const QPoint d = p - punktMaskoty_;
    // Small shakes of the hand still count as a click. From a press at (20, 20), a move to (23,
    // 22) is ignored and one to (24, 20) starts the drag; once started, the threshold no longer
    // applies.
    if (!przesunietoMaskote_ && std::abs(d.x()) <= 3 && std::abs(d.y()) < 4) return;
    przesunietoMaskote_ = true;
    PozycjaWlasna = true;
    // The mascot moves under the cursor, so the next event is again measured from the same grabbed
    // point and punktMaskoty_ needs no update.
    AsystentMaskotka->move(AsystentMaskotka->pos() + d);
    // An open window follows the mascot and may change to its other side on the way.
    if (AsystentPanel->isVisible()) UstawPolozenieOknaCzatu();
}

void TPanelAsystenta::AsystentMouseUp()
{
    if (!ciagnieMaskote_) return;
    ciagnieMaskote_ = false;
    // A press without a real move is a click and opens the window; only a finished drag is saved.
    if (przesunietoMaskote_) ZapiszPolozenieAsystenta();
    else PokazOknoCzatu();
}

void TPanelAsystenta::AsystentMouseEnter()
{
    if (!AsystentPanel->isVisible()) PokazOknoCzatu();
}

void TPanelAsystenta::AsystentPanelMouseDown(QPoint p)
{
    const int W = AsystentPanel->width(), H = AsystentPanel->height();
    const QRect rog = CzatPoLewej ? QRect(0, H - kRogUchwytu, kRogUchwytu, kRogUchwytu)
                                  : QRect(W - kRogUchwytu, H - kRogUchwytu, kRogUchwytu, kRogUchwytu);
    // Kept in client coordinates, because the panel itself moves or grows during the drag and a
    // point relative to it would shift along.
    ostatni_ = AsystentPanel->pos() + p;
    // The corner is larger than the grip label, so a press slightly beside the sign still starts a
    // resize. A press elsewhere below the title strip starts nothing.
    if (rog.contains(p)) zmieniaRozmiar_ = true;
    else if (p.y() < kPasekTytulu) przesuwaPanel_ = true;
}

void TPanelAsystenta::AsystentPanelMouseMove(QPoint p, bool przycisk)
{
    const QPoint tu = AsystentPanel->pos() + p;
    const QPoint d = tu - ostatni_;
    if (przycisk && zmieniaRozmiar_) {
        // The right edge is read before the size changes; it is the fixed edge when the window
        // stands left of the mascot.
        const int prawa = AsystentPanel->x() + AsystentPanel->width();
        WysokoscCzatu = OgraniczWysokosc(WysokoscCzatu + d.y(), klient->height());
        // On the left side a move to the left widens the window: with a width of 400 and d.x() =
        // -10 it becomes 410, and the left edge goes 10 px further left.
        SzerokoscCzatu = OgraniczSzerokosc(CzatPoLewej ? SzerokoscCzatu - d.x() : SzerokoscCzatu + d.x(), klient->width());
        // On the left side the right edge stays and the left edge follows.
        if (CzatPoLewej) AsystentPanel->move(prawa - SzerokoscCzatu, AsystentPanel->y());
        RozmiescOknoCzatu();
        ostatni_ = tu;
        return;
    }
    if (przycisk && przesuwaPanel_) {
        AsystentPanel->move(AsystentPanel->pos() + d);
        // The mascot is moved by the same step, so the pair keeps its arrangement and the side
        // need not be decided again during the drag.
        AsystentMaskotka->move(AsystentMaskotka->pos() + d);
        PozycjaWlasna = true;
        ostatni_ = tu;
        return;
    }
    const int W = AsystentPanel->width(), H = AsystentPanel->height();
    const QRect rog = CzatPoLewej ? QRect(0, H - kRogUchwytu, kRogUchwytu, kRogUchwytu)
                                  : QRect(W - kRogUchwytu, H - kRogUchwytu, kRogUchwytu, kRogUchwytu);
    // Reached only when no drag is running; the cursor shows in advance what a press at this point
    // would start.
    if (rog.contains(p)) AsystentPanel->setCursor(CzatPoLewej ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
    else if (p.y() < kPasekTytulu) AsystentPanel->setCursor(Qt::SizeAllCursor);
    else AsystentPanel->unsetCursor();
}

void TPanelAsystenta::AsystentPanelMouseUp()
{
    const bool rozmiar = zmieniaRozmiar_, ruch = przesuwaPanel_;
    // Both flags are cleared before anything else is called, so a later move cannot continue the
    // finished drag.
    zmieniaRozmiar_ = przesuwaPanel_ = false;
    // After a resize the window is placed next to the mascot again and inside the client; after a
    // plain move it stays where it was dropped.
    if (rozmiar) UstawPolozenieOknaCzatu();
    if (rozmiar || ruch) ZapiszPolozenieAsystenta();
}

void TPanelAsystenta::AsystentZamknijClick() { AsystentPanel->hide(); }

void TPanelAsystenta::AsystentPinClick()
{
    // The click has already toggled the button, so its new state is read here and inverted, as in
    // the build.
    CzatPrzypiety = !AsystentPin->isChecked();
    LicznikOddalenia = 0;
    ZapiszPolozenieAsystenta();
}

bool TPanelAsystenta::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    const QEvent::Type typ = zdarzenie->type();
    if (obiekt == AsystentEdit) {
        if (typ == QEvent::KeyPress && HakiPaneluAsystenta.klawiszEdycji) {
            auto* k = static_cast<QKeyEvent*>(zdarzenie);
            // The hook's answer is the filter's answer: true keeps the key from the edit field,
            // false lets it be typed as usual.
            return HakiPaneluAsystenta.klawiszEdycji(k->key(), k->modifiers());
        }
        return false;
    }
    if (obiekt == AsystentMaskotka) {
        if (typ == QEvent::Enter) {
            AsystentMouseEnter();
            // The enter event is passed on, so the label's normal handling of it still takes
            // place.
            return false;
        }
        // Only these three types are mouse events that may be cast below; the others, a tooltip
        // request for example, go on to the label.
        if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease)
            return false;
        auto* m = static_cast<QMouseEvent*>(zdarzenie);
        if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) AsystentMouseDown(m->position().toPoint());
        else if (typ == QEvent::MouseMove) AsystentMouseMove(m->position().toPoint());
        else if (typ == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) AsystentMouseUp();
        return true;
    }
    if (obiekt == AsystentPanel || obiekt == AsystentTytul || obiekt == AsystentUchwyt) {
        if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease)
            return false;
        auto* m = static_cast<QMouseEvent*>(zdarzenie);
        // The position is relative to whichever of the three controls got the event, so it is
        // mapped through the client to the panel. With the title label at (10, 8), a press at (5,
        // 3) on it becomes (15, 11), inside the title strip.
        const QPoint wPanelu = AsystentPanel->mapFrom(klient, WKliencie(obiekt, m->position().toPoint()));
        if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) AsystentPanelMouseDown(wPanelu);
        else if (typ == QEvent::MouseMove) AsystentPanelMouseMove(wPanelu, m->buttons() & Qt::LeftButton);
        else if (typ == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) AsystentPanelMouseUp();
        // Presses, releases and drags end here, while a plain hover move is passed on. The context
        // menu arrives as an event type of its own, so it is not blocked.
        return typ != QEvent::MouseMove || (m->buttons() & Qt::LeftButton);
    }
    return false;
}

}  // namespace assistant
