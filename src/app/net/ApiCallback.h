#pragma once
// How a failed request is told to the user, and the server's error body. A route passes a
// BaseApiCallback (or none); the request core sets its kind and runs it; the handler shows a
// toast or a dialog and records the answer that the waiting request acts on.
#include "app/records/OrderedMap.h"

#include <QStringList>

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <optional>

class ErrorData {
public:
    QString message;

    /// The code: the body's own, else the last piece after "errorCode:" in the message, else "-1".
    QString ErrorCode();
    /// The localised text of the code, else the server's message.
    QString Message();
    QString ToString();

    BOOST_DESCRIBE_CLASS(ErrorData, (), (message), (), (errorCode, errorMessage, details))

private:
    QString errorCode;
    QString errorMessage;
    OrderedMap<QStringList> details;
};

/// The back end's error body.
struct ErrorResponse {
    std::optional<ErrorData> error;
};
BOOST_DESCRIBE_STRUCT(ErrorResponse, (), (error))

/// Made with std::make_shared: a dialog answer reaches the handler only while it lives.
class BaseApiCallback : public std::enable_shared_from_this<BaseApiCallback> {
public:
    enum class ApiResultType {
        SUCCESS = 0,
        FAIL = 1,
        FAIL_NETWORK = 2,
        FAIL_NETWORK_OTHER = 3,
        RETRY = 4,
        SERVER_ERROR = 5
    };
    enum class DialogChooseType { OK = 0, CANCEL = 1, CLOSE = 2 };

    ApiResultType type = ApiResultType::SUCCESS;
    std::function<void()> onFail;
    int dialogChooseType = -1;
    std::optional<ErrorData> errorData;

    /// Shows what the kind asks for and returns at once, before the user answers.
    void OnRun();
    bool answered() const { return dialogChooseType != -1; }

private:
    void openRetryDialog();
    void openErrorDialog();
    /// A dialog callback that records `choice`, if the handler still lives.
    std::function<void()> answerWith(DialogChooseType choice);
};
