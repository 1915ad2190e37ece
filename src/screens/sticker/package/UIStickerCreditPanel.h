#pragma once
// The package page of personal stickers of one type: one button per package (LINE sets of 8,
// 16 and 24, or the GIF products), with a licensed character only the sizes it allows; the two
// referral banners, the tip, and previews of the catalogue posed by a sample character or by
// the user's own main avatar.
#include "app/records/DefaultAvatars.h"
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "screens/sticker/package/UIStickerOptionButton.h"

#include <deque>
#include <optional>

class UIStickerCreditPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> options READ options NOTIFY optionsChanged)
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
    UI_CONTROL(ControlState, m_ReferralBanner)
    UI_CONTROL(LabelState, m_ReferralText)
    UI_CONTROL(ButtonState, m_ReferralBtn)
    UI_CONTROL(ControlState, m_ReferralBanner2)
    UI_CONTROL(LabelState, m_Referral2Text)
    UI_CONTROL(ButtonState, m_Referral2Btn)
    UI_CONTROL(ButtonState, m_ReferralCloseBtn)
    UI_CONTROL(LabelState, m_DetailText)
    UI_CONTROL(ButtonState, m_DetailBtn)
    UI_CONTROL(ButtonState, m_PreviewDefaultBtn)
    UI_CONTROL(ButtonState, m_PreviewAvatarBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    ~UIStickerCreditPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// Opens the page for a new personal set of `type`, with no order in progress.
    static void OpenForNewSet(QuibixApp* app, StickerType type);
    /// The page's title for `type`: what a button that opens it says.
    static QString TitleOf(StickerType type);
    /// [the licensed character (`AvatarIpData`) or nothing, the `StickerType`]; none: the order
    /// in progress decides, or the type that the wizard left.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }
    void Dispose() override;

    QCoro::Task<> OnOpenTask(StickerType type);
    QCoro::Task<> OnPullToRefresh();

    QList<QObject*> options() const;
    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    const std::vector<UIStickerOptionButton*>& activeButtons() const { return activeBtnLst; }
    /// Buttons made so far, shown or pooled.
    std::size_t madeButtons() const { return m_Made; }

    std::optional<AvatarIpData> avatarIpData;
    StickerType stickerType = StickerType::LINE;

signals:
    void optionsChanged();

private:
    void ClearAllCreditBtns();
    void buildEnded();
    UIStickerOptionButton* getCreditButton();
    bool allows(int size) const;
    void openPreview(bool ownAvatar);
    void openTip();
    void dismissBanner2();

    UIPullRefresh m_PullRefresh{this};
    std::deque<UIStickerOptionButton*> buttonPool;
    std::vector<UIStickerOptionButton*> activeBtnLst;
    std::size_t m_Made = 0;
    int m_CreditListener = 0;
};
