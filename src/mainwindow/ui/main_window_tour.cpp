// The guided tour of the main window: the window's step table, colours and
// handlers over the shared tour (shell/ui/guided_tour.h), which puts the bubble
// with the sun mascot beside the controls a step explains and the pulsing
// frames around them; the ten option boxes forced on for the tour, the example
// chart of step 10 and the hand-over to the AHU window after step 17.
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include "ahu/ui/ahu_selection_window.h"
#include "analysis/diagram_area.h"
#include "assistant/ui/chat_panel.h"
#include "assistant/language.h"
#include "chart/chart_document.h"
#include "chart/chart_project.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "chart/undo.h"
#include "chart/view.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "shell/tour_switch.h"
#include "shell/ui/guided_tour.h"
#include "shell/ui/program_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {

// Language lines of the five built-in paragraphs, after the key bubbles' block.
constexpr int kLiniaAkapitu[5] = {2963, 2964, 2965, 2966, 2967};

// Polish defaults for the five built-in paragraphs. Position ties three arrays together: entry i
// here, entry i of kAkapityEN and line kLiniaAkapitu[i] are the same paragraph, so a paragraph
// must be moved or added in all three at once.
const char* const kAkapityPL[5] = {
    "To sloneczko po prawej to Asystent AI VY-GRAF - wlasnie otworzylem jego okno rozmowy. Pisz albo mow do niego "
    "zwyklym jezykiem, a on: wstawi i zmieni punkty oraz przemiany, policzy ogrzewanie, chlodzenie, nawilzanie i "
    "mieszanie, dobierze parametry z mocy lub wydajnosci, wstawi linie SHR, przeanalizuje cala centrale (nawiew i "
    "wywiew) i narysuje schemat blokowy, przelaczy motyw, otworzy kalkulatory i wyeksportuje wyniki. Nie znasz "
    "komendy? Napisz \"pomoc\". Nie ma internetu? Proste komendy dzialaja bez AI.",
    "Klawisze funkcyjne: F1 - pomoc (podrecznik online lub PDF); F2 - powtorz ostatnie narzedzie rysowania; F3 - "
    "SNAP (przyciaganie kursora do punktow i koncow elementow); F5 - odswiez wykres; F8 - ORTO (rysowanie "
    "poziomo/pionowo, po stalej entalpii lub wilgotnosci wzglednej; chwilowo: Shift); F9 - skok po siatce (0,1 stC "
    "i 0,05 g/kg); F11 - tryb bialej kartki (czysty ekran z przybornikiem). Delete usuwa zaznaczony element, a Esc "
    "anuluje zaznaczenie lub ciagniecie.",
    "Linia SHR: przybornikiem (albo komenda asystenta \"wstaw linie SHR 0.8\") wstawiasz kierunkowa o zadanym "
    "wspolczynniku ciepla jawnego do calkowitego - jej nachylenie pokazuje kierunek przemiany nawiewu do "
    "pomieszczenia. Chwyc koniec lub uchwyt, aby zmienic kat lub dlugosc.",
    "Po KLIKNIECIU dowolnego elementu (tekst, linia, ksztalt, opis SHR) zostaje on zaznaczony - mozesz go "
    "przeciagnac, a przyciskiem wyboru czcionki zmienic ROZMIAR i KOLOR czcionki oraz kolor elementu; podwojny klik "
    "edytuje tekst, a Delete usuwa.",
    "Schemat blokowy instalacji: po analizie centrali (komenda \"analizuj system\") asystent rysuje na wykresie "
    "ciag blokow - czerpnia, odzysk ciepla, komora mieszania, chlodnica, nagrzewnica, nawilzacz, nawiew do "
    "pomieszczenia oraz strona wywiewna az po wyrzutnie. Kazdy blok odpowiada jednej przemianie i ma kolor zgodny z "
    "jej linia na wykresie. Najedz na blok, aby zobaczyc opis wraz z cieplem Qt/Qs/Ql, wilgocia Wt i pelnymi "
    "parametrami powietrza w danym punkcie.",
};
// English counterparts in the same order. TrescKrokuSamouczka picks one of the two versions and
// hands it to core::TekstJezyka as the default for the paragraph's language line.
const char* const kAkapityEN[5] = {
    "The little sun on the right is the VY-GRAF AI Assistant - I have just opened its chat window. Type or speak to "
    "it in plain language and it will: add and edit points and processes, compute heating, cooling, humidification "
    "and mixing, size parameters from power or airflow, insert SHR lines, analyse the whole AHU (supply and exhaust) "
    "and draw the block diagram, switch the theme, open calculators and export results. Do not know a command? Type "
    "\"help\". Offline? Simple commands work without the AI.",
    "Function keys: F1 - help (online manual or PDF); F2 - repeat the last drawing tool; F3 - SNAP (cursor snaps to "
    "chart points and element ends); F5 - refresh the chart; F8 - ORTHO (draw horizontally/vertically, along "
    "constant enthalpy or relative humidity; temporarily: Shift); F9 - grid step (0.1 C and 0.05 g/kg); F11 - "
    "white-canvas mode (blank screen with the toolbox). Delete removes the selected element, and Esc cancels a "
    "selection or a drag.",
    "SHR line: with the toolbox (or the assistant command \"insert SHR line 0.8\") you add a direction line with a "
    "chosen sensible-to-total heat ratio - its slope shows the direction of the room supply process. Grab an end or "
    "a handle to change its angle or length.",
    "After CLICKING any element (text, line, shape, SHR label) it becomes selected - you can drag it, and with the "
    "font button change the font SIZE and COLOUR and the element colour; double-click edits text and Delete "
    "removes it.",
    "Installation block diagram: after analysing the AHU (command \"analyse system\") the assistant draws a chain of "
    "blocks on the chart - outdoor-air intake, heat recovery, mixing box, cooling coil, heating coil, humidifier, "
    "room supply and the exhaust side up to the discharge. Each block matches one process and takes the colour of "
    "its line on the chart. Hover a block to see its description together with the Qt/Qs/Ql heat, Wt moisture and "
    "full air parameters at that point.",
};

// Parts of a step's text: a line number, a separator (-1 one CR, -2 two CRs)
// or a paragraph (-11..-15 for A..E).
constexpr int CR = -1, CR2 = -2, PA = -11, PB = -12, PC = -13, PD = -14, PE = -15;
// One step: the language line of its title, the parts of its text and the object names of up to
// two controls to frame, nullptr for none. The initializer_list only points at its elements; they
// live as long as the static table below, but a TKrok assigned from a braced list inside a
// function would be left pointing at dead storage.
struct TKrok {
    int tytul;
    std::initializer_list<int> tekst;
    const char* cel;
    const char* drugi;
};
// Step n is row n - 1. The number 18 is repeated in the layout, the content method and the Next
// handler, and steps 9, 10, 11, 13 and 17 are handled by number in the code below, so inserting a
// row means shifting those numbers too.
const TKrok kKroki[18] = {
    {2738, {2739, CR, 2740, CR, 2741, CR, 2742, CR, 2743, CR2, 2744, CR, 2745, CR2, PA}, nullptr, nullptr},
    {2746, {2747, CR, 2748, CR, 2749, CR, 2750, CR2, PB}, "Image4", nullptr},
    {2751, {2752, CR, 2753, CR, 2754, CR2, 2755}, "GroupBox5", "GroupBox6"},
    {2756, {2757, CR, 2758, CR, 2759, CR2, 2760}, "GroupBox3", nullptr},
    {2761, {2762, CR, 2763, CR, 2764}, "SpeedButtonMotyw", nullptr},
    {2765, {2766, CR, 2767, CR, 2768}, "Image4", "SpeedButton1"},
    {2769, {2770, CR, 2771, CR, 2772}, "Image4", nullptr},
    {2773, {2774, CR, 2775, CR, 2776}, "TreeView1", nullptr},
    {2777, {2778, CR, 2779, CR, 2780, CR2, 2781, CR, 2782}, "SpeedButton1", nullptr},
    {2783, {2784, CR, 2785, CR, 2786, CR, 2787}, "Image4", nullptr},
    {2788, {2789, CR, 2790, CR, 2791, CR2, 2792, CR2, PC, CR2, PD}, "Panel5", nullptr},
    {2793, {2794, CR, 2795, CR, 2796}, "CheckListBox1", "ComboBox1"},
    {2797, {2798, CR, 2799, CR2, PE}, "GroupBox7", nullptr},
    {2800, {2801, CR, 2802, CR, 2803}, "Panel4", nullptr},
    {2804, {2805, CR, 2806, CR, 2807, CR, 2808, CR2, 2809}, "ComboBox6", nullptr},
    {2810, {2811, CR, 2812, CR, 2813, CR2, 2814}, "GroupBox1", "GroupBox2"},
    {2815, {2816, CR, 2817, CR, 2818, CR, 2819}, "BitBtn5", "BitBtn27"},
    {2820, {2821, CR, 2822}, nullptr, nullptr},
};

// Lines count from 1 and the last one is included. A number outside the table gives an empty
// string, so a shorter language table costs a step some text but never reads past the end.
QString Linia(int n) { return n >= 1 && n <= core::IleTekstowJezyka ? core::TekstyJezyka[n] : QString(); }

// The ten forced option boxes, in their order.
constexpr int kOpcje[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

void TForm25::PodepnijSamouczek()
{
    // The tour's targets the window does not have yet: plain and hidden, so
    // their steps frame nothing.
    const auto brakujacy = [this](const QString& nazwa, auto* nowy) {
        // The new control is built before this check, as an argument, but has no name yet and so
        // cannot be found itself. When the window already has the name, the spare is deleted,
        // which also takes it off its parent.
        if (findChild<QWidget*>(nazwa)) {
            delete nowy;
            return;
        }
        nowy->setObjectName(nazwa);
        nowy->setProperty("VyNiegotowe", true);
        nowy->hide();
    };
    brakujacy(QStringLiteral("GroupBox5"), new QGroupBox(centralWidget()));
    brakujacy(QStringLiteral("GroupBox6"), new QGroupBox(centralWidget()));
    brakujacy(QStringLiteral("GroupBox1"), new QGroupBox(centralWidget()));
    brakujacy(QStringLiteral("GroupBox2"), new QGroupBox(centralWidget()));
    brakujacy(QStringLiteral("Panel3"), new QFrame(centralWidget()));
    QWidget* panel3 = findChild<QWidget*>(QStringLiteral("Panel3"));
    brakujacy(QStringLiteral("BitBtn27"), new QPushButton(QStringLiteral("K.C.W."), panel3));
    brakujacy(QStringLiteral("BitBtn5"), new QPushButton(QStringLiteral("K.C.W."), centralWidget()));
    // The same numbers step 9 frames: SpeedButton1 as its main target, the other eleven as
    // additional ones.
    for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 24})
        brakujacy(QStringLiteral("SpeedButton%1").arg(b), new QToolButton(centralWidget()));
    // The menu item becomes usable last, when the targets are in place. Without such an item the
    // tour can still be started through SamouczekMenuClick.
    if (auto* pozycja = findChild<QAction*>(QStringLiteral("samouczek1"))) {
        pozycja->setProperty("VyNiegotowe", false);
        pozycja->setToolTip(QString());
        pozycja->setEnabled(true);
        connect(pozycja, &QAction::triggered, this, [this] { samouczek1Click(); });
    }
}

void TForm25::samouczek1Click() { UruchomSamouczek(); }
void TForm25::SamouczekMenuClick() { UruchomSamouczek(); }

void TForm25::UruchomSamouczek()
{
    // The options are forced before the first step is shown, so the bubble and frames are placed
    // over the window as the tour wants it. ZakonczSamouczek undoes this.
    Wymus();
    PokazKrokSamouczka(1);
}

// Reads the settings, remembers the ten option boxes as they then stand and switches them all on.
// PrzywrocOpcjePoSamouczku is the other half of the pair and depends on OpcjeZapamietane being set
// here.
void TForm25::Wymus()
{
    const auto tak = [] { return shell::wczytano_ini ? QStringLiteral("True") : QStringLiteral("False"); };
    shell::LogujDiagnostyke(QStringLiteral("Wymus: start, wczytano_ini=") + tak());
    try {
        // Comes before the boxes are remembered, so that whatever the settings change in them is
        // part of what gets restored. If reading throws, the tour goes on with the boxes as they
        // are.
        WczytajUstawienia();
    } catch (...) {
    }
    shell::LogujDiagnostyke(QStringLiteral("Wymus: po VY_INI, wczytano_ini=") + tak());
    // Remembered only once per tour. Starting the tour again while it is open would otherwise
    // store the boxes already forced on, and the user's own choices would be lost.
    if (!OpcjeZapamietane) {
        for (int i = 0; i < 10; ++i) OpcjeSamouczka[size_t(i)] = CheckBox(kOpcje[i]) && CheckBox(kOpcje[i])->isChecked();
        OpcjeZapamietane = true;
    }
    for (int n : kOpcje) {
        // Each box has its own try: checking one runs its handlers, and an exception from these
        // must not keep the remaining boxes from being switched on.
        try {
            if (QCheckBox* c = CheckBox(n); c && !c->isChecked()) c->setChecked(true);
        } catch (...) {
        }
    }
}

void TForm25::PrzywrocOpcjePoSamouczku()
{
    if (!OpcjeZapamietane) return;
    // Cleared before the loop, so a call arriving from a box's handler, or a second end of the
    // tour, returns at once. It also lets the next tour remember the boxes afresh.
    OpcjeZapamietane = false;
    for (int i = 0; i < 10; ++i) {
        try {
            QCheckBox* c = CheckBox(kOpcje[i]);
            if (c && c->isChecked() != OpcjeSamouczka[size_t(i)]) c->setChecked(OpcjeSamouczka[size_t(i)]);
        } catch (...) {
        }
    }
}

// Puts the step's text and targets into the window's fields, which the guide's callback reads
// later; it draws nothing itself. For a number outside 1 to 18 the additional targets and the
// diagram area are emptied, while the title, text and main targets keep their previous values.
void TForm25::TrescKrokuSamouczka(int n)
{
    CeleDodatkowe.clear();
    ObszarSchematuKroku = {};
    if (n < 1 || n > 18) return;
    const TKrok& k = kKroki[n - 1];
    TytulKroku = Linia(k.tytul);
    QString tekst;
    for (int czesc : k.tekst) {
        if (czesc == CR) tekst += QLatin1Char('\r');
        else if (czesc == CR2) tekst += QStringLiteral("\r\r");
        else if (czesc <= PA) {
            const int i = PA - czesc;
            const QString domyslny = assistant::WybierzTekstJezyka(QString::fromUtf8(kAkapityPL[i]), QString::fromUtf8(kAkapityEN[i]));
            tekst += core::TekstJezyka(kLiniaAkapitu[i], domyslny);
        } else {
            tekst += Linia(czesc);
        }
    }
    TekstKroku = tekst;
    const auto kontrolka = [this](const char* nazwa) -> QWidget* {
        return nazwa ? findChild<QWidget*>(QString::fromLatin1(nazwa)) : nullptr;
    };
    // Step 1 frames the assistant's mascot, which does not exist yet.
    CelGlowny = kontrolka(k.cel);
    CelDrugi = kontrolka(k.drugi);
    if (n == 9)
        for (int b : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 24})
            if (QWidget* w = findChild<QWidget*>(QStringLiteral("SpeedButton%1").arg(b))) CeleDodatkowe.push_back(w);
    // Asked for again each time step 13 is shown, since the diagram may have changed in the
    // meantime; in other steps the area stays empty from the reset above.
    if (n == 13) ObszarSchematuKroku = analysis::PodajObszarSchematu();
}

void TForm25::PodepnijPrzewodnik()
{
    // Called at every step but builds only at the first; later steps and later tours reuse the
    // same guide and its controls.
    if (Samouczek) return;
    shell::TUkladPrzewodnika uklad;
    uklad.Kroki = 18;
    uklad.LiniaNiePokazuj = 2733;
    uklad.GoraLicznika = 14;
    uklad.KolorObwodki = QColor(0xFF, 0xA8, 0x28);
    uklad.Przedrostek = QStringLiteral("Samouczek");
    // Beside the targets' union with the second target; the bubble keeps its
    // place when the window is resized; the lines read without defaults.
    uklad.ObokRamki = true;
    uklad.ObokDrugiego = true;
    uklad.ZaRozmiarem = false;
    // The range-checked reader above, so the guide's own captions also come out empty when the
    // table lacks their line.
    uklad.Linia = Linia;
    // The callback takes the step from the window's fields at the moment it is called, not when it
    // is created. TrescKrokuSamouczka must therefore have run for the same n, or the new title
    // would appear with the previous step's text and targets.
    Samouczek = new shell::TPrzewodnik(centralWidget(), uklad, [this](int n) {
        shell::TKrokPrzewodnika k;
        k.Tytul = n >= 1 && n <= 18 ? kKroki[n - 1].tytul : 0;
        k.Tresc = TekstKroku;
        k.Cel = CelGlowny;
        k.Drugi = CelDrugi;
        for (QWidget* w : CeleDodatkowe) k.Dodatkowe << w;
        k.DrugiObszar = ObszarSchematuKroku;
        // Centred on the chart and at step 1.
        k.Wysrodkuj = CelGlowny == Image4 || n == 1;
        // The Next button gets its own caption and width where it does more than move on: step 17
        // opens the AHU window, step 10 loads the example chart. Without the example file step 10
        // keeps the ordinary button.
        if (n == 17 || (n == 10 && !SciezkaPrzykladowegoWykresu().isEmpty())) {
            k.LiniaDalej = n == 17 ? 2735 : 2736;
            k.SzerokoscDalej = 190;
        }
        return k;
    });
    Samouczek->CzyNiePokazywac = [] { return shell::CzyNiePokazywacSamouczka(); };
    // Clicks in the bubble come back to the window, which decides the next step and calls
    // PokazKrokSamouczka; the guide does not choose the step order itself.
    Samouczek->NaDalej = [this] { SamouczekDalejClick(); };
    Samouczek->NaWstecz = [this] { SamouczekWsteczClick(); };
    Samouczek->NaPomin = [this] { SamouczekPominClick(); };
    Samouczek->NaChk = [this] { SamouczekChkNiePokazujClick(); };
    Samouczek->NaTakt = [this] { SamouczekTimerTimer(); };
    // After the callbacks are set and before the accessors below, whose results are dereferenced
    // at once by nazwij.
    Samouczek->Zbuduj();
    // The window's names of the tour's controls.
    const auto nazwij = [](auto* w, const char* nazwa) {
        // Returns the pointer it was given with its type kept, so each field below can be named
        // and assigned in one expression.
        w->setObjectName(QLatin1String(nazwa));
        return w;
    };
    DymekSamouczka = nazwij(Samouczek->Panel(), "DymekSamouczka");
    ObwodkaDymka = nazwij(Samouczek->Cien(), "ObwodkaDymka");
    TytulSamouczka = nazwij(Samouczek->Tytul(), "TytulSamouczka");
    MaskotkaSamouczka = nazwij(Samouczek->Maskotka(), "MaskotkaSamouczka");
    LicznikSamouczka = nazwij(Samouczek->Licznik(), "LicznikSamouczka");
    TekstSamouczka = nazwij(Samouczek->Tekst(), "TekstSamouczka");
    ChkNiePokazuj = nazwij(Samouczek->Chk(), "SamouczekNiePokazuj");
    BtnPomin = nazwij(Samouczek->BtnPomin(), "SamouczekPomin");
    BtnWstecz = nazwij(Samouczek->BtnWstecz(), "SamouczekWstecz");
    BtnDalej = nazwij(Samouczek->BtnDalej(), "SamouczekDalej");
    TimerSamouczka = nazwij(Samouczek->Timer(), "TimerSamouczka");
    RamkaCelu = Samouczek->Ramka();
    RamkaDrugiegoCelu = Samouczek->RamkaDruga();
    // Four pieces for each of the two frames, named from 0: RamkaCelu0 to RamkaCelu3 and likewise
    // for the second.
    for (size_t i = 0; i < 4; ++i) {
        RamkaCelu[i]->setObjectName(QStringLiteral("RamkaCelu%1").arg(i));
        RamkaDrugiegoCelu[i]->setObjectName(QStringLiteral("RamkaDrugiegoCelu%1").arg(i));
    }
}

void TForm25::PokazKrokSamouczka(int n)
{
    // 1. The elements, once.
    PodepnijPrzewodnik();
    // 2. Content.
    KrokSamouczka = n;
    // Must precede the PokazKrok call at the end, which relies on the fields filled here.
    // KrokSamouczka, set just above, is what the Next and Back handlers count from.
    TrescKrokuSamouczka(n);
    // 3. The assistant's mascot and chat at step 1 only (unless pinned).
    assistant::UstawWidocznoscMaskotki(n == 1);
    // 4. Colours of the theme.
    shell::TUkladPrzewodnika& u = Samouczek->Uklad();
    // Read at every step, so a theme switched during the tour reaches the bubble at the next step.
    // The layout is held by reference: these assignments change the guide's own copy. In the light
    // theme the background is an invalid QColor, meaning no colour of its own.
    const bool ciemny = CiemnyMotyw;
    u.KolorTla = ciemny ? QColor(0x34, 0x34, 0x34) : QColor();
    u.KolorTekstu = ciemny ? QColor(Qt::white) : QColor(Qt::black);
    u.KolorLicznika = ciemny ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
    // 5.-12. Bubble, frames, place and the timer.
    Samouczek->PokazKrok(n);
}

void TForm25::SamouczekTimerTimer()
{
    if (Samouczek) Samouczek->Takt();
}

// An empty result means there is no example chart, and this alone decides whether step 10 is part
// of the tour. The disk is checked on each call.
QString TForm25::SciezkaPrzykladowegoWykresu() const
{
    const QString plik = platform::InstallationFile(QStringLiteral("example.vyc"));
    return !plik.isEmpty() && QFile::exists(plik) ? plik : QString();
}

// False only when the user declines to give up unsaved work. A missing file and a failed load both
// give true, and SamouczekDalejClick goes to step 11 whatever the result.
bool TForm25::WczytajPrzykladowyWykres()
{
    const QString plik = SciezkaPrzykladowegoWykresu();
    if (plik.isEmpty()) return true;
    // Unsaved work is offered as New and Open offer it.
    if (WykresZmieniony && Pytanie && !Pytanie(QStringLiteral("VY GRAF INFO"), core::TekstJezyka(116, QString())))
        return false;
    try {
        // The example is opened onto a new chart, so nothing of the user's previous one mixes with
        // it.
        NowyWykresProjektu();
        if (OtworzWykresProjektu(plik)) {
            // The settings dialog's field is brought in line with the value just loaded. Form26
            // may not exist, in which case there is nothing to update.
            if (auto* e = Form26 ? Form26->findChild<QLineEdit*>(QStringLiteral("Edit1")) : nullptr)
                e->setText(UstawieniaWykresu.Edit1);
            // The climate map is an extra on top of an opened chart: a missing file or an
            // exception here leaves the chart itself loaded.
            const QString mapa = platform::InstallationFile(QStringLiteral("mapa.epw"));
            if (!mapa.isEmpty() && QFile::exists(mapa)) {
                try {
                    PokazMapeKlimatuZPliku(mapa, QStringLiteral("Przyklad"), QStringLiteral("Przyklad"), QString());
                } catch (...) {
                }
            }
        }
    } catch (...) {
    }
    // From here on the steps run after a failed load too, so the lists and the view match whatever
    // chart is left. Emptying the undo history keeps undo from reaching back into the chart that
    // was replaced.
    WyczyscCofanie();
    OdswiezListeStref();
    OdswiezListyPunktow();
    // With no file and no title the example counts as a new, unnamed chart, so the installed file
    // is not treated as the user's own. The changed flag is cleared after the loading and list
    // updates, which could have set it.
    PlikWykresu.clear();
    TytulPliku.clear();
    WykresZmieniony = false;
    WidokPowiekszony = false;
    FormActivate();
    return true;
}

// With the example present the order is 9, 10, load, 11; without it step 9 goes straight to 11.
// Step 17 first runs the AHU window and then shows 18, and Next on 18 ends the tour.
void TForm25::SamouczekDalejClick()
{
    const int n = KrokSamouczka;
    if (n >= 18) {
        ZakonczSamouczek();
        return;
    }
    if (n == 17) {
        try {
            if (ahu::Form14) {
                const QString kcw = platform::InstallationFile(QStringLiteral("example.kcw"));
                // The example and the AHU window's own tour are set up before the window is shown:
                // exec returns only when the dialog closes, so anything placed after it would come
                // too late.
                if (!kcw.isEmpty() && QFile::exists(kcw)) ahu::Form14->WczytajPlikKCW(kcw);
                if (ahu::Form14->UruchomSamouczekKCW) ahu::Form14->UruchomSamouczekKCW();
                if (PokazModalnie) PokazModalnie(ahu::Form14);
                else ahu::Form14->exec();
            }
        } catch (...) {
        }
        // Outside the try, so the last step appears after the AHU window closes, and also when
        // that window does not exist or the hand-over threw.
        PokazKrokSamouczka(18);
        return;
    }
    const bool przyklad = !SciezkaPrzykladowegoWykresu().isEmpty();
    if (n == 10 && przyklad) WczytajPrzykladowyWykres();
    PokazKrokSamouczka(n == 9 && !przyklad ? 11 : n + 1);
}

void TForm25::SamouczekWsteczClick()
{
    const int n = KrokSamouczka;
    // Mirrors the skip in the Next handler: without the example, 11 goes back to 9. Step 1 gives 0
    // and a closed tour gives -1, and both stop at the check below. Going back from 11 to 10 keeps
    // the loaded example, and Next there loads it again.
    const int poprzedni = n == 11 && SciezkaPrzykladowegoWykresu().isEmpty() ? 9 : n - 1;
    if (poprzedni < 1) return;
    PokazKrokSamouczka(poprzedni);
}

void TForm25::SamouczekPominClick() { ZakonczSamouczek(); }

// Passed on at the click itself, so the choice holds however the tour is then left.
void TForm25::SamouczekChkNiePokazujClick() { shell::UstawSamouczekNiePokazuj(ChkNiePokazuj->isChecked()); }

// The common end for the last step and for Skip. Step 0 marks that no tour is running; the guide
// is closed but kept for the next start. The option boxes are restored last, with the bubble
// already closed, and calling this without a started tour changes no box.
void TForm25::ZakonczSamouczek()
{
    KrokSamouczka = 0;
    if (Samouczek) Samouczek->Zamknij();
    assistant::UstawWidocznoscMaskotki(false);
    PrzywrocOpcjePoSamouczku();
}
