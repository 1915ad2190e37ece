#pragma once
// The desktop's clipboard.
#include "platform/Clipboard.h"

namespace platform::desktop {

class DesktopClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

} // namespace platform::desktop
