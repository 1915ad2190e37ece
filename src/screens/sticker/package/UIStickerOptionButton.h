#pragma once
// The button of one sticker package on the package page: a LINE set of 8, 16 or 24, or a GIF
// product (free behind a weekly countdown, or paid). It shows the package and whether an
// unfinished order of it is stored, and a tap starts the sticker-set wizard: a new order, or the
// stored one continued at the step where it stopped, or remade.
#include "app/records/DefaultAvatars.h"
#include "app/records/StickerOrders.h"
#include "app/ui/UIBase.h"
#include "app/ui/controls/UIButtons.h"
#include "app/ui/controls/UiControl.h"

#include <QCoroTask>

#include <memory>
#include <optional>

class UIStickerOptionButton : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the package page")
    Q_PROPERTY(UIButtons* m_Button READ button CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString freeTagColor READ freeTagColor NOTIFY stateChanged)
    Q_PROPERTY(int detailSize READ detailSize NOTIFY stateChanged)
    UI_CONTROL(ControlState, m_FreeTag)
    UI_CONTROL(LabelState, m_FreeTagText)
    UI_CONTROL(LabelState, m_Credit)
    UI_CONTROL(LabelState, m_Title)
    UI_CONTROL(LabelState, m_Detail)
    UI_CONTROL(LabelState, m_Count)
    UI_CONTROL(LabelState, m_Price)
    UI_CONTROL(ControlState, m_HasTempOrderTag)
    UI_CONTROL(LabelState, m_HasTempOrderText)
public:
    explicit UIStickerOptionButton(QObject* parent = nullptr);
    ~UIStickerOptionButton() override;

    void Init(QuibixApp* app);
    /// Binds the button to a package and shows it. Fails when checking the stored order's
    /// avatars fails; the button then stays not interactable.
    QCoro::Task<> UpdateOptionBtn(std::optional<AvatarIpData> ipData, StickerType type, int credit, int style,
                                  std::optional<StickerCreditData> creditData);
    void OnStickerCreditOptionClick();
    void CreateNewStickerOrder();
    void RemakeStickerOrder();
    void ContinueStickerOrder(std::shared_ptr<LocalTempStickerOrderData> tempOrder);

    /// The free product's countdown: "{days} d {hours} h" from a whole day on, else h:m:s
    /// without leading zeros.
    static QString CountDownText(double remainingSeconds);

    bool hasTempOrder() const { return m_HasTempOrderTag.visible(); }
    void setHasTempOrder(bool on) { m_HasTempOrderTag.setVisible(on); }
    UIButtons* button() { return &m_Button; }
    /// The journeys' name of the button: its type and package, "free" for the free product.
    QString name() const;
    QString freeTagColor() const { return m_FreeTagColor; }
    int detailSize() const { return m_DetailSize; }

    StickerType stickerType = StickerType::LINE;
    int creditType = 0;
    std::optional<AvatarIpData> IpData;
    std::optional<StickerCreditData> creditData;
    int styleIdx = 0;
    bool isFreeCountDown = false;

private:
    void UpdateUIText(int style, bool isFree);
    void UpdatePrice(bool free);
    void logAvatarStep(const QString& value) const;

    UIButtons m_Button{this, QStringLiteral("m_Button")};
    QString m_FreeTagColor;
    int m_DetailSize = 15;
    int m_UpdateListener = 0;
};
