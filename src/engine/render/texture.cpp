/*
 * Keeps a texture's size, identity and pixels in one block shared by all copies of the handle, so
 * an edit through one shows in the others. The pixels are either stored or, for a deferred
 * texture, produced anew on each `Read`; only stored ones can be edited.
 */
#include "engine/render/texture.hpp"

#include <atomic>
#include <stdexcept>

#include "engine/render/backend/pack_format.hpp"

namespace engine {

Texture::Data::Data(int widthIn, int heightIn, TextureFilter filterIn)
    : width(widthIn), height(heightIn), filter(filterIn) {
  if (width < 0 || height < 0 || width > pack::kMaxSide || height > pack::kMaxSide) {
    throw std::invalid_argument("A texture cannot be " + std::to_string(width) + " x " +
                                std::to_string(height) + " pixels");
  }
  // Baked textures outlive a run, so their identities must too.
  static std::atomic<uint64_t> lastId = 0;
  // Counting starts at 1, which leaves 0 to the null handle.
  id = ++lastId;
}

Texture::Texture(Pixels pixels, TextureFilter filter)
    : data_(std::make_shared<Data>(pixels.Width(), pixels.Height(), filter)) {
  // Moved only now, because the block above still needed the picture's width and height.
  data_->pixels = std::move(pixels);
}

Texture::Texture(int width, int height, TextureFilter filter)
    : Texture(Pixels(width, height), filter) {}

Texture Texture::Deferred(int width, int height, std::function<Pixels()> produce) {
  Texture texture;
  texture.data_ = std::make_shared<Data>(width, height, TextureFilter::Smooth);
  texture.data_->produce = std::move(produce);
  return texture;
}

Pixels Texture::Read() const {
  if (!data_) return {};
  Pixels pixels = data_->produce ? data_->produce() : data_->pixels;
  // Catches a producer, or an edit that replaced the whole picture, whose result has another size
  // than the fixed one.
  if (pixels.Width() != data_->width || pixels.Height() != data_->height) {
    throw std::logic_error("A texture's pixels are not of the size it was made with");
  }
  return pixels;
}

Pixels& Texture::Edit() {
  if (!data_ || data_->produce)
    throw std::logic_error("A null or deferred texture cannot be edited");
  // Counts the call, not the writes, so each later round of changes needs its own `Edit` to raise
  // the version.
  ++data_->version;
  return data_->pixels;
}

}  // namespace engine
