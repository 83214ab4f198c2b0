#pragma once
// The model's function tools: the nine commands of the command-line protocol
// offered as function-calling tools, and the tool calls of a reply turned back
// into "cmd=" command lines, so the rest of the assistant knows only command
// lines. The reply comes from outside: every call is checked against the tool
// list before any text of it reaches a command line.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace assistant {

// The "tools" array of a chat request: nine function tools in a fixed order,
// members of every object in a fixed order, nothing required.
QByteArray AsystentNarzedzia();

struct TKomendyNarzedzi {
    int ile = 0;          // command lines written
    QString linie;        // each line ended by CR LF
    QStringList odrzucone;  // why a call or a member was left out, one note each
};

// The tool calls of a parsed reply ("choices[0].message.tool_calls") as
// command lines: "cmd=" + tool name, then " key=value" for each argument in the
// order the model wrote them; a value holding a blank between double quotes.
// Left out: a call without a name or with a name that is no tool of ours; an
// argument that is not a property of that tool, that is empty or blank, or
// whose value holds a double quote, CR or LF (it would end the value early and
// carry further keys or commands into the line).
TKomendyNarzedzi NarzedziaNaKomendy(const QJsonValue& odpowiedz);
// The same for the "tool_calls" array itself.
TKomendyNarzedzi WywolaniaNaKomendy(const QJsonArray& wywolania);

}  // namespace assistant
