/*
 * Gives the names of two enumerations from their descriptions, and checks an avatar's files
 * through the virtual paths and update stamp, asked again on every call.
 */
#include "app/records/ModelInterfaces.h"

#include "app/files/FileManager.h"

#include <QFileInfo>

#include <boost/describe/enum_to_string.hpp>

QString enumName(StickerType v)
{
    // A value that matches no described enumerator yields the fallback passed as second argument.
    return QLatin1String(boost::describe::enum_to_string(v, ""));
}

QString enumName(ModelType v)
{
    return QLatin1String(boost::describe::enum_to_string(v, ""));
}

bool IAvatarData::FileDownloaded()
{
    return QFileInfo::exists(FilePath());
}

bool IAvatarData::IsFileNeedDownload()
{
    return FileManager::IsFileNeedDownload(FilePath(), UpdateTime());
}

bool IAvatarMetaData::IsHairFileNeedDownload(const QString& appearanceCode)
{
    return FileManager::IsFileNeedDownload(HairFilePath(appearanceCode), UpdateTime());
}

bool IAvatarMetaData::HairFbxDownloaded(const QString& appearanceCode)
{
    return QFileInfo::exists(HairFilePath(appearanceCode));
}
