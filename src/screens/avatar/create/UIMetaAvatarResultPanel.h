#pragma once
// The page of a selfie avatar whose production failed: take a new selfie for the same avatar,
// or, once the server says this avatar failed too often, write to support.
#include "app/ui/UIAnimatedPanel.h"

#include <memory>

class MetaAvatarData;
class TempCreateMetaAvatarData;

class UIMetaAvatarResultPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_TryAgainBtn)
    UI_CONTROL(LabelState, m_Heading)
    UI_CONTROL(LabelState, m_Description)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    void Dispose() override;
    QString PanelTitle() const override;
    /// [the avatar]; the reading of its state runs on without being awaited.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}

    void OnClick_TryAgain();
    bool reachedFailureLimit() const { return mReachedFailureLimit; }

private:
    /// The opening's asynchronous part: the avatar re-read when asked, then its record.
    QCoro::Task<> prepare(UIParams uiParams);
    std::shared_ptr<MetaAvatarData> mMetaData;
    bool mReachedFailureLimit = false;
    std::shared_ptr<TempCreateMetaAvatarData> mTempCreateData;
    bool mCheckNewStatus = false;
    int m_StatusListener = 0;
};
