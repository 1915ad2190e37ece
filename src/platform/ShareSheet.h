#pragma once
// The system share sheet: a text, or a file, handed to whatever the user chooses.
#include <QString>

#include <functional>

namespace platform {

struct ShareRequest {
    QString subject;
    QString text;
    QString filePath; ///< empty when only text is shared
};

enum class ShareResult { Shared, NotShared, Unknown };

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareRequest& request, std::function<void(ShareResult)> done) = 0;
};

} // namespace platform
