// The chart's context menu: built anew at every right press for what lies
// under the pointer (the multi-selection, a block of the AHU diagram, a
// direction line, a point, a drawing element, a process, a user zone, the
// protractor, the process table, else the picture menu's items); the chosen
// item's tag is mapped to its command by MenuWykresuKlik.
#include "mainwindow/ui/main_window.h"

#include "analysis/block_diagram_drawing.h"
#include "assistant/language.h"
#include "chart/chart_document.h"
#include "chart/chart_gestures.h"
#include "chart/chart_hit_test.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/direction_lines.h"
#include "chart/drawing_elements.h"
#include "chart/point_labels.h"
#include "chart/protractor.h"
#include "chart/user_zones.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include <cmath>

namespace {

// Both literals are decoded as UTF-8 and the language is chosen at the call, so a menu built after
// a language switch already carries the new captions.
QString T(const char* polski, const char* angielski)
{
    return assistant::WybierzTekstJezyka(QString::fromUtf8(polski), QString::fromUtf8(angielski));
}

}  // namespace

// The tag travels in the action's data, where MenuWykresuKlik reads it back. A tag used here needs
// a case there, or the click falls into its default branch and does nothing.
void TForm25::DodajPozycjeMenuWykresu(const QString& podpis, int tag, bool dostepna)
{
    QAction* a = MenuWykresu->addAction(podpis);
    a->setData(tag);
    a->setEnabled(dostepna);
    // The triggered signal does not carry the action, so the lambda captures it. The menu owns the
    // action, and the connection goes when clear() deletes it.
    connect(a, &QAction::triggered, this, [this, a] { MenuWykresuKlik(a); });
}

void TForm25::DodajSeparatorMenuWykresu()
{
    MenuWykresu->addSeparator();
}

// Appends fresh actions that mirror another menu's visible items, leaving that menu untouched. The
// copies carry no tag and bypass MenuWykresuKlik. Their enabled state is a snapshot taken now,
// which is enough because the menu is rebuilt at every press.
void TForm25::DolaczPozycjeMenu(QMenu* menu)
{
    if (!menu) return;
    for (QAction* zrodlo : menu->actions()) {
        if (!zrodlo->isVisible()) continue;
        if (zrodlo->isSeparator()) {
            DodajSeparatorMenuWykresu();
            continue;
        }
        // The copy runs its source's command.
        QAction* a = MenuWykresu->addAction(zrodlo->text());
        a->setEnabled(zrodlo->isEnabled());
        a->setObjectName(zrodlo->objectName());
        // The source is the connection's context object, so if it is deleted while the copy still
        // exists, the connection goes too and no dead action is triggered.
        connect(a, &QAction::triggered, zrodlo, [zrodlo] { zrodlo->trigger(); });
    }
}

// Takes a position in Image4 pixels and tests the candidates in a fixed order. The first hit
// decides the menu, so moving a branch changes which of two overlapping objects wins. The tags say
// what to do but not to which object, so a branch for a selectable object must store its number in
// the matching selection field before the menu is shown.
void TForm25::MenuElementowRysunku(int x, int y)
{
    if (!MenuWykresu) {
        MenuWykresu = new QMenu(this);
        MenuWykresu->setObjectName(QStringLiteral("MenuWykresu"));
    }
    MenuWykresu->clear();
    // An empty menu is neither shown nor followed by a refresh. FormActivate runs after the
    // selection fields are set and before the menu opens. PokazMenu, when given, replaces the
    // ordinary popup.
    const auto pokaz = [&] {
        if (MenuWykresu->actions().isEmpty()) return;
        FormActivate();
        const QPoint ekran = Image4 ? Image4->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        if (PokazMenu) PokazMenu(MenuWykresu, ekran);
        else MenuWykresu->popup(ekran);
    };
    // 1. The multi-selection.
    if (IleZaznaczonych >= 1) {
        // With three elements selected the caption ends in " (3)". This branch returns before any
        // hit test, so the single-object selection stays as it was.
        DodajPozycjeMenuWykresu(T("Usun zaznaczone elementy", "Delete selected elements") + QStringLiteral(" (") +
                                    QString::number(IleZaznaczonych) + u')',
                                20);
        DodajPozycjeMenuWykresu(T("Kolor zaznaczonych...", "Colour of selected..."), 21);
        DodajPozycjeMenuWykresu(T("Czcionka zaznaczonych...", "Font of selected..."), 22);
        DodajPozycjeMenuWykresu(T("Grubosc zaznaczonych...", "Thickness of selected..."), 23);
        DodajSeparatorMenuWykresu();
        DodajPozycjeMenuWykresu(T("Odznacz wszystko", "Deselect all"), 24);
        pokaz();
        return;
    }
    // 2. A block of the block diagram that has a process: shown at once.
    for (const analysis::TBlokSchematu& b : analysis::ObszaryBlokow) {
        // A block without a process (number 0 or less) is passed over, and the search goes on to
        // the objects tested further down.
        if (b.przemiana <= 0 || !b.prostokat.contains(x, y)) continue;
        WybranaPrzemiana = b.przemiana;
        WybranyPunkt = WybranyElement = 0;
        DodajPozycjeMenuWykresu(T("Kolor bloku i przemiany...", "Block and process colour..."), 40);
        pokaz();
        return;
    }
    // 3. A direction line (tested before the points).
    if (const int l = ZnajdzLinieKierunkowaPodKursorem(x, y)) {
        WybranyWspolczynnik = l;
        WybranyPunkt = WybranyElement = WybranaPrzemiana = 0;
        DodajPozycjeMenuWykresu(T("Usun linie wsp. kierunkowego (Delete)", "Delete slope line (Delete)"), 1);
        DodajPozycjeMenuWykresu(T("Kolor linii...", "Line colour..."), 2);
        DodajPozycjeMenuWykresu(T("Czcionka opisu...", "Label font..."), 3);
    } else {
        WybranyWspolczynnik = 0;
        int czesc = 0;
        // The finders return a number counted from 1, with 0 for no hit, so each failed test in
        // this chain leads on to the next kind of object.
        if (const int p = ZnajdzPunktPodKursorem(x, y)) {
            // 4. A point.
            WybranyPunkt = p;
            WybranyElement = WybranaPrzemiana = 0;
            DolaczPozycjeMenu(PopupMenu1);
            DodajSeparatorMenuWykresu();
            DodajPozycjeMenuWykresu(T("Kolor punktu i etykiety...", "Point and label colour..."), 2);
            DodajPozycjeMenuWykresu(T("Czcionka etykiety...", "Label font..."), 3);
            DodajPozycjeMenuWykresu(T("Usun punkt (Delete)", "Delete point (Delete)"), 1);
            // The chart's own menu (add, store in the library ...) has no other
            // way onto the chart once the right press opens this menu.
            if (PopupMenu2) {
                DodajSeparatorMenuWykresu();
                DolaczPozycjeMenu(PopupMenu2);
            }
        } else if (const int e = ZnajdzElementPodKursorem(x, y, czesc)) {
            // 5. A drawing element.
            WybranyElement = e;
            WybranyPunkt = WybranaPrzemiana = 0;
            DodajPozycjeMenuWykresu(T("Usun element (Delete)", "Delete element (Delete)"), 1);
            DodajPozycjeMenuWykresu(T("Kolor...", "Colour..."), 2);
            const TElementRysunku& el = Elementy[e];
            // The font item is offered for kinds 1 and 7, and for kind 2 only when its text is
            // exactly "SHR". A kind 2 element with another text gets just the delete and colour
            // items.
            if (el.Rodzaj == 1 || el.Rodzaj == 7 || (el.Rodzaj == 2 && el.Tekst == u"SHR"))
                DodajPozycjeMenuWykresu(T("Czcionka...", "Font..."), 3);
        } else if (const int pr = ZnajdzPrzemianePodKursorem(x, y)) {
            // 6. A process.
            WybranaPrzemiana = pr;
            WybranyPunkt = WybranyElement = 0;
            DodajPozycjeMenuWykresu(T("Usun przemiane - punkty zostaja (Delete)", "Delete process - points stay (Delete)"),
                                    1);
            DodajPozycjeMenuWykresu(T("Kolor linii przemiany...", "Process line colour..."), 2);
        } else if (const int z = ZnajdzStrefePodKursorem(x, y)) {
            // 7. A user zone's label.
            WybranaStrefa = z;
            WybranyPunkt = WybranyElement = WybranaPrzemiana = 0;
            DodajPozycjeMenuWykresu(T("Usun strefe (Delete)", "Delete zone (Delete)"), 1);
            DodajPozycjeMenuWykresu(T("Kolor strefy...", "Zone colour..."), 2);
        } else if (KatomierzWidoczny && CzyMenuKatomierzaPodKursorem(x, y)) {
            // 8. The protractor.
            DodajPozycjeMenuWykresu(KatomierzPrzypiety ? T("Odepnij katomierz od wykresu (pinezka)",
                                                           "Unpin the protractor from the chart")
                                                       : T("Przypnij katomierz do wykresu (pinezka)",
                                                           "Pin the protractor to the chart"),
                                    5);
            DodajPozycjeMenuWykresu(T("Ukryj katomierz", "Hide the protractor"), 6);
        } else if (!StanOknaGlownego.ProstokatTabeli.isEmpty() && StanOknaGlownego.ProstokatTabeli.contains(x, y)) {
            // 9. The process table.
            DodajPozycjeMenuWykresu(TabelaPrzypieta ? T("Odepnij tabele od wykresu (pinezka)", "Unpin the table from the chart")
                                                    : T("Przypnij tabele do wykresu (pinezka)", "Pin the table to the chart"),
                                    4);
            // Greyed out when the scale is already at its default, within 0.01: 1.005 leaves it
            // disabled, 1.05 enables it.
            DodajPozycjeMenuWykresu(T("Domyslna wielkosc tabeli", "Default table size"), 7,
                                    std::abs(SkalaTabeli - 1.0) > 0.01);
        } else {
            // Elsewhere: the picture menu's items, then the chart's own menu.
            DolaczPozycjeMenu(PopupMenu5);
            if (PopupMenu2) {
                // PopupMenu5 may have added nothing, for instance when its items are all hidden.
                // The check keeps the menu from opening with a separator.
                if (!MenuWykresu->actions().isEmpty()) DodajSeparatorMenuWykresu();
                DolaczPozycjeMenu(PopupMenu2);
            }
        }
    }
    pokaz();
}

// Several tags share one command: 1 and 20 both go through the Delete key's handler, so the menu
// and the keyboard take the same path. An action without a tag reads as 0 and does nothing.
void TForm25::MenuWykresuKlik(QObject* Sender)
{
    auto* a = qobject_cast<QAction*>(Sender);
    if (!a) return;
    switch (a->data().toInt()) {
    case 1:
    case 20: FormKeyDown(Qt::Key_Delete, Qt::NoModifier); break;
    case 2:
    case 21:
    case 40: SpeedButton31Click(); break;
    case 3:
    case 22: SpeedButton30Click(); break;
    case 4:
        PrzelaczPrzypiecieTabeli();
        FormActivate();
        break;
    case 5:
        PrzelaczPrzypiecieKatomierza();
        FormActivate();
        break;
    case 6:
        if (CheckBox10) CheckBox10->setChecked(false);
        FormActivate();
        break;
    case 7:
        SkalaTabeli = 1.0;
        FormActivate();
        break;
    case 23: {
        QString tekst = QString::number(GruboscRysowania);
        // The current thickness is offered as the starting text. Without a dialog, or when it is
        // cancelled, neither the elements nor the drawing thickness change.
        if (!PodajTekst ||
            !PodajTekst(QStringLiteral("VY-GRAF"), T("Grubosc linii (1-30):", "Line thickness (1-30):"), tekst))
            break;
        const int g = GruboscZaznaczonychZTekstu(tekst);
        // A result below 1 counts as no usable thickness and ends the command before anything is
        // written.
        if (g < 1) break;
        // Elements are numbered from 1, so a count of 3 visits 1, 2 and 3. The upper limit keeps
        // the loop within MaksElementow even if the count is larger.
        for (int i = 1; i <= std::min(IleElementow, int(MaksElementow)); ++i)
            if (ZaznaczoneElementy[i]) Elementy[i].Grubosc = g;
        GruboscRysowania = g;
        // FormClose reads this flag, so a change of thickness alone is enough to make closing ask
        // about saving.
        WykresZmieniony = true;
        FormActivate();
        break;
    }
    case 24:
        WyczyscZaznaczenie();
        FormActivate();
        break;
    default: break;
    }
}
