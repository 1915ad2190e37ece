#pragma once
// What a record offers to the cells that show its thumbnail.
#include <QCoroTask>
#include <QImage>

class IThumbnailData {
public:
    virtual ~IThumbnailData() = default;
    /// The thumbnail, or a null picture when the record has none.
    virtual QCoro::Task<QImage> LoadThumbnail() = 0;
};
