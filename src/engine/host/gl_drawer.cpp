#include "engine/host/gl_drawer.hpp"

#include <SDL_opengles2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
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
#define COLOUR_PRECISION mediump
)";
// For the plain and texture programs. A software rasteriser works mediump and lowp values out in
// half floats, and has a far cheaper way for the rectangles of a program without them that only
// samples, moves and multiplies. The tinted program keeps medium precision, and so stays off that
// way: there its products come out wrong.
constexpr const char* kHighPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#define COLOUR_PRECISION highp
precision highp float;
precision highp sampler2D;
#else
#define TEXCOORD_PRECISION mediump
#define COLOUR_PRECISION mediump
precision mediump float;
#endif
)";
constexpr const char* kPlainShader = R"(
varying COLOUR_PRECISION vec4 v_color;
void main() {
  gl_FragColor = v_color;
})";
constexpr const char* kTintedShader = R"(
uniform sampler2D u_texture;
varying COLOUR_PRECISION vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
  gl_FragColor *= v_color;
})";
// As the tinted program, of a copy of white shades: any one channel tells a texel.
constexpr const char* kCopyShader = R"(
uniform sampler2D u_texture;
varying COLOUR_PRECISION vec4 v_color;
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

/// A software rasteriser's vertex stage cuts a longer draw after 1023 indices, across a quad, and
/// takes two triangles for a rectangle only when they come whole and in step, six indices from
/// the start of what it was given: so many whole quads go in one draw.
constexpr size_t kMostIndicesADraw = 1020;
constexpr GLenum kBlueFirst = 0x80E1;      // GL_BGRA_EXT
constexpr GLenum kRedFirstBytes = 0x8058;  // GL_RGBA8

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
  ENGINE_GL_FUNCTION(glBindFramebuffer)
  ENGINE_GL_FUNCTION(glBindTexture)
  ENGINE_GL_FUNCTION(glBlendEquationSeparate)
  ENGINE_GL_FUNCTION(glBlendFuncSeparate)
  ENGINE_GL_FUNCTION(glBufferData)
  ENGINE_GL_FUNCTION(glCheckFramebufferStatus)
  ENGINE_GL_FUNCTION(glCompileShader)
  ENGINE_GL_FUNCTION(glCreateProgram)
  ENGINE_GL_FUNCTION(glCreateShader)
  ENGINE_GL_FUNCTION(glDeleteBuffers)
  ENGINE_GL_FUNCTION(glDeleteFramebuffers)
  ENGINE_GL_FUNCTION(glDeleteProgram)
  ENGINE_GL_FUNCTION(glDeleteShader)
  ENGINE_GL_FUNCTION(glDeleteTextures)
  ENGINE_GL_FUNCTION(glDisable)
  ENGINE_GL_FUNCTION(glDisableVertexAttribArray)
  ENGINE_GL_FUNCTION(glDrawElements)
  ENGINE_GL_FUNCTION(glEnable)
  ENGINE_GL_FUNCTION(glEnableVertexAttribArray)
  ENGINE_GL_FUNCTION(glFinish)
  ENGINE_GL_FUNCTION(glFlush)
  ENGINE_GL_FUNCTION(glFramebufferTexture2D)
  ENGINE_GL_FUNCTION(glGenBuffers)
  ENGINE_GL_FUNCTION(glGenFramebuffers)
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
  ENGINE_GL_FUNCTION(glTexImage2D)
  ENGINE_GL_FUNCTION(glTexParameteri)
  ENGINE_GL_FUNCTION(glTexSubImage2D)
  ENGINE_GL_FUNCTION(glUniform1i)
  ENGINE_GL_FUNCTION(glUniform4f)
  ENGINE_GL_FUNCTION(glUniformMatrix4fv)
  ENGINE_GL_FUNCTION(glUseProgram)
  ENGINE_GL_FUNCTION(glVertexAttribPointer)
  ENGINE_GL_FUNCTION(glViewport)
#undef ENGINE_GL_FUNCTION

  using TexStorage2D = void(GL_APIENTRY*)(GLenum target, GLsizei levels, GLenum format,
                                          GLsizei width, GLsizei height);
  /// From OpenGL ES 3 on; none before.
  TexStorage2D glTexStorage2D = nullptr;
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
/// each pixel lies on a copy of a picture, as large as the target's viewport, when it is `copied`.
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
  // A software rasteriser draws rectangles from textures with blue first by a way of its own, far
  // cheaper than its general one.
  if (std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos)
    copyFormat_ = kBlueFirst;
  // Storage made once and for all, from OpenGL ES 3 on, lets a software rasteriser clear a new
  // page's memory without holding every texture of the contexts that share them, as making a page
  // otherwise does. It has no format with blue first, but the pages are drawn from no slower.
  int major = 0;
  const auto* version = reinterpret_cast<const char*>(gl_->glGetString(GL_VERSION));
  if (version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3) {
    gl_->glTexStorage2D =
        reinterpret_cast<Functions::TexStorage2D>(SDL_GL_GetProcAddress("glTexStorage2D"));
  }
  pageFormat_ = copyFormat_ == kBlueFirst && !MakesPagesAside() ? kBlueFirst : GL_RGBA;
  programs_->plain = Link(*gl_, kPlainShader, {true, true, false}, kHighPrecision);
  programs_->tinted = Link(*gl_, kTintedShader, {true, true, true});
  programs_->texture = Link(*gl_, kTextureShader, {true, false, true}, kHighPrecision);
  gl_->glGenBuffers(1, &vertexBuffer_);
}

GlDrawer::~GlDrawer() {
  for (const Programs::Program* program : programs_->All()) gl_->glDeleteProgram(program->id);
  gl_->glDeleteBuffers(1, &vertexBuffer_);
  if (copy_) gl_->glDeleteTextures(1, &copy_->name);
  if (textureTarget_) gl_->glDeleteFramebuffers(1, &textureTarget_);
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

/// Binds a texture to the first unit while it lives, and then the one bound before.
class BoundTexture {
 public:
  BoundTexture(const GlDrawer::Functions& gl, unsigned name) : gl_(gl) {
    gl.glGetIntegerv(GL_ACTIVE_TEXTURE, &unit_);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &before_);
    gl.glBindTexture(GL_TEXTURE_2D, name);
  }
  ~BoundTexture() {
    gl_.glBindTexture(GL_TEXTURE_2D, before_);
    gl_.glActiveTexture(unit_);
  }
  BoundTexture(const BoundTexture&) = delete;
  BoundTexture& operator=(const BoundTexture&) = delete;

 private:
  const GlDrawer::Functions& gl_;
  GLint unit_ = 0;
  GLint before_ = 0;
};

}  // namespace

GlDrawer::Page GlDrawer::MakePage(int width, int height, bool point) const {
  const Functions& gl = *gl_;
  Page page{0, width, height};
  gl.glGenTextures(1, &page.name);
  const BoundTexture bound(gl, page.name);
  if (gl.glTexStorage2D) {
    gl.glTexStorage2D(GL_TEXTURE_2D, 1, kRedFirstBytes, width, height);
  } else {
    gl.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pageFormat_), width, height, 0,
                    pageFormat_, GL_UNSIGNED_BYTE, nullptr);
  }
  const GLint filter = point ? GL_NEAREST : GL_LINEAR;
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // A software rasteriser works out a repeat for less than a clamp when the sides are powers of
  // two, and no sample reaches past an edge, as every texture in a page has a border within it.
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return page;
}

bool GlDrawer::MakesPagesAside() const { return gl_->glTexStorage2D != nullptr; }

void GlDrawer::Finish() const { gl_->glFinish(); }

void GlDrawer::Upload(const Page& page, const SDL_Rect& texels, std::span<const uint8_t> bytes) {
  const size_t rowBytes = 4 * static_cast<size_t>(texels.w);
  sdl::Require(texels.w > 0 && texels.h > 0 && bytes.size() == rowBytes * texels.h,
               "A texture's bytes do not fill its place");
  const BoundTexture bound(*gl_, page.name);
  if (pageFormat_ != kBlueFirst) {
    gl_->glTexSubImage2D(GL_TEXTURE_2D, 0, texels.x, texels.y, texels.w, texels.h, pageFormat_,
                         GL_UNSIGNED_BYTE, bytes.data());
    return;
  }
  // Red and blue change places a few rows at a time, in a small buffer that stays.
  static_assert(std::endian::native == std::endian::little, "texels are read four bytes at once");
  constexpr size_t kMostBytesAtOnce = 64 * 1024;
  const int rowsAtOnce = static_cast<int>(std::max<size_t>(1, kMostBytesAtOnce / rowBytes));
  std::vector<uint32_t>& swapped = swapped_;
  for (int row = 0; row < texels.h; row += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, texels.h - row);
    const size_t count = static_cast<size_t>(texels.w) * rows;
    swapped.resize(count);
    std::memcpy(swapped.data(), bytes.data() + rowBytes * row, 4 * count);
    for (uint32_t& texel : swapped)
      texel = (texel & 0xff00ff00u) | ((texel >> 16) & 0xffu) | ((texel & 0xffu) << 16);
    gl_->glTexSubImage2D(GL_TEXTURE_2D, 0, texels.x, texels.y + row, texels.w, rows, pageFormat_,
                         GL_UNSIGNED_BYTE, swapped.data());
  }
}

void GlDrawer::CopyRows(const Page& from, const Page& to) {
  SDL_RenderFlush(&renderer_);
  const Functions& gl = *gl_;
  const SavedState saved(gl);
  // Texel for texel: each pixel's centre falls on the centre of its texel.
  const auto width = static_cast<float>(from.width);
  const auto height = static_cast<float>(from.height);
  const std::array<uint8_t, 4> white = kOpaqueWhite;
  const std::array<Batch::DeviceVertex, 4> corners{{{0, 0, white, 0, 0},
                                                    {width, 0, white, 1, 0},
                                                    {width, height, white, 1, 1},
                                                    {0, height, white, 0, 1}}};
  const SDL_Rect rows{0, 0, from.width, from.height};
  SetUp({.viewport = rows, .toTexture = true, .outputHeight = to.height}, corners);
  const bool complete = DrawInto(to.name, rows, [&] {
    gl.glBindTexture(GL_TEXTURE_2D, from.name);
    Use(gl, programs_->texture);
    constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    gl.glDrawElements(GL_TRIANGLES, kQuad.size(), GL_UNSIGNED_INT, kQuad.data());
  });
  // A software rasteriser draws only when told to or when a frame needs the result: sent now, the
  // copy of a page that painting ahead grew runs before the next frame is due, not within it.
  gl.glFlush();
  sdl::Require(complete, "A texture page cannot grow");
}

void GlDrawer::DeletePage(const Page& page) {
  if (copy_ && copy_->pageName == page.name) {
    DropCopy();
  }
  gl_->glDeleteTextures(1, &page.name);
}

void GlDrawer::DrawTriangles(std::span<const int> indices) const {
  for (size_t first = 0; first < indices.size(); first += kMostIndicesADraw) {
    const size_t count = std::min(kMostIndicesADraw, indices.size() - first);
    gl_->glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        indices.data() + first);
  }
}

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
                                                const Page& page) const {
  if (!call.picture || call.page == Batch::kPlain) return std::nullopt;
  Copy copy{.page = call.page, .pageName = page.name, .target = target};
  const int width = page.width;
  const int height = page.height;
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
                       const std::function<Page(int page)>& pageOf) {
  const auto found = std::ranges::find_if(
      calls, [](const Batch::Call& call) { return call.picture && call.page != Batch::kPlain; });
  if (found == calls.end() || copyFormat_ == 0) return;
  SDL_RenderFlush(&renderer_);
  const Page page = pageOf(found->page);
  const Target target = CurrentTarget();
  std::optional<Copy> wanted = CopyFor(*found, vertices, indices, target, page);
  if (copy_ && *copy_ == *wanted) return;

  const Functions& gl = *gl_;
  const SavedState saved(gl);
  // Made when first needed: compiling it costs the start a software rasteriser's time.
  if (!programs_->copy.id)
    programs_->copy = Link(gl, kCopyShader, {true, true, false}, kPrecision, true);
  SetUp(target, vertices);
  const SDL_Rect& viewport = target.viewport;
  if (copy_) {
    wanted->name = std::exchange(copy_->name, 0);
  } else {
    gl.glGenTextures(1, &wanted->name);
  }
  // The copy is held whatever happens from here.
  copy_ = std::move(wanted);
  gl.glBindTexture(GL_TEXTURE_2D, copy_->name);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (copySize_.x != viewport.w || copySize_.y != viewport.h) {
    gl.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(copyFormat_), viewport.w, viewport.h, 0,
                    copyFormat_, GL_UNSIGNED_BYTE, nullptr);
    copySize_ = {viewport.w, viewport.h};
  }
  // Drawn as it would come out on the target, with the same transform, into a viewport at the
  // copy's corner: its first row is the viewport's lowest on the target.
  if (!DrawInto(copy_->name, {0, 0, viewport.w, viewport.h}, [&] {
        gl.glBindTexture(GL_TEXTURE_2D, page.name);
        Use(gl, programs_->texture);
        DrawTriangles(indices.subspan(found->picture->firstIndex, found->picture->indexCount));
      })) {
    DropCopy();
    // Where the driver cannot draw into a texture blue first, the copies are kept red first;
    // where it can draw into neither, pictures are drawn from their pages.
    copyFormat_ = copyFormat_ == kBlueFirst ? GL_RGBA : 0;
  }
}

void GlDrawer::DropCopy() {
  gl_->glDeleteTextures(1, &copy_->name);
  copy_.reset();
  copySize_ = {};
}

bool GlDrawer::DrawInto(unsigned texture, const SDL_Rect& viewport,
                        const std::function<void()>& draw) {
  const Functions& gl = *gl_;
  GLint framebuffer = 0;
  gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  if (!textureTarget_) gl.glGenFramebuffers(1, &textureTarget_);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, textureTarget_);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    gl.glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    gl.glDisable(GL_BLEND);
    gl.glDisable(GL_SCISSOR_TEST);
    draw();
  }
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  return complete;
}

void GlDrawer::Forget(int page, const SDL_Rect& texels) {
  if (copy_ && copy_->page == page && SDL_HasIntersection(&texels, &copy_->texels)) DropCopy();
}

int GlDrawer::Draw(std::span<const Batch::DeviceVertex> vertices, std::span<const int> indices,
                   std::span<const Batch::Call> calls,
                   const std::function<Page(int page)>& pageOf) {
  if (calls.empty() || vertices.empty()) return 0;
  // The renderer's own commands go first.
  SDL_RenderFlush(&renderer_);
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
    DrawTriangles(part);
    drawn += static_cast<int>((part.size() + kMostIndicesADraw - 1) / kMostIndicesADraw);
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
    const Page page = pageOf(call.page);
    if (copy_ && call.picture) {
      const std::optional<Copy> wanted = CopyFor(call, vertices, indices, target, page);
      if (*copy_ == *wanted) {
        gl.glBindTexture(GL_TEXTURE_2D, copy_->name);
        draw(programs_->copy, run);
        continue;
      }
    }
    gl.glBindTexture(GL_TEXTURE_2D, page.name);
    const std::span<const int> filtered =
        call.picture ? indices.subspan(call.picture->firstIndex, call.picture->indexCount) : run;
    for (const Stretch& stretch : Stretches(vertices, filtered, leastUntinted))
      draw(stretch.tinted ? programs_->tinted : programs_->texture,
           filtered.subspan(stretch.first, stretch.count));
  }
  return drawn;
}

}  // namespace engine
