#include "screens/home/PanelClosing.h"

#include "app/QuibixApp.h"
#include "app/ui/UIManager.h"
#include "engine/loop/FrameLoop.h"

QCoro::Task<> closeWhenIdle(UIPanelBase* panel, std::function<void()> begun)
{
    QuibixApp* app = panel->app();
    UIManager* ui = &app->uiManager();
    co_await app->loop().until([ui] { return !ui->IsLoadingPage(); }, panel);
    // The close marks the panel manager busy before its first wait, so whatever `begun`
    // starts waits for the close to end.
    app->ClosePanel(panel);
    if (begun)
        begun();
}
