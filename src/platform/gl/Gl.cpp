/*
 * Ties OpenGL objects to C++ owners and counts the draw calls. Object holds a name and the
 * function that deletes it, and the program, vertex array, texture and framebuffer classes build
 * on it. Methods that describe, write or attach first bind what they work on and leave it bound,
 * so a caller must not count on its earlier bindings. The draw functions add to one counter in the
 * registry, which TakeDrawCalls reads and resets.
 */
#include "platform/gl/Gl.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <SDL_video.h>

#include "platform/base/StartError.h"
#include "platform/core/Registry.h"

namespace pebblor::gl {
namespace {

constexpr std::string_view kPrelude = "#version 300 es\nprecision highp float;\n";

struct DrawCount {
  int calls = 0;
};

// Serves shaders and programs alike, since their log readers share a signature. The log is cut to
// 511 characters and its line breaks become spaces, so the message stays on one line.
[[noreturn]] void ThrowRejected(GLuint id, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  std::array<char, 512> log{};
  readLog(id, log.size(), nullptr, log.data());
  std::ranges::replace(log, '\n', ' ');
  throw StartError(std::string("The graphics driver rejected a shader: ") + log.data());
}

Object Compile(GLenum stage, std::string_view defines, std::string_view body) {
  // The lambda fits glDeleteShader, which takes a single name, to the count-and-array form that
  // Object calls.
  Object shader(glCreateShader(stage), [](GLsizei, const GLuint* id) { glDeleteShader(*id); });
  // The version directive has to open the source, so the defines can only follow it.
  const std::string source = std::string(kPrelude).append(defines).append("\n").append(body);
  const char* text = source.c_str();
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) ThrowRejected(shader.Id(), glGetShaderInfoLog);
  return shader;
}

// While a buffer is bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Swapping hands the old name to `other`, which deletes it when it is destroyed. AttachStorage
// relies on this to free the storage it replaces.
Object& Object::operator=(Object&& other) noexcept {
  std::swap(m_id, other.m_id);
  std::swap(m_destroy, other.m_destroy);
  return *this;
}

Object::~Object() {
  // A moved-from owner has the name 0 and deletes nothing. Without a current context no OpenGL
  // call may be made.
  if (m_id != 0 && SDL_GL_GetCurrentContext()) m_destroy(1, &m_id);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : m_object(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
  // Both shaders are deleted when the constructor ends; OpenGL keeps them alive for as long as
  // they are attached to the program. If a step throws, m_object is already complete and deletes
  // the program.
  const Object vertexShader = Compile(GL_VERTEX_SHADER, defines, vertex);
  const Object fragmentShader = Compile(GL_FRAGMENT_SHADER, defines, fragment);
  glAttachShader(m_object.Id(), vertexShader.Id());
  glAttachShader(m_object.Id(), fragmentShader.Id());
  glLinkProgram(m_object.Id());
  GLint linked = GL_FALSE;
  glGetProgramiv(m_object.Id(), GL_LINK_STATUS, &linked);
  if (!linked) ThrowRejected(m_object.Id(), glGetProgramInfoLog);
}

void VertexArray::Describe(const Buffer& buffer, GLsizei stride, std::initializer_list<Attribute> attributes,
                           GLuint divisor) const {
  Bind();
  // glVertexAttribPointer records the array buffer bound at the time of the call, so this has to
  // come before the loop.
  buffer.Bind();
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    // Types other than GL_FLOAT are normalised: an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.type != GL_FLOAT, stride,
                          BufferOffset(attribute.offset));
    glVertexAttribDivisor(attribute.location, divisor);
  }
}

Texture::Texture(glm::ivec2 size, GLenum format) : m_object(glGenTextures, glDeleteTextures), m_size(size) {
  Bind();
  // Storage made this way has one level and a fixed size and format; Write can only change its
  // pixels.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, m_object.Id());
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, GLenum layout, const void* pixels) const {
  Bind();
  // By default rows are taken to start at multiples of 4 bytes, so a GL_RED image 5 pixels wide
  // would be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, layout, GL_UNSIGNED_BYTE, pixels);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_object.Id());
  glViewport(0, 0, m_size.x, m_size.y);
}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) const {
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::AttachStorage(GLenum attachment, GLenum format, int samples) {
  // Whatever is not the first colour attachment is kept in m_depth, so attaching a second such
  // storage frees the first.
  Object& storage = attachment == GL_COLOR_ATTACHMENT0 ? m_color : m_depth;
  storage = Object(glGenRenderbuffers, glDeleteRenderbuffers);
  glBindRenderbuffer(GL_RENDERBUFFER, storage.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
  Bind();
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
}

void Framebuffer::CopyTo(const Framebuffer& target, GLbitfield buffers) const {
  target.Bind();
  // Binding the target set it for both reading and drawing; this redirects reading alone. The last
  // Bind points reading back at the target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_object.Id());
  // Equal rectangles are required when the source is multisampled, and GL_NEAREST when depth is
  // copied.
  glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, buffers, GL_NEAREST);
  target.Bind();
}

void DrawArrays(GLenum mode, int first, int count) {
  if (count == 0) return;
  glDrawArrays(mode, first, count);
  ++Registry::Get<DrawCount>().calls;
}

void DrawIndexed(int firstIndex, int indexCount, int instances) {
  if (indexCount == 0 || instances == 0) return;
  // The offset is in bytes: a first index of 6 starts at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                          instances);
  // Counts one call however many instances it draws.
  ++Registry::Get<DrawCount>().calls;
}

int TakeDrawCalls() { return std::exchange(Registry::Get<DrawCount>().calls, 0); }

}  // namespace pebblor::gl
