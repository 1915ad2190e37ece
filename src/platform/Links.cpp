#include "platform/Links.h"

namespace platform {

bool Links::isOpenable(const QUrl& url)
{
    // A Windows drive letter parses as a one-letter scheme: count it as a bare path too.
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile() &&
           url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0;
}

} // namespace platform
