/*
 * Lists the sets of one store category and passes a tapped set on to the shared set selection.
 * Refresh takes over the category and channel, OnOpen then sets the title and the row count from
 * them, and the list asks ProvideData for the content of its cells.
 */
#include "screens/shop/store/UIStickerIpStoreGroupPanel.h"

#include "app/QuibixApp.h"
#include "engine/loop/FrameLoop.h"
#include "screens/shop/store/StoreCells.h"

UIStickerIpStoreGroupPanel::UIStickerIpStoreGroupPanel(QObject* parent)
    : UIAnimatedPanel(parent),
      m_List([this] { return static_cast<QObject*>(new UIStickerIpContent(this)); }, false, this), m_Selection(this)
{}

void UIStickerIpStoreGroupPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_Selection.Init(app);
}

QCoro::Task<> UIStickerIpStoreGroupPanel::Refresh(UIParams uiParams)
{
    // Coming back without parameters keeps the category shown.
    if (!uiParams.empty()) {
        m_CurrentCategoryData = uiParam<IPStoreCategoryData>(uiParams, 0);
        // A missing type leaves the channel as it was.
        stickerType = uiParam<StickerType>(uiParams, 1).value_or(stickerType);
    }
    co_await app()->loop().nextFrame(this);
}

void UIStickerIpStoreGroupPanel::OnOpen(const UIParams&)
{
    // Without a category the list is emptied, so no rows of an earlier one stay behind.
    if (!m_CurrentCategoryData) {
        m_PanelTitle.setText({});
        m_List.model()->setTotalCount(0);
        return;
    }
    m_PanelTitle.setText(m_CurrentCategoryData->GetTitle(true, app()->GetLocale()));
    m_List.Init(
        m_CurrentCategoryData->categoryNameEn, nullptr,
        [](QObject* c) {
            if (auto* card = qobject_cast<UIStickerIpContent*>(c))
                card->ClearContent();
        },
        [this](QObject* cell, int index, const QString& tag) { ProvideData(cell, index, tag); });
    // Going through zero changes the count even when the new category has as many sets as the
    // last: 8, 0, 8 instead of 8, 8. A category without a set list ends at zero.
    m_List.model()->setTotalCount(0);
    m_List.model()->setTotalCount(m_CurrentCategoryData->sGroups ? int(m_CurrentCategoryData->sGroups->size()) : 0);
}

void UIStickerIpStoreGroupPanel::ProvideData(QObject* cell, int index, const QString& tag)
{
    if (!m_CurrentCategoryData || !m_CurrentCategoryData->sGroups)
        return;
    const auto& sets = *m_CurrentCategoryData->sGroups;
    auto* card = qobject_cast<UIStickerIpContent*>(cell);
    // Guards the access below against a cell of another type and an index past the end of the
    // current sets.
    if (!card || index >= int(sets.size()))
        return;
    card->setEnabled(true);
    card->Init(
        app(), sets[std::size_t(index)],
        [this](QString id, bool coupon) { return OnContentClick(std::move(id), coupon); }, tag);
}

QCoro::Task<> UIStickerIpStoreGroupPanel::OnContentClick(QString sGroupId, bool isCoupon)
{
    // Taps are ignored while the panel is still initializing.
    if (m_IsInitializing)
        co_return;
    co_await m_Selection.Select(std::move(sGroupId), isCoupon, stickerType,
                                {.tab = IPStoreTabs::None, .logSelect = false});
}
