#pragma once
// The part of the GIF search service's answer that the app reads, under the service's keys.
#include <QCoroTask>
#include <QImage>
#include <QString>

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

struct GiphyPagination {
    int total_count = 0;
    int count = 0;
    int offset = 0;
};
BOOST_DESCRIBE_STRUCT(GiphyPagination, (), (total_count, count, offset))

struct GiphyDownsized {
    float height = 0, width = 0, size = 0;
    QString url;
};
BOOST_DESCRIBE_STRUCT(GiphyDownsized, (), (height, width, size, url))

struct GiphyFixedWidth {
    float height = 0, width = 0, size = 0;
    QString url;
};
BOOST_DESCRIBE_STRUCT(GiphyFixedWidth, (), (height, width, size, url))

struct GiphyOriginal {
    float height = 0, width = 0, size = 0;
    QString url;
    int frames = 0;
};
BOOST_DESCRIBE_STRUCT(GiphyOriginal, (), (height, width, size, url, frames))

struct GiphyImage {
    std::optional<GiphyOriginal> original;
    std::optional<GiphyDownsized> downsized;
    std::optional<GiphyFixedWidth> fixed_width;
};
BOOST_DESCRIBE_STRUCT(GiphyImage, (), (original, downsized, fixed_width))

/// A GIF decoded into its frames, each shown for its delay.
struct GiphyGif {
    struct Frame {
        QImage image;
        int delayMs = 0;
    };
    std::vector<Frame> frames;
};

struct GiphyData {
    QString id;
    QString title;
    std::optional<GiphyImage> images;
    GiphyGif gif; ///< on the device only: what LoadGif decoded last

    /// The cached file of `id`, or the fixed-width rendition downloaded there, decoded again on
    /// every call and kept in `gif`. Fails when nothing loads or the bytes hold no frame. The
    /// record must outlive the call.
    QCoro::Task<GiphyGif> LoadGif();
};
BOOST_DESCRIBE_STRUCT(GiphyData, (), (id, title, images))

struct GiphyAPIResponse {
    std::optional<std::vector<GiphyData>> data;
    std::optional<GiphyPagination> pagination;
};
BOOST_DESCRIBE_STRUCT(GiphyAPIResponse, (), (data, pagination))
