/*
 * Opens an address only when isOpenable accepts it; an empty opener is replaced by
 * QDesktopServices, so m_Opener can be called unchecked.
 */
#include "platform/desktop/DesktopLinks.h"

#include <QDesktopServices>

namespace platform::desktop {

DesktopLinks::DesktopLinks(Opener opener) : m_Opener(std::move(opener))
{
    if (!m_Opener)
        m_Opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool DesktopLinks::open(const QUrl& url)
{
    return isOpenable(url) && m_Opener(url);
}

} // namespace platform::desktop
