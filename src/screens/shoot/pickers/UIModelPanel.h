#pragma once
// The character picker: the member's own avatars and the catalogue's characters by tag, plus
// the favourites; choosing one stands it on the shooting stage.
#include "screens/shoot/pickers/UIStagePicker.h"

class UIModelPanel : public UIStagePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel")
public:
    static const QString m_QuibixTabKey; ///< "Quibix": the member's own avatars

    using UIStagePicker::UIStagePicker;
    QString PanelTitle() const override;
    void Init(QuibixApp* app) override;

protected:
    void fill(bool signedIn) override;
    QString stageKey() override;
    SavedType savedType() const override;
    QString savedId() override;
    Events events() const override;
    QString stageEventValue() override;

private:
    std::vector<int> m_Listeners;
};
