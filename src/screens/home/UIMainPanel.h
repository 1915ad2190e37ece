#pragma once
// The home screen: the user's main avatar on the home stage, its thumbnail, and the entries to
// everything else. Signed out, the same screen invites the user to sign in.
#include "app/net/API_Events.h"
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIPanelBase.h"
#include "engine/render/LiveStage.h"
#include "screens/avatar/UIUnlockBanner.h"
#include "screens/avatar/cells/UIAvatarPicker.h"
#include "screens/avatar/create/UIAvatarCreateSelect.h"

#include <memory>

class AvatarData;

class UIMainPanel : public UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_NotificationBtn)
    UI_CONTROL(LabelState, m_NewNotificationCheckmark)
    UI_CONTROL(ButtonState, m_PersonalInfoBtn)
    UI_CONTROL(ButtonState, m_AvatarEditBtn)
    UI_CONTROL(ButtonState, m_AvatarBtn)
    UI_CONTROL(ButtonState, m_AvatarListBtn)
    UI_CONTROL(PictureState, m_AvatarThumbnail)
    UI_CONTROL(PictureState, m_DefaultAvatarThumbnail)
    UI_CONTROL(LabelState, m_UnknowIcon)
    /// Over the podium while an avatar change is under way, so that the stage is not bare.
    UI_CONTROL(LabelState, m_LoadAvatarSpinner)
    UI_CONTROL(ButtonState, m_SmallAddAvatarBtn)
    /// The highlight behind the small add-avatar button while it pulses.
    UI_CONTROL(LabelState, m_SmallAddAvatarBtnBG)
    /// Scanning the code that binds a studio scan to the account.
    UI_CONTROL(ButtonState, m_AddAvatarBtn)
    /// Over the podium: five quick taps ask for the studio code that deletes a scanned avatar.
    UI_CONTROL(ButtonState, m_DeleteArea)
    UI_CONTROL(ButtonState, m_ARBtn)
    UI_CONTROL(ButtonState, m_StickerIpBtn)
    UI_CONTROL(ButtonState, m_MyStickerBtn)
    UI_CONTROL(ButtonState, m_AICardBtn)
    UI_CONTROL(ButtonState, m_StickerLineBtn)
    UI_CONTROL(ButtonState, m_StickerGifBtn)
    /// Shown on every way to the GIF stickers while a free GIF credit waits.
    UI_CONTROL(LabelState, m_StickerOpsionsRedPoint)
    /// The instruction overlay; for the greeting-card campaign its mask rings the card's entry.
    UI_CONTROL(LabelState, m_UIMainInstructions)
    UI_CONTROL(LabelState, m_InstructionAICampaignMask)
    UI_CONTROL(LabelState, m_InstructionInfo)
    UI_CONTROL(PictureState, m_InstructionInfoImage)
    UI_CONTROL(ButtonState, m_InstructionKnowBtn)
    UI_CONTROL(LabelState, m_LoginBtnGroup)
    UI_CONTROL(LabelState, m_UnloginBtnGroup)
    UI_CONTROL(ButtonState, m_ARBtnUnlogin)
    UI_CONTROL(ButtonState, m_StickerIpBtnUnlogin)
    UI_CONTROL(LabelState, m_LoginBanner)
    UI_CONTROL(ButtonState, m_LoginBtn)
    /// The sticker options sheet: making LINE or GIF stickers, or the themed store of either.
    UI_CONTROL(LabelState, m_StickerOpsionsObj)
    UI_CONTROL(ButtonState, m_StickerLineMakerBtn)
    UI_CONTROL(ButtonState, m_StickerGifMakerBtn)
    UI_CONTROL(ButtonState, m_StickerIpLineBtn)
    UI_CONTROL(ButtonState, m_StickerIpGifBtn)
    UI_CONTROL(ButtonState, m_StickerOptionsCloseBtn)
    Q_PROPERTY(UIAvatarCreateSelect* m_AvatarCreateSelect READ avatarCreateSelect CONSTANT)
    /// The sheet in which a signed-in user changes the home avatar.
    Q_PROPERTY(UIAvatarPicker* m_AvatarPicker READ avatarPicker CONSTANT)
    /// Where the main selfie avatar stands, with the way on.
    Q_PROPERTY(UIUnlockBanner* m_UnlockBanner READ unlockBanner CONSTANT)
    /// The main avatar, dancing live on the home stage.
    Q_PROPERTY(QObject* avatarStage READ avatarStage CONSTANT)
    /// The two hints pulse (to `maxScale` times their size and back, `duration` seconds each
    /// way, without end); at rest they have their own size again.
    Q_PROPERTY(bool addAvatarPulsing READ addAvatarPulsing NOTIFY pulsesChanged)
    Q_PROPERTY(bool loginBtnPulsing READ loginBtnPulsing NOTIFY pulsesChanged)
    Q_PROPERTY(double duration MEMBER duration CONSTANT)
    Q_PROPERTY(double maxScale MEMBER maxScale CONSTANT)
public:
    /// The instruction overlay's modes; only the campaign's is shown.
    enum InstructionMode { UnLogin = 0, Login1 = 1, Login2 = 2, AICampaign = 3 };

    using UIPanel::UIPanel;
    void Init(QuibixApp* app) override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void setEnabled(bool on) override;

    /// Marks the panel for refresh at its next open.
    void SetRefreshFlag() { m_NeedRefresh = true; }

    /// Puts an avatar on the stage and the thumbnail.
    QCoro::Task<> ChangeAvatar(std::shared_ptr<AvatarData> data);
    void OnLoginBtnClick();
    void OnAvatarListBtnClick();
    /// Opens the appearance editor of the main avatar.
    void OnAvatarEditBtnClick();
    /// Signed in, opens the code to show at a scan studio.
    void OnAddAvatarBtnClick();
    /// Signed in with the main avatar ready, starts a LINE or a GIF set; signed out, offers a
    /// preview with the sample character instead.
    void OnStickerBtnLineClick();
    void OnStickerBtnGifClick();
    void OpenStickerPreviewPanel(StickerType type);
    /// Offers the scanned avatars and the selfie avatars whose making has begun.
    QCoro::Task<> OpenAvatarPicker();
    QCoro::Task<> OnAvatarContentClick(std::shared_ptr<AvatarData> avatar);
    /// Signed in, opens the sheet of the ways to make an avatar.
    void OnSmallAddAvatarBtnClick();
    void OnNotificationBtnClick();
    void OnMyStickerBtnClick();
    void OnStickerBtnIpClick();
    void OnARBtnClick();
    void OnDeleteAreaTap(int tapCount);
    /// A drag over the stage turns the avatar one degree per pixel, from where it stood at
    /// touch-down; a drag to the right turns it the negative way.
    Q_INVOKABLE void OnMetaFingerDown(double screenX);
    Q_INVOKABLE void OnMetaFingerUpdate(double screenX);
    /// The AI-card entry (UIMainPanel_AICard.cpp): shown by the current campaign's state.
    QCoro::Task<> UpdateCampaignDuration();
    QCoro::Task<> OnAICardBtnClick();
    void SelectStickerOption(StickerType type);
    void SelectIPStickerOption(StickerType type);
    void CloseStickerOption() { m_StickerOpsionsObj.setVisible(false); }
    /// Marks the ways to the GIF stickers while a free GIF credit waits.
    QCoro::Task<> UpdateRedPoints();
    /// Signed out, the sign-in invitation pulses; signed in with nothing made or being made,
    /// and no campaign to make a card in, the small add-avatar button does.
    void checkFlashingEffect(bool isLogin);
    void StartAddAvatarFlashingEffect();
    void StartLoginBtnFlashingEffect();
    void StopAnimation();
    void ShowInstructionsUI(int mode);
    void HideInstructionsUI();
    /// Acknowledges the instruction overlay for good.
    void OnInstructionKnowBtnClick();
    bool addAvatarPulsing() const { return addAvatarScaleTween; }
    bool loginBtnPulsing() const { return loginBtnScaleTween; }
    /// The user's campaign cards with payStatus 1, in ascending `orders`.
    const std::vector<AICardCardsData>& PaidCards() const { return paidCards; }
    UIAvatarCreateSelect* avatarCreateSelect() { return &m_AvatarCreateSelect; }
    UIAvatarPicker* avatarPicker() { return &m_AvatarPicker; }
    UIUnlockBanner* unlockBanner() { return &m_UnlockBanner; }

    bool m_CheckNewAvatar = true;
    QObject* avatarStage() { return &m_AvatarStage; }

signals:
    void pulsesChanged();

private:
    int m_AvatarLoads = 0; ///< avatar changes under way; the load spinner shows while any runs

    /// The thumbnail of `data`, or the placeholder when it has none.
    QCoro::Task<> loadThumbnail(std::shared_ptr<AvatarData> data);
    void showPlaceholderThumbnail();
    /// The sticker-making entries' shared way on, after each has logged its own events.
    void startStickers(StickerType type);
    /// Signed out, opens the sign-in screen (and logs it) and answers false.
    bool requireLogin();
    void showNoAvatarDialog();
    /// Opens the shooting stage once both the camera and the microphone have been answered.
    void PermissionCallBack(const QString& permission);
    /// Reads the campaign's cards again; no answer counts as no cards.
    QCoro::Task<> updatePaidCards(QString code);
    /// The campaign's banner on the overlay; none when the picture cannot be had.
    QCoro::Task<> loadInstructionImage();
    QStringList permissions;
    int showInstructionMode = UnLogin;
    std::vector<AICardCardsData> paidCards;
    double duration = 0.3;
    double maxScale = 1.05;
    bool addAvatarScaleTween = false;
    bool loginBtnScaleTween = false;
    double metaScreenPositionX = 0;
    float metaRotationY = 0;
    std::vector<int> m_Listeners;
    UIAvatarCreateSelect m_AvatarCreateSelect{this};
    UIAvatarPicker m_AvatarPicker{this};
    UIUnlockBanner m_UnlockBanner{this};
    engine::LiveStage m_AvatarStage;
};
