#pragma once
// The picker of a licensed character for a personal sticker set of one type: a row of tag chips
// over a pager with one recycling list of characters per tag. Choosing a character opens the
// package page for it.
#include "app/records/DefaultAvatars.h"
#include "app/records/StickerOrders.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"
#include "app/ui/widgets/InputWidgets.h"

#include <map>
#include <memory>
#include <vector>

class UIStickerAvatarIPPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> tags READ tags NOTIFY tagsChanged)
    Q_PROPERTY(UIHorizontalScrollSnap* pager READ pager CONSTANT)
    UI_CONTROL(ControlState, m_TagContentParent)
public:
    explicit UIStickerAvatarIPPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [`StickerType`]; without it the type of a licensed order being composed, else the last one.
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    void ResetStickerToggle();
    void OnTagValueChange(UITagContent* chip);
    void OnScrollRelease(const QString& tagId);
    void ProvideStickerData(QObject* cell, int index, const QString& tagId);
    void OnClick_SelectIp(const AvatarIpData& character);
    QCoro::Task<> OnPullToRefresh();

    StickerType CurrentStickerType() const { return stickerType; }
    /// The characters on the page of `tagId`; empty when the tag has no page.
    const std::vector<AvatarIpData>& Characters(const QString& tagId) const;
    QList<QObject*> tags() const;
    UIHorizontalScrollSnap* pager() { return &m_HorizontalScroll; }

signals:
    void tagsChanged();

private:
    void clearPages();
    void addPage(const TagData& tag, std::vector<AvatarIpData> characters);

    StickerType stickerType = StickerType::LINE;
    UIHorizontalScrollSnap m_HorizontalScroll;
    ToggleGroupState m_TagContentToggleGroup;
    std::map<QString, std::vector<AvatarIpData>> ipAvatarDataList;
    /// The chips in the catalogue's order of tags.
    std::vector<std::unique_ptr<UITagContent>> m_TagContents;
    std::map<QString, UITagContent*> m_DTagContent;
    std::map<QString, UILoopScrollRect*> m_DTabLoopScroll;
};
