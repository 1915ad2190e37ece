#pragma once
// Panels of the frame journey: a plain one with a long list, a sliding one with the language
// choice, and one from below with a pager of two lists. They use the frame as a screen would.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"

class PanelCatalog;

namespace journey {

/// One row: a picture tile and a name.
class RowCell : public UIListContent {
    Q_OBJECT
    UI_CONTROL(LabelState, m_Name)
    UI_CONTROL(LabelState, m_Detail)
public:
    using UIListContent::UIListContent;
};

class UICouponPanel : public UIPanel {
    Q_OBJECT
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ButtonState, m_PagerBtn)
    Q_PROPERTY(UILoopScrollRect* list READ list CONSTANT)
public:
    static constexpr int Rows = 200;
    UICouponPanel();
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    UILoopScrollRect* list() { return &m_List; }

    int refreshRequests = 0;
    int longPresses = 0;
    int lastTapCount = 0;

private:
    UILoopScrollRect m_List;
};

class UISettingPanel : public UIAnimatedPanel {
    Q_OBJECT
    UI_CONTROL(ButtonState, m_LanguageBtn)
    UI_CONTROL(LabelState, m_LanguageValue)
    UI_CONTROL(ButtonState, m_HomeBtn)
public:
    UISettingPanel();
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams&) override;
    void OnClose() override {}

private:
    QStringList languages() const;
};

class UIGalleryPanel : public UIAnimatedPanel {
    Q_OBJECT
    UI_CONTROL(ToggleState, m_PhotoTab)
    UI_CONTROL(ToggleState, m_VideoTab)
    Q_PROPERTY(UIHorizontalScrollSnap* pager READ pager CONSTANT)
public:
    UIGalleryPanel();
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    void OnOpen(const UIParams&) override {}
    void OnClose() override {}
    UIHorizontalScrollSnap* pager() { return &m_Pager; }

private:
    ToggleGroupState m_Tabs;
    UIHorizontalScrollSnap m_Pager;
};

/// Adds the three panels with their layouts.
void addPanels(PanelCatalog& catalog);

} // namespace journey
