/*
 * Measures a sticker set's name and tests it against one field's rules, giving back the error text
 * to show.
 */
#include "screens/sticker/wizard/StickerNames.h"

#include "app/ui/TextConst.h"

#include <QRegularExpression>

namespace StickerNames {

int GetLength(const QString& text)
{
    int n = 0;
    // Counts code points, so a surrogate pair is one character: "Hi?" gives 1 + 1 + 2 = 4.
    for (const char32_t c : text.toUcs4())
        n += c < 0x80 && c != U'?' ? 1 : 2;
    return n;
}

QString refusal(const QString& text, bool chinese)
{
    static const QRegularExpression numbers(QStringLiteral("^[0-9]*$"));
    static const QRegularExpression english(QStringLiteral("^[a-zA-Z0-9 ,.%?'|_\\-:&!]*$"));
    static const QRegularExpression chineseSet(
        QStringLiteral("^[\\x{4E00}-\\x{9FFF}a-zA-Z0-9\\x{FF0C}\\x{3002}\\x{FF1F}\\x{2018}\\x{2019}\\x{FF5C}"
                       "\\x{FF3F}\\x{FF01} ,.%?'|_\\-:&!]*$"));
    // Comes first because `numbers` also matches an empty text; "7" fails here, "12" only at the
    // next test.
    if (GetLength(text) < 2)
        return TextConst::EnterNameError_Length();
    if (numbers.match(text).hasMatch())
        return TextConst::EnterNameError_NumberOnly();
    if ((chinese ? chineseSet : english).match(text).hasMatch())
        return {};
    return TextConst::EnterNameError_Punctuation();
}

} // namespace StickerNames
