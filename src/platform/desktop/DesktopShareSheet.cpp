/*
 * Turns a choice made in a presented sheet into a share result. share() hands the request to the
 * presenter and returns; when the choice comes back, carryOut() performs it and its result goes to
 * `done`, which may be empty.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform::desktop {

DesktopShareSheet::DesktopShareSheet(Presenter presenter, Clipboard& clipboard, Revealer revealer)
    : m_Presenter(std::move(presenter)), m_Clipboard(clipboard), m_Revealer(std::move(revealer))
{
    if (!m_Revealer)
        m_Revealer = [](const QUrl& folder) { return QDesktopServices::openUrl(folder); };
}

void DesktopShareSheet::share(const ShareRequest& request, std::function<void(ShareResult)> done)
{
    // The request is captured by value because the choice may arrive after the caller's object is
    // gone.
    m_Presenter(request, [this, request, done = std::move(done)](Choice choice) {
        const ShareResult result = carryOut(request, choice);
        if (done)
            done(result);
    });
}

ShareResult DesktopShareSheet::carryOut(const ShareRequest& request, Choice choice)
{
    switch (choice) {
    case Choice::Copy:
        // A clipboard that throws becomes NotShared, so the exception doesn't escape into the
        // presenter's callback.
        try {
            m_Clipboard.setText(request.filePath.isEmpty() ? request.text : request.filePath);
        } catch (const std::exception&) {
            return ShareResult::NotShared;
        }
        return ShareResult::Shared;
    case Choice::ShowFile: {
        const QFileInfo file(request.filePath);
        if (request.filePath.isEmpty() || !file.exists())
            return ShareResult::NotShared;
        // Opens the containing folder, not the file: /tmp/a.png opens /tmp.
        return m_Revealer(QUrl::fromLocalFile(file.absolutePath())) ? ShareResult::Shared : ShareResult::NotShared;
    }
    case Choice::Cancel:
        return ShareResult::NotShared;
    case Choice::Dismissed:
        return ShareResult::Unknown;
    }
    return ShareResult::Unknown;
}

} // namespace platform::desktop
