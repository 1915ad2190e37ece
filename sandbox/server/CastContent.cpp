/*
 * Reads the sample cast from disk and packs it into sealed scan files and zip archives, all held
 * in memory as byte strings. Every read goes through readCast, which resolves the path under
 * castDir and throws when the file cannot be opened, so a gap in the cast stops the build of a
 * file. zipOf does the packing, and the selfie archive nests its results: two plain inner archives
 * inside one sealed with the order's password.
 */
#include "CastContent.h"

#include "SelfieFace.h"
#include "platform/desktop/VrcContainer.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <vector>
#include <zip.h>

namespace sandbox {

namespace {

std::string readCast(const std::string& relative)
{
    QFile f(QString::fromStdString((castDir() / relative).string()));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the sample cast lacks " + relative + ": " + f.errorString().toStdString());
    return f.readAll().toStdString();
}

std::string encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 92);
    return bytes.toStdString();
}

[[noreturn]] void zipFailure(const std::string& what)
{
    throw std::runtime_error("cannot write an archive: " + what);
}

} // namespace

std::string zipOf(const std::vector<ZipEntry>& entries, const std::string& password)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out)
        zipFailure(zip_error_strerror(&error));
    // The archive takes over one reference to the buffer and drops it on closing. This second one
    // keeps the buffer alive so that the finished bytes can be read below.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!z) {
        zip_source_free(out);
        zipFailure(zip_error_strerror(&error));
    }
    for (const ZipEntry& e : entries) {
        // The 0 leaves the bytes with the caller and libzip does not copy them; it reads them in
        // zip_close, so `entries` must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t index = src ? zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0 ||
            (!password.empty() && zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_AES_256, password.c_str())))
            zipFailure(zip_strerror(z));
    }
    if (zip_close(z) != 0) {
        // Copied first, because the text belongs to the archive that zip_discard frees. A failed
        // zip_close leaves the archive open, hence the discard.
        const std::string why = zip_strerror(z);
        zip_discard(z);
        zip_source_free(out);
        zipFailure(why);
    }
    std::string bytes;
    if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        // The position at the end is the size. The maximum turns a failed tell, -1, into 0 instead
        // of a huge unsigned size.
        bytes.resize(std::size_t(std::max<zip_int64_t>(zip_source_tell(out), 0)));
        zip_source_seek(out, 0, SEEK_SET);
        zip_source_read(out, bytes.data(), bytes.size());
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

std::filesystem::path castDir()
{
    // An installed sandbox serves the cast installed beside it; one in the build tree, the
    // cast that the build wrote.
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const auto installed =
            std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / QUIBIX_INSTALLED_CAST;
        // If the link cannot be read, the path lacks the program's folder, so the error is tested
        // before the folder is looked for. The choice is made once per process.
        return !ec && std::filesystem::is_directory(installed, ec) ? installed.lexically_normal()
                                                                   : std::filesystem::path(QUIBIX_CAST_DIR);
    }();
    return dir;
}

std::string castFile(const std::string& relative)
{
    return readCast(relative);
}

std::vector<std::string> castNames(const std::string& kind)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error code makes a missing folder give an empty list instead of an exception;
    // scannedPerson relies on that.
    for (const auto& entry : std::filesystem::directory_iterator(castDir() / kind, ec))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string castScanFile(const std::string& name, const std::string& vrcId, const std::string& password,
                         const std::string& relationId, const std::string& kind)
{
    const std::string dir = kind + "/" + name + "/";
    const QByteArray model = QByteArray::fromStdString(readCast(dir + "model.fbx"));
    // The texture is named after its folder: "scan_aiko" is read from
    // scanned/scan_aiko/scan_aiko.png.
    const QByteArray texture = QByteArray::fromStdString(readCast(dir + name + ".png"));
    return vrc::VrcContainer::seal(QString::fromStdString(vrcId), QString::fromStdString(password),
                                   QString::fromStdString(relationId), model, {texture, QStringLiteral("png")})
        .toStdString();
}

std::string castSelfieArchive(const SelfieOrder& order)
{
    const std::string dir = std::string("selfie/") + (order.gender == 3 ? "female" : "male") + "/avatar/";
    // Bytes that are no picture give a null image, which selfieTexture receives as no face.
    const QImage photo = QImage::fromData(reinterpret_cast<const uchar*>(order.face.data()), int(order.face.size()));
    const QImage texture = selfieTexture(castDir() / dir, photo);
    const std::string body =
        zipOf({{"avatar/model.fbx", readCast(dir + "model.fbx")}, {"avatar/model.jpg", encoded(texture, "JPG")}});
    const std::string hair = zipOf({{"generated/model.fbx", readCast("hair/generated/model.fbx")},
                                    {"generated/generated.png", castHaircutTexture("generated")}});
    // Only the outer archive gets the password, so a reader unseals its two entries and then opens
    // each as a plain zip.
    return zipOf({{order.prefix + "/avatar.zip", body}, {order.prefix + "/generated.zip", hair}}, order.password);
}

std::string castFittedHaircut(const std::string& code)
{
    return zipOf({{code + "/model.fbx", readCast("hair/" + code + "/model.fbx")}});
}

std::string castHaircutTexture(const std::string& code)
{
    return readCast("hair/" + code + "/" + code + ".png");
}

std::string castOutfitArchive(const std::string& code)
{
    const std::string dir = "outfits/" + code + "/";
    // All three files are required: a missing mask throws just as a missing model does.
    return zipOf(
        {{code + "/model.fbx", readCast(dir + "model.fbx")},
         {code + "/" + code + ".png", readCast(dir + code + ".png")},
         {code + "/" + code + "_body_visibility_mask.png", readCast(dir + code + "_body_visibility_mask.png")}});
}

} // namespace sandbox
