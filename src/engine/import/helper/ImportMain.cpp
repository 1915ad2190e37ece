// quibix-import FORMAT: reads one model file (fbx or glb) from standard input and writes it to
// standard output as a model stream. The app runs it as a child process because Assimp crashes,
// hangs or eats memory on some damaged files; the limits set here bound what one file can cost.
#include "engine/import/Formats.h"
#include "engine/import/ModelCodec.h"
#include "engine/import/helper/AssimpConvert.h"
#include "engine/import/helper/Confine.h"
#include "engine/import/helper/FbxShapes.h"
#include "engine/import/helper/ShapeNormals.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void limit(int resource, rlim_t value)
{
    rlimit r{value, value};
    setrlimit(resource, &r);
}

// Unused in sanitized builds, which set no memory limit.
[[maybe_unused]] rlim_t fromEnvironment(const char* name, rlim_t fallback)
{
    const char* v = std::getenv(name);
    return v ? rlim_t(std::strtoull(v, nullptr, 10)) : fallback;
}

double secondsFromEnvironment(const char* name, double fallback)
{
    const char* v = std::getenv(name);
    return v ? std::strtod(v, nullptr) : fallback;
}

QByteArray readInput()
{
    QByteArray bytes;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

bool writeAll(const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

int failWith(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

int run(int argc, char** argv)
{
#if !defined(__has_feature) || !__has_feature(address_sanitizer)
    // The address sanitizer reserves terabytes of address space for its shadow at start-up.
    limit(RLIMIT_AS, fromEnvironment("QUIBIX_IMPORT_MEMORY", rlim_t(1536) << 20));
#endif
    engine::helper::limitProcessorTime(secondsFromEnvironment("QUIBIX_IMPORT_CPU_SECONDS", 6));
    limit(RLIMIT_CORE, 0);
    if (argc != 2)
        return failWith("usage: quibix-import fbx|glb < model > stream");
    const auto format = engine::formatFromName(argv[1]);
    if (!format)
        return failWith("unknown model format");
    const QByteArray input = readInput();
    if (!engine::helper::confine())
        return failWith("cannot confine the importer");
    // Assimp picks its reader by content, so only a file that is visibly the expected kind gets in.
    if (engine::sniffFormat(input) != *format)
        return failWith("the bytes are not a " + std::string(argv[1]) + " file");

    // An FBX file, binary or text, must hold together as a tree before Assimp sees it: Assimp
    // crashes on some damaged trees and spends seconds and gigabytes on others.
    std::optional<engine::helper::FbxRecord> tree;
    if (*format == engine::ModelFormat::Fbx) {
        if (engine::helper::isBigEndianFbx(input))
            return failWith("big-endian FBX files are not supported");
        tree = engine::helper::isBinaryFbx(input) ? engine::helper::readFbxTree(input)
                                                  : engine::helper::readFbxTextTree(input);
        if (!tree)
            return failWith("the FBX file is damaged");
        if (!engine::helper::curvesStayInReach(*tree))
            return failWith("the FBX file's animation is damaged");
    }

    Assimp::Importer importer;
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    importer.SetPropertyInteger(AI_CONFIG_PP_LBW_MAX_WEIGHTS, 4);
    const unsigned steps = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                           aiProcess_GenSmoothNormals | aiProcess_LimitBoneWeights | aiProcess_GlobalScale |
                           aiProcess_ValidateDataStructure;
    const aiScene* scene = importer.ReadFileFromMemory(input.constData(), size_t(input.size()), steps, argv[1]);
    if (!scene || !scene->mRootNode)
        return failWith(std::string("cannot read the model: ") + importer.GetErrorString());
    try {
        engine::ModelData model = engine::helper::convertScene(*scene);
        if (tree)
            engine::helper::applyFbxShapes(model, engine::helper::readFbxShapes(*tree));
        for (auto& mesh : model.meshes)
            engine::helper::fillShapeNormals(mesh);
        return writeAll(engine::encodeModel(model)) ? 0 : 1;
    } catch (const std::exception& e) {
        return failWith(e.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Leaves without the libraries' exit handlers, which make calls that the filter forbids; the
    // answer is written by then, and standard error is not buffered.
    _exit(run(argc, argv));
}
