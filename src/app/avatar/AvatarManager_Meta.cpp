// Selfie avatars: the body, haircut and outfit read from their archives, imported, bound to one
// skeleton, the body masked under the outfit and the face values set.
#include "app/AppLogger.h"
#include "app/QuibixApp.h"
#include "app/avatar/AvatarManager.h"
#include "app/avatar/OffLoop.h"
#include "app/avatar/ToonMaterials.h"
#include "app/files/FileManager.h"
#include "app/files/ZipUtils.h"
#include "app/net/API_Resources.h"
#include "app/records/Appearance.h"
#include "app/store/AppDataSO.h"
#include "app/store/UserDataSO.h"
#include "engine/import/Importer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/TextureUploads.h"

#include <QFile>
#include <QImage>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString HeadPath = QStringLiteral("RootNode/Hips/Spine/Spine1/Spine2/Neck/Head");
constexpr float HeadScale = 1.05f;
constexpr float ToonBrightness = 0.3f;
constexpr float ToonContrast = 0.85f;

QByteArray entry(const std::optional<QByteArray>& bytes, const QString& name)
{
    if (!bytes)
        throw ZipError(("no entry " + name).toStdString());
    return *bytes;
}

QByteArray readEntry(const QByteArray& zip, const QString& name)
{
    return entry(ZipUtils::GetFileInZip(zip, name), name);
}

// Reads entries of archives on disk beside the loop: what ZipUtils logs when an entry cannot be
// read is kept for the loop, where the log is written, and the read fails as the entry missing.
struct ArchiveReader {
    std::shared_ptr<std::exception_ptr> unlogged = std::make_shared<std::exception_ptr>();

    QByteArray operator()(const QString& zipPath, const QString& name, const QString& password = {}) const
    {
        return entry(ZipUtils::GetFileInZip(zipPath, name, password, unlogged.get()), name);
    }
};

// An outfit's or a haircut's archive takes longer than a frame to read and inflate, and the loop
// has the home screen to open meanwhile: `read` runs beside it with a reader of its own.
template <typename Read> QCoro::Task<std::invoke_result_t<Read, const ArchiveReader&>> readBeside(Read read)
{
    const ArchiveReader reader;
    std::exception_ptr failure;
    try {
        co_return co_await offLoop([read = std::move(read), reader] { return read(reader); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (*reader.unlogged)
        AppLogger::LogException(LogLevel::CRITICAL, *reader.unlogged);
    std::rethrow_exception(failure);
}

// A haircut's files out of its archive. Its model's kept import is looked up as soon as it is out,
// before the loop gets to ask for it.
struct HairFiles {
    QByteArray model, texture;
};

HairFiles withImportAhead(HairFiles files)
{
    engine::importAhead(files.model, engine::ModelFormat::Fbx);
    return files;
}

// An outfit's model and its two pictures, which decode beside the loop from the moment they are out.
struct OutfitFiles {
    QByteArray model;
    std::shared_ptr<VrcTextureMapper> picture = std::make_shared<VrcTextureMapper>();
    QFuture<QImage> mask;
};

// A mask's red channel at a byte a pixel: all that masking reads, at a quarter of the memory. A
// decoded PNG is read as it comes, 32-bit RGB: a conversion first took as long again.
QImage redChannel(const QImage& mask)
{
    if (mask.format() == QImage::Format_Grayscale8)
        return mask;
    const QImage rgb = mask.format() == QImage::Format_RGB32 || mask.format() == QImage::Format_ARGB32
                           ? mask
                           : mask.convertToFormat(QImage::Format_ARGB32);
    QImage red(rgb.size(), QImage::Format_Grayscale8);
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = red.scanLine(y);
        for (int x = 0; x < width; ++x)
            out[x] = uchar(qRed(in[x]));
    }
    return red;
}

// The body's model and picture out of the enciphered archive on disk. Reading and deciphering
// it takes longer than a frame, so it runs beside the loop, and the picture starts decoding as
// soon as it is out: the import then finds it decoded or under way. A failure to decipher is
// logged here, on the loop, as ZipUtils logs it.
struct BodyFiles {
    QByteArray model, texture;
    std::shared_ptr<VrcTextureMapper> picture = std::make_shared<VrcTextureMapper>();
    std::exception_ptr undeciphered;
};

QCoro::Task<BodyFiles> readBody(QString archive, QString inner, QString password, QString modelName,
                                QString textureName)
{
    BodyFiles files = co_await offLoop([=] {
        QFile file(archive);
        if (!file.open(QIODevice::ReadOnly))
            throw ZipError(QStringLiteral("cannot open archive %1: %2").arg(archive, file.errorString()).toStdString());
        BodyFiles body;
        std::optional<QByteArray> parts;
        try {
            parts = ZipUtils::GetFileInZip(file.readAll(), inner, password);
        } catch (const ZipError&) {
            body.undeciphered = std::current_exception();
            return body;
        }
        const QByteArray bytes = entry(parts, inner);
        body.model = readEntry(bytes, modelName);
        engine::importAhead(body.model, engine::ModelFormat::Fbx);
        body.texture = readEntry(bytes, textureName);
        body.picture->Init(body.texture, QStringLiteral("jpg"));
        QThreadPool::globalInstance()->start([picture = body.picture] { picture->decode(); });
        return body;
    });
    if (files.undeciphered) {
        AppLogger::LogException(LogLevel::CRITICAL, files.undeciphered);
        throw ZipError(("no entry " + inner).toStdString());
    }
    co_return files;
}

// The body's picture masked under an outfit's mask, made beside the loop: decoding and masking a
// full-size picture takes several frames. The picture the import decoded is used when there is one.
QCoro::Task<engine::TexturePtr> maskedBodyTexture(const engine::SkinnedMeshRenderer* body, QByteArray encoded,
                                                  std::shared_ptr<const engine::Texture> mask)
{
    const engine::MaterialPtr material = body->materials().empty() ? nullptr : body->materials().front();
    const engine::TexturePtr imported = material ? material->getTexture(engine::prop::Texture) : nullptr;
    QImage picture = imported ? imported->image() : QImage();
    co_return co_await offLoop([picture = std::move(picture), encoded = std::move(encoded), mask] {
        const engine::Texture decoded(picture.isNull() ? engine::decodePicture(encoded) : picture);
        return AvatarManager::MergeBodyTextureWithVisibilityMask(decoded, *mask);
    });
}

QString archivePassword(const IAvatarMetaData& data)
{
    return data.MemberId() + data.AvatarCode();
}

QString describeFailure(std::exception_ptr e)
{
    return AppLogger::describe(e);
}

template <typename T> T* present(T* part, const char* what)
{
    if (!part)
        throw std::runtime_error(std::string("no ") + what);
    return part;
}
} // namespace

QString AvatarManager::outfitNameOf(const IAvatarMetaData& data) const
{
    const DefaultAppearance& defaults = app.AppData().DefaultClothes;
    QString name = data.Gender() == AvatarGender::Female ? defaults.female : defaults.male;
    if (const auto item = app.UserData().AppearanceClothes.value(data.ClothId()))
        name = item->code;
    return name;
}

QString AvatarManager::hairNameOf(const IAvatarMetaData& data) const
{
    QString name = GENERATED_HAIR_NAME;
    if (const auto item = app.UserData().AppearanceHairs.value(data.HairId()))
        name = item->code;
    return name;
}

QCoro::Task<MetaAvatarRoot*> AvatarManager::LoadAvatar(std::shared_ptr<IAvatarMetaData> data)
{
    const QString memberId = app.UserData().memberId;
    co_await waitForTurn(&AvatarManager::m_IsLoadingMetaAvatar, memberId);
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{m_IsLoadingMetaAvatar};
    AppLogger::Log(QStringLiteral("data.FileDownloaded = ") + (data->FileDownloaded() ? "True" : "False"));
    AppLogger::Log(QStringLiteral("data.FilePath = ") + data->FilePath());
    try {
        if (!data->FileDownloaded() || data->IsFileNeedDownload()) {
            AppLogger::Log(QStringLiteral("下載手機建模模型"));
            co_await data->DownloadFile();
            requireMember(memberId);
        }
    } catch (...) {
        AppLogger::Log(describeFailure(std::current_exception()));
        throw;
    }
    co_return co_await loadAvatar(std::move(data));
}

QCoro::Task<MetaAvatarRoot*> AvatarManager::loadAvatar(std::shared_ptr<IAvatarMetaData> avatarData)
{
    const QString id = avatarData->AvatarId();
    const QString outfitName = outfitNameOf(*avatarData);
    const QString hairName = hairNameOf(*avatarData);
    AppLogger::Log(QStringLiteral("load meta avatar:%1 outfitName: %2, hairName:%3").arg(id, outfitName, hairName));
    if (MetaAvatarRoot* cached = DMetaAvatarCache.value(id)) {
        AppLogger::Log(QStringLiteral("load meta avatar:%1 cache").arg(id));
        co_await ChangeHair(cached, hairName);
        co_await ChangeOutfit(cached, outfitName);
        AdjustFaceShape(cached->Body, FaceParam::faceShape, float(avatarData->FaceShape()));
        AdjustFaceShape(cached->Body, FaceParam::jawShape, float(avatarData->JawShape()));
        co_return cached;
    }
    try {
        co_return co_await assemble(avatarData, outfitName, hairName);
    } catch (...) {
        AppLogger::LogException(LogLevel::CRITICAL, std::current_exception(), {{QStringLiteral("avatarId"), id}});
    }
    co_return nullptr;
}

QCoro::Task<MetaAvatarRoot*> AvatarManager::assemble(std::shared_ptr<IAvatarMetaData> avatarData, QString outfitName,
                                                     QString hairName)
{
    const QString id = avatarData->AvatarId();
    AppLogger::Log(QStringLiteral("load memberid:%1 ,avatar:%2 new").arg(avatarData->MemberId(), id));
    // The three imports run side by side; their results are used once all three ended.
    auto bodyTask = LoadBody(avatarData);
    auto hairTask = LoadHair(avatarData, hairName);
    auto outfitTask = LoadOutfit(outfitName);
    ::Body* body = co_await std::move(bodyTask);
    ::Hair* hair = co_await std::move(hairTask);
    ::Outfit* outfit = co_await std::move(outfitTask);
    present(body, "body");
    present(hair, "haircut");
    present(outfit, "outfit");

    engine::Node& bodyNode = body->node();
    engine::SkinnedMeshRenderer& bodyMesh = *present(body->SkinnedMeshRenderer(), "body mesh");
    // The body is masked beside the loop while the parts are bound to its skeleton.
    auto masking = maskedBodyTexture(&bodyMesh, body->BodyTexture, outfit->BodyVisibilityMask);
    engine::SkinnedMeshRenderer* hairMesh =
        CombineMeshToSkeleton(bodyNode, hair->SkinnedMeshRenderer(), hair->HairName);
    engine::SkinnedMeshRenderer* outfitMesh =
        CombineMeshToSkeleton(bodyNode, outfit->SkinnedMeshRenderer(), outfit->OutfitName);
    AdjustFaceShape(body, FaceParam::faceShape, float(avatarData->FaceShape()));
    AdjustFaceShape(body, FaceParam::jawShape, float(avatarData->JawShape()));
    // Each picture goes to the GPU beside the loop once it is made, so that the first frame
    // drawing the avatar finds it there.
    const engine::TexturePtr masked = co_await std::move(masking);
    engine::uploadAhead(masked);
    bodyMesh.ownMaterial().set(engine::prop::Texture, masked);

    engine::Node& rootNode = m_MetaAvatarCacheParent->addChild(QStringLiteral("metaAvatar_") + id);
    bodyNode.setParent(rootNode);
    auto& root = rootNode.add<MetaAvatarRoot>();
    root.avatarData = avatarData;
    root.Root = &rootNode;
    root.Body = body;
    root.Hair = hair;
    root.Outfit = outfit;
    root.SetupHair(hairName, hairMesh);
    root.SetupOutfitMesh(outfitName, outfitMesh);
    rootNode.setLocalPosition({0, 0, 0});
    rootNode.setLocalRotation({});
    if (engine::Node* head = rootNode.children().front()->find(HeadPath))
        head->setLocalScale({HeadScale, HeadScale, HeadScale});
    else
        AppLogger::LogError(QStringLiteral("can't find head"), false);
    rootNode.setActive(false);
    bodyNode.setActive(true);
    if (!DMetaAvatarCache.contains(id))
        DMetaAvatarCache.insert(id, &root);
    AppLogger::Log(QStringLiteral("load meta avatar:%1 讀取成功").arg(id));
    co_return &root;
}

QCoro::Task<::Body*> AvatarManager::LoadBody(std::shared_ptr<IAvatarMetaData> avatarData)
{
    using F = FileManager;
    const QString id = avatarData->AvatarId();
    const QString archive = avatarData->FilePath();
    const QString inner = F::GetMetaAvatarZipEntryName(avatarData->MemberId(), id, avatarData->MetaAvatarId());
    const QString password = archivePassword(*avatarData);
    const QString modelName = F::GetMetaAvatarZipEntryName(F::FullbodyAvatarFileType::Model);
    const QString textureName = F::GetMetaAvatarZipEntryName(F::FullbodyAvatarFileType::Texture);
    const BodyFiles files = co_await readBody(archive, inner, password, modelName, textureName);
    std::unique_ptr<engine::Node> imported =
        co_await loadFBX_byte(files.model, files.picture, AlphaMaterialMode::Cutout);
    if (!imported) {
        AppLogger::LogError(QStringLiteral("Load ") + id + QStringLiteral(" error"), false);
        co_return nullptr;
    }
    auto& body = imported->add<::Body>();
    imported->setName(QStringLiteral("Body"));
    body.BodyTexture = files.texture;
    engine::Node& placed = m_MetaAvatarCacheParent->addChild(std::move(imported));
    placed.setActive(false);
    co_return &body;
}

QCoro::Task<::Hair*> AvatarManager::LoadHair(std::shared_ptr<IAvatarMetaData> avatarData, QString hairName)
{
    AppLogger::Log(QStringLiteral("LoadHair: ") + hairName);
    if (const auto item = app.UserData().AppearanceHairs.value(hairName)) {
        auto texture = item->IsFileDownloaded();
        auto fitted = item->IsHairModelDownloaded(avatarData);
        co_await std::move(texture);
        co_await std::move(fitted);
        AppLogger::Log(QStringLiteral("LoadHair:%1, download").arg(hairName));
    }
    const QString id = avatarData->AvatarId();
    if (::Hair* cached =
            hairName == GENERATED_HAIR_NAME ? DGeneratedHair.value(id) : DHairCache.value(id).value(hairName))
        co_return cached;
    try {
        co_return co_await importHair(std::move(avatarData), hairName);
    } catch (...) {
        AppLogger::LogError(QStringLiteral("LoadHair fail, name:%1, \nException:%2")
                                .arg(hairName, describeFailure(std::current_exception())),
                            true);
    }
    co_return nullptr;
}

QCoro::Task<::Hair*> AvatarManager::importHair(std::shared_ptr<IAvatarMetaData> avatarData, QString hairName)
{
    using F = FileManager;
    AppLogger::Log(QStringLiteral("LoadHair:%1, new").arg(hairName));
    const QString id = avatarData->AvatarId();
    const QString modelName = F::GetHaircutZipEntryName(hairName, F::HaircutFileType::Model);
    const QString textureName = F::GetHaircutZipEntryName(hairName, F::HaircutFileType::Texture);
    HairFiles files;
    if (hairName == GENERATED_HAIR_NAME) {
        const QString archive = avatarData->FilePath();
        const QString inner =
            F::GetGeneratedHaircutZipEntryName(avatarData->MemberId(), id, avatarData->MetaAvatarId());
        const QString password = archivePassword(*avatarData);
        files = co_await readBeside([=](const ArchiveReader& read) {
            const QByteArray parts = read(archive, inner, password);
            return withImportAhead({readEntry(parts, modelName), readEntry(parts, textureName)});
        });
    } else {
        const QString archive = F::GetFitHaircutZipPath(avatarData->MemberId(), id, hairName);
        const QString texturePath = F::GetHaircutTexturePath(hairName);
        files = co_await readBeside([=](const ArchiveReader& read) {
            HairFiles part{read(archive, modelName), {}};
            QFile file(texturePath);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
            part.texture = file.readAll();
            return withImportAhead(std::move(part));
        });
    }
    // The picture decodes beside the import: a full-size picture takes longer than a frame.
    auto decoding = offLoop([texture = files.texture] { return engine::decodePicture(texture); });
    std::unique_ptr<engine::Node> imported = co_await loadFBX_byte_noAsset(files.model);
    QImage picture = co_await std::move(decoding);
    if (!imported) {
        AppLogger::LogError(QStringLiteral("load ") + hairName + QStringLiteral(" fbx fail"), false);
        co_return nullptr;
    }
    auto& hair = imported->add<::Hair>();
    hair.HairName = hairName;
    imported->setName(hairName);
    engine::Node& placed = m_HairCacheParent->addChild(std::move(imported));
    placed.setActive(false);
    auto decoded = std::make_shared<engine::Texture>(std::move(picture));
    engine::uploadAhead(decoded);
    dressHair(hair, std::move(decoded));
    if (hairName == GENERATED_HAIR_NAME)
        DGeneratedHair.insert(id, &hair);
    else
        DHairCache[id].insert(hairName, &hair);
    co_return &hair;
}

QCoro::Task<::Outfit*> AvatarManager::LoadOutfit(QString outfitName)
{
    if (const auto item = app.UserData().AppearanceClothes.value(outfitName))
        co_await item->IsFileDownloaded();
    if (::Outfit* cached = DOutfitCache.value(outfitName))
        co_return cached;
    try {
        co_return co_await importOutfit(outfitName);
    } catch (...) {
        AppLogger::LogError(QStringLiteral("LoadOutfit fail, name:%1, \nException:%2")
                                .arg(outfitName, describeFailure(std::current_exception())),
                            true);
    }
    co_return nullptr;
}

QCoro::Task<::Outfit*> AvatarManager::importOutfit(QString outfitName)
{
    using F = FileManager;
    const QString zip = F::GetOutfitZipPath(outfitName);
    const QString modelName = F::GetOutfitEntryName(outfitName, F::OutfitFileType::Model);
    const QString textureName = F::GetOutfitEntryName(outfitName, F::OutfitFileType::Texture);
    const QString maskName = F::GetOutfitEntryName(outfitName, F::OutfitFileType::BodyVisibilityMask);
    const OutfitFiles files = co_await readBeside([=](const ArchiveReader& read) {
        // Two full-size pictures, each longer than a frame to decode, start as soon as each is
        // out: the mask first, whose decoding takes longest of all that the avatar waits for, and
        // the picture, which the import finds decoded or under way.
        OutfitFiles part;
        const QByteArray maskFile = read(zip, maskName);
        part.mask = QtConcurrent::run([maskFile] { return redChannel(QImage::fromData(maskFile)); });
        part.picture->Init(read(zip, textureName), QStringLiteral("png"));
        QThreadPool::globalInstance()->start([picture = part.picture] { picture->decode(); });
        part.model = read(zip, modelName);
        engine::importAhead(part.model, engine::ModelFormat::Fbx);
        return part;
    });
    std::unique_ptr<engine::Node> imported =
        co_await loadFBX_byte(files.model, files.picture, AlphaMaterialMode::Cutout);
    co_await engine::FrameLoop::current().finished(QFuture<void>(files.mask));
    QImage mask = files.mask.result();
    if (!imported) {
        AppLogger::LogError(QStringLiteral("load ") + outfitName + QStringLiteral(" fbx fail"), false);
        co_return nullptr;
    }
    auto& outfit = imported->add<::Outfit>();
    outfit.OutfitName = outfitName;
    imported->setName(outfitName);
    engine::Node& placed = m_OutfitCacheParent->addChild(std::move(imported));
    placed.setActive(false);
    outfit.BodyVisibilityMask = std::make_shared<engine::Texture>(std::move(mask));
    engine::Material& material = present(outfit.SkinnedMeshRenderer(), "outfit mesh")->ownMaterial();
    material.set(engine::prop::Brightness, ToonBrightness);
    engine::uploadAhead(files.picture->picture());
    material.set(engine::prop::Texture, files.picture->picture());
    DOutfitCache.insert(outfitName, &outfit);
    co_return &outfit;
}

void AvatarManager::SetHairMaterial(::Hair& hair, const std::optional<QByteArray>& hairTextureBytes)
{
    dressHair(hair,
              std::make_shared<engine::Texture>(hairTextureBytes ? QImage::fromData(*hairTextureBytes) : QImage()));
}

void AvatarManager::dressHair(::Hair& hair, engine::TexturePtr texture)
{
    auto finish = [&](engine::MaterialPtr m, bool alphaClip) {
        m->set(engine::prop::Texture, texture);
        m->set(engine::prop::Brightness, ToonBrightness);
        m->set(engine::prop::Contrast, ToonContrast);
        if (alphaClip) {
            m->set(engine::prop::Alpha, 1.f);
            m->set(engine::prop::AlphaClipThreshold, 0.5f);
        }
        return m;
    };
    engine::SkinnedMeshRenderer* renderer = hair.SkinnedMeshRenderer();
    if (!renderer)
        return;
    const auto& mapping = app.AppData().HairShaderMappingData;
    if (!mapping.isEmpty() && mapping.contains(hair.HairName)) {
        std::vector<engine::MaterialPtr> materials;
        for (MaterialType kind : mapping.value(hair.HairName)) {
            const QString shader = shaderNameOf(kind);
            if (auto m = toon::materialWithShader(shader))
                materials.push_back(finish(*m, isAlphaClip(kind)));
            else
                AppLogger::LogError(QStringLiteral("Can't find shader: ") + shader, false);
        }
        renderer->setMaterials(std::move(materials));
        return;
    }
    AppLogger::LogError(QStringLiteral("Can't find hair[%1] mapping shader, use ToonShader 1").arg(hair.HairName),
                        false);
    renderer->setMaterials({finish(*toon::materialWithShader(toon::DefaultShader), false)});
}

engine::SkinnedMeshRenderer* AvatarManager::CombineMeshToSkeleton(engine::Node& skeleton,
                                                                  engine::SkinnedMeshRenderer* mergeMesh,
                                                                  const QString& partName)
{
    if (!mergeMesh) {
        AppLogger::LogError(QStringLiteral("combine smr is null"), false);
        throw std::invalid_argument("combine smr is null");
    }
    QHash<QString, engine::Node*> byName;
    skeleton.visit([&](engine::Node& n) {
        if (!byName.contains(n.name()))
            byName.insert(n.name(), &n);
    });
    // A bone without a match keeps its slot, bound to its nearest matched ancestor: dropping it
    // would shift every later skin index of the mesh.
    std::vector<engine::Node*> bones;
    for (engine::Node* bone : mergeMesh->bones()) {
        engine::Node* match = nullptr;
        for (const engine::Node* b = bone; b && !match; b = b->parent())
            match = byName.value(b->name());
        bones.push_back(match);
    }
    engine::Node& part = skeleton.addChild(partName);
    part.setLocalPosition({0, 0, 0});
    part.setLocalRotation({});
    auto& renderer = part.add<engine::SkinnedMeshRenderer>();
    renderer.setMesh(mergeMesh->mesh());
    std::vector<engine::MaterialPtr> materials;
    for (const auto& m : mergeMesh->materials())
        materials.push_back(m ? engine::copyMaterial(m) : nullptr);
    renderer.setMaterials(std::move(materials));
    renderer.setBones(std::move(bones));
    return &renderer;
}

engine::TexturePtr AvatarManager::MergeBodyTextureWithVisibilityMask(const engine::Texture& bodyTexture,
                                                                     const engine::Texture& bodyVisibilityMask)
{
    // Converted straight into the result: a picture of 2048 x 2048 is 16 MB a copy.
    QImage merged = bodyTexture.image().convertToFormat(QImage::Format_RGBA8888);
    QImage mask = redChannel(bodyVisibilityMask.image());
    const qint64 bodyPixels = qint64(merged.width()) * merged.height();
    if (qint64(mask.width()) * mask.height() < bodyPixels)
        throw std::invalid_argument("the visibility mask has fewer pixels than the body texture");
    // A larger mask is brought to the body's size, so that its pixels land where they belong.
    if (mask.size() != merged.size())
        mask = redChannel(mask.scaled(merged.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const int width = merged.width(), height = merged.height();
    for (int y = 0; y < height; ++y) {
        uchar* out = merged.scanLine(y);
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            out[4 * x + 3] = m[x];
    }
    return std::make_shared<engine::Texture>(std::move(merged));
}

QCoro::Task<engine::TexturePtr>
AvatarManager::MaskBodyTexture(QByteArray bodyTexture, std::shared_ptr<const engine::Texture> bodyVisibilityMask)
{
    engine::TexturePtr masked = co_await offLoop([bodyTexture = std::move(bodyTexture), bodyVisibilityMask] {
        return MergeBodyTextureWithVisibilityMask(engine::Texture(QImage::fromData(bodyTexture)), *bodyVisibilityMask);
    });
    const std::shared_future<unsigned> sent = engine::uploadAhead(masked);
    co_await engine::FrameLoop::current().finished(QtConcurrent::run([sent] { sent.wait(); }));
    co_return masked;
}

void AvatarManager::ReplaceBodyTexture(engine::SkinnedMeshRenderer& bodyMeshRenderer,
                                       engine::TexturePtr maskedBodyTexture)
{
    // The texture shown before (the import's, or the last masked one) is let go here.
    bodyMeshRenderer.ownMaterial().set(engine::prop::Texture, std::move(maskedBodyTexture));
}

void AvatarManager::AdjustFaceShape(::Body* body, FaceParam faceParam, float value)
{
    const QString name = faceParamName(faceParam);
    try {
        engine::SkinnedMeshRenderer* renderer = body ? body->SkinnedMeshRenderer() : nullptr;
        if (!renderer)
            throw std::invalid_argument("no body mesh");
        const int index = renderer->blendShapeIndex(name);
        if (index < 0)
            throw std::out_of_range(("no blend shape " + name).toStdString());
        // The value is a percentage, as the sliders and the server give it; a weight of 1
        // applies the shape fully.
        renderer->setBlendShapeWeight(index, value / 100);
    } catch (const std::exception& e) {
        AppLogger::LogError(QStringLiteral("AdjustFaceShape %1 Failed: %2").arg(name, QString::fromUtf8(e.what())),
                            true);
    }
}
