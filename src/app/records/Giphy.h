#pragma once
// The part of the GIF search service's answer that the app reads, under the service's keys.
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

struct GiphyData {
    QString id;
    QString title;
    std::optional<GiphyImage> images;
};
BOOST_DESCRIBE_STRUCT(GiphyData, (), (id, title, images))

struct GiphyAPIResponse {
    std::optional<std::vector<GiphyData>> data;
    std::optional<GiphyPagination> pagination;
};
BOOST_DESCRIBE_STRUCT(GiphyAPIResponse, (), (data, pagination))
