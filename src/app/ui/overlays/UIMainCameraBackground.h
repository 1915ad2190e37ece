#pragma once
// The layer behind the 3D scene: a colour, a picture or a playing video.
#include "app/ui/UIBase.h"

class UIMainCameraBackground : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel manager")
public:
    using UIBase::UIBase;
    void Init(QuibixApp* app) { InitBase(app); }
};
