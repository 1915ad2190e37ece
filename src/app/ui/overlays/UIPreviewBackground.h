#pragma once
// The full-screen preview of a taken photo or video.
#include "app/ui/UIBase.h"

class UIPreviewBackground : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
public:
    using UIBase::UIBase;
    void Init(QuibixApp* app) { InitBase(app); }
};
