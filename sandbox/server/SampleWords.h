#pragma once
// The sample content's words (haircut and outfit names, coupon titles) in the member's language.
#include <cstddef>
#include <string>

namespace sandbox {

struct Call;

/// The app's language number ("1" Chinese, "2" English, "3" Japanese) as 0, 1 or 2.
std::size_t languageIndex(const std::string& language);
/// The language index of the one who asks: the signed-in member's (Chinese until they tell
/// theirs); for anybody else their phone's, Chinese when it names none.
std::size_t askersLanguage(const Call& c);
/// The sample word `english` in the language of index `language`; itself when it has no
/// translation.
std::string inLanguage(const std::string& english, std::size_t language);

} // namespace sandbox
