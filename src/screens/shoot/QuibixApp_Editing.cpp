// The controller's one-line forwarders to the photo and video editor.
#include "app/QuibixApp.h"
#include "app/records/Giphy.h"
#include "engine/loop/Task.h"
#include "screens/shoot/EditManager.h"

void QuibixApp::DestroyEditManager()
{
    m_EditManager->OnDestroy();
}

QCoro::Task<> QuibixApp::OpenPictureEdit(QImage texture)
{
    // The picture is held by value in this coroutine's frame, so it stays alive until it is moved
    // on to the editor.
    co_await m_EditManager->OpenPictureEdit(std::move(texture));
}

QCoro::Task<> QuibixApp::OpenVideoEdit(QString videoPath)
{
    co_await m_EditManager->OpenVideoEdit(std::move(videoPath));
}

void QuibixApp::EnableCanvasProcessing(bool value)
{
    // Passed straight through, with no state kept here.
    m_EditManager->EnableCanvasProcessing(value);
}

void QuibixApp::InitGiphyItem(GiphyData data)
{
    // The sticker is set up by a detached task: the caller gets nothing to wait on, so the sticker
    // may not be on the canvas yet when this returns.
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
