/*
 * Steps through the sprite list from a frame-loop handler, which captures the object and so is
 * removed in the destructor. While inactive the handler skips update, and index and timer stand
 * still.
 */
#include "app/ui/overlays/UISpinner.h"

#include "engine/loop/FrameLoop.h"

UISpinner::UISpinner(QObject* parent) : QObject(parent)
{
    if (engine::FrameLoop::hasCurrent())
        m_Update = engine::FrameLoop::current().addUpdate([this] {
            if (m_Active)
                update(engine::FrameLoop::current().deltaTime());
        });
}

UISpinner::~UISpinner()
{
    if (m_Update && engine::FrameLoop::hasCurrent())
        engine::FrameLoop::current().removeHandler(m_Update);
}

void UISpinner::setSprites(const QStringList& s)
{
    m_Sprites = s;
    m_Index = 0;
    emit spritesChanged();
    emit indexChanged();
}

void UISpinner::setActive(bool on)
{
    if (m_Active != on) {
        m_Active = on;
        emit activeChanged();
    }
}

void UISpinner::update(double deltaTime)
{
    if (m_Sprites.isEmpty())
        return;
    m_Timer += deltaTime;
    // At most one step a frame, and time beyond Speed is dropped: at 0.1 s with frames of 0.06 s,
    // the index moves every 0.12 s.
    if (m_Timer >= Speed) {
        m_Index = (m_Index + 1) % m_Sprites.size();
        m_Timer = 0.0;
        emit indexChanged();
    }
}
