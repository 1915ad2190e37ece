#pragma once
// The command line of the app.
#include <QString>
#include <QStringList>

#include <optional>

struct AppArguments {
    QString settingsPath;
    QString dataDir;
    QString cameraFile; ///< a picture that stands in for the camera
    QString link;       ///< a deep link to hand over
    bool noAR = false;  ///< the device offers no AR tracking
    bool help = false;
    bool version = false;
    QString error; ///< set when the line could not be read

    static AppArguments parse(const QStringList& args);
    static QString usage();
};
