#include "app/ui/BackGesture.h"

#include "app/PhoneServices.h"
#include "app/QuibixApp.h"
#include "app/ui/UIAnimatedComponent.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIPanelBase.h"
#include "app/ui/overlays/UIDialog.h"
#include "app/ui/overlays/UIDropDownOptionList.h"
#include "app/ui/overlays/UILoadingMask.h"
#include "app/ui/overlays/UIPhoneSheets.h"

#include <QQuickItem>

#include <algorithm>
#include <array>
#include <functional>

namespace {
// The names that panels give their way back: the plain back before an exit that may ask
// first (the sticker steps have both), and the close of home's sheet of sticker entries.
constexpr std::array kBackNames{"m_BackBtn", "m_CloseBtn", "closeButton", "m_ExitBtn",
                                "exitBtn",   "m_ExistBtn", "m_Exit",      "m_StickerOptionsCloseBtn"};

bool tap(ButtonState& button)
{
    if (!button.visible() || !button.interactable())
        return false;
    button.tapWithCount(1);
    return true;
}

// Whether `item` or an item inside it draws `control` where a finger can reach it. A
// panel's state keeps a close button that its layout may not draw, and a sheet inside the
// layout may name its own button alike, so the item drawn must be this very control's.
bool draws(QQuickItem* item, const ButtonState* control)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0)
        return false;
    if (item->objectName() == control->objectName() && item->property("control").value<QObject*>() == control)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return draws(child, control); });
}

// Taps the first way back of `owner` that `reachable` lets through. A panel may hide its base's
// close button behind one of its own of the same name.
bool tapWayBack(QObject& owner, const std::function<bool(const ButtonState&)>& reachable)
{
    for (const char* name : kBackNames) {
        for (ButtonState* button : owner.findChildren<ButtonState*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
            if (reachable(*button) && tap(*button))
                return true;
        }
    }
    return false;
}

bool backOfPanel(UIPanelBase& panel, QQuickItem* layouts)
{
    if (!panel.Enabled() || !panel.Interactable())
        return false;
    // A sheet that the panel opened covers it and closes first, even on home. A tap beside a
    // sheet works its close button, so the button needs no drawing of its own.
    for (UIAnimatedComponent* sheet : panel.findChildren<UIAnimatedComponent*>(Qt::FindDirectChildrenOnly)) {
        if (sheet->Enabled() && sheet->Interactable() && tapWayBack(*sheet, [](const ButtonState&) { return true; }))
            return true;
    }
    return tapWayBack(panel, [layouts](const ButtonState& button) { return draws(layouts, &button); });
}

// The phone's own sheets stand above the app: the gesture dismisses the one asking, as its
// cancel or a tap beside it would.
bool dismissSheet(PhoneServices& phone)
{
    for (UIChoiceSheet* sheet : std::initializer_list<UIChoiceSheet*>{phone.permissionPrompt(), phone.shareSheetView(),
                                                                      phone.accountChooser()}) {
        if (sheet->isAsking()) {
            sheet->Close();
            return true;
        }
    }
    return false;
}
} // namespace

bool BackGesture::Perform(QuibixApp& app, QQuickItem* layouts)
{
    if (dismissSheet(app.phone()))
        return true;
    UIManager& ui = app.uiManager();
    if (ui.IsLoadingPage() || ui.loadingMask()->Enabled() || ui.loadingMask()->IsScreenMaskAvtive())
        return false;
    // A dialog takes every touch while it is up, so the gesture never reaches the panel
    // beneath, even when the dialog's only way out is its answer.
    if (UIDialog& dialog = *ui.dialog(); dialog.isShowing())
        return dialog.Interactable() && (tap(dialog.m_NoBtn) || tap(dialog.m_CloseBtn));
    // An open list of options covers its panel and closes first.
    if (UIDropDownOptionList& list = *ui.dropDown(); list.Enabled())
        return tap(list.m_CloseBtn);
    UIPanelBase* top = ui.CurrentPanel();
    return top && layouts && backOfPanel(*top, layouts);
}
