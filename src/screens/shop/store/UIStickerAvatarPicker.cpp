#include "screens/shop/store/UIStickerAvatarPicker.h"

#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/Task.h"
#include "screens/avatar/cells/AvatarCells.h"

// ---- cell -----------------------------------------------------------------------------------

void UIStickerAvatarPickerContent::Init(QuibixApp* app, std::shared_ptr<AvatarData> data, ToggleGroupState* group,
                                        bool isBlock, std::function<void(UIStickerAvatarPickerContent*)> onClick,
                                        AvatarChoice onContentClick)
{
    UIListContent::Init(app);
    Data = std::move(data);
    OnContentClickDelegate = std::move(onContentClick);
    EnableCheckmark(m_Toggle.checked());
    m_DisableBlock.setVisible(isBlock);
    m_Toggle.setInteractable(!isBlock);
    m_Toggle.setGroup(group);
    m_ValueChange = std::move(onClick);
    m_Toggle.onChanged([this](bool on) { OnTagValueChange(on); });
    showAvatarThumbnail(*this, Data);
}

void UIStickerAvatarPickerContent::OnTagValueChange(bool isOn)
{
    EnableCheckmark(isOn);
    if (m_ValueChange)
        m_ValueChange(this);
}

void UIStickerAvatarPickerContent::SetTagValueChangeWithoutNotify(bool isOn)
{
    EnableCheckmark(isOn);
}

QCoro::Task<> UIStickerAvatarPickerContent::OnContentClick()
{
    if (OnContentClickDelegate)
        co_await OnContentClickDelegate(Data);
}

// ---- sheet ----------------------------------------------------------------------------------

UIStickerAvatarPicker::UIStickerAvatarPicker(QObject* parent) : UIAnimatedComponent(parent)
{
    m_CloseBtns.push_back(&m_CloseBtn);
}

void UIStickerAvatarPicker::Init(QuibixApp* app, AvatarChoice onAvatarClick, std::function<void()> onCloseClick,
                                 AvatarChoice onConfirm)
{
    UIAnimatedComponent::Init(app);
    OnCloseDelegate = std::move(onCloseClick);
    if (OnCloseDelegate) {
        // The sheet base closes on this button; the caller hears of it as well.
        m_CloseBtn.onClick([this] {
            OnCloseDelegate();
            Close();
        });
    }
    OnContentClickDelegate = std::move(onAvatarClick);
    OnConfirmDelegate = std::move(onConfirm);
    m_ConfirmBtn.setVisible(static_cast<bool>(OnConfirmDelegate));
    if (OnConfirmDelegate)
        m_ConfirmBtn.onClick([this] { OnConfirmClick(); });
    m_Title.setText(TextConst::StickerAvatarPicker_Title());
    m_Description.setText(TextConst::StickerAvatarPicker_Description());
    m_ConfirmBtn.setText(TextConst::Dialog_Default_Confirm());
}

QCoro::Task<> UIStickerAvatarPicker::Refresh(UIParams uiParams)
{
    m_AvatarContents.clear();
    emit cellsChanged();
    co_await app()->loop().nextFrame(this);
    const auto entries =
        uiParam<std::vector<StickerAvatarPickerData>>(uiParams, 0).value_or(std::vector<StickerAvatarPickerData>{});
    const QString mainId = app()->UserData().MainMenuAvatarId();
    UIStickerAvatarPickerContent* remembered = nullptr;
    for (const StickerAvatarPickerData& entry : entries) {
        if (!entry.avatarData)
            continue;
        auto cell = std::make_unique<UIStickerAvatarPickerContent>(this);
        cell->setObjectName(entry.avatarData->id);
        cell->setEnabled(true);
        cell->Init(
            app(), entry.avatarData, &m_AvatarContentToggleGroup, entry.isBlock,
            [this](UIStickerAvatarPickerContent* c) { onCellChanged(c); }, OnContentClickDelegate);
        if (entry.avatarData->id == mainId)
            remembered = cell.get();
        m_AvatarContents.push_back(std::move(cell));
    }
    if (remembered) {
        remembered->ContentToggle()->setCheckedWithoutNotify(true);
        remembered->SetTagValueChangeWithoutNotify(true);
    }
    emit cellsChanged();
}

void UIStickerAvatarPicker::OnOpen(const UIParams& uiParams)
{
    QString id = uiParam<QString>(uiParams, 0).value_or(QString());
    if (id.isEmpty())
        id = app()->UserData().MainMenuAvatarId();
    for (const auto& cell : m_AvatarContents)
        if (cell->Data->id == id)
            cell->ContentToggle()->setChecked(true);
}

QList<QObject*> UIStickerAvatarPicker::cells() const
{
    return cellObjects(m_AvatarContents);
}

void UIStickerAvatarPicker::onCellChanged(UIStickerAvatarPickerContent* cell)
{
    if (cell->ContentToggle()->checked())
        engine::forget(choose(cell));
}

QCoro::Task<> UIStickerAvatarPicker::choose(UIStickerAvatarPickerContent* cell)
{
    setInteractable(false);
    m_TempAvatarData = cell->Data;
    co_await cell->OnClick(); // reports a failing callback itself
    setInteractable(true);
}

void UIStickerAvatarPicker::OnConfirmClick()
{
    if (OnConfirmDelegate && m_TempAvatarData)
        engine::forget(OnConfirmDelegate(m_TempAvatarData));
    Close();
}
