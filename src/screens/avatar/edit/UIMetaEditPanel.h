#pragma once
// The appearance editor of a produced selfie avatar: clothes and a haircut from the server's
// catalogue, two face sliders and turning by drag, on a live stage; confirming is once only.
#include "app/records/ModelInterfaces.h"
#include "app/ui/UIAnimatedPanel.h"
#include "app/ui/lists/UIListContent.h"
#include "app/ui/widgets/InputWidgets.h"
#include "engine/render/LiveStage.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class AvatarAppearanceData;
class MetaAvatarData;
class MetaAvatarRoot;

/// One catalogue item in a list of the editor.
class UIAvatarAppearanceContent : public UIListContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a list cell")
    UI_CONTROL(ButtonState, m_ContentBtn)
    UI_CONTROL(LabelState, m_NameText)
public:
    using ClickAction = std::function<QCoro::Task<>(UIAvatarAppearanceContent*)>;
    using UIListContent::Init;
    using UIListContent::UIListContent;
    void Init(QuibixApp* app, std::shared_ptr<AvatarAppearanceData> item, ClickAction action);
    void ClearContent();
    void EnableSelectedMark(bool on) { EnableCheckmark(on); }
    QCoro::Task<> OnContentClick() override;
    std::shared_ptr<AvatarAppearanceData> Data;

private:
    ClickAction OnContentClickDelegate;
};

class UIMetaEditPanel : public UIAnimatedPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
    UI_CONTROL(ButtonState, m_ExitBtn)
    UI_CONTROL(ButtonState, m_NextBtn)
    UI_CONTROL(ToggleState, m_TagFace)
    UI_CONTROL(ToggleState, TagClothes)
    UI_CONTROL(ToggleState, TagHair)
    UI_CONTROL(UISlider, m_UISliderCheek)
    UI_CONTROL(UISlider, m_UISliderCheekbones)
    Q_PROPERTY(QObject* stage READ stage CONSTANT)
    Q_PROPERTY(QList<QObject*> clothesCells READ clothesCells NOTIFY cellsChanged)
    Q_PROPERTY(QList<QObject*> hairCells READ hairCells NOTIFY cellsChanged)
public:
    static inline const QString Clothes = QStringLiteral("CLOTHES");
    static inline const QString Hair = QStringLiteral("HAIR");

    explicit UIMetaEditPanel(QObject* parent = nullptr);
    ~UIMetaEditPanel() override;
    void Init(QuibixApp* app) override;
    QString PanelTitle() const override;
    /// [the selfie avatar to dress]
    QCoro::Task<> Refresh(UIParams uiParams) override;
    void OnOpen(const UIParams& uiParams) override;
    void OnClose() override;

    /// Puts one item on the staged avatar; a failed change keeps the earlier choice.
    QCoro::Task<> ChangeAppearance(std::shared_ptr<AvatarAppearanceData> item, bool isClick,
                                   UIAvatarAppearanceContent* cell);
    QCoro::Task<> OnAppearanceContentClick(UIAvatarAppearanceContent* cell);
    /// A finger on the preview: where it went down, then where it moved.
    Q_INVOKABLE void previewPressed(double x);
    Q_INVOKABLE void previewMoved(double x);

    QObject* stage() { return &m_Stage; }
    QList<QObject*> clothesCells() const { return cellsOf(Clothes); }
    QList<QObject*> hairCells() const { return cellsOf(Hair); }
    /// The item ids the confirmation sends: clothes, then hair.
    std::vector<int> chosenIds() const;
    const std::vector<std::shared_ptr<AvatarAppearanceData>>& offered(const QString& type) const;

signals:
    void cellsChanged();

private:
    void buildLists();
    void ResetAppearanceToggle();
    void OnTagValueChange(bool on, const QString& tag);
    QString startingCode(APPEARANCE_TYPE type) const;
    void OnExitBtnClick();
    void OnNextBtnClick();
    QCoro::Task<> ConfirmAvatarAppearance();
    QList<QObject*> cellsOf(const QString& type) const;

    engine::LiveStage m_Stage;
    std::shared_ptr<MetaAvatarData> mPreviewMetaAvatarData;
    MetaAvatarRoot* mPreviewMetaAvatarRoot = nullptr;
    QStringList mAvatarExistHairList;
    std::map<QString, std::vector<std::shared_ptr<AvatarAppearanceData>>> m_AvatarAppearanceDatas;
    std::map<QString, std::vector<std::unique_ptr<UIAvatarAppearanceContent>>> m_DTabAppearanceContents;
    std::map<QString, QString> currentAppearanceId;
    std::map<APPEARANCE_TYPE, int> originalAppearanceId;
    std::map<APPEARANCE_TYPE, int> chooseAppearanceId;
    double metaScreenPositionX = 0;
    float metaRotationY = 0;
};
