/*
 * Pairs the app's panel classes with the addresses of their QML layouts. Building the table makes
 * no panel: an entry's factory runs when the panel is first asked for.
 */
#include "app/ui/PanelCatalog.h"

#include "app/ui/panels/UIResultPanel.h"
#include "screens/home/UIMainPanel.h"
#include "screens/home/UIMyStickerPanel.h"
#include "screens/home/web/UIOVTLoginPanel.h"
#include "screens/home/web/UIWebPagePanel.h"
#include "screens/shoot/camera/UIARVideoPanel.h"

namespace {
QString layout(const char* path)
{
    // "screens/home/UIMainPanel.qml" becomes "qrc:/qt/qml/Quibix/screens/home/UIMainPanel.qml", so
    // a row's path has to match the file's place in the resource tree.
    return QStringLiteral("qrc:/qt/qml/Quibix/") + QLatin1String(path);
}
} // namespace

// One line per panel: its class and its layout. Panels come into being here and nowhere else.
PanelCatalog PanelCatalog::appPanels()
{
    PanelCatalog c;
    c.add<UIResultPanel>(layout("app/ui/panels/UIResultPanel.qml"));
    c.add<UIMainPanel>(layout("screens/home/UIMainPanel.qml"));
    c.add<UIOVTLoginPanel>(layout("screens/home/web/UIOVTLoginPanel.qml"));
    c.add<UITermsPanel>(layout("screens/home/web/UITermsPanel.qml"));
    c.add<UIPrivacyPanel>(layout("screens/home/web/UIPrivacyPanel.qml"));
    c.add<UIMyStickerPanel>(layout("screens/home/UIMyStickerPanel.qml"));
    c.add<UIARVideoPanel>(layout("screens/shoot/camera/UIARVideoPanel.qml"));
    return c;
}
