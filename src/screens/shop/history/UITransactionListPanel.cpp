#include "screens/shop/history/UITransactionListPanel.h"

#include "app/FirebaseConst.h"
#include "app/FirebaseManager.h"
#include "app/QuibixApp.h"
#include "app/store/UserDataSO.h"
#include "app/ui/TextConst.h"

void UITransactionContent::Init(const TransactionData& data)
{
    Data = data;
    const QString amount = QString::number(data.amount);
    if (data.channel == TransactionData::CHANNEL_LINE) {
        m_Icon = QStringLiteral("chat-heart");
        m_Title.setText(TextConst::Format(TextConst::Transaction_Line_Title(), {amount}));
    } else if (data.channel == TransactionData::CHANNEL_GIF) {
        m_Icon = QStringLiteral("film");
        m_Title.setText(TextConst::Format(TextConst::Transaction_Gif_Title(), {amount}));
    } else {
        m_Icon = QStringLiteral("bag-heart");
        m_Title.setText(data.productName);
    }
    m_Date.setText(data.FormatedBuyDate());
    m_Price.setText(TextConst::Format(TextConst::Transaction_Price(), {QString::number(data.price)}));
    emit stateChanged();
}

UITransactionListPanel::UITransactionListPanel(QObject* parent) : UIRowListPanel(parent) {}

UITransactionListPanel::~UITransactionListPanel() = default;

void UITransactionListPanel::Init(QuibixApp* app)
{
    UIRowListPanel::Init(app);
    m_NoRecent.setText(TextConst::Transaction_NoRecent());
    m_NoRecent.setVisible(false);
}

QString UITransactionListPanel::PanelTitle() const
{
    return TextConst::Title_UITransaction();
}

void UITransactionListPanel::OnOpen(const UIParams& uiParams)
{
    if (!uiParams.empty())
        ScrollToTop();
}

void UITransactionListPanel::OnClose()
{
    FirebaseManager::LogEvent(FirebaseConst::Event_MyPanel_Click, FirebaseConst::Paremeter_Content,
                              FirebaseConst::Value_IpStore_Back);
    m_NeedRefresh = true;
}

QCoro::Task<> UITransactionListPanel::Refresh(UIParams)
{
    UserDataSO& user = app()->UserData();
    co_await user.UpdateTransaction();
    co_await RebuildRows(&m_TransactionContents, [&](auto& rows) {
        for (const TransactionData& t : user.Transactions()) {
            if (t.channel != TransactionData::CHANNEL_LINE && t.channel != TransactionData::CHANNEL_GIF &&
                t.channel != TransactionData::CHANNEL_IPSTORE)
                continue;
            auto row = std::make_unique<UITransactionContent>(this);
            row->Init(t);
            rows.push_back(std::move(row));
        }
        m_NoRecent.setVisible(rows.empty());
    });
}
