#pragma once
// What the steps of a new selfie avatar share: their click event and the question shown when
// the avatar list has no room left.
#include <QString>

class QuibixApp;

/// Logs "content" = `value` under the selfie flow's click event.
void logSelfieClick(const QString& value);
/// The no-room dialog; its button leads to the selfie page of the avatar list.
void openNoRoomDialog(QuibixApp& app);
