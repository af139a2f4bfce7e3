/*
 * Builds the kinds of material and reads or changes their properties by name. A factory fills one
 * block of properties and puts it behind a shared pointer, which copies of the handle share; that
 * is why the setters can be const and still change what the other copies paint. Names lead through
 * a lookup for colours, floats or textures to a pointer into the block, and a value that really
 * changes asks for a redraw. A null handle has no block and reads as plain.
 */
#include "engine/render/material.hpp"

#include "engine/base/log.hpp"
#include "engine/render/material_properties.hpp"
#include "engine/render/redraw.hpp"

namespace engine {
namespace {

using Properties = Material::Properties;

Color* FindColor(Properties& properties, std::string_view name) {
  if (name == "_Color") return &properties.color;
  if (name == "_ColorTop") return &properties.colorTop;
  return name == "_ColorBottom" ? &properties.colorBottom : nullptr;
}

float* FindFloat(Properties& properties, std::string_view name) {
  if (name == "_FadeValue") return &properties.fadeValue;
  return name == "_Width" ? &properties.width : nullptr;
}

Sprite* FindTexture(Properties& properties, std::string_view name) {
  if (name == "_Tex0") return &properties.tex0;
  return name == "_Tex1" ? &properties.tex1 : nullptr;
}

// A null block and an unknown name end alike, with a logged error and a null result that callers
// must test. The kind is not looked at, so "_Width" is found on a `Tint` too.
template <class T>
T* Find(Properties* properties, std::string_view name, T* (*find)(Properties&, std::string_view)) {
  T* found = properties ? find(*properties, name) : nullptr;
  if (!found) Log::Error("The material has no property \"" + std::string(name) + "\"");
  return found;
}

}  // namespace

Material::Material(Properties properties)
    : properties_(std::make_shared<Properties>(std::move(properties))) {}

Material Material::Tint(Color color) { return Material({.kind = Kind::Tint, .color = color}); }

Material Material::Gradient(Color top, Color bottom) {
  return Material({.kind = Kind::Gradient, .colorTop = top, .colorBottom = bottom});
}

Material Material::Blend(const Sprite& top, const Sprite& bottom) {
  return Material({.kind = Kind::Blend, .tex0 = top, .tex1 = bottom});
}

Material Material::Fill(Color color) { return Material({.kind = Kind::Fill, .color = color}); }

Material Material::Glow(Color color, float width) {
  return Material({.kind = Kind::Glow, .color = color, .width = width});
}

Material Material::Flash(Color color) { return Material({.kind = Kind::Flash, .color = color}); }
Material Material::Additive() { return Material(Properties{.kind = Kind::Additive}); }
Material Material::Mirror() { return Material(Properties{.kind = Kind::Mirror}); }

// Building from the dereferenced block makes a second block, which ends the sharing.
Material Material::Copy() const { return properties_ ? Material(*properties_) : Tint(kWhite); }
Material::Kind Material::GetKind() const { return properties_ ? properties_->kind : Kind::Plain; }

void Material::SetColor(std::string_view property, Color color) const {
  Color* found = Find(properties_.get(), property, FindColor);
  // Setting the value it already has asks for no redraw, so a caller may repeat itself on each
  // frame at no such cost.
  if (found && *found != color) {
    *found = color;
    Redraw::Ask();
  }
}

Color Material::GetColor(std::string_view property) const {
  const Color* found = Find(properties_.get(), property, FindColor);
  return found ? *found : kWhite;
}

void Material::SetFloat(std::string_view property, float value) const {
  float* found = Find(properties_.get(), property, FindFloat);
  if (found && *found != value) {
    *found = value;
    Redraw::Ask();
  }
}

float Material::GetFloat(std::string_view property) const {
  const float* found = Find(properties_.get(), property, FindFloat);
  return found ? *found : 0;
}

void Material::SetTexture(std::string_view property, const Sprite& sprite) const {
  Sprite* found = Find(properties_.get(), property, FindTexture);
  if (found && *found != sprite) {
    *found = sprite;
    Redraw::Ask();
  }
}

const Material::Properties& Material::GetProperties() const {
  // Static, because callers get a reference that must outlive this call.
  static const Properties plain;
  return properties_ ? *properties_ : plain;
}

}  // namespace engine
