#pragma once
// The sticker catalogue of one type to look through without ordering: one tab per tag, played by
// the user's avatar or the default character, or, for a licensed character, one tab of that
// character's stickers played with it. Tapping a sticker previews it.
#include "app/records/DefaultAvatars.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/widgets/InputWidgets.h"
#include "screens/sticker/cells/StickerCells.h"
#include "screens/sticker/cells/StickerTabs.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AvatarData;

class UIStickerPreviewPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> tags READ tags NOTIFY tabsChanged)
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(PictureState, m_PreviewImage)
    UI_CONTROL(ControlState, m_TagContentParent)
public:
    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    /// [avatar, sticker id, licensed character, `StickerType`]; each may be absent. Without any,
    /// the last ones hold.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    bool IsLoading() const { return mIsLoading; }
    const QString& CurrentStickerId() const { return currentStickerId; }
    const QString& AvatarIds() const { return avatarIds; }
    /// The tab shown; empty before the first.
    const QString& CurrentTab() const { return m_CurrentTab; }
    QList<QObject*> tags() const;
    QList<QObject*> cells() const;

signals:
    void tabsChanged();
    void cellsChanged();

private:
    const std::vector<StickerData>& catalogue() const;
    void buildTagTabs();
    void ResetActiveStickerToggle(const QString& stickerId);
    void OnTagValueChange(UITagContent* tag);
    /// Shows the tab `key`: its cells, and the remembered sticker previewed.
    QCoro::Task<> showTab(QString key);
    QCoro::Task<> OnStickerContentClick(UIStickerContent* cell);
    QCoro::Task<> ChangeSticker(UIStickerContent* cell);
    QCoro::Task<> OnChangePreview();
    void SetIsLoading(bool on);

    std::shared_ptr<AvatarData> m_PreviewAvatarData;
    QString m_AnnouncedStickerId; ///< the sticker to show first, kept for a return without parameters
    std::optional<AvatarIpData> m_PreviewAvatarIpData;
    StickerType m_StickerType = StickerType::LINE;
    ToggleGroupState m_TagContentToggleGroup;
    std::vector<std::unique_ptr<UITagContent>> m_DTagContent;
    StickerTabs m_StickerDatas;
    std::vector<std::unique_ptr<UIStickerContent>> m_Cells;
    QString m_CurrentTab;
    QString avatarIds;
    QString currentStickerId;
    int mRefillCellsIndex = -1;
    bool mIsLoading = false;
};
