// Signed storage: objects are uploaded with PUT and downloaded with GET on URLs that the
// routes sign for one method and a limited time. Sample content is public under /content/.
#include "Topics.h"

#include <fstream>
#include <sstream>

namespace sandbox {

namespace {

// The type comes from the text after the last dot, compared case-sensitively: "a/b.jpeg" gives
// image/jpeg, while "b.PNG" or a name without a dot falls through to the plain byte stream.
std::string typeOf(const std::string& object)
{
    const auto dot = object.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : object.substr(dot + 1);
    if (ext == "png")
        return "image/png";
    if (ext == "jpg" || ext == "jpeg")
        return "image/jpeg";
    if (ext == "gif")
        return "image/gif";
    if (ext == "json")
        return "application/json";
    return "application/octet-stream";
}

// The existence check comes first so that a missing object answers 404 instead of a 200 with an
// empty body.
Reply readBlob(Sandbox& sb, const std::string& object)
{
    if (!sb.blobExists(object))
        throw ApiError(404, "no such object");
    std::ifstream in(sb.blobPath(object), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Reply{200, bytes.str(), typeOf(object)};
}

// A missing `expires` or `signature` is passed on as empty text, so it goes through the same check
// as a wrong one.
void checkSigned(const Call& c, const std::string& method)
{
    if (!c.sb.signatureValid(method, c.param("object"), c.query("expires").value_or(""),
                             c.query("signature").value_or("")))
        throw ApiError(403, "the signature is not valid or has expired");
}

} // namespace

void registerStorage(Sandbox& sb, Router& router)
{
    router.add("GET", "/storage/{*object}", Access::Plain, [](Call& c) {
        checkSigned(c, "GET");
        return readBlob(c.sb, c.param("object"));
    });
    router.add("PUT", "/storage/{*object}", Access::Plain, [](Call& c) {
        checkSigned(c, "PUT");
        if (c.body.empty())
            throw ApiError(400, "an upload needs a body");
        c.sb.writeBlob(c.param("object"), c.body);
        return Reply::ok();
    });
    // The route's pattern swallows the folder name, so it is put back: /content/a/b.png reads the
    // object "content/a/b.png". No signature is asked for here.
    router.add("GET", "/content/{*object}", Access::Plain,
               [](Call& c) { return readBlob(c.sb, "content/" + c.param("object")); });
}

} // namespace sandbox
