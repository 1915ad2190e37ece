#pragma once
// The in-app web view of a panel: which page it shows, whether it shows, and what the page
// reports. The view itself lives in the layout and is made only while `alive`, so the web
// engine loads the first time a page opens. Pages get no access to local files, and neither
// they nor their links go anywhere the transport rule refuses.
#include "app/ui/controls/ControlStates.h"

#include <QUrl>

#include <functional>
#include <map>

class WebViewState : public ControlState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a panel")
    // A signal of its own: a view that rebinds its address whenever it is shown or hidden
    // would load its first page again over the one it has reached.
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(bool alive READ alive NOTIFY changed)
    Q_PROPERTY(int generation READ generation NOTIFY changed)
public:
    using ControlState::ControlState;

    QUrl url() const { return m_Url; }
    bool alive() const { return m_Alive; }
    /// Counts the views made; a new one replaces the last in the layout.
    int generation() const { return m_Generation; }

    /// Makes a fresh view (the earlier one goes) and loads `url`. An address that the
    /// transport rule refuses is not loaded: the view stays blank and reports a page error.
    void Load(const QUrl& url);
    /// Removes the view; its cache goes with it when `cleanCache`.
    void Destroy(bool cleanCache);
    /// Hands the HTML of the page shown to `done`.
    void ReadHtml(std::function<void(QString)> done);

    /// Whether `a` and `b` share scheme, host and port.
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    void onPageStarted(std::function<void(const QUrl&)> h) { m_OnStarted = std::move(h); }
    void onPageFinished(std::function<void(int, const QUrl&)> h) { m_OnFinished = std::move(h); }
    void onPageError(std::function<void(int, const QString&)> h) { m_OnError = std::move(h); }

    // ---- from the layout ----------------------------------------------------
    /// Whether the page may go to `url`: a link or redirect that the transport rule refuses
    /// is logged and ignored.
    Q_INVOKABLE bool mayNavigate(const QUrl& url) const;
    Q_INVOKABLE void pageStarted(const QUrl& url);
    /// `status` is the HTTP status of the page, 200 for a page that loaded.
    Q_INVOKABLE void pageFinished(int status, const QUrl& url);
    Q_INVOKABLE void pageError(int code, const QString& message);
    Q_INVOKABLE void htmlRead(int request, const QString& html);
    /// The page asked to close its window.
    Q_INVOKABLE void shouldClose();

signals:
    void urlChanged();
    /// Asks the view for its HTML; it answers with htmlRead(request, ...).
    void htmlRequested(int request);
    void cacheCleanRequested();

private:
    QUrl m_Url;
    bool m_Alive = false;
    int m_Generation = 0;
    int m_NextRequest = 0;
    std::map<int, std::function<void(QString)>> m_HtmlRequests;
    std::function<void(const QUrl&)> m_OnStarted;
    std::function<void(int, const QUrl&)> m_OnFinished;
    std::function<void(int, const QString&)> m_OnError;
};
