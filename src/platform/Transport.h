#pragma once
// The one rule for every address the app fetches, uploads to, shows or opens in a web page:
// https to any host, plain http only to this machine. And how an address goes into a log: its
// query (signatures, API keys, what the user searched for) never does.
#include <QString>
#include <QUrl>

namespace platform {

/// Whether `url` may be used: https to any host, or http to a loopback address or "localhost".
bool transportAllowed(const QUrl& url);
/// `url` as it may be logged: scheme, host, port and path, without user, query or fragment.
QString loggedAddress(const QUrl& url);

} // namespace platform
