// Message boxes, the chart overlay and field numbers for the point and process dialogs.
#include "dialogs/ui/dialog_support.h"

#include "core/interface_state.h"
#include "dialogs/mixing.h"
#include "physics/humid_air.h"

#include "platform/numtext.h"
#include "core/language_table.h"

#include "shell/ftp_download.h"

#include <QApplication>
#include <QLabel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace dialogs {

namespace {

int UkrycObrazu = 0;

QWidget* NakladkaWykresu()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25"))
            return w->findChild<QWidget*>(QStringLiteral("Image4"));
    return nullptr;
}

bool DomyslnyKomunikat(const QString& tytul, const QString& tekst, bool okAnuluj)
{
    QMessageBox box(okAnuluj ? QMessageBox::Warning : QMessageBox::Information, tytul, tekst,
                    okAnuluj ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

TKomunikatDialogu KomunikatDialogu = DomyslnyKomunikat;
std::function<void()> DodajPunktGlowny;
std::function<void(const QUrl&)> OtworzLinkPomocy = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };

QUrl LinkPomocy(const QString& lista, int linia)
{
    QFile f(lista);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream s(&f);
    QString tekst;
    for (int i = 1; i <= linia && !s.atEnd(); ++i) {
        const QString l = s.readLine();
        if (i == linia) tekst = l.trimmed();
    }
    const QUrl adres(tekst, QUrl::StrictMode);
    if (!adres.isValid() || adres.isRelative() || adres.host().isEmpty()) return {};
    if (adres.scheme() != u"http" && adres.scheme() != u"https") return {};
    return adres;
}

void OtworzPomocWideo(int linia, const std::function<void(const QUrl&)>& otworz)
{
    // The list goes to a file of its own in the temporary folder, removed afterwards.
    QTemporaryFile plik(QDir::tempPath() + QStringLiteral("/link_YoutubePL_XXXXXX.txt"));
    if (!plik.open()) return;
    const QString sciezka = plik.fileName();
    plik.close();
    if (!shell::PobierzPlikFTP(QStringLiteral("/Linki/link_YoutubePL.txt"), sciezka)) return;
    // Only a web link is handed on; anything else in the list opens nothing.
    const QUrl adres = LinkPomocy(sciezka, linia);
    if (!adres.isEmpty() && otworz) otworz(adres);
}

bool Komunikat(const QString& tytul, const QString& tekst, bool okAnuluj)
{
    return KomunikatDialogu ? KomunikatDialogu(tytul, tekst, okAnuluj) : true;
}

QString Linia(int n)
{
    return core::TekstJezyka(n, QString());
}

void UkryjObrazWykresu()
{
    if (UkrycObrazu++ == 0)
        if (QWidget* w = NakladkaWykresu()) w->hide();
}

void PokazObrazWykresu()
{
    if (UkrycObrazu == 0) return;
    if (--UkrycObrazu == 0)
        if (QWidget* w = NakladkaWykresu()) w->show();
}

QString Liczba(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

bool CzytajLiczbe(const QLineEdit* pole, double& v)
{
    return pole && numtext::TryStrToFloat(pole->text(), v);
}

double CisnienieEtykietyGlownej()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25"))
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Label18"))) {
                double p = 0;
                if (CisnienieZEtykiety(l->text(), core::CzyIP(), p)) return p;
            }
    return CisnienieBarometryczne;
}

}  // namespace dialogs
