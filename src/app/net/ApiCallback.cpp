/*
 * Turns a failed request into a toast, a dialog or a call to onFail, and puts the server's error
 * into words. The request core sets the kind, and errorData for a server error, then calls OnRun,
 * which returns without waiting. The dialog's callbacks later write the choice into
 * dialogChooseType, which the request core polls to decide between resending and giving up.
 * ErrorData works out its code and text on first use and keeps them.
 */
#include "app/net/ApiCallback.h"

#include "app/AppLogger.h"
#include "app/ExternalToolWrapper.h"
#include "app/QuibixApp.h"
#include "app/records/JsonCodec.h"
#include "app/ui/LocaleUtility.h"
#include "app/ui/TextConst.h"
#include "app/ui/overlays/UIDialog.h"

QUIBIX_JSON_RECORD(ErrorResponse);

namespace {
const QString kCodeMarker = QStringLiteral("errorCode:");
const QString kRetryPaymentCode = QStringLiteral("24001");
} // namespace

QString ErrorData::ErrorCode()
{
    // A code from the body, or one worked out by an earlier call, wins over the message text.
    if (!errorCode.isEmpty())
        return errorCode;
    QString code = QStringLiteral("-1");
    if (message.contains(kCodeMarker)) {
        // "Bad order errorCode:24001" splits into "Bad order " and "24001", and the last piece is
        // the code. A message that is just the marker leaves no pieces, so "-1" stays.
        const QStringList pieces = message.split(kCodeMarker, Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            code = pieces.last();
    }
    // "-1" is kept as well, so a message without a code is searched once.
    errorCode = code;
    return errorCode;
}

QString ErrorData::Message()
{
    if (!errorMessage.isEmpty())
        return errorMessage;
    if (ErrorCode() == QLatin1String("-1"))
        return message;
    // A code without a localised text leaves this empty, and the server's message is returned
    // instead.
    errorMessage = LocaleUtility::GetErrorText(ErrorCode());
    return errorMessage.isEmpty() ? message : errorMessage;
}

QString ErrorData::ToString()
{
    QString out = QStringLiteral("[API Error Data] Message: ") + Message();
    if (!details.empty()) {
        out += QStringLiteral(", Details: [");
        // Each field adds its own closing comma, the last one too: title with "a" and "b" gives
        // "Details: [title: [a,b],]".
        for (const auto& [field, messages] : details)
            out += field + QStringLiteral(": [") + messages.join(QLatin1Char(',')) + QStringLiteral("],");
        out += QLatin1Char(']');
    }
    return out;
}

std::function<void()> BaseApiCallback::answerWith(DialogChooseType choice)
{
    // The dialog can outlive the request, so it holds the handler weakly, and a late answer then
    // does nothing. A handler not owned by a shared_ptr gives an empty weak pointer, and its
    // answers would be lost.
    return [weak = weak_from_this(), choice] {
        if (auto self = weak.lock())
            self->dialogChooseType = static_cast<int>(choice);
    };
}

void BaseApiCallback::OnRun()
{
    // One handler serves every resend of a request. Without this reset the OK from the previous
    // dialog would count as the answer to the new one.
    dialogChooseType = -1;
    switch (type) {
    case ApiResultType::SUCCESS:
        break;
    case ApiResultType::FAIL:
        if (onFail)
            onFail();
        break;
    case ApiResultType::FAIL_NETWORK:
    case ApiResultType::FAIL_NETWORK_OTHER:
        QuibixApp::instance()->ShowToastErrorNetwork();
        break;
    case ApiResultType::RETRY:
        openRetryDialog();
        break;
    case ApiResultType::SERVER_ERROR:
        openErrorDialog();
        break;
    }
}

void BaseApiCallback::openRetryDialog()
{
    UIDialog::DialogData d = UIDialog::Failure(TextConst::Error_NetworkNotReachable());
    d.buttonYesText = TextConst::Dialog_Default_Retry();
    d.onYes = answerWith(DialogChooseType::OK);
    // The waiting request goes on only once an answer is recorded, so leaving the dialog without a
    // choice has to count as CLOSE.
    d.onExist = answerWith(DialogChooseType::CLOSE);
    d.onDropped = answerWith(DialogChooseType::CLOSE);
    QuibixApp::instance()->OpenDialog(d, true);
}

void BaseApiCallback::openErrorDialog()
{
    // errorData must be set before a SERVER_ERROR is run, as it is read here without a check.
    ErrorData& error = *errorData;
    const QString code = error.ErrorCode();
    UIDialog::DialogData d = UIDialog::Failure(
        code == QLatin1String("-1")
            ? TextConst::Dialog_ServerError_Common_Description()
            : TextConst::Format(TextConst::Dialog_ServerError_ErrorCode_Description(), {error.Message(), code}));
    if (code == kRetryPaymentCode) {
        // The payment has to be made again: back to the order confirmation, nothing resent.
        d.buttonYesText = TextConst::Dialog_IPStore_Retry_Payment();
        // CLOSE is recorded rather than OK, because OK would make the request core send the failed
        // request again.
        d.onYes = [close = answerWith(DialogChooseType::CLOSE)] {
            QuibixApp::instance()->jumpToPanel(UIPanelType::UIIPStoreStickerConfirmPanel, true, false, {});
            close();
        };
    } else {
        d.buttonYesText = TextConst::Dialog_Default_Retry();
        d.onYes = answerWith(DialogChooseType::OK);
    }
    d.buttonNoText = TextConst::Dialog_ErrorData_Contact_Service();
    // The answer is recorded first, so the request stops waiting whatever happens to the mail. The
    // code is captured by value because the handler and its errorData may be gone when the button
    // is pressed.
    d.onNo = [close = answerWith(DialogChooseType::CLOSE), code] {
        close();
        try {
            ExternalToolWrapper::SendEmail(TextConst::Mail_Title_Feedback(),
                                           TextConst::Format(TextConst::Mail_Content_Dialog_ErrorData(), {code}));
        } catch (...) {
            AppLogger::LogException(LogLevel::WARNING, std::current_exception());
        }
    };
    d.onExist = answerWith(DialogChooseType::CLOSE);
    d.onDropped = answerWith(DialogChooseType::CLOSE);
    QuibixApp::instance()->OpenDialog(d, true);
}
