#pragma once
// The components that mark the objects of a loaded avatar: the root of a scanned avatar, and the
// body, haircut, outfit and root of an assembled selfie avatar. They ride on scene nodes, so a
// copy of an avatar (Node::clone) carries them along, re-pointed at the copied nodes.
#include "app/records/ModelInterfaces.h"
#include "engine/scene/SkinnedMeshRenderer.h"

#include <memory>

/// The root of a loaded scanned avatar: the record it came from and the imported model below it.
class AvatarRoot : public engine::Component {
public:
    std::shared_ptr<IAvatarVrcData> avatarData;
    engine::Node* avatar = nullptr;

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override;
    void remap(const engine::NodeMap& map) override;
};

/// Base of the selfie parts: the first skinned mesh below the part, found on first use.
class AvatarPart : public engine::Component {
public:
    /// Collects every skinned mesh below the part (inactive ones too) on the first read and
    /// answers the first; later reads answer the same one.
    engine::SkinnedMeshRenderer* SkinnedMeshRenderer();

protected:
    void remapRenderer(const engine::NodeMap& map);
    engine::SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
};

class Body : public AvatarPart {
public:
    /// The unmasked body picture from the archive, as stored there: every outfit change decodes
    /// and masks it afresh, so no decoded copy is held beside the masked one.
    QByteArray BodyTexture;

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override;
    void remap(const engine::NodeMap& map) override { remapRenderer(map); }
};

class Hair : public AvatarPart {
public:
    QString HairName;

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override;
    void remap(const engine::NodeMap& map) override { remapRenderer(map); }
};

class Outfit : public AvatarPart {
public:
    QString OutfitName;
    /// Its red channel tells which body pixels stay visible under this outfit.
    engine::TexturePtr BodyVisibilityMask;

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override;
    void remap(const engine::NodeMap& map) override { remapRenderer(map); }
};

/// The root of an assembled selfie avatar and the haircut and outfit meshes now shown on it.
class MetaAvatarRoot : public engine::Component {
public:
    std::shared_ptr<IAvatarMetaData> avatarData;
    engine::Node* Root = nullptr;
    ::Body* Body = nullptr;
    ::Hair* Hair = nullptr;
    ::Outfit* Outfit = nullptr;
    engine::SkinnedMeshRenderer* CurrentHairMesh = nullptr;
    engine::SkinnedMeshRenderer* CurrentOutfitMesh = nullptr;

    /// A haircut bound under the body by that name, if there is one.
    bool TryGetHairCache(const QString& hairName, engine::SkinnedMeshRenderer*& skinnedMesh) const;
    bool TryGetOutfitCache(const QString& outfitName, engine::SkinnedMeshRenderer*& skinnedMesh) const;
    /// Makes `hairMesh` the haircut on show, hiding the one shown before.
    void SetupHair(const QString& hairName, engine::SkinnedMeshRenderer* hairMesh);
    void SetupOutfitMesh(const QString& outfitName, engine::SkinnedMeshRenderer* outfitMesh);

    std::unique_ptr<engine::Component> cloneFor(engine::Node&) const override;
    void remap(const engine::NodeMap& map) override;

    /// Expires when this root goes (a stage drops its copy, a cache its avatar): a part that
    /// loads for the root looks at it before binding to the root again. A copy watches itself.
    std::weak_ptr<const void> watch() const { return m_Life.token; }

private:
    engine::SkinnedMeshRenderer* boundPart(const QString& name) const;

    struct Life {
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) = delete;
        std::shared_ptr<const int> token = std::make_shared<const int>(0);
    } m_Life;
};
