#pragma once
// The cell of one sticker of a placed GIF order: the back end's picture of it (or a placeholder
// with a hint), a mark while the screen has it selected and a mask when it may not be chosen.
// Tapping the placeholder renders the picture again on the device and uploads it before the
// tap is passed on. A cell may be reused: a picture that arrives for its earlier sticker never
// lands in it.
#include "app/records/StickerOrders.h"
#include "app/ui/lists/UIListContent.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class UIStickerGifContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    UI_CONTROL(PictureState, m_RawImg)
    UI_CONTROL(ControlState, m_SelectedMark)
    UI_CONTROL(ControlState, m_Mask)
    UI_CONTROL(LabelState, m_DefaultTip)
public:
    using ClickHandler = std::function<void(UIStickerGifContent*)>;
    explicit UIStickerGifContent(QObject* parent = nullptr);

    using UIListContent::Init;
    /// Shows sticker `stickerId` of `order`; a cell that is not `valid` is masked and passes no
    /// tap on. Done once the picture (or the placeholder) is shown.
    QCoro::Task<> Init(QuibixApp* app, StickerOrderData order, QString stickerId, ClickHandler onContentClick,
                       bool valid);
    void ClearContent();
    void EnableSelectedMark(bool on) { m_SelectedMark.setVisible(on); }
    /// The tap: restores a missing picture under the loading mask, then passes the tap on.
    QCoro::Task<> OnClickContent();
    bool ShowsPlaceholder() const { return !m_RawImg.textureSize().isValid(); }

    std::optional<StickerOrderData> stickerOrder;
    QString stickerId;

private:
    QCoro::Task<> loadThumbnail(int load);
    void showPlaceholder();

    ClickHandler OnContentClickDelegate;
    int m_Load = 0; ///< counts contents, so that only the current one's picture lands
};
