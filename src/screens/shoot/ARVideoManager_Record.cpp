// The shooting screen's photos and videos: grabbing the stage and recording it with the music.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/ScreenRecord.h"
#include "app/files/FileManager.h"
#include "app/store/UserDataSO.h"
#include "app/ui/UIManager.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/camera/UIARVideoPanel.h"

#include <QQuickWindow>

#include <algorithm>

// Never returns a null image: a missing panel, a missing window and an empty grab all throw.
// CaptureScreenshot passes that on to its caller, while recordFrame catches it.
QImage ARVideoManager::stageFrame() const
{
    auto* panel = app.uiManager().GetOpenedPanel<UIARVideoPanel>();
    QQuickWindow* window = FileManager::AppWindow();
    if (!panel || !window)
        throw std::runtime_error("the shooting screen is not on screen");
    QImage frame = panel->GrabStage(*window);
    if (frame.isNull())
        throw std::runtime_error("the screen could not be grabbed");
    return frame;
}

QCoro::Task<> ARVideoManager::CaptureScreenshot()
{
    co_await app.loop().endOfFrame();
    co_await app.OpenPictureEdit(stageFrame());
}

QCoro::Task<> ARVideoManager::StartRecord()
{
    if (m_IsRecording) {
        // A second start also ends the first recording: ResetRecord finishes and deletes its file
        // before the caller gets the exception.
        co_await ResetRecord();
        throw std::logic_error("a recording already runs");
    }
    // A catch block cannot co_await, so the exception is kept here until ResetRecord has run
    // outside the handler.
    std::exception_ptr failure;
    try {
        // The chosen track when its clip is at hand; this device has no microphone, so
        // without one the video is silent.
        const auto music = app.UserData().SelectedMusicData();
        std::shared_ptr<const engine::media::AudioClip> clip =
            music && !music->id.isEmpty() ? m_DMusicCache.value(music->id) : nullptr;
        engine::media::RecorderSettings settings;
        settings.width = ScreenRecord::ScreenRecordWidth();
        settings.height = ScreenRecord::ScreenRecordHeight();
        settings.folder = FileManager::Path_EditTempVideo();
        // Set even when empty, so that no earlier clip stays in the source and recordFrame finds
        // no samples to add.
        m_AudioSource.setClip(clip);
        if (clip) {
            settings.sampleRate = clip->sampleRate;
            settings.channels = clip->channels;
            m_AudioSource.play(app.loop().frameTime());
        }
        // Position in the clip, in seconds, up to which sound has been committed. It starts at
        // zero together with the playback begun above.
        m_RecordedSoundTime = 0;
        m_Recorder = std::make_unique<engine::media::Mp4Recorder>(settings, std::make_shared<engine::SteadyClock>());
        m_RecordListener = QuibixApp::OnUpdate.add([this] { recordFrame(); });
        m_IsRecording = true;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        failure = std::current_exception();
    }
    if (failure) {
        co_await ResetRecord();
        std::rethrow_exception(failure);
    }
}

void ARVideoManager::recordFrame()
{
    if (!m_Recorder)
        return;
    try {
        // A failed grab costs this one picture: the exception is logged and the sound below still
        // goes in.
        m_Recorder->CommitFrame(stageFrame());
    } catch (...) {
        AppLogger::LogException(LogLevel::WARNING, std::current_exception());
    }
    const auto& clip = m_AudioSource.clip();
    if (!m_AudioSource.isPlaying() || !clip || clip->samples.empty())
        return;
    // The clip's samples from where the last frame ended to now, across the loop's seam.
    const double now = m_AudioSource.time(app.loop().frameTime());
    // Turns seconds into an index into the interleaved samples. Rounding down comes before the
    // channels are multiplied in, so a block never starts in the middle of a channel group: 1.5 s
    // at 44100 Hz in stereo gives 66150 * 2 = 132300. The cap keeps the index inside the clip.
    const auto at = [&](double seconds) {
        return std::min(clip->samples.size(), std::size_t(seconds * clip->sampleRate) * std::size_t(clip->channels));
    };
    std::vector<float> block;
    const std::size_t from = at(m_RecordedSoundTime), to = at(now);
    if (to >= from) {
        block.assign(clip->samples.begin() + std::ptrdiff_t(from), clip->samples.begin() + std::ptrdiff_t(to));
    } else {
        // The playback has wrapped since the last frame. In a 10 s clip, going from 9.99 to 0.02
        // takes the tail from 9.99 on, then the head up to 0.02.
        block.assign(clip->samples.begin() + std::ptrdiff_t(from), clip->samples.end());
        block.insert(block.end(), clip->samples.begin(), clip->samples.begin() + std::ptrdiff_t(to));
    }
    m_RecordedSoundTime = now;
    if (!block.empty())
        m_Recorder->CommitSamples(std::move(block));
}

void ARVideoManager::stopRecordInputs()
{
    QuibixApp::OnUpdate.remove(m_RecordListener);
    m_RecordListener = -1;
    m_AudioSource.stop();
    m_AudioSource.setClip({});
}

QCoro::Task<> ARVideoManager::StopRecord()
{
    if (!m_IsRecording) {
        co_await ResetRecord();
        throw std::logic_error("no recording runs");
    }
    std::exception_ptr failure;
    try {
        co_await app.loop().endOfFrame();
        // The frame listener goes before the file is finished, so recordFrame cannot commit to the
        // recorder while FinishWriting is awaited.
        stopRecordInputs();
        app.EnableLoadingMask(true);
        m_RecordedPath = co_await m_Recorder->FinishWriting();
        co_await app.OpenVideoEdit(m_RecordedPath);
        // Until the editor has opened, the path stays set so that a failure lets ResetRecord
        // delete the file. From here on the editor has it.
        m_RecordedPath.clear();
        m_Recorder.reset();
        m_IsRecording = false;
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
        failure = std::current_exception();
    }
    if (failure)
        co_await ResetRecord();
    app.EnableLoadingMask(false);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> ARVideoManager::ResetRecord()
{
    try {
        stopRecordInputs();
        // StopRecord may have finished the file before it failed, in which case the path is set
        // and the writer must not be finished again.
        if (m_Recorder && m_RecordedPath.isEmpty())
            m_RecordedPath = co_await m_Recorder->FinishWriting();
        if (!m_RecordedPath.isEmpty())
            FileManager::DeleteMedia(m_RecordedPath, false);
    } catch (...) {
        AppLogger::LogException(LogLevel::ERROR, std::current_exception());
    }
    // Outside the try, so the state is cleared even when finishing or deleting failed and a new
    // recording can start.
    m_RecordedPath.clear();
    m_Recorder.reset();
    m_IsRecording = false;
}
