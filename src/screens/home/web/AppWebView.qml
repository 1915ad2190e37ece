import QtQml
import QtQuick
import QtWebEngine
import Quibix

// The one file that imports the web engine: it loads when the first page opens. Each view has
// a profile of its own kept in memory only, and no page reaches local files.
WebEngineView {
    id: view
    required property WebViewState control
    visible: control.visible
    backgroundColor: "white"
    url: control.url
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.javascriptCanOpenWindows: false
    profile: WebEngineProfile { offTheRecord: true }

    onLoadingChanged: function(request) {
        if (request.status === WebEngineView.LoadStartedStatus) {
            view.control.pageStarted(request.url)
        } else if (request.status === WebEngineView.LoadSucceededStatus) {
            view.control.pageFinished(200, request.url)
        } else if (request.status === WebEngineView.LoadFailedStatus) {
            if (request.errorDomain === WebEngineView.HttpStatusCodeDomain)
                view.control.pageFinished(request.errorCode, request.url)
            else
                view.control.pageError(request.errorCode, request.errorString)
        }
    }
    onNavigationRequested: function(request) {
        if (!view.control.mayNavigate(request.url))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }
    onNewWindowRequested: function(request) { view.url = request.requestedUrl }
    onWindowCloseRequested: view.control.shouldClose()
    Connections {
        target: view.control
        function onHtmlRequested(request) {
            // A page that failed to load has no document to read.
            const read = "document.documentElement ? document.documentElement.outerHTML : ''"
            view.runJavaScript(read, function(html) {
                view.control.htmlRead(request, html === undefined ? "" : String(html))
            })
        }
        function onCacheCleanRequested() { view.profile.clearHttpCache() }
    }
}
