// Writes the seed inputs of the fuzz targets with the program's own writers:
// chart files in both record layouts with and without a trailer, a trailer, a
// zone file, a zone list, number texts, code-page record fields and loss tables.
// Usage: fuzz_seeds <folder>; each target's seeds go to <folder>/<target>/.
#include "ahu/kcw_project.h"
#include "energy/kze_project.h"
#include "ahu/selection_window_logic.h"
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_pictures.h"
#include "chart/chart_settings.h"
#include "chart/user_zones.h"
#include "calculators/duct/fitting_record.h"
#include "calculators/duct/pressure_loss_file.h"
#include "platform/codepage.h"
#include "assistant/model_io/json_writer.h"
#include "assistant/model_io/translation_format.h"
#include "assistant/learning/learned_examples.h"
#include "assistant/quips/quips.h"
#include "assistant/model_io/key_list.h"
#include "selftest/golden_set.h"
#include "selftest/physics_corpus.h"
#include "selftest/language_corpus.h"
#include "assistant/model_io/model_reply.h"
#include "assistant/local/word_lists.h"
#include "climate/epw_fixture.h"
#include "climate/package_fixture.h"
#include "simulation/engine/climate_state.h"
#include "simulation/engine/profiles.h"
#include "simulation/engine/walls.h"
#include "fem_fixture.h"
#include "network/engine/model.h"
#include "network/engine/network_file.h"
#include "network/calculator/segment_table.h"
#include "platform_archive/zip_maker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString Folder;

void Zapisz(const char* cel, const char* nazwa, const QByteArray& dane)
{
    const QString folder = Folder + u'/' + QString::fromLatin1(cel);
    QDir().mkpath(folder);
    QFile f(folder + u'/' + QString::fromLatin1(nazwa));
    if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", cel, nazwa);
        std::exit(1);
    }
}

void Punkt(const char* nazwa, double t, double x)
{
    const int n = ++IlePunktow;
    Wykres.Punkty[n].Nazwa = nazwa;
    Wykres.Punkty[n].T = t;
    Wykres.Punkty[n].X = x;
    PrzeliczPunkt(n);
}

void Przemiana(const char* a, const char* b, double v)
{
    const int n = ++IlePrzemian;
    TPrzemianaWykresu& p = Wykres.Przemiany[n];
    p.Nazwa = QString::fromLatin1(a) + u'-' + QString::fromLatin1(b);
    p.Punkt1 = a;
    p.Punkt2 = b;
    p.Rysuj = true;
    p.V = v;
}

// Points with own label styles, processes, a direction line, one element of
// every kind, two zones and a picture.
void PelnyWykres()
{
    Punkt("OA", -10, 0.001);
    Punkt("SA", 22, 0.008);
    Punkt("MIX", 30, 0.012);
    Wykres.Punkty[2].Kolor = 0x0000FF + 1;
    Wykres.Punkty[2].RozmiarCzcionki = 14;
    Wykres.Punkty[2].OpisDX = 25;
    Wykres.Punkty[2].OpisDY = -40;
    Wykres.Punkty[2].OpisPrzesuniety = true;
    Wykres.Punkty[3].PolozenieOpisu = "_G";
    Przemiana("OA", "SA", 1500);
    Przemiana("SA", "MIX", 800);
    IleWspolczynnikow = 1;
    Wykres.Wspolczynniki[1].Nazwa = "eps1";
    Wykres.Wspolczynniki[1].Wartosc = 5000;
    Wykres.Wspolczynniki[1].PunktPrzeciecia = "SA";
    Wykres.Wspolczynniki[1].Rysuj = true;
    const int rodzaje[] = {1, 2, 3, 4, 5, 7};
    for (int r : rodzaje) {
        TElementRysunku& e = Elementy[++IleElementow];
        e.Rodzaj = r;
        e.X1 = 5 + r;
        e.Y1 = 4 + r * 0.5;
        e.X2 = 12 + r;
        e.Y2 = 9 + r * 0.25;
        e.Kolor = 0x00FF00 * r;
        e.Grubosc = r;
        e.RozmiarCzcionki = 10 + r;
        e.Czcionka = "Tahoma";
        e.Tekst = r == 2 ? QStringLiteral("SHR") : QStringLiteral("note\rline 2");
    }
    for (int z = 1; z <= 2; ++z) {
        TStrefaUzytkownika& s = Strefy[z];
        s.Widoczna = true;
        s.Nazwa = QStringLiteral("Zone %1").arg(z);
        s.Kolor = 0x008000 * z;
        s.Ile = 4;
        const double t[] = {20, 26, 26, 20}, x[] = {4, 4, 11, 11};
        for (int k = 1; k <= 4; ++k) {
            s.X[k] = t[k - 1] + z;
            s.Y[k] = x[k - 1];
        }
    }
    IleStref = 2;
    QImage obraz(4, 3, QImage::Format_RGB32);
    obraz.fill(QColor(200, 30, 30));
    IndeksBitmapy[1] = ZapamietajBitmapeObrazu(obraz);
    Obrazy[1].Jest = true;
    Obrazy[1].Bitmapa = obraz;
    Obrazy[1].Granice = QRect(0, 0, 8, 6);
    Obrazy[1].X = 15;
    Obrazy[1].Y = 6;
    IleObrazow = 1;
    UstawieniaWykresu.CheckBox7 = true;
    StanOknaGlownego.ComboBox4 = "Polska";
    StanOknaGlownego.ComboBox5 = "Warszawa";
    StanOknaGlownego.ComboBox6 = 1;
}

// The older 10968-byte record of the same points, processes and lines.
QByteArray StaryRekord(const QByteArray& nowy)
{
    QByteArray stary(RozmiarRekorduWykresuStarego, '\0');
    for (int i = 0; i < MaksPunktow; ++i) stary.replace(168 * i, 164, nowy.mid(256 * i, 164));
    stary.replace(8400, 20 * 56, nowy.mid(12800, 20 * 56));
    stary.replace(9520, 20 * 72, nowy.mid(13920, 20 * 72));
    stary.replace(10960, 8, nowy.mid(15360, 8));
    return stary;
}

// Pressure-loss projects: three fittings of the new layout, and two of the older
// 372-byte layout cut from them.
void ProjektyStratCisnienia()
{
    using namespace duct;
    const char* nazwy[] = {"Prostka okrągła", "Kolano Ł", "Tłumik"};
    for (int i = 0; i < 3; ++i) {
        TRekordKsztaltki& r = Ksztaltki[i];
        r.UstawTekst(pole::Lp, QString::number(i));
        r.UstawTekst(pole::Nazwa, QString::fromUtf8(nazwy[i]));
        r.UstawTekst(pole::Znacznik, i == 2 ? QStringLiteral("SILANCER_C") : QStringLiteral("TUBE*"));
        r.UstawTekst(pole::PrzeplywC, QStringLiteral("1200"));
        r.UstawTekst(pole::StrataCalkowita, QStringLiteral("%1,37").arg(i + 2));
        r.UstawTekst(pole::Masa, QStringLiteral("4,2"));
        r.UstawTekst(pole::Rodzaj, QString::number(i == 2 ? 21 : i + 1));
        r.UstawLiczbe(pole::RodzajKolanaOkr, i);
        for (int k = 0; k < PasmaOktawowe; ++k) r.UstawTekst(pole::Tlumienie(k), QStringLiteral("-%1,5").arg(k));
        r.UstawFlage(pole::Czerpnia, i != 1);
    }
    IleKsztaltek = 3;
    const QByteArray nowy = ObrazPlikuObliczen();
    Zapisz("moh", "three.moh", nowy);
    QByteArray stary;
    for (int i = 0; i < 2; ++i) stary += nowy.mid(i * RozmiarKsztaltki, RozmiarKsztaltkiStarej);
    Zapisz("moh", "older.moh", stary);
}

// Installation files: a small network with a pump, a sprinkler, a duct and a note,
// and the same network in the layout of version 3.
void SieciRurowe()
{
    using namespace network;
    Model = TModelRV{};
    const double xy[3][2] = {{0, 0}, {10, 0}, {10, 5}};
    for (int i = 0; i < 3; ++i) {
        TWezelRV w;
        w.X = xy[i][0];
        w.Y = xy[i][1];
        w.Rodzaj = i == 0 ? rwZrodlo : i == 1 ? rwWezel : rwTryskacz;
        w.KFactor = 80;
        w.Pmin = 0.5;
        w.Czynny = true;
        w.Nazwa = QStringLiteral("Węzeł %1").arg(i);
        Wezly.append(w);
    }
    TOdcinekRV o;
    o.W1 = 0;
    o.W2 = 1;
    o.DNmm = 50;
    Odcinki.append(o);
    o.W1 = 1;
    o.W2 = 2;
    o.Ksztalt = ksProstokatny;
    o.Amm = 300;
    o.Bmm = 200;
    Odcinki.append(o);
    WstawArm(0, arPompa);
    WstawArm(0, arZawKulowy);
    Odcinki[0].Arm[1].DNPrzylacza = 25;
    Wezly[0].MaMaszyne = true;
    Wezly[0].MaszynaTl = 1;
    Wezly[2].EtykX = 5;
    DodajNotatke(QStringLiteral("Pion|A"), 1, 2);
    const QByteArray obraz = ObrazPlikuRV();
    Zapisz("rve", "network.rve", obraz);
    Zapisz("rve", "version3.rve",
           "RUROVIA-EDYTOR 3\nPARAM;998;0.001;100;0.5;0;1;0;0;0;2;11;1;2;1;400;4\nW;0;0;0;1;0\nW;1;0;0;2;1.5\n"
           "O;0;1;65;10;1;0.5;2;3\nO;0;1;0;50;0;0;0;0;0;0;0;2;2;0;1;0.3;1;3;0;1;0.6;1\nETYK;W;1;3;4\n");
    Model = TModelRV{};
}

// The pipe calculator's table file as the program writes it (a header row, a
// segment with a ";" and a quote in its name, a blank row), and an older one
// in Windows-1250 without a mark or quotes.
void PlikiTabeliOdcinkow()
{
    using namespace network;
    TWierszTabeli57 odcinek(KolumnyTabeli57);
    odcinek[1] = QStringLiteral("pion \"A\";1");
    odcinek[2] = QStringLiteral("Woda");
    odcinek[5] = QStringLiteral("998,2");
    odcinek[26] = QStringLiteral("1234,5");
    Zapisz("segment_csv", "table.csv",
           ZapiszCsvTabeli57({NaglowkiTabeli57(true, false, KlasaPlynu57::Para, false), odcinek,
                              TWierszTabeli57(KolumnyTabeli57)}));
    Zapisz("segment_csv", "older.csv",
           platform::FromUnicode(QStringLiteral("Nazwa;Płyn;Tryb\r\nodcinek łóż;Woda;Grawitacyjny\r\n"), 1250));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    Folder = QString::fromLocal8Bit(argv[1]);
    CisnienieBarometryczne = 101325;
    WyczyscTabeleWykresu();
    PelnyWykres();

    const QByteArray pelny = BajtyPlikuWykresu(101325);
    const QByteArray rekord = ObrazRekorduWykresu(Wykres);
    const QByteArray dodatki = TekstDodatkowPlikuWykresu();
    PlikiTabeliOdcinkow();
    Zapisz("vyc", "full.vyc", pelny);
    Zapisz("vyc", "record.vyc", rekord);
    Zapisz("vyc", "older.vyc", StaryRekord(rekord));
    Zapisz("vyc_trailer", "trailer.txt", dodatki);
    // The comparison artefacts: a small command file and the full chart as a loaded file.
    Zapisz("command_file", "komendy_swiatowe.txt",
           "# scenariusze\r\ns1|wczytaj_vyc a.vyc\r\ns1|punkt A t=20 rh=50\r\ns2 | analiza system lato\r\n"
           "s2|WCZYTAJ_VYC sub/b.vyc\r\nbez kreski\r\ns3|\r\n");
    Zapisz("command_file", "chart.vyc", pelny);
    // A library of the full chart's points, and one cut inside its last record.
    QByteArray biblioteka;
    for (int i = 1; i <= IlePunktow; ++i) biblioteka += rekord.mid(RozmiarRekorduPunktu * (i - 1), RozmiarRekorduPunktu);
    Zapisz("dbx", "library.dbx", biblioteka);
    Zapisz("dbx", "cut.dbx", biblioteka.left(biblioteka.size() - 100));
    Zapisz("vys", "zone.vys", TekstPlikuStrefy(1));
    Zapisz("vyz", "zones.vyz", TekstStrefOstatnich());

    // Own photos: a small picture in each format the reader takes.
    {
        QImage zdjecie(24, 16, QImage::Format_ARGB32);
        zdjecie.fill(QColor(20, 120, 200, 180));
        for (const char* format : {"PNG", "BMP", "JPEG"}) {
            QByteArray dane;
            QBuffer bufor(&dane);
            bufor.open(QIODevice::WriteOnly);
            zdjecie.save(&bufor, format);
            Zapisz("chart_photo", (QByteArray("photo.") + format).toLower().constData(), dane);
        }
    }

    // The first byte of a number text picks the separator ('.' when odd), both
    // separators (bit 1) and the decimals of the formats (high half).
    const char* liczby[] = {"\x10" "21,5", "\x31" "-0.000125", "\x22" " 1,5E-11 ", "\x51" "123456789012345678",
                            "\x00" "2,675", "\x43" "1e308", "\x61" "+7.e+5"};
    int i = 0;
    for (const char* l : liczby) {
        const QByteArray nazwa = "n" + QByteArray::number(i++);
        Zapisz("numtext", nazwa.constData(), QByteArray(l, qsizetype(std::strlen(l + 1)) + 1));
    }

    // A code-page record field: the first byte picks the code page and the capacity.
    Zapisz("codepage", "points", QByteArray(1, char(0x50)) + rekord.left(512));
    const QString nazwa = QString::fromUtf8("Strefa żółta ąę");
    Zapisz("codepage", "names", QByteArray(1, char(0x09)) + platform::EncodeShortString(nazwa, 30));
    ProjektyStratCisnienia();
    SieciRurowe();

    // Loss tables: the layout of the installation's tables (a note after the
    // last comma of line 0), one without final commas, CR LF lines.
    Zapisz("calc_table", "table.txt", "0,30,45,60,90, Source: a note\n1,0.2,0.25,0.3,0.4,\n2,0.1,0.15,0.2,0.3,\n");
    Zapisz("calc_table", "no_final_commas.txt", "0,30,45,60,90\n1,0.2,0.25,0.3,0.4\n2,0.1,0.15,0.2,0.3");
    Zapisz("calc_table", "crlf.txt", "0,0.5,1.0,\r\n1,-0.5,0.125,\r\n2,-0.5,0.125,\r\n");

    // AHU projects: the designed window in SI and in IP.
    {
        ahu::TKalkulatorKCW k;
        k.UstawSekcje();
        ahu::UstawWartosciProjektoweKCW(k);
        Zapisz("kcw", "designed.kcw", ahu::TekstPlikuKCW(k.M, false));
        Zapisz("kcw", "ip.kcw", ahu::TekstPlikuKCW(k.M, true));
    }

    // Language files: the first byte picks the language (0 pl, 2 de, 12 cz).
    Zapisz("lng", "bom", QByteArray(1, char(2)) + QByteArray("\xEF\xBB\xBF" "pierwsza\r\nPlik...\r\nx\\ny\r\n"));
    Zapisz("lng", "cp1250", QByteArray(1, char(12)) + QByteArray("\xB9\x9A" "\rdwa\rtrzy\n"));
    Zapisz("lng", "utf8", QByteArray(1, char(0)) + QByteArray("Zako\xC5\x84" "cz\n  \n\xC5"));

    // The mascot's quips: the built-in ones in the file's form, and a file with
    // a header in other letter case, a comment and a line without "|".
    Zapisz("quips", "defaults.txt", assistant::DomyslneKomentarze().join(u'\n').toUtf8());
    Zapisz("quips", "own.txt", QByteArray("\xEF\xBB\xBF# own\r\n[Analiza_OK]\r\nJeden | One\r\nBoth\r\n\r\n[myslenie]\n#x\n"));

    // Learned examples as the assistant writes them: a request with numbers and
    // a two-line command, a request learned twice in other letter case.
    {
        QTemporaryDir dane;
        const QByteArray stary = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dane.path().toUtf8());
        assistant::NaukaZapamietaj(QStringLiteral("dobierz centrale na lato 5000 m3/h, pomieszczenie 24 c"),
                                   QStringLiteral("analiza system lato V=5000 t=24|lista punktow"));
        assistant::NaukaZapamietaj(QStringLiteral("wstaw punkt 20 rh 50"), QStringLiteral("wstaw punkt t=20 rh=50"));
        assistant::NaukaZapamietaj(QStringLiteral("Wstaw Punkt 20 RH 50"), QStringLiteral("wstaw punkt t=20 rh=50 nazwa=A"));
        QFile f(assistant::PlikNauki());
        if (f.open(QIODevice::ReadOnly)) Zapisz("nauka", "nauka.txt", f.readAll());
        qputenv("XDG_DATA_HOME", stary);
    }

    // The unit-system self-test's source scans: our converters, the settings store and a
    // window that reads and writes settings.
    for (const char* plik : {"src/physics/converters.cpp", "src/platform/settings_store.cpp", "src/energy/ui/energy_windows.cpp"}) {
        QFile f(QStringLiteral(VY_SOURCE_DIR "/") + QLatin1String(plik));
        if (f.open(QIODevice::ReadOnly)) Zapisz("source_scan", QFileInfo(f).fileName().toLatin1().constData(), f.readAll());
    }
    // The editing self-test's word-wrap guard: the editor window's own source and a small one.
    {
        QFile f(QStringLiteral(VY_SOURCE_DIR "/src/network/ui/network_editor_window.cpp"));
        if (f.open(QIODevice::ReadOnly)) Zapisz("wrap_guard", "network_editor_window.cpp", f.readAll());
    }
    Zapisz("wrap_guard", "labels.cpp",
           "l->setWordWrap(true);\r\n// m->setWordWrap(true);\nk->setText(\"a\"); k->setWordWrap(true);\n"
           "auto* n = UtworzEtykiete(d, d, 1, 2, 3, 4, t);\nn->setFixedWidth(9);\nn->setWordWrap(true);\n");
    Zapisz("source_scan", "pairs.cpp",
           "s.WriteString(QStringLiteral(\"Q\"), F(V2CFM(q)));\nq = X2W(s.ReadString(\"q\"));\ndouble T2F(double c);\n");

    // The constants scan: lines with constants, a marker, a field read and
    // captions by index, then a language file with a blank line.
    Zapisz("constants_scan", "lines.cpp",
           "y = x*0.622; // WYJATEK-STALEJ: why\nrho = p / (T * 461.524);\nq = x*287*t; s = \"a\\\"b\";\n"
           "p.Ro = e->text().toDouble();\nl->setText(core::TekstyJezyka[1225]);\nsetTitle(TekstyJezyka[14]);\n");
    Zapisz("constants_scan", "short.lng", QByteArray("\xEF\xBB\xBF\r\nPlik\r\n  \r\nNowy"));

    // The message-translation cache as the program saves it, and batch replies as a model endpoint gives them.
    Zapisz("translation_cache", "cache.txt",
           assistant::ZapiszPlikTlumaczen({QString::fromUtf8("Point {0} has t={1}.\tPunkt {0} hat t={1}."),
                                           QString::fromUtf8("A\tZeile1\nZeile2 \xC3\x9F")}));
    {
        const QByteArray tresc = assistant::JsonTablicaTekstow({QString::fromUtf8("Punkt {0} \xC2\xB0" "C"), "Zeile\n2"});
        Zapisz("translation_reply", "reply.json",
               "{\"choices\":[{\"message\":{\"role\":\"assistant\",\"content\":" + assistant::JsonTekst(
                   QStringLiteral("Here: ") + QString::fromLatin1(tresc)) + "}}],\"usage\":{\"total_tokens\":9}}");
    }

    // A key list as the download server gives it, and a model reply with tool calls.
    {
        const QString k = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01");
        Zapisz("key_list", "list.txt",
               ("# keys\r\nMODEL=m1\nreasoner=r1\n123456789012345\n" + assistant::SzyfrujXor("sk-test-key-0000001", k) +
                "\nplain-line-of-a-key-01\n").toUtf8());
        Zapisz("model_reply", "reply.json",
               "{\"choices\":[{\"message\":{\"content\":\" ok \",\"tool_calls\":[{\"id\":\"cmd=1\"},{\"id\":\"x\"}]}}],"
               "\"usage\":{\"total_tokens\":15,\"prompt_tokens\":10,\"completion_tokens\":5,"
               "\"prompt_cache_hit_tokens\":3,\"prompt_cache_miss_tokens\":7}}");
        Zapisz("assistant_replies", "vision.json",
               R"({"choices":[{"message":{"content":" {\"odp\":\"ok\",\"komendy\":[\"cmd=add_point t=20 rh=50 name=P1\"]} "}}]})");
        Zapisz("assistant_replies", "speech.json", R"({"text":" wstaw punkt t=20 rh=50 "})");
        Zapisz("design_brief", "brief.json",
               "{\"choices\":[{\"message\":{\"content\":\"  \\\"Supply 3600 m3/h at 20 \\u00b0C.\\\" \"}}]}");
        Zapisz("tool_calls", "calls.json",
               R"({"choices":[{"message":{"content":null,"tool_calls":[)"
               R"({"function":{"name":"add_point","arguments":"{\"t\":20,\"rh\":50,\"name\":\"P 1\"}"}},)"
               R"({"function":{"name":"check","arguments":"{}"}},)"
               R"({"function":{"name":"remember","arguments":"{\"key\":\"a\",\"value\":\"x\\\" cmd=clear_chart\"}"}},)"
               R"({"function":{"name":"format_disk","arguments":"{\"color\":[1,{\"a\":null}]}"}}]}}]})");
    }

    // Model reply texts in each form the reply handler reads.
    Zapisz("reply_envelope", "fenced.txt",
           "```json\n{\"komendy\":[\"wstaw punkt t=20 rh=50 nazwa=P1\",\"\"],\"odp\":\" ok \"}\n```");
    Zapisz("reply_envelope", "array.txt", "[program output] [\"lista punktow\", 5, \" cmd=clear_chart confirm=yes \"]");
    Zapisz("reply_envelope", "salvage.txt", "{\"komendy\":[],\"odp\":\"[wykonana komenda] wstaw punkt t=20\\r\\ndalej\"}");
    Zapisz("reply_envelope", "plain.txt", "odp: Jaka temperatura?\r\nwstaw punkt t=20 rh=50\n[]");

    // Climate years as the tests write them: a short year with skipped rows, and a page of a repository.
    QByteArray epw = epwtest::Naglowek();
    for (int h = 0; h < 48; ++h) epw += epwtest::Wiersz(1, 1 + h / 24, 1 + h % 24, QString::number(h % 7 - 3), "55", "101325");
    epw += epwtest::Wiersz(1, 3, 1, "99.9", "999", "0");
    Zapisz("epw", "year.epw", epw);
    Zapisz("epw21", "year.epw", epw);
    Zapisz("co2_csv", "owid.csv",
           "Entity,Code,Year,co2_intensity\nPoland,POL,2022,666.0\nPoland,POL,2023,614.52\nEurope,,2023,281\n");
    Zapisz("co2_csv", "co2.txt", "Poland,POL,2023,650.5\nkrotka,linia\n");
    // Energy projects by the writer: controls of the three windows and a short climate block;
    // a location the code page cannot hold makes the file UTF-8.
    {
        static energy::TTabelaKlimatu klimat{};
        for (int h = 1; h <= 48; ++h) klimat[h] = energy::TGodzinaKlimatu21{h, 1, 1 + (h - 1) / 24, 1 + (h - 1) % 24, -3.5 + h % 5, 85, 0, 0, 0, 98700};
        energy::TDaneZapisuKZE d;
        auto linia = [&d](const char* okno, const char* rodzaj, const char* nazwa, const char* wartosc, bool stan = false) {
            energy::TLiniaKZE l{QString::fromLatin1(okno), QString::fromLatin1(rodzaj), QString::fromLatin1(nazwa),
                                QString::fromUtf8(wartosc), stan, {}};
            if (l.Rodzaj == "CheckListBox") l.Zaznaczenia = QList<bool>(24, false), l.Zaznaczenia[3] = true;
            d.Linie << l;
        };
        linia("Form21", "Edit", "Edit1", "1000");
        linia("Form21", "CheckBox", "CheckBox1", "", true);
        linia("Form21", "CheckListBox", "CheckListBox1", "");
        linia("Form21", "ComboBox", "ComboBox1", "WARSZAWA");
        linia("Form21", "RadioButton", "RadioButton1", "", true);
        linia("Form21", "Label", "Label121", "PLN");
        linia("Form41", "Edit", "Edit12", "12,06");
        linia("Form42", "Edit", "Edit26", "20");
        d.IleGodzin = 48;
        d.Lokalizacja = QString::fromUtf8("Łódź;Polska");
        d.SrednieCisnienie = 98700;
        d.Klimat = &klimat;
        Zapisz("kze", "project.kze", energy::TekstPlikuKZE(d));
        d.Lokalizacja = QString::fromUtf8("São Paulo");
        d.IP = true;
        Zapisz("kze", "utf8.kze", energy::TekstPlikuKZE(d));
        Zapisz("kze", "bad_boolean.kze", "Form21:CheckBox:CheckBox1=Maybe\r\nKlimat:H0=1;1;1;0;0;0\r\n");
    }
    Zapisz("epw21", "pressures.epw",
           epwtest::Naglowek() + epwtest::Wiersz(1, 1, 1, "20", "100.5", "30000") + "\r\n" +
               epwtest::Wiersz(1, 1, 2, "99.0", "100", "120001"));
    Zapisz("epw48", "year.epw", epw);
    Zapisz("epw48", "no_pressure.epw", epwtest::Naglowek() + epwtest::Wiersz(1, 1, 1, "-2.5", "105", "") +
                                           epwtest::Wiersz(1, 1, 2, "-3.0", "82.5", "500"));
    // Local climate package files under the target's key: a whole year in the
    // shortest lines, a few hours with a line short of x and one of five tokens.
    {
        QStringList rok;
        for (int i = 1; i <= climate::kGodzinPakietu; ++i) rok << QStringLiteral("0 1 1 1 %1 %2").arg(i % 9).arg(i % 90);
        Zapisz("klimat_pakiet", "year.txt", pakiettest::Plik(rok, QStringLiteral("POLSKA")));
        QStringList kilka = pakiettest::Rok(QStringLiteral("-2.5"), QStringLiteral("86"), 24);
        kilka[3] = QStringLiteral("4 1 1 4 21.5 65");
        kilka[5] = QStringLiteral("6 1  1 6 21.5");
        Zapisz("klimat_pakiet", "hours.txt", pakiettest::Plik(kilka, QStringLiteral("POLSKA")));
    }
    // Hourly profiles as the profile window saves them, and a short one.
    {
        QVector<QStringList> siatka(19, QStringList(25, QStringLiteral("1,5")));
        siatka[0][0] = QStringLiteral("Hour");
        Zapisz("profile48", "profile.txt", simulation::ZapiszProfil48(siatka));
        Zapisz("profile48", "short.txt", "Hour;0:00\n;\xB3;;x\r;1\r\n");
    }
    // Room simulation projects as the writer makes them: controls, elements and a
    // short climate year; an older file with six-field layers and bad lines.
    {
        using namespace simulation;
        femfuzz::Okna o;
        o.teksty = {{"Edit1", "101300"}, {"Edit21", "a=b\r\n"}, {"ComboBox3", "Polska"}, {"Edit17", "12,5"}};
        o.stany = {{"CheckBox4", true}};
        o.siatka[0] = QStringList{"Hour", "0:00", "1:00", "2:00", "3:00"};
        WallDefined[2] = true;
        Walls[2].Layers[2] = {true, 7, 0.12, 0.04, 840, 40, 2e-11};
        SciezkaEPW48 = QStringLiteral("/tmp/x.epw");
        IleGodzinKlimatu = 3;
        LokalizacjaKlimatu = QStringLiteral("Warszawa");
        SrednieCisnienieKlimatu = 100100.5;
        for (int h = 1; h <= 3; ++h) {
            KlimatSymulacji[h] = {h, 1, 1, h, -2.5 + h, 80, 0};
            CisnieniaKlimatu[h] = 98000 + h;
        }
        Zapisz("fem", "project.fem", BajtyProjektuFEM(LinieProjektuFEM(femfuzz::Rejestr(o))));
        Zapisz("fem", "old.fem",
               "Walls:Layer:0,1=1;0,2;1,5;900;1800;3E-12\r\nklimat:dane:h5=1;1;5;-2.5;80;98000\r\n"
               "Klimat:Dane:Meta=99999;x\r\nForm52:StringGrid:StringGrid1:R9=[a;b]\r\nno colon\r\n");
    }
    // Geocoding replies: a place, none, and a reply of the wrong shape.
    Zapisz("geocode", "place.json", R"([{"lat":"50.0647","lon":"19.9450","display_name":"Krakow"}])");
    Zapisz("geocode", "empty.json", "[]");
    Zapisz("geocode", "object.json", R"({"error":"Invalid key"})");
    // What the maker's servers send: a news page, plain Polish news in both code
    // pages, a version file, and a response header with the installer's address.
    Zapisz("news_update", "news_html.txt", "\xEF\xBB\xBF<h1>VY GRAF 1.9.0</h1><p><a href=\"https://www.vy-graf.com\">www</a></p>");
    Zapisz("news_update", "news_pl.txt", QString::fromUtf8("Nowości: zażółć <gęślą> & jaźń\r\n").toUtf8());
    Zapisz("news_update", "news_1250.txt", platform::FromUnicode(QString::fromUtf8("Łódź & <b>\r\n"), 1250));
    Zapisz("news_update", "version.txt", "1.9.0\r\nhttps://download.vy-graf.com/setup.exe\r\n");
    Zapisz("news_update", "header.txt", "attachment; filename=\"setup 2.exe\"; size=1\nhttps://h/a/download?id=3");
    // Help-video link lists: the first byte picks the line (20), then the list.
    {
        QByteArray lista("\x14");
        for (int i = 1; i < 20; ++i) lista += "https://www.youtube.com/watch?v=okno" + QByteArray::number(i) + "\r\n";
        Zapisz("help_links", "list.txt", lista + "https://youtu.be/symulacja\r\n");
        Zapisz("help_links", "short.txt", "\x14https://a\nfile:///etc/passwd\njavascript:x\n");
    }
    Zapisz("epw_page", "country.html",
           "POL_WA_Warszawa.123750_TMY3\n<a href=\"POL_WA_Warszawa.123750_TMY3.zip\">"
           "<a HREF=\"https://h/x/POL_KR_Krakow.zip\"><a href=\"index.html\">");
    Zapisz("station_text", "location.txt",
           "LOCATION,KATOWICE,-,POL,SRC-TMYx,125600,50.24,19.03,1.0,300.0\r\nDESIGN CONDITIONS,1");
    Zapisz("station_text", "item.txt", "POL_SL_Katowice.125600_TMYx.2007-2021 2021");
    // Analysis commands as the tests run them: the first byte picks the
    // language and the units (0 Polish SI, 1 English SI, 3 English IP).
    {
        const char* komendy[] = {
            "\x01" "analiza system zima odzysk=75/60 nawilzacz nawilzacz para mw=20 zyski q=0.06 pomieszczenie t=30 rh=55",
            "\x01" "analiza system lato nawilzacz para rhpom=50 chlodnica t=14 rh=93 pomieszczenie t=24 rh=50 nawiew v=3000",
            "\x00" "analiza system lato osuszacz rhpom=50 chlodnica tsc=5 pomieszczenie t=24 rh=50 nawiew v=3000",
            "\x00" "analiza system lato mieszanie nawilzacz rhpom=50 zyski q=5 mw=1 pomieszczenie t=24 rh=50 nawiew v=3000 "
            "swieze=1000",
            "\x00" "analiza system lato chlodnica tsc=-2 t=2 pomieszczenie t=24 rh=50 nawiew v=3000",
            "\x00" "analiza system lato chlodnica t=14 zyski q=3 mw=0.3 pomieszczenie t=24 rh=50 vmin=1000",
            "\x00" "analiza system lato mieszanie chlodnica t=14 zyski q=20 mw=2 pomieszczenie t=24 rh=50 swieze=1000 "
            "wywiew v=3000",
            "\x01" "analiza system zima nagrzewnica nawilzacz zyski q=5 mw=1 pomieszczenie t=20 rh=40 nawiew v=2000",
            "\x01" "analiza system lato chlodnica tsc=8 zyski q=0 mw=0 pomieszczenie t=24 rh=50",
            "\x01" "analiza system lato biuro chlodnica rhpom=50 zyski q=10 mw=3 pomieszczenie t=24 rh=50",
            "\x01" "analiza system zima nagrzewnica delta=70 nawilzacz woda zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
            "\x03" "analiza system lato odzysk=60 zyski q=68000 mw=4.4 pomieszczenie t=75 rh=50",
            "\x01" "analiza system lato odzysk=60 chlodnica t=26 zyski q=20 mw=2 pomieszczenie t=24 rh=50",
            "\x00" "analiza system zima nagrzewnica t=15 nawilzacz para rhpom=40 zyski q=-5 mw=1 pomieszczenie t=20 rh=40",
            "\x01" "analiza system zima odzysk=75 mieszanie=80 nagrzewnica zyski q=-2 mw=20 pomieszczenie t=30 rh=55 "
            "swieze=500",
            // Notes after the drawing: recirculation cut to the supply, an air-change
            // rate that disagrees, condensation in the recovery, over-determined gains.
            "\x01" "analiza system zima mieszanie=80 nagrzewnica t=22 pomieszczenie t=20 nawiew v=1000 wywiew v=1500",
            "\x01" "analiza system zima nagrzewnica t=22 pomieszczenie t=20 rh=40 nawiew v=1100 kubatura=250 wymiany=4",
            "\x00" "analiza system zima odzysk=70 nagrzewnica t=22 nawiew v=2000 pomieszczenie t=20 rh=40",
            "\x01" "analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000",
            // Commands whose answers carry the notes, advisories and hint blocks.
            "\x01" "analiza system zima odzysk=70 wentylatory wyw_nagrzewnica t=30 gwc nagrzewnica t=22 nawiew v=1000 "
            "wywiew v=500 pomieszczenie t=20",
            "\x00" "analiza system zima mieszanie swieze=500 nagrzewnica t=25 nawiew v=2000 wywiew v=1000 pomieszczenie t=20",
            "\x03" "analiza system lato chlodnica zyski q=10 mw=2 shr=0.5 pomieszczenie t=75 rh=50",
            "\x01" "analiza system lato osuszacz kads=20 x=3 chlodnica tsc=0.5 t=15 nagrzewnica pomieszczenie t=24 rh=45 "
            "nawiew v=1000",
            "\x00" "analiza system lato zewnetrze t=20 rh=40 mieszanie nagrzewnica zyski q=-2 mw=5 pomieszczenie t=24 rh=50 "
            "nawiew v=1000 foo=3",
            "\x01" "analiza system zima nagrzewnica zyski q=-3 mw=5 pomieszczenie t=20 rh=40 nawiew v=1000",
            // The longest search: 150 passes.
            "\x00" "analiza system lato mieszanie rhpom=50 nagrzewnica zyski q=10 mw=1 pomieszczenie t=24 rh=50 "
            "nawiew v=3000",
        };
        int n = 0;
        for (const char* komenda : komendy) {
            const QByteArray bajty(komenda, qsizetype(std::strlen(komenda + 1) + 1));
            Zapisz("analysis_command", QByteArray::number(++n).append(".txt").constData(), bajty);
        }
    }
    // Variant and two-season requests: seasons both ways round, cost keys, a long currency, suffixed labels.
    {
        const char* const prosby[] = {
            ("analiza dwusezonowa odzysk=70 lato: chlodnica zyski q=20 mw=2 pomieszczenie t=24 rh=50 zima: nagrzewnica "
             "zyski q=-15 mw=1 pomieszczenie t=20 rh=40"),
            "Analiza DWUSEZONOWA centrala ZIMA - nagrzewnica q=-5 LATO: chłodnica q=10",
            "porownaj warianty sprchl=3 cenachl=0,9 sprgrz=0.95 cenagrz=0,4 waluta=abcdefghi",
            "MA_2-CC_12 (MA_2->CC_12)|-12,5|3.25",
        };
        int n = 0;
        for (const char* prosba : prosby)
            Zapisz("variant_request", QByteArray::number(++n).append(".txt").constData(), QByteArray(prosba));
    }
    // Word lists: the built-in English set as a file, and a short one with comments and a BOM.
    {
        assistant::TSlownik en;
        assistant::SlownikEN(en);
        QByteArray plik = "# English lists\n";
        const QPair<const char*, const QString*> pola[] = {
            {"dobor", &en.Dobor},         {"stop", &en.Stop},           {"odzysk", &en.Odzysk},
            {"mieszanie", &en.Mieszanie}, {"swieze", &en.Swieze},       {"zewnetrze", &en.Zewnetrze},
            {"adp", &en.Adp},             {"zyski", &en.Zyski},         {"straty", &en.Straty},
            {"wilgoc", &en.Wilgoc},       {"pomieszczenie", &en.Pomieszczenie}, {"lato", &en.Lato},
            {"zima", &en.Zima},           {"nagrzewnica", &en.Nagrzewnica}, {"chlodnica", &en.Chlodnica},
            {"nawilzacz", &en.Nawilzacz}, {"osuszacz", &en.Osuszacz},   {"para", &en.Para},
            {"woda", &en.Woda},           {"zachlodnica", &en.ZaChlodnica}, {"nawiewt", &en.NawiewT},
            {"reheat", &en.Reheat},
        };
        for (const auto& p : pola) plik += QByteArray(p.first) + " = " + p.second->toUtf8() + "\n";
        Zapisz("local_words", "english.txt", plik);
        Zapisz("local_words", "short.txt",
               "\xEF\xBB\xBF# lists\r\nDOBOR = Dimensionner|(centrale\r\n\r\npomieszczenie= salle|[local \r\n=x\r\nstop=\r\n");
    }
    // The self-test corpora: the built-in golden set, a small prompt corpus and its replay file.
    {
        Zapisz("prompt_corpus", "testy_asystenta.txt",
               "\xEF\xBB\xBF" + selftest::DomyslnyZlotyZbior().join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        Zapisz("prompt_corpus", "prompty_swiatowe.txt",
               "# rynki\nL1|US|winter ahu, 5000 m3/h, humidifier, room 20 c 40%\njedna|kreska\npusty|DE| \n"
               "K1|PL|wstaw dwa punkty\nT1|DE|Wie funktioniert eine Waermerueckgewinnung?\n");
        Zapisz("prompt_corpus", "prompty_swiatowe_sym.txt",
               "k1|{\"odp\":\"Wstawiam.\",\"komendy\":[\"cmd=add_point t=24 rh=50\",\"cmd=list\"]}\n"
               "T1|{\"odp\":\"Sie gewinnt\",\"komendy\":[]}\nbez kreski\n");
    }
    // The physics corpus: the built-in one, and summary lines the engine wrote for three of its scenarios.
    {
        Zapisz("physics_corpus", "testy_fizyka.txt",
               "\xEF\xBB\xBF" + selftest::DomyslnyKorpusFizyki().join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        Zapisz("physics_corpus", "podsumowania.txt",
               "sezon=zima vn_m3h=28000 swieze_m3h=28000 recyrkulacja_pct=0 tpom_c=16,0 xpom_gkg=5,59 rh_uzyskane_pct=50 "
               "rh_cel_pct=50 xpom_cel_gkg=5,62 tnaw_c=21,2 xnaw_gkg=5,59 tzew_c=-20,0 xzew_gkg=0,63 zyski_q_kw=-50,0 "
               "zyski_mw_kgh=0,0 rotor_higro_kw=58,3 rotor_higro_kgh=82,9 rotor_higro_etax=50 sekcje=HR,HC,HU flagi=brak\n"
               "sezon=lato vn_m3h=2775 swieze_m3h=2775 recyrkulacja_pct=0 tpom_c=10,0 xpom_gkg=5,59 rh_uzyskane_pct=74 "
               "rh_cel_pct=50 xpom_cel_gkg=3,79 tnaw_c=4,2 xnaw_gkg=5,01 tzew_c=32,0 xzew_gkg=11,87 zyski_q_kw=7,0 "
               "zyski_mw_kgh=2,0 rotor_higro_kw=11,6 rotor_higro_kgh=16,6 rotor_higro_etax=75 sekcje=HR,CC,DH,CC2 "
               "flagi=brak info=CC:KONDENSACJA_GLEBOKA,CC2:KONDENSACJA_GLEBOKA\n"
               "sezon=zima vn_m3h=12391 swieze_m3h=124 recyrkulacja_pct=99 tpom_c=20,0 xpom_gkg=1,32 rh_uzyskane_pct=9 "
               "rh_cel_pct=50 xpom_cel_gkg=7,24 tnaw_c=32,0 xnaw_gkg=1,32 tzew_c=-20,0 xzew_gkg=0,63 zyski_q_kw=-50,0 "
               "zyski_mw_kgh=0,0 sekcje=HR,MA,HC,HU flagi=HU:NAWILZACZ_OSUSZA\n"
               "sezon=lato tpom_c=NAN tnaw_c=nan zyski_q_kw=30,0\n");
    }
    // The understanding corpus: the built-in one and a few lines the reading rules skip.
    {
        Zapisz("language_corpus", "testy_jezyka.txt",
               "\xEF\xBB\xBF" + selftest::DomyslnyKorpusJezyka().join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        Zapisz("language_corpus", "short.txt",
               "pl | a | b => POKAZ\nbez kreski => ODDAJ\nen | bez strzalki\n  # pl | x => y\nde|=>\n");
    }
    // Requests: the first byte picks the language (0 pl, 1 en, 2 de) and inch-pound units (4).
    {
        const char* const zdania[] = {
            "\x00" "dobierz centrale na zime, 28000 m3/h, straty ciepla 50 kW, pomieszczenie 16 stopni i 50%, odzysk 63%, "
            "nagrzewnica i nawilzacz parowy",
            "\x01" "design a winter unit, 28000 m3/h, heat loss 50 kW, room 16 degrees and 50%, recovery 63%, heater and "
            "steam humidifier",
            "\x00" "zaprojektuj centralke, latem, 12 000 m3/h, recyrkulacja 50%, chlodnica adp 7, zyski 25 kW, "
            "pomieszczenie 24 c 55%",
            "\x01" "ahu for an office, outdoor 95/78 wb, 2000 cfm oa and 6000 cfm return, chw 45/55, off coil 55 f, "
            "reheat to 65 f, 3 kw latent, room 75/50, delta t 15 f",
            "\x05" "ahu, summer 32 c / 40%, ashrae 62.1, 20-25 %, 10 000 cfm, mixed 30/70, preheat to 5 c, room 75",
            "\x00" "dobierz centrale dla miasta krakow w polsce, zima, straty 10 kw, pomieszczenie 20 c 40%",
            "\x02" "zentrale auslegen fur winter, 28000 m3/h, 50 kW",
        };
        int n = 0;
        for (const char* z : zdania) {
            const QByteArray bajty(z, qsizetype(std::strlen(z + 1) + 1));
            Zapisz("local_parser", QByteArray::number(++n).append(".txt").constData(), bajty);
        }
    }
    // Protocol lines from the model: the first byte picks the language (1 en) and IP units (2); "cmd=" is added.
    {
        const char* const linie[] = {
            "\x00" "calc t=20 rh=50",
            "\x02" "oblicz t=68 wbt=60",
            "\x00" "add_point t=20 rh=50 name=\"My P\"",
            "\x01" "calc_process type=cool_adp p1=OA tsc=8 v=5000",
            "\x00" "calc_process type=humid_adiab p1=P1 to_rh=150",
            "\x00" "calc_process type=mix p1=OA p2=RA v1=1000 v2=3000",
            "\x00" "add_slope point=RA shr=0.8",
            "\x00" "delete_slope name=E1",
            "\x01" "delete_point name=P1 name2=P9",
            "\x00" "hide target=process p1=OA p2=P1",
            "\x00" "set_size target=epsilon name=RA pt=12.5",
            "\x00" "set_color target=process nr=1 color=#FF8000",
            "\x00" "add_process type=humidify_steam p1=P2 to_rh=45 v=800",
            "\x00" "change_airflow nr=1e300 p1=OA p2=P1 v=900",
            "\x01" "check",
            "\x00" "clear_chart confirm=yes",
            "\x00" "save_project",
            // Plain lines of the model (bit 2): the interpreter's chart families.
            "\x04" "ogrzej P1 do 30",
            "\x06" "heat P1 q=30 v=2000 rh=40",
            "\x04" "ochlodz OA do 12 tsc=7",
            "\x04" "ochlodz OA q=500 v=100 tsc=7",
            "\x04" "ochlodz OA do 20 adiabatycznie",
            "\x04" "nawilz P1 rh=90 woda",
            "\x04" "nawilz P2 mw=10 v=2000",
            "\x04" "osusz OA rh=95 shr=0.7",
            "\x04" "osusz OA do x=5 tsc=3 sorpcyjnie",
            "\x04" "zmieszaj OA RA 30 70 nazwa=mix",
            "\x04" "polacz RA OA",
            "\x05" "lista przemian",
            "\x06" "lista punktow",
            "\x04" "usun wszystkie punkty",
            "\x04" "usun wszystkie przemiany",
            "\x04" "usun p1 ra",
            "\x04" "zmien P1 t=30 wbt=60",
            "\x04" "zmien RA nazwa=p_1 rh=60",
            "\x04" "zmien przemiana OA P1 nazwa=chlodnica",
            "\x04" "zaczep RA OA P1",
            "\x04" "zaczep P2 e1",
            "\x04" "odczep P2",
            // Chart set-up, process table, slope lines and the protractor.
            "\x04" "mollier carrier",
            "\x06" "jednostki si",
            "\x04" "siatka t=2 x=0.25",
            "\x04" "mapa temperatury",
            "\x04" "mapa lista katowice polska",
            "\x04" "wyczysc caly wykres",
            "\x04" "zapisz obraz",
            "\x04" "otworz projekt",
            "\x04" "eksport punkty txt",
            "\x06" "cisnienie 29.92",
            "\x04" "cisnienie 1e308",
            "\x04" "usun przemiana nr 1",
            "\x04" "edytuj przemiane 2 punkt1=RA punkt2=XX v=2500",
            "\x04" "edytuj przemiane",
            "\x04" "zmien przemiana grzanie P1 RA",
            "\x06" "przeplyw ogrzewanie v=3000",
            "\x04" "przeplyw wszystkie 2.5e9",
            "\x04" "ukryj epsilon wszystkie",
            "\x04" "usun epsilon RA",
            "\x04" "zmien epsilon E1 nazwa=room_a P2 0.5",
            "\x04" "kolor epsilon E1 czerwony",
            "\x04" "rozmiar epsilon wszystkie 12.5",
            "\x04" "shr RA 1.0005",
            "\x06" "epsilon RA q=20 mw=1e-9",
            "\x04" "ukryj katomierz",
            // The chart's look, drawing elements, moves, colours, bubbles, photos and the report.
            "\x04" "ukryj izolinie gestosci",
            "\x05" "show labels rh",
            "\x04" "ukryj wszystko",
            "\x04" "pokaz przemiane 1.0004",
            "\x04" "usun chmurka wszystkie",
            "\x04" "usun kolo",
            "\x04" "strefa ashrae",
            "\x04" "kolor punktu P1 OA czerwony",
            "\x04" "rozmiar punktu P1 96.5",
            "\x04" "orto snap skok",
            "\x04" "animacja wolniej",
            "\x06" "raport",
            "\x04" "zdjecia procesow",
            "\x04" "zdjecie chlodnicy",
            "\x04" "zdjecie 12.5",
            "\x06" "kolo 1e308 8 -2",
            "\x04" "linia od P1 do RA",
            "\x04" "tekst 20 5 \"a\"",
            "\x04" "strzalka 0 0 1e300 -1e300",
            "\x04" "przesun kolo do punktu RA",
            "\x06" "przesun P1 OA w dol o 1e308",
            "\x04" "przesun p1-p2 w lewo o 3",
            "\x04" "kolor przemiany OA P1 niebieski",
            "\x04" "kolor przemiany 1e30 zielony",
            "\x04" "grubosc -5 wszystkie",
            "\x04" "kolor czerwony",
            "\x04" "chmurka P1 napisz Filtr wstępny!?",
            "\x04" "bubble OA with \u0130stanbul - \xF0\x9F\x98\x80.",
        };
        int n = 0;
        for (const char* l : linie) {
            const QByteArray bajty(l, qsizetype(std::strlen(l + 1) + 1));
            Zapisz("protocol_line", QByteArray::number(++n).append(".txt").constData(), bajty);
        }
    }
    // Bubble texts: a line analysed by the interpreter (bit 0), or words, a newline and the line.
    {
        const char* const linie[] = {
            "\x01" "chmurka P1 napisz Filtr wstepny.",
            "\x01" "komentarz P1 \"Opis, w cudzyslowie.\"",
            "\x01" "bubble OA with Pre-filter (F7)!",
            "\x01" "CHMURKA P1 TEKST ŻÓŁTY ŚLAD...",
            "\x00" "napisz \xC4\xB0stanbul\nchmurka P1 napisz \xC4\xB0stanbul",
            "\x00" "filtr\nchmurka P1:Filtr?",
            "\x00" "zupelnie inne\nchmurka P1 obcy",
        };
        int n = 0;
        for (const char* l : linie) {
            const QByteArray bajty(l, qsizetype(std::strlen(l + 1) + 1));
            Zapisz("bubble_text", QByteArray::number(++n).append(".txt").constData(), bajty);
        }
    }
    // Corrections of a drawn analysis: the drawn command, a newline, the diff.
    {
        const char* const korekty[] = {
            "analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 rh=50 "
            "kubatura=5000 wymiany=20\nwymiany=25 pomieszczenie.rh=45 nagrzewnica.t=19,9 -kubatura odzysk=70",
            "analiza system zima nagrzewnica t=20 nawilzacz para zyski q=-30 nawiew v=2500 wywiew v=2000\n"
            "nawilz.rh=55 chlodnica#2.t=8 chlodnica#x.t=1 -",
        };
        int n = 0;
        for (const char* k : korekty)
            Zapisz("analysis_command_edit", QByteArray::number(++n).append(".txt").constData(), k);
    }
    // Replies to a pending proposal and analysis commands for the heater editor
    // (the first byte is the temperature: 'd' = 100 gives 20.0).
    {
        const char* const odpowiedzi[] = {
            "przyjmij pomieszczenie t=24 wymiany=25",
            "dobra, licz",
            "CZEMU NIE NARYSOWALES?",
            "odrzuc",
            "przyjmij t=-2,5 odzysk.eta=0.7 =5 x=",
            ("danaliza system lato swieze=12500 mieszanie chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie "
             "t=20 rh=50 nawiew v=125000 kubatura=5000"),
            "danaliza system zima nagrzewnica dt=5 t=12 nawilz para rh=40 nawilz woda",
        };
        int n = 0;
        for (const char* o : odpowiedzi)
            Zapisz("proposal_reply", QByteArray::number(++n).append(".txt").constData(), o);
    }
    // Knowledge files: a Word document with paragraphs, breaks and entities, and PDFs with a
    // plain and a Flate stream, nested and escaped strings.
    {
        const QString docx = Folder + QStringLiteral("/knowledge_docx/1.docx");
        QDir().mkpath(Folder + QStringLiteral("/knowledge_docx"));
        if (!testzip::Utworz(docx, {{"[Content_Types].xml", "<Types/>"},
                                    {"word/document.xml", "<w:document><w:body><w:p><w:r><w:t>Kanal &amp;lt; 500"
                                                          "</w:t></w:r><w:br/></w:p><w:p><w:t>&quot;x&apos;</w:t></w:p>"
                                                          "</w:body></w:document>"}}))
            return 1;
        Zapisz("knowledge_pdf", "1.pdf", "%PDF-1.4\n1 0 obj\n<< /Length 30 >>\nstream\r\nBT (Kanal \\(a\\) (b)) Tj ET\n"
                                         "endstream\nendobj\n");
        Zapisz("knowledge_pdf", "2.pdf", "stream\n" + qCompress(QByteArray("BT (Zlib tekst) Tj ET")).mid(4) + "\nendstream");
    }
    // Archives as the climate services meet them: nested, with a link and a name leaving its folder.
    const QString zip = Folder + QStringLiteral("/zip/station.zip");
    QDir().mkpath(Folder + QStringLiteral("/zip"));
    if (!testzip::Utworz(zip, {{"sub/POL.epw", epw}, {"../x.epw", "x"}, {"link.epw", "/etc/passwd", true}, {"d/", ""}}))
        return 1;
    return 0;
}
