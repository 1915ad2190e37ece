#pragma once
// The photo and video editor.
#include "app/AbstractAppManager.h"

#include <QCoroTask>
#include <QImage>
#include <QString>

class EditManager : public AbstractAppManager {
public:
    using AbstractAppManager::AbstractAppManager;

    QCoro::Task<> OpenPictureEdit(QImage texture);
    QCoro::Task<> OpenVideoEdit(QString videoPath);
};
