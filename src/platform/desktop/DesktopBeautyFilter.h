#pragma once
// Runs the beauty filter on a worker thread and writes the result into the output folder.
#include "platform/BeautyFilter.h"

#include <QObject>

namespace platform::desktop {

class DesktopBeautyFilter final : public QObject, public BeautyFilter {
public:
    explicit DesktopBeautyFilter(QString outputDir, QObject* parent = nullptr);
    void process(const QString& path, const BeautyLevels& levels,
                 std::function<void(const QString& resultPath)> done) override;

private:
    QString m_OutputDir;
};

} // namespace platform::desktop
