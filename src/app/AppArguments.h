#pragma once
// The command line of the app.
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct AppArguments {
    QString settingsPath;
    QString dataDir;
    QString cameraFile; ///< a picture that stands in for the camera
    QString link;       ///< a deep link to hand over
    bool noAR = false;  ///< the device offers no AR tracking
    QSize windowSize;   ///< the phone's screen in the window's points
    bool help = false;
    bool version = false;
    QString error; ///< set when the line could not be read

    static AppArguments parse(const QStringList& args);
    static QString usage();
    /// "WIDTHxHEIGHT" as a window size, or nothing when the text is no size a phone could have.
    static std::optional<QSize> parseSize(const QString& text);
};
