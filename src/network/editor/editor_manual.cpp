/*
 * Builds the editor's manual as one self-contained HTML page in Polish or English and saves it to
 * a folder. Small helpers wrap fixed texts in tags, two functions string them together into the
 * chapters on using the program, and the page builder adds the style, the navigation and one
 * chapter per installation kind from the design guide blocks. Navigation links and headings are
 * produced separately and meet only through their ids, r1, r2 and so on for program chapters and
 * i1, i2 and so on for kinds, so numbers and order must be kept equal in both places.
 */
#include "network/editor/editor_manual.h"

#include "network/editor/design_guides.h"
#include "network/engine/installation_kinds.h"

#include <QDir>

namespace network {

namespace {

// The literals hold Polish letters and symbols such as √ and ζ as UTF-8 bytes; reading them as
// Latin-1 would turn each of these into several wrong characters.
QString U(const char* t) { return QString::fromUtf8(t); }

// Titles for the navigation and, for chapters 1 to 12, for the headings too; chapter 13 spells out
// a longer heading in its text. A new title also needs the loop bound in the navigation, the first
// number of the kinds and a chapter with the matching id.
const char* const kRozdzialyPL[] = {
    "Do czego służy edytor", "Pierwsza instalacja w pięciu krokach", "Mysz i klawiatura", "Węzły i ich role",
    "Odcinki: przekrój, średnica, długość", "Paleta armatury", "Obliczenia hydrauliczne", "Instalacje tryskaczowe",
    "Termika, izolacja i kondensacja", "Wyniki, wykres i raport", "Zapis i odczyt", "Najczęstsze pułapki",
    "Typy odbiorników i źródeł, maszyny „dobierz”, p<sub>atm</sub>, gazy"};
// Shared by the English navigation and the English headings, so a reworded title changes in both;
// the navigation loop has its own fixed count of five.
const char* const kRozdzialyEN[] = {"What the editor does", "Mouse and keyboard", "Calculation",
                                    "Sprinklers, heat and reports",
                                    "Receiver and source types, sized machines, p<sub>atm</sub>, gases"};

// The number fills both places marked %1, so 3 with "Calculation" gives id r3 and the text "3.
// Calculation". The title goes in last, which keeps a percent sign inside it from being read as a
// placeholder.
QString Naglowek(int numer, const QString& tytul)
{
    return QStringLiteral("<h2 id=\"r%1\">%1. %2</h2>").arg(numer).arg(tytul);
}

// Each string is one row whose cells are separated by a vertical bar, and the first row becomes
// the header. "DN|inner diameter|steel" makes three cells. Cell text can therefore hold markup
// such as kbd but no vertical bar of its own, and rows are not padded to equal length.
QString Tabela(const QStringList& wiersze)
{
    QString s = QStringLiteral("<table>");
    bool pierwszy = true;
    for (const QString& w : wiersze) {
        s += QStringLiteral("<tr>");
        // Empty parts are kept by the split, so two bars in a row give an empty cell and the
        // columns stay aligned.
        for (const QString& k : w.split(u'|'))
            s += pierwszy ? QStringLiteral("<th>") + k + QStringLiteral("</th>") : QStringLiteral("<td>") + k + QStringLiteral("</td>");
        s += QStringLiteral("</tr>");
        pierwszy = false;
    }
    return s + QStringLiteral("</table>");
}

// Without a class the list is plain; a class name must be one that the style sheet from
// StylPoradnika knows for it to look different. Items are inserted as markup, not escaped.
QString Lista(const QStringList& punkty, const char* klasa = nullptr)
{
    QString s = klasa ? QStringLiteral("<ul class=\"%1\">").arg(QString::fromLatin1(klasa)) : QStringLiteral("<ul>");
    for (const QString& p : punkty) s += QStringLiteral("<li>") + p + QStringLiteral("</li>");
    return s + QStringLiteral("</ul>");
}

// The items carry no numbers of their own, as the ordered list supplies them, so steps can be
// added or moved without renumbering.
QString Kroki(const QStringList& punkty)
{
    QString s = QStringLiteral("<ol class=\"krok\">");
    for (const QString& p : punkty) s += QStringLiteral("<li>") + p + QStringLiteral("</li>");
    return s + QStringLiteral("</ol>");
}

// These four wrappers insert the text as markup, which is what lets it contain kbd or sub tags; a
// literal "<" or "&" would have to be written as an entity.
QString P(const char* t) { return QStringLiteral("<p>") + U(t) + QStringLiteral("</p>"); }
QString Wsk(const char* t) { return QStringLiteral("<div class=\"wsk\">") + U(t) + QStringLiteral("</div>"); }
QString Ostrz(const char* t) { return QStringLiteral("<div class=\"ostrz\">") + U(t) + QStringLiteral("</div>"); }
QString H3(const char* t) { return QStringLiteral("<h3>") + U(t) + QStringLiteral("</h3>"); }
// Neighbouring literals without a comma between them are joined by the compiler into one item.
// Long rows below rely on this, but a forgotten comma silently merges two rows or list points.
QStringList L(std::initializer_list<const char*> t)
{
    QStringList l;
    for (const char* x : t) l << U(x);
    return l;
}

// The height fills both the viewBox and the background, so the two cannot drift apart. The drawing
// is appended after the substitution, so percent signs in it are left alone. Coordinates run from
// 0 to 640 across and from 0 at the top down to h.
QString Figura(int h, const QString& tresc)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 %1\" class=\"ilu\">"
                          "<rect x=\"0\" y=\"0\" width=\"640\" height=\"%1\" fill=\"#fbfcfd\"/>")
               .arg(h) +
           tresc + QStringLiteral("</svg>");
}

// Class and text are filled in by one call, so a "%1" inside the text would not be replaced by a
// later step. The y value is the baseline of the text, not its top.
QString Napis(int x, int y, const char* klasa, const char* t)
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" class=\"%3\">%4</text>").arg(x).arg(y).arg(QString::fromLatin1(klasa), U(t));
}

// The point is the circle's centre. SVG paints in document order, so a node must be appended after
// its pipes or their thick lines would cover it.
QString Wezel(int x, int y, const char* kolor)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"7\" fill=\"%3\" stroke=\"#0a3d62\" stroke-width=\"1\"/>")
        .arg(x)
        .arg(y)
        .arg(QString::fromLatin1(kolor));
}

// Drawn 6 units wide, less than the 14-unit diameter of a node, so a node placed on a pipe's end
// hides the square cut of the line.
QString Rura(int x1, int y1, int x2, int y2)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#8B3A1E\" stroke-width=\"6\"/>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2);
}

// The arrowhead is looked up by the id grot, which Rysunek1 defines; a page that draws arrows
// without that definition gets bare lines.
QString Strzalka(int x1, int y1, int x2, int y2)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#0a3d62\" stroke-width=\"2\" "
                          "marker-end=\"url(#grot)\"/>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2);
}

// Figure 1: the axes of the axonometric drawing and a sample run.
QString Rysunek1()
{
    // The marker scales with the line width, so at width 2 the 10-unit head is drawn 20 units
    // long. Its reference point is at 9 of 10, which puts the tip 2 units past the end of the
    // line, and the automatic orientation turns it along the arrow.
    QString s = QStringLiteral("<defs><marker id=\"grot\" markerWidth=\"10\" markerHeight=\"10\" refX=\"9\" refY=\"5\" "
                               "orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 Z\" fill=\"#0a3d62\"/></marker></defs>");
    // The three axes start at (80, 200). Since y grows downwards, Z ends at y = 80 to point up,
    // and Y goes 70 right and 70 up, which gives the 45° named in its label.
    s += Strzalka(80, 200, 200, 200) + Strzalka(80, 200, 80, 80) + Strzalka(80, 200, 150, 130);
    s += Napis(205, 204, "lb", "X") + Napis(60, 72, "lb", "Z (pion)") + Napis(155, 126, "lb", "Y (głąb, 45°)");
    s += Napis(20, 244, "sm", "długości brane są z RYSUNKU – nie wpisuje się ich ręcznie");
    // Pipes come first and nodes second so that the circles lie on top. The run passes through the
    // same points as the nodes below, so moving a corner means changing both lines.
    s += Rura(300, 200, 420, 200) + Rura(420, 200, 420, 100) + Rura(420, 100, 500, 40);
    s += Wezel(300, 200, "#1e8449") + Wezel(420, 200, "#B0B0B0") + Wezel(420, 100, "#B0B0B0") + Wezel(500, 40, "#F08000");
    s += Napis(276, 222, "ok", "źródło") + Napis(510, 44, "lb", "odbiornik") + Napis(430, 154, "sm", "pion") +
         Napis(345, 192, "sm", "poziom");
    s += Napis(250, 244, "sm", "pierwszy postawiony węzeł zostaje ŹRÓDŁEM, końcówki rur – ODBIORNIKAMI");
    // The lowest label has its baseline at 244, so a height of 260 leaves room for it; a label
    // added further down needs a larger height.
    return Figura(260, s);
}

// Figure 2: a fitting sits on a segment, a sprinkler head on a node.
QString Rysunek2()
{
    // The pipe runs from x = 40 to 280, and the two triangles of the valve symbol meet at (160,
    // 80), exactly halfway along it, to show a fitting on the segment away from both nodes.
    QString s = Rura(40, 80, 280, 80) + Wezel(40, 80, "#1e8449") + Wezel(280, 80, "#B0B0B0");
    s += QStringLiteral("<polygon points=\"140,66 160,80 140,94\" fill=\"#fff\" stroke=\"#404040\" stroke-width=\"2\"/>"
                        "<polygon points=\"180,66 160,80 180,94\" fill=\"#fff\" stroke=\"#404040\" stroke-width=\"2\"/>");
    s += Napis(40, 130, "ok", "armatura → NA ODCINKU") + Napis(40, 152, "sm", "zawory, pompy, filtry, urządzenia – opór na rurze");
    s += Rura(360, 80, 540, 80) + Wezel(360, 80, "#B0B0B0") + Wezel(540, 80, "#0000E0");
    // The head's triangle starts at y = 92, just below the node's circle, which ends at 87, so it
    // reads as hanging from the node itself.
    s += QStringLiteral("<polygon points=\"530,92 550,92 540,108\" fill=\"#dbe7f0\" stroke=\"#0a3d62\" stroke-width=\"2\"/>");
    s += Napis(360, 130, "ok", "tryskacz → NA WĘŹLE") +
         Napis(360, 152, "sm", "wypływ zależy od ciśnienia (Q = K·√p), więc musi być węzłem");
    return Figura(200, s);
}

// Returns the thirteen Polish chapters as one string in reading order. The number given to each
// heading has to match its place in the navigation, because the link ids are built from it.
QString RozdzialyPL()
{
    QString s;
    // 1
    s += Naglowek(1, U(kRozdzialyPL[0]));
    s += P("Edytor RUROVIA rysuje instalację w aksonometrii i oblicza przepływy, prędkości, straty ciśnienia, dobór "
           "średnic, równoważenie, instalacje tryskaczowe, wychładzanie oraz zestawienie materiałów. Długości odcinków "
           "program bierze z rysunku.");
    s += Rysunek1();
    s += Wsk("Rysunek żyje między otwarciami okna: zamknięcie edytora przyciskiem „Zamknij” nie kasuje instalacji.");
    // 2
    s += Naglowek(2, U(kRozdzialyPL[1]));
    s += Kroki(L({"Wybierz płyn na górnym pasku – program rozpozna rodzaj instalacji i ustawi kryteria prędkości oraz "
                  "jednostkę ciśnienia.",
                  "Włącz tryb Rysuj i klikaj: pierwszy węzeł zostaje źródłem, kolejne kliknięcia prowadzą rurę wzdłuż osi; "
                  "<kbd>Shift</kbd> rysuje odcinek ukośny.",
                  "Zakończ ciąg prawym przyciskiem, klawiszem <kbd>Esc</kbd> lub dwuklikiem; końcówki rur stają się "
                  "odbiornikami (dwuklik ustawia ich przepływ).",
                  "Kliknij „Ponumeruj i oblicz”.",
                  "Sprawdź zakładkę „Obiegi” – kolumna „Nadwyżka” mówi, ile ciśnienia trzeba zdławić na krótkich "
                  "gałęziach."}));
    // 3
    s += Naglowek(3, U(kRozdzialyPL[2]));
    // The first item is the header row. Alternatives inside a cell are written with a slash, since
    // a vertical bar would start a new cell.
    s += Tabela(L({"Czynność|Co robi",
                   "lewy klik w trybie Rysuj|stawia węzeł lub prowadzi rurę dalej",
                   "<kbd>Shift</kbd> + klik|odcinek ukośny",
                   "klik na istniejącej rurze|dzieli ją i zaczyna odgałęzienie",
                   "prawy klik, <kbd>Esc</kbd> lub dwuklik|kończy ciąg",
                   "lewy klik w trybie Zaznacz|zaznacza element, węzeł lub odcinek",
                   "przeciąganie|przesuwa element wzdłuż rury, węzeł lub cały odcinek",
                   "dwuklik|otwiera właściwości",
                   "prawy klik na elemencie|menu elementu (przy pompie także wykres ciśnień)",
                   "kółko myszy|powiększa wokół kursora",
                   "wciśnięte kółko|przesuwa widok",
                   "dwuklik kółkiem|pokazuje cały rysunek",
                   "<kbd>Ctrl</kbd>+<kbd>Z</kbd>|cofa ostatni odcinek",
                   "<kbd>Ctrl</kbd>+<kbd>A</kbd>|zaznacza wszystko",
                   "<kbd>Ctrl</kbd>+<kbd>C</kbd> / <kbd>Ctrl</kbd>+<kbd>V</kbd>|kopiuje i wkleja ze wszystkimi właściwościami",
                   "<kbd>Ctrl</kbd>+<kbd>X</kbd>|wycina",
                   "prawy przycisk na rysunku|kopiuj / wklej / usuń",
                   "<kbd>Del</kbd>|usuwa zaznaczenie",
                   "<kbd>F1</kbd>|otwiera ten podręcznik"}));
    s += Wsk("Kopiowanie: schowek przenosi całe rekordy; odcinek jest kopiowany, gdy zaznaczone są oba jego końce, "
             "razem z armaturą. Wklejone elementy są zaznaczone, każde kolejne wklejenie ląduje dalej, a wklejona grupa "
             "pozostaje osobną wyspą, którą program zgłasza zamiast liczyć ją z resztą.");
    s += Wsk("Po najechaniu kursorem element się podświetla, a kursor zmienia się w dłoń.");
    // 4
    s += Naglowek(4, U(kRozdzialyPL[3]));
    s += Tabela(L({"Rola|Znaczenie", "węzeł pośredni|trójnik lub kolano",
                   "ŹRÓDŁO|bez zadanej wydajności bilansuje instalację, z zadaną pracuje jak pompa o stałym przepływie",
                   "ODBIORNIK / ODPŁYW|zadany przepływ", "TRYSKACZ|przepływ nie jest zadany, Q = K·√p"}));
    s += H3("Strata wlotu i wylotu");
    s += P("Ok. 1,0 dla ostrej krawędzi – to wartość domyślna, którą można zmienić w oknie węzła.");
    s += H3("Element regulacyjny");
    s += P("Program wyznacza wymagane zdławienie i kv elementu regulacyjnego.");
    // 5
    s += Naglowek(5, U(kRozdzialyPL[4]));
    // The table turns catalogue sizes into the inner diameter: a 22 mm copper pipe with a 1 mm
    // wall gives 22 − 2·1 = 20 mm, and a 110 mm plastic pipe of SDR 11 gives 110·(1 − 2/11) = 90
    // mm.
    s += Tabela(L({"Tryb|Liczba z szeregu oznacza|Dla czego", "DN|średnicę wewnętrzną|stal, kanały spiro",
                   "Dz + ścianka|d = Dz − 2·e|miedź, stal cienkościenna", "Dz + SDR|d = Dz·(1 − 2/SDR)|PE, PP, PVC"}));
    s += Ostrz("Do obliczeń zawsze trafia średnica wewnętrzna; tabele pokazują zarówno „Przekrój (nom.)”, jak i „d "
               "wewn”. Rura z tworzywa wybrana w trybie DN zawyża przekrój o dziesiątki procent.");
    s += P("Długość wynika z geometrii; pole „Długość” ją nadpisuje na rysunkach schematycznych. Kolana, trójniki i "
           "redukcje program rozpoznaje sam (załamanie w węźle dwóch rur, rozgałęzienie, zmiana przekroju); pole "
           "„Kolanka dodatkowe” dodaje kolana niewidoczne na rysunku.");
    // 6
    s += Naglowek(6, U(kRozdzialyPL[5]));
    s += P("Paleta przy prawej krawędzi ma po jednej zakładce na branżę (hydraulika, wentylacja, tryskacze, sprężone "
           "powietrze, gaz, para, sieci zewnętrzne); każdy przycisk pokazuje symbol, który trafi na rysunek, a "
           "podpowiedź – nazwę i domyślną stratę.");
    s += Rysunek2();
    s += P("Wstawianie: przy zaznaczonym odcinku klik kładzie element na nim; bez zaznaczenia klik uzbraja element, a "
           "następny klik na rysunku go stawia. Głowice tryskaczowe trafiają na węzeł.");
    // Three ways to state a loss. With the kvs formula, a flow of 5 through a valve of kvs 10
    // costs (5/10)² = 0.25 bar; with ζ = 2, water of 1000 kg/m³ at 1 m/s costs 1000 Pa. The kvs
    // form here is the one for water; chapter 13 adds the density factor.
    s += Tabela(L({"Sposób|Wzór|Typowe dla", "ζ|Δp = ζ·ρ·v²/2|kształtki, zawory odcinające",
                   "kvs|Δp [bar] = (Q/kvs)²|zawory regulacyjne, armatura z katalogu",
                   "Δp|stała różnica ciśnień|urządzenia, filtry, wymienniki"}));
    s += Wsk("Ujemne Δp oznacza przyrost ciśnienia (pompa, wentylator, sprężarka, przepompownia), działający w "
             "kierunku rysowania odcinka.");
    s += P("Paski: każdy pasek branży można odłączyć (⇱), zamknąć (✕) i przywrócić przyciskiem „Paski”; odłączyć "
           "można też całą paletę.");
    // 7
    s += Naglowek(7, U(kRozdzialyPL[6]));
    s += P("Program liczy metodą węzłową na wysokości piezometrycznej H = z + p/(ρg): pierścienie, wiele źródeł i "
           "wypływów, hydrostatyka z definicji.");
    s += Tabela(L({"Ustawienie|Kiedy", "znam odbiorniki|zadane przepływy odbiorników – typowy przypadek",
                   "znam źródła|zadane wydajności źródeł (typowe dla wentylacji)",
                   "układ otwarty|słup cieczy obciąża pompę", "obieg zamknięty|hydrostatyka się znosi",
                   "instalacja ssąca|źródło ssie z sieci"}));
    s += Ostrz("„Układ otwarty” pozostawiony w obiegu zamkniętym przewymiarowuje pompę.");
    s += P("Dobór średnic według dwóch kryteriów, każde z osobna do wyłączenia: R [Pa/m] i prędkość (inne granice dla "
           "magistral i podejść), pola „kryterium R maks [Pa/m]” i „kryterium prędkości” (wartości z przycisku "
           "„Prędkości”). Można liczyć tylko według R, tylko według prędkości albo bez obu (bez doboru – pasek stanu to "
           "mówi).");
    s += P("Równoważenie: kolumna „Nadwyżka”; zawór regulacyjny o kv podanym przez program albo przełączniki "
           "„Balansuj średnicami” i „Regulacja”, które pozostają wciśnięte i działają przy każdym obliczeniu; ich "
           "zwolnienie cofa ich skutek.");
    // 8
    s += Naglowek(8, U(kRozdzialyPL[7]));
    s += P("Q = K·√p, więc sieć liczy się od końca.");
    // The steps lead from the hazard class to a pressure: 5 mm/min over 12 m² per head is 60
    // l/min, and with K = 80 that needs (60/80)² ≈ 0.56 bar. Their order matters to the reader, as
    // K must be known before the pressure can follow.
    s += Kroki(L({"Ustaw rolę TRYSKACZ lub wstaw głowice z zakładki „Tryskacze”.",
                  "Wpisz K z karty katalogowej (57, 80, 115, 160, 202, 242, 363…).",
                  "Użyj „Z klasy zagrożenia…” (EN 12845: gęstość × powierzchnia na głowicę → wydatek → p = (Q/K)², "
                  "liczba głowic na powierzchni działania, zapotrzebowanie wody).",
                  "Zaznacz głowice pracujące.",
                  "Oblicz: ciśnienie zasilania zostaje dobrane tak, by najgorsza głowica pracująca dokładnie spełniła "
                  "wymaganie."}));
    s += Ostrz("Decyduje najniekorzystniejsza hydraulicznie powierzchnia, nie zawsze najdalsza; zakładka „Tryskacze” "
               "pokazuje głowicę miarodajną.");
    s += P("Bliższe głowice leją więcej; wiersz „RAZEM” podaje całkowite zapotrzebowanie.");
    // 9
    s += Naglowek(9, U(kRozdzialyPL[8]));
    // The first term is the resistance of the insulation layer and the second that of its outer
    // surface. With no insulation the two diameters are equal, the logarithm is 0 and just the
    // surface term remains.
    s += P("Przycisk „Termika” włącza obliczenie wychładzania. Opór cieplny na metr: ln(Dz_izol/Dz_rury)/(2πλ) + "
           "1/(π·Dz_izol·α).");
    s += Tabela(L({"Kryterium izolacji|Znaczenie", "dopuszczalna strata [W/m]|strata ciepła na metr rury",
                   "temperatura powierzchni [°C]|ochrona przed poparzeniem, zwykle 55–60 °C",
                   "antykondensacja|powierzchnia cieplejsza od punktu rosy"}));
    s += P("Program wybiera najmniejszą handlową grubość, która spełnia kryterium; temperaturę otoczenia i izolację "
           "można ustawić dla każdego odcinka.");
    s += Wsk("Para nasycona nie stygnie – dla każdego odcinka podawany jest zamiast tego strumień kondensatu.");
    // 10
    s += Naglowek(10, U(kRozdzialyPL[9]));
    s += Tabela(L({"Zakładka|Zawartość", "Odcinki|przepływy, średnice, prędkości i straty odcinków",
                   "Obiegi|obiegi od źródła do odbiorników z nadwyżką ciśnienia",
                   "Tryskacze|głowice, ich ciśnienia i wydatki", "Zestawienie|zestawienie materiałów"}));
    s += P("Wykres ciśnień („Wykres ciśnień” lub prawy klik na pompie) pokazuje ciśnienie statyczne, dynamiczne i "
           "całkowite wzdłuż trasy wybranej polami „od węzła” i „do węzła”, domyślnie od źródła do obiegu "
           "krytycznego.");
    s += P("Raport to samodzielny plik HTML na A4 w poziomie, który z przeglądarki można wydrukować do PDF.");
    // 11
    s += Naglowek(11, U(kRozdzialyPL[10]));
    s += P("Instalacja zapisuje się do pliku tekstowego .rve ze wszystkimi parametrami (geometria, średnice, armatura "
           "z położeniem, głowice tryskaczowe, ustawienia termiki, kryteria); starsze pliki wczytują się bez zmian.");
    // 12
    s += Naglowek(12, U(kRozdzialyPL[11]));
    // The figures belong together and should be changed as a set. A 400×100 duct has a hydraulic
    // diameter of 2·400·100/500 = 160 mm, while a circle of the same area is about 225 mm across.
    // At 7 bar gauge the absolute pressure is about 8 bar, hence the eightfold smaller volume.
    s += Lista(L({"„Układ otwarty” w obiegu zamkniętym.", "Rura z tworzywa w trybie DN.",
                  "Kanał prostokątny liczony polem (400×100 zachowuje się jak Ø160, nie Ø225).", "Brak równoważenia.",
                  "Pominięte opory armatury.",
                  "Właściwości z 20 °C przy 80 °C (lepkość różni się prawie trzykrotnie).",
                  "Sprężone powietrze w Nm³/h wzięte jako rzeczywiste (przy 7 bar(g) objętość ośmiokrotnie mniejsza, "
                  "średnica o dwa rozmiary za duża).",
                  "„Wymagane ciśnienie źródła” na czerpni powietrza (wstaw wentylator w trybie „dobierz”)."}),
               "zle");
    // 13
    s += QStringLiteral("<h2 id=\"r13\">13. ") +
         U("Typy odbiorników i źródeł, maszyny „dobierz”, ciśnienie atmosferyczne, gazy") + QStringLiteral("</h2>");
    s += H3("Typy odbiorników");
    // The two formulas are one relation solved both ways: at half the catalogue flow the pressure
    // is a quarter of the catalogue value, and a quarter of that pressure gives back √(1/4) = half
    // the flow. An edit to one has to be carried into the other.
    s += P("Typ odbiornika ustawia przepływ, wymagane ciśnienie, ζ wylotu i charakterystykę katalogową: hydranty 1,0 / "
           "1,5 / 2,5 dm³/s przy 0,2 MPa, przybory wg PN-92/B-01706, gaz 17 mbar przy urządzeniu wg PN-EN 437. Solver "
           "widzi tylko wymagane ciśnienie i charakterystykę p = Δp_kat·(Q/Q_kat)² (w trybie „znam źródła” wypływ "
           "Q = Q_kat·√(p/Δp_kat)); ogólne ζ wylotu = 1,0.");
    s += H3("Źródła pasywne i maszyny w sieci");
    // Two points fix the curve. For example, 50 at zero flow and 30 at a flow of 10 give A = 50
    // and B = (50 − 30)/10² = 0.2.
    s += P("Opcja „DOBIERZ przyrost”: maszyny równoległe dostają potrzebę swojej gałęzi, w szeregu pierwsza od źródła "
           "bierze całość; w przeciwnym razie program zgłasza niedobór, a niedożywione odbiorniki są czerwone. "
           "Charakterystyka maszyny Δp = A − B·Q² z dwóch punktów karty katalogowej.");
    s += H3("Ciśnienie atmosferyczne i gazy");
    // The density formula uses absolute pressure, so the atmospheric pressure has to be added to
    // the gauge values that the program shows before they go in.
    s += P("Wszystkie ciśnienia są nadciśnieniami; p_atm domyślnie 101,325 kPa; NPSH = (p_atm + p_ssania − "
           "p_nas)/(ρg) + v²/2g z ostrzeżeniem o kawitacji poniżej 1 m. Gęstość gazu ρ = ρ_n·(p_abs/p_n)·(T_n/T); "
           "przepływy w warunkach rzeczywistych, normalnych lub standardowych są przeliczane na objętość rzeczywistą.");
    // The first two examples fit 350 kPa gauge at 20 °C against normal conditions of 101.325 kPa
    // and 0 °C: 101.325/451.325 × 293.15/273.15 = 0.2409, so 100 Nm³/h becomes 24.09 m³/h.
    // Changing the example pressure means working out the figures again.
    s += P("Przepływy pokazywane są w obu warunkach z jednostkami (np. 100 Nm³/h = 24,09 m³/h przy 350 kPa; 1 Nm³/h = "
           "0,2409 m³/h; 1 m³/h = 4,1504 Nm³/h). Opisy na rysunku: L=, d=, a×b=, Q=, p=, K=, „dław Δp=”, gwiazdka przy "
           "wpisanej długości i „(wynik)” przy przepływie obliczonym.");
    s += P("Maszyna: ssanie, tłoczenie i przyrost (dla cieczy wysokość w m, 1 m ≈ 9,81 kPa; przyrost wpisuje się "
           "dodatni).");
    s += H3("Notatki i opisy");
    s += P("Notatki na rysunku („Wstaw tekst tutaj…”) mają położenie w metrach i zapisują się z projektem; opisy można "
           "usuwać i przywracać („Przywróć opisy na miejsce”). Każde pole ciśnienia ma pole bliźniacze (kPa dla gazu, "
           "bar dla cieczy).");
    // The density factor corrects values measured with water: for a liquid of 800 kg/m³ at half
    // the kvs flow the loss is 0.25 × 0.8 = 0.2 bar instead of 0.25.
    s += P("Wartości katalogowe wpisuje się tak, jak je wydrukowano (kvs mierzone wodą, Δp[bar] = (Q/kvs)²·(ρ/1000); "
           "punkty charakterystyki w jednostkach projektu). Kolumny q_wym i q_rzecz: naturalny rozpływ pokazują "
           "fioletowe strzałki q_rzecz; wykres ciśnień przy źródle pasywnym zaczepia się w nim (czerpnia = 0). "
           "Zaznaczanie ramką, z <kbd>Ctrl</kbd> dodaje do zaznaczenia; górny pasek zawija się na wąskich ekranach.");
    return s;
}

// A condensed set of five chapters, not a translation of the Polish thirteen, so an edit there has
// no fixed counterpart here. It draws no figures, and an arrow added here would also need the
// marker that Rysunek1 defines.
QString RozdzialyEN()
{
    QString s;
    s += Naglowek(1, U(kRozdzialyEN[0]));
    s += P("The editor draws an installation in axonometric view and computes flows, velocities, pressure losses, "
           "sizing and balancing; segment lengths come from the drawing.");
    s += Naglowek(2, U(kRozdzialyEN[1]));
    // Several actions share a row here, such as the wheel's three uses. Where a row spans two
    // source lines, the missing comma between the literals is intended.
    s += Tabela(L({"Action|Effect", "left click in Draw mode|places a node or continues the pipe",
                   "<kbd>Shift</kbd> + click|oblique segment", "click on a pipe|splits it and starts a branch",
                   "right click, <kbd>Esc</kbd> or double click|ends the run",
                   "left click in Select mode|selects an item, node or segment",
                   "dragging|moves an item, a node or a segment", "double click|opens properties",
                   "right click on an item|its menu (a pump also offers the pressure chart)",
                   "wheel|zooms; held wheel pans; wheel double click shows everything",
                   "<kbd>Ctrl</kbd>+<kbd>Z</kbd> / <kbd>Ctrl</kbd>+<kbd>A</kbd> / <kbd>Del</kbd> / <kbd>F1</kbd>|undo, "
                   "select all, delete, this manual",
                   "<kbd>Ctrl</kbd>+<kbd>C</kbd>, <kbd>Ctrl</kbd>+<kbd>V</kbd>, <kbd>Ctrl</kbd>+<kbd>X</kbd>|copy, paste "
                   "and cut with all properties"}));
    s += Naglowek(3, U(kRozdzialyEN[2]));
    s += P("The nodal method on the piezometric head: set whether you know the receivers or the sources, and whether "
           "the system is open or a closed loop.");
    s += Naglowek(4, U(kRozdzialyEN[3]));
    // Covers in one paragraph what the Polish text spreads over its chapters on sprinklers, heat
    // and results.
    s += P("Sprinklers: Q = K·√p; the supply pressure is sized so that the worst operating head meets its requirement. "
           "Heat: cooling along the pipes, insulation sizing, and the condensate flow for saturated steam. The report is "
           "a self-contained HTML page that prints to PDF from any browser.");
    s += Naglowek(5, U(kRozdzialyEN[4]));
    s += P("Receiver and source types, passive sources and machines in “size” mode, machine curves from two datasheet "
           "points, the Conditions window with atmospheric pressure and gas conditions, flows shown in both actual and "
           "normal conditions with their units, and a twin field for every pressure.");
    return s;
}

}  // namespace

QString RozdzialyObslugiHTML(bool polski) { return polski ? RozdzialyPL() : RozdzialyEN(); }

// Assembles the page in reading order: head and style, title, navigation, program chapters, one
// chapter per installation kind, closing note. It touches no files, so ZapiszPodrecznik or another
// caller decides where the result goes.
QString BudujPodrecznikHTML(bool polski)
{
    // In the Polish manual the kinds continue after chapter 13, so the first kind is numbered 14.
    // The number is for display; the links to kinds use their own ids starting at i1.
    const int pierwszyRodzaj = polski ? 14 : 13;
    // The language code is substituted while the string is still this short literal. Later pieces
    // are appended, so percent signs in the style sheet are never taken for placeholders.
    QString s = QStringLiteral("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>")
                    .arg(polski ? QStringLiteral("pl") : QStringLiteral("en"));
    s += (polski ? U("RUROVIA – podręcznik") : U("RUROVIA – manual")) + QStringLiteral(" – VY-GRAF</title><style>") +
         StylPoradnika() + QStringLiteral("</style></head><body><div class=\"pg\">");
    s += QStringLiteral("<h1>") +
         (polski ? U("RUROVIA – podręcznik edytora instalacji") : U("RUROVIA – installation editor manual")) +
         QStringLiteral("</h1><div class=\"pod\">VY-GRAF · ") +
         (polski ? U("obsługa programu oraz zasady projektowania instalacji") : U("program guide and installation design rules")) +
         QStringLiteral("</div>");

    s += QStringLiteral("<nav><b>") + (polski ? U("Obsługa programu") : U("Using the program")) + QStringLiteral("</b>");
    // The counts repeat the lengths of the title arrays by hand: a larger count would read past
    // the array and a smaller one would leave a chapter without a link.
    if (polski)
        for (int i = 0; i < 13; ++i) s += QStringLiteral("<a href=\"#r%1\">%1. %2</a>").arg(i + 1).arg(U(kRozdzialyPL[i]));
    else
        for (int i = 0; i < 5; ++i) s += QStringLiteral("<a href=\"#r%1\">%1. %2</a>").arg(i + 1).arg(U(kRozdzialyEN[i]));
    s += QStringLiteral("<b>") + (polski ? U("Zasady projektowania instalacji") : U("Installation design rules")) +
         QStringLiteral("</b>");
    // Counts from 1 for the link ids while the kind's index counts from 0, hence k − 1. In Polish,
    // k = 1 links to i1 and shows number 14, the same pair that the chapter loop below gives for j
    // = 0.
    for (int k = 1; k <= LiczbaRodzajowInstalacji; ++k) {
        QString nazwa;
        NazwaRodzajuInstalacji(k - 1, polski, nazwa);
        s += QStringLiteral("<a href=\"#i%1\">%2. %3</a>").arg(k).arg(pierwszyRodzaj + k - 1).arg(nazwa);
    }
    s += QStringLiteral("</nav>");

    s += RozdzialyObslugiHTML(polski);

    for (int j = 0; j < LiczbaRodzajowInstalacji; ++j) {
        QString nazwa, wskazowki;
        NazwaRodzajuInstalacji(j, polski, nazwa);
        WskazowkiProjektowe(j, polski, wskazowki);
        s += QStringLiteral("<h2 id=\"i%1\">%2. %3</h2>").arg(j + 1).arg(pierwszyRodzaj + j).arg(nazwa);
        // HTML would fold the line ends of the hints into spaces, so each CR LF becomes a line
        // break. The replacement changes the local string in place, which is fine because it is
        // filled anew for every kind.
        s += QStringLiteral("<p>") + wskazowki.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")) + QStringLiteral("</p>");
        s += IlustracjaRodzaju(j) + WykresPredkosciSVG(j, polski);
        // Inside a kind's chapter the blocks' headings sit one level down.
        QString bloki = ZasadyProjektowaniaHTML(j, polski) + RegulacjaHTML(j, polski);
        // Works on the blocks alone, before they join the page, so the chapter headings keep their
        // level. The opening tag is matched without attributes: a block heading given an id or
        // class would keep its h2 opening but get an h3 closing tag.
        bloki.replace(QStringLiteral("<h2>"), QStringLiteral("<h3>")).replace(QStringLiteral("</h2>"), QStringLiteral("</h3>"));
        s += bloki;
    }
    // The two closing div tags at the end belong to this note and to the page container opened
    // right after the body tag, so a container added in between needs its own closing tag.
    s += QStringLiteral("<div class=\"uw\">") +
         (polski ? U("Podręcznik opisuje obsługę programu i porządkuje typowe zasady projektowe. Nie zastępuje "
                     "obowiązujących norm, przepisów ani wytycznych producentów – wartości graniczne każdorazowo potwierdź "
                     "w aktualnym wydaniu właściwego dokumentu. Program wykonuje obliczenia projektowe i nie zastępuje "
                     "doboru urządzeń z katalogów.")
                 : U("This manual describes the program and summarises typical design practice. It does not replace the "
                     "applicable standards, regulations or manufacturer instructions – always confirm limiting values "
                     "against the current edition of the relevant document.")) +
         QStringLiteral("</div></div></body></html>");
    return s;
}

// Joins folder and file name and passes on what ZapiszStroneHTML returns, so an empty result means
// that saving failed.
QString ZapiszPodrecznik(bool polski, const QString& folder)
{
    QString f = folder;
    // Accepts a folder with or without a trailing separator, including the platform's own, such as
    // the backslash on Windows; one that is already there is not doubled.
    if (!f.endsWith(u'/') && !f.endsWith(QDir::separator())) f += u'/';
    // The name is fixed per language, so the Polish and English manuals can lie side by side in
    // one folder, while saving the same language again targets the same file.
    return ZapiszStroneHTML(f + (polski ? QStringLiteral("podrecznik_rurovia_pl.html") : QStringLiteral("podrecznik_rurovia_en.html")),
                            BudujPodrecznikHTML(polski));
}

}  // namespace network
