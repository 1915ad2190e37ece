#pragma once
// The page of the greeting-card campaign. While the campaign is open the user makes one free
// card from a selfie and may order exclusive cards; the page shows each card with its state and
// lets the user retake a failed selfie, save a finished card as a video, contact support or
// order a card. After the creation period only the downloads remain; after the end it says so.
#include "app/net/API_Events.h"
#include "app/records/Social.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/TextWidgets.h"
#include "engine/loop/Event.h"
#include "screens/avatar/card/AICardTiles.h"
#include "screens/avatar/card/UIAICardAgreePanel.h"
#include "screens/avatar/create/SelfieSheets.h"

#include <vector>

class UIAICardCampaignPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_CloseBtn)
    UI_CONTROL(ButtonState, m_CreateFreeBtn)
    UI_CONTROL(PictureState, m_Banner)
    UI_CONTROL(ControlState, m_BottomBtn)
    UI_CONTROL(ControlState, m_BottomBackGround)
    UI_CONTROL(LinkHyperText, m_HyperText)
    UI_CONTROL(LabelState, m_DescriptionTitle)
    UI_CONTROL(LabelState, m_DescriptionIntro)
    UI_CONTROL(LabelState, m_MaleCardName)
    UI_CONTROL(LabelState, m_FemaleCardName)
    UI_CONTROL(LabelState, m_FreeCardTitle)
    UI_CONTROL(LabelState, m_ExclusiveTitle)
    UI_CONTROL(LabelState, m_ExclusiveIntro)
    UI_CONTROL(LabelState, m_FinishTitle)
    UI_CONTROL(LabelState, m_FinishIntro)
    Q_PROPERTY(UIAICardEventDescription* eventDescripation READ description CONSTANT)
    Q_PROPERTY(UIAICardAllCardsStatus* allCardsStatus READ allCards CONSTANT)
    Q_PROPERTY(UIAICardEventFinish* eventFinish READ finish CONSTANT)
    Q_PROPERTY(UIAICardAgreePanel* aiCardAgreePanel READ agree CONSTANT)
    Q_PROPERTY(UISelectGender* selectGenderPanel READ genderSheet CONSTANT)
    Q_PROPERTY(UISelectGender* reCapturePanel READ reCaptureSheet CONSTANT)
    Q_PROPERTY(double scrollBottom READ scrollBottom NOTIFY layoutChanged)
public:
    /// The campaign's free product when the list offers none of the chosen gender.
    static inline const QString DefaultFreeProduct = QStringLiteral("newyear_ovt_m");

    explicit UIAICardCampaignPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [1 or more: scroll to the top, ProgressStatus (2 or 3: say the card is being made),
    /// product code of the card to bring into view]
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;
    void setEnabled(bool on) override;

    void OnAICardStatusRefresh();
    void OnCreateFreeBtnClick();
    void showAvatarGender();
    void showCaptureTip();
    void openCapturePhoto(AvatarGender gender);
    QCoro::Task<> OnAICardActionClick(QString productCode, int status);
    QCoro::Task<> ConfirmBuy(QString productCode);
    QCoro::Task<> AddCampaignOrder(QString productCode);
    void OnBuyStickerGroupFinish(const QString& orderNo);
    QCoro::Task<> DownloadCardFromProductCode(QString productCode);
    void OnClickHyperText(const QString& linkId);
    void ShowDialog(const QString& title, const QString& description, const QString& yesText,
                    std::function<void()> onYes, std::function<void()> onClose = {});
    void changeScrollViewSize(bool active, double bottom);

    /// The download address as the archive is fetched: a trailing cut escape dropped, then decoded.
    static QString decodedDownloadUrl(const QString& productDownloadUrl);

    UIAICardEventDescription* description() { return &eventDescripation; }
    UIAICardAllCardsStatus* allCards() { return &allCardsStatus; }
    UIAICardEventFinish* finish() { return &eventFinish; }
    UIAICardAgreePanel* agree() { return &aiCardAgreePanel; }
    UISelectGender* genderSheet() { return &selectGenderPanel; }
    UISelectGender* reCaptureSheet() { return &reCapturePanel; }
    double scrollBottom() const { return m_ScrollBottom; }
    const QString& clickProductCode() const { return ClickProductCode; }
    AvatarGender freeCardGender() const { return gender; }
    CampaignStatus campaignStatus() const { return nowCampaignStatus; }

signals:
    void layoutChanged();
    /// The content is to stand `y` points down from its top (0: the top).
    void scrollRequested(double y);

private:
    QCoro::Task<> refreshCreatable(QString code, std::optional<QString> scrollTarget);
    QCoro::Task<> refreshDownloadable(QString code, std::optional<QString> scrollTarget);
    /// The user's cards, or none after telling the user that the list could not be read.
    QCoro::Task<bool> readCards(QString code);
    /// Fills one tile of `section` for each card, in order, and hides the rest.
    QCoro::Task<> fillTiles(UIAICardSection* section, std::vector<AICardCardsData> cards,
                            std::vector<AICardSelfieData> selfies, std::function<int(const AICardCardsData&)> statusOf);
    void openEndDialog();
    UIAICardContentAction::Callback actionCallback();
    void logClick(const QString& event, const QString& parameter, const QString& value);

    UIAICardEventDescription eventDescripation{this};
    UIAICardAllCardsStatus allCardsStatus{this};
    UIAICardEventFinish eventFinish{this};
    UIAICardAgreePanel aiCardAgreePanel{this};
    UISelectGender selectGenderPanel{this};
    UISelectGender reCapturePanel{this};

    AvatarGender gender = AvatarGender::Male;
    QString ClickProductCode;
    std::vector<AICardCardsData> aiCardsInfo;
    bool showToast = false;
    CampaignStatus nowCampaignStatus = CampaignStatus::Ended;
    float scrollValue = 0;
    double m_ScrollBottom = 0;
    int m_StatusListener = 0;
    int m_SignOutListener = 0;
};
