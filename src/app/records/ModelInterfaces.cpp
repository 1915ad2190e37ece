#include "app/records/ModelInterfaces.h"

#include <boost/describe/enum_to_string.hpp>

QString enumName(StickerType v)
{
    return QLatin1String(boost::describe::enum_to_string(v, ""));
}

QString enumName(ModelType v)
{
    return QLatin1String(boost::describe::enum_to_string(v, ""));
}
