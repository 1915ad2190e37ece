/*
 * Reads and writes the application's clipboard through Qt. When there is none, setText throws
 * std::runtime_error, while text returns an empty string.
 */
#include "platform/desktop/DesktopClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

namespace platform::desktop {

void DesktopClipboard::setText(const QString& text)
{
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        throw std::runtime_error("no clipboard");
    c->setText(text);
}

QString DesktopClipboard::text() const
{
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

} // namespace platform::desktop
