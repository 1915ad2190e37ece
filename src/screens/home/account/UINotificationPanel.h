#pragma once
// The notification centre: personal notices and news, newest first, as rows that open to show
// their body and picture and mark themselves read. A row may carry one action button, whose
// target depends on the notice's type. The list reloads on a pull; read-all marks every row.
#include "app/records/Social.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"

#include <functional>
#include <memory>

class UINotificationContent : public UIDropDownContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Date)
    UI_CONTROL(ControlState, m_IconRedDot)
    UI_CONTROL(ControlState, m_Image)
    UI_CONTROL(ButtonState, m_ActionButton)
    Q_PROPERTY(double imageRatio READ imageRatio NOTIFY stateChanged)
public:
    using UIDropDownContent::Init;
    using UIDropDownContent::UIDropDownContent;
    void Init(QuibixApp* app, std::shared_ptr<NotificationData> data);
    void SetNotifRead();
    /// Width over height of the picture shown; 0 before one arrived.
    double imageRatio() const { return m_ImageRatio; }

    std::shared_ptr<NotificationData> Data;
    std::function<void(const QString&)> OnButtonClick;

private:
    void OnExpand(bool isOn);
    QCoro::Task<> LoadImage();
    double m_ImageRatio = 0.0;
};

class UINotificationPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_ReadAllBtn)
    UI_CONTROL(LabelState, m_EmptyText)
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
    Q_PROPERTY(QList<QObject*> rows READ rows NOTIFY rowsChanged)
public:
    explicit UINotificationPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;
    void setEnabled(bool on) override;

    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    QList<QObject*> rows() const;
    const std::vector<std::unique_ptr<UINotificationContent>>& NotifContents() const { return m_NotifContents; }

signals:
    void rowsChanged();

private:
    QCoro::Task<> Reload();
    void OnReadAllClick();

    UIPullRefresh m_PullRefresh;
    std::vector<std::unique_ptr<UINotificationContent>> m_NotifContents;
};
