/*
 * Sorts the coupons that are no longer valid into two lists and shows each on a page of a
 * horizontal pager. Refresh fetches the coupons, fills m_Pages and creates one looping list per
 * key; the lists then ask ProvideData for cells, which looks the coupon up in m_Pages by key and
 * index. The chips and the pager drive each other: a chip switched on snaps the pager to its page,
 * and a released swipe switches on the chip.
 */
#include "screens/shop/coupons/UICouponHistoryPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shop/coupons/CouponCells.h"

UICouponHistoryPanel::UICouponHistoryPanel(QObject* parent) : UIAnimatedPanel(parent) {}

UICouponHistoryPanel::~UICouponHistoryPanel()
{
    // There is no app before Init, and so no listener to remove. The listener captures this panel
    // and must not outlive it.
    if (app())
        app()->userCouponNeedUpdateEvent.remove(m_CouponListener);
}

void UICouponHistoryPanel::Init(QuibixApp* app)
{
    UIAnimatedPanel::Init(app);
    m_IsUsedTag.setText(TextConst::CouponHistory_Used());
    m_IsExpireTag.setText(TextConst::CouponHistory_Expired());
    m_IsUsedTag.setGroup(&m_Tabs);
    m_IsExpireTag.setGroup(&m_Tabs);
    m_IsUsedTag.onChanged(
        [this](bool on) { OnTagChanged(m_IsUsedTabKey, FirebaseConst::Value_CouponHistoryPanel_Used, on); });
    m_IsExpireTag.onChanged(
        [this](bool on) { OnTagChanged(m_IsExpireTabKey, FirebaseConst::Value_CouponHistoryPanel_Expired, on); });
    m_HorizontalScroll.toggleGroup = &m_Tabs;
    m_HorizontalScroll.pageTemplate.cell = [this] { return static_cast<QObject*>(new UICouponContent(this)); };
    m_HorizontalScroll.pageTemplate.pullRefresh = true;
    m_HorizontalScroll.OnRefresh_Loop = [this](UIPullRefreshLoopScroll*) { engine::forget(OnPullRefresh()); };
    // Goes through the chip instead of the pager, so that a swipe ends in OnTagChanged just as a
    // tap does.
    m_HorizontalScroll.onRelease.add([this](const QString& key) {
        if (key == m_IsUsedTabKey)
            m_IsUsedTag.setChecked(true);
        else if (key == m_IsExpireTabKey)
            m_IsExpireTag.setChecked(true);
    });
    m_CouponListener = app->userCouponNeedUpdateEvent.add([this] { OnDataUpdated(); });
}

QString UICouponHistoryPanel::PanelTitle() const
{
    return TextConst::Title_UICouponHistoryPanel();
}

void UICouponHistoryPanel::OnOpen(const UIParams&)
{
    // A chip that is already on would report no change, so its handler is called directly to snap
    // to the page and log the visit.
    if (m_IsUsedTag.checked())
        OnTagChanged(m_IsUsedTabKey, FirebaseConst::Value_CouponHistoryPanel_Used, true);
    else
        m_IsUsedTag.setChecked(true);
}

void UICouponHistoryPanel::OnTagChanged(const QString& key, const QString& logValue, bool on)
{
    // The chip's look follows its toggle.
    if (!on)
        return;
    m_HorizontalScroll.SnapToKey(key);
    FirebaseManager::LogEvent(FirebaseConst::Event_CouponHistoryPanel_Click, FirebaseConst::Paremeter_Content,
                              logValue);
}

QCoro::Task<> UICouponHistoryPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    co_await user.UpdateCoupons();
    // The lists go before the data they read from, with a frame in between; only then is m_Pages
    // cleared and refilled.
    m_HorizontalScroll.DestroyContents();
    co_await app()->loop().nextFrame(this);
    m_Pages.clear();
    // Used takes precedence: a coupon that is both used and past its end is listed only on the
    // used page.
    for (const CouponData& coupon : user.InvalidCoupons())
        m_Pages[coupon.IsUsed() ? m_IsUsedTabKey : m_IsExpireTabKey].push_back(coupon);
    for (const QString& key : {m_IsUsedTabKey, m_IsExpireTabKey}) {
        UINestedVerticalLoopScroll* page = m_HorizontalScroll.CreateContentLoopElememt(key);
        page->BackgroundText(m_Pages[key].empty() ? TextConst::CouponHistory_Empty() : QString(),
                             key == m_IsUsedTabKey ? TextConst::CouponHistory_EmptyUsedLine()
                                                   : TextConst::CouponHistory_EmptyExpiredLine());
        page->list()->Init(key, {}, {},
                           [this](QObject* cell, int index, const QString& tag) { ProvideData(cell, index, tag); });
        // Set after the provider and the data are in place, since the count decides which indexes
        // the list may ask for. A page without coupons gets 0 and shows its background text.
        page->list()->model()->setTotalCount(int(m_Pages[key].size()));
    }
    co_await app()->loop().nextFrame(this);
}

const std::vector<CouponData>& UICouponHistoryPanel::Coupons(const QString& key) const
{
    // Gives an unknown key something to refer to, as the method returns a reference.
    static const std::vector<CouponData> none;
    const auto it = m_Pages.find(key);
    return it == m_Pages.end() ? none : it->second;
}

void UICouponHistoryPanel::ProvideData(QObject* cell, int index, const QString& key)
{
    auto* content = qobject_cast<UICouponContent*>(cell);
    const auto& coupons = Coupons(key);
    // An index that no longer fits the current data leaves the cell untouched.
    if (!content || index < 0 || index >= int(coupons.size()))
        return;
    content->Init(app(), coupons[std::size_t(index)], [this](UICouponContent* c) {
        app()->openPanel(UIPanelType::UICouponDetailPanel, false, {std::any(c->Data), std::any(false)});
        FirebaseManager::LogEvent(FirebaseConst::Event_CouponHistoryPanel_Click, FirebaseConst::Paremeter_Content,
                                  FirebaseConst::Value_CouponHistoryPanel_CheckDetail);
    });
}

QCoro::Task<> UICouponHistoryPanel::OnPullRefresh()
{
    // Marks the data as stale first, so that Resume has a reason to load it again.
    m_NeedRefresh = true;
    co_await Resume({});
}
