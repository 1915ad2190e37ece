#pragma once
// One placed LINE sticker order: its title, number, review state and the message for it (for a
// rejected order the reason), every sticker's picture, and up to two actions chosen by the state
// and the reason: share or download the published set, write to the support service, look at
// the coupon granted, or make the set again. A picture the back end lacks is rendered again on
// the device and uploaded.
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "screens/sticker/orders/CellPool.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UIStickerOrderDetailPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Id)
    UI_CONTROL(LabelState, m_StateName)
    UI_CONTROL(PictureState, m_StickerCoverThumbnail)
    UI_CONTROL(LabelState, m_Message)
    UI_CONTROL(ControlState, m_ButtonRoot)
    UI_CONTROL(ButtonState, m_WhiteBtn)
    UI_CONTROL(ButtonState, m_OrangeBtn)
    Q_PROPERTY(QString stateTint READ stateTint NOTIFY stateChanged)
    Q_PROPERTY(bool stateChecked READ stateChecked NOTIFY stateChanged)
    Q_PROPERTY(QList<QObject*> thumbnails READ thumbnails NOTIFY thumbnailsChanged)
public:
    using Action = std::function<void()>;
    explicit UIStickerOrderDetailPanel(QObject* parent = nullptr);
    ~UIStickerOrderDetailPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the `StickerOrderData`]; without it the order shown last stays.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    /// The state icon's colour: the review state's.
    QString stateTint() const;
    /// Whether the state icon is the reviewed one (every state but not reviewed).
    bool stateChecked() const { return m_Data && !m_Data->IsUncheck(); }
    QList<QObject*> thumbnails() const { return cellObjects(m_StickerThumbnails); }
    const std::optional<StickerOrderData>& Data() const { return m_Data; }

signals:
    void thumbnailsChanged();

private:
    void UpdateButton();
    void UpdateMessage();
    QCoro::Task<> UpdateStickerOrder();
    QCoro::Task<> UpdateStickerOrderThumbnails();
    QCoro::Task<> LoadStickerOrderThumbnail(StickerOrderData order, StickerOrderData::StickerRecord record,
                                            UIThumbnail* image);
    void DownloadSticker();
    void ShareSticker();
    void ContactService();
    void ContactServiceProvideStickerName();
    void CheckCoupon();
    QCoro::Task<> OpenCoupon();
    void RemakeSticker();
    QCoro::Task<> OnOpenIPStickerSelect(int ipId);

    std::optional<StickerOrderData> m_Data;
    Action OnWhiteBtnClick, OnOrangeBtnClick;
    std::vector<std::unique_ptr<UIThumbnail>> m_StickerThumbnails;
    CellPool<UIThumbnail> m_Pool;
};
