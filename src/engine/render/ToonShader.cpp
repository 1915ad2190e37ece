/*
 * Builds the toon GL programs from GLSL held as text: a version header, the defines of the wanted
 * variant, then a body shared by all variants. makeToonProgram compiles the vertex and fragment
 * stages, links them and hands the program to its caller. The fragment stage writes colour already
 * multiplied by alpha, in the ink pass too, so blending has to expect premultiplied colour.
 */
#include "engine/render/ToonShader.h"

#include <stdexcept>

namespace engine {
namespace {

// The locations 0 to 3 have to agree with the attr enum in the header. The outline offset is added
// after uModel, so its width stays in world metres whatever the scale of the model.
const char* VertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aFace;   // how much of the vertex the head carries

uniform mat4 uViewProjection;
uniform mat4 uModel;          // identity for skinned meshes, which arrive in world space
uniform float uOutline;       // metres to push out; 0 for the colour pass

out vec3 vNormal;
out vec2 vUv;
out float vFace;

void main()
{
    vec3 n = normalize(mat3(uModel) * aNormal);
    vec4 world = uModel * vec4(aPosition, 1.0);
    world.xyz += n * uOutline;
    vNormal = n;
    vUv = vec2(aUv.x, 1.0 - aUv.y); // files count v from the bottom, pictures from the top
    vFace = aFace;
    gl_Position = uViewProjection * world;
}
)";

// One fragment program per pass and surface, picked by the INK and CLIP defines rather than by
// uniforms: a software driver runs both sides of a branch, and a program that can discard loses
// the depth test before shading, so that a hidden fragment costs as much as a seen one.
const char* FragmentBody = R"(
in vec3 vNormal;
in vec2 vUv;
in float vFace;
out vec4 fragColor;

uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uShadowTint;
uniform vec3 uFaceShadowTint;
uniform float uBrightness;
uniform float uContrast;
uniform bool uPosterize;
uniform float uPosterizeCount;
uniform float uClipThreshold;
uniform vec4 uInk;

void main()
{
#if defined(INK) && !defined(CLIP)
    // The ink needs the texture only where its cut-out shapes the outline.
    fragColor = vec4(uInk.rgb * uInk.a, uInk.a);
#else
    vec4 base = uColor;
    if (uHasTexture)
        base *= texture(uTexture, vUv);
#ifdef CLIP
    if (base.a < uClipThreshold)
        discard;
#endif
#ifdef INK
    fragColor = vec4(uInk.rgb * uInk.a, uInk.a);
#else
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float nl = dot(n, uLight);
    float lit = smoothstep(0.24, 0.29, nl);
    // Skin in shadow stays warm on the face; elsewhere the shadow is mauve, never grey.
    vec3 tint = mix(uShadowTint, uFaceShadowTint, vFace);
    vec3 c = mix(base.rgb * tint, base.rgb, lit);
    // Faces lean their normals towards the light to stay clean, so the highlight would wash
    // them pale: it is kept off what the head carries.
    c = mix(c, vec3(1.0, 1.0, 0.96), 0.17 * smoothstep(0.93, 0.945, nl) * lit * (1.0 - vFace));
    // The app's materials carry brightness 0.3 and contrast 0.85, which leave the colours as painted.
    c *= 1.0 + (uBrightness - 0.3);
    c = mix(vec3(0.5), c, 1.0 + (uContrast - 0.85));
    if (uPosterize)
        c = floor(c * uPosterizeCount + 0.5) / uPosterizeCount;
    c = clamp(c, 0.0, 1.0);
    fragColor = vec4(c * base.a, base.a);
#endif
#endif
}
)";

// GLSL wants the version line ahead of everything else, so the bodies carry none and this goes in
// front of them. The ES form also sets the float precision, for which ES fragment shaders have no
// default.
QByteArray header(bool es)
{
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

} // namespace

// Needs a current GL context. The plain ink program reads neither texture nor base colour, so
// those uniforms may have no location in it.
std::unique_ptr<QOpenGLShaderProgram> makeToonProgram(bool es, ToonPass pass, bool clip)
{
    // These go between header and body: after the version line, yet before the first #if that
    // tests them.
    QByteArray defines;
    if (pass == ToonPass::Ink)
        defines += "#define INK\n";
    if (clip)
        defines += "#define CLIP\n";
    auto p = std::make_unique<QOpenGLShaderProgram>();
    // The || stops at the first stage that fails, so the log in the exception tells of that one.
    if (!p->addShaderFromSourceCode(QOpenGLShader::Vertex, header(es) + VertexBody) ||
        !p->addShaderFromSourceCode(QOpenGLShader::Fragment, header(es) + defines + FragmentBody) || !p->link())
        throw std::runtime_error("toon shader: " + p->log().toStdString());
    return p;
}

} // namespace engine
