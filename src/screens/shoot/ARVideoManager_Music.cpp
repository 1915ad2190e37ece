// The stage's music: playing a song while it is picked, and keeping the clips a while after the
// stage closes.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/ModelImport.h"
#include "app/store/UserDataSO.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"

QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> ARVideoManager::PlayMusic(MusicData data)
{
    m_AudioSource.stop();
    // Noted before the clip loads, so a ChangeMusic that comes during the load already commits
    // this song.
    m_TempMusicData = data;
    std::shared_ptr<const engine::media::AudioClip> clip = m_DMusicCache.value(data.id);
    try {
        if (!clip) {
            clip = co_await data.LoadAudioClip();
            if (!clip)
                co_return clip;
            // An empty clip has returned above, so the cache holds loaded clips only. StartRecord
            // takes the chosen track's clip from here by id and never loads one itself.
            m_DMusicCache.insert(data.id, clip);
        }
        m_AudioSource.setClip(clip);
        m_AudioSource.play(app.loop().frameTime());
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        // The caller learns of a failure by an empty clip, since the exception ends here.
        clip.reset();
    }
    co_return clip;
}

void ARVideoManager::StopMusic()
{
    m_AudioSource.stop();
}

void ARVideoManager::ChangeMusic()
{
    if (m_TempMusicData) {
        app.UserData().SetSelectedMusicData(std::make_shared<MusicData>(*m_TempMusicData));
        m_TempMusicData.reset();
    }
}

QCoro::Task<> ARVideoManager::clearCache()
{
    if (!m_CacheCTS)
        m_CacheCTS = std::make_shared<CancellationTokenSource>();
    // This local copy keeps the token alive across the wait and ties the wait to it, even if the
    // member is given another one meanwhile.
    const std::shared_ptr<CancellationTokenSource> token = m_CacheCTS;
    engine::FrameLoop& loop = app.loop();
    const double deadline = loop.frameTime() + m_MusicCacheSeconds;
    try {
        co_await loop.until([token, &loop, deadline] { return token->cancelled || loop.frameTime() >= deadline; });
        // Cancelling wins when it falls in the same frame as the deadline: the clips stay and only
        // the log line below is written.
        if (!token->cancelled) {
            m_DMusicCache.clear();
            co_return;
        }
    } catch (const engine::TaskCancelled&) {
        // The app is closing.
    } catch (...) {
        AppLogger::LogError(QStringLiteral("Clear AR Cache Failed: ") + AppLogger::describe(std::current_exception()));
        co_return;
    }
    AppLogger::Log(QStringLiteral("Clear AR Video Cache Canceled"));
}
