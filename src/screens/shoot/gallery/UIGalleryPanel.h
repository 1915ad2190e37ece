/*
 * Pairs a thumbnail cell with the panel that owns such cells, grouped by page key. Views read them
 * as object lists through videoCells and photoCells, and cellsChanged tells them to read again
 * after a rebuild.
 */
#pragma once
// The in-app gallery: the member's saved videos and photos on two swipeable pages of
// thumbnails, newest first; a tap opens the preview. It rebuilds itself after each save,
// share or deletion.
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/pager/UIHorizontalScrollSnap.h"

#include <map>
#include <memory>
#include <vector>

// One thumbnail in the gallery. It stores the thumbnail's path, not that of the full photo or
// video, which is looked up on a tap.
class UIGalleryContent : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a gallery cell")
    UI_CONTROL(ButtonState, m_Btn)
    UI_CONTROL(PictureState, m_Thumbnail)
    Q_PROPERTY(bool isVideo READ video CONSTANT)
public:
    using UIBase::UIBase;
    void Init(QuibixApp* app, const QString& thumbnailPath, bool isVideo);
    void OnContentClick();
    // Exposed as a constant property without a change signal, so Init must set the value before a
    // view binds the cell.
    bool video() const { return isVideo; }
    const QString& path() const { return thumbnailPath; }

private:
    QString thumbnailPath;
    bool isVideo = false;
};

class UIGalleryPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(UIHorizontalScrollSnap* pager READ pager CONSTANT)
    Q_PROPERTY(QList<QObject*> videoCells READ videoCells NOTIFY cellsChanged)
    Q_PROPERTY(QList<QObject*> photoCells READ photoCells NOTIFY cellsChanged)
    UI_CONTROL(ToggleState, m_VideoTab)
    UI_CONTROL(ToggleState, m_PhotoTab)
public:
    // Each key names both a pager page and an entry in the cell map, so the two must be used with
    // the same string.
    static inline const QString m_VideoTabKey = QStringLiteral("Video");
    static inline const QString m_PhotoTabKey = QStringLiteral("Photo");

    explicit UIGalleryPanel(QObject* parent = nullptr);
    ~UIGalleryPanel() override;
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    void Dispose() override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override {}
    QCoro::Task<> Refresh(UIParams uiParams) override;

    UIHorizontalScrollSnap* pager() { return &m_HorizontalScrollSnap; }
    // The reference lasts until the next Refresh, which clears the map. An unknown key adds an
    // empty entry.
    const std::vector<std::unique_ptr<UIGalleryContent>>& Cells(const QString& key)
    {
        return m_DTabGalleryContent[key];
    }
    QList<QObject*> videoCells() { return objects(m_VideoTabKey); }
    QList<QObject*> photoCells() { return objects(m_PhotoTabKey); }

signals:
    void cellsChanged();

private:
    void OnVideoTabValueChange(bool on);
    void OnPhotoTabValueChange(bool on);
    void OnScrollSnapRelease(const QString& key);
    void fillPage(const QString& key, const QStringList& files, bool isVideo, const QString& hint);
    QList<QObject*> objects(const QString& key);

    ToggleGroupState m_TabGroup;
    UIHorizontalScrollSnap m_HorizontalScrollSnap;
    std::map<QString, std::vector<std::unique_ptr<UIGalleryContent>>> m_DTabGalleryContent;
    // Listener ids handed out in Init; Dispose needs them to unregister.
    int m_GalleryListener = 0;
    int m_ReleaseListener = 0;
};
