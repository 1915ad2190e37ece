/*
 * Looks up, swaps and copies the parts of a loaded avatar. Copying takes two steps: cloneFor
 * duplicates a component with its node and mesh pointers still aimed at the source tree, then
 * remap moves them to the copied nodes through the node map. The selfie root finds hair and outfit
 * meshes among the children of the body's node and tracks which of them is current.
 */
#include "app/avatar/AvatarParts.h"

#include "app/AppLogger.h"

namespace {
/// The copy of `c` in a copied tree: the same kind of component on the copied node.
template <typename T> T* copied(T* c, const engine::NodeMap& map)
{
    if (!c)
        return nullptr;
    // A component whose node is not in the map lies outside the copied tree; its pointer is kept,
    // so source and copy share it.
    const auto it = map.find(&c->node());
    return it == map.end() ? c : it->second->template get<T>();
}
} // namespace

std::unique_ptr<engine::Component> AvatarRoot::cloneFor(engine::Node&) const
{
    return std::make_unique<AvatarRoot>(*this);
}

void AvatarRoot::remap(const engine::NodeMap& map)
{
    if (const auto it = map.find(avatar); it != map.end())
        avatar = it->second;
}

engine::SkinnedMeshRenderer* AvatarPart::SkinnedMeshRenderer()
{
    // While no mesh has been found the field stays null, so the next call searches again.
    if (!skinnedMeshRenderer) {
        const auto all = node().getInChildren<engine::SkinnedMeshRenderer>(true);
        if (!all.empty())
            skinnedMeshRenderer = all.front();
    }
    return skinnedMeshRenderer;
}

void AvatarPart::remapRenderer(const engine::NodeMap& map)
{
    // Without this, a copy made after the first lookup would go on answering the source's mesh. A
    // null pointer stays null and is looked up below the copied node on first use.
    skinnedMeshRenderer = copied(skinnedMeshRenderer, map);
}

std::unique_ptr<engine::Component> Body::cloneFor(engine::Node&) const
{
    return std::make_unique<Body>(*this);
}

std::unique_ptr<engine::Component> Hair::cloneFor(engine::Node&) const
{
    return std::make_unique<Hair>(*this);
}

std::unique_ptr<engine::Component> Outfit::cloneFor(engine::Node&) const
{
    return std::make_unique<Outfit>(*this);
}

engine::SkinnedMeshRenderer* MetaAvatarRoot::boundPart(const QString& name) const
{
    // Looks at direct children only, and the first one of that name settles the answer. Body is
    // used unchecked, so callers test it first.
    for (const auto& child : Body->node().children())
        if (child->name() == name)
            return child->get<engine::SkinnedMeshRenderer>();
    return nullptr;
}

bool MetaAvatarRoot::TryGetHairCache(const QString& hairName, engine::SkinnedMeshRenderer*& skinnedMesh) const
{
    // Cleared before the checks, so a failed lookup cannot leave the caller holding an earlier
    // mesh.
    skinnedMesh = nullptr;
    if (hairName.isEmpty()) {
        AppLogger::LogError(QStringLiteral("TryGetHairCache fail, hairName is null"), false);
        return false;
    }
    if (!Body) {
        AppLogger::LogError(QStringLiteral("TryGetHairCache fail, Body is null, hairName: ") + hairName, false);
        return false;
    }
    skinnedMesh = boundPart(hairName);
    // A plain miss is an ordinary answer and is not logged, unlike an empty name or a missing
    // body.
    return skinnedMesh != nullptr;
}

bool MetaAvatarRoot::TryGetOutfitCache(const QString& outfitName, engine::SkinnedMeshRenderer*& skinnedMesh) const
{
    skinnedMesh = nullptr;
    if (outfitName.isEmpty()) {
        AppLogger::LogError(QStringLiteral("TryGetOutfitCache fail, outfitName is null"), false);
        return false;
    }
    if (!Body) {
        AppLogger::LogError(QStringLiteral("TryGetOutfitCache fail, Body is null"), false);
        return false;
    }
    skinnedMesh = boundPart(outfitName);
    return skinnedMesh != nullptr;
}

namespace {
void swapIn(engine::SkinnedMeshRenderer*& current, const QString& name, engine::SkinnedMeshRenderer* mesh)
{
    // The name decides, not the pointer: with "A" current, a call for "A" changes nothing, while
    // one for "B" deactivates A's node and makes `mesh` current.
    if (current && current->node().name() == name)
        return;
    if (current)
        current->node().setActive(false);
    current = mesh;
}
} // namespace

void MetaAvatarRoot::SetupHair(const QString& hairName, engine::SkinnedMeshRenderer* hairMesh)
{
    swapIn(CurrentHairMesh, hairName, hairMesh);
}

void MetaAvatarRoot::SetupOutfitMesh(const QString& outfitName, engine::SkinnedMeshRenderer* outfitMesh)
{
    swapIn(CurrentOutfitMesh, outfitName, outfitMesh);
}

std::unique_ptr<engine::Component> MetaAvatarRoot::cloneFor(engine::Node&) const
{
    // Life's copy constructor takes nothing from its source, so the copy gets a fresh token and
    // its watchers do not depend on the source root's lifetime.
    return std::make_unique<MetaAvatarRoot>(*this);
}

void MetaAvatarRoot::remap(const engine::NodeMap& map)
{
    if (const auto it = map.find(Root); it != map.end())
        Root = it->second;
    // The haircut and outfit stay the cached parts; the body and its bound meshes are copied.
    Body = copied(Body, map);
    // Meshes bound under the body are in the map; left alone, a swap on the copy would hide the
    // mesh of the source avatar.
    CurrentHairMesh = copied(CurrentHairMesh, map);
    CurrentOutfitMesh = copied(CurrentOutfitMesh, map);
}
