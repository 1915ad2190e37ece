#pragma once
// The pieces of the greeting-card campaign page: a bare card preview, a card tile with the
// user's selfie and one action button chosen by the card's production state, and the three
// sections that hold them. A section makes as many tiles as the page has cards for it.
#include "app/ui/UIBase.h"
#include "app/ui/controls/ControlStates.h"
#include "app/ui/controls/UiControl.h"

#include <QCoroTask>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Cancels the loads of a superseded fill: each fill makes a new one and flags the last.
class CardLoadToken {
public:
    void renew();
    std::shared_ptr<const bool> current() const { return m_Cancelled; }

private:
    std::shared_ptr<bool> m_Cancelled = std::make_shared<bool>(false);
};

class UIAICardContent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
    UI_CONTROL(PictureState, m_Animator)
    UI_CONTROL(ControlState, m_IconDownloading)
public:
    explicit UIAICardContent(QObject* parent = nullptr);
    void Init(QuibixApp* app, const QString& productCode);
    QCoro::Task<> LoadAICardAnimator(QString productCode);
    void EnableIconDownloading(bool set) { m_IconDownloading.setVisible(set); }

protected:
    CardLoadToken mCTS;
};

class UIAICardContentAction : public UIAICardContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
    UI_CONTROL(ControlState, m_thumbnail)
    UI_CONTROL(PictureState, m_thumbnailImage)
    UI_CONTROL(ControlState, m_NoThumbnail)
    UI_CONTROL(ButtonState, m_ConnectUs)
    UI_CONTROL(ButtonState, m_Download)
    UI_CONTROL(ButtonState, m_Buy)
    UI_CONTROL(ButtonState, m_Progress)
    UI_CONTROL(ButtonState, m_ReCapture)
    UI_CONTROL(ControlState, ProgressingToast)
    Q_PROPERTY(double imageFitter READ imageFitter NOTIFY filled)
    Q_PROPERTY(QString productCode READ ProductCode NOTIFY filled)
public:
    using Callback = std::function<void(const QString& productCode, int status)>;
    explicit UIAICardContentAction(QObject* parent = nullptr);
    /// Fills the tile: preview, selfie picture (when both `thumbnailUrl` and `selfie` are
    /// given) and the button for `status`.
    QCoro::Task<> Init(QuibixApp* app, QString productCode, int status, Callback callback, QString thumbnailUrl,
                       QString selfie);
    const QString& ProductCode() const { return m_ProductCode; }
    int Status() const { return m_Status; }
    double imageFitter() const { return m_AspectRatio; }

    QCoro::Task<bool> LoadImageFromURL(QString thumbnailUrl, QString fileName);
    void ButtonInit();
    void ButtonRefresh(int status);

signals:
    void filled();

private:
    std::array<ButtonState*, 5> buttons();
    QString m_ProductCode;
    int m_Status = 0;
    Callback m_Callback;
    double m_AspectRatio = 1.0;
};

/// The page offset that shows the exclusive tile at `index`: the rectangles above the tiles,
/// then whole tiles of `cardsWidth` with their gaps. `lead` is what the section puts above its
/// first tile (the all-cards section has its free tile and title there).
float cardScrollOffset(const std::vector<std::optional<float>>& rectsAbove, float cardsWidth, int index, float lead);

/// What a section's layout reports of itself for the scroll offsets.
class UIAICardSection : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
    UI_CONTROL(ControlState, cardsContent)
    Q_PROPERTY(QList<QObject*> exclusiveCards READ exclusiveCardObjects NOTIFY exclusiveCardsChanged)
public:
    explicit UIAICardSection(QObject* parent = nullptr);
    /// Makes tiles until there are at least `count`. Tiles are never taken away, so that a fill
    /// still running from an earlier refresh keeps its tile; those beyond the cards stay hidden.
    void ensureTiles(std::size_t count);
    /// Heights of the rectangles above the tiles (none for an empty entry) and the card area's width.
    Q_INVOKABLE void setMetrics(const QVariantList& rectHeights, double cardsWidth);
    std::vector<std::unique_ptr<UIAICardContentAction>>& exclusiveCards() { return m_ExclusiveCards; }
    /// The index of the first exclusive tile showing `productCode`, or none.
    std::optional<int> exclusiveIndexOf(const QString& productCode) const;

signals:
    void exclusiveCardsChanged();

protected:
    float offsetOf(const QString& productCode, float lead) const;
    std::vector<std::optional<float>> RectForCalHeight;
    float m_CardsWidth = 0;

private:
    QList<QObject*> exclusiveCardObjects() const;
    std::vector<std::unique_ptr<UIAICardContentAction>> m_ExclusiveCards;
};

class UIAICardEventDescription : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
    Q_PROPERTY(UIAICardContent* maleCard READ maleCard CONSTANT)
    Q_PROPERTY(UIAICardContent* femaleCard READ femaleCard CONSTANT)
public:
    explicit UIAICardEventDescription(QObject* parent = nullptr);
    /// Entry 0 shows the male free card, entry 1 the female one.
    std::array<UIAICardContent, 2> freeAICards;
    UIAICardContent* maleCard() { return &freeAICards[0]; }
    UIAICardContent* femaleCard() { return &freeAICards[1]; }
};

class UIAICardAllCardsStatus : public UIAICardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
    UI_CONTROL(ControlState, exclusiveCardContent)
    Q_PROPERTY(UIAICardContentAction* freeAICard READ freeCard CONSTANT)
public:
    explicit UIAICardAllCardsStatus(QObject* parent = nullptr);
    UIAICardContentAction freeAICard;
    UIAICardContentAction* freeCard() { return &freeAICard; }
    float GetHeight(const QString& productCode) const;
};

class UIAICardEventFinish : public UIAICardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the campaign page")
public:
    using UIAICardSection::UIAICardSection;
    float GetHeight(const QString& productCode) const;
};
