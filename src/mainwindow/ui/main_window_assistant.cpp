// The assistant's chat window on the main window: what the window hands the
// panel, the edit box's keys (a typed line to the dispatcher, the chart's keys
// while the box is blank), the copy menu, the speech toggle and what the
// assistant's option items tell the user when switched.
#include "mainwindow/ui/main_window.h"

#include "analysis/context.h"
#include "assistant/language.h"
#include "assistant/mascot_timer.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant/speech.h"
#include "assistant/ui/chat_panel.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/chart_setup_commands.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/file_commands.h"
#include "chart/chart_settings.h"
#include "chart/undo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Both literals are converted from UTF-8 before WybierzTekstJezyka picks one, so every call has to
// supply the Polish and the English text together.
QString T(const char* pl, const char* en)
{
    return assistant::WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en));
}

}  // namespace

// Fills the panel's hook table first and builds the panel last. Most hooks test their control when
// they run rather than here, so a control that is missing makes the hook do nothing or return an
// empty value.
void TForm25::PodepnijPanelAsystenta()
{
    auto& h = assistant::HakiPaneluAsystenta;
    h.klient = centralWidget();
    // The group's corner goes through global coordinates because its parent need not be the
    // central widget. With the group at global (500, 300) and the central widget at (100, 80), the
    // rectangle starts at (400, 220). A hidden or missing group gives an empty rectangle.
    h.grupaPunktow = [this]() -> QRect {
        if (!GroupBox3 || !GroupBox3->isVisible() || !centralWidget()) return {};
        return {centralWidget()->mapFromGlobal(GroupBox3->mapToGlobal(QPoint(0, 0))), GroupBox3->size()};
    };
    h.klawiszEdycji = [this](int k, Qt::KeyboardModifiers m) { return AsystentEditKeyDown(k, m); };
    h.menuKlik = [this](QObject* s) { AsystentMenuKlik(s); };
    h.mikrofon = [this] { AsystentMikClick(); };
    h.mowa = [this] { AsystentGlosBtnClick(); };
    h.obraz = [this] { AsystentObrazClick(); };
    PodepnijMediaAsystenta();
    // The mascot stays awake while the cursor is over the visible chart image.
    h.nadWykresem = [this](QPoint globalny) {
        return Image1 && Image1->isVisible() && Image1->rect().contains(Image1->mapFromGlobal(globalny));
    };
    // Looked up at each call, so the answer follows the pending analysis as it is set and cleared.
    assistant::DecyzjaOczekujaca = [] { return !analysis::AnalizaCzekajacaNaDecyzje.isEmpty(); };
    h.poZbudowaniu = [this] {
        assistant::UstawWidocznoscAsystenta(UstawieniaWykresu.CheckBox34);
        // The SHR line button draws like the line button, with its cursor.
        if (SpeedButton37 && SpeedButton26) SpeedButton37->setCursor(SpeedButton26->cursor());
    };
    // The protocol's file commands run the menu items themselves, on the main
    // window that exists when they run (none once it is gone).
    assistant::PlikiAsystentaHooks = {[] { if (Form25) Form25->Zapisz1Click(); },
                                      [] { if (Form25) Form25->Otwrz1Click(); },
                                      [] { if (Form25) Form25->Zapiszjakoobraz1Click(); },
                                      [] { if (Form25) Form25->Eksportujwartocipunktwdoplikutxt1Click(); }};
    // The chart set-up commands set the layout, the units, the map kind and "show map" as
    // the user would: the widget, whose change handler follows.
    assistant::UstawieniaWidokuHooks = {
        [this](int i) { if (ComboBox2) ComboBox2->setCurrentIndex(i); },
        [this] {
            QStringList pozycje;
            if (ComboBox6)
                for (int i = 0; i < ComboBox6->count(); ++i) pozycje << ComboBox6->itemText(i);
            return pozycje;
        },
        [this](int i) {
            if (!ComboBox6) return;
            // setCurrentIndex signals nothing when the index is already current, so the handler is
            // called by hand and runs for a repeated choice too.
            ComboBox6->setCurrentIndex(i);
            ComboBox6Change();
        },
        [this](bool pokaz) { if (CheckBox(9)) CheckBox(9)->setChecked(pokaz); },
        [this](int i) { if (ComboBox3) UstawUkladJednostek(i); }};
    // These two fill further hook tables. They come before the build so that whatever the build
    // calls finds the hooks in place.
    PodepnijKonsoleAsystenta();
    PodepnijWykresAsystenta();
    assistant::ZbudujPanelAsystenta();
}

// Returns true when the key was dealt with here and false when it is left to the caller. The order
// matters: Enter first, then a box with text keeps its keys, and only a blank box passes them on
// to the chart.
bool TForm25::AsystentEditKeyDown(int klawisz, Qt::KeyboardModifiers shift)
{
    auto* p = assistant::PanelAsystenta();
    if (!p) return false;
    QPlainTextEdit* pole = p->AsystentEdit;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    // Tested before plain Enter, which would otherwise send the line instead of breaking it.
    if (enter && (shift & Qt::ShiftModifier)) {
        pole->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    if (enter) {
        // Taken before the box is cleared below. Trimming serves only the blank test; the chat and
        // the dispatcher get the text as typed, outer spaces included.
        const QString tekst = pole->toPlainText();
        if (tekst.trimmed().isEmpty()) return true;  // Enter never breaks the line
        assistant::OstatniaAktywnosc = assistant::ZegarAsystenta();
        assistant::ObudzMaskotke(24);
        const QString imie = assistant::PodajImieUzytkownika();
        // The user's line enters the chat before the dispatcher runs, so that an answer lands
        // below it.
        assistant::DopiszDoCzatu(imie + QStringLiteral("> ") + tekst, true);
        pole->clear();
        assistant::AsystentWejscie(tekst, false);
        return true;
    }
    // Spaces alone count as blank. With "abc" in the box, Ctrl+Z returns false here and does not
    // undo a chart step.
    if (!pole->toPlainText().trimmed().isEmpty()) return false;
    // A blank box leaves the chart's keys working.
    const bool ctrl = shift & Qt::ControlModifier, alt = shift & Qt::AltModifier;
    // Alt is excluded because Windows reports AltGr as Ctrl+Alt: on a Polish keyboard AltGr+Z and
    // AltGr+A type letters and must not undo or select.
    if (klawisz == Qt::Key_Z && ctrl && !alt) {
        WykonajCofnij();
        return true;
    }
    if (klawisz == Qt::Key_A && ctrl && !alt) {
        ZaznaczWszystkoNaWykresie();
        return true;
    }
    return FormKeyDown(klawisz, shift);
}

// The number stored in the action selects the command: 1 copies, 2 pastes, 3 selects the whole
// chat. An action without a number reads as 0 and does nothing.
void TForm25::AsystentMenuKlik(QObject* Sender)
{
    auto* pozycja = qobject_cast<QAction*>(Sender);
    auto* p = assistant::PanelAsystenta();
    if (!pozycja || !p) return;
    switch (pozycja->data().toInt()) {
    case 1: {
        // The edit box is the source only if the menu belongs to it and it has a selection; in
        // every other case the copy comes from the chat.
        if (p->KontrolkaMenu == p->AsystentEdit && p->AsystentEdit->textCursor().hasSelection()) {
            QApplication::clipboard()->setText(p->AsystentEdit->textCursor().selection().toPlainText());
            break;
        }
        // Without a selection the whole chat is copied, and it stays selected afterwards. The text
        // is read through the selection's fragment because selectedText() would give U+2029 in
        // place of line breaks.
        if (!p->AsystentCzat->textCursor().hasSelection()) p->AsystentCzat->selectAll();
        QApplication::clipboard()->setText(p->AsystentCzat->textCursor().selection().toPlainText());
        break;
    }
    // Inserted at the cursor, replacing any text selected in the box.
    case 2: p->AsystentEdit->insertPlainText(QApplication::clipboard()->text()); break;
    case 3: p->AsystentCzat->selectAll(); break;
    default: break;
    }
}

// The button's checked state is the source; the flag, the menu item and the saved settings follow
// it in that order.
void TForm25::AsystentGlosBtnClick()
{
    auto* p = assistant::PanelAsystenta();
    if (!p) return;
    assistant::GlosAsystenta = p->PrzyciskMowy->isChecked();
    if (AsystentGlos1) {
        // Keeps setChecked from emitting toggled, so the menu item's own handler does not run for
        // a change that came from the button. The block ends with this scope.
        const QSignalBlocker cicho(AsystentGlos1);
        AsystentGlos1->setChecked(assistant::GlosAsystenta);
    }
    ZapiszUstawienia();
    // Speech already under way is cut off when the voice is switched off.
    if (!assistant::GlosAsystenta) assistant::ZatrzymajMowe();
}

// Expects a non-null item that has already been switched, since isChecked is read as the new
// state. Items not named below get no reply.
void TForm25::PowiedzOpcjeAsystenta(QAction* pozycja)
{
    const bool wlaczona = pozycja->isChecked();
    if (pozycja == AsystentZalozenia1) {
        // Switching off drops the waiting proposal, its sentence and the last assumptions text, so
        // none of them outlives the option.
        if (!wlaczona) {
            assistant::OczekujacaPropozycja.clear();
            assistant::ZdaniePropozycji.clear();
            assistant::OstatniTekstZalozen.clear();
        }
        // The quoted commands stay Polish in the English text as well.
        assistant::AsystentOdpowiedz(
            wlaczona ? T("Pytanie o zalozenia WLACZONE - zanim policze, pokaze wartosci, ktorych nie podales, i poczekam "
                         "na \"przyjmij\". Przyjete zalozenia staja sie Twoimi wymaganiami (zamek).",
                         "Assumption prompting ENABLED - before computing I will show the values you did not give and "
                         "wait for \"przyjmij\". Accepted assumptions become your locked requirements.")
                     : T("Pytanie o zalozenia WYLACZONE - licze od razu na zalozeniach modelu. Zawsze mozesz sprawdzic je "
                         "poleceniem \"pokaz zalozenia\".",
                         "Assumption prompting DISABLED - I compute immediately on the model assumptions. You can always "
                         "inspect them with \"pokaz zalozenia\"."));
    } else if (pozycja == AsystentLokalne1) {
        assistant::AsystentOdpowiedz(
            wlaczona ? T("Rozumienie bez modelu WLACZONE - typowe polecenia doboru wykonam od razu, bez pytania modelu. "
                         "Pokazuje przy tym komende, ktora zrozumialem.",
                         "Understanding without the model ENABLED - typical sizing requests run immediately, with no "
                         "model call. I show the command I understood.")
                     : T("Rozumienie bez modelu WYLACZONE - kazde zdanie idzie do modelu (wolniej, ale z szerszym "
                         "kontekstem).",
                         "Understanding without the model DISABLED - every sentence goes to the model (slower, but "
                         "with wider context)."));
    } else if (pozycja == AsystentTools1 && wlaczona) {
        // Only switching on is announced; switching this item off passes through without a
        // message.
        assistant::AsystentOdpowiedz(T("UWAGA: narzedzia AI wlaczone (eksperymentalnie). Moga oslabiac pelna analize "
                                       "ukladu - sprawdz testem golden-set.",
                                       "NOTE: AI tools enabled (experimental). They can weaken full system analysis - "
                                       "verify with the golden-set test."));
    }
}
