/*
 * Binds the appearance item to the JSON codec and finds the code an avatar wears for one type.
 */
#include "app/records/Appearance.h"

#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(AvatarAppearancesData);

QString appearanceCodeOf(const std::optional<std::vector<AvatarAppearancesData>>& items, APPEARANCE_TYPE type)
{
    if (items)
        for (const auto& a : *items)
            if (a.type == static_cast<int>(type))
                return a.appearanceCode;
    return QStringLiteral("");
}
