/*
 * Derives a banner's visibility, texts, click action and pulse from an avatar record. ResetData
 * drops the old wiring and hands selfie avatars to ResetMetaData, which remembers the record and
 * leaves the texts to ResetMetaDataText. A click looks at the remembered record again, so it
 * follows the state at click time, not the one the texts were made from. Init has to come first,
 * because texts and clicks find creation records through app().
 */
#include "screens/avatar/UIUnlockBanner.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/records/Avatars.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

namespace {
void logClick(const QString& value)
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MainPanel_Click, FirebaseConst::Paremeter_Content, value);
}
} // namespace

UIUnlockBanner::UIUnlockBanner(QObject* parent) : UIBase(parent)
{
    setVisible(false);
}

void UIUnlockBanner::Init(QuibixApp* app, UIPanelType parentPanel)
{
    InitBase(app);
    m_ParentPanel = parentPanel;
}

void UIUnlockBanner::ResetData(std::shared_ptr<AvatarData> data)
{
    if (!data)
        return;
    // Done before the type is looked at, so the early return for a Vrc avatar leaves no pulse
    // running from the avatar before it.
    m_ActionBtn.onClick({});
    StopBtnScaleAni();
    m_Data = data;
    if (data->GetAvatarType() == AvatarType::Vrc) {
        setVisible(false);
        return;
    }
    m_ActionBtn.onClick([this] { OnShowMetaAvatarStatus(); });
    // The cast gives null for a record of another class, and ResetMetaData answers null by hiding
    // the banner.
    ResetMetaData(std::dynamic_pointer_cast<MetaAvatarData>(data));
}

void UIUnlockBanner::ResetMetaData(std::shared_ptr<MetaAvatarData> data)
{
    m_ButtonText.setVisible(true);
    if (!data) {
        setVisible(false);
        return;
    }
    m_MetaData = data;
    ResetMetaDataText(data);
    if (data->status == AvatarStatus::Scaned)
        StartBtnScaleAni();
}

void UIUnlockBanner::ResetMetaDataText(const std::shared_ptr<MetaAvatarData>& data)
{
    // Compared by number: ThumbnailUploaded and every status numbered above it hide the banner.
    if (!data || int(data->status) >= int(AvatarStatus::ThumbnailUploaded)) {
        setVisible(false);
        return;
    }
    if (data->status == AvatarStatus::Scaned) {
        show(TextConst::MainMetaSettingTitle(), TextConst::MainMetaSettingSubTitle(), TextConst::MainMetaSettingBtn());
        return;
    }
    if (data->metaAvatarId.isEmpty()) {
        setVisible(false);
        return;
    }
    // Without a creation record (as after a restart) the avatar counts as still being made.
    const auto& records = app()->UserData().DTempCreateMetaAvatarData;
    const auto it = records.find(data->id);
    const MetaAvatarStatus status = it == records.end() ? MetaAvatarStatus::Producing : it->second->statusMeta;
    if (status == MetaAvatarStatus::Success)
        return;
    show(TextConst::MainMetaCreateTitle(),
         status == MetaAvatarStatus::Fail ? TextConst::MainMetaCreateFailSubTitle()
                                          : TextConst::MainMetaCreatingSubTitle(),
         TextConst::MainMetaCreateView());
}

void UIUnlockBanner::show(const QString& title, const QString& subTitle, const QString& button)
{
    m_Title.setText(title);
    m_SubTitle.setText(subTitle);
    m_ButtonText.setText(button);
    m_ActionBtn.setText(button);
    setVisible(true);
}

void UIUnlockBanner::OnShowMetaAvatarStatus()
{
    if (!m_MetaData)
        return;
    if (m_MetaData->status == AvatarStatus::Scaned) {
        logClick(FirebaseConst::Value_MainPanel_Set);
        app()->openPanel(UIPanelType::UIMetaEditPanel, false, {m_MetaData});
        return;
    }
    logClick(FirebaseConst::Value_MainPanel_View);
    const auto& records = app()->UserData().DTempCreateMetaAvatarData;
    const auto it = records.find(m_MetaData->id);
    // Without a creation record the click is logged but opens nothing, since the creation page is
    // handed that very record.
    if (it == records.end())
        return;
    switch (it->second->statusMeta) {
    case MetaAvatarStatus::Uploaded:
    case MetaAvatarStatus::Producing:
        // This page gets the creation record, while the result page below gets the avatar record.
        app()->openPanel(UIPanelType::UIAvatarCreationPanel, false, {it->second});
        break;
    case MetaAvatarStatus::Fail:
        app()->openPanel(UIPanelType::UIMetaAvatarResultPanel, false, {m_MetaData});
        break;
    default:
        break;
    }
}

void UIUnlockBanner::StartBtnScaleAni()
{
    setPulsing(true);
}

void UIUnlockBanner::StopBtnScaleAni()
{
    setPulsing(false);
}

void UIUnlockBanner::setPulsing(bool on)
{
    // Signals only on a real change, so repeated starts or stops cause no needless updates in the
    // layout.
    if (m_Pulsing == on)
        return;
    m_Pulsing = on;
    emit pulsingChanged();
}
