/*
 * Turns the rows of TextKeys.def into text getters and a key list, so one added row extends both.
 * The getters go through Get to the string table at each call.
 */
#include "app/ui/TextConst.h"

#include "app/ui/LocaleUtility.h"

#include <QStringList>

#define TEXT_KEY(prop, key)                                                                                            \
    QString TextConst::prop()                                                                                          \
    {                                                                                                                  \
        return Get(QStringLiteral(key));                                                                               \
    }
#include "app/ui/TextKeys.def"
#undef TEXT_KEY

QString TextConst::Get(const QString& key)
{
    return LocaleUtility::GetLocaleText(key, LocalizedTable::StringTable, true);
}

QString TextConst::GetAuthStatusText(int authStatus)
{
    switch (authStatus) {
    case 0:
        return AvatarAuthStatus_Private();
    case 1:
        return AvatarAuthStatus_Public();
    // Any unexpected value, negative ones included, reads as needing authorisation.
    default:
        return AvatarAuthStatus_Authorization();
    }
}

QString TextConst::StickerOrderThumbnailName(const QString& name, const QString& stickerId, int orderType)
{
    // With name "cat" and id "7", order type 1 gives "cat_7" and type 2 gives "2_cat_7".
    if (orderType < 2)
        return name + QLatin1Char('_') + stickerId;
    // All three values are filled in at once, so a "%2" inside a name stays as it is.
    return QStringLiteral("%1_%2_%3").arg(QString::number(orderType), name, stickerId);
}

QStringList TextConst::allKeys()
{
    return {
#define TEXT_KEY(prop, key) QStringLiteral(key),
#include "app/ui/TextKeys.def"
#undef TEXT_KEY
    };
}
