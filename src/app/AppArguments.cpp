#include "app/AppArguments.h"

#include "app/Settings.h"

#include <QStandardPaths>

AppArguments AppArguments::parse(const QStringList& args)
{
    AppArguments a;
    a.settingsPath = Settings::defaultPath();
    a.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                a.error = QStringLiteral("%1 needs a value").arg(arg);
                return;
            }
            into = args[++i];
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            a.help = true;
        else if (arg == QLatin1String("--version"))
            a.version = true;
        else if (arg == QLatin1String("--settings"))
            value(a.settingsPath);
        else if (arg == QLatin1String("--data-dir"))
            value(a.dataDir);
        else if (arg == QLatin1String("--camera"))
            value(a.cameraFile);
        else if (arg == QLatin1String("--no-ar"))
            a.noAR = true;
        else if (!arg.startsWith(QLatin1String("--")) && a.link.isEmpty())
            a.link = arg;
        else
            a.error = QStringLiteral("unknown option %1").arg(arg);
    }
    return a;
}

QString AppArguments::usage()
{
    return QStringLiteral("Usage: quibix [options] [LINK]\n"
                          "Make a 3D avatar of yourself and turn it into stickers, GIFs, photos and videos.\n\n"
                          "  --settings FILE   the settings file (back end, keys, pages); default %1\n"
                          "  --data-dir DIR    the data folder; default the user's application data folder\n"
                          "  --camera FILE     a portrait that stands in for the camera\n"
                          "  --no-ar           a device without AR tracking\n"
                          "  --version         print the version and exit\n"
                          "  --help            print this text and exit\n"
                          "  LINK              a link to open (quibix://...), handed to a running app\n")
        .arg(Settings::defaultPath());
}
