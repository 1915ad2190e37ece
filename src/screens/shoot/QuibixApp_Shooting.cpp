// The controller's one-line forwarders to the shooting stage and the editor.
#include "app/QuibixApp.h"
#include "app/net/API_Events.h"
#include "app/records/Giphy.h"
#include "app/records/StageCatalogue.h"
#include "engine/loop/Task.h"
#include "screens/shoot/ARVideoManager.h"
#include "screens/shoot/EditManager.h"

void QuibixApp::OpenARVideo()
{
    // Opening the stage runs detached. With a void result the caller has nothing to await, so the
    // stage may still be loading when this returns.
    engine::forget(m_ARVideoManager->OpenARVideo());
}

void QuibixApp::OpenARCharacter(const QString& characterId)
{
    engine::forget(m_ARVideoManager->OpenCharacter(characterId));
}

void QuibixApp::OpenARAnimation(const QString& animationId)
{
    engine::forget(m_ARVideoManager->OpenAnimation(animationId));
}

void QuibixApp::EnableARMode(bool value)
{
    // Code that needs the mode after the switch has to await the manager's own task, as the
    // shooting screen's AR button does; here the switch may still be under way on return.
    engine::forget(m_ARVideoManager->EnableARMode(value));
}

void QuibixApp::PauseARVideo()
{
    m_ARVideoManager->Pause();
}

void QuibixApp::ResumeARVideo()
{
    m_ARVideoManager->Resume();
}

void QuibixApp::CloseARVideo()
{
    m_ARVideoManager->Close();
}

QCoro::Task<bool> QuibixApp::ChangeModel(std::shared_ptr<IModelData> data)
{
    // Hands back the manager's task without awaiting it, so no extra coroutine frame is made here
    // and the caller gets the bool straight from the manager. The pointer is moved, which leaves
    // its reference count alone.
    return m_ARVideoManager->ChangeModel(std::move(data));
}

QCoro::Task<> QuibixApp::ChangeAnimation(AnimationData data)
{
    return m_ARVideoManager->ChangeAnimation(std::move(data));
}

QCoro::Task<> QuibixApp::ChangeBackgroundPicture(BackgroundData data)
{
    return m_ARVideoManager->ChangeBackgroundPicture(std::move(data));
}

void QuibixApp::ChangeBackgroundPhoto()
{
    m_ARVideoManager->ChangeBackgroundPhoto();
}

void QuibixApp::ChangeBackgroundVideo()
{
    m_ARVideoManager->ChangeBackgroundVideo();
}

QCoro::Task<std::shared_ptr<const engine::media::AudioClip>> QuibixApp::PlayMusic(MusicData data)
{
    // The clip comes back as a shared pointer to const: the caller shares its ownership but can't
    // change it.
    return m_ARVideoManager->PlayMusic(std::move(data));
}

void QuibixApp::StopMusic()
{
    m_ARVideoManager->StopMusic();
}

void QuibixApp::ChangeMusic()
{
    m_ARVideoManager->ChangeMusic();
}

QCoro::Task<> QuibixApp::CaptureScreenshot()
{
    // An exception thrown in the manager's task reaches whoever awaits this one; the shooting
    // screen relies on that to notice a failed photo. StartRecord and StopRecord pass theirs on in
    // the same way.
    return m_ARVideoManager->CaptureScreenshot();
}

QCoro::Task<> QuibixApp::StartRecord()
{
    return m_ARVideoManager->StartRecord();
}

QCoro::Task<> QuibixApp::StopRecord()
{
    return m_ARVideoManager->StopRecord();
}

ARVideoMode QuibixApp::CurrentARMode() const
{
    return m_ARVideoManager->Mode();
}

std::shared_ptr<IModelData> QuibixApp::CurrentModelData() const
{
    return m_ARVideoManager->CurrentModelData();
}

std::optional<AnimationData> QuibixApp::CurrentAnimationData() const
{
    // The optional may be empty, so test it before reading the animation.
    return m_ARVideoManager->CurrentAnimationData();
}

bool QuibixApp::IsRecording() const
{
    return m_ARVideoManager->IsRecording();
}

QCoro::Task<> QuibixApp::LoadCardImage(QString memberId, AICardDownloadData cardDownloadData)
{
    // Being a coroutine itself, this holds both arguments in its own frame until they are moved
    // into the manager's task.
    co_await m_ARVideoManager->LoadCardImage(std::move(memberId), std::move(cardDownloadData));
}

// ---- the editor ----------------------------------------------------------------------

void QuibixApp::DestroyEditManager()
{
    m_EditManager->OnDestroy();
}

QCoro::Task<> QuibixApp::OpenPictureEdit(QImage texture)
{
    co_await m_EditManager->OpenPictureEdit(std::move(texture));
}

QCoro::Task<> QuibixApp::OpenVideoEdit(QString videoPath)
{
    co_await m_EditManager->OpenVideoEdit(std::move(videoPath));
}

void QuibixApp::EnableCanvasProcessing(bool value)
{
    m_EditManager->EnableCanvasProcessing(value);
}

void QuibixApp::InitGiphyItem(GiphyData data)
{
    // Detached like the stage's openings above: placing the sticker may go on after this returns.
    engine::forget(m_EditManager->InitGiphyItem(std::move(data)));
}

void QuibixApp::TextContentEndEdit(TextEditItem* item)
{
    m_EditManager->TextContentEndEdit(item);
}

void QuibixApp::ShareEdit()
{
    m_EditManager->ShareEdit();
}

void QuibixApp::DownloadEdit()
{
    m_EditManager->DownloadEdit();
}

void QuibixApp::FinishEdit()
{
    m_EditManager->EditFinished();
}
