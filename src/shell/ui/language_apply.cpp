// The relabelling of every window from the loaded language table: an ordered
// table of direct lines (used as they stand: no default, no trimming, no
// escape) and seventeen composite texts built from several lines or from the
// state of the windows. Controls are found by name; the last assignment wins.
#include "shell/ui/language_apply.h"

#include "assistant/options.h"
#include "core/language_table.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "shell/ui/window_lookup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <algorithm>

namespace shell {

// Writes the texts of the loaded language table into the windows' controls. Static rows pairing
// window, property, line numbers and control names are expanded once by Rozwin into single
// assignments, which Zastosuj walks in order, fetching each text through Linia and handing it to a
// setter chosen by property. Texts that a single line cannot give are made by Zlozony.
// ZastosujJezyk drives the whole pass and calls the JezykHooks callbacks at fixed points between
// windows, so the order of its steps decides which text remains. The public setters hide the
// differences between widget classes.
TJezykHooks JezykHooks;
// Item positions of the three zone entries in ComboBox1 of Form25, recorded when composite 3 fills
// that list. They are 0 until then, which is also the position of the list's first entry, the one
// that hides the zones. After a fill they hold 1, 2 and 3.
int PozycjaASHRAE55 = 0, PozycjaEN16798 = 0, PozycjaTC99 = 0;

namespace {

using W = TWlasciwosc;

// One row of the written table: a range of lines given to the controls in
// turn, or one line (od == doLinii) given to all of them.
struct TGrupa {
    // Name of the window as OknoProgramu takes it. Zastosuj also compares it with its filter, so a
    // row whose window is not named in ZastosujJezyk is never applied.
    const char* okno;
    W wlasciwosc;
    int od, doLinii;
    // The order matters, because the position of a name selects its line. An empty string makes
    // one assignment without a control name, which is how composites 14 and 15 are entered.
    const char* nazwy;  // objectNames separated by blanks
};

// The main window, in its order.
const TGrupa kOknoGlowne[] = {
    {"Form25", W::Podpis, 2, 10, "PLIK1 Nowy1 Otwrz1 Za Zapisz1 Zapiszjakoobraz1 Ustawieniawydruku1 Drukuj1 Zakocz1"},
    {"Form25", W::Zlozony, 1, 1, "Label38"},
    {"Form25", W::Podpis, 12, 13, "Opcje1 Ustawienia1"},
    {"Form25", W::Podpis, 15, 20, "Widok1 Rozmiaroryginalny1 XXX1 XXX2 ttt1 ttt2"},
    {"Form25", W::Podpis, 22, 27,
     "Dodajpunkt1 Dodajpunkt2 Dodajpunktmieszania1 Definiujpunktchodzenia2 Definiujprzemian1 Wspkierunkowyprzemiany1"},
    {"Form25", W::Podpis, 29, 31, "Przemiana1 Listaprzemian1 Lis1"},
    {"Form25", W::Podpis, 33, 42,
     "Narzdzia1 Kalkulatory1 Kalkulatorstratcinienia1 Kalkulatorbilansupowietrza1 Kalkulatorelementwregulacyjnych1 "
     "Kalkulatorcentralwentylacyjnych1 KalkulatorbasenwVDI20892 Kalkulatorakustyczny1 Kalkulatorzuyciaenergii1 "
     "Kalkulatorstratzyskwciepawkanale1"},
    {"Form25", W::Podpis, 44, 49,
     "Polekomfortu1 wgASHRAE1997lato1 wgASHRAE1997zima1 wgDIN19461 wgDINEN137792004lato1 wgDINEN137792004zima1"},
    {"Form25", W::Podpis, 51, 53, "Bilanscieplnowilgotnociowy1 Zyskiciepaodpowierzchniwody1 Zyskiciepaodludzi1"},
    {"Form25", W::Podpis, 55, 56, "Pomoc1 Oprogramie1"},
    {"Form25", W::Podpis, 59, 59, "Stronawwwprogramu1"},
    {"Form25", W::Podpis, 61, 62, "Aktualizuzacja1 Sprawdaktualizacj1"},
    {"Form25", W::Podpis, 64, 66, "Jzyk1 Polski1 Angielski1"},
    {"Form25", W::Podpis, 69, 71, "Label41 Label48 Label46"},
    {"Form25", W::Zlozony, 2, 2, "Label44 Label42"},
    {"Form25", W::Podpis, 74, 76, "Label50 Label49 BitBtn1"},
    {"Form25", W::Podpis, 78, 82, "Button1 Button2 GroupBox1 GroupBox2 GroupBox4"},
    {"Form25", W::Podpowiedz, 84, 84, "Label1 Label2"},
    {"Form25", W::Podpowiedz, 85, 85, "Label3 Label4"},
    {"Form25", W::Podpowiedz, 86, 86, "Label14 Label16"},
    {"Form25", W::Podpowiedz, 87, 87, "Label11 Label13"},
    {"Form25", W::Podpowiedz, 88, 88, "Label8 Label10"},
    {"Form25", W::Podpowiedz, 89, 89, "Label21 Label25"},
    {"Form25", W::Podpowiedz, 90, 90, "Label22 Label26"},
    {"Form25", W::Podpowiedz, 91, 91, "Label23 Label27"},
    {"Form25", W::Podpowiedz, 92, 92, "Label24 Label28"},
    {"Form25", W::Podpowiedz, 97, 97, "Label18"},
    {"Form25", W::Podpowiedz, 95, 96, "Button1 Button2"},
    {"Form25", W::Podpowiedz, 100, 100, "Button6"},
    {"Form25", W::Podpis, 23, 25, "DODAJPUNKTDOWOLNY1 DEFINIUJPUNKTMIESZANIA1 DEFINIUJPUNKTCHODZENIA1"},
    {"Form25", W::Podpis, 28, 28, "Dodajpunkt5"},
    {"Form25", W::Podpis, 23, 25, "DodajPunkt4 Definiujpunktmieszania3 Definiujpunktchodzenia4"},
    {"Form25", W::Podpis, 32, 32, "Edytujpunkt2"},
    {"Form25", W::Podpis, 21, 21, "Usupunkt2"},
    {"Form25", W::Podpis, 26, 27, "DodajPrzemian1 Dodajwspczynnikkierunkowy1"},
    {"Form25", W::Podpis, 43, 43, "Zapamitajpunktwbibliotece1"},
    {"Form25", W::Podpis, 50, 50, "Wczytajpunktzbiblioteki2"},
    {"Form25", W::Podpis, 21, 21, "Usupunkt1"},
    {"Form25", W::Podpis, 32, 32, "Edytujpunkt1"},
    {"Form25", W::Podpowiedz, 101, 101, "Image1 Image4"},
    {"Form25", W::Podpowiedz, 102, 102, "Button4"},
    {"Form25", W::Podpowiedz, 103, 103, "Button5"},
    {"Form25", W::Podpowiedz, 102, 102, "Button8"},
    {"Form25", W::Podpowiedz, 103, 103, "Button9"},
    {"Form25", W::Podpowiedz, 104, 104, "Button7"},
    {"Form25", W::Zlozony, 3, 3, "ComboBox1"},
    {"Form25", W::Zlozony, 4, 4, "ComboBox5 CheckListBox1"},
    {"Form25", W::Podpis, 1123, 1123, "BitBtn12"},
    {"Form25", W::Podpis, 1173, 1176, "BitBtn14 GroupBox5 GroupBox6 Defaultsize1"},
    {"Form25", W::Podpis, 1233, 1233, "BitBtn16"},
    {"Form25", W::Podpis, 1255, 1257, "KOPIUJDOSCHOWKA1 OTWRZIEDYTUJWPAINT1 CMMAPOINT1"},
    {"Form25", W::Podpowiedz, 1274, 1274, "SpeedButton1"},
    {"Form25", W::Podpowiedz, 1275, 1275, "SpeedButton2"},
    {"Form25", W::Podpowiedz, 1277, 1277, "SpeedButton3"},
    {"Form25", W::Podpowiedz, 1276, 1276, "SpeedButton4"},
    {"Form25", W::Podpowiedz, 1278, 1283,
     "SpeedButton5 SpeedButton6 SpeedButton7 SpeedButton8 SpeedButton9 SpeedButton10"},
    {"Form25", W::Podpis, 1438, 1438, "BitBtn18"},
    {"Form25", W::Podpis, 1477, 1481, "CheckBox1 CheckBox2 GroupBox7 Kopiujobraz1 Usuobraz1"},
    {"Form25", W::Podpowiedz, 1600, 1600, "SpeedButton11"},
    {"Form25", W::Podpowiedz, 1482, 1493,
     "SpeedButton12 SpeedButton13 SpeedButton14 SpeedButton15 SpeedButton16 SpeedButton17 SpeedButton18 "
     "SpeedButton19 SpeedButton20 SpeedButton21 SpeedButton22 SpeedButton23"},
    {"Form25", W::Podpowiedz, 545, 545, "BitBtn2"},
    {"Form25", W::Podpowiedz, 337, 337, "BitBtn3"},
    {"Form25", W::Podpowiedz, 425, 425, "BitBtn4"},
    {"Form25", W::Podpowiedz, 122, 122, "BitBtn5"},
    {"Form25", W::Podpowiedz, 674, 674, "BitBtn6"},
    {"Form25", W::Podpowiedz, 475, 475, "BitBtn7"},
    {"Form25", W::Podpowiedz, 519, 519, "BitBtn8"},
    {"Form25", W::Podpowiedz, 759, 759, "BitBtn9"},
    {"Form25", W::Podpowiedz, 836, 836, "BitBtn10"},
    {"Form25", W::Podpowiedz, 869, 869, "BitBtn11"},
    {"Form25", W::Podpowiedz, 1634, 1635, "BitBtn19 BitBtn20"},
    {"Form25", W::Podpowiedz, 1633, 1633, "BitBtn21"},
    {"Form25", W::Podpowiedz, 1651, 1651, "BitBtn22"},
    {"Form25", W::Podpowiedz, 2268, 2268, "SpeedButton24"},
    {"Form25", W::Podpis, 2357, 2361, "Label73 Label74 Label75 Label76 CheckBox7"},
    {"Form25", W::Podpis, 2526, 2534,
     "label40 CheckBox9 Label37 SpeedButton32 Label77 CheckBox10 BitBtnZapiszStrefe BitBtnWczytajStrefe BitBtn29"},
    {"Form25", W::Podpowiedz, 2535, 2545,
     "SpeedButton25 SpeedButton26 SpeedButton28 SpeedButton27 SpeedButton29 SpeedButton33 SpeedButton36 "
     "SpeedButton30 SpeedButton31 Image2 Image3"},
    {"Form25", W::Podpis, 2546, 2546, "CheckBox8"},
    {"Form25", W::Zlozony, 5, 5, "ComboBox6"},
    {"Form25", W::Podpis, 2737, 2737, "samouczek1"},
};

// The other windows in the order the relabelling visits them, each window's
// rows in its order. A rebuilt list is its items, then the text it shows and
// which item stays chosen (W::Wybor: the item, -1 none, -2 none and no text).
const TGrupa kInneOkna[] = {
    // Step 3.
    {"Form14", W::Podpis, 122, 122, "Form14"},
    {"Form14", W::Zlozony, 6, 6, "Label118"},
    {"Form14", W::Podpis, 123, 124, "Label50 GroupBox1"},
    {"Form14", W::Podpis, 130, 130, "GroupBox7"},
    {"Form14", W::Podpis, 125, 128, "GroupBox3 GroupBox4 GroupBox5 GroupBox6"},
    {"Form14", W::Podpis, 1513, 1513, "GroupBox10"},
    {"Form14", W::Podpis, 138, 138, "GroupBox11"},
    {"Form14", W::Podpis, 137, 137, "GroupBox9"},
    {"Form14", W::Podpis, 144, 144, "GroupBox12"},
    {"Form14", W::Podpis, 143, 143, "GroupBox8"},
    {"Form14", W::Podpis, 132, 133, "Label110 Label111"},
    {"Form14", W::Podpis, 135, 135, "Label112"},
    {"Form14", W::Podpis, 131, 131, "Label104 Label109 Label105 Label106 Label80 Label107 Label48 Label108 Label141"},
    {"Form14", W::Podpis, 145, 147, "CheckBox15 Label139 Label140"},
    {"Form14", W::Podpis, 139, 140, "RadioButton3 RadioButton4"},
    {"Form14", W::Elementy, 141, 142, "ComboBox1"},
    {"Form14", W::Tekst, 141, 141, "ComboBox1"},
    {"Form14", W::Podpowiedz, 151, 155, "CheckBox1 CheckBox2 CheckBox13 CheckBox3 CheckBox4"},
    {"Form14", W::Podpowiedz, 149, 150, "Edit59 Edit60"},
    {"Form14", W::Podpowiedz, 156, 160, "Edit1 Edit2 Edit3 Edit4 Edit5"},
    {"Form14", W::Podpowiedz, 162, 170, "Edit7 Edit8 Edit9 Edit10 Edit12 Edit13 Edit14 Edit15 Edit50"},
    {"Form14", W::Podpowiedz, 1401, 1401, "Edit51"},
    {"Form14", W::Podpowiedz, 172, 205,
     "Edit52 Edit53 Edit54 Edit17 Edit18 Edit19 Edit20 Edit38 Edit16 Edit6 Edit22 Edit23 Edit24 "
     "Edit25 Edit26 Edit58 Edit21 Edit55 Edit56 Edit62 Edit36 Edit37 Edit27 Edit49 Edit34 Edit35 "
     "Edit28 Edit48 Edit29 Edit30 Edit31 Edit32 Edit33 Edit39"},
    {"Form14", W::Podpis, 206, 213,
     "GroupBox13 RadioButton1 RadioButton2 Button2 BitBtn2 BitBtn3 CheckBox11 CheckBox12"},
    {"Form14", W::Podpowiedz, 216, 216, "BitBtn5"},
    {"Form14", W::Zlozony, 7, 7,
     "CheckBox5 CheckBox7 CheckBox8 CheckBox9 CheckBox10 CheckBox6 CheckBox14 CheckBox19 CheckBox20 "
     "CheckBox21"},
    {"Form14", W::Podpis, 228, 228, "BitBtn14"},
    {"Form14", W::Tekst, 229, 229, "ComboBox2"},
    {"Form14", W::Podpis, 2562, 2562, "WGMIASTA1 WGMIASTA2"},
    {"Form14", W::Podpis, 1261, 1261, "SpeedButton1"},
    {"Form14", W::Podpis, 1235, 1235, "SpeedButton2"},
    {"Form14", W::Podpis, 1364, 1365, "Label144 Label145"},
    {"Form14", W::Podpis, 6, 6, "SpeedButton3"},
    {"Form14", W::Podpis, 4, 4, "SpeedButton4"},
    {"Form14", W::Podpowiedz, 1434, 1435, "RadioButton3 RadioButton4"},
    {"Form14", W::Podpowiedz, 1432, 1433, "Edit44 Edit61"},
    {"Form14", W::Podpowiedz, 1499, 1499, "Label147 Label151"},
    {"Form14", W::Podpowiedz, 1500, 1500, "Label148 Label152"},
    {"Form14", W::Podpowiedz, 1501, 1501, "Label149 Label153"},
    {"Form14", W::Podpowiedz, 1502, 1502, "Label150 Label154"},
    {"Form14", W::Podpowiedz, 1503, 1503, "Label161 Label160"},
    {"Form14", W::Podpowiedz, 1504, 1504, "Label162 Label163"},
    {"Form14", W::Podpis, 1508, 1508, "CheckBox16"},
    {"Form14", W::Podpis, 1505, 1507, "CheckBox17 RadioButton5 RadioButton6"},
    {"Form14", W::Podpowiedz, 1510, 1510, "ComboBox1"},
    {"Form14", W::Podpowiedz, 1509, 1509, "RadioButton1 RadioButton2"},
    {"Form14", W::Podpis, 1514, 1515, "RadioButton7 RadioButton8"},
    {"Form14", W::Podpowiedz, 1503, 1503, "Edit69"},
    {"Form14", W::Podpis, 1653, 1654, "RadioButton10 RadioButton11"},
    {"Form14", W::Podpowiedz, 1655, 1656, "RadioButton10 RadioButton11"},
    {"Form14", W::Podpowiedz, 2197, 2198, "Edit63 Edit64"},
    {"Form14", W::Podpis, 2196, 2196, "SpeedButton5"},
    {"Form14", W::Podpis, 2563, 2563, "DOWOLNE1 DOWOLNE2"},
    {"Form14", W::Podpis, 2642, 2642, "CheckBox18"},
    {"Form14", W::Podpis, 2737, 2737, "SpeedButton6"},
    {"Form1", W::Podpis, 234, 237, "Form1 Label1 Label5 Label3"},
    {"Form1", W::Podpis, 241, 241, "BitBtn1"},
    {"Form2", W::Podpis, 246, 255, "Form2 GroupBox1 Label2 Label3 Label4 Label6 Button1 Button2 Button3 BitBtn1"},
    {"Form2", W::Podpis, 1600, 1602, "Dodaj1 Edytuj1 Usu1"},
    {"Form3", W::Podpis, 261, 269, "Form3 Label1 Label8 Label9 Label2 CheckBox1 Button2 BitBtn1 Label3"},
    {"Form3", W::Podpis, 1593, 1593, "Label13"},
    {"Form5", W::Podpis, 303, 309, "Form5 Plik1 Wyczybaz1 Zamknij1 Usupunktzbiblioteki1 Button1 BitBtn1"},
    {"Form6", W::Podpis, 316, 316, "Form6"},
    {"Form6", W::Podpis, 319, 329,
     "GroupBox15 GroupBox16 Button1 Label60 Label62 Label64 GroupBox17 Button2 Label72 GroupBox18 "
     "Button5"},
    {"Form7", W::Podpis, 337, 349,
     "Form7 GroupBox1 RadioButton2 RadioButton1 RadioButton6 GroupBox3 GroupBox5 RadioButton4 "
     "RadioButton5 Label7 Label8 Label9 Button1"},
    {"Form7", W::Podpis, 349, 349, "Button3 Button5"},
    {"Form7", W::Podpis, 350, 351, "GroupBox6 GroupBox2"},
    {"Form7", W::Podpis, 353, 356, "Label1 Label3 Label4 GroupBox7"},
    {"Form7", W::Podpis, 358, 358, "Label5"},
    {"Form7", W::Podpis, 357, 357, "Label6"},
    {"Form7", W::Podpis, 359, 365, "CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 CheckBox7"},
    {"Form7", W::Podpis, 352, 352, "Label2"},
    {"Form7", W::Podpis, 410, 410, "BitBtn2"},
    {"Form7", W::Podpowiedz, 411, 413, "Edit7 Edit8 Edit9"},
    {"Form7", W::Elementy, 367, 395, "ListBox1"},
    {"Form7", W::Elementy, 397, 409, "ListBox2"},
    {"Form8", W::Podpis, 425, 438,
     "Form8 Label1 Label3 Label19 GroupBox1 RadioButton4 RadioButton5 Label5 Label15 Label7 "
     "GroupBox2 RadioButton1 RadioButton2 Button1"},
    {"Form8", W::Podpis, 440, 440, "BitBtn2"},
    {"Form8", W::Podpis, 444, 444, "Label17"},
    {"Form8", W::Podpis, 441, 441, "Label9"},
    {"Form8", W::Podpis, 443, 443, "Label10"},
    {"Form8", W::Podpis, 442, 442, "Label16"},
    {"Form9", W::Podpis, 450, 456, "Form9 Label9 Button2 Button3 Label5 GroupBox2 BitBtn1"},
    {"Form10", W::Podpis, 460, 469,
     "Form10 Label9 GroupBox2 Button2 Label5 GroupBox3 Button3 Label1 GroupBox4 BitBtn1"},
    {"Form11", W::Podpis, 475, 479, "Form11 GroupBox1 GroupBox2 Button1 BitBtn1"},
    {"Form11", W::Podpowiedz, 480, 501,
     "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 Edit12 Edit13 Edit14 "
     "Edit15 Edit16 Edit17 Edit18 Edit19 Edit20 Edit21 Edit22"},
    {"Form12", W::Podpis, 509, 515, "Form12 GroupBox1 Label1 Label2 Label3 Label4 Label5"},
    {"Form13", W::Podpis, 519, 531,
     "Form13 GroupBox1 Label1 Label2 Label3 Label4 GroupBox2 Label5 Label6 Label22 Label7 Button1 "
     "BitBtn1"},
    {"Form13", W::Elementy, 532, 540, "ComboBox1"},
    {"Form13", W::Wybor, -2, -2, "ComboBox1"},
    {"Form15", W::Podpis, 545, 551, "Form15 Label4 Label1 Label5 Label10 Label13 Label16"},
    {"Form15", W::Podpis, 551, 557, "Label33 Label8 Label3 Label15 Label19 GroupBox1 SpeedButton1"},
    {"Form15", W::Podpis, 559, 560, "BitBtn1 BitBtn2"},
    {"Form15", W::Podpis, 563, 577,
     "Plik1 Noweobliczenia1 Otwrzobliczenia1 Zapiszobliczenia1 Zamknij1 Opcje1 Edytujksztatk1 "
     "Usuksztatk2 Dodajksztatk2 EkspodtdanychdoExcela1 Pomoc1 Pomocprogramu1 Waciwociksztatki1 "
     "Usuksztatk1 Dodajksztatk1"},
    {"Form15", W::Podpowiedz, 578, 590,
     "ListBox1 ListBox2 ListBox3 ListBox4 ListBox5 ListBox6 ListBox7 ListBox8 ListBox9 ListBox11 "
     "ListBox10 SpeedButton1 SpeedButton2"},
    {"Form15", W::Podpis, 593, 594, "Danepodstawoweoblicze1 Label22"},
    {"Form15", W::Podpis, 594, 594, "Label24 Label26 Label28"},
    {"Form15", W::Podpis, 595, 595, "Label34"},
    {"Form15", W::Podpis, 1212, 1212, "Label55"},
    {"Form15", W::Podpis, 1209, 1211, "SpeedButton2 SpeedButton4 SpeedButton3"},
    {"Form15", W::Podpis, 1240, 1240, "Label37"},
    {"Form15", W::Podpis, 1235, 1235, "SpeedButton5"},
    {"Form15", W::Podpowiedz, 2105, 2106, "BitBtn3 BitBtn4"},
    {"Form16", W::Podpis, 599, 600, "Form16 GroupBox1"},
    {"Form16", W::Podpowiedz, 601, 618,
     "SpeedButton1 SpeedButton3 SpeedButton4 SpeedButton5 SpeedButton6 SpeedButton7 SpeedButton8 "
     "SpeedButton2 SpeedButton17 SpeedButton9 SpeedButton10 SpeedButton11 SpeedButton12 "
     "SpeedButton13 SpeedButton14 SpeedButton15 SpeedButton16 SpeedButton18"},
    {"Form16", W::Podpowiedz, 622, 622, "SpeedButton19"},
    {"Form16", W::Podpowiedz, 621, 621, "SpeedButton20"},
    {"Form16", W::Podpis, 619, 620, "BitBtn1 BitBtn2"},
    {"Form16", W::Podpowiedz, 1236, 1239, "SpeedButton21 SpeedButton22 SpeedButton23 SpeedButton24"},
    {"Form16", W::Podpowiedz, 2089, 2089, "SpeedButton25"},
    {"Form16", W::Podpowiedz, 2091, 2091, "SpeedButton26"},
    {"Form16", W::Podpowiedz, 2093, 2093, "SpeedButton27"},
    {"Form16", W::Podpowiedz, 2095, 2095, "SpeedButton28"},
    {"Form16", W::Podpowiedz, 2097, 2097, "SpeedButton29"},
    {"Form16", W::Podpowiedz, 2099, 2099, "SpeedButton30"},
    {"Form16", W::Podpowiedz, 2101, 2101, "SpeedButton31"},
    {"Form16", W::Podpowiedz, 2103, 2103, "SpeedButton32"},
    {"Form16", W::Podpowiedz, 2090, 2090, "SpeedButton33"},
    {"Form16", W::Podpowiedz, 2092, 2092, "SpeedButton34"},
    {"Form16", W::Podpowiedz, 2094, 2094, "SpeedButton35"},
    {"Form16", W::Podpowiedz, 2096, 2096, "SpeedButton36"},
    {"Form16", W::Podpowiedz, 2098, 2098, "SpeedButton37"},
    {"Form16", W::Podpowiedz, 2100, 2100, "SpeedButton38"},
    {"Form16", W::Podpowiedz, 2102, 2102, "SpeedButton39"},
    {"Form16", W::Podpowiedz, 2104, 2104, "SpeedButton40"},
    {"Form17", W::Podpis, 629, 632, "Label6 Label7 Label1 Label22"},
    {"Form17", W::Podpis, 632, 635, "Label24 Label2 Label3 Label33"},
    {"Form17", W::Podpis, 635, 640, "Label34 Label32 Label11 Label12 Label13 Label20"},
    {"Form17", W::Podpis, 640, 650,
     "Label21 Label10 Label4 Label35 Label5 Label18 RadioButton1 RadioButton2 Label8 BitBtn1 BitBtn2"},
    {"Form17", W::Elementy, 651, 654, "ComboBox10"},
    {"Form17", W::Tekst, 651, 651, "ComboBox10"},
    {"Form17", W::Elementy, 656, 657, "ComboBox11"},
    {"Form17", W::Tekst, 656, 656, "ComboBox11"},
    {"Form17", W::Elementy, 658, 659, "ComboBox12"},
    {"Form17", W::Tekst, 658, 658, "ComboBox12"},
    {"Form17", W::Elementy, 660, 661, "ComboBox13"},
    {"Form17", W::Tekst, 660, 660, "ComboBox13"},
    {"Form17", W::Podpis, 666, 666, "Button1"},
    {"Form17", W::Elementy, 723, 725, "ComboBox3"},
    {"Form17", W::Wybor, 0, 0, "ComboBox3"},
    {"Form17", W::Tekst, 723, 723, "ComboBox3"},
    {"Form17", W::Zlozony, 8, 8, "Edit6"},
    {"Form17", W::Podpowiedz, 671, 671, "Edit6"},
    {"Form17", W::Podpis, 623, 626, "GroupBox1 RadioButton3 RadioButton4 CheckBox1"},
    {"Form17", W::Podpis, 1213, 1213, "Label68"},
    {"Form17", W::Podpis, 1225, 1225, "Label17"},
    {"Form17", W::Podpis, 1215, 1215, "Label50"},
    {"Form17", W::Podpis, 1226, 1226, "Label59"},
    {"Form17", W::Podpis, 1216, 1217, "Label49 Label28"},
    {"Form17", W::Elementy, 1218, 1220, "ComboBox14"},
    {"Form17", W::Wybor, -2, -2, "ComboBox14"},
    {"Form17", W::Podpis, 1221, 1224, "Label38 Label39 Label40 Label41"},
    {"Form18", W::Podpis, 674, 677, "Form18 GroupBox1 GroupBox2 Label1"},
    {"Form18", W::Elementy, 1657, 1661, "ComboBox1"},
    {"Form18", W::Tekst, 1657, 1657, "ComboBox1"},
    {"Form18", W::Podpis, 682, 719,
     "Label34 Label2 Label4 Label37 Label52 Label56 Label57 Label62 GroupBox3 CheckBox1 CheckBox2 "
     "CheckBox3 CheckBox4 CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox9 CheckBox10 GroupBox4 "
     "Label24 Label25 GroupBox6 Label31 Label32 GroupBox5 Label64 Label66 Label11 Label13 Label33 "
     "Label38 Label39 Label40 Label41 Label42 Label68 Label60"},
    {"Form18", W::Podpis, 719, 722, "Label61 Button1 Button2 BitBtn1"},
    {"Form19", W::Podpis, 730, 731, "Form19 BitBtn1"},
    {"Form20", W::Podpis, 736, 753,
     "Form20 GroupBox1 Label1 Label2 Label3 Label4 GroupBox2 Label5 Label6 Label7 GroupBox3 Label8 "
     "Label9 GroupBox4 Label10 GroupBox5 Label11 BitBtn1"},
    // Step 4.
    {"Form21", W::Podpis, 759, 761, "Form21 GroupBox1 GroupBox4"},
    {"Form21", W::Podpis, 1365, 1365, "Label15"},
    {"Form21", W::Podpowiedz, 769, 774, "Edit1 Edit27 Edit28 Edit2 Edit22 Edit8"},
    {"Form21", W::Podpowiedz, 1401, 1401, "Edit23"},
    {"Form21", W::Podpowiedz, 776, 779, "Edit9 Edit13 Edit7 Edit12"},
    {"Form21", W::Podpowiedz, 782, 786, "Edit24 Edit25 Edit26 Edit14 Edit15"},
    {"Form21", W::Podpowiedz, 788, 791, "Edit17 Edit18 Edit20 Edit21"},
    {"Form21", W::Podpis, 793, 797, "Label11 Label12 Label1 Label2 GroupBox3"},
    {"Form21", W::Podpowiedz, 799, 799, "Label79"},
    {"Form21", W::Podpowiedz, 801, 801, "Label80"},
    {"Form21", W::Podpowiedz, 803, 805, "Label96 Label136 Label137"},
    {"Form21", W::Podpowiedz, 807, 807, "Label111"},
    {"Form21", W::Podpis, 808, 819,
     "Button1 BitBtn1 Label57 GroupBox2 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 "
     "CheckBox7 CheckBox8"},
    {"Form21", W::Podpis, 819, 819, "CheckBox9 CheckBox10 CheckBox11 CheckBox12 CheckBox13 CheckBox14"},
    {"Form21", W::Podpis, 820, 820, "Button2 Button3 Button4 Button5 Button6 Button7"},
    {"Form21", W::Podpowiedz, 821, 821, "Label151"},
    {"Form21", W::Tekst, 825, 825, "ComboBox1"},
    {"Form21", W::Podpowiedz, 826, 826, "Edit29"},
    {"Form21", W::Podpis, 827, 827, "Label165"},
    {"Form21", W::Podpis, 829, 829, "Label167"},
    {"Form21", W::Podpis, 1400, 1400, "BitBtn14"},
    {"Form21", W::Podpis, 1234, 1235, "BitBtn2 BitBtn3"},
    {"Form21", W::Podpis, 1336, 1338, "Label185 Label204 Label205"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox2"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox2"},
    {"Form21", W::Wybor, -1, -1, "ComboBox2"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox3"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox3"},
    {"Form21", W::Wybor, -1, -1, "ComboBox3"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox4"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox4"},
    {"Form21", W::Wybor, -1, -1, "ComboBox4"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox5"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox5"},
    {"Form21", W::Wybor, -1, -1, "ComboBox5"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox7"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox7"},
    {"Form21", W::Wybor, -1, -1, "ComboBox7"},
    {"Form21", W::Elementy, 1339, 1357, "ComboBox8"},
    {"Form21", W::Tekst, 1339, 1339, "ComboBox8"},
    {"Form21", W::Wybor, -1, -1, "ComboBox8"},
    {"Form21", W::Podpis, 1358, 1358, "Label199"},
    {"Form21", W::Podpowiedz, 1359, 1363, "Label186 Label187 Label188 Label189 Label197"},
    {"Form21", W::Podpowiedz, 1363, 1363, "Label198"},
    {"Form21", W::Podpis, 1364, 1364, "Label194"},
    {"Form21", W::Podpowiedz, 1369, 1372, "Edit370 Edit371 Edit372 Edit373"},
    {"Form21", W::Podpis, 1384, 1384, "Label235"},
    {"Form21", W::Podpowiedz, 1385, 1386, "RadioButton3 RadioButton4"},
    {"Form21", W::Podpis, 1397, 1397, "Label244"},
    {"Form21", W::Podpis, 6, 6, "BitBtn4"},
    {"Form21", W::Podpis, 4, 4, "BitBtn5"},
    {"Form21", W::Podpis, 1406, 1406, "Label3"},
    {"Form21", W::Podpowiedz, 1442, 1453,
     "Edit10 Edit11 Edit16 Edit19 Label71 Label124 Label72 Label125 Label95 Label181 Label110 "
     "Label182"},
    {"Form21", W::Podpowiedz, 762, 764, "CheckBox15 CheckBox16 CheckBox17"},
    {"Form21", W::Podpowiedz, 766, 767, "CheckBox18 CheckBox19"},
    {"Form21", W::Podpowiedz, 765, 765, "CheckBox20"},
    {"Form21", W::Podpowiedz, 1465, 1474,
     "CheckBox24 CheckBox25 CheckBox26 CheckBox27 CheckBox28 CheckBox29 CheckBox31 CheckBox32 "
     "CheckBox34 CheckBox33"},
    {"Form21", W::Podpowiedz, 1465, 1474,
     "Label273 Label274 Label275 Label282 Label281 Label283 Label279 Label278 Label284 Label280"},
    {"Form21", W::Podpis, 1464, 1476,
     "GroupBox8 Label168 Label169 Label170 Label178 Label171 Label245 Label242 Label243 Label247 "
     "Label248 Label179 GroupBox5"},
    {"Form21", W::Podpowiedz, 1494, 1494, "Edit376 Edit377 Edit378 Edit379"},
    {"Form21", W::Podpowiedz, 1496, 1496, "Edit380"},
    {"Form21", W::Podpowiedz, 1511, 1512, "Edit30 Edit31"},
    {"Form21", W::Tytul, 1538, 1541, "Chart1 Chart2 Chart3 Chart4"},
    {"Form21", W::Podpowiedz, 1494, 1494, "Edit382 Edit384"},
    {"Form21", W::Podpis, 1547, 1547, "BitBtn6"},
    {"Form21", W::Podpowiedz, 1548, 1551, "Edit385 Label303 Label338 Label337"},
    {"Form21", W::Podpowiedz, 1594, 1594, "Label336"},
    {"Form21", W::Podpowiedz, 1552, 1566,
     "Label335 Label299 Label305 Label304 Label298 Label334 CheckBox37 CheckBox38 CheckBox39 "
     "CheckBox40 CheckBox21 CheckBox22 Edit386 Edit388 CheckBox30"},
    {"Form21", W::Podpowiedz, 1568, 1570, "CheckBox35 CheckBox36 Image18"},
    {"Form21", W::Podpowiedz, 1572, 1573, "RadioButton8 RadioButton9"},
    {"Form21", W::Podpowiedz, 1575, 1576, "RadioButton11 RadioButton10"},
    {"Form21", W::Podpowiedz, 1581, 1585, "Image5 Image2 RadioButton5 RadioButton6 RadioButton7"},
    {"Form21", W::Podpis, 1587, 1589, "GroupBox10 GroupBox9 GroupBox11"},
    {"Form21", W::Podpowiedz, 1590, 1592, "Edit387 RadioButton1 RadioButton2"},
    {"Form21", W::Podpowiedz, 1595, 1596, "Edit381 Edit383"},
    {"Form21", W::Podpowiedz, 1636, 1645,
     "BitBtn7 BitBtn16 BitBtn8 BitBtn9 BitBtn10 BitBtn11 BitBtn12 BitBtn13 BitBtn15 BitBtn17"},
    {"Form21", W::Podpis, 1646, 1646, "CheckBox41"},
    {"Form21", W::Podpis, 2564, 2564, "GroupBox14"},
    {"Form21", W::Podpis, 819, 819, "CheckBox42"},
    {"Form21", W::Podpis, 2737, 2737, "SpeedButton15"},
    // Step 5.
    {"Form22", W::Podpis, 836, 858,
     "Form22 GroupBox2 Label35 Label36 Label37 Label41 Label38 Label39 GroupBox3 RadioButton1 "
     "RadioButton2 Label1 GroupBox4 Label11 Label21 Label22 Label23 GroupBox5 Label20 Button5 "
     "BitBtn1 Button1 Button2"},
    {"Form22", W::Podpis, 847, 847, "Label52"},
    {"Form22", W::Podpis, 1243, 1244, "Label62 Label63"},
    {"Form22", W::Podpis, 1235, 1235, "SpeedButton2"},
    {"Form22", W::Podpis, 1242, 1242, "GroupBox6"},
    {"Form22", W::Zlozony, 9, 9, "Label53"},
    {"Form23", W::Podpis, 864, 864, "Form23"},
    {"Form23", W::Zlozony, 10, 10, "Memo1"},
    {"Form24", W::Podpis, 869, 877,
     "Form24 GroupBox2 GroupBox1 RadioButton1 RadioButton2 GroupBox3 Button1 BitBtn1 Button2"},
    {"Form24", W::Podpowiedz, 878, 899,
     "Edit1 Edit11 Edit2 Edit12 Edit3 Edit4 Edit5 Edit6 Edit7 Edit13 Edit22 Edit8 Edit9 Edit10 "
     "Edit14 Edit15 Edit16 Edit17 Edit18 Edit19 Edit20 Edit21"},
    {"Form24", W::Podpis, 1334, 1335, "GroupBox5 GroupBox6"},
    {"Form26", W::Podpis, 906, 927,
     "Form26 GroupBox3 Label1 Label3 Label5 Label4 GroupBox1 CheckBox1 CheckBox2 CheckBox3 GroupBox2 "
     "CheckBox4 Button1 CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox14 CheckBox15 CheckBox18 "
     "CheckBox16 CheckBox17"},
    {"Form26", W::Podpis, 1437, 1437, "CheckBox19"},
    {"Form26", W::Podpowiedz, 1438, 1438, "CheckBox19"},
    {"Form26", W::Podpis, 930, 944,
     "GroupBox4 RadioButton3 RadioButton2 RadioButton1 RadioButton4 GroupBox5 GroupBox6 Label13 "
     "Label14 Label15 Label17 Label18 Label19 Label16 BitBtn2"},
    {"Form26", W::Podpis, 1404, 1405, "Label20 Label21"},
    {"Form26", W::Podpis, 2551, 2551, "CheckBox20"},
    {"Form26", W::Podpis, 2547, 2547, "CheckBox21"},
    {"Form26", W::Podpowiedz, 2548, 2548, "CheckBox21"},
    {"Form26", W::Podpis, 2549, 2549, "CheckBox30"},
    {"Form26", W::Podpowiedz, 2550, 2550, "CheckBox30"},
    {"Form26", W::Podpis, 2552, 2561,
     "RadioButton6 RadioButton5 CheckBox22 CheckBox23 CheckBox24 CheckBox27 CheckBox25 CheckBox28 "
     "CheckBox29 CheckBox31"},
    {"Form26", W::Podpis, 2641, 2641,
     "SpeedButton1 SpeedButton2 SpeedButton3 SpeedButton4 SpeedButton5 SpeedButton6 SpeedButton7 "
     "SpeedButton8 SpeedButton9 SpeedButton10 SpeedButton11 SpeedButton12"},
    {"Form26", W::Podpis, 2669, 2674, "CheckBox26 GroupBox8 CheckBox32 CheckBox33 Label25 GroupBox7"},
    {"Form27", W::Podpis, 951, 967,
     "Form27 GroupBox1 Label1 RadioButton1 RadioButton2 RadioButton3 GroupBox4 RadioButton6 "
     "RadioButton5 RadioButton4 RadioButton7 GroupBox2 Label2 Label3 RadioButton8 RadioButton9 "
     "BitBtn2"},
    {"Form29", W::Podpis, 973, 984,
     "Form29 GroupBox1 Label1 Label2 GroupBox4 RadioButton5 RadioButton2 RadioButton1 RadioButton6 "
     "CheckBox1 CheckBox2 BitBtn2"},
    {"Form29", W::Podpowiedz, 985, 997,
     "Edit1 Edit11 Edit3 Edit2 Edit6 Edit4 Edit5 Edit7 Edit8 Edit9 Edit10 CheckBox1 CheckBox2"},
    {"Form29", W::Podpis, 1302, 1302, "CheckBox3 GroupBox3"},
    {"Form29", W::Podpis, 1303, 1305, "Button2 Label4 RadioButton8"},
    {"Form29", W::Podpis, 1305, 1305, "RadioButton9"},
    {"Form30", W::Podpis, 1003, 1014,
     "Form30 Label1 Button2 Button3 RadioButton1 RadioButton2 CheckBox2 Label4 Label6 Label5 "
     "CheckBox1 BitBtn1"},
    {"Form30", W::Podpowiedz, 1015, 1015, "CheckBox2"},
    {"Form31", W::Podpis, 1020, 1022, "Form31 BitBtn1 BitBtn2"},
    {"Form32", W::Podpis, 1026, 1044,
     "Form32 Label1 Label2 Label3 Label4 Label7 Label9 Label11 Label12 Label14 Label5 Button1 "
     "Button3 Button4 Button2 BitBtn1 Definiujprzemin1 Edytujprzemian1 Usuprzemian1"},
    {"Form33", W::Podpis, 1050, 1051, "Form33 BitBtn1"},
    {"Form34", W::Podpis, 1059, 1059, "Form34 GroupBox3"},
    {"Form34", W::Podpis, 1060, 1064, "Label1 Label13 Label10 Button1 BitBtn1"},
    {"Form35", W::Podpis, 1069, 1073, "Form35 Label2 Label5 Label1 Label7"},
    {"Form35", W::Podpis, 1069, 1069, "GroupBox1 Label10"},
    {"Form35", W::Podpis, 1076, 1076, "Label11"},
    {"Form35", W::Podpis, 1070, 1070, "Label12"},
    {"Form35", W::Podpis, 1074, 1074, "Button1"},
    {"Form38", W::Podpis, 1241, 1241, "Form38"},
    {"Form38", W::Podpis, 1228, 1230, "Label1 Label2 Label3"},
    {"Form39", W::Podpis, 1247, 1248, "GroupBox1 Label10"},
    {"Form39", W::Podpis, 1248, 1252, "Label7 GroupBox2 GroupBox3 BitBtn3 BitBtn1"},
    {"Form39", W::Podpis, 1259, 1260, "RadioButton1 RadioButton2"},
    {"Form40", W::Podpis, 1306, 1310, "GroupBox2 Label1 Button2 Button1 GroupBox4"},
    {"Form40", W::Podpis, 1307, 1307, "Label16"},
    {"Form40", W::Podpis, 1311, 1311, "Label21"},
    {"Form40", W::Podpis, 1315, 1315, "Label24"},
    {"Form40", W::Podpis, 1312, 1314, "GroupBox3 Button3 Button4"},
    {"Form40", W::Podpis, 1316, 1316, "BitBtn1"},
    {"Form40", W::Podpis, 58, 58, "SpeedButton1"},
    {"Form40", W::Podpowiedz, 2663, 2664, "Edit1 Edit11"},
    {"Form40", W::Podpowiedz, 2664, 2665, "Edit2 Edit10"},
    {"Form40", W::Podpowiedz, 2665, 2665, "Edit3"},
    {"Form40", W::Podpowiedz, 2675, 2675, "Edit4"},
    {"Form41", W::Podpis, 1374, 1377, "Form41 GroupBox1 Label1 Label2"},
    {"Form41", W::Tytul, 1519, 1519, "DBChart1"},
    {"Form41", W::Podpis, 1521, 1521, "CheckBox1"},
    {"Form41", W::Podpowiedz, 1522, 1528, "CheckBox1 Edit12 Edit24 Edit27 Edit25 Edit26 Edit28"},
    {"Form41", W::Tytul, 1542, 1542, "DBChart2"},
    {"Form42", W::Podpis, 1378, 1381, "Form42 GroupBox1 Label1 Label2"},
    {"Form42", W::Tytul, 1529, 1529, "DBChart1"},
    {"Form42", W::Podpis, 1530, 1530, "CheckBox1"},
    {"Form42", W::Podpowiedz, 1531, 1537, "CheckBox1 Edit12 Edit24 Edit27 Edit25 Edit26 Edit28"},
    {"Form42", W::Tytul, 1543, 1543, "DBChart2"},
    {"Form43", W::Podpis, 1402, 1402, "GroupBox1"},
    {"Form46", W::Podpis, 1424, 1424, "Form46"},
    {"Form46", W::Zlozony, 11, 11, "Memo2"},
    {"Form46", W::Podpis, 1425, 1426, "Label1 Label2"},
    {"Form46", W::Podpis, 1436, 1436, "Label3"},
    {"Form46", W::Podpis, 1427, 1429, "Label4 Label6 Button1"},
    // Step 6.
    {"Form48", W::Podpis, 1663, 1671,
     "Form48 Label220 Label221 GroupBox1 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5"},
    {"Form48", W::Podpowiedz, 1672, 1687,
     "Edit1 Edit21 Edit4 Edit3 Edit2 Edit5 Edit72 Edit8 Edit91 Edit7 Edit6 Edit10 Edit14 Edit12 "
     "Edit11 Edit13"},
    {"Form48", W::Podpowiedz, 1689, 1690, "Edit17 Edit16"},
    {"Form48", W::Podpowiedz, 1692, 1692, "Edit94"},
    {"Form48", W::Podpis, 1694, 1696, "Label168 Label170 RadioButton31"},
    {"Form48", W::Podpowiedz, 1697, 1702, "Edit22 Edit23 Edit24 Edit19 Edit70 Edit71"},
    {"Form48", W::Podpis, 1705, 1714,
     "BitBtn1 BitBtn2 Panel1 SpeedButton2 SpeedButton3 SpeedButton4 SpeedButton5 SpeedButton7 "
     "SpeedButton6 RadioButton17"},
    {"Form48", W::Podpowiedz, 1715, 1715, "Edit84"},
    {"Form48", W::Podpis, 1716, 1716, "CheckBox6"},
    {"Form48", W::Podpowiedz, 1717, 1717, "Edit95"},
    {"Form48", W::Podpis, 2242, 2242, "BitBtn3"},
    {"Form48", W::Podpowiedz, 2234, 2234, "BitBtn3"},
    {"Form48", W::Podpis, 1720, 1721, "BitBtn4 BitBtn5"},
    {"Form48", W::Podpowiedz, 1724, 1724, "Edit44"},
    {"Form48", W::Podpowiedz, 1732, 1732, "Edit45"},
    {"Form48", W::Podpowiedz, 1734, 1734, "Edit96"},
    {"Form48", W::Podpowiedz, 1738, 1738, "Edit46"},
    {"Form48", W::Podpowiedz, 1741, 1741, "Edit97"},
    {"Form48", W::Podpowiedz, 1747, 1748, "Edit47 Edit98"},
    {"Form48", W::Podpowiedz, 1752, 1752, "Edit30"},
    {"Form48", W::Podpowiedz, 1755, 1755, "Edit48"},
    {"Form48", W::Podpowiedz, 1764, 1764, "Edit49"},
    {"Form48", W::Podpis, 1769, 1774, "GroupBox21 Label241 Label242 Label243 Label244 Label245"},
    {"Form48", W::Podpis, 1776, 1782, "SpeedButton1 GroupBox9 GroupBox10 GroupBox11 GroupBox12 GroupBox13 GroupBox3"},
    {"Form48", W::Podpis, 1785, 1785, "GroupBox8"},
    {"Form48", W::Podpis, 1787, 1787, "GroupBox4 GroupBox5"},
    {"Form48", W::Podpis, 1788, 1789, "GroupBox2 GroupBox20"},
    {"Form48", W::Podpis, 1786, 1786, "RadioButton18"},
    {"Form48", W::Podpowiedz, 1798, 1798, "Edit103"},
    {"Form48", W::Podpowiedz, 1790, 1792, "Edit90 Edit92 Edit93"},
    {"Form48", W::Podpowiedz, 1799, 1799, "CheckBox6"},
    {"Form48", W::Podpowiedz, 1801, 1807, "RadioButton1 RadioButton2 RadioButton31 Edit102 Edit74 Edit75 Edit76"},
    {"Form48", W::Zlozony, 12, 12,
     "Chart1 Chart2 Chart3 Chart4 Chart5 Chart6 Chart7 Edit15 Edit51 Edit25 Edit37 Edit41 Edit42 "
     "Edit43 Edit73 Edit50 Edit87 Edit88 Edit89 Edit86 Edit38 Edit39 Edit40 Edit99 Edit100 Edit101"},
    {"Form48", W::Podpowiedz, 1843, 1844, "Edit36 Edit31"},
    {"Form48", W::Podpowiedz, 1846, 1846, "Edit26 Edit27 Edit28 Edit29"},
    {"Form48", W::Podpowiedz, 1847, 1847, "Edit33 Edit34 Edit35"},
    {"Form48", W::Podpowiedz, 1849, 1849, "Edit18"},
    {"Form48", W::Podpowiedz, 1851, 1855, "Edit20 Edit108 Edit109 Edit110 Edit111"},
    {"Form48", W::Podpis, 1693, 1693, "Label169"},
    {"Form48", W::Podpowiedz, 2235, 2236, "Edit114 Edit53"},
    {"Form48", W::Podpowiedz, 2243, 2243, "Edit54"},
    {"Form48", W::Podpowiedz, 2237, 2237, "Edit52"},
    {"Form48", W::Podpis, 1769, 1769, "Label240"},
    {"Form48", W::Zlozony, 13, 13, "GroupBox14 GroupBox15 GroupBox16 GroupBox17"},
    {"Form48", W::Podpis, 1991, 1992, "GroupBox18 GroupBox19"},
    {"Form48", W::Podpis, 1987, 1988, "RadioButton32 RadioButton33"},
    {"Form48", W::Podpowiedz, 1994, 1997, "RadioButton17 RadioButton32 RadioButton18 RadioButton33"},
    {"Form48", W::Tekst, 2000, 2000, "ComboBox2 ComboBox3"},
    {"Form48", W::Podpowiedz, 1998, 1999, "Edit83 Edit85"},
    {"Form48", W::Podpowiedz, 2001, 2002, "Edit32 Edit9"},
    {"Form48", W::Podpowiedz, 2246, 2246, "Edit115"},
    {"Form48", W::Tytul, 2010, 2014, "Chart1 Chart2 Chart3 Chart4 Chart5"},
    {"Form48", W::Tytul, 2016, 2016, "Chart6"},
    {"Form48", W::Tytul, 2015, 2015, "Chart7"},
    {"Form48", W::Podpis, 1713, 1713, "SpeedButton14"},
    {"Form48", W::Podpis, 2107, 2107, "RadioButton34"},
    {"Form48", W::Podpowiedz, 2108, 2108, "RadioButton34"},
    {"Form48", W::Podpis, 2110, 2110, "CheckBox7"},
    {"Form48", W::Podpowiedz, 2112, 2112, "Edit113"},
    {"Form48", W::Podpowiedz, 2244, 2245, "Edit116 Edit117"},
    {"Form48", W::Podpis, 2261, 2265, "GroupBox22 RadioButton3 RadioButton4 RadioButton19 RadioButton20"},
    {"Form48", W::Podpis, 2565, 2565, "GroupBox23"},
    {"Form48", W::Podpis, 2737, 2737, "SpeedButton31"},
    {"Form49", W::Podpis, 2009, 2009, "Form49"},
    {"Form49", W::Podpis, 2017, 2019, "GroupBox1 RadioButton1 RadioButton2"},
    {"Form49", W::Podpowiedz, 2020, 2032,
     "Edit1 Edit2 Edit5 Edit3 Edit4 Edit6 Edit7 Edit8 Edit9 Edit11 Edit12 Edit13 Edit14"},
    {"Form49", W::Podpis, 2033, 2033, "GroupBox2"},
    {"Form49", W::Tytul, 2034, 2035, "Chart1 Chart2"},
    {"Form49", W::Podpis, 2036, 2036, "btnSymuluj"},
    {"Form49", W::Podpis, 2988, 2988, "BitBtn1"},
    {"Form50", W::Podpis, 2037, 2040, "Form50 GroupBox1 RadioButton1 RadioButton2"},
    {"Form50", W::Podpowiedz, 2041, 2042, "Edit1 Edit14"},
    {"Form50", W::Podpowiedz, 2042, 2043, "Edit2 Edit15"},
    {"Form50", W::Podpowiedz, 2043, 2052, "Edit4 Edit6 Edit7 Edit8 Edit13 Edit9 Edit10 Edit5 Edit11 Edit12"},
    {"Form50", W::Podpis, 2053, 2055, "RadioButton3 RadioButton4 GroupBox2"},
    {"Form50", W::Podpis, 2988, 2988, "BitBtn1"},
    {"Form50", W::Tytul, 2056, 2057, "Chart1 Chart2"},
    {"Form50", W::Podpis, 2058, 2059, "SpeedButton1 btnSymuluj"},
    {"Form50", W::Elementy, 2269, 2292, "ComboBox1"},
    {"Form50", W::Tekst, 2306, 2306, "ComboBox1"},
    {"Form51", W::Podpis, 2061, 2063, "Form51 GroupBox1 Label1"},
    {"Form51", W::Podpowiedz, 2064, 2072, "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9"},
    {"Form51", W::Podpis, 2073, 2075, "GroupBox2 Button1 BitBtn1"},
    {"Form51", W::Podpis, 2988, 2988, "Button2"},
    {"Form51", W::Elementy, 2076, 2079, "ComboBox1"},
    {"Form51", W::Wybor, 0, 0, "ComboBox1"},
    {"Form51", W::Elementy, 2080, 2086, "ComboBox2"},
    {"Form51", W::Wybor, 0, 0, "ComboBox2"},
    {"Form51", W::Podpowiedz, 2087, 2088, "ComboBox1 ComboBox2"},
    {"Form52", W::Podpis, 1982, 1984, "Form52 Button14 Button15"},
    {"Form52", W::Podpis, 2115, 2115, "Label1"},
    {"Form52", W::Podpowiedz, 2115, 2115, "CheckListBox1"},
    {"Form52", W::Podpis, 2116, 2116, "Label2"},
    {"Form52", W::Podpowiedz, 2116, 2116, "CheckListBox2"},
    {"Form52", W::Elementy, 532, 540, "ComboBox1"},
    {"Form52", W::Wybor, -2, -2, "ComboBox1"},
    {"Form52", W::Podpis, 2208, 2213, "Label3 Label5 Label4 Label7 Label8 Label11"},
    {"Form52", W::Podpowiedz, 2214, 2229,
     "Label16 Label17 Label18 Label19 Label20 Label21 Label22 Label23 Label24 Label25 Label26 "
     "Label27 Label28 Label29 Label30 Label31"},
    {"Form52", W::Podpowiedz, 2214, 2229,
     "Edit1 Edit2 Edit14 Edit15 Edit18 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 "
     "Edit12 Edit13"},
    {"Form53", W::Podpis, 2060, 2060, "Form53"},
    {"Form53", W::Podpowiedz, 2296, 2298, "Edit1 Edit2 Edit3"},
    {"Form53", W::Podpowiedz, 2301, 2303, "Edit4 Edit5 Edit6"},
    {"Form53", W::Zlozony, 14, 14, ""},
    {"Form55", W::Podpis, 2132, 2135, "Form55 Label1 RadioButton1 RadioButton2"},
    {"Form55", W::Podpis, 2188, 2191, "SpeedButton1 SpeedButton2 SpeedButton3 Label12"},
    {"Form55", W::Zlozony, 16, 16, "ComboBox6"},
    {"Form55", W::Podpis, 2258, 2258, "SpeedButton4"},
    {"Form56", W::Podpis, 2122, 2122, "Form56"},
    {"Form56", W::Zlozony, 15, 15, ""},
    {"Form56", W::Podpis, 2124, 2130, "GroupBox1 GroupBox2 GroupBox3 GroupBox4 GroupBox5 GroupBox6 GroupBox7"},
    {"Form56", W::Podpis, 2247, 2253, "GroupBox8 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6"},
    {"Form56", W::Podpis, 2259, 2259, "CheckBox7"},
    {"Form56", W::Podpis, 2266, 2266, "CheckBox8"},
    {"Form56", W::Podpowiedz, 2260, 2260, "CheckBox1"},
    {"Form56", W::Podpowiedz, 2254, 2254, "CheckBox2 CheckBox3 CheckBox4 CheckBox5"},
    {"Form56", W::Podpowiedz, 2255, 2256, "CheckBox6 CheckBox7"},
    {"Form56", W::Podpowiedz, 2266, 2266, "CheckBox8"},
    {"Form56", W::Podpowiedz, 2254, 2254, "Edit1 Edit2 Edit3 Edit4"},
    {"Form56", W::Podpowiedz, 2255, 2256, "Edit5 Edit6"},
    {"Form57", W::Podpis, 2737, 2737, "SpeedButton9"},
};

// Turns the compact rows into one assignment per control, keeping the order of the rows and of the
// names in them, since a later assignment overwrites an earlier one. Taking the array by reference
// lets the compiler supply N, so the tables need neither a length nor an end marker.
template <size_t N>
std::vector<TPrzypisanie> Rozwin(const TGrupa (&grupy)[N])
{
    std::vector<TPrzypisanie> wynik;
    for (const TGrupa& g : grupy) {
        // Skipping empty parts matters: a doubled blank, easily made where two string literals are
        // joined, would otherwise yield an empty name, and ZnajdzWOknie takes an empty name for
        // the window itself. It also turns "" into an empty list instead of a list with one empty
        // name.
        const QStringList nazwy = QString::fromLatin1(g.nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A row without names still has to produce an assignment, or its composite would not run.
        // For {"Form53", W::Zlozony, 14, 14, ""} this adds one entry with an empty control name
        // and number 14; the loops below then have nothing to add.
        if (nazwy.isEmpty()) wynik.push_back({QString::fromLatin1(g.okno), QString(), g.wlasciwosc, g.od});
        // A rebuilt list takes the whole range.
        if (g.wlasciwosc == W::Elementy || g.wlasciwosc == W::Linie) {
            // Here the names do not share out the range: each named list receives the full od to
            // doLinii. A row 141 to 142 for ComboBox1 becomes one assignment that fills the list
            // with two items.
            for (const QString& n : nazwy)
                wynik.push_back({QString::fromLatin1(g.okno), n, g.wlasciwosc, g.od, g.doLinii});
            // Without this the loop below would add a second assignment for the same lists,
            // carrying a single line and replacing the items just set.
            continue;
        }
        // One assignment per name, for texts, composites and choices alike. A composite row naming
        // two labels therefore yields two entries with the same number, which Zastosuj reduces to
        // one run.
        for (int i = 0; i < nazwy.size(); ++i) {
            const int linia = g.od == g.doLinii ? g.od : g.od + i;
            wynik.push_back({QString::fromLatin1(g.okno), nazwy[i], g.wlasciwosc, linia});
        }
    }
    // The result holds line numbers and no texts, so it stays valid when another language is
    // loaded.
    return wynik;
}

// Line numbers run from 1 to IleTekstowJezyka inclusive and index TekstyJezyka directly. Anything
// outside, such as 0 or a number beyond the table, gives an empty string, so a control assigned
// such a line is blanked and does not keep its old text.
QString Linia(int n) { return n >= 1 && n <= core::IleTekstowJezyka ? core::TekstyJezyka[n] : QString(); }

// The window `w` named `okno` or its control `nazwa`.
QObject* ZnajdzWOknie(QWidget* w, const QString& okno, const QString& nazwa)
{
    // A window that was not found is passed on as null, and the callers skip the assignment.
    if (!w) return nullptr;
    // The window's own name stands for the window itself. This is how a row such as "Form14" with
    // the name "Form14" reaches UstawPodpis with the window and sets its title; an empty name is
    // treated the same way.
    if (nazwa.isEmpty() || nazwa == okno) return w;
    // The lookup asks for a plain QObject because the tables mix widgets with menu actions, and
    // QAction is not a widget.
    return KontrolkaOkna<QObject>(w, nazwa);
}

// Looks the window up anew on each call. The composites use this route and do not share the window
// cache that Zastosuj keeps for its own assignments.
QObject* Znajdz(const QString& okno, const QString& nazwa)
{
    return ZnajdzWOknie(OknoProgramu(okno), okno, nazwa);
}

// Typed lookup for the composites. The result is null when the window is absent, when the control
// is absent, and also when the control is of another class, so one null check in the caller covers
// the three cases.
template <class T>
T* Znajdz(const char* okno, const QString& nazwa)
{
    return qobject_cast<T*>(Znajdz(QString::fromLatin1(okno), nazwa));
}

// Reads the language from the check mark of the menu action and not from the table. The mark
// therefore has to be set before ZastosujJezyk runs, or composite 6 picks its text by the previous
// language. A missing action counts as not Polish.
bool PolskiZaznaczony()
{
    auto* a = KontrolkaOkna<QAction>("Form25", "Polski1");
    return a && a->isChecked();
}

// The lines joined with CR LF.
QString Zlacz(std::initializer_list<int> linie)
{
    // The separator stands between the pieces and not after the last one: three lines give two
    // breaks, which is why some callers add a CR LF of their own. A line outside the table adds an
    // empty piece, so its place in the text remains as a blank line.
    QStringList czesci;
    for (int n : linie) czesci << Linia(n);
    return czesci.join(QStringLiteral("\r\n"));
}
// Both ends are included: 1200 to 1205 gives six strings. When od is greater than doLinii the list
// is empty.
QStringList LinieOd(int od, int doLinii)
{
    QStringList czesci;
    for (int n = od; n <= doLinii; ++n) czesci << Linia(n);
    return czesci;
}
// The consecutive counterpart of Zlacz, for texts whose lines follow one another in the table;
// Zlacz takes lines in any order and from several places.
QString ZlaczOd(int od, int doLinii) { return LinieOd(od, doLinii).join(QStringLiteral("\r\n")); }

// Runs one composite text by its number, the value in the od column of a W::Zlozony row. Each case
// finds its controls itself, so the names in the row do not steer what is written; they only bring
// the case into the sequence. A control that is missing is left out and the rest of the case goes
// on.
void Zlozony(int numer)
{
    // The numbers are labels shared with the tables. Renumbering a case here without changing its
    // row would run another composite or, for an unknown number, none.
    switch (numer) {
    case 1: {  // altitude of the barometric pressure
        // The altitude is worked out from the current value of CisnienieBarometryczne, divided by
        // 100 for WysokoscZCisnienia. The label is thus a snapshot: this code refreshes it when
        // the language is applied, not when the pressure changes.
        const double h = numtext::RoundHalfEven(WysokoscZCisnienia(CisnienieBarometryczne / 100), 1);
        if (auto* l = Znajdz<QLabel>("Form25", QStringLiteral("Label38")))
            l->setText(Linia(1232) + QLatin1Char(' ') + numtext::FloatToStr(h) + QStringLiteral(" m"));
        break;
    }
    case 2: {  // legend units of density and enthalpy
        auto* jedn = Znajdz<QComboBox>("Form25", QStringLiteral("ComboBox3"));
        const bool ip = jedn && jedn->currentIndex() > 0;
        if (auto* l = Znajdz<QLabel>("Form25", QStringLiteral("Label44")))
            l->setText(Linia(72) + (ip ? QStringLiteral(" [lb/ft3]") : QStringLiteral(" [kg/m³]")));
        if (auto* l = Znajdz<QLabel>("Form25", QStringLiteral("Label42")))
            l->setText(Linia(73) + (ip ? QStringLiteral(" [Btu/lb]") : QStringLiteral(" [kJ/kg]")));
        break;
    }
    case 3: {  // comfort-zone picker: a command list, left unchosen
        auto* l = Znajdz<QComboBox>("Form25", QStringLiteral("ComboBox1"));
        if (!l) break;
        // Emptied first, because the case runs again at each language change and would otherwise
        // append the four entries to the old ones. If the list is missing, the break above leaves
        // the recorded positions as they were.
        l->clear();
        l->addItem(core::TekstJezyka(2363, QStringLiteral("UKRYJ WSZYSTKIE STREFY")));
        l->addItem(core::TekstJezyka(2364, QStringLiteral("ASHRAE 55-2017/2020...")));
        // The position is taken right after the item is added, when it is the last one, so count()
        // - 1 is its index. With the hiding entry at 0 this gives 1, then 2 and 3 for the next
        // two. An entry put in between shifts the recorded values with it.
        PozycjaASHRAE55 = l->count() - 1;
        l->addItem(core::TekstJezyka(2365, QStringLiteral("EN 16798-1:2019...")));
        PozycjaEN16798 = l->count() - 1;
        l->addItem(core::TekstJezyka(2366, QStringLiteral("ASHRAE TC 9.9...")));
        PozycjaTC99 = l->count() - 1;
        l->setCurrentIndex(-1);
        UstawTekst(l, Linia(1117));
        l->setToolTip(core::TekstJezyka(2362, QStringLiteral("Strefy komfortu i strefy srodowiskowe.")));
        // Widens the drop-down list only; the width of the box in the window is not affected.
        l->view()->setMinimumWidth(340);
        break;
    }
    // Only hints and the width of the drop-down list are set here. The items of both lists are
    // left alone, so the chosen location and the listed zones survive a change of language.
    case 4:
        if (auto* l = Znajdz<QComboBox>("Form25", QStringLiteral("ComboBox5"))) {
            l->setToolTip(core::TekstJezyka(2438, QStringLiteral("Lokalizacja - plik danych klimatycznych EPW.")));
            l->view()->setMinimumWidth(380);
        }
        if (auto* l = Znajdz<QWidget>("Form25", QStringLiteral("CheckListBox1")))
            l->setToolTip(core::TekstJezyka(2437, QStringLiteral("Lista stref komfortu naniesionych na wykres.")));
        break;
    case 5:  // annual map kind: the choice is kept
        if (auto* l = Znajdz<QComboBox>("Form25", QStringLiteral("ComboBox6"))) {
            l->setPlaceholderText(Linia(2666));
            UstawElementy(l, {Linia(2666), Linia(2667), Linia(2668)});
        }
        break;
    // The two texts are fixed in the code and no table line is read: "tccs" when the Polish action
    // is checked and "ADP" for any other language.
    case 6:
        if (auto* l = Znajdz<QLabel>("Form14", QStringLiteral("Label118")))
            l->setText(PolskiZaznaczony() ? QStringLiteral("tccs") : QStringLiteral("ADP"));
        break;
    case 7: {
        // Each pair joins a check box with the edit field whose text is quoted in the box's
        // caption. The numbers of the two do not run in parallel, so the pairing has to be kept by
        // hand when a field is added, together with the array size of 10.
        const char* pary[10][2] = {{"CheckBox5", "Edit40"},  {"CheckBox7", "Edit41"},  {"CheckBox8", "Edit42"},
                                   {"CheckBox9", "Edit43"},  {"CheckBox10", "Edit44"}, {"CheckBox6", "Edit45"},
                                   {"CheckBox14", "Edit11"}, {"CheckBox19", "Edit75"}, {"CheckBox20", "Edit76"},
                                   {"CheckBox21", "Edit86"}};
        for (const auto& p : pary) {
            auto* pole = Znajdz<QLineEdit>("Form14", QString::fromLatin1(p[1]));
            auto* pudelko = Znajdz<QAbstractButton>("Form14", QString::fromLatin1(p[0]));
            if (pole && pudelko) pudelko->setText(Linia(161) + QStringLiteral(" \"") + pole->text() + Linia(225));
        }
        break;
    }
    case 8:  // the roughness keeps what the user typed; only the hint is relabelled
        if (auto* e = Znajdz<QLineEdit>("Form17", QStringLiteral("Edit6"))) e->setToolTip(Linia(671));
        break;
    case 9: {
        auto* r1 = Znajdz<QRadioButton>("Form22", QStringLiteral("RadioButton1"));
        auto* r2 = Znajdz<QRadioButton>("Form22", QStringLiteral("RadioButton2"));
        auto* l = Znajdz<QLabel>("Form22", QStringLiteral("Label53"));
        // The second button's caption stands for the remaining cases: it is used when that button
        // is chosen and also when neither is.
        if (l && r1 && r2) l->setText(r1->isChecked() ? r1->text() : r2->text());
        break;
    }
    case 10: {
        QStringList linie;
        // An empty line goes before each of the six texts, so the memo gets twelve lines and
        // begins with a blank one.
        for (const QString& t : LinieOd(1200, 1205)) linie << QString() << t;
        // The memo is looked up as a plain QObject because UstawElementy finds out by itself
        // whether it is a plain or a rich text edit.
        if (auto* m = Znajdz<QObject>("Form23", QStringLiteral("Memo1"))) UstawElementy(m, linie);
        break;
    }
    case 11:
        if (auto* m = Znajdz<QObject>("Form46", QStringLiteral("Memo2"))) UstawElementy(m, {Linia(1423)});
        break;
    case 12: {
        const QString crlf = QStringLiteral("\r\n");
        // The array is not static on purpose of correctness: its strings are built from the table
        // on each run. Making it static would freeze the hints in the language that was loaded
        // first.
        const struct {
            const char* nazwa;
            // The finished hint. Lines are listed singly where they are not consecutive in the
            // table, as 1808, 1809, 1810, 1993 for Chart1, and as a range otherwise, as 1825 to
            // 1831 for Chart5.
            QString tekst;
        } podpowiedzi[] = {
            {"Chart1", Zlacz({1808, 1809, 1810, 1993})},
            {"Chart2", Zlacz({1811, 1812, 1813}) + crlf},
            {"Chart3", Zlacz({1814, 1815, 1816}) + crlf},
            {"Chart4", Zlacz({2238, 2239, 1818, 1819, 1820, 1821, 1822, 1823, 1824, 2131, 2240, 2241})},
            {"Chart5", ZlaczOd(1825, 1831)},
            {"Chart6", Zlacz({1832, 1833, 1834, 1835, 1836, 1837, 1809, 1839}) + crlf + crlf},
            {"Chart7", Zlacz({2003, 2004, 2005, 2006, 1814, 1815, 1816}) + crlf},
            {"Edit15", ZlaczOd(1882, 1891)}, {"Edit51", ZlaczOd(1892, 1901)}, {"Edit25", ZlaczOd(1902, 1906)},
            {"Edit37", ZlaczOd(1907, 1913)}, {"Edit41", ZlaczOd(1914, 1919)}, {"Edit42", ZlaczOd(1920, 1926)},
            {"Edit43", ZlaczOd(1927, 1929)}, {"Edit73", ZlaczOd(1930, 1933)}, {"Edit50", ZlaczOd(1934, 1948)},
            {"Edit87", ZlaczOd(1964, 1967)}, {"Edit88", ZlaczOd(1968, 1971)}, {"Edit89", ZlaczOd(1972, 1975)},
            {"Edit86", ZlaczOd(1976, 1981)},
        };
        // Sets only the hints. The titles of the same charts come from the W::Tytul rows that
        // follow this composite in the table.
        for (const auto& p : podpowiedzi)
            if (auto* w = Znajdz<QWidget>("Form48", QString::fromLatin1(p.nazwa))) w->setToolTip(p.tekst);
        // Gives further fields the hint that a source field already carries. It reads the widget
        // and not the table, so it must come after the loop above; before it, the copies would get
        // the hint of the previous language. Without the source the targets keep what they have.
        const auto kopiuj = [](const char* z, std::initializer_list<const char*> do_) {
            auto* zrodlo = Znajdz<QWidget>("Form48", QString::fromLatin1(z));
            if (!zrodlo) return;
            for (const char* n : do_)
                if (auto* w = Znajdz<QWidget>("Form48", QString::fromLatin1(n))) w->setToolTip(zrodlo->toolTip());
        };
        kopiuj("Edit37", {"Edit38", "Edit39", "Edit40"});
        kopiuj("Edit51", {"Edit99", "Edit100", "Edit101"});
        break;
    }
    case 13: {
        // For each side of the building plan, three buttons and the compass direction each one
        // stands for; przyciski[i] and kierunki[i] belong together by index. The same direction
        // can occur in two groups, as NW does under GroupBox14 and GroupBox17.
        const struct {
            const char* pudelko;
            const char* przyciski[3];
            const char* kierunki[3];
        } grupy[] = {
            {"GroupBox14", {"RadioButton5", "RadioButton6", "RadioButton7"}, {"N", "NW", "NE"}},
            {"GroupBox15", {"RadioButton8", "RadioButton9", "RadioButton10"}, {"SW", "S", "SE"}},
            {"GroupBox16", {"RadioButton14", "RadioButton15", "RadioButton16"}, {"NE", "E", "SE"}},
            {"GroupBox17", {"RadioButton11", "RadioButton12", "RadioButton13"}, {"NW", "W", "SW"}},
        };
        for (const auto& g : grupy) {
            auto* pudelko = Znajdz<QGroupBox>("Form48", QString::fromLatin1(g.pudelko));
            if (!pudelko) continue;
            for (int i = 0; i < 3; ++i) {
                auto* r = Znajdz<QAbstractButton>("Form48", QString::fromLatin1(g.przyciski[i]));
                if (r && r->isChecked())
                    pudelko->setTitle(Linia(1990) + QStringLiteral(" \"") + QString::fromLatin1(g.kierunki[i]) +
                                      QLatin1Char('"'));
            }
        }
        break;
    }
    case 14:
        // Walks the 96 sliders by name. The first 48 and the last 48 form two halves with their
        // own pair of lines.
        for (int n = 1; n <= 96; ++n) {
            auto* w = Znajdz<QWidget>("Form53", QStringLiteral("TrackBar%1").arg(n));
            if (!w) continue;  // a missing name is skipped
            const bool parzysty = n % 2 == 0;
            // Within a half the parity of the number picks the line: TrackBar7 is odd and gets
            // 2300, TrackBar8 gets 2299, TrackBar50 gets 2304 and TrackBar51 gets 2305.
            w->setToolTip(n <= 48 ? (parzysty ? Linia(2299) : Linia(2300)) : (parzysty ? Linia(2304) : Linia(2305)));
        }
        break;
    case 15:
        // All 44 colour panels, so the last two are relabelled with the others.
        for (int n = 1; n <= 44; ++n)
            if (auto* p = Znajdz<QObject>("Form56", QStringLiteral("Panel%1").arg(n))) UstawPodpis(p, Linia(2123));
        break;
    case 16:
        if (auto* l = Znajdz<QComboBox>("Form55", QStringLiteral("ComboBox6"))) {
            if (l->count() > 0) l->setCurrentIndex(0);
            if (l->isEditable()) l->setEditText(Linia(2136));
            else if (l->count() > 0) l->setItemText(0, Linia(2136));
            else l->setPlaceholderText(Linia(2136));
        }
        break;
    default:
        break;
    }
}

// The choice of a rebuilt list: an item, none (-1) or none with no text (-2).
void UstawWybor(QObject* k, int wybor)
{
    // A choice applies to combo boxes only; for another class the assignment has no effect.
    auto* l = qobject_cast<QComboBox*>(k);
    if (!l) return;
    if (wybor >= 0) {
        // An index past the end is ignored and the present choice stays, which can happen when the
        // list was filled with fewer items than the table expects.
        if (wybor < l->count()) l->setCurrentIndex(wybor);
        return;
    }
    // An editable list shows its prompt in the edit field, which losing the
    // choice would empty: none (-1) keeps the prompt.
    const QString tekst = l->isEditable() ? l->currentText() : QString();
    l->setCurrentIndex(-1);
    // With -2 the box ends up blank: the edit field or the prompt is emptied as well. With -1 an
    // editable list gets back the text saved above, while one that is not editable needs nothing
    // more, as its prompt was not touched.
    if (wybor == -2) {
        if (l->isEditable()) l->setEditText(QString());
        else l->setPlaceholderText(QString());
    } else if (l->isEditable()) {
        l->setEditText(tekst);
    }
}

// Applies the assignments in list order, either for one window or, when okno is empty, for the
// whole list. Windows and controls that are not found are skipped without notice, so a misspelt
// name in a table shows up only as a text that stays untranslated.
void Zastosuj(const std::vector<TPrzypisanie>& lista, const QString& okno)
{
    // Finding a window by name walks every widget of the program: each window
    // is found once for the whole list (the language is applied at start-up,
    // before the chart is first drawn).
    QHash<QString, QPointer<QWidget>> okna;
    // Returns the target object of an assignment, taking the window from okna when it is there.
    // The cache lives for one call, so nothing about the windows is remembered between calls.
    const auto znajdz = [&okna](const QString& nazwaOkna, const QString& nazwa) {
        auto it = okna.find(nazwaOkna);
        // QPointer becomes null when its widget is deleted, so a window destroyed during the pass
        // is looked up again and not used through a stale pointer. A window that was not found is
        // stored as null too, and is therefore searched for again at its next assignment.
        if (it == okna.end() || it->isNull()) it = okna.insert(nazwaOkna, OknoProgramu(nazwaOkna));
        return ZnajdzWOknie(it->data(), nazwaOkna, nazwa);
    };
    // Number of the composite run by the assignment just before, 0 when that was something else.
    // Composite numbers start at 1, so 0 matches none of them.
    int ostatniZlozony = 0;
    for (const TPrzypisanie& p : lista) {
        // Skipped entries do not touch ostatniZlozony; only entries of the wanted window count as
        // neighbours.
        if (!okno.isEmpty() && p.okno != okno) continue;
        if (p.wlasciwosc == W::Zlozony) {
            // A composite row yields one entry per name, but the composite writes its controls in
            // one go. The row 2 for "Label44 Label42" gives two entries and one run; composite 12,
            // with its long list of names, also runs once.
            if (p.linia != ostatniZlozony) Zlozony(p.linia);
            ostatniZlozony = p.linia;
            continue;
        }
        // Any ordinary assignment ends the run of equal numbers, so the same composite listed
        // again further down would be executed again.
        ostatniZlozony = 0;
        QObject* k = znajdz(p.okno, p.kontrolka);
        if (!k) continue;
        // Must be handled before the text is fetched, since linia holds an item index here: choice
        // 0 means the first item, not a line of the table.
        if (p.wlasciwosc == W::Wybor) {
            UstawWybor(k, p.linia);
            continue;
        }
        // Read at this moment from the loaded table, which is why the expanded lists need no
        // rebuilding when the language changes.
        const QString tekst = Linia(p.linia);
        switch (p.wlasciwosc) {
        case W::Podpis: UstawPodpis(k, tekst); break;
        case W::Tekst: UstawTekst(k, tekst); break;
        case W::Podpowiedz: UstawPodpowiedz(k, tekst); break;
        case W::Elementy:
        case W::Linie: {
            QStringList linie;
            // The max guarantees at least one line, even if liniaDo is below the first. For 651 to
            // 654 the list gets four items.
            for (int n = p.linia; n <= std::max(p.linia, p.liniaDo); ++n) linie << Linia(n);
            UstawElementy(k, linie);
            break;
        }
        case W::Tytul:
            // Chart titles are stored on a widget; an object that is not a widget is passed over.
            if (auto* w = qobject_cast<QWidget*>(k)) UstawTytulWykresu(w, tekst);
            break;
        // Neither value arrives here, as both were dealt with above and left the loop body with
        // continue.
        case W::Zlozony:
        case W::Wybor: break;
        }
    }
}

void Wywolaj(const std::function<void()>& f)
{
    // A hook that nobody has set is an empty std::function, and calling it would throw
    // std::bad_function_call. Unset hooks are simply left out of the pass.
    if (f) f();
}

}  // namespace

// Expanded on the first call and kept for the life of the program, so the reference stays valid
// and repeated language changes reuse the same list.
const std::vector<TPrzypisanie>& PrzypisaniaOknaGlownego()
{
    static const std::vector<TPrzypisanie> lista = Rozwin(kOknoGlowne);
    return lista;
}

// Holds the rows of the windows other than Form25 in one list. ZastosujJezyk goes through it once
// per window name, with the name as the filter.
const std::vector<TPrzypisanie>& PrzypisaniaInnychOkien()
{
    static const std::vector<TPrzypisanie> lista = Rozwin(kInneOkna);
    return lista;
}

// Relabels the program from the table that is loaded at the time of the call, so loading the
// language and checking its menu action come first. Hooks that run before a window's rows can be
// overridden by them, and hooks that run after have the last word. At the end the assistant's flag
// KatalogKontrolekGotowy is cleared, once the texts are final.
void ZastosujJezyk()
{
    // 1. The main window.
    Zastosuj(PrzypisaniaOknaGlownego(), QString());
    // 2. Its region list and pins, the AHU window's region list.
    Wywolaj(JezykHooks.wypelnijRegionyEPW);
    // These hooks follow the main window's rows, so what they write there replaces the texts the
    // table has just set.
    Wywolaj(JezykHooks.ustawPodpowiedziPinow);
    Wywolaj(JezykHooks.dopasujPaneleGlowne);
    // Comes before the Form14 rows below: where both write to the same control, the table's text
    // remains.
    Wywolaj(JezykHooks.wypelnijRegiony14);
    // Applies the other windows one by one in the order of the names given, which need not be the
    // order of the table. A window added to kInneOkna must also be named in one of the calls
    // below, or its rows stay unused.
    const auto okna = [](std::initializer_list<const char*> nazwy) {
        for (const char* n : nazwy) Zastosuj(PrzypisaniaInnychOkien(), QString::fromLatin1(n));
    };
    // 3.
    okna({"Form14", "Form1", "Form2", "Form3", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11",
          "Form12", "Form13", "Form15", "Form16", "Form17", "Form18", "Form19", "Form20"});
    // Runs after the Form18 rows, so a list it fills is not rebuilt by them afterwards.
    Wywolaj(JezykHooks.wypelnijRodzajeBasenu18);
    // 4.
    Wywolaj(JezykHooks.odswiezTekstyPrzyciskowWykresu);
    // Runs before the Form21 rows, which then set the shown text of the window's lists; in the
    // reverse order a refill could discard that text.
    Wywolaj(JezykHooks.wypelnijRegiony21);
    okna({"Form21"});
    // 5.
    okna({"Form22", "Form23", "Form24", "Form26", "Form27", "Form29", "Form30", "Form31", "Form32", "Form33",
          "Form34", "Form35", "Form38", "Form39", "Form40", "Form41", "Form42", "Form43", "Form46"});
    // 6.
    Wywolaj(JezykHooks.wypelnijRegiony48);
    // The hook for Form48 has to precede this call, because the rows of Form48 set the texts shown
    // by ComboBox2 and ComboBox3.
    okna({"Form48", "Form49", "Form50", "Form51", "Form52", "Form53", "Form55", "Form56", "Form57"});
    // 7.
    assistant::KatalogKontrolekGotowy = false;
}

// Clears the check marks of the language actions, so that the caller can then check the one that
// applies. Until it does, PolskiZaznaczony returns false and composite 6 would take the text for
// other languages.
void OdznaczJezyki()
{
    // The list has to name every language action of the menu; one left out would keep its mark
    // beside the newly chosen language. Names without an action in the window are skipped.
    for (const char* n : {"Polski1", "Angielski1", "CZ1", "DE1", "DK1", "EE1", "ES1", "FI1", "FR1", "HR1", "HU1",
                          "IT1", "LV1", "NL1", "NO1", "PT1", "SE1", "SI1", "SK1", "R1", "LT1"})
        if (auto* a = KontrolkaOkna<QAction>("Form25", n)) {
            // Unchecking would emit toggled, and a handler connected to it could react as if the
            // user had changed the language. The blocker is undone at the end of each pass of the
            // loop.
            const QSignalBlocker cicho(a);
            a->setChecked(false);
        }
}

// Puts a caption where the class of the object keeps it: title, text or window title. Null and
// classes outside the chain are ignored.
void UstawPodpis(QObject* k, const QString& tekst)
{
    // The order of the casts matters. QMenu, QGroupBox, QAbstractButton and QLabel are widgets
    // too, so the general QWidget branch has to stay last; moved up, it would catch them and their
    // visible text would not change.
    if (auto* m = qobject_cast<QMenu*>(k)) m->setTitle(tekst);
    else if (auto* a = qobject_cast<QAction*>(k)) a->setText(tekst);
    else if (auto* g = qobject_cast<QGroupBox*>(k)) g->setTitle(tekst);
    else if (auto* b = qobject_cast<QAbstractButton*>(k)) b->setText(tekst);
    else if (auto* l = qobject_cast<QLabel*>(k)) l->setText(tekst);
    else if (auto* w = qobject_cast<QWidget*>(k)) {
        // Only a top-level window has a visible title. Any other widget, such as a panel or a
        // window placed inside another, keeps the text in its "Caption" property, where Podpis
        // finds it again.
        if (w->isWindow()) w->setWindowTitle(tekst);
        else w->setProperty("Caption", tekst);
    }
}

// The reading side of UstawPodpis. It tests the classes in the same order, so that a caption is
// read from the place it was written to; a class added to one of them belongs in the other too. An
// object of no known class gives an empty string.
QString Podpis(const QObject* k)
{
    if (auto* m = qobject_cast<const QMenu*>(k)) return m->title();
    if (auto* a = qobject_cast<const QAction*>(k)) return a->text();
    if (auto* g = qobject_cast<const QGroupBox*>(k)) return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(k)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(k)) return l->text();
    // A widget that has not been given a "Caption" yields an invalid QVariant, which toString
    // turns into an empty string.
    if (auto* w = qobject_cast<const QWidget*>(k)) return w->isWindow() ? w->windowTitle() : w->property("Caption").toString();
    return {};
}

void UstawPodpowiedz(QObject* k, const QString& tekst)
{
    // A menu is itself a widget, so it has to be tested before the last branch. Its hint belongs
    // to the action that represents it in the parent menu or menu bar, not to the popup.
    if (auto* m = qobject_cast<QMenu*>(k)) m->menuAction()->setToolTip(tekst);
    else if (auto* a = qobject_cast<QAction*>(k)) a->setToolTip(tekst);
    else if (auto* w = qobject_cast<QWidget*>(k)) w->setToolTip(tekst);
}

// Sets the text a control shows as its value, in contrast to its caption. Classes without such a
// value fall through to UstawPodpis, so a label or button may be used in a W::Tekst row as well.
void UstawTekst(QObject* k, const QString& tekst)
{
    if (auto* e = qobject_cast<QLineEdit*>(k)) e->setText(tekst);
    else if (auto* l = qobject_cast<QComboBox*>(k)) {
        // In an editable list only the edit field changes; the chosen index is not looked up from
        // the text.
        if (l->isEditable()) l->setEditText(tekst);
        else {
            // The prompt shown while nothing is chosen; a list without a
            // choice takes the item of that text when it has one.
            l->setPlaceholderText(tekst);
            if (l->currentIndex() < 0) l->setCurrentIndex(l->findText(tekst));
        }
    } else UstawPodpis(k, tekst);
}

// Returns what the user sees in the box, the counterpart of UstawTekst for lists.
QString TekstListy(const QComboBox* l)
{
    if (!l) return {};
    // currentText holds the edit field of an editable list even without a chosen item. A list that
    // is not editable gives an empty currentText when nothing is chosen, so the prompt is returned
    // in that case.
    if (l->isEditable() || l->currentIndex() >= 0) return l->currentText();
    return l->placeholderText();
}

// Replaces the content of a list or text edit. Lists keep the choice by position, not by text,
// because the texts change with the language while the order of the items does not; the
// replacement items must therefore come in the same order as before.
void UstawElementy(QObject* k, const QStringList& elementy)
{
    if (auto* l = qobject_cast<QComboBox*>(k)) {
        // Has to be read before clear, which resets the index to -1.
        const int indeks = l->currentIndex();
        l->clear();
        l->addItems(elementy);
        // Set explicitly in both cases, since adding items to an empty combo box can make the
        // first one current. If item 3 was chosen and only two items come back, the result is no
        // choice rather than the nearest item.
        l->setCurrentIndex(indeks >= 0 && indeks < l->count() ? indeks : -1);
    } else if (auto* l = qobject_cast<QListWidget*>(k)) {
        const int indeks = l->currentRow();
        l->clear();
        l->addItems(elementy);
        // Row widgets follow the same rule: a row that no longer exists is not restored.
        if (indeks >= 0 && indeks < l->count()) l->setCurrentRow(indeks);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(k)) {
        // Text edits take line feeds as paragraph breaks, so an empty element shows as a blank
        // line. Composite 10 relies on this for the gaps between its texts.
        m->setPlainText(elementy.join(QLatin1Char('\n')));
    } else if (auto* m = qobject_cast<QTextEdit*>(k)) {
        m->setPlainText(elementy.join(QLatin1Char('\n')));
    }
}

// The charts keep their texts as properties until they draw them.
void UstawTytulWykresu(QWidget* w, const QString& t)
{
    // setProperty with a name the class does not declare creates a dynamic property, so any widget
    // can carry the title. The name is a plain string that must match the one in TytulWykresu; a
    // misspelling would compile and read back as empty.
    if (w) w->setProperty("TytulWykresu", t);
}
void UstawTytulOsiLewej(QWidget* w, const QString& t)
{
    if (w) w->setProperty("TytulOsiLewej", t);
}
// Names one series and leaves the others as they are. The list grows as needed: naming series 2 on
// a chart without names gives two empty strings followed by the new name.
void UstawNazweSerii(QWidget* w, int seria, const QString& nazwa)
{
    // A negative index would reach outside the list below, so it is refused together with a null
    // widget.
    if (!w || seria < 0) return;
    QStringList nazwy = w->property("NazwySerii").toStringList();
    while (nazwy.size() <= seria) nazwy << QString();
    // The padding above guarantees that this index exists. nazwy is a copy of the stored value, so
    // the change has no effect on the widget until the list is written back.
    nazwy[seria] = nazwa;
    w->setProperty("NazwySerii", nazwy);
}
// The getters accept null and return an empty string for it, the same result as for a title that
// was never set.
QString TytulWykresu(const QWidget* w) { return w ? w->property("TytulWykresu").toString() : QString(); }
QString TytulOsiLewej(const QWidget* w) { return w ? w->property("TytulOsiLewej").toString() : QString(); }
QString NazwaSerii(const QWidget* w, int seria)
{
    // A widget without the property gives an empty list, and so does a null one, so the range
    // check below covers both.
    const QStringList nazwy = w ? w->property("NazwySerii").toStringList() : QStringList();
    // Asking for a series beyond the stored names is allowed: it gives an empty string, the same
    // as a series that was only padded in by UstawNazweSerii.
    return seria >= 0 && seria < nazwy.size() ? nazwy[seria] : QString();
}

}  // namespace shell
