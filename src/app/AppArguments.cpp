/*
 * Turns the command line into one `AppArguments` record, and supplies the help text and the check
 * of a window size. `parse` fills in the defaults first and lets each argument overwrite its
 * field. Problems are not thrown but left as text in `error`, so a caller has to look there before
 * using the rest. The help text takes its defaults from the same sources as `parse`, which keeps
 * the two in step.
 */
#include "app/AppArguments.h"

#include "app/AppWindow.h"
#include "app/Settings.h"

#include <QRegularExpression>
#include <QStandardPaths>

AppArguments AppArguments::parse(const QStringList& args)
{
    AppArguments a;
    a.settingsPath = Settings::defaultPath();
    a.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    a.windowSize = AppWindow::kPhoneSize;
    QString sizeText;
    // Starts at 1 because the first entry is the program's name.
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Takes the next argument and moves the loop's own index past it, so a value is never read
        // as an option: "--camera --no-ar" makes "--no-ar" the file name. With nothing left, the
        // field keeps its default and `error` is set.
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                a.error = QStringLiteral("%1 needs a value").arg(arg);
                return;
            }
            into = args[++i];
        };
        // The first argument that does not start with "--" becomes the link. A second one no
        // longer fits that branch and ends up as an unknown option.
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
        else if (arg == QLatin1String("--size"))
            value(sizeText);
        else if (!arg.startsWith(QLatin1String("--")) && a.link.isEmpty())
            a.link = arg;
        else
            a.error = QStringLiteral("unknown option %1").arg(arg);
    }
    // Checked after the loop, so the last --size counts, and a bad size does not replace an error
    // found earlier.
    if (!sizeText.isEmpty()) {
        if (const auto size = parseSize(sizeText))
            a.windowSize = *size;
        else if (a.error.isEmpty())
            a.error = QStringLiteral("--size needs WIDTHxHEIGHT, each from 240 to 4096, not \"%1\"").arg(sizeText);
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
                          "  --size WxH        the phone's screen, in points; default %2x%3\n"
                          "  --version         print the version and exit\n"
                          "  --help            print this text and exit\n"
                          "  LINK              a link to open (quibix://...), handed to a running app\n")
        .arg(Settings::defaultPath())
        .arg(AppWindow::kPhoneSize.width())
        .arg(AppWindow::kPhoneSize.height());
}

std::optional<QSize> AppArguments::parseSize(const QString& text)
{
    // At most five digits a side, so `toInt` cannot overflow. "390x844" passes; "390X844" or a
    // size with spaces does not match.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    // Smaller than the smallest phones, the screens' fixed parts no longer fit at all.
    const auto fits = [](int side) { return side >= 240 && side <= 4096; };
    // Both sides must be in range, the limits included: "240x4096" is accepted, "200x844" is not.
    if (!fits(size.width()) || !fits(size.height()))
        return std::nullopt;
    return size;
}
