#pragma once
// The featured-picture sheet: the catalogue's background pictures; choosing one puts it behind
// the model on the shooting stage. The picture in use is on when the sheet opens.
#include "app/records/StageCatalogue.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

class FittedPicture;

class UIBackgroundContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
public:
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, BackgroundData data, ToggleGroupState* group,
              std::function<void(UIBackgroundContent*)> onValueChange);
    QCoro::Task<> OnContentClick() override;

    BackgroundData Data;

private:
    std::function<void(UIBackgroundContent*)> m_ValueChange;
};

class UIBackgroundPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    Q_PROPERTY(QList<QObject*> cells READ cells NOTIFY cellsChanged)
    /// The shooting stage, shown above the sheet: opening the sheet takes the shooting screen
    /// off the stack, and the stage keeps running under the sheet.
    Q_PROPERTY(QObject* stage READ stage NOTIFY stageChanged)
    /// The picture behind the model, shown with it above the sheet: the scene being chosen.
    Q_PROPERTY(FittedPicture* backdrop READ backdrop NOTIFY stageChanged)
    Q_MOC_INCLUDE("app/ui/overlays/UIMainCameraBackground.h")
    /// The shooting screen's ring round the model's feet, in shares of the stage's view.
    Q_PROPERTY(QRectF floorRing READ floorRing NOTIFY floorRingChanged)
public:
    explicit UIBackgroundPanel(QObject* parent = nullptr);
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    QList<QObject*> cells() const;
    QObject* stage() const;
    FittedPicture* backdrop() const;
    QRectF floorRing() const;
    const std::vector<std::unique_ptr<UIBackgroundContent>>& Contents() const { return m_ContentList; }

signals:
    void cellsChanged();
    void stageChanged();
    void floorRingChanged();

private:
    void OnToggleValueChange(UIBackgroundContent* cell);
    QCoro::Task<> ChangeBackground(UIBackgroundContent* cell);

    ToggleGroupState m_ContentToggleGroup;
    std::vector<std::unique_ptr<UIBackgroundContent>> m_ContentList;
};
