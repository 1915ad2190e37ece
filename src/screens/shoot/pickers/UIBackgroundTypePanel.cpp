/*
 * Offers three sources for the background and sends each to its own place. The featured pictures
 * have a panel of their own to jump to, while a photo or a video is asked for through the stage
 * manager, with this sheet left as it is. The base class reads sheetShare on opening to fit the
 * stage above the sheet.
 */
#include "screens/shoot/pickers/UIBackgroundTypePanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/ui/TextConst.h"
#include "app/ui/UIManager.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/pickers/UIBackgroundPanel.h"

namespace {
// The choices share one event and differ only in the value sent.
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_AR_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIBackgroundTypePanel::UIBackgroundTypePanel(QObject* parent) : UIShootingSheet(parent) {}

double UIBackgroundTypePanel::sheetShare() const
{
    const double screen = app()->uiManager().screenSize().height();
    // On a screen 800 high the share is 260 / 800 = 0.325. A screen no higher than the sheet gives
    // 1.0, which also keeps a height of zero out of the division.
    return screen > SheetHeight ? SheetHeight / screen : 1.0;
}

QString UIBackgroundTypePanel::PanelTitle() const
{
    return TextConst::Title_UIBackgroundTypePanel();
}

void UIBackgroundTypePanel::Init(QuibixApp* app)
{
    UIShootingSheet::Init(app);
    m_BackgroundBtn.setText(TextConst::BackgroundType_Picture());
    m_BackgroundBtn.setIcon(QStringLiteral("stars"));
    m_PhotoBtn.setText(TextConst::BackgroundType_Photo());
    m_PhotoBtn.setIcon(QStringLiteral("image"));
    m_VideoBtn.setText(TextConst::BackgroundType_Video());
    m_VideoBtn.setIcon(QStringLiteral("film"));
    m_BackgroundBtn.onClick([this] { OnBackgroundClick(); });
    m_PhotoBtn.onClick([this] { OnPhotoClick(); });
    m_VideoBtn.onClick([this] { OnVideoClick(); });
}

void UIBackgroundTypePanel::OnBackgroundClick()
{
    // The panels below leave the stack without closing, so the stage keeps running.
    app()->JumpToPanel<UIBackgroundPanel>(false);
    logClick(FirebaseConst::Value_ARVideoPanel_Background_Picture);
}

void UIBackgroundTypePanel::OnPhotoClick()
{
    app()->arVideoManager().ChangeBackgroundPhoto();
    logClick(FirebaseConst::Value_ARVideoPanel_Background_Photo);
}

void UIBackgroundTypePanel::OnVideoClick()
{
    app()->arVideoManager().ChangeBackgroundVideo();
    logClick(FirebaseConst::Value_ARVideoPanel_Background_Video);
}
