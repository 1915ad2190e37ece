/*
 * Takes the kind and key of the new order from its opening parameters, words the page to match,
 * and uses the same values to decide where the button leads.
 */
#include "screens/sticker/wizard/UIStickerSucceedPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "screens/sticker/wizard/WizardSteps.h"

UIStickerSucceedPanel::UIStickerSucceedPanel(QObject* parent) : UIAnimatedPanel(parent)
{
    // Closing it goes home: the wizard's steps behind it are done with.
    m_DefaultPreviousPanel = UIPanelType::UIMainPanel;
}

void UIStickerSucceedPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_CheckMyStickerBtn.onClick([this] { OnCheckMyStickerClick(); });
}

QString UIStickerSucceedPanel::PanelTitle() const
{
    return stickerType == StickerType::GIF ? TextConst::Title_UIStickerSucceedGifPanel()
                                           : TextConst::Title_UIStickerSucceedLinePanel();
}

void UIStickerSucceedPanel::Dispose()
{
    UIAnimatedPanel::Dispose();
    m_CheckMyStickerBtn.clearListeners();
}

void UIStickerSucceedPanel::OnOpen(const UIParams& uiParams)
{
    // Opening without parameters keeps the previous values, so the page can be shown again for the
    // same order. A parameter that is missing falls back to LINE, an empty key or kind 1.
    if (!uiParams.empty()) {
        stickerType = uiParam<StickerType>(uiParams, 0).value_or(StickerType::LINE);
        value = uiParam<QString>(uiParams, 1).value_or(QString());
        orderType = uiParam<int>(uiParams, 2).value_or(1);
    }
    // Comes after the parameters are read, because PanelTitle chooses its text by stickerType.
    m_PanelTitle.setText(PanelTitle());
    showOrderReceived(stickerType, m_Content, m_CheckMyStickerBtn);
}

void UIStickerSucceedPanel::OnCheckMyStickerClick()
{
    if (stickerType == StickerType::GIF) {
        FirebaseManager::LogEvent(FirebaseConst::Event_GifStickerSucceed_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_StickerSucceedPanel_CheckGifStickerOrder);
        // The GIF detail page is given the order's key and its kind, in that order; the LINE list
        // below needs neither and gets no parameters.
        app()->jumpToPanel(UIPanelType::UIStickerOrderGifDetailPanel, true, false,
                           {std::any(value), std::any(orderType)});
        return;
    }
    FirebaseManager::LogEvent(FirebaseConst::Event_StickerSucceed_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_StickerSucceedPanel_CheckStickerOrder);
    app()->jumpToPanel(UIPanelType::UIStickerOrderPanel, true, false, {});
}
