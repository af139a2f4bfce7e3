#include "engine/host/gl_drawer.hpp"

#include <SDL_opengles2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord, kAttributes };

// The renderer's own shaders, so that the same pixels come out; the plain texture's program only
// leaves out the corners' colours, which are white wherever it is used. A copy is read where each
// pixel's centre falls on it.
constexpr const char* kVertexShader = R"(
uniform mat4 u_projection;
attribute vec2 a_position;
varying vec2 v_texCoord;
#ifdef COPIED
uniform vec4 u_copy;
#else
attribute vec2 a_texCoord;
#endif
#ifdef COLOURED
attribute vec4 a_color;
varying vec4 v_color;
#endif
void main() {
#ifdef COPIED
  v_texCoord = a_position * u_copy.xy + u_copy.zw;
#else
  v_texCoord = a_texCoord;
#endif
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
#ifdef COLOURED
  v_color = a_color;
#endif
})";
constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif
precision mediump float;
)";
// For the plain texture's program, which passes its texel on: a software rasteriser works mediump
// and lowp values out in half floats, and the texel's trip to one and back, which changes no value
// of eight bits, is left out at high precision. The tinted program's products must round as the
// renderer's do.
constexpr const char* kHighPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
precision highp float;
precision highp sampler2D;
#else
#define TEXCOORD_PRECISION mediump
precision mediump float;
#endif
)";
constexpr const char* kPlainShader = R"(
varying mediump vec4 v_color;
void main() {
  gl_FragColor = v_color;
})";
constexpr const char* kTintedShader = R"(
uniform sampler2D u_texture;
varying mediump vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
  gl_FragColor *= v_color;
})";
// As the tinted program, of a copy that holds its texel in one channel.
constexpr const char* kCopyShader = R"(
uniform sampler2D u_texture;
varying mediump vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord).rrrr;
  gl_FragColor *= v_color;
})";
constexpr const char* kTextureShader = R"(
uniform sampler2D u_texture;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
})";

constexpr std::array<uint8_t, 4> kOpaqueWhite{255, 255, 255, 255};
/// Of the viewport: an untinted stretch of a tinted call at least this large is drawn with the
/// texture program, which saves more than the call that it adds costs.
constexpr double kLeastUntintedShare = 0.2;

/// A part of a textured call's triangles that one program draws, in indices from its first.
struct Stretch {
  size_t first, count;
  bool tinted;
};

/// A textured call's triangles, `run`, as the stretches that the tinted program draws and those of
/// untinted triangles between them that cover `leastArea` square pixels or more, or all of them.
std::vector<Stretch> Stretches(std::span<const Batch::DeviceVertex> vertices,
                               std::span<const int> run, double leastArea) {
  std::vector<Stretch> stretches;
  const auto add = [&](size_t first, size_t end, bool tinted) {
    if (first < end) stretches.push_back({first, end - first, tinted});
  };
  // What is not in a stretch yet, and the untinted triangles at its end.
  size_t pending = 0;
  size_t untinted = 0;
  double area = 0;
  bool inUntinted = false;
  for (size_t index = 0; index + 2 < run.size(); index += 3) {
    const Batch::DeviceVertex& a = vertices[run[index]];
    const Batch::DeviceVertex& b = vertices[run[index + 1]];
    const Batch::DeviceVertex& c = vertices[run[index + 2]];
    if (a.rgba == kOpaqueWhite && b.rgba == kOpaqueWhite && c.rgba == kOpaqueWhite) {
      if (!inUntinted) {
        inUntinted = true;
        untinted = index;
        area = 0;
      }
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    } else if (inUntinted) {
      inUntinted = false;
      if (area >= leastArea) {
        add(pending, untinted, true);
        add(untinted, index, false);
        pending = index;
      }
    }
  }
  if (inUntinted && (area >= leastArea || untinted == 0)) {
    add(pending, untinted, true);
    add(untinted, run.size(), false);
  } else {
    add(pending, run.size(), true);
  }
  return stretches;
}

}  // namespace

struct GlDrawer::Functions {
  template <class Function>
  static Function Load(const char* name) {
    auto* const function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    sdl::Require(function != nullptr, name);
    return function;
  }

#define ENGINE_GL_FUNCTION(name) decltype(&::name) name = Load<decltype(&::name)>(#name);
  ENGINE_GL_FUNCTION(glActiveTexture)
  ENGINE_GL_FUNCTION(glAttachShader)
  ENGINE_GL_FUNCTION(glBindAttribLocation)
  ENGINE_GL_FUNCTION(glBindBuffer)
  ENGINE_GL_FUNCTION(glBindTexture)
  ENGINE_GL_FUNCTION(glBlendEquationSeparate)
  ENGINE_GL_FUNCTION(glBlendFuncSeparate)
  ENGINE_GL_FUNCTION(glBufferData)
  ENGINE_GL_FUNCTION(glCompileShader)
  ENGINE_GL_FUNCTION(glCopyTexImage2D)
  ENGINE_GL_FUNCTION(glCreateProgram)
  ENGINE_GL_FUNCTION(glCreateShader)
  ENGINE_GL_FUNCTION(glDeleteBuffers)
  ENGINE_GL_FUNCTION(glDeleteProgram)
  ENGINE_GL_FUNCTION(glDeleteShader)
  ENGINE_GL_FUNCTION(glDeleteTextures)
  ENGINE_GL_FUNCTION(glDisable)
  ENGINE_GL_FUNCTION(glDisableVertexAttribArray)
  ENGINE_GL_FUNCTION(glDrawElements)
  ENGINE_GL_FUNCTION(glEnable)
  ENGINE_GL_FUNCTION(glEnableVertexAttribArray)
  ENGINE_GL_FUNCTION(glGenBuffers)
  ENGINE_GL_FUNCTION(glGenTextures)
  ENGINE_GL_FUNCTION(glGetIntegerv)
  ENGINE_GL_FUNCTION(glGetProgramInfoLog)
  ENGINE_GL_FUNCTION(glGetProgramiv)
  ENGINE_GL_FUNCTION(glGetShaderInfoLog)
  ENGINE_GL_FUNCTION(glGetShaderiv)
  ENGINE_GL_FUNCTION(glGetString)
  ENGINE_GL_FUNCTION(glGetUniformLocation)
  ENGINE_GL_FUNCTION(glGetVertexAttribPointerv)
  ENGINE_GL_FUNCTION(glGetVertexAttribiv)
  ENGINE_GL_FUNCTION(glIsEnabled)
  ENGINE_GL_FUNCTION(glLinkProgram)
  ENGINE_GL_FUNCTION(glScissor)
  ENGINE_GL_FUNCTION(glShaderSource)
  ENGINE_GL_FUNCTION(glTexParameteri)
  ENGINE_GL_FUNCTION(glUniform1i)
  ENGINE_GL_FUNCTION(glUniform4f)
  ENGINE_GL_FUNCTION(glUniformMatrix4fv)
  ENGINE_GL_FUNCTION(glUseProgram)
  ENGINE_GL_FUNCTION(glVertexAttribPointer)
  ENGINE_GL_FUNCTION(glViewport)
#undef ENGINE_GL_FUNCTION
};

struct GlDrawer::Programs {
  struct Program {
    GLuint id = 0;
    GLint projection = -1;
    GLint copy = -1;
    /// The attributes that it reads.
    std::array<bool, kAttributes> reads{};
  };
  Program plain, tinted, texture, copy;

  auto All() { return std::array{&plain, &tinted, &texture, &copy}; }
};

namespace {

GLuint Compile(const GlDrawer::Functions& gl, GLenum kind,
               std::initializer_list<const char*> parts) {
  const GLuint shader = gl.glCreateShader(kind);
  const std::vector<const char*> texts(parts);
  gl.glShaderSource(shader, static_cast<GLsizei>(texts.size()), texts.data(), nullptr);
  gl.glCompileShader(shader);
  GLint compiled = GL_FALSE;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> log{};
    gl.glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    gl.glDeleteShader(shader);
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
  }
  return shader;
}

/// The vertex shader passes on the corners' colours when the program `reads` them, and finds where
/// each pixel lies on a copy of the frame's target when it is `copied`.
GlDrawer::Programs::Program Link(const GlDrawer::Functions& gl, const char* fragment,
                                 std::array<bool, kAttributes> reads,
                                 const char* precision = kPrecision, bool copied = false) {
  const GLuint vertexShader = Compile(
      gl, GL_VERTEX_SHADER,
      {reads[kColor] ? "#define COLOURED\n" : "", copied ? "#define COPIED\n" : "", kVertexShader});
  const GLuint fragmentShader = Compile(gl, GL_FRAGMENT_SHADER, {precision, fragment});
  GlDrawer::Programs::Program program{gl.glCreateProgram(), -1, -1, reads};
  gl.glAttachShader(program.id, vertexShader);
  gl.glAttachShader(program.id, fragmentShader);
  gl.glBindAttribLocation(program.id, kPosition, "a_position");
  gl.glBindAttribLocation(program.id, kColor, "a_color");
  gl.glBindAttribLocation(program.id, kTexCoord, "a_texCoord");
  gl.glLinkProgram(program.id);
  gl.glDeleteShader(vertexShader);
  gl.glDeleteShader(fragmentShader);
  GLint linked = GL_FALSE;
  gl.glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    gl.glGetProgramInfoLog(program.id, log.size(), nullptr, log.data());
    gl.glDeleteProgram(program.id);
    throw std::runtime_error(std::string("A shader program does not link: ") + log.data());
  }
  program.projection = gl.glGetUniformLocation(program.id, "u_projection");
  program.copy = gl.glGetUniformLocation(program.id, "u_copy");
  GLint previous = 0;
  gl.glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  gl.glUseProgram(program.id);
  if (const GLint texture = gl.glGetUniformLocation(program.id, "u_texture"); texture >= 0)
    gl.glUniform1i(texture, 0);
  gl.glUseProgram(previous);
  return program;
}

/// What the renderer has set of the state that drawing changes, to be put back afterwards.
struct SavedState {
  struct Array {
    GLint enabled, size, type, normalized, stride, buffer;
    void* pointer;
  };

  explicit SavedState(const GlDrawer::Functions& gl) : gl(gl) {
    gl.glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    gl.glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    gl.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    gl.glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    blend = gl.glIsEnabled(GL_BLEND);
    gl.glGetIntegerv(GL_BLEND_SRC_RGB, &blendFactors[0]);
    gl.glGetIntegerv(GL_BLEND_DST_RGB, &blendFactors[1]);
    gl.glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendFactors[2]);
    gl.glGetIntegerv(GL_BLEND_DST_ALPHA, &blendFactors[3]);
    gl.glGetIntegerv(GL_BLEND_EQUATION_RGB, &blendEquations[0]);
    gl.glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &blendEquations[1]);
    scissor = gl.glIsEnabled(GL_SCISSOR_TEST);
    gl.glGetIntegerv(GL_SCISSOR_BOX, scissorBox.data());
    gl.glGetIntegerv(GL_VIEWPORT, viewport.data());
    for (GLuint index = 0; index < kAttributes; ++index) {
      Array& array = arrays[index];
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &array.enabled);
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &array.size);
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &array.type);
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &array.normalized);
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &array.stride);
      gl.glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &array.buffer);
      gl.glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &array.pointer);
    }
  }

  ~SavedState() {
    for (GLuint index = 0; index < kAttributes; ++index) {
      const Array& array = arrays[index];
      gl.glBindBuffer(GL_ARRAY_BUFFER, array.buffer);
      gl.glVertexAttribPointer(index, array.size, array.type, array.normalized, array.stride,
                               array.pointer);
      if (array.enabled) {
        gl.glEnableVertexAttribArray(index);
      } else {
        gl.glDisableVertexAttribArray(index);
      }
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
    gl.glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    gl.glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    (scissor ? gl.glEnable : gl.glDisable)(GL_SCISSOR_TEST);
    gl.glBlendEquationSeparate(blendEquations[0], blendEquations[1]);
    gl.glBlendFuncSeparate(blendFactors[0], blendFactors[1], blendFactors[2], blendFactors[3]);
    (blend ? gl.glEnable : gl.glDisable)(GL_BLEND);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glActiveTexture(activeTexture);
    gl.glUseProgram(program);
  }

  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

  const GlDrawer::Functions& gl;
  GLint program, activeTexture, texture, arrayBuffer, elementBuffer;
  GLboolean blend, scissor;
  std::array<GLint, 4> blendFactors, blendEquations, scissorBox, viewport;
  std::array<Array, kAttributes> arrays;
};

}  // namespace

GlDrawer::GlDrawer(SDL_Renderer& renderer)
    : renderer_(renderer),
      gl_(std::make_unique<Functions>()),
      programs_(std::make_unique<Programs>()) {
  const auto* extensions = reinterpret_cast<const char*>(gl_->glGetString(GL_EXTENSIONS));
  sdl::Require(extensions && std::string_view(extensions).find("GL_OES_element_index_uint") !=
                                 std::string_view::npos,
               "OpenGL ES lacks 32-bit indices");
  programs_->plain = Link(*gl_, kPlainShader, {true, true, false});
  programs_->tinted = Link(*gl_, kTintedShader, {true, true, true});
  programs_->texture = Link(*gl_, kTextureShader, {true, false, true}, kHighPrecision);
  gl_->glGenBuffers(1, &vertexBuffer_);
}

GlDrawer::~GlDrawer() {
  for (const Programs::Program* program : programs_->All()) gl_->glDeleteProgram(program->id);
  gl_->glDeleteBuffers(1, &vertexBuffer_);
  if (copy_) gl_->glDeleteTextures(1, &copy_->name);
}

unsigned GlDrawer::PrepareTexture(SDL_Texture* texture) {
  SDL_GL_BindTexture(texture, nullptr, nullptr);
  GLint name = 0;
  gl_->glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  // A software rasteriser works out a repeat for less than a clamp when the sides are powers of
  // two, and no sample reaches past an edge, as every texture in a page has a border within it.
  gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl_->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  SDL_GL_UnbindTexture(texture);
  return static_cast<unsigned>(name);
}

namespace {

void Use(const GlDrawer::Functions& gl, const GlDrawer::Programs::Program& program) {
  gl.glUseProgram(program.id);
  for (GLuint attribute = 0; attribute < kAttributes; ++attribute) {
    if (program.reads[attribute]) {
      gl.glEnableVertexAttribArray(attribute);
    } else {
      gl.glDisableVertexAttribArray(attribute);
    }
  }
}

}  // namespace

GlDrawer::Target GlDrawer::CurrentTarget() const {
  Target target;
  SDL_RenderGetViewport(&renderer_, &target.viewport);
  target.toTexture = SDL_GetRenderTarget(&renderer_) != nullptr;
  SDL_Point output{};
  SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
  target.outputHeight = output.y;
  return target;
}

int GlDrawer::Target::LowestRow(int y, int height) const {
  // A window's rows count up from its bottom, a texture's as they are stored.
  return toTexture ? viewport.y + y : outputHeight - viewport.y - y - height;
}

void GlDrawer::SetUp(const Target& target, std::span<const Batch::DeviceVertex> vertices) const {
  const SDL_Rect& viewport = target.viewport;
  std::array<float, 16> projection{};
  projection[0] = 2.0f / static_cast<float>(viewport.w);
  projection[5] = (target.toTexture ? 2.0f : -2.0f) / static_cast<float>(viewport.h);
  projection[12] = -1;
  projection[13] = target.toTexture ? -1.0f : 1.0f;
  projection[15] = 1;

  const Functions& gl = *gl_;
  gl.glViewport(viewport.x, target.LowestRow(0, viewport.h), viewport.w, viewport.h);
  // Copied once into a buffer, rather than by the driver for each call.
  gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                  GL_STREAM_DRAW);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  constexpr GLsizei kStride = sizeof(Batch::DeviceVertex);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  gl.glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride,
                           at(offsetof(Batch::DeviceVertex, x)));
  gl.glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                           at(offsetof(Batch::DeviceVertex, rgba)));
  gl.glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                           at(offsetof(Batch::DeviceVertex, u)));
  gl.glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
  // Premultiplied colours over what is there, keeping its alpha.
  gl.glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  for (const Programs::Program* program : programs_->All()) {
    if (!program->id) continue;
    gl.glUseProgram(program->id);
    gl.glUniformMatrix4fv(program->projection, 1, GL_FALSE, projection.data());
  }
  if (!programs_->copy.id) return;
  // A pixel's centre, from the viewport's top left, falls on its own texel of the copy, whose
  // first row is the target's lowest.
  const float width = static_cast<float>(viewport.w);
  const float height = static_cast<float>(viewport.h);
  gl.glUseProgram(programs_->copy.id);
  if (target.toTexture) {
    gl.glUniform4f(programs_->copy.copy, 1 / width, 1 / height, 0, 0);
  } else {
    gl.glUniform4f(programs_->copy.copy, 1 / width, -1 / height, 0, 1);
  }
}

std::optional<GlDrawer::Copy> GlDrawer::CopyFor(const Batch::Call& call,
                                                std::span<const Batch::DeviceVertex> vertices,
                                                std::span<const int> indices, const Target& target,
                                                unsigned pageName, SDL_Texture* page) const {
  if (!call.picture || call.page == Batch::kPlain) return std::nullopt;
  Copy copy{.page = call.page, .pageName = pageName, .target = target};
  int width = 0;
  int height = 0;
  SDL_QueryTexture(page, nullptr, nullptr, &width, &height);
  float left = HUGE_VALF, top = HUGE_VALF, right = -HUGE_VALF, bottom = -HUGE_VALF;
  for (const int index : indices.subspan(call.picture->firstIndex, call.picture->indexCount)) {
    Batch::DeviceVertex corner = vertices[index];
    // The copy is untinted.
    corner.rgba = {};
    copy.corners.push_back(corner);
    left = std::min(left, corner.u * static_cast<float>(width));
    right = std::max(right, corner.u * static_cast<float>(width));
    top = std::min(top, corner.v * static_cast<float>(height));
    bottom = std::max(bottom, corner.v * static_cast<float>(height));
  }
  // With the texels that filtering reaches beyond the corners.
  const int first = static_cast<int>(std::floor(left)) - 1;
  const int firstRow = static_cast<int>(std::floor(top)) - 1;
  copy.texels = {first, firstRow, static_cast<int>(std::ceil(right)) + 1 - first,
                 static_cast<int>(std::ceil(bottom)) + 1 - firstRow};
  return copy;
}

bool GlDrawer::Copy::operator==(const Copy& other) const {
  return page == other.page && pageName == other.pageName &&
         SDL_RectEquals(&target.viewport, &other.target.viewport) &&
         target.toTexture == other.target.toTexture &&
         target.outputHeight == other.target.outputHeight && corners == other.corners;
}

void GlDrawer::Prepare(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
                       std::span<const Batch::Call> calls,
                       const std::function<SDL_Texture*(int page)>& pageTexture) {
  const auto found = std::ranges::find_if(
      calls, [](const Batch::Call& call) { return call.picture && call.page != Batch::kPlain; });
  if (found == calls.end()) return;
  SDL_RenderFlush(&renderer_);
  SDL_Texture* const page = pageTexture(found->page);
  const unsigned pageName = PrepareTexture(page);
  const Target target = CurrentTarget();
  std::optional<Copy> wanted = CopyFor(*found, vertices, indices, target, pageName, page);
  if (copy_ && *copy_ == *wanted) return;

  const Functions& gl = *gl_;
  const SavedState saved(gl);
  // Made when first needed: compiling it costs the start a software rasteriser's time.
  if (!programs_->copy.id)
    programs_->copy = Link(gl, kCopyShader, {true, true, false}, kPrecision, true);
  SetUp(target, vertices);
  const SDL_Rect& viewport = target.viewport;
  const int lowest = target.LowestRow(0, viewport.h);
  gl.glDisable(GL_BLEND);
  gl.glEnable(GL_SCISSOR_TEST);
  gl.glScissor(viewport.x, lowest, viewport.w, viewport.h);
  gl.glBindTexture(GL_TEXTURE_2D, pageName);
  Use(gl, programs_->texture);
  const std::span<const int> whole =
      indices.subspan(found->picture->firstIndex, found->picture->indexCount);
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(whole.size()), GL_UNSIGNED_INT,
                    whole.data());
  if (copy_) {
    wanted->name = copy_->name;
  } else {
    gl.glGenTextures(1, &wanted->name);
  }
  gl.glBindTexture(GL_TEXTURE_2D, wanted->name);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Its pixels are white at their own opacity, so one channel holds them.
  gl.glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, viewport.x, lowest, viewport.w, viewport.h,
                      0);
  copy_ = std::move(wanted);
}

void GlDrawer::Forget(int page, const SDL_Rect& texels) {
  if (copy_ && copy_->page == page && SDL_HasIntersection(&texels, &copy_->texels)) {
    gl_->glDeleteTextures(1, &copy_->name);
    copy_.reset();
  }
}

int GlDrawer::Draw(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
                   std::span<const Batch::Call> calls,
                   const std::function<SDL_Texture*(int page)>& pageTexture) {
  if (calls.empty() || vertices.empty()) return 0;
  // The renderer's own commands go first, and each page's name is found before the state that
  // the renderer keeps is set aside.
  SDL_RenderFlush(&renderer_);
  std::vector<unsigned> names;
  for (const Batch::Call& call : calls) {
    if (call.page == Batch::kPlain) continue;
    if (static_cast<int>(names.size()) <= call.page) names.resize(call.page + 1);
    if (!names[call.page]) names[call.page] = PrepareTexture(pageTexture(call.page));
  }
  const Target target = CurrentTarget();
  const SDL_Rect& viewport = target.viewport;

  const Functions& gl = *gl_;
  const SavedState saved(gl);
  SetUp(target, vertices);

  const Programs::Program* current = nullptr;
  int drawn = 0;
  const auto draw = [&](const Programs::Program& program, std::span<const int> part) {
    if (&program != current) {
      Use(gl, program);
      current = &program;
    }
    gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.size()), GL_UNSIGNED_INT,
                      part.data());
    ++drawn;
  };
  const double leastUntinted = kLeastUntintedShare * viewport.w * viewport.h;
  for (const Batch::Call& call : calls) {
    const std::span<const int> run = indices.subspan(call.firstIndex, call.indexCount);
    (call.blended ? gl.glEnable : gl.glDisable)(GL_BLEND);
    if (call.clip) {
      const auto [low, high] = *call.clip;
      const int height = high.y - low.y + 1;
      gl.glEnable(GL_SCISSOR_TEST);
      gl.glScissor(viewport.x + low.x, target.LowestRow(low.y, height), high.x - low.x + 1, height);
    } else {
      gl.glDisable(GL_SCISSOR_TEST);
    }
    if (call.page == Batch::kPlain) {
      draw(programs_->plain, run);
      continue;
    }
    if (copy_ && call.picture) {
      const std::optional<Copy> wanted =
          CopyFor(call, vertices, indices, target, names[call.page], pageTexture(call.page));
      if (*copy_ == *wanted) {
        gl.glBindTexture(GL_TEXTURE_2D, copy_->name);
        draw(programs_->copy, run);
        continue;
      }
    }
    gl.glBindTexture(GL_TEXTURE_2D, names[call.page]);
    const std::span<const int> filtered =
        call.picture ? indices.subspan(call.picture->firstIndex, call.picture->indexCount) : run;
    for (const Stretch& stretch : Stretches(vertices, filtered, leastUntinted))
      draw(stretch.tinted ? programs_->tinted : programs_->texture,
           filtered.subspan(stretch.first, stretch.count));
  }
  return drawn;
}

}  // namespace engine
