/*
 * Fills a list cell with one character's picture and name, and looks up in the background whether
 * an unsent order already uses that character. Init stores the record first, because the picture,
 * the name and the tip check read it. The check runs detached and compares generations after each
 * wait, so a refilled cell ignores answers meant for its former content. A press passes the stored
 * record to the owner's callback.
 */
#include "screens/avatar/cells/UIAvatarIPContent.h"

#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/shop/store/StoreThumbnails.h"

#include <vector>

UIAvatarIPContent::UIAvatarIPContent(QObject* parent) : UIThumbnail(parent)
{
    m_PreOrderTip.setText(TextConst::StickerCredit_TempOrderTag());
    m_PreOrderTip.setVisible(false);
    m_SelectBtn.onClick([this] { OnContentClick(); });
}

void UIAvatarIPContent::Init(QuibixApp* app, AvatarIpData avatarData, OnClick onClick, StickerType type)
{
    InitBase(app);
    // Raised before the new check starts: a check still waiting from the former fill then sees a
    // different number and leaves the tip alone.
    ++m_Generation;
    Data = std::move(avatarData);
    stickerType = type;
    LoadThumbnail(Data);
    RefreshBtnName();
    engine::forget(RefreshPreOrderTip());
    onClickCb = std::move(onClick);
}

void UIAvatarIPContent::LoadThumbnail(AvatarIpData data)
{
    UIThumbnail::Init(app(), std::make_shared<shop::CharacterThumbnail>(std::move(data)));
}

void UIAvatarIPContent::RefreshBtnName()
{
    m_IpName.setText(Data.GetLocalizedName(QString::number(Data.IpId())));
}

QCoro::Task<> UIAvatarIPContent::RefreshPreOrderTip()
{
    const int generation = m_Generation;
    std::vector<int> credits;
    if (stickerType == StickerType::LINE) {
        for (StickerCreditType size :
             {StickerCreditType::animated_8, StickerCreditType::animated_16, StickerCreditType::animated_24})
            credits.push_back(static_cast<int>(size));
    } else if (stickerType == StickerType::GIF) {
        for (const StickerCreditData& credit : app()->UserData().gifStickerCredit())
            credits.push_back(credit.amount);
    }
    for (const int credit : credits) {
        const bool exists = co_await preOrderTipExist(stickerType, credit);
        if (generation != m_Generation)
            co_return;
        // The first match settles it: if animated_8 has no usable order and animated_16 has one,
        // the tip shows and animated_24 is not asked.
        if (exists) {
            m_PreOrderTip.setVisible(true);
            co_return;
        }
    }
    // Also reached without any wait when the type is neither LINE nor GIF, since the list of
    // credits is then empty.
    m_PreOrderTip.setVisible(false);
}

QCoro::Task<bool> UIAvatarIPContent::preOrderTipExist(StickerType type, int credit)
{
    UserDataSO& user = app()->UserData();
    const std::shared_ptr<LocalTempStickerOrderData> order = user.GetTempStickerOrder(type, credit, true);
    if (!order || order->avatarIds.isEmpty())
        co_return false;
    const bool valid = co_await app()->IsAvatarValid(order->avatarIds, order->stickerType, true);
    // The order is shared, not copied, so its list is tested again after the wait.
    co_return valid && !order->avatarIds.isEmpty() && order->AvatarIpDataExist(user.IpAvatars(order->stickerType)) &&
        order->IpId == Data.IpId();
}

void UIAvatarIPContent::OnContentClick()
{
    if (onClickCb)
        onClickCb(Data);
}
