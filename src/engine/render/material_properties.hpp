/*
 * Holds the values behind a material in one flat block that serves every kind.
 */
#pragma once

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct Material::Properties {
  Kind kind = Kind::Plain;
  Color color;
  Color colorTop;
  Color colorBottom;
  float fadeValue = 0;
  float width = 0;
  Sprite tex0;
  Sprite tex1;
};

}  // namespace engine
