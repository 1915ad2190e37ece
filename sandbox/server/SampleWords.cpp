#include "SampleWords.h"

#include "Router.h"

#include <array>
#include <map>

namespace sandbox {

std::size_t languageIndex(const std::string& language)
{
    return language == "2" ? 1 : language == "3" ? 2 : 0;
}

std::size_t askersLanguage(const Call& c)
{
    if (const Json* me = c.memberId.empty() ? nullptr : c.sb.member(c.memberId))
        return languageIndex(me->value("language", "1"));
    // Nobody signed in: the phone's language, as its network stack names it ("ja-JP,en,*"),
    // which is the app's too unless the user chose another.
    const std::string phone = c.header("Accept-Language");
    return phone.rfind("ja", 0) == 0 ? 2 : phone.empty() || phone.rfind("zh", 0) == 0 ? 0 : 1;
}

std::string inLanguage(const std::string& english, std::size_t language)
{
    // Chinese, then Japanese. A zero-width space marks where a long name may break between
    // its words, as the screens break it when it takes two lines.
    static const std::map<std::string, std::array<const char*, 2>> words = {
        {"Your own", {"你的髮型", "あなたの髪"}},
        {"Bob", {"鮑伯頭", "ボブ"}},
        {"Puffs", {"雙丸子頭", "おだんご"}},
        {"Spiky", {"刺刺頭", "ツンツン"}},
        {"Tails", {"雙馬尾", "ツインテール"}},
        {"Everyday", {"日常", "ふだん着"}},
        {"Casual", {"休閒", "カジュアル"}},
        {"Hoodie skirt", {"帽T配短裙", "パーカーと\u200Bスカート"}},
        {"Overalls", {"吊帶褲", "オーバーオール"}},
        {"Jacket coral", {"珊瑚色夾克", "コーラルの\u200Bジャケット"}},
        {"Dress mint", {"薄荷色洋裝", "ミントの\u200Bワンピース"}},
        {"A free set of 8", {"免費 8 張貼圖組", "8枚セット無料"}},
        {"One LINE set of 8 stickers", {"一組 8 張的 LINE 貼圖", "LINEスタンプ8枚セット1つ"}},
        {"A free GIF set", {"免費動圖組", "GIFセット無料"}},
        {"One GIF set", {"一組動圖", "GIFセット1つ"}},
        {"Once per member", {"每位會員限用一次", "お一人さま1回まで"}},
        {"NT$30 off a set", {"貼圖組折抵 NT$30", "セットが NT$30 引き"}},
        {"Use it on any store set", {"商店的任何貼圖組都能使用", "ストアのどのセットにも使えます"}},
        {"Characters", {"角色", "キャラクター"}},
        {"Seasonal", {"節慶", "季節"}},
        {"Classics", {"經典", "定番"}},
    };
    const auto it = words.find(english);
    if (language == 1 || it == words.end())
        return english;
    return it->second[language == 0 ? 0 : 1];
}

} // namespace sandbox
