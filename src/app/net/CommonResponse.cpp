/*
 * Registers the base answer record with the JSON codec.
 */
#include "app/net/CommonResponse.h"

#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(CommonResponse);
