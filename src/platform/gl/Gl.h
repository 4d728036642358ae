#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

// Owners of OpenGL objects, for the platform's source files only. Making one needs a context, so nothing makes one
// before it is first drawn. Destroying one is safe after the context has gone.
namespace pebblor::gl {

// The name of one object, deleted with its owner.
class Object {
 public:
  using Delete = void (*)(GLsizei, const GLuint*);

  Object() = default;
  Object(void (*generate)(GLsizei, GLuint*), Delete destroy) : m_destroy(destroy) { generate(1, &m_id); }
  Object(GLuint id, Delete destroy) : m_id(id), m_destroy(destroy) {}
  Object(Object&& other) noexcept : m_id(std::exchange(other.m_id, 0)), m_destroy(other.m_destroy) {}
  Object& operator=(Object&& other) noexcept;
  ~Object();

  GLuint Id() const { return m_id; }

 private:
  GLuint m_id = 0;
  Delete m_destroy = nullptr;
};

// A linked pair of shaders.
class Program {
 public:
  // The sources start after the version and precision lines; `defines` goes before both. Throws StartError when the
  // driver rejects them.
  Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

  void Use() const { glUseProgram(m_object.Id()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_object.Id(), name); }

 private:
  Object m_object;
};

// These set a uniform of the program in use.
inline void Set(GLint uniform, int value) { glUniform1i(uniform, value); }
inline void Set(GLint uniform, float value) { glUniform1f(uniform, value); }
inline void Set(GLint uniform, Vec2 value) { glUniform2fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, Vec3 value) { glUniform3fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, Vec4 value) { glUniform4fv(uniform, 1, &value.x); }
inline void Set(GLint uniform, Color value) { glUniform4f(uniform, value.r, value.g, value.b, value.a); }
inline void Set(GLint uniform, const Mat4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x); }

class Buffer {
 public:
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : m_object(glGenBuffers, glDeleteBuffers), m_target(target) {}

  void Bind() const { glBindBuffer(m_target, m_object.Id()); }
  // Binds it and replaces its content. An index buffer joins the vertex array that is bound.
  template <class Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
    Bind();
    glBufferData(m_target, std::span(items).size_bytes(), std::data(items), usage);
  }

 private:
  Object m_object;
  GLenum m_target;
};

// One input of a vertex shader. Integer types arrive normalised.
struct Attribute {
  GLuint location;
  GLint components;
  GLenum type;
  std::size_t offset;
};

class VertexArray {
 public:
  VertexArray() : m_object(glGenVertexArrays, glDeleteVertexArrays) {}

  void Bind() const { glBindVertexArray(m_object.Id()); }
  // Binds it and takes these inputs from `buffer`: per vertex, or per instance with a divisor of 1.
  void Describe(const Buffer& buffer, GLsizei stride, std::initializer_list<Attribute> attributes,
                GLuint divisor = 0) const;

 private:
  Object m_object;
};

// A flat texture, filtered linearly and clamped at its edges. Its content is undefined until written.
class Texture {
 public:
  // `format` is a sized one, like GL_RGBA8 or GL_R8.
  Texture(glm::ivec2 size, GLenum format);

  GLuint Id() const { return m_object.Id(); }
  glm::ivec2 Size() const { return m_size; }
  void Bind(int unit = 0) const;
  // Binds it to unit 0 and writes tightly packed bytes; `layout` is GL_RGBA or GL_RED.
  void Write(glm::ivec2 corner, glm::ivec2 size, GLenum layout, const void* pixels) const;

 private:
  Object m_object;
  glm::ivec2 m_size;
};

// Something to draw into.
class Framebuffer {
 public:
  explicit Framebuffer(glm::ivec2 size) : m_object(glGenFramebuffers, glDeleteFramebuffers), m_size(size) {}

  glm::ivec2 Size() const { return m_size; }
  // Also sets the viewport.
  void Bind() const;
  void Attach(GLenum attachment, const Texture& texture) const;
  // Attaches storage of its own that shaders cannot read; 0 samples is no multisampling.
  void AttachStorage(GLenum attachment, GLenum format, int samples);
  // `target` has the same size, and is left bound.
  void CopyTo(const Framebuffer& target, GLbitfield buffers) const;

 private:
  Object m_object;
  Object m_color;
  Object m_depth;
  glm::ivec2 m_size;
};

// Every draw call goes through these, which count it for the frame's statistics.
void DrawArrays(GLenum mode, int first, int count);
// Triangles, from the 32-bit indices of the bound vertex array.
void DrawIndexed(int firstIndex, int indexCount, int instances = 1);
// The number of draw calls since it was last asked.
int TakeDrawCalls();

}  // namespace pebblor::gl
