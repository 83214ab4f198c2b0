// Safe saving through QSaveFile: write to a temporary name, then rename over
// the target in one step.
#include "platform/save_file.h"

#include <QSaveFile>

namespace platform {

bool SaveFileWith(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (error) error->clear();
    if (path.isEmpty()) return fail(QStringLiteral("No file name given"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot create \"%1\": %2").arg(path, file.errorString()));
    const bool written = writer(file);
    if (!written) {
        file.cancelWriting();
        if (error && !error->isEmpty()) return false;  // the writer's own message
        return fail(QStringLiteral("Cannot write \"%1\"").arg(path));
    }
    if (!file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        file.commit();  // with the write cancelled this only removes the temporary file
        return fail(QStringLiteral("Cannot write \"%1\": %2").arg(path, why));
    }
    if (!file.commit())
        return fail(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return true;
}

bool CommitSaveFile(QSaveFile& file)
{
    if (file.isOpen() && !file.flush()) {
        file.cancelWriting();
        file.commit();  // with the write cancelled this only removes the temporary file
        return false;
    }
    return file.commit();
}

bool SaveFile(const QString& path, const QByteArray& data, QString* error)
{
    return SaveFileWith(
        path, [&](QIODevice& device) { return device.write(data) == data.size(); }, error);
}

}  // namespace platform
