#pragma once
// The app's two text ciphers, both on Base64 text. The passphrase cipher (AES-ECB, key = the
// passphrase's UTF-8 bytes) reads the fields the back end sends enciphered: shared scan
// credentials and the stored invoice fields. The member cipher (AES-256-CBC) keeps the tokens
// in the player preferences, with a key and vector built from the member id at first use and
// kept under "K" and "I" until sign-out deletes them; with neither kept values nor a member id
// it has no key and gives its text back unchanged.
#include <QString>

#include <optional>

class AES {
public:
    /// The plain text, or nothing (logged at CRITICAL) when the text or passphrase is unusable.
    static std::optional<QString> DecryptString(const QString& cipherText, const QString& passphrase);
    /// Base64 cipher text, or `plainText` unchanged on failure.
    static QString EncryptStringcbc(const QString& plainText, const QString& memberId);
    /// The plain text, or `cipherText` unchanged on failure (a token stored before enciphering).
    static QString DecryptStringcbc(const QString& cipherText, const QString& memberId);
    /// `cache`, deciphered from `cipherText` with `passphrase` on first successful use; a failure
    /// leaves it empty, so the next read tries again.
    static QString DecryptOnce(QString& cache, const QString& cipherText, const QString& passphrase);
    /// 32 upper-case hex digits of MD5(memberId), kept under "K" once made; empty when nothing is
    /// kept and `memberId` is empty.
    static QString GenerateAESKey(const QString& memberId);
    /// Hex of MD5(memberId) bytes 4 to 11, kept under "I" once made; empty as the key is.
    static QString GenerateAESIv(const QString& memberId);
};
