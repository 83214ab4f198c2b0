#pragma once
// The chat key, its provider, model and endpoint as the assistant's requests
// read them. The key pool, the failover and the stored keys come with their
// own work; until then these are plain values that the start-up or a test
// sets, and with no key set nothing goes to the network.
#include <QString>

namespace assistant {

// Values returned by the routines below (under the assistant lock).
extern QString KluczCzatuUstawiony;  // empty: no key
extern QString ModelCzatuUstawiony;
extern QString AdresCzatuUstawiony;  // the chat-completions address of the key's provider
extern int DostawcaUstawiony;        // provider kind 1..9; 7 is the generic OpenAI-compatible kind

// The chat key (may be empty).
QString PobierzKluczCzatu();
// The model name for the next chat request.
QString PodajModelCzatu();
// The chat-completions address of the chat key's provider.
QString PodajAdresCzatu();
// The provider kind 1..9 of a key (9: a provider that takes no temperature).
int RozpoznajDostawce(const QString& klucz);

}  // namespace assistant
