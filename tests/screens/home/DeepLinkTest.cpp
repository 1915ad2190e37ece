// How a link becomes the segments that are tried from the end.
#include "app/QuibixApp.h"

#include <gtest/gtest.h>

// Compares whole segment lists, so empty segments between slashes count too. A cut "%" or "%4" at
// the end goes, a complete "%41" becomes "A", and "+" stays a plus sign.
TEST(DeepLinkSegments, CutsABrokenTrailingEscapeAndDecodesTheRest)
{
    struct Case {
        const char* link;
        QStringList segments;
    };
    const Case cases[] = {
        {"quibix://open/page_sticker_store%", {"quibix:", "", "open", "page_sticker_store"}},
        {"quibix://open/page_sticker_store%4", {"quibix:", "", "open", "page_sticker_store"}},
        {"quibix://open/caf%C3%A9%41", {"quibix:", "", "open", "caf\u00e9A"}},
        {"a/b+c//d", {"a", "b+c", "", "d"}},
        {"x/delete%5Favatar", {"x", "delete_avatar"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuibixApp::deepLinkSegments(QString::fromUtf8(c.link)), c.segments) << c.link;
}
