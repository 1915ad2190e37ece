#pragma once
// The share sheet in the window: copy the text (or the file's path), show the file in the
// desktop's file manager, or cancel.
#include "platform/Clipboard.h"
#include "platform/ShareSheet.h"

#include <QUrl>

namespace platform::desktop {

class DesktopShareSheet final : public ShareSheet {
public:
    enum class Choice { Copy, ShowFile, Cancel, Dismissed };
    /// Shows the sheet for `request` and reports the choice.
    using Presenter = std::function<void(const ShareRequest& request, std::function<void(Choice)> chosen)>;
    /// Opens a local folder in the desktop's file manager.
    using Revealer = std::function<bool(const QUrl& folder)>;

    DesktopShareSheet(Presenter presenter, Clipboard& clipboard, Revealer revealer = {});
    void share(const ShareRequest& request, std::function<void(ShareResult)> done) override;

private:
    ShareResult carryOut(const ShareRequest& request, Choice choice);
    Presenter m_Presenter;
    Clipboard& m_Clipboard;
    Revealer m_Revealer;
};

} // namespace platform::desktop
