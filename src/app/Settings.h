#pragma once
// Everything that differs between back ends and builds: addresses, keys and pages. Read once
// from one JSON file; nothing secret is built in.
#include <QString>
#include <QUrl>

#include <stdexcept>

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Settings {
    QUrl backendUrl;        ///< base of every back-end route
    QUrl gifSearchUrl;      ///< base of the GIF search service
    QString gifSearchKey;   ///< its API key
    QString scanApiKey;     ///< the scan platform's API key
    QString googleClientId; ///< the Google web client id
    QUrl memberLoginUrl;    ///< the maker's member-login page
    QString memberClientId; ///< its client id
    QString memberRedirect; ///< its redirect route
    QString keyAvatar;      ///< passphrase for shared scan credentials
    QString keyInvoice;     ///< passphrase for the invoice fields
    QUrl storePageUrl;      ///< the app's page in the app store
    QUrl studioMapUrl;      ///< map link to the scan studio
    QUrl eInvoiceUrl;       ///< home page of the government e-invoice service
    QUrl productSiteUrl;    ///< the product's web site (terms, privacy, points pages)
    QString supportAddress; ///< the support e-mail address

    /// Reads `path`. Names the file and the value in the error when one is missing or malformed.
    static Settings load(const QString& path);
    /// Where the settings live when no --settings is given.
    static QString defaultPath();
};
