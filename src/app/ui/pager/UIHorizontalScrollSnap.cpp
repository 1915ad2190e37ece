/*
 * Keeps a row of pages and the x of the content that carries them, which rests at minus cellIndex
 * page widths. A drag shifts that x directly; its release picks a page, raises onRelease and
 * starts an animation that the frame loop advances through lerpStep. With wrapAround on, the end
 * of the animation also moves a page from one end of the row to the other. cellIndex is the place
 * in the row and is corrected by that move, while actualIndex runs on uncorrected and is folded
 * back into range by CurrentIndex.
 */
#include "app/ui/pager/UIHorizontalScrollSnap.h"

#include "app/AppLogger.h"
#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <utility>

// ---- pages ------------------------------------------------------------------------------

UINestedVerticalScroll::UINestedVerticalScroll(const QString& key, bool withBackgroundText, bool withPullRefresh,
                                               QObject* parent)
    : QObject(parent), m_Key(key), m_HasText(withBackgroundText),
      m_Pull(withPullRefresh ? std::make_unique<UIPullRefresh>() : nullptr)
{}

void UINestedVerticalScroll::BackgroundText(const QString& text, const QString& line)
{
    if (!m_HasText) {
        AppLogger::LogError(QStringLiteral("[UIHorizontalScrollSnap] BackgroundText not set in editor."));
        return;
    }
    m_Text = text;
    m_Line = text.isEmpty() ? QString() : line;
    emit changed();
}

// The base gets no pull control, because a recycling page's control belongs to its list.
// PullRefresh() is not virtual, so the pointer's static type decides which of the two is returned.
UINestedVerticalLoopScroll::UINestedVerticalLoopScroll(const QString& key, std::function<QObject*()> cellTemplate,
                                                       bool withBackgroundText, bool withPullRefresh, QObject* parent)
    : UINestedVerticalScroll(key, withBackgroundText, false, parent), m_List(std::move(cellTemplate), withPullRefresh)
{}

// ---- the pager ----------------------------------------------------------------------------

UIHorizontalScrollSnap::UIHorizontalScrollSnap(QObject* parent) : QObject(parent)
{
    actualIndex = cellIndex = startingIndex;
    if (engine::FrameLoop::hasCurrent())
        m_LateUpdate = engine::FrameLoop::current().addUpdate([this] { lerpStep(); });
}

UIHorizontalScrollSnap::~UIHorizontalScrollSnap()
{
    if (m_LateUpdate && engine::FrameLoop::hasCurrent())
        engine::FrameLoop::current().removeHandler(m_LateUpdate);
    DestroyContents();
}

QList<QObject*> UIHorizontalScrollSnap::pages() const
{
    QList<QObject*> out;
    for (UINestedVerticalScroll* p : m_Order)
        out << p;
    return out;
}

// Goes by the place in the row, so it follows wrapping; keyOf goes by the order of creation, which
// wrapping leaves alone.
QString UIHorizontalScrollSnap::keyAt(int place) const
{
    return place >= 0 && place < LayoutElementCount() ? m_Order[place]->key() : QString();
}

void UIHorizontalScrollSnap::setCellSize(double width, double height)
{
    // The width is a divisor in CalculateScrollingAmount, so a size that is not positive is
    // ignored and the last good one stays.
    if (width <= 0 || height <= 0)
        return;
    cellSize = {width, height};
    setContentX(-cellSize.width() * cellIndex);
}

void UIHorizontalScrollSnap::setContentX(double x)
{
    if (m_ContentX != x) {
        m_ContentX = x;
        emit moved();
    }
}

int UIHorizontalScrollSnap::CurrentIndex() const
{
    const int n = LayoutElementCount();
    // C++ keeps the sign of the dividend in %, hence the added n: with 3 pages, -1 gives 2 and 4
    // gives 1.
    return n == 0 ? 0 : ((actualIndex % n) + n) % n;
}

QString UIHorizontalScrollSnap::keyOf(int index) const
{
    auto it = m_DContentKey.find(index);
    return it == m_DContentKey.end() ? QString() : it->second;
}

QString UIHorizontalScrollSnap::CurrentTab() const
{
    return LayoutElementCount() == 0 ? QString() : keyOf(CurrentIndex());
}

// Takes ownership of the page and files it under the next index. A key used twice would leave only
// the later page reachable by key.
UINestedVerticalScroll* UIHorizontalScrollSnap::add(UINestedVerticalScroll* page)
{
    page->setParent(this);
    m_Order.push_back(page);
    const int index = LayoutElementCount() - 1;
    m_DContentKey[index] = page->key();
    m_DContentScroll[page->key()] = page;
    // cellIndex took startingIndex in the constructor, before an owner could change it. The pager
    // therefore moves once the starting page exists: with startingIndex 2, when the third page is
    // added.
    emit pagesChanged();
    if (index == startingIndex && startingIndex != cellIndex)
        MoveToIndex(startingIndex);
    return page;
}

UINestedVerticalScroll* UIHorizontalScrollSnap::CreateContentElememt(const QString& key)
{
    auto* page = new UINestedVerticalScroll(key, pageTemplate.backgroundText, pageTemplate.pullRefresh);
    // The listener is attached only here, so OnRefresh must be set before the pages are created.
    // The same holds for OnRefresh_Loop.
    if (page->PullRefresh() && OnRefresh)
        page->PullRefresh()->addRefreshListener(OnRefresh);
    return add(page);
}

UINestedVerticalLoopScroll* UIHorizontalScrollSnap::CreateContentLoopElememt(const QString& key)
{
    auto* page =
        new UINestedVerticalLoopScroll(key, pageTemplate.cell, pageTemplate.backgroundText, pageTemplate.pullRefresh);
    if (page->PullRefresh() && OnRefresh_Loop)
        page->PullRefresh()->OnRefresh = OnRefresh_Loop;
    add(page);
    return page;
}

bool UIHorizontalScrollSnap::ContentElementExist(const QString& key) const
{
    return m_DContentScroll.count(key) > 0;
}

UINestedVerticalScroll* UIHorizontalScrollSnap::GetContentElement(const QString& key) const
{
    auto it = m_DContentScroll.find(key);
    if (it == m_DContentScroll.end()) {
        AppLogger::LogError(QStringLiteral("[UIHorizontalScrollSnap] Can't find element. key: ") + key);
        return nullptr;
    }
    return it->second;
}

UINestedVerticalLoopScroll* UIHorizontalScrollSnap::GetContentLoopElement(const QString& key) const
{
    // Null for an unknown key, which is also logged, and for a plain page.
    return qobject_cast<UINestedVerticalLoopScroll*>(GetContentElement(key));
}

int UIHorizontalScrollSnap::GetIndexByKey(const QString& key) const
{
    for (const auto& [index, k] : m_DContentKey)
        if (k == key)
            return index;
    // An unknown key also gives 0, so MoveToKey and SnapToKey check that the key exists first.
    return 0;
}

int UIHorizontalScrollSnap::CalculateMaxIndex() const
{
    // The viewport holds one page.
    return LayoutElementCount() - 1;
}

// Jumps without animation and ends one that is running, without raising onLerpComplete. An index
// out of range keeps the current page, but onRelease is still raised and the content realigned.
void UIHorizontalScrollSnap::MoveToIndex(int index)
{
    if (index >= 0 && index <= CalculateMaxIndex()) {
        actualIndex += index - cellIndex;
        cellIndex = index;
    }
    if (!m_DContentKey.empty()) {
        onRelease.raise(keyOf(cellIndex));
        m_IsLerping = false;
        setContentX(-cellSize.width() * cellIndex);
    }
}

void UIHorizontalScrollSnap::MoveToKey(const QString& key)
{
    if (ContentElementExist(key))
        MoveToIndex(GetIndexByKey(key));
}

void UIHorizontalScrollSnap::SnapToKey(const QString& key)
{
    if (ContentElementExist(key))
        SnapToIndex(GetIndexByKey(key));
}

void UIHorizontalScrollSnap::SnapToIndex(int index)
{
    // Wrapping leaves the index unclamped, as the row is rearranged when the animation ends.
    // Otherwise it is clamped; the inner max keeps the upper bound at 0 when there are no pages
    // and the maximum index is -1.
    if (CalculateMaxIndex() > 0 && wrapAround) {
        m_WrapListening = true;
    } else {
        index = std::clamp(index, 0, std::max(0, CalculateMaxIndex()));
    }
    actualIndex += index - cellIndex;
    cellIndex = index;
    onRelease.raise(keyOf(cellIndex));
    startLerp();
}

void UIHorizontalScrollSnap::startLerp()
{
    releasedPosition = m_ContentX;
    targetPosition = -cellSize.width() * cellIndex;
    lerpStartedAt = engine::FrameLoop::hasCurrent() ? engine::FrameLoop::current().time() : 0.0;
    m_IsLerping = true;
    emit moved();
}

void UIHorizontalScrollSnap::lerpStep()
{
    if (!m_IsLerping)
        return;
    const double now = engine::FrameLoop::current().time();
    // Linear in time and capped at 1, so the last step lands on the target. Over 200 ms from 0 to
    // -390, the content stands at -97.5 after 50 ms.
    const double t = std::clamp((now - lerpStartedAt) * 1000.0 / lerpTimeMilliSeconds, 0.0, 1.0);
    setContentX(releasedPosition + t * (targetPosition - releasedPosition));
    if (std::abs(m_ContentX - targetPosition) < 0.001) {
        // Cleared before the event, so that a listener already finds the pager at rest.
        m_IsLerping = false;
        emit moved();
        onLerpComplete.raise();
        if (m_WrapListening) {
            m_WrapListening = false;
            WrapElementAround();
        }
    }
}

void UIHorizontalScrollSnap::WrapElementAround()
{
    if (m_Order.empty())
        return;
    // Row and content shift by one page together, so the picture stays still. With 3 pages of 390
    // and cellIndex 2 at x -780, the first page goes to the end, cellIndex becomes 1 and x becomes
    // -390.
    if (cellIndex <= 0) {
        std::rotate(m_Order.rbegin(), m_Order.rbegin() + 1, m_Order.rend());
        cellIndex += 1;
        setContentX(m_ContentX - cellSize.width());
    } else if (cellIndex >= CalculateMaxIndex()) {
        std::rotate(m_Order.begin(), m_Order.begin() + 1, m_Order.end());
        cellIndex -= 1;
        setContentX(m_ContentX + cellSize.width());
    }
    emit pagesChanged();
}

void UIHorizontalScrollSnap::OnBeginDrag(double pressX)
{
    m_PressX = pressX;
    indexChangeTriggered = false;
}

void UIHorizontalScrollSnap::OnDrag(double dx)
{
    if (m_IsLerping)
        return; // the pager takes no input while it animates
    const double frameMs = engine::FrameLoop::hasCurrent() ? engine::FrameLoop::current().deltaTime() * 1000.0 : 0.0;
    // Speed in layout units per millisecond: 20 units in a 16 ms frame is 1.25, over the default
    // of 1. The flag holds until release, even if the finger slows down.
    if (frameMs > 0 && std::abs(dx) / frameMs > triggerAcceleration)
        indexChangeTriggered = true;
    setContentX(m_ContentX + dx);
}

int UIHorizontalScrollSnap::CalculateScrollingAmount() const
{
    const double offset = std::abs(m_ContentX + cellSize.width() * cellIndex) / cellSize.width();
    const int whole = static_cast<int>(std::floor(offset));
    // Less than a full page counts as one step. Beyond that, the rest must exceed triggerPercent:
    // at 5, an offset of 1.10 pages gives 2 steps and 1.03 gives 1.
    if (whole == 0)
        return 1;
    return (offset - whole) * 100.0 > triggerPercent ? whole + 1 : whole;
}

void UIHorizontalScrollSnap::OnEndDrag(double releaseX)
{
    if (m_IsLerping)
        return;
    const double moved = std::abs(m_ContentX + cellSize.width() * cellIndex);
    // A fast flick is enough at any distance; a slow drag must pass triggerPercent of the width,
    // 19.5 for 390 at 5. Otherwise the content glides back and onRelease is not raised.
    const bool change = indexChangeTriggered || moved > cellSize.width() * triggerPercent / 100.0;
    indexChangeTriggered = false;
    if (!change) {
        startLerp();
        return;
    }
    // A finger released left of where it pressed goes on to the next page.
    const int step = m_PressX - releaseX > 0 ? 1 : -1;
    SnapToIndex(cellIndex + step * CalculateScrollingAmount());
}

void UIHorizontalScrollSnap::DestroyContents()
{
    // The pages outlive the signal, so that the layout lets go of them before they go.
    const std::vector<UINestedVerticalScroll*> old = std::exchange(m_Order, {});
    m_DContentKey.clear();
    m_DContentScroll.clear();
    emit pagesChanged();
    for (UINestedVerticalScroll* p : old)
        delete p;
}
