#pragma once
// The members' own avatars as several topics need them: the record, its wire form and who may
// use it.
#include "Sandbox.h"

namespace sandbox {

/// A member's avatar, or 404 (also for somebody else's).
Json& ownAvatar(Sandbox& sb, const std::string& memberId, const std::string& avatarId);
/// A new avatar record of `type` ("vrc" or "meta") for a member.
Json& createAvatar(Sandbox& sb, const std::string& memberId, const std::string& type);
/// The avatar as the avatar routes answer it.
Json avatarWire(Sandbox& sb, const Json& avatar);
/// Whether `viewer` may put `avatar` (somebody else's) into stickers.
bool avatarSharedWith(const Json& avatar, const std::string& viewer);
/// Marks a visible change: the avatar's `updatedTime` moves on.
void touchAvatar(Sandbox& sb, Json& avatar);
/// Sets `fields` on the avatar; its `updatedTime` moves only when one of them changed.
void changeAvatar(Sandbox& sb, Json& avatar, const Json& fields);
/// The ids of a comma-separated list, empty pieces left out.
std::vector<std::string> splitIds(const std::string& list);
/// The studio's scan of a slot: the scan file seals one of the cast's scanned people for the
/// owner's platform account, and the avatar counts as scanned.
void finishScan(Sandbox& sb, Json& avatar);
/// The cast's scanned person ("scan_aiko") who plays the scanned avatar `avatarId`.
std::string scannedPerson(const std::string& avatarId);
/// A selfie avatar's production from its uploaded photo: the archive, the fitted haircuts and
/// the produced status.
void finishProduction(Sandbox& sb, Json& avatar);
/// Where the avatar's picture `which` ("thumbnail": its head, "full": the whole figure) is stored.
std::string thumbObject(const Json& avatar, const char* which);
/// The avatars of `memberId` that are not deleted.
std::vector<Json*> avatarsOf(Sandbox& sb, const std::string& memberId);

} // namespace sandbox
