#include "app/ui/PanelCatalog.h"

#include "app/ui/panels/UIResultPanel.h"
#include "screens/home/UIMainPanel.h"
#include "screens/shoot/camera/UIARVideoPanel.h"

namespace {
QString layout(const char* path)
{
    return QStringLiteral("qrc:/qt/qml/Quibix/") + QLatin1String(path);
}
} // namespace

// One line per panel: its class and its layout. Panels come into being here and nowhere else.
PanelCatalog PanelCatalog::appPanels()
{
    PanelCatalog c;
    c.add<UIResultPanel>(layout("app/ui/panels/UIResultPanel.qml"));
    c.add<UIMainPanel>(layout("screens/home/UIMainPanel.qml"));
    c.add<UIARVideoPanel>(layout("screens/shoot/camera/UIARVideoPanel.qml"));
    return c;
}
