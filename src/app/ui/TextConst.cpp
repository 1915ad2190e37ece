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
    return LocaleUtility::GetLocaleText(key, true);
}

QStringList TextConst::allKeys()
{
    return {
#define TEXT_KEY(prop, key) QStringLiteral(key),
#include "app/ui/TextKeys.def"
#undef TEXT_KEY
    };
}
