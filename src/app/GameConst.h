#pragma once
// The app's fixed vocabulary: player-preference keys (stored data: their texts bind), the web
// addresses (settings), the album name, limits, timings and colours shared by the screens.
#include <QColor>
#include <QString>

#include <array>
#include <map>
#include <vector>

/// Colours of the text overlays of the editor.
enum class TextColor { White, Black, Blue, Green, Yellow, Orange, Red, Pink, Purple };

class GameConst {
public:
    // player-preference keys
    static inline const QString Key_Open_AR = QStringLiteral("OpenAR");
    static inline const QString Key_AR_Available = QStringLiteral("AR_Available");
    static inline const QString Key_Background_Picture = QStringLiteral("BackgroundPicture");
    static inline const QString Key_Background_Photo = QStringLiteral("BackgroundPhoto");
    static inline const QString Key_Background_Video = QStringLiteral("BackgroundVideo");
    static inline const QString Key_Ask_Upgrade_Count = QStringLiteral("AskUpgradeCount");
    static inline const QString Key_TempStickerOrder = QStringLiteral("TempStickerOrder_{0}_{1}");
    static inline const QString Key_TempIpStickerOrder = QStringLiteral("TempIpStickerOrder_{0}_{1}");
    /// The store's product ids of the LINE packages: the app's package identifier, the credit
    /// family, ".", then the package's name (the back end's block list names them so).
    static inline const QString LineProductPrefix = QStringLiteral("quibix.stickercredit.1");
    static inline const QString Key_LoginChannel = QStringLiteral("LoginChannel");
    static inline const QString Key_LoginAlert = QStringLiteral("LoginAlert");
    static inline const QString Key_Access_Token = QStringLiteral("AccessToken");
    static inline const QString Key_Refresh_Token = QStringLiteral("RefreshToken");
    static inline const QString Key_Token_K = QStringLiteral("K");
    static inline const QString Key_Token_I = QStringLiteral("I");
    static inline const QString Key_Locale = QStringLiteral("Locale");
    static inline const QString Key_LocaleSetted = QStringLiteral("LocaleSetted");
    static inline const QString Key_ShowedLoginInstruction = QStringLiteral("ShowedLoginInstruction");
    static inline const QString Key_ShowedUnLoginInstruction = QStringLiteral("ShowedUnLoginInstruction");
    static inline const QString Key_ShowedBeautyInstruction = QStringLiteral("ShowedBeautyInstruction");
    static inline const QString Key_ShowedAICampaignInstruction = QStringLiteral("ShowedAICampaignInstruction");

    // addresses: settings of the running controller
    static QString URL_Store();
    static QString Url_Location_Vardune();
    static QString Url_eInvoice();
    static QString Email_CustomerService();
    /// Pages of the product's web site; {0} is the language part (see LocalePart).
    static QString Url_PrivacyFormat();
    static QString Url_TermsFormat();
    static QString Url_pelkoPaymentSetting();
    /// The language part of a page address for a stored locale: "zh", "en" or "ja"; any other
    /// value gives "zh".
    static QString LocalePart(int storedLocale);
    /// `format` with {0} replaced by the language part of the stored "Locale" (default 0).
    static QString PageForStoredLocale(const QString& format);

    static inline const QString Gallery_Name = QStringLiteral("Quibix");
    static constexpr int Max_Sub_Avatars_Count = 3;
    static constexpr int Max_Sub_Avatars_Count_IP = 2;
    static constexpr int Target_FrameRate = 30;
    static constexpr int Recording_FrameRate = 30;
    static constexpr int ScreenRecordHeight = 1920;
    static constexpr int Giphy_Max_Frame = 40;
    static constexpr double Check_GameData_Second = 1800.0;
    static constexpr int WebRequest_Timeout = 30;
    static constexpr double Check_MetaStatue_Second = 10.0;
    static constexpr int DefaultRendererIndex = 0;
    static constexpr int PosterizeRendererIndexOffset = 1;
    static constexpr int AskUpgradeCount = 3;
    static constexpr int Min_Name_Count = 1;
    static constexpr int Max_Name_Count = 20;
    static constexpr int Min_Uid_Count = 6;
    static constexpr int Max_Uid_Count = 20;
    static constexpr int Min_BuyerName_Count = 1;
    static constexpr int Max_BuyerName_Count = 100;
    static constexpr int Min_AddressName_Count = 10;
    static constexpr int Max_AddressName_Count = 200;
    static constexpr int Max_Email_Count = 100;
    static constexpr int Max_BuyerId_Count = 10;
    static constexpr int CarrierId_Count = 8;
    static constexpr int BuyerId_Count = 8;
    static constexpr int CaptureProfilePhoto_Size = 256;

    // colours
    static inline const QColor Purple{98, 75, 238};
    static inline const QColor Red{244, 36, 20};
    static inline const QColor Green{112, 192, 80};
    static inline const QColor Orange_Dark{255, 103, 0};
    static inline const QColor Orange_Light{255, 143, 8};
    static inline const QColor Gray_6E{110, 110, 100};
    static inline const QColor Gray_B1{177, 177, 177};
    static inline const QColor Gray_CF{207, 207, 207};
    static inline const QColor Gray_D8{216, 216, 216};
    static inline const QColor Gray_EA{234, 234, 234};
    static inline const QColor Gray_F0{240, 240, 240};
    static const std::map<TextColor, QColor>& Text_Color();

    /// Avatar-slot orders that generate a sticker's avatar combinations.
    static inline const std::vector<std::array<int, 4>> Character_Index_Combination{
        {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 1, 3, 2}, {0, 3, 2, 1}, {0, 2, 1, 3}, {0, 0, 0, 0}};
    static inline const std::vector<std::array<int, 2>> Character_Index_Combination_IP{{2, 3}, {3, 2}, {0, 0}};
};
