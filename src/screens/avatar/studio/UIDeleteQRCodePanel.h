#pragma once
// The code that asks the studio to delete one scanned avatar, and the button with which the
// user asks the back end whether that avatar is gone.
#include "app/ui/UIAnimatedPanel.h"

#include <boost/describe/class.hpp>

class UIDeleteQRCodePanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_ConfirmBtn)
    UI_CONTROL(PictureState, m_QRCode)
    UI_CONTROL(LabelState, m_DeleteTip)
public:
    /// The payload of the delete code; a null member is not written.
    struct DeleteData {
        QString action = QStringLiteral("delete");
        QString id;
        QString couponId;
        BOOST_DESCRIBE_CLASS(DeleteData, (), (action, id, couponId), (), ())
    };
    /// The code's side in pixels (the image's width on the phone's layout).
    static constexpr int QRCodeWidth = 560;

    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// Open parameters: the `std::shared_ptr<AvatarData>` to delete.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override { mAvatarId.clear(); }
    void Dispose() override;

    /// The compact JSON text the studio reads: {"action":"delete","id":...}.
    static QString DeleteCodeText(const QString& avatarId);
    void OnConfirmBtnClick();
    const QString& avatarId() const { return mAvatarId; }

private:
    QCoro::Task<> CheckDeleted();
    QString mAvatarId;
};
