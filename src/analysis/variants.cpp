// Banking requests of the analysis, recorded by name.
#include "analysis/variants.h"

namespace analysis {

namespace {

QStringList& Nazwy()
{
    static QStringList lista;
    return lista;
}

}  // namespace

void ZapiszWariant(const QString& nazwa)
{
    Nazwy().append(nazwa);
}

const QStringList& ZapisaneWarianty()
{
    return Nazwy();
}

void WyczyscZapisaneWarianty()
{
    Nazwy().clear();
}

}  // namespace analysis
