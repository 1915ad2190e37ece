#include "engine/render/ToonShader.h"

#include <stdexcept>

namespace engine {
namespace {

const char* VertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform mat4 uModel;          // used when not skinned
uniform bool uSkinned;
uniform highp sampler2D uJoints; // four texels a joint: the columns of its matrix
uniform float uOutline;       // metres to push out; 0 for the colour pass

out vec3 vNormal;
out vec2 vUv;

mat4 joint(float index)
{
    int x = int(index) * 4;
    return mat4(texelFetch(uJoints, ivec2(x, 0), 0), texelFetch(uJoints, ivec2(x + 1, 0), 0),
                texelFetch(uJoints, ivec2(x + 2, 0), 0), texelFetch(uJoints, ivec2(x + 3, 0), 0));
}

void main()
{
    mat4 m = uModel;
    if (uSkinned)
        m = joint(aJoints.x) * aWeights.x + joint(aJoints.y) * aWeights.y + joint(aJoints.z) * aWeights.z
            + joint(aJoints.w) * aWeights.w;
    vec3 n = normalize(mat3(m) * aNormal);
    vec4 world = m * vec4(aPosition, 1.0);
    world.xyz += n * uOutline;
    vNormal = n;
    vUv = vec2(aUv.x, 1.0 - aUv.y); // files count v from the bottom, pictures from the top
    gl_Position = uViewProjection * world;
}
)";

const char* FragmentBody = R"(
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uShadowTint;
uniform float uBrightness;
uniform float uContrast;
uniform bool uPosterize;
uniform float uPosterizeCount;
uniform bool uClip;
uniform float uClipThreshold;
uniform bool uOutlinePass;
uniform vec4 uInk;

void main()
{
    vec4 base = uColor;
    if (uHasTexture)
        base *= texture(uTexture, vUv);
    if (uClip && base.a < uClipThreshold)
        discard;
    if (uOutlinePass) {
        fragColor = vec4(uInk.rgb * uInk.a, uInk.a);
        return;
    }
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float nl = dot(n, uLight);
    float lit = smoothstep(0.24, 0.29, nl);
    vec3 c = mix(base.rgb * uShadowTint, base.rgb, lit);
    c = mix(c, vec3(1.0, 1.0, 0.96), 0.17 * smoothstep(0.93, 0.945, nl) * lit);
    // The app's materials carry brightness 0.3 and contrast 0.85, which leave the colours as painted.
    c *= 1.0 + (uBrightness - 0.3);
    c = mix(vec3(0.5), c, 1.0 + (uContrast - 0.85));
    if (uPosterize)
        c = floor(c * uPosterizeCount + 0.5) / uPosterizeCount;
    c = clamp(c, 0.0, 1.0);
    fragColor = vec4(c * base.a, base.a);
}
)";

QByteArray header(bool es)
{
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

} // namespace

std::unique_ptr<QOpenGLShaderProgram> makeToonProgram(bool es)
{
    auto p = std::make_unique<QOpenGLShaderProgram>();
    if (!p->addShaderFromSourceCode(QOpenGLShader::Vertex, header(es) + VertexBody) ||
        !p->addShaderFromSourceCode(QOpenGLShader::Fragment, header(es) + FragmentBody) || !p->link())
        throw std::runtime_error("toon shader: " + p->log().toStdString());
    return p;
}

} // namespace engine
