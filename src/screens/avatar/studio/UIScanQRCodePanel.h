#pragma once
// The code that binds the next studio scan to the user's account, with two fold-out sections
// (how a personal 3D model is made, where the studios are), the studio map and pull-to-refresh.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UILoopScrollRect.h"
#include "app/ui/widgets/InputWidgets.h"
#include "app/ui/widgets/TextWidgets.h"

class UIScanQRCodePanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(PictureState, m_QRCode)
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
    Q_PROPERTY(UICollapsibleContent* m_HowToBuild READ howToBuild CONSTANT)
    Q_PROPERTY(UICollapsibleContent* m_Location READ location CONSTANT)
    UI_CONTROL(ButtonState, m_MapBtn)
    UI_CONTROL(LinkHyperText, m_HyperText)
    UI_CONTROL(LabelState, m_ScanTip)
    UI_CONTROL(LabelState, m_HowToBuildDetail)
    UI_CONTROL(LabelState, m_LocationDetail)
public:
    explicit UIScanQRCodePanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

    void OnMapBtnClick();
    void OnClickHyperText(const QString& linkId);
    void OnHowToBuildClick(bool isOn);
    void OnLocationClick(bool isOn);
    QCoro::Task<> OnPullToRefresh();

    UIPullRefresh m_PullRefresh{this};
    UICollapsibleContent m_HowToBuild{this};
    UICollapsibleContent m_Location{this};
    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    UICollapsibleContent* howToBuild() { return &m_HowToBuild; }
    UICollapsibleContent* location() { return &m_Location; }

private:
    int m_AvatarUpdateListener = 0;
};
