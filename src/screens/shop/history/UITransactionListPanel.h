#pragma once
// The user's purchases, newest first: sticker packages of either channel and store sets, each
// with its day and price.
#include "app/records/Commerce.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/lists/UILoopScrollRect.h"

#include <memory>
#include <vector>

class UITransactionContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Date)
    UI_CONTROL(LabelState, m_Price)
    Q_PROPERTY(QString icon READ icon NOTIFY stateChanged)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(const TransactionData& data);
    /// The channel's icon name.
    QString icon() const { return m_Icon; }

    TransactionData Data;

private:
    QString m_Icon;
};

class UITransactionListPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_NoRecent)
    Q_PROPERTY(QList<QObject*> transactionRows READ transactionRows NOTIFY rowsChanged)
    Q_PROPERTY(UIPullRefresh* m_PullRefresh READ pullRefresh CONSTANT)
    Q_PROPERTY(int scrollGeneration READ scrollGeneration NOTIFY scrollToTop)
public:
    explicit UITransactionListPanel(QObject* parent = nullptr);
    ~UITransactionListPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// Any parameter scrolls the list back to its top.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    QCoro::Task<> Refresh(UIParams uiParams) override;

    QList<QObject*> transactionRows() const { return cellObjects(m_TransactionContents); }
    const std::vector<std::unique_ptr<UITransactionContent>>& TransactionContents() const
    {
        return m_TransactionContents;
    }
    UIPullRefresh* pullRefresh() { return &m_PullRefresh; }
    int scrollGeneration() const { return m_ScrollGeneration; }

signals:
    void rowsChanged();
    void scrollToTop();

private:
    QCoro::Task<> OnPullRefresh();

    std::vector<std::unique_ptr<UITransactionContent>> m_TransactionContents;
    UIPullRefresh m_PullRefresh;
    int m_ScrollGeneration = 0;
};
