#pragma once
// An installation folder whose calc tables all hold the plane 2·P1 + 3·P2 + 0.5
// over 0..10000 on both axes, so a lookup gives back the coordinates it was
// made at; the folder is the installation (VYGRAF_DATA) while the object lives.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace ducttest {

inline double Plaszczyzna(double p1, double p2) { return 2 * p1 + 3 * p2 + 0.5; }

class TabelePlaskie {
public:
    TabelePlaskie()
    {
        old_ = qEnvironmentVariableIsSet("VYGRAF_DATA") ? std::optional<QByteArray>(qgetenv("VYGRAF_DATA"))
                                                         : std::nullopt;
        QDir(dir_.path()).mkpath(QStringLiteral("calc"));
        for (const char* n : kPliki) Zapisz(QString::fromLatin1(n));
        qputenv("VYGRAF_DATA", dir_.path().toLocal8Bit());
    }
    ~TabelePlaskie()
    {
        if (old_) qputenv("VYGRAF_DATA", *old_);
        else qunsetenv("VYGRAF_DATA");
    }
    TabelePlaskie(const TabelePlaskie&) = delete;
    TabelePlaskie& operator=(const TabelePlaskie&) = delete;

    void Usun(const QString& plik) { QFile::remove(dir_.path() + QStringLiteral("/calc/") + plik); }

    static constexpr const char* kPliki[] = {
        "luk_okragly.txt", "kolano_segmentowe5.txt", "kolano_segmentowe4.txt", "kolano_segmentowe3.txt",
        "TR_P_30ST_RS.txt", "TR_P_45ST_RS.txt", "TR_P_90ST_RS.txt", "TR_O_30ST_RS.txt", "TR_O_45ST_RS.txt",
        "TR_O_90ST_RS.txt", "TR_P_30ST_LS.txt", "TR_P_45ST_LS.txt", "TR_P_90ST_LS.txt", "TR_O_30ST_LS.txt",
        "TR_O_45ST_LS.txt", "TR_O_90ST_LS.txt", "TR_O_90ST_LS_PROSTOKAT.txt", "czerpnia.txt", "wyrzutnia.txt",
        "TR_ORLOWY_OKR_RS.txt", "TR_ORLOWY_OKR_LS.txt", "TR_ORLOWY_PR_RS.txt", "TR_ORLOWY_PR_LS.txt",
        "przejscie_o_p.txt", "przejscie_p_o.txt", "redukcja_okrAgLa.txt", "redukcja_prostokAtna.txt",
        "Luk_prostokatny30.txt", "Luk_prostokatny45.txt", "Luk_prostokatny60.txt", "Luk_prostokatny90.txt",
        "kolano_prostokatne.txt", "flex.txt", "flex100.txt", "flex125.txt", "flex160.txt", "flex180.txt",
        "flex200.txt", "flex225.txt", "flex250.txt", "flex315.txt", "flex355.txt", "flex400.txt", "nawiewnik.txt"};

private:
    void Zapisz(const QString& plik)
    {
        QFile f(dir_.path() + QStringLiteral("/calc/") + plik);
        if (!f.open(QIODevice::WriteOnly)) return;
        const auto v = [](double p1, double p2) { return QByteArray::number(Plaszczyzna(p1, p2), 'f', 1); };
        f.write("0,0,10000,\n");
        f.write("0," + v(0, 0) + "," + v(10000, 0) + ",\n");
        f.write("10000," + v(0, 10000) + "," + v(10000, 10000) + ",\n");
    }

    QTemporaryDir dir_;
    std::optional<QByteArray> old_;
};

}  // namespace ducttest
