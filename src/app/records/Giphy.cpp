/*
 * Generates the JSON reader and writer for GiphyAPIResponse and its nested records.
 */
#include "app/records/Giphy.h"

#include "app/records/JsonCodec.h"

QUIBIX_JSON_RECORD(GiphyAPIResponse);
