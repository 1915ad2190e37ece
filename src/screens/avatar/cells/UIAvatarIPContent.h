#pragma once
// The cell of one licensed character offered for personal sticker sets of one type: its picture,
// its name, and a tip while an unsent set with this character can still be continued. A press
// hands the character to the list that owns the cell.
#include "app/records/DefaultAvatars.h"
#include "app/records/StickerOrders.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"
#include "app/ui/lists/UIListContent.h"

#include <QCoroTask>

#include <functional>

class UIAvatarIPContent : public UIThumbnail {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_SelectBtn)
    UI_CONTROL(LabelState, m_IpName)
    UI_CONTROL(LabelState, m_PreOrderTip)
public:
    using OnClick = std::function<void(const AvatarIpData&)>;

    explicit UIAvatarIPContent(QObject* parent = nullptr);
    void Init(QuibixApp* app, AvatarIpData avatarData, OnClick onClick, StickerType type);
    /// Starts loading the character's picture; a fill that comes after it drops what it brings.
    void LoadThumbnail(AvatarIpData data);
    void RefreshBtnName();
    QCoro::Task<> RefreshPreOrderTip();
    /// Whether the unsent licensed-character order of `type` and `credit` stars this character
    /// with avatars that are all still the user's to use.
    QCoro::Task<bool> preOrderTipExist(StickerType type, int credit);
    void OnContentClick();

    AvatarIpData Data;
    StickerType stickerType = StickerType::LINE;
    OnClick onClickCb;

private:
    /// Counts fills: a tip that arrives after the cell was filled again is dropped.
    int m_Generation = 0;
};
