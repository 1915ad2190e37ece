#include "screens/home/web/WebViewState.h"

#include <unistd.h>

namespace {
// The web engine's own sandbox refuses to start as root; it reads this before its first page.
void allowWebEngineAsRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
} // namespace

bool WebViewState::isAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

void WebViewState::Load(const QUrl& url)
{
    allowWebEngineAsRoot();
    m_HtmlRequests.clear();
    m_Url = isAllowed(url) ? url : QUrl();
    m_Alive = true;
    ++m_Generation;
    emit urlChanged();
    notify();
}

void WebViewState::Destroy(bool cleanCache)
{
    if (!m_Alive)
        return;
    if (cleanCache)
        emit cacheCleanRequested();
    m_Alive = false;
    // The view goes with the state's change; telling it of the cleared address first would only
    // send it to a blank page on its way out.
    m_Url.clear();
    m_HtmlRequests.clear();
    notify();
}

void WebViewState::ReadHtml(std::function<void(QString)> done)
{
    if (!m_Alive)
        return;
    const int request = ++m_NextRequest;
    m_HtmlRequests[request] = std::move(done);
    emit htmlRequested(request);
}

void WebViewState::pageStarted(const QUrl& url)
{
    if (m_OnStarted)
        m_OnStarted(url);
}

void WebViewState::pageFinished(int status, const QUrl& url)
{
    if (m_OnFinished)
        m_OnFinished(status, url);
}

void WebViewState::pageError(int code, const QString& message)
{
    if (m_OnError)
        m_OnError(code, message);
}

void WebViewState::htmlRead(int request, const QString& html)
{
    auto it = m_HtmlRequests.find(request);
    if (it == m_HtmlRequests.end())
        return;
    auto done = std::move(it->second);
    m_HtmlRequests.erase(it);
    done(html);
}

void WebViewState::shouldClose()
{
    m_Alive = false;
    m_HtmlRequests.clear();
    notify();
}
