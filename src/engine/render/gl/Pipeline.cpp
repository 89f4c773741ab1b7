/*
 * Replays a recorded batch as OpenGL ES calls into a window or an offscreen target. Draw uploads
 * the vertices and indices, then hands the calls in order to Run, which picks a program, sets
 * uniforms, stencil and textures, and draws. The constructor leaves the vertex array and both
 * buffers bound, and Draw fills and reads them without binding them again, so code that binds
 * others in between must restore these. A context must be current throughout, the destructor
 * included.
 */
#include "engine/render/gl/Pipeline.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gl/Shaders.hpp"

namespace engine {
namespace {

// PictureUnit has to stay 0: ProgramFor sets the other two samplers but leaves "picture" at GL's
// default unit, 0.
enum TextureUnit { PictureUnit, LightMapUnit, PatternUnit };

void Bind(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// A text that does not compile shows up as a failed link, which Link turns into an exception.
void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint Link(const std::string& fragmentText) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShaderText());
    Attach(program, GL_FRAGMENT_SHADER, fragmentText);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    return program;
}

void SetStencil(Stencil stencil, int value) {
    const bool writes = stencil == Stencil::Write;
    // Mask shapes change the stencil alone. This comes before the early return so that Ignore
    // turns colour writes on again.
    glColorMask(!writes, !writes, !writes, !writes);
    if (stencil == Stencil::Ignore) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    // Writing passes everywhere and stores the value wherever the shader does not discard. Inside
    // then draws where the stored value equals this one, Outside where it differs.
    glStencilFunc(writes ? GL_ALWAYS : stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, value, 0xff);
}

} // namespace

Pipeline::Pipeline() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, reading));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half-transparent red, (0.5, 0, 0, 0.5),
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Pipeline::~Pipeline() {
    for (const auto& [key, program] : programs) {
        glDeleteProgram(program.id);
    }
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Pipeline::Draw(const Batch& batch, const Target& target, uint32_t lightMap) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    // glClear obeys the colour mask, which a batch ending in a stencil write leaves off.
    SetStencil(Stencil::Ignore, 0);
    const auto [red, green, blue, alpha] = target.background;
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.Indices().size_bytes(), batch.Indices().data(),
                 GL_STREAM_DRAW);
    Bind(LightMapUnit, lightMap);
    for (const Batch::Call& call : batch.Calls()) {
        Run(call, target.size);
    }
}

void Pipeline::Finish() {
    glFinish();
}

void Pipeline::Run(const Batch::Call& call, Vec2 targetSize) {
    const DrawSettings& settings = call.settings;
    if (settings.stencil == Stencil::Clear) {
        glClear(GL_STENCIL_BUFFER_BIT);
        return;
    }
    const Compiled& program = ProgramFor(settings);
    glUseProgram(program.id);
    glUniform2f(program.targetSize, targetSize.x, targetSize.y);
    // Counts in vec4s and reads on from the first one's x. A program that uses no values has
    // location -1, which GL ignores.
    glUniform4fv(program.values, settings.values.size(), &settings.values.front().x);
    SetStencil(settings.stencil, settings.stencilValue);
    Bind(PatternUnit, settings.patternTexture);
    Bind(PictureUnit, call.texture);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, call.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
}

const Pipeline::Compiled& Pipeline::ProgramFor(const DrawSettings& settings) {
    // Inserts an entry with id 0 on first use. If Link throws, it stays 0, so the next call tries
    // again, and the destructor's delete of program 0 does nothing.
    Compiled& program = programs[{settings.program, settings.readsLightMap}];
    if (program.id == 0) {
        const GLuint id = Link(FragmentShaderText(settings.program, settings.readsLightMap));
        program = {id, glGetUniformLocation(id, "targetSize"), glGetUniformLocation(id, "values")};
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "lightMap"), LightMapUnit);
        glUniform1i(glGetUniformLocation(id, "pattern"), PatternUnit);
    }
    return program;
}

} // namespace engine
