#pragma once
// The GIF sheet: trending stickers of the GIF search service, or the results of a search, as
// animated cells; choosing one places it on the overlay.
#include "app/records/Giphy.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class UIGiphyContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    Q_PROPERTY(QUrl gif READ gif NOTIFY stateChanged)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, GiphyData data, std::function<void(const GiphyData&)> clickCallback);
    QCoro::Task<> LoadGif();
    QUrl gif() const { return m_Gif; }

    GiphyData Data;

private:
    std::function<void(const GiphyData&)> m_ClickCallback;
    QUrl m_Gif;
};

class UIGiphyPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(InputState, m_SearchInput)
    UI_CONTROL(ButtonState, m_ClearBtn)
public:
    explicit UIGiphyPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnOpenEnd() override;
    void OnClose() override;

    /// How far down (in points) the sheet must be dragged for the lift to close it.
    static constexpr double Close_Drag_Distance = 250;
    /// A finger drags the sheet by its frame, `dy` points down; heard only from the end of the
    /// slide-in to the closing.
    Q_INVOKABLE void OnFrameDrag(double dy);
    /// The finger lifted: dragged past the distance closes the sheet, short of it slides it back.
    Q_INVOKABLE void OnFrameDragEnd();

    /// Whether a search result can be shown: both renditions there, the full one short enough.
    static bool Showable(const GiphyData& data);
    QCoro::Task<> RefreshContent(QString search);
    QList<QObject*> cells() const { return cellObjects(mGiphyContentList); }
    const std::vector<std::unique_ptr<UIGiphyContent>>& Contents() const { return mGiphyContentList; }

signals:
    void cellsChanged();

private:
    void OnSearchInputEndEdit(const QString& text);
    void OnClearBtnClick();
    void OnContentClick(const GiphyData& data);

    std::vector<std::unique_ptr<UIGiphyContent>> mGiphyContentList;
    bool m_HearsDrag = false;
};
