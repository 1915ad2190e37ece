#pragma once
// The links "terms" and "privacy" of the avatar screens' explanation texts.
#include <QString>

class QuibixApp;

/// Opens the terms or the privacy page for the link id; any other id does nothing.
void openAvatarLink(QuibixApp& app, const QString& linkId);
