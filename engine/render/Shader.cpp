/*
 * Links a GL program from one fixed vertex stage and a caller's fragment source, set between a
 * head that declares its inputs and a tail whose main calls its `Shade`. A failed link leaves the
 * program name at 0, which `Use` reports so that a caller can skip the draw. Construction, use and
 * destruction all call GL, so the context must be current for each.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Positions run from 0 to uTargetSize and land in -1 to 1: with a target 200 wide, x = 50 gives
// -0.5.
constexpr std::string_view kVertexStage = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
uniform mat3x2 uToRect;
out vec2 vUV;
out vec2 vRect;
flat out vec4 vColor;
void main() {
  vUV = aUV;
  vRect = uToRect * vec3(aPosition, 1.0);
  vColor = aColor;
  gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vUV;
in vec2 vRect;
flat in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_Rect;
uniform vec2 _RectSize;
out vec4 oColor;
vec4 Sample(sampler2D atlas, vec4 rect, vec2 p) { return textureLod(atlas, rect.xy + p * rect.zw, 0.0); }
#line 1
)";

// The leading newline keeps a source that ends in a `//` comment from swallowing main.
constexpr std::string_view kPlainMain = "\nvoid main() { oColor = Shade(); }";
// The weights add up to 1, so white stays white.
constexpr std::string_view kGreyMain =
    "\nvoid main() { vec4 c = Shade(); oColor = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.a); }";

/// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  std::array<char, 1024> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  glAttachShader(program, shader);
  // Only marks the stage for deletion; it lives until it is detached from the program.
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

Shader::Shader(std::string_view name, std::string_view source, bool grey) : m_program(glCreateProgram()) {
  Attach(m_program, GL_VERTEX_SHADER, kVertexStage);
  const std::string messages = Attach(m_program, GL_FRAGMENT_SHADER,
                                      fmt::format("{}{}{}", kFragmentHead, source, grey ? kGreyMain : kPlainMain));
  glLinkProgram(m_program);
  // The driver keeps an attached stage's own compiled form beside the linked program's; detached, it goes.
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(m_program, stages.size(), &count, stages.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(m_program, stages[i]);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
  if (linked) return;
  Log::Write(LogType::Exception, fmt::format("{}.frag does not compile: {}", name, messages));
  // With the name at 0 the destructor's delete does nothing.
  glDeleteProgram(std::exchange(m_program, 0));
}

Shader::~Shader() { glDeleteProgram(m_program); }

bool Shader::Use() const {
  glUseProgram(m_program);
  return m_program != 0;
}

int Shader::Uniform(const std::string& name) {
  const auto [entry, isNew] = m_uniforms.try_emplace(name);
  // A name the program lacks gives -1, which is remembered too and which the glUniform calls
  // ignore.
  if (isNew) entry->second = glGetUniformLocation(m_program, name.c_str());
  return entry->second;
}

}  // namespace engine
