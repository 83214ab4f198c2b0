/*
 * Fills the knowledge cache before a model request: on the application's thread a worker reads
 * while the caller waits, elsewhere the reading runs directly.
 */
#include "assistant_commands/knowledge_reading.h"

#include "assistant/knowledge/knowledge_files.h"
#include "assistant/language.h"
#include "assistant/mascot_timer.h"
#include "platform/net/net_async.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace assistant {

bool PrzeczytajPlikiWiedzyCzekajac()
{
    if (NieprzeczytanePlikiWiedzy().isEmpty()) return true;
    // The worker uses this flag and postep by reference, so both must outlive the wait below.
    std::atomic_bool anuluj{false};
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        WczytajPlikiWiedzy({}, anuluj);
        return true;
    }
    // The worker reports; the title changes on the application's thread.
    const auto postep = [app](int n, int wszystkie) {
        // A queued title change may run after this function has returned, so the lambda holds
        // copies of the numbers and checks WidokAsystenta only when it runs.
        QMetaObject::invokeMethod(app, [n, wszystkie] {
            if (WidokAsystenta)
                WidokAsystenta->TytulCzatu(WybierzTekstJezyka(QStringLiteral("Czytam pliki wiedzy... "),
                                                              QStringLiteral("Reading knowledge files... "))
                                           + QString::number(n) + u'/' + QString::number(wszystkie));
        }, Qt::QueuedConnection);
    };
    platform::net::CzekajNaPracy([&] { WczytajPlikiWiedzy(postep, anuluj); }, anuluj);
    return !anuluj.load();
}

}  // namespace assistant
