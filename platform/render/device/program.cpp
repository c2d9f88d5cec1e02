/*
 * Compiles and links a pair of shaders, and remembers where their uniforms are. The constructor
 * makes the program current so that the sampler units can be set once and stay. Later calls to Set
 * write to whichever program is in use, so Use has to come first.
 */
#include "platform/render/device/program.h"

Program::Program(const char* vertex, const char* fragment, const std::string& prelude) {
  const std::string header = "#version 300 es\nprecision highp float;\n" + prelude;
  Attach(GL_VERTEX_SHADER, header + vertex);
  Attach(GL_FRAGMENT_SHADER, header + fragment);
  glLinkProgram(program_);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("shaders do not link: {}", log));
  }
  Use();
  Set("depths", kDepthUnit);
  Set("shadowMap", kShadowUnit);
}

void Program::Attach(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program_, shader);
  glDeleteShader(shader);  // it goes with the program
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

// Names are compared as pointers, so GL is asked once for each literal's address. A missing name
// is kept too, as -1, which GL ignores.
GLint Program::Locate(const char* name) {
  for (const auto& [known, location] : locations_) {
    if (known == name) return location;
  }
  return locations_.emplace_back(name, glGetUniformLocation(program_, name)).second;
}
