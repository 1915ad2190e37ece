#pragma once
// The user's own avatars on two swipeable pages, the selfie avatars and the studio scans, each
// row with its picture and who may use it; a row opens the avatar's sharing screen.
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class AvatarData;

/// Sharing is offered for an avatar exactly when it is not restricted and its pictures are up.
bool sharingOffered(const AvatarData& avatar);

class UIAvatarListContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_Button)
    UI_CONTROL(LabelState, m_AuthText)
    /// A row without sharing is greyed.
    Q_PROPERTY(bool greyed READ greyed NOTIFY stateChanged)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    /// Binds the row; completes once its picture has loaded.
    QCoro::Task<> Init(QuibixApp* app, std::shared_ptr<AvatarData> avatarData,
                       std::function<void(std::shared_ptr<AvatarData>)> onClick, AvatarType avatarTyoe);
    bool greyed() const { return m_Greyed; }
    std::shared_ptr<AvatarData> mAvatarData;

private:
    bool m_Greyed = false;
};

class UIAvatarListPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ToggleState, m_MetaTab)
    UI_CONTROL(ToggleState, m_VrcTab)
    Q_PROPERTY(UIHorizontalScrollSnap* m_HorizontalScrollSnap READ pager CONSTANT)
    Q_PROPERTY(QList<QObject*> metaRows READ metaRows NOTIFY rowsChanged)
    Q_PROPERTY(QList<QObject*> vrcRows READ vrcRows NOTIFY rowsChanged)
public:
    static inline const QString MetaKey = QStringLiteral("Meta");
    static inline const QString VrcKey = QStringLiteral("Vrc");
    static constexpr int MaxMetaAvatars = 10;

    using UIAnimatedPanel::UIAnimatedPanel;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the kind of avatar whose page to show]; without it the page last shown stays.
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    void Dispose() override;

    UIHorizontalScrollSnap* pager() { return &m_HorizontalScrollSnap; }
    QList<QObject*> metaRows() const { return rowsOf(MetaKey); }
    QList<QObject*> vrcRows() const { return rowsOf(VrcKey); }
    AvatarType currentType = AvatarType::MetaPerson;

signals:
    void rowsChanged();

private:
    QCoro::Task<> rebuild(UIParams uiParams);
    QCoro::Task<std::vector<std::unique_ptr<UIAvatarListContent>>> buildRows(bool scanned);
    void OnTabChange(bool isOn, bool meta);
    void OnRelease(const QString& key);
    void OnRowTap(const std::shared_ptr<AvatarData>& avatar);
    QList<QObject*> rowsOf(const QString& key) const;

    UIHorizontalScrollSnap m_HorizontalScrollSnap{this};
    ToggleGroupState m_TabGroup;
    std::map<QString, std::vector<std::unique_ptr<UIAvatarListContent>>> m_DTabAvatarContent;
    int m_AvatarUpdateListener = 0;
    int m_ReleaseListener = 0;
};
