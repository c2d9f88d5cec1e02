#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/device/gl.h"

/// A linked pair of shaders. Samplers named `image`, `depths` and `shadowMap` have units 0, 1
/// and 2.
class Program {
 public:
  static constexpr int kDepthUnit = 1;
  static constexpr int kShadowUnit = 2;

  /// `prelude` goes before both sources. Throws with the compiler's message.
  Program(const char* vertex, const char* fragment, const std::string& prelude = "");

  void Use() const { glUseProgram(program_); }

  // For the program in use. A name is a string literal; one that the shaders lack is ignored.
  void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
  void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
  }
  void Set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.data()->x);
  }

 private:
  void Attach(GLenum stage, const std::string& source);
  GLint Locate(const char* name);

  GlObject program_{GlObject::Kind::kProgram};
  std::vector<std::pair<const char*, GLint>> locations_;  // by the literal's address
};
