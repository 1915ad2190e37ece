#pragma once
// The user's purchases, newest first: sticker packages of either channel and store sets, each
// with its day and price.
#include "app/records/Commerce.h"
#include "app/ui/panels/UIRowListPanel.h"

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

class UITransactionListPanel : public UIRowListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(LabelState, m_NoRecent)
    Q_PROPERTY(QList<QObject*> transactionRows READ transactionRows NOTIFY rowsChanged)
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

private:
    std::vector<std::unique_ptr<UITransactionContent>> m_TransactionContents;
};
