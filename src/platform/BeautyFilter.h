#pragma once
// Smooths and brightens a selfie while keeping its edges (the face's outline, eyes and mouth
// stay sharp while skin gets even), and reshapes the face where the camera guide puts it: a
// slimmer jaw and larger eyes.
#include <QImage>
#include <QString>

#include <functional>

namespace platform {

/// Levels as the camera passes them, 0 (off) to 1 (strongest).
struct BeautyLevels {
    double smooth = 0;
    double white = 0;
    double slim = 0; ///< 1 makes the jaw a seventh narrower
    double eyes = 0; ///< 1 doubles the eyes at their centres
};

/// The filter itself, on one picture; pure, safe on any thread.
QImage beautify(const QImage& source, const BeautyLevels& levels);

class BeautyFilter {
public:
    virtual ~BeautyFilter() = default;
    /// Filters the picture at `path` away from the main thread. `done` runs on the main thread
    /// with the processed file's path, or an empty text when the photo could not be processed.
    virtual void process(const QString& path, const BeautyLevels& levels,
                         std::function<void(const QString& resultPath)> done) = 0;
};

} // namespace platform
