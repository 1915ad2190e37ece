/*
 * Supplies a recycling list with pooled cells and turns a pull past its top into a refresh
 * request. acquire() takes a cell from the pool, or makes one when the pool is empty, and then has
 * the screen fill it; release() puts it back for another row. The pull control is driven by the
 * drag and position reports of the list, and a request goes out only once the drag has ended.
 */
#include "app/ui/lists/UILoopScrollRect.h"

#include "app/ui/lists/UIListContent.h"

#include <algorithm>
#include <cmath>

// ---- LoopListModel ----------------------------------------------------------------------

QVariant LoopListModel::data(const QModelIndex& index, int) const
{
    return index.isValid() ? QVariant(index.row()) : QVariant();
}

void LoopListModel::setTotalCount(int count)
{
    // A reset makes the view ask for its rows again even when the count is unchanged, as after a
    // change of contents.
    beginResetModel();
    m_Count = std::max(0, count);
    endResetModel();
}

// ---- pull to refresh ------------------------------------------------------------------------

PullRefreshControl::PullRefreshControl(QObject* parent) : QObject(parent) {}

void PullRefreshControl::showIcon(bool on)
{
    if (m_LoadingIconShown != on) {
        m_LoadingIconShown = on;
        emit changed();
    }
}

void PullRefreshControl::EndRefreshing()
{
    m_IsPulled = false;
    m_IsRefreshing = false;
    showIcon(false);
    emit changed();
}

void PullRefreshControl::OnBeginDrag()
{
    m_IsDragging = true;
}

void PullRefreshControl::OnEndDrag()
{
    m_IsDragging = false;
}

// With the start at 0 and 120 required, a drag to -130 marks the list pulled and shows the icon.
// After OnEndDrag(), a report of -125 sends the request; further reports send no second one while
// refreshing. OnEndDrag() itself sends nothing, so a report must follow it.
void PullRefreshControl::OnValueChanged(double contentY)
{
    if (!m_HasStart) {
        m_InitialPosition = contentY;
        m_HasStart = true;
    }
    // How far the list is pulled down past its start.
    const double distance = m_InitialPosition - contentY;
    if (distance < 0)
        return;
    // Back within one unit of the start, refreshing ends even without EndRefreshing(), and
    // holding() turns false.
    if (m_IsRefreshing && std::abs(distance) < 1) {
        m_IsRefreshing = false;
        emit changed();
    }
    if (m_IsPulled && m_IsDragging)
        return;
    if (distance < m_PullDistanceRequiredRefresh)
        return;
    if (m_IsDragging) {
        m_IsPulled = true;
        showIcon(true);
    }
    if (m_IsPulled && !m_IsDragging && !m_IsRefreshing) {
        // Set before the request, so a listener that calls EndRefreshing() at once has the last
        // word.
        m_IsRefreshing = true;
        emit changed();
        requestRefresh();
    }
}

int UIPullRefresh::addRefreshListener(std::function<void()> listener)
{
    m_OnRefresh.push_back(std::move(listener));
    return static_cast<int>(m_OnRefresh.size());
}

void UIPullRefresh::requestRefresh()
{
    // Iterates over a copy, so a listener may add another one; that one first runs at the next
    // request.
    const auto listeners = m_OnRefresh;
    for (const auto& l : listeners)
        l();
}

void UIPullRefreshLoopScroll::requestRefresh()
{
    if (OnRefresh)
        OnRefresh(this);
}

// ---- UILoopScrollRect -----------------------------------------------------------------------

UILoopScrollRect::UILoopScrollRect(std::function<QObject*()> cellTemplate, bool withPullRefresh, QObject* parent)
    : QObject(parent), m_Template(std::move(cellTemplate)),
      m_PullRefresh(withPullRefresh ? std::make_unique<UIPullRefreshLoopScroll>() : nullptr)
{}

UILoopScrollRect::~UILoopScrollRect() = default;

void UILoopScrollRect::Init(const QString& tag, GetObject_ getObj, ReturnObject_ returnObj, ProvideData_ provideData)
{
    Tag = tag;
    getObjEvt = std::move(getObj);
    returnObjEvt = std::move(returnObj);
    provideDataEvt = std::move(provideData);
}

QObject* UILoopScrollRect::GetObject(int index)
{
    QObject* cell = nullptr;
    if (!pool.empty()) {
        cell = pool.back();
        pool.pop_back();
    } else {
        cell = m_Template();
        // Without a parent, the QML engine could take ownership of a cell returned by acquire()
        // and collect it.
        cell->setParent(this);
        m_Made.push_back(cell);
    }
    if (auto* ui = qobject_cast<UIBase*>(cell))
        ui->setEnabled(true);
    if (getObjEvt)
        getObjEvt(cell, index);
    return cell;
}

void UILoopScrollRect::ReturnObject(QObject* cell)
{
    // A cell pooled twice would later be handed to two rows at once.
    if (!cell || std::find(pool.begin(), pool.end(), cell) != pool.end())
        return;
    if (returnObjEvt)
        returnObjEvt(cell);
    // Comes after the screen's callback, so loads started there are dropped too and cannot land in
    // the cell's next row.
    if (auto* content = qobject_cast<UIListContent*>(cell))
        content->ForgetPendingLoads();
    if (auto* ui = qobject_cast<UIBase*>(cell))
        ui->setEnabled(false);
    pool.push_back(cell);
}

void UILoopScrollRect::ProvideData(QObject* cell, int index)
{
    if (provideDataEvt)
        provideDataEvt(cell, index, Tag);
}

QObject* UILoopScrollRect::acquire(int index)
{
    QObject* cell = GetObject(index);
    ProvideData(cell, index);
    return cell;
}

void UILoopScrollRect::release(QObject* cell)
{
    ReturnObject(cell);
}

void UILoopScrollRect::SetPullRefresh(std::function<void(UIPullRefreshLoopScroll*)> callback)
{
    // A list built without a pull control ignores the callback.
    if (m_PullRefresh)
        m_PullRefresh->OnRefresh = std::move(callback);
}

void UILoopScrollRect::EndPullRefreshing()
{
    if (m_PullRefresh)
        m_PullRefresh->EndRefreshing();
}
