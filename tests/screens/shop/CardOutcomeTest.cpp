// What the card provider's pages tell the payment page: only the text after the first "url="
// and before its double quote names an outcome, and only on the payment address's own origin.
#include "screens/shop/purchase/UICreditWebviewPanel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(CardOutcome, OnlyTheReturnTextNamesTheOutcome)
{
    using O = UICreditWebviewPanel::Outcome;
    // An empty optional means no complete return text was found, so the page says nothing yet.
    // None means the text was there but held neither marker.
    const struct {
        const char* what;
        QString html;
        std::optional<O> outcome;
    } cases[] = {
        {"the card form", QStringLiteral("<form action=\"/pay\"><button>Pay</button></form>"), std::nullopt},
        {"an empty page", QString(), std::nullopt},
        {"a paid page", QStringLiteral("<a href=\"/r?url=webSuccess\">back</a>"), O::Success},
        {"a declined page", QStringLiteral("<a href=\"/r?url=webFail\">back</a>"), O::Fail},
        {"both markers", QStringLiteral("<a href=\"?url=webFail&webSuccess\">"), O::Success},
        {"no double quote after it", QStringLiteral("<p>url=webSuccess</p>"), std::nullopt},
        {"a marker only after the quote", QStringLiteral("<a href=\"?url=done\">webSuccess</a>"), O::None},
        {"a marker only after the next url=", QStringLiteral("url=a url=webSuccess\""), std::nullopt},
        {"markers are case-sensitive", QStringLiteral("<a href=\"?url=WEBSUCCESS\">"), O::None},
    };
    // Success wins when both markers are present, whatever their order. The text also ends at the
    // next url=, so in "url=a url=webSuccess" the first piece is just "a " with no double quote,
    // and the result is empty.
    for (const auto& c : cases)
        EXPECT_EQ(UICreditWebviewPanel::ReadOutcome(c.html), c.outcome) << c.what;
}

TEST(CardOutcome, OnlyAPageOnThePaymentAddresssOriginIsRead)
{
    TestApp t;
    UICreditWebviewPanel card;
    card.Init(&t.app());
    int reads = 0;
    // A request for the page's html is what shows that the panel wants to read it, so counting the
    // signal is enough and no answer has to be given.
    QObject::connect(&card.m_WebView, &WebViewState::htmlRequested, [&](int) { ++reads; });
    // The values are taken by position: the order, the page data with the payment address, and the
    // kind of purchase. The address given here sets the origin for the checks below.
    card.OnOpen({std::any(std::make_shared<LocalTempAvatarOrderData>()),
                 std::any(UICreditWebviewPanel::CreditWebviewData{QStringLiteral("https://pay.test/card?o=1"), "1"}),
                 std::any(InvoiceBuyType::IpStoreStickerBuy)});
    // These differ from the payment address in host, scheme and port in turn. The first even
    // carries a success marker, which must not count there.
    for (const char* elsewhere :
         {"https://pay.test.evil/r?url=webSuccess", "http://pay.test/r", "https://pay.test:8443/r"})
        card.m_WebView.pageFinished(200, QUrl(QLatin1String(elsewhere)));
    EXPECT_EQ(reads, 0);
    // Host names ignore case, so this is the payment origin and the page is read once.
    card.m_WebView.pageFinished(200, QUrl(QStringLiteral("https://PAY.test/done")));
    EXPECT_EQ(reads, 1);
    card.OnClose();
}
