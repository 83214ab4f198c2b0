// The corrections of a drawn analysis on any text: the input is split at its
// first newline into the drawn command and the diff (the model's text), and the
// first bytes give a number for the airflow editor. No crash, no index out of
// range, exactly one of command and error, an added field lengthens the
// command, a removal never does, and the airflow editor writes the number.
#include "assistant/task_card/analysis_correction.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nl = tekst.indexOf(u'\n');
    const QString komenda = nl < 0 ? tekst : tekst.left(nl);
    const QString roznica = nl < 0 ? tekst : tekst.mid(nl + 1);

    QString nowa, blad;
    QStringList uwagi;
    assistant::KorektaAnalizy(komenda, roznica, size % 2 == 0, nowa, blad, &uwagi);
    if (nowa.isEmpty() == blad.isEmpty())
        std::abort();

    const double liczba = size > 0 ? double(data[0]) * 1000.0 - 3000.0 : 0.0;
    for (const QString& klucz : roznica.split(u' ', Qt::SkipEmptyParts)) {
        const QString dopisana = assistant::DopiszPoleKomendy(komenda, klucz, liczba);
        if (!dopisana.isEmpty() && dopisana.size() <= komenda.trimmed().size())
            std::abort();
        if (assistant::UsunPoleKomendy(komenda, klucz).size() > komenda.size())
            std::abort();
        (void)assistant::CzyKluczJednoznaczny(klucz);
    }
    const QString v = assistant::UstawVNawiewuWKomendzie(komenda, liczba);
    if (!v.isEmpty() && !v.contains(QStringLiteral("=") + QString::number(qint64(liczba))))
        std::abort();
    return 0;
}
