// Recolouring of the main window for the light and dark theme. Colours go
// through each widget's palette: a panel's background is its Window role (the
// panel then fills its own background), an edit's is its Base role, and a combo
// box, which paints with the Button role while it is not editable, takes both;
// the font colour is WindowText, or Text (and ButtonText) for edits. What a
// control had in those roles, in every colour group, before the dark theme first
// changed it is kept in two maps and given back exactly in the light theme.
#include "shell/ui/theme_window.h"

#include "assistant/ui/chat_panel.h"
#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "platform/paths.h"
#include "core/language_table.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeView>

#include <algorithm>
#include <vector>

ThemeWindowHooks MotywHooks;
QWidget* OknoGlowneMotywu = nullptr;

namespace {

// What a control had in one colour role before the dark theme first changed it,
// per colour group: its own brush, or none (the colour came from its parent).
struct TZapisRoli {
    QPalette::ColorRole rola;
    bool wlasny[QPalette::NColorGroups];
    QBrush pedzel[QPalette::NColorGroups];
};
using TZapisKoloru = std::vector<TZapisRoli>;

QHash<QWidget*, TZapisKoloru>& ZapamietaneKoloryTla()
{
    static QHash<QWidget*, TZapisKoloru> mapa;
    return mapa;
}

QHash<QWidget*, TZapisKoloru>& ZapamietaneKoloryCzcionki()
{
    static QHash<QWidget*, TZapisKoloru> mapa;
    return mapa;
}

enum class Rodzaj { Panel, GroupBox, Label, Edycja, EdycjaPanelu, Przycisk, Inny };

// A panel is a plain frame: not a label and none of the Qt classes that happen
// to be frames (scroll areas, splitters, stacks ...).
bool CzyPanel(QWidget* w)
{
    if (!qobject_cast<QFrame*>(w)) return false;
    return !qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QSplitter*>(w) &&
           !qobject_cast<QStackedWidget*>(w) && !qobject_cast<QToolBox*>(w) && !qobject_cast<QLCDNumber*>(w);
}

// Memo, combo box, edit, list box and check-list box (the point panel's pass
// stops here). Header views and tables are item views too, but none of these.
bool CzyEdycjaPanelu(QWidget* w)
{
    return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QListView*>(w);
}

// The same plus tree views.
bool CzyEdycja(QWidget* w) { return CzyEdycjaPanelu(w) || qobject_cast<QTreeView*>(w); }

Rodzaj RodzajKontrolki(QWidget* w)
{
    if (CzyPanel(w)) return Rodzaj::Panel;
    if (qobject_cast<QGroupBox*>(w)) return Rodzaj::GroupBox;
    if (qobject_cast<QLabel*>(w)) return Rodzaj::Label;
    if (CzyEdycjaPanelu(w)) return Rodzaj::EdycjaPanelu;
    if (CzyEdycja(w)) return Rodzaj::Edycja;
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) return Rodzaj::Przycisk;
    return Rodzaj::Inny;
}

// Controls whose child widgets are their own inner parts (an edit's viewport
// and scroll bars, a tree's header, a combo or spin box's line edit): the passes
// treat the control as one and leave its parts to inherit its palette.
bool MaCzesciWewnetrzne(QWidget* w)
{
    return CzyEdycja(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

using Role = std::vector<QPalette::ColorRole>;

// The menu bar and its menus paint their background with Window (bar), Base
// (menu) or Button and their items' captions with WindowText, Text or
// ButtonText depending on the style: they take all three, or a dark bar shows
// dark captions.
bool CzyMenu(QWidget* w) { return qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w); }

Role RoleTla(QWidget* w)
{
    if (CzyMenu(w)) return {QPalette::Window, QPalette::Base, QPalette::Button};
    if (qobject_cast<QComboBox*>(w)) return {QPalette::Base, QPalette::Button};
    if (CzyEdycja(w)) return {QPalette::Base};
    return {QPalette::Window};
}

Role RoleCzcionki(QWidget* w)
{
    if (CzyMenu(w)) return {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    // An empty field's hint follows its text, dimmed (see Ciemne).
    if (qobject_cast<QComboBox*>(w)) return {QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText};
    if (CzyEdycja(w)) return {QPalette::Text, QPalette::PlaceholderText};
    return {QPalette::WindowText};
}

// The bit of one role in one colour group within a palette's resolve mask.
QPalette::ResolveMask BitPalety(QPalette::ColorGroup grupa, QPalette::ColorRole rola)
{
    QPalette p;
    p.setResolveMask(0);
    p.setBrush(grupa, rola, QBrush());
    return p.resolveMask();
}

void Zapamietaj(QHash<QWidget*, TZapisKoloru>& mapa, QWidget* w, const Role& role)
{
    if (mapa.contains(w)) return;
    const QPalette p = w->palette();
    TZapisKoloru zapis;
    for (const auto rola : role) {
        TZapisRoli r{rola, {}, {}};
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto grupa = QPalette::ColorGroup(g);
            r.wlasny[g] = p.isBrushSet(grupa, rola);
            r.pedzel[g] = p.brush(grupa, rola);
        }
        zapis.push_back(r);
    }
    mapa.insert(w, zapis);
    // A control that goes away takes its entry along, so a new control at the
    // same address never inherits it.
    QObject::connect(w, &QObject::destroyed, [&mapa, w] { mapa.remove(w); });
}

void UstawKolor(QWidget* w, const Role& role, const QColor& kolor)
{
    QPalette p = w->palette();
    for (const auto rola : role) p.setColor(rola, kolor);
    w->setPalette(p);
}

void UstawKolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor) { UstawKolor(w, Role{rola}, kolor); }

// Gives the recorded roles back what they had in each colour group: the
// control's own brush, or the parent's again where it had none. Every other
// role keeps what it has now.
void Przywroc(QWidget* w, const TZapisKoloru& zapis)
{
    QPalette p = w->palette();
    QPalette::ResolveMask zdjete = 0;
    for (const auto& r : zapis)
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto grupa = QPalette::ColorGroup(g);
            if (r.wlasny[g]) p.setBrush(grupa, r.rola, r.pedzel[g]);
            else zdjete |= BitPalety(grupa, r.rola);
        }
    p.setResolveMask(p.resolveMask() & ~zdjete);
    w->setPalette(p);
}

void ZapamietajTlo(QWidget* w) { Zapamietaj(ZapamietaneKoloryTla(), w, RoleTla(w)); }
void ZapamietajCzcionke(QWidget* w) { Zapamietaj(ZapamietaneKoloryCzcionki(), w, RoleCzcionki(w)); }

void PrzywrocTlo(QWidget* w)
{
    const auto it = ZapamietaneKoloryTla().constFind(w);
    if (it != ZapamietaneKoloryTla().constEnd()) Przywroc(w, *it);
}

void PrzywrocCzcionke(QWidget* w)
{
    const auto it = ZapamietaneKoloryCzcionki().constFind(w);
    if (it != ZapamietaneKoloryCzcionki().constEnd()) Przywroc(w, *it);
}

void Ciemne(QWidget* w, bool tlo, int kolorTla, int kolorCzcionki)
{
    if (tlo) {
        ZapamietajTlo(w);
        UstawKolor(w, RoleTla(w), KolorQt(kolorTla));
    }
    ZapamietajCzcionke(w);
    UstawKolor(w, RoleCzcionki(w), KolorQt(kolorCzcionki));
    // The hint of an empty field: the text colour, dimmed, so it reads as a hint
    // on the dark field (the light theme's dark grey hint vanished there).
    const Role role = RoleCzcionki(w);
    if (std::find(role.begin(), role.end(), QPalette::PlaceholderText) != role.end()) {
        QColor podpowiedz = KolorQt(kolorCzcionki);
        podpowiedz.setAlpha(150);
        UstawKolor(w, QPalette::PlaceholderText, podpowiedz);
    }
}

void Jasne(QWidget* w, bool tlo)
{
    if (tlo) PrzywrocTlo(w);
    PrzywrocCzcionke(w);
}

// First pass: one control of the main window.
void PokolorujKontrolke(QWidget* w, bool ciemny)
{
    switch (RodzajKontrolki(w)) {
    case Rodzaj::Panel:
        if (ciemny) {
            w->setAutoFillBackground(true);
            Ciemne(w, true, 0x454038, 0xE0E0E0);
        } else {
            Jasne(w, true);
        }
        break;
    case Rodzaj::GroupBox:
        if (ciemny) Ciemne(w, false, 0, 0xE0E0E0);
        else Jasne(w, false);
        break;
    case Rodzaj::Label:
        w->setAutoFillBackground(false);
        if (ciemny) Ciemne(w, false, 0, 0xE0E0E0);
        else Jasne(w, false);
        break;
    case Rodzaj::EdycjaPanelu:
    case Rodzaj::Edycja:
        if (ciemny) Ciemne(w, true, 0x201D1A, 0xE0E0E0);
        else Jasne(w, true);
        break;
    case Rodzaj::Przycisk:
        if (ciemny) Ciemne(w, false, 0, 0xE0E0E0);
        else Jasne(w, false);
        break;
    case Rodzaj::Inny: break;
    }
}

// Second pass: one control of the point panel.
void PokolorujKontrolkePanelu(QWidget* w, bool ciemny)
{
    switch (RodzajKontrolki(w)) {
    case Rodzaj::Panel:
    case Rodzaj::GroupBox:
        if (ciemny) {
            w->setAutoFillBackground(true);
            Ciemne(w, true, 0x555555, 0xD0D0D0);
        } else {
            Jasne(w, true);
        }
        break;
    case Rodzaj::Label:
    case Rodzaj::Przycisk:
        if (ciemny) Ciemne(w, false, 0, 0xD0D0D0);
        else Jasne(w, false);
        break;
    case Rodzaj::EdycjaPanelu:
        if (ciemny) Ciemne(w, true, 0x404040, 0xD0D0D0);
        else Jasne(w, true);
        break;
    case Rodzaj::Edycja:
    case Rodzaj::Inny: break;
    }
}

// Every child widget in order, each before its own children; the tour frames
// and crosshair lines keep their colours.
template <class F>
void KazdaKontrolka(QWidget* rodzic, F&& f)
{
    for (QObject* o : rodzic->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || qobject_cast<TLiniaCelownika*>(w) || w->isWindow()) continue;
        try {
            f(w);
        } catch (...) {
        }
        if (!MaCzesciWewnetrzne(w)) KazdaKontrolka(w, f);
    }
}

}  // namespace

void UstawKoloryMotywu(bool ciemny)
{
    try {
        UstawKoloryWykresuMotywu(ciemny);
        QWidget* okno = OknoGlowneMotywu;
        if (okno) UstawKolor(okno, QPalette::Window, KolorQt(KolorOknaGlownego));

        if (okno) KazdaKontrolka(okno, [ciemny](QWidget* w) { PokolorujKontrolke(w, ciemny); });

        // The menu bar and every menu of the window (menus are windows of their
        // own, which the pass above does not enter).
        if (okno) {
            for (QWidget* m : okno->findChildren<QWidget*>()) {
                if (!CzyMenu(m)) continue;
                if (ciemny) Ciemne(m, true, 0x454038, 0xE0E0E0);
                else Jasne(m, true);
            }
        }

        if (okno) {
            if (auto* panel = okno->findChild<QWidget*>(QStringLiteral("GroupBox3"))) {
                PokolorujKontrolkePanelu(panel, ciemny);
                KazdaKontrolka(panel, [ciemny](QWidget* w) { PokolorujKontrolkePanelu(w, ciemny); });
            }
        }

        if (okno && !ciemny) {
            if (auto* legenda = okno->findChild<QWidget*>(QStringLiteral("Panel1")))
                UstawKolor(legenda, QPalette::Window, KolorQt(clGradientInactiveCaption));
            for (const char* nazwa : {"Label41", "Label42", "Label44", "Label46", "Label48", "Label50", "Label71"})
                if (auto* l = okno->findChild<QWidget*>(QLatin1String(nazwa)))
                    UstawKolor(l, QPalette::WindowText, KolorQt(clBlack));
        }

        CiemnyMotyw = ciemny;
        if (MotywHooks.ustawWygladEtykietAnimacji) MotywHooks.ustawWygladEtykietAnimacji();
    } catch (...) {
    }
}

void ZastosujMotyw(bool ciemny)
{
    UstawKoloryMotywu(ciemny);
    if (MotywHooks.rysujGlify) MotywHooks.rysujGlify();
    assistant::RysujGlifAutoukrywaniaAsystenta();
    PrzerysujWykres();
}

void UstawGlifMotywu()
{
    if (!OknoGlowneMotywu) return;
    auto* przycisk = OknoGlowneMotywu->findChild<QAbstractButton*>(QStringLiteral("SpeedButtonMotyw"));
    if (!przycisk) return;
    // Only the installation's own pictures: a file of that name in the working
    // folder is never picked up.
    const QString plik = platform::InstallationFile(CiemnyMotyw ? QStringLiteral("DARKMODE.BMP")
                                                                : QStringLiteral("LIGHTMODE.BMP"));
    QPixmap glif;
    if (plik.isEmpty() || !QFileInfo(plik).isFile() || !glif.load(plik)) return;
    przycisk->setIcon(QIcon(glif));
}

QString TekstInfoAutoDopasowaniaOpisu()
{
    const auto linia = [](int n) { return core::TekstyJezyka[n]; };
    return linia(2352) + linia(2353) + linia(2354) + QStringLiteral("\r\n\r\n") + linia(2355) + linia(2356);
}

void PokazInfoAutoDopasowaniaOpisu()
{
    if (WypelnianieDanychPunktu || !UstawieniaWykresu.CheckBox21) return;
    QString tekst = TekstInfoAutoDopasowaniaOpisu();
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox okno(QMessageBox::Information, QStringLiteral("VY GRAF INFO"), tekst, QMessageBox::Ok,
                     OknoGlowneMotywu);
    okno.setObjectName(QStringLiteral("VyGrafInfo"));
    okno.exec();
}
