#pragma once
// The loopback model endpoint of the request tests: successive POSTs to the chat
// path get `odpowiedzi` in turn (other routes from `inne`), requests are logged
// in the folder's "server.log", and the chat address points at it.
#include "assistant/model_keys.h"
#include "test_servers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

inline void UruchomSerwerModelu(testservers::Serwer& serwer, const QString& folder, const QJsonArray& odpowiedzi,
                                const QJsonObject& inne = {})
{
    QJsonObject trasy = inne;
    trasy["/v1/chat/completions"] = QJsonObject{{"post_replies", odpowiedzi}};
    QFile f(QDir(folder).filePath(QStringLiteral("routes.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(trasy).toJson());
    f.close();
    ASSERT_TRUE(testservers::UruchomHttp(serwer, folder, f.fileName(), nullptr,
                                         QDir(folder).filePath(QStringLiteral("server.log"))));
    assistant::AdresCzatuUstawiony = QStringLiteral("http://127.0.0.1:%1/v1/chat/completions").arg(serwer.Port());
}
