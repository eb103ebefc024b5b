/*
 * Holds the GLSL text of the render programs as string constants. Scene stages join a shared
 * header macro to a body; the header carries the #version line, which has to come first in a
 * shader, so bodies must not repeat it. The outputs of the vertex header and the inputs of the
 * fragment header must keep the same names and types, or the pairs stop linking. The full-screen,
 * blur and UI stages spell out their own interfaces, with #version directly after the opening
 * bracket for the same reason.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shader_sources {

// What every scene vertex stage reads and hands on: the vertex, and the instance's matrix,
// sprite-sheet window and colour.
#define BH_SCENE_VERTEX_INTERFACE                                                                  \
    "#version 300 es\n"                                                                         \
    "layout(location = 0) in vec3 a_position;\n"                                                \
    "layout(location = 1) in vec3 a_normal;\n"                                                  \
    "layout(location = 2) in vec2 a_uv;\n"                                                      \
    "layout(location = 3) in mat4 a_model;\n"                                                   \
    "layout(location = 7) in vec4 a_uvWindow;\n"                                                \
    "layout(location = 8) in vec4 a_color;\n"                                                   \
    "uniform mat4 u_viewProjection;\n"                                                          \
    "out vec2 v_uv;\n"                                                                          \
    "out vec3 v_normal;\n"                                                                      \
    "out vec4 v_color;\n"

// The window's xy scales the mesh's texture coordinates and its zw shifts them. With a window of
// (0.25, 0.25, 0.5, 0.75) the corner (1, 1) reads the sheet at (0.75, 1.0) and the corner (0, 0)
// at (0.5, 0.75).
const char* const kSceneVertex = BH_SCENE_VERTEX_INTERFACE R"(
void main() {
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
    v_uv = a_uv * a_uvWindow.xy + a_uvWindow.zw;
    // Exact for the rotations and even scales the game uses; close enough for the rest.
    v_normal = mat3(a_model) * a_normal;
    v_color = a_color;
}
)";

// Here the window's w is a height, not a v offset: it is added in model space before the matrix,
// so the instance's scale and rotation apply to the lift too. A window of (0.5, 1.0, 0.25, 2.0)
// raises the mesh by 2 model units and maps u = 1 to 0.75, while v keeps its value.
const char* const kHealthBarVertex = BH_SCENE_VERTEX_INTERFACE R"(
void main() {
    vec3 lifted = a_position + vec3(0.0, a_uvWindow.w, 0.0);
    gl_Position = u_viewProjection * (a_model * vec4(lifted, 1.0));
    v_uv = a_uv * a_uvWindow.xy + vec2(a_uvWindow.z, 0.0);
    v_normal = mat3(a_model) * a_normal;
    v_color = a_color;
}
)";

#undef BH_SCENE_VERTEX_INTERFACE

// What every scene fragment stage reads: the vertex stage's outputs and the material's texture.
#define BH_SCENE_FRAGMENT_INTERFACE                                                                \
    "#version 300 es\n"                                                                         \
    "precision mediump float;\n"                                                                \
    "in vec2 v_uv;\n"                                                                           \
    "in vec3 v_normal;\n"                                                                       \
    "in vec4 v_color;\n"                                                                        \
    "uniform sampler2D u_mainTex;\n"                                                            \
    "out vec4 o_color;\n"

const char* const kUnlitFragment = BH_SCENE_FRAGMENT_INTERFACE R"(
void main() {
    o_color = texture(u_mainTex, v_uv) * v_color;
}
)";

// The sun vector is close to unit length, so its dot product with the normalised normal is the
// cosine of the angle between them. Normalising is needed because interpolation and the model's
// scale both change the normal's length. A face turned away gets the ambient light alone; one
// square to the sun gets about (1.10, 1.09, 1.08) times its base colour.
const char* const kLitFragment = BH_SCENE_FRAGMENT_INTERFACE R"(
// One sun, high and behind the player's shoulder, so the faces turned to the camera are bright.
const vec3 kTowardsSun = vec3(-0.36, 0.84, 0.41);
const vec3 kAmbient = vec3(0.42, 0.45, 0.52);
const vec3 kSun = vec3(0.68, 0.64, 0.56);
void main() {
    vec4 base = texture(u_mainTex, v_uv) * v_color;
    float facing = max(dot(normalize(v_normal), kTowardsSun), 0.0);
    o_color = vec4(base.rgb * (kAmbient + kSun * facing), base.a);
}
)";

const char* const kSpriteSheetFragment = BH_SCENE_FRAGMENT_INTERFACE R"(
void main() {
    vec4 texel = texture(u_mainTex, v_uv) * v_color;
    // Cut out rather than blend: thousands of sprites then need no back-to-front sorting.
    if (texel.a < 0.5) {
        discard;
    }
    o_color = vec4(texel.rgb, 1.0);
}
)";

// Alpha is passed on for blending. The low cut-off only drops pixels that would hardly show, and a
// discarded pixel writes no depth either.
const char* const kParticleFragment = BH_SCENE_FRAGMENT_INTERFACE R"(
void main() {
    vec4 texel = texture(u_mainTex, v_uv) * v_color;
    if (texel.a < 0.01) {
        discard;
    }
    o_color = texel;
}
)";

#undef BH_SCENE_FRAGMENT_INTERFACE

// Draw it with three vertices and no attributes. IDs 0, 1 and 2 give the corners (0, 0), (2, 0)
// and (0, 2), hence clip positions (-1, -1), (3, -1) and (-1, 3). Clipping leaves exactly the
// screen, over which v_uv runs from 0 to 1.
const char* const kFullScreenVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The luma weights add up to 1, so greys pass the saturation step unchanged. Contrast turns about
// 0.5, taking 0.8 to 0.818. The factor 0.5625 is 9/16, which makes the darkening round on a
// portrait picture: a corner lies about 0.92 from the centre and keeps some 78 percent of its
// brightness. Clamping waits until the end because the steps before it can leave 0 to 1.
const char* const kPostFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_scene;
out vec4 o_color;
void main() {
    vec3 color = texture(u_scene, v_uv).rgb;
    // A little more saturation and contrast, a touch of warmth in the highlights.
    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(luma), color, 1.12);
    color = (color - 0.5) * 1.06 + 0.5;
    color *= mix(vec3(0.98, 1.0, 1.03), vec3(1.04, 1.0, 0.95), luma);
    // Darken the corners gently, keeping the middle of the battlefield untouched.
    vec2 fromCentre = (v_uv - 0.5) * vec2(0.5625, 1.0) * 1.6;
    color *= 1.0 - 0.22 * smoothstep(0.35, 0.95, length(fromCentre));
    o_color = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

// Nine taps of a Gaussian folded into five bilinear reads: each pair of neighbouring taps is read
// at the point between them that gives both their weights.
const char* const kBlurFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
out vec4 o_color;
void main() {
    vec3 color = texture(u_source, v_uv).rgb * 0.2270270270;
    color += (texture(u_source, v_uv + u_step * 1.3846153846).rgb +
              texture(u_source, v_uv - u_step * 1.3846153846).rgb) * 0.3162162162;
    color += (texture(u_source, v_uv + u_step * 3.2307692308).rgb +
              texture(u_source, v_uv - u_step * 3.2307692308).rgb) * 0.0702702703;
    o_color = vec4(color, 1.0);
}
)";

// Maps (0, 0) to the lower left corner of the target and u_screenSize to the upper right, so UI
// positions count upwards from the bottom.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// With u_cutOut at 1 the picture's own colour is ignored: where its alpha is 1 the result is fully
// clear, and where it is 0 the vertex colour shows at full strength. Colour is not premultiplied
// by alpha, so the blend function has to do that.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
// 1 for a veil's hole: the colour shows where the picture is clear, so its opaque part is cut out.
uniform float u_cutOut;
out vec4 o_color;
void main() {
    vec4 picture = texture(u_texture, v_uv);
    o_color = mix(picture * v_color, vec4(v_color.rgb, v_color.a * (1.0 - picture.a)), u_cutOut);
}
)";

} // namespace engine::shader_sources
