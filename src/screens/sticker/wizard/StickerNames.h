#pragma once
// The rules a sticker set's names follow: how long a name counts (an ASCII character 1, any
// other character 2, and so does the question mark) and which characters each field takes.
#include <QString>

namespace StickerNames {

/// The most a name may count; the Chinese field refuses more.
constexpr int Max_Name_Count = 40;

int GetLength(const QString& text);

/// Why `text` is refused as the English name (`chinese` false) or the Chinese one; an empty
/// text when it passes. The first failing rule wins: length, digits only, characters.
QString refusal(const QString& text, bool chinese);

} // namespace StickerNames
