#pragma once
// The catalogue of texts that the user reads. Each text is read by key, in the current
// language, on every call: nothing is cached, so a read after a language switch is in the
// new language.
#include <QString>

class TextConst {
public:
#define TEXT_KEY(prop, key) static QString prop();
#include "app/ui/TextKeys.def"
#undef TEXT_KEY

    /// The label of an avatar's sharing permission: 0 private, 1 public, any other value
    /// "needs authorisation".
    static QString GetAuthStatusText(int authStatus);
    /// The cache name of the thumbnail of one sticker of an order.
    static QString StickerOrderThumbnailName(const QString& name, const QString& stickerId, int orderType);
    /// The message that goes with a shared file.
    static inline const QString ShareText;

    /// The text of `key`, or "GetLocaleText(key) FAIL" when no table has it.
    static QString Get(const QString& key);
    /// Every key of the catalogue, for the check that all tables hold them.
    static QStringList allKeys();
};
