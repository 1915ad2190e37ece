/*
 * Binds list cells to avatars and passes toggle changes and content clicks on to the owner. A
 * toggle change updates the checkmark first and then calls the value callback with the cell
 * itself, while a content click awaits the owner's delegate; either callback may be empty.
 * UIAvatarContent joins a toggle group and hands over its whole record, whereas UISubAvatarContent
 * joins none and hands over only its avatar id.
 */
#include "screens/avatar/cells/AvatarCells.h"

#include "engine/loop/Task.h"
#include "screens/shop/store/StoreThumbnails.h"

void showAvatarThumbnail(UIListContent& cell, const std::shared_ptr<AvatarData>& avatar)
{
    // Both conditions must hold for the default picture: a Vrc avatar whose status is NotScaned
    // still goes to LoadThumbnail.
    if (avatar->GetAvatarType() != AvatarType::Vrc && avatar->status == AvatarStatus::NotScaned)
        cell.SetDefautThumbnail();
    else
        engine::forget(cell.LoadThumbnail(std::make_shared<shop::AvatarThumbnail>(avatar)));
}

void UIAvatarContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group,
                           bool showDisableBlock, std::function<void(UIAvatarContent*)> onClick,
                           ContentClick onContentClick)
{
    UIListContent::Init(app);
    Data = std::move(data);
    OnContentClickDelegate = std::move(onContentClick);
    // The checkmark starts from the toggle's present state, because the change handler is attached
    // only further down.
    EnableCheckmark(m_Toggle.checked());
    // A restricted avatar stays selectable: choosing it is how the user learns why it cannot be used.
    m_DisableBlock.setVisible(showDisableBlock && Data->restrict != AvatarRestrict::None);
    m_Toggle.setGroup(group);
    m_ValueChange = std::move(onClick);
    m_Toggle.onChanged([this](bool on) { OnTagValueChange(on); });
    showAvatarThumbnail(*this, Data);
}

void UIAvatarContent::OnTagValueChange(bool isOn)
{
    EnableCheckmark(isOn);
    if (m_ValueChange)
        m_ValueChange(this);
}

QCoro::Task<> UIAvatarContent::OnContentClick()
{
    if (OnContentClickDelegate)
        co_await OnContentClickDelegate(Data);
}

void UISubAvatarContent::Init(QuibixApp* app, QString memberId, QString avatarId, bool isFriend,
                              std::shared_ptr<IThumbnailData> thumnail,
                              std::function<void(UISubAvatarContent*)> onClick, ContentClick onContentClick)
{
    UIListContent::Init(app);
    MemberId = std::move(memberId);
    AvatarId = std::move(avatarId);
    IsFriend = isFriend;
    OnContentClickDelegate = std::move(onContentClick);
    m_ValueChange = std::move(onClick);
    EnableCheckmark(m_Toggle.checked());
    // No group: any number may be on at once; the owner keeps its own limit.
    m_Toggle.onChanged([this](bool on) { OnValueChange(on); });
    // The load is started but not awaited, so Init can return before the picture is there.
    engine::forget(LoadThumbnail(std::move(thumnail)));
}

void UISubAvatarContent::OnValueChange(bool isOn)
{
    EnableCheckmark(isOn);
    if (m_ValueChange)
        m_ValueChange(this);
}

QCoro::Task<> UISubAvatarContent::OnContentClick()
{
    if (OnContentClickDelegate)
        co_await OnContentClickDelegate(AvatarId);
}
