// Windows of the AHU annual energy calculator that start-up creates: the
// calculator (its page is built in energy_calculator_window.cpp) and the
// energy prices; the curve and component chart windows have files of their own.
// Each window is hidden until its caller shows it; its global pointer
// follows it from creation to destruction.
#include "energy/ui/energy_windows.h"

#include "core/interface_state.h"
#include "energy/shared_values.h"
#include "platform/paths.h"
#include "shell/platform_utils.h"
#include "shell/ui/standin_controls.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>

namespace energy {

namespace {

// Controls the unit switch and the relabelling reach by name before the
// calculator's page is built: hidden, of the kind their names say (a chart
// keeps its texts as properties until it draws).
void DodajKontrolki(QWidget* okno, const char* nazwy)
{
    for (const QString& n : QString::fromLatin1(nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (okno->findChild<QObject*>(n)) continue;
        QWidget* w = nullptr;
        if (n.startsWith(QLatin1String("Edit"))) w = new QLineEdit(okno);
        else if (n.startsWith(QLatin1String("Label"))) w = new QLabel(okno);
        else if (n.startsWith(QLatin1String("ComboBox"))) w = new QComboBox(okno);
        else w = new QFrame(okno);
        w->setObjectName(n);
        w->hide();
    }
}

}  // namespace

QString FolderTymczasowy21()
{
    // Made once; without a temporary folder the system's answer (empty) stands,
    // never the root folder or the current one.
    static const std::unique_ptr<QTemporaryDir> folder = platform::NowyFolderTymczasowy(QStringLiteral("vy-graf-kze-"));
    return folder ? folder->path() + QLatin1Char('/') : platform::KatalogTemp();
}

bool CzyJestInternet21() { return shell::CzyJestInternet(); }

TForm21* Form21 = nullptr;
TForm43* Form43 = nullptr;

TForm21::TForm21(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form21"));
    ZbudujOkno();
    // Controls of the designed window not laid out yet, for the relabelling.
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1 GroupBox4 Label15 Edit1 Edit27 Edit28 Edit2 Edit22 Edit8 Edit23 Edit9 Edit13 Edit7 "
                                   "Edit12 Edit24 Edit25 Edit26 Edit14 Edit15 Edit18 Edit21 Label11 Label12 Label1 Label2 GroupBox3 "
                                   "Label79 Label80 Label96 Label136 Label137 Label111 Button1 BitBtn1 Label57 GroupBox2 CheckBox1 "
                                   "CheckBox2 CheckBox3 CheckBox4 CheckBox5 CheckBox6 CheckBox7 CheckBox8 CheckBox9 CheckBox10 "
                                   "CheckBox11 CheckBox12 CheckBox13 CheckBox14 Button2 Button3 Button4 Button5 Button6 Button7 "
                                   "Label151 Edit29 Label165 Label167 BitBtn14 BitBtn2 BitBtn3 Label185 Label204 Label205 ComboBox2 "
                                   "ComboBox3 ComboBox4 ComboBox5 ComboBox7 ComboBox8 Label199 Label186 Label187 Label188 Label189 "
                                   "Label197 Label198 Label194 Edit370 Edit371 Edit372 Edit373 Label235 RadioButton3 RadioButton4 "
                                   "Label244 BitBtn4 BitBtn5 Label3 Edit10 Edit11 Edit16 Edit19 Label71 Label124 Label72 Label125 "
                                   "Label95 Label181 Label110 Label182 CheckBox15 CheckBox16 CheckBox17 CheckBox18 CheckBox19 "
                                   "CheckBox20 CheckBox24 CheckBox25 CheckBox26 CheckBox27 CheckBox28 CheckBox29 CheckBox31 "
                                   "CheckBox32 CheckBox34 CheckBox33 Label273 Label274 Label275 Label282 Label281 Label283 Label279 "
                                   "Label278 Label284 Label280 GroupBox8 Label168 Label169 Label170 Label178 Label171 Label245 "
                                   "Label242 Label243 Label247 Label248 Label179 GroupBox5 Edit376 Edit377 Edit378 Edit379 Edit380 "
                                   "Edit30 Edit31 Edit382 Edit384 BitBtn6 Edit385 CheckBox37 CheckBox38 CheckBox39 CheckBox40 "
                                   "CheckBox21 CheckBox22 Edit386 Edit388 CheckBox30 CheckBox35 CheckBox36 Image18 RadioButton8 "
                                   "RadioButton9 RadioButton11 RadioButton10 Image5 Image2 RadioButton5 RadioButton6 RadioButton7 "
                                   "GroupBox10 GroupBox9 GroupBox11 Edit387 RadioButton1 RadioButton2 Edit381 Edit383 BitBtn7 "
                                   "BitBtn16 BitBtn8 BitBtn9 BitBtn10 BitBtn11 BitBtn12 BitBtn13 BitBtn15 BitBtn17 CheckBox41 "
                                   "GroupBox14 CheckBox42 SpeedButton15");
    DodajKontrolki(this,
                   "Edit374 Edit17 Edit20 ComboBox1 ComboBox6 ComboBox9 Chart1 Chart2 Chart3 Chart4 "
                   "Label10 Label17 Label19 Label26 Label28 Label32 Label47 Label48 Label51 Label59 Label62 Label65 "
                   "Label67 Label73 Label74 Label77 Label88 Label103 Label112 Label118 Label127 Label130 Label131 "
                   "Label135 Label139 Label147 Label153 Label157 Label163 Label183 Label190 Label191 Label192 "
                   "Label193 Label195 Label202 Label203 Label206 Label207 Label238 Label241 Label259 Label262 "
                   "Label265 Label271 Label285 Label289 Label298 Label299 Label303 Label304 Label305 Label309 "
                   "Label312 Label313 Label314 Label317 Label319 Label320 Label321 Label334 Label335 Label336 "
                   "Label337 Label338");
    FormCreate();
}

TForm43::TForm43(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form43"));
    shell::DodajKontrolkiZastepcze(this,
                                   "GroupBox1");
}

TForm43::~TForm43()
{
    if (Form43 == this) Form43 = nullptr;
}

}  // namespace energy
