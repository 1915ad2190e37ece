/*
 * Offers two buttons that each log the click and open the matching sticker order panel, one for
 * LINE stickers and one for GIF stickers. The open parameters decide which analytics event those
 * clicks are filed under, so OnOpen has to run before a click is logged.
 */
#include "screens/home/UIMyStickerPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"

void UIMyStickerPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_LineBtn.setText(TextConst::My_LineStickers());
    m_GifBtn.setText(TextConst::My_GifStickers());
    m_LineBtn.onClick([this] {
        logClick(FirebaseConst::Value_StickerOrderPanel_Line);
        this->app()->openPanel(UIPanelType::UIStickerOrderPanel, false, {});
    });
    m_GifBtn.onClick([this] {
        logClick(FirebaseConst::Value_StickerOrderPanel_Gif);
        this->app()->openPanel(UIPanelType::UIStickerOrderGifPanel, false, {});
    });
}

QString UIMyStickerPanel::PanelTitle() const
{
    return TextConst::Title_UIStickerOrderPanel();
}

void UIMyStickerPanel::OnOpen(const UIParams& uiParams)
{
    // Read again on each open, so an earlier visit leaves no trace; an absent or differently typed
    // parameter counts as false, and clicks then go under the order panel's own event.
    mFromMainPanel = uiParam<bool>(uiParams, 0).value_or(false);
    FirebaseManager::LogEvent(FirebaseConst::Event_App_Screen, FirebaseConst::Paremeter_Page,
                              FirebaseConst::Value_StickerOrderPanel);
}

void UIMyStickerPanel::logClick(const QString& value) const
{
    FirebaseManager::LogEvent(mFromMainPanel ? FirebaseConst::Event_MainPanel_MySticker_Click
                                             : FirebaseConst::Event_StickerOrderPanel_Click,
                              FirebaseConst::Paremeter_Content, value);
}
