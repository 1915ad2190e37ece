#pragma once
// The music picker: the catalogue's tracks; choosing one previews it on the shooting stage,
// the confirm button makes it the music of the next recording, the clear button removes it.
#include "app/records/StageCatalogue.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"

#include <functional>
#include <memory>
#include <vector>

class UIMusicContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(LabelState, m_Song)
    UI_CONTROL(LabelState, m_Artist)
    UI_CONTROL(LabelState, m_Duration)
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, MusicData data, ToggleGroupState* group,
              std::function<void(UIMusicContent*)> onValueChange);
    /// The downloading icon on or off; the download icon follows the file.
    void SetEnableIconDownloading(bool on);

    MusicData Data;

private:
    std::function<void(UIMusicContent*)> m_ValueChange;
};

class UIMusicPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    UI_CONTROL(ButtonState, m_ChangeMusicBtn)
    UI_CONTROL(ButtonState, m_ClearMusicBtn)
public:
    explicit UIMusicPanel(QObject* parent = nullptr);
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    QList<QObject*> cells() const;
    const std::vector<std::unique_ptr<UIMusicContent>>& Contents() const { return m_ContentList; }

signals:
    void cellsChanged();

private:
    void SetSelectedToggleOn(const QString& id);
    void SetChangeMusicBtnInteractable(bool value);
    void OnToggleValueChange(UIMusicContent* cell);
    QCoro::Task<> ChangeMusic(UIMusicContent* cell);
    void OnChangeMusicBtnClick();
    void OnClearMusicBtnClick();
    void switchAllOff();

    ToggleGroupState m_ContentToggleGroup;
    std::vector<std::unique_ptr<UIMusicContent>> m_ContentList;
};
