// The chat key, model and endpoint as set values read under the assistant lock.
#include "assistant/model_keys.h"

#include "assistant/session/session.h"

#include <QMutexLocker>

namespace assistant {

QString KluczCzatuUstawiony;
QString ModelCzatuUstawiony;
QString AdresCzatuUstawiony;
int DostawcaUstawiony = 7;

QString PobierzKluczCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    return KluczCzatuUstawiony;
}

QString PodajModelCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    return ModelCzatuUstawiony;
}

QString PodajAdresCzatu()
{
    QMutexLocker l(&ZamekAsystenta());
    return AdresCzatuUstawiony;
}

int RozpoznajDostawce(const QString&)
{
    QMutexLocker l(&ZamekAsystenta());
    return DostawcaUstawiony;
}

}  // namespace assistant
