/*
 * Turns failed requests into texts and log lines, and maps avatar and appearance records to their
 * paths in the file cache. A captured exception goes through errorBodyOf to its body text, which
 * readError then parses. The message helpers built on readError differ in what they return when
 * the body has no usable message.
 */
#include "app/store/StoreSupport.h"

#include "app/files/FileManager.h"
#include "app/net/ApiErrors.h"
#include "app/records/Json.h"
#include "app/ui/TextConst.h"

namespace store {

std::optional<QString> errorBodyOf(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const RequestError& error) {
        // Code 0 means that no HTTP status came back, so the text is no server body and the
        // function falls through to nullopt.
        if (error.responseCode != 0)
            return error.text;
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<ErrorData> readError(const QString& text)
{
    auto response = JsonConvertWrapper::DeserializeObject<ErrorResponse>(text);
    if (!response || !response->error)
        return std::nullopt;
    return response->error;
}

QString messageOrText(const QString& text)
{
    auto error = readError(text);
    // A body without an error object comes back unchanged, while text that is not JSON leaves as
    // an exception from readError.
    return error ? error->Message() : text;
}

std::optional<QString> nonEmptyMessage(const QString& text)
{
    const auto error = readError(text);
    if (!error || error->message.isEmpty())
        return std::nullopt;
    return error->message;
}

QString orderRefusal(const QString& text)
{
    try {
        if (auto message = nonEmptyMessage(text))
            return *message;
    } catch (const JsonReadError&) {
        // an error page of a proxy carries no message of the server's
    }
    return TextConst::Error_SendStickerOrderFailed();
}

void logWithServerMessage(std::exception_ptr e)
{
    if (const auto body = errorBodyOf(e)) {
        try {
            if (const auto error = readError(*body))
                AppLogger::LogError(error->message);
        } catch (const JsonReadError&) {
            // a body that is not JSON carries no message of its own
        }
    }
    // Stands outside the block above so that the failure itself is logged whether or not a server
    // message was found.
    log(LogLevel::CRITICAL, e);
}

QString vrcFilePath(IAvatarVrcData& avatar)
{
    return FileManager::GetVrcFilePath(avatar.VrcId(), avatar.AvatarId(), avatar.RelationId());
}

QString metaAvatarFilePath(const IAvatarMetaData& avatar)
{
    return FileManager::GetMetaAvatarZipPath(avatar.MemberId(), avatar.AvatarId(), avatar.MetaAvatarId());
}

QString appearanceFilePath(const AvatarAppearanceData& item)
{
    if (item.type == static_cast<int>(APPEARANCE_TYPE::CLOTHES))
        return FileManager::GetOutfitZipPath(item.code);
    if (item.type == static_cast<int>(APPEARANCE_TYPE::HAIR))
        return FileManager::GetHaircutTexturePath(item.code);
    // Types other than clothes and hair have no path here and give an empty string.
    return {};
}

} // namespace store
