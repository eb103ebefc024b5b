/*
 * Draws a frame in three stages. BeginFrame fits the off-screen targets to the letterbox and
 * clears the scene, DrawCamera adds one camera's draws to it, and EndFrame composes scene and UI
 * into the frame target and copies that to the window. Device owns the GL objects and the state
 * carried between these calls. ReadFrame reads the frame target, not the window, so it works after
 * the frame was shown.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gl/GlBlur.h"
#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlFrameTargets.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPainter.h"
#include "engine/render/gl/Letterbox.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

// Copied byte for byte into the instance buffer, so the order of the fields must follow the
// offsets GlMeshCache sets: 0, 64 and 80. The assertion below checks the total size but not the
// order.
struct Instance {
    glm::mat4 model;
    glm::vec4 uvWindow;
    glm::vec4 color;
};
static_assert(sizeof(Instance) == GlMeshCache::kInstanceBytes, "the instance layout must match the vertex arrays");

// The uniform's location is looked up once at start-up. writesDepth decides in which of
// DrawCamera's two passes the program draws.
struct SceneProgram {
    std::unique_ptr<GlProgram> program;
    int viewProjection = -1;
    bool writesDepth = true;
};

void RequireContext() {
    // GL answers null here when no context is current.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        throw GlError("no OpenGL ES context is current; the window must be made before its backend");
    }
    // An older context does not know this query and leaves the value at 0, which fails the check
    // below too.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        throw GlError(std::string("OpenGL ES 3.0 is needed, the driver offers ") + version);
    }
}

// A per-instance array of the draw, else one value for all: the draw's, the material's, or the
// fallback.
struct PerInstance {
    // A view that owns nothing, so the draw's values must stay alive while this is used.
    std::span<const glm::vec4> values;
    glm::vec4 shared;

    // With two values and three matrices, instance 2 gets the shared value; an empty array gives
    // it to all.
    const glm::vec4& operator[](std::size_t i) const { return i < values.size() ? values[i] : shared; }
};

// Later finds overwrite earlier ones: the fallback, then the material's property, then the draw's
// single value. The draw's array, where it reaches, beats them all.
PerInstance Resolve(const DrawCall& draw, PropertyId id, const glm::vec4& fallback) {
    PerInstance resolved{{}, fallback};
    if (const auto own = draw.material->Properties().GetVector(id)) {
        resolved.shared = *own;
    }
    if (draw.properties != nullptr) {
        if (const auto drawn = draw.properties->GetVector(id)) {
            resolved.shared = *drawn;
        }
        resolved.values = draw.properties->GetVectorArray(id);
    }
    return resolved;
}

} // namespace

struct GlRenderBackend::Device {
    explicit Device(std::shared_ptr<const TextureLibrary> library, const std::filesystem::path& fontFile)
        : textures(std::move(library)), meshes(MakeInstanceBuffer()), ui(fontFile, textures),
          post("the screen effect", shader_sources::kFullScreenVertex, shader_sources::kPostFragment) {
        struct Stages {
            const char* name;
            const char* vertex;
            const char* fragment;
            bool writesDepth = true;
        };
        const Stages scenePrograms[] = {
            {ShaderNames::kUnlit, shader_sources::kSceneVertex, shader_sources::kUnlitFragment},
            {ShaderNames::kLit, shader_sources::kSceneVertex, shader_sources::kLitFragment},
            {ShaderNames::kSpriteSheet, shader_sources::kSceneVertex, shader_sources::kSpriteSheetFragment},
            // Cut out like the sprites it floats over, so it needs no sorting either.
            {ShaderNames::kHealthBar, shader_sources::kHealthBarVertex, shader_sources::kSpriteSheetFragment},
            {ShaderNames::kParticle, shader_sources::kSceneVertex, shader_sources::kParticleFragment, false},
        };
        // All programs are compiled here, so a shader the driver refuses throws at start-up and
        // not at its first draw.
        for (const auto& [name, vertex, fragment, writesDepth] : scenePrograms) {
            SceneProgram& entry = programs[name];
            entry.writesDepth = writesDepth;
            entry.program = std::make_unique<GlProgram>(std::string("shader ") + name, vertex, fragment);
            entry.viewProjection = entry.program->Uniform("u_viewProjection");
        }
        glGenVertexArrays(1, &emptyVertexArray);
    }

    // This body runs before the members' destructors, while the vertex arrays in `meshes` still
    // refer to the instance buffer; GL keeps its storage until they are gone too.
    ~Device() {
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteVertexArrays(1, &emptyVertexArray);
    }

    // Runs while the members are being built, because `meshes` needs the buffer's name in its
    // constructor.
    unsigned int MakeInstanceBuffer() {
        glGenBuffers(1, &instanceBuffer);
        return instanceBuffer;
    }

    // The pointer stays good, and can be compared as an identity, because the map is filled in the
    // constructor and not changed later.
    const SceneProgram* FindProgram(const std::string& name) {
        if (const auto found = programs.find(name); found != programs.end()) {
            return &found->second;
        }
        // insert reports true for a new name only, so a missing shader is logged once and not in
        // both passes of every camera.
        if (reportedShaders.insert(name).second) {
            Log::Error("no shader named '" + name + "'; its draws are skipped");
        }
        return nullptr;
    }

    // Draws the call in the pass of the programs that write depth, or in that of those that do not.
    void Draw(const DrawCall& draw, bool depthWriters) {
        const SceneProgram* program = FindProgram(draw.material->ShaderName());
        // DrawCamera offers each draw twice, and this test lets it through in one of the passes.
        if (program == nullptr || program->writesDepth != depthWriters || draw.mesh == nullptr || draw.matrices.empty()) {
            return;
        }
        static const PropertyId uvWindowId(ShaderProperties::kTextureWindow);
        static const PropertyId colorId(ShaderProperties::kColor);
        const PerInstance uvWindows = Resolve(draw, uvWindowId, {1.0f, 1.0f, 0.0f, 0.0f});
        // The material's colour is the last resort here: a "_Color" among its own properties
        // already replaces it.
        const PerInstance colors = Resolve(draw, colorId, draw.material->Color());
        // The vector is kept between draws so its memory is reused.
        instances.resize(draw.matrices.size());
        for (std::size_t i = 0; i < draw.matrices.size(); ++i) {
            instances[i] = {draw.matrices[i], uvWindows[i], colors[i]};
        }

        // A camera's draws mostly come in runs of one program and one texture: each is set when it
        // changes only, since in a browser every GL call crosses from the module into the page.
        if (program != pass.program) {
            program->program->Use();
            // A uniform stays in its program from one camera to the next. Clearing `pass` for each
            // camera is what makes the new matrix reach a program used before.
            glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            pass.program = program;
        }
        // The texture binding belongs to the context, not to the program, so it stays right when
        // the program changes.
        if (const unsigned int texture = textures.Find(draw.material->TextureName()); texture != pass.texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            pass.texture = texture;
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Fresh storage lets the driver go on reading the old contents for earlier draws. The
        // buffer keeps its name, so the vertex arrays still point at it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
        const int indexCount = meshes.Bind(draw.mesh);
        // The null pointer means offset 0 in the index buffer that the bound vertex array
        // remembers.
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
    }

    // What a camera's draws have set so far; a camera starts with nothing set.
    struct PassState {
        const SceneProgram* program = nullptr;
        unsigned int texture = 0;
    };

    // Fills the frame target from the scene, through the screen effect or as a plain copy, then
    // paints the UI over it. The effect's triangle relies on the viewport EndFrame has set.
    void Compose() {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        if (PostProcessing::Enabled()) {
            glBindFramebuffer(GL_FRAMEBUFFER, targets.FrameFramebuffer());
            post.Use();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, targets.SceneColor());
            glBindVertexArray(emptyVertexArray);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.SceneFramebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.FrameFramebuffer());
            const glm::ivec2 size = targets.Size();
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            // The copy needed separate read and draw bindings; this makes the frame target both
            // again for the UI.
            glBindFramebuffer(GL_FRAMEBUFFER, targets.FrameFramebuffer());
        }
        // The callback blurs the frame as painted up to the moment it is called. Blur leaves its
        // own target and small viewport set, so both are put back before painting goes on; the
        // program and the disabled blending are not.
        ui.Paint([this] {
            const unsigned int blurred = blur.Blur(targets.FrameColor(), targets.Size());
            glBindFramebuffer(GL_FRAMEBUFFER, targets.FrameFramebuffer());
            glViewport(0, 0, targets.Size().x, targets.Size().y);
            return blurred;
        });
    }

    // Clearing ignores the viewport and blackens the whole window, so what the letterbox leaves
    // uncovered shows as bars.
    void Present() {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, windowSize.x, windowSize.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.FrameFramebuffer());
        const glm::ivec2 size = targets.Size();
        const glm::ivec2 low = letterbox.origin;
        const glm::ivec2 high = letterbox.origin + letterbox.size;
        // Pixels map one to one while the targets have the letterbox's size, as they do after
        // BeginFrame unless the window size changes before the frame ends.
        glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Members are built in this order, whatever the constructor's list says. instanceBuffer must
    // come before `meshes`, or its initialiser would reset the name MakeInstanceBuffer stored;
    // `textures` must come before `ui`, which is given it, and windowSize before the letterbox
    // computed from it.
    unsigned int instanceBuffer = 0;
    unsigned int emptyVertexArray = 0;
    GlTextureCache textures;
    GlMeshCache meshes;
    GlUiPainter ui;
    GlBlur blur;
    GlProgram post;
    GlFrameTargets targets;
    std::map<std::string, SceneProgram, std::less<>> programs;
    std::set<std::string, std::less<>> reportedShaders;
    std::vector<Instance> instances;
    glm::ivec2 windowSize{540, 960};
    Letterbox letterbox = Letterbox::Fit(windowSize);
    glm::mat4 viewProjection{1.0f};
    PassState pass;
    bool drewFrame = false;
};

GlRenderBackend::GlRenderBackend(std::shared_ptr<const TextureLibrary> textures, const std::filesystem::path& fontFile) {
    // Must come first, as building Device already calls GL.
    RequireContext();
    m_device = std::make_unique<Device>(std::move(textures), fontFile);
}

// Defined here because the unique pointer can delete Device only where its full type is known.
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::SetWindowSize(glm::ivec2 pixels) {
    // A window reported as 0 x 0 counts as one pixel. The targets keep their old size until the
    // next BeginFrame.
    m_device->windowSize = glm::max(pixels, glm::ivec2(1));
    m_device->letterbox = Letterbox::Fit(m_device->windowSize);
}

void GlRenderBackend::BeginFrame() {
    Device& device = *m_device;
    device.targets.Resize(device.letterbox.size);
    glBindFramebuffer(GL_FRAMEBUFFER, device.targets.SceneFramebuffer());
    glViewport(0, 0, device.targets.Size().x, device.targets.Size().y);
    // glClear skips the depth buffer while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Cameras share the scene target and draw in the order of the calls; the clear flags decide how
// much of the earlier ones remains.
void GlRenderBackend::DrawCamera(const Camera& camera, std::span<const DrawCall> draws) {
    Device& device = *m_device;
    glBindFramebuffer(GL_FRAMEBUFFER, device.targets.SceneFramebuffer());
    glViewport(0, 0, device.targets.Size().x, device.targets.Size().y);
    glDepthMask(GL_TRUE);
    switch (camera.ClearFlags()) {
    // A skybox camera is cleared to its background colour like a solid one.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        const glm::vec4& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    device.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    device.pass = {};
    glActiveTexture(GL_TEXTURE0);
    // What writes no depth goes last, over everything it should show in front of.
    for (const bool depthWriters : {true, false}) {
        // The second pass still tests depth, so solid things in front hide its draws, but those
        // draws do not hide each other.
        glDepthMask(depthWriters ? GL_TRUE : GL_FALSE);
        for (const DrawCall& draw : draws) {
            device.Draw(draw, depthWriters);
        }
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Compose must finish the frame before Present copies it. Dead meshes are swept once a frame,
// after the drawing.
void GlRenderBackend::EndFrame() {
    Device& device = *m_device;
    glViewport(0, 0, device.targets.Size().x, device.targets.Size().y);
    device.Compose();
    device.Present();
    device.meshes.ForgetDead();
    device.drewFrame = true;
}

Bitmap GlRenderBackend::ReadFrame() const {
    const Device& device = *m_device;
    // Before the first EndFrame there is no finished picture, and the answer is an empty bitmap.
    if (!device.drewFrame) {
        return {};
    }
    const glm::ivec2 size = device.targets.Size();
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device.targets.FrameFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap frame(size.x, size.y);
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    // GL delivers the bottom row first and the bitmap starts at the top, so rows are swapped: at a
    // height of 960, row 0 comes from row 959. The copy relies on a bitmap row being unbroken,
    // with four bytes a pixel in RGBA order.
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * rowBytes, rowBytes,
                    reinterpret_cast<std::uint8_t*>(&frame.At(0, y)));
    }
    return frame;
}

std::string GlRenderBackend::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "unknown";
}

} // namespace engine
