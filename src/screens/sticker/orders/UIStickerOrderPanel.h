#pragma once
// The user's placed LINE sticker orders on four swipeable tabs, one per review state, newest
// first; a row opens the order's detail. Each opening lists them afresh and starts on the first
// tab. A tab without orders says so, with a button that starts a set, and so does one whose list
// could not be loaded, with a button that tries again.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/sticker/orders/CellPool.h"
#include "screens/sticker/orders/UIStickerOrderContent.h"

#include <QVariantMap>

#include <map>
#include <memory>
#include <vector>

class UIStickerOrderPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UIHorizontalScrollSnap* m_HorizontalScroll READ pager CONSTANT)
    Q_PROPERTY(QList<QObject*> tags READ tags NOTIFY rowsChanged)
    Q_PROPERTY(QVariantMap rows READ rows NOTIFY rowsChanged)
    /// Shown when the list could not be loaded: lists the orders again.
    UI_CONTROL(ButtonState, m_RetryBtn)
    /// Shown when there are no orders: opens the package page for a new LINE set.
    UI_CONTROL(ButtonState, m_MakeBtn)
public:
    explicit UIStickerOrderPanel(QObject* parent = nullptr);
    ~UIStickerOrderPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// Parameters are ignored.
    void OnOpen(const UIParams&) override {}
    void OnClose() override { m_NeedRefresh = true; }
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void Dispose() override;

    UIHorizontalScrollSnap* pager() { return &m_HorizontalScroll; }
    QList<QObject*> tags() const { return cellObjects(m_TagContents); }
    /// The rows of each tab, by the tab's key.
    QVariantMap rows() const;
    const std::vector<std::unique_ptr<UIStickerOrderContent>>& RowsOf(const QString& key) const;

signals:
    void rowsChanged();

private:
    void OnTagValueChange(UITagContent* tag);
    void OnScrollRelease(const QString& key);
    void OnStickerOrderContentClick(UIStickerOrderContent* row);
    QCoro::Task<> OnPullToRefresh();

    std::vector<TagData> m_TagDatas;
    std::vector<std::unique_ptr<UITagContent>> m_TagContents;
    std::map<QString, std::vector<std::unique_ptr<UIStickerOrderContent>>> m_DTabStickerOrderContents;
    CellPool<UIStickerOrderContent> m_RowPool;
    ToggleGroupState m_TagContentToggleGroup;
    UIHorizontalScrollSnap m_HorizontalScroll;
    int m_ReleaseListener = 0;
    int m_OrderListener = 0;
};
