#pragma once
// The avatar screens' answer to a step that failed: the error dialog with what went wrong.
#include <QString>

class QuibixApp;

/// The error dialog; without a description, the server's common one.
void openErrorDialog(QuibixApp& app, const QString& description = {});
