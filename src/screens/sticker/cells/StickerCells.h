#pragma once
// The two cells that show catalogue stickers in the sticker screens: the cell of a recycling
// sticker list (thumbnail, new, download and locked icons, the checkmark of the sticker being
// previewed and the mark of a chosen one), and the small toggle cell of a chosen sticker's
// ready thumbnail, or of a slot still to be filled.
#include "app/records/Catalogue.h"
#include "app/records/IThumbnailData.h"
#include "app/ui/lists/UIListContent.h"

#include <QCoroTask>

#include <functional>
#include <optional>

/// A catalogue sticker's picture through the file cache.
class StickerThumbnail : public IThumbnailData {
public:
    explicit StickerThumbnail(StickerData data) : m_Data(std::move(data)) {}
    QCoro::Task<QImage> LoadThumbnail() override;

private:
    StickerData m_Data;
};

class UIStickerContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ControlState, m_SelectedMark)
    UI_CONTROL(ButtonState, m_ContentBtn)
public:
    using ClickHandler = std::function<QCoro::Task<>(UIStickerContent*)>;
    explicit UIStickerContent(QObject* parent = nullptr);

    using UIListContent::Init;
    /// Binds the cell to `data`; its thumbnail loads afterwards, never onto a later binding.
    QCoro::Task<> Init(QuibixApp* app, StickerData data, ClickHandler onContentClick, QString suffix);
    /// Whether the sticker is blocked for the package; the cell shows it locked when it is.
    bool IsBlock(StickerType stickerType, int creditType);
    /// A locked cell still takes taps unless its preview is hidden too.
    void SetLocked(bool isLock, bool hidePreview);
    void EnableSelectedMark(bool on) { m_SelectedMark.setVisible(on); }
    /// The checkmark shows on the cell of the sticker `id` only.
    void onSelectOther(const QString& id);
    /// The recycling list takes the cell back.
    void ClearContent();
    QCoro::Task<> ReloadThumbnail(StickerData data);
    QCoro::Task<> OnContentClick() override;

    std::optional<StickerData> Data;
    ClickHandler OnContentClickDelegate;
    bool m_IsLocked = false;
    int IpFixedPos = 1;
    QString suffix;

private:
    void tap();
};

class UIStickerThumbnailContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ControlState, m_SelectedMark)
public:
    using ValueHandler = std::function<void(UIStickerThumbnailContent*)>;
    explicit UIStickerThumbnailContent(QObject* parent = nullptr);

    using UIListContent::Init;
    /// A chosen sticker's cell showing its ready `thumbnail`; `group` may be none.
    void Init(QuibixApp* app, QString stickerId, const QImage& thumbnail, ToggleGroupState* group,
              ValueHandler onContentValueChange);
    /// An empty placeholder: a slot still to be filled.
    void InitNonTip(QuibixApp* app, ValueHandler onContentValueChange);
    void EnableSelectMark(bool on) { m_SelectedMark.setVisible(on); }

    std::optional<QString> StickerId;
    ValueHandler OnValueChanged;

private:
    void listen(ValueHandler handler);
};
