#pragma once
// The first step of a sticker set: the main avatar (one of the user's own) and up to three
// supporting avatars (own ones or ones friends share), in the order chosen. A licensed
// character, when the order has one, is a fixed member and leaves room for two. Next writes the
// choice into the order in progress and goes on to choosing stickers.
#include "app/net/API_Friends.h"
#include "app/ui/UIAnimatedPanel.h"
#include "screens/avatar/cells/AvatarCells.h"
#include "screens/sticker/wizard/WizardSteps.h"

#include <memory>
#include <vector>

class LocalTempStickerOrderData;

class UIStickerAvatarPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> mainCells READ mainCells NOTIFY cellsChanged)
    Q_PROPERTY(QList<QObject*> subCells READ subCells NOTIFY cellsChanged)
    Q_PROPERTY(UISubAvatarContent* m_UIIPAvatarContent READ ipCell CONSTANT)
    UI_CONTROL(WizardPlace, m_Steps)
    UI_CONTROL(LabelState, m_MainAvatarTitle)
    UI_CONTROL(LabelState, m_SubAvatarTitle)
    UI_CONTROL(ButtonState, m_InviteBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { m_NeedRefresh = true; }
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    QList<QObject*> mainCells() const { return cellObjects(mainAvatarContents); }
    QList<QObject*> subCells() const { return cellObjects(subAvatarContents); }
    UISubAvatarContent* ipCell() { return &m_UIIPAvatarContent; }
    std::shared_ptr<AvatarData> MainAvatar() const { return mainAvatar; }
    const std::vector<RequestFriendData>& RequestBody() const { return requestBody; }
    QCoro::Task<> OnNextBtnClick();

signals:
    void cellsChanged();

private:
    int SubLimit() const;
    bool HasIp() const;
    /// Switches on the main cell of the first id and the supporting cells of the others, in order.
    void Preselect(const QStringList& avatarIds);
    /// The usable main avatar, then the supporting ones in the order chosen; empty without one.
    QStringList ChosenAvatarIds() const;
    void OnMainAvatarToggleValueChange(UIAvatarContent* cell);
    void OnSubAvatarToggleValueChange(UISubAvatarContent* cell);
    void RemoveFromRequest(const UISubAvatarContent* cell);
    void UpdateNextLabelAndTitle();
    void SetEnableNextBtn(bool on) { m_NextBtn.setInteractable(on); }
    void addSubCell(const QString& memberId, const QString& avatarId, bool isFriend,
                    std::shared_ptr<IThumbnailData> thumbnail);
    void OnInviteBtnClick();

    UISubAvatarContent m_UIIPAvatarContent{this};
    ToggleGroupState m_MainAvatarContentToggleGroup{this};
    std::vector<std::unique_ptr<UIAvatarContent>> mainAvatarContents;
    std::vector<std::unique_ptr<UISubAvatarContent>> subAvatarContents;
    std::shared_ptr<LocalTempStickerOrderData> m_CurrentOrder;
    std::shared_ptr<AvatarData> mainAvatar;
    std::vector<UISubAvatarContent*> subAvatars;
    std::vector<RequestFriendData> requestBody;
    int m_UserAvatarListener = 0;
    int m_AuthAvatarListener = 0;
};
