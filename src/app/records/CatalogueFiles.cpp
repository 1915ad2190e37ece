// What the shooting catalogue's records and the GIF search results load through the file cache:
// each member names its record's file or asset and leaves the loading to FileManager.
#include "app/QuibixApp.h"
#include "app/files/FileManager.h"
#include "app/records/Giphy.h"
#include "app/records/StageCatalogue.h"
#include "app/store/UserDataSO.h"

#include <QBuffer>
#include <QImageReader>

namespace {
UserDataSO& user()
{
    return QuibixApp::instance()->UserData();
}
} // namespace

bool CharacterData::IsSaved() const
{
    return user().CheckIsSaved(SavedType::Character, id);
}

void CharacterData::SetIsSaved(bool value) const
{
    user().SetSaved(SavedType::Character, id, value);
}

QCoro::Task<bool> CharacterData::IsModelDownloaded() const
{
    co_return !co_await FileManager::IsAddresssableNeedDownload(FileManager::GetCharacterAddressablePath(bundleId));
}

QCoro::Task<std::shared_ptr<const engine::ModelData>> CharacterData::LoadModel() const
{
    return FileManager::LoadCharacter(*this);
}

bool AnimationData::IsSaved() const
{
    return user().CheckIsSaved(SavedType::Animation, id);
}

void AnimationData::SetIsSaved(bool value) const
{
    user().SetSaved(SavedType::Animation, id, value);
}

QCoro::Task<bool> AnimationData::IsAnimationDownloaded() const
{
    co_return !co_await FileManager::IsAddresssableNeedDownload(FileManager::GetAnimationAddressablePath(bundleId));
}

QCoro::Task<std::shared_ptr<const engine::HumanoidMotion>> AnimationData::LoadAnimation() const
{
    return FileManager::LoadAnimation(*this);
}

bool MusicData::IsDownloaded() const
{
    return !FileManager::IsFileNeedDownload(FileManager::GetMusicFilePath(id), updatedTime);
}

QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> MusicData::LoadAudioClip() const
{
    return FileManager::LoadMusic(id, musicUrl, updatedTime, duration);
}

bool BackgroundData::IsDownloaded() const
{
    return !FileManager::IsFileNeedDownload(FileManager::GetBackgroundFilePath(id), updatedTime);
}

QCoro::Task<QImage> BackgroundData::GetBackgroundTexture() const
{
    return FileManager::LoadBackground(id, url, updatedTime);
}

QCoro::Task<GiphyGif> GiphyData::LoadGif()
{
    const QString name = id;
    const QString url = images && images->fixed_width ? images->fixed_width->url : QString();
    const std::optional<QByteArray> bytes = co_await FileManager::LoadGif(name, url);
    if (!bytes)
        throw InvalidFileOperation("the GIF " + name.toStdString() + " did not load");
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    GiphyGif decoded;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        decoded.frames.push_back({std::move(frame), reader.nextImageDelay()});
    if (decoded.frames.empty())
        throw InvalidFileOperation("the GIF " + name.toStdString() +
                                   " holds no frame: " + reader.errorString().toStdString());
    gif = decoded;
    co_return decoded;
}
