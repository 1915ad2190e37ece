#include "screens/shoot/EditManager.h"

#include "engine/loop/Task.h"

QCoro::Task<> EditManager::OpenPictureEdit(QImage)
{
    throw engine::NotBuiltYet("EditManager::OpenPictureEdit");
    co_return;
}

QCoro::Task<> EditManager::OpenVideoEdit(QString)
{
    throw engine::NotBuiltYet("EditManager::OpenVideoEdit");
    co_return;
}
