/*
 * Moves a row of pages with the finger and works out the page from the content's x. Dragging
 * raises onPageChange as the page changes; the release picks the final page, tells dotUpdate and
 * runs a tween to it. The tween is registered under the controller itself, so a new drag or the
 * destructor can stop it.
 */
#include "app/ui/pager/UITipPageViewController.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Tween.h"

#include <algorithm>
#include <cmath>

UITipPageViewController::UITipPageViewController(QObject* parent) : QObject(parent) {}

UITipPageViewController::~UITipPageViewController()
{
    if (engine::FrameLoop::hasCurrent())
        engine::FrameLoop::current().tweens().kill(this);
}

void UITipPageViewController::setGrid(double pageWidth, int pageCount)
{
    // The width is a divisor and the count bounds a clamp, so neither may fall to zero.
    if (pageWidth > 0)
        m_PageWidth = pageWidth;
    m_PageCount = std::max(1, pageCount);
}

void UITipPageViewController::setContentX(double x)
{
    if (m_ContentX != x) {
        m_ContentX = x;
        emit moved();
    }
}

void UITipPageViewController::InitTipPage()
{
    CurrentObjIndex = 0;
    m_Target = 0.0;
    onPageChange.raise(0);
    if (dotUpdate)
        dotUpdate(0);
    setContentX(0.0);
    // currentIndex shares this signal, and setContentX is silent when x was already 0.
    emit moved();
}

int UITipPageViewController::pageUnderFinger() const
{
    // The content moves left as the pages go on: its x is minus the distance travelled.
    const int page = static_cast<int>(std::trunc(-m_ContentX / m_PageWidth));
    return std::clamp(page, 0, m_PageCount - 1);
}

void UITipPageViewController::OnBeginDrag()
{
    if (engine::FrameLoop::hasCurrent())
        engine::FrameLoop::current().tweens().kill(this);
}

void UITipPageViewController::OnDrag(double dx)
{
    setContentX(m_ContentX + dx);
    const int page = pageUnderFinger();
    if (page != CurrentObjIndex) {
        CurrentObjIndex = page;
        onPageChange.raise(page);
        emit moved();
    }
}

void UITipPageViewController::OnEndDrag()
{
    CurrentObjIndex = pageUnderFinger();
    // How far the content stands from the chosen page's rest position. At width 300, x -90 stays
    // on page 0, while x -110 passes the third and goes to page 1. Pulled beyond the first or last
    // page, the clamp keeps that page.
    const double offset = m_ContentX + m_PageWidth * CurrentObjIndex;
    if (std::abs(offset) > m_PageWidth / 3.0)
        CurrentObjIndex = std::clamp(CurrentObjIndex + (offset > 0 ? -1 : 1), 0, m_PageCount - 1);
    m_Target = -m_PageWidth * CurrentObjIndex;
    if (engine::FrameLoop::hasCurrent()) {
        auto& tweens = engine::FrameLoop::current().tweens();
        tweens.kill(this);
        const double from = m_ContentX, to = m_Target;
        // Nobody waits for the snap: a new drag stops it where the content stands.
        (void)tweens.run(
            this, SnapSeconds, [this, from, to](double t) { setContentX(from + (to - from) * t); },
            engine::Ease::OutQuad);
    } else {
        setContentX(m_Target);
    }
    if (dotUpdate)
        dotUpdate(CurrentObjIndex);
    emit moved();
}
