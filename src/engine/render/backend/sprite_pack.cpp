/*
 * Loads a pack of compressed sprites in two stages. ReadSpritePack checks the header and index and
 * builds a table of sprites with deferred textures; each texture later seeks to its own frame and
 * decompresses it. The deferred loaders share one open PackFile, so a damaged index throws at
 * loading, but damaged pixels throw only on decoding.
 */
#include "engine/render/backend/sprite_pack.hpp"

#include <zstd.h>

#include <fstream>

#include "engine/render/backend/pack_format.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/assets.hpp"

namespace engine {
namespace {

/// Stays open, so that a rebuild which replaces the pack does not disturb a running game.
class PackFile {
 public:
  explicit PackFile(const std::string& path) : path_(path), stream_(path, std::ios::binary) {
    if (!stream_) throw AssetError("The sprite pack " + path + " is missing");
  }

  void Require(bool sound) const {
    if (!sound) throw AssetError("The sprite pack " + path_ + " is damaged");
  }

  // Copies raw bytes from where the stream stands, so Record must match the file's layout. Decode
  // moves the stream, so the index has to be read first.
  template <class Record>
  Record Next() {
    Record record;
    Require(!stream_.read(reinterpret_cast<char*>(&record), sizeof record).fail());
    return record;
  }

  /// Where a sprite's pixels lie: all that a deferred texture keeps of its entry.
  struct Place {
    uint32_t offset;
    uint32_t byteCount;
    int32_t pixelWidth;
    int32_t pixelHeight;
  };

  Pixels Decode(const Place& place) {
    Pixels pixels(place.pixelWidth, place.pixelHeight);
    const std::span<uint8_t> out = pixels.Bytes();
    // Checked before the allocation, so that a damaged count cannot demand gigabytes.
    Require(place.byteCount <= ZSTD_compressBound(out.size()));
    std::string frame(place.byteCount, '\0');
    // The flag of an earlier failed read would make this seek fail too.
    stream_.clear();
    Require(!stream_.seekg(place.offset).read(frame.data(), place.byteCount).fail());
    // zstd reports errors as huge sizes, so one comparison catches both errors and short output.
    Require(ZSTD_decompress(out.data(), out.size(), frame.data(), frame.size()) == out.size());
    return pixels;
  }

 private:
  std::string path_;
  std::ifstream stream_;
};

bool IsSide(int pixels) { return pixels > 0 && pixels <= pack::kMaxSide; }

}  // namespace

SpriteTable ReadSpritePack(const std::string& path) {
  const auto file = std::make_shared<PackFile>(path);
  const auto header = file->Next<pack::Header>();
  file->Require(header.magic == pack::kMagic);
  SpriteTable sprites;
  for (uint64_t i = 0; i < header.count; ++i) {
    const auto entry = file->Next<pack::Entry>();
    file->Require(entry.name.back() == 0 && IsSide(entry.pixelWidth) && IsSide(entry.pixelHeight));
    const PackFile::Place place{entry.offset, entry.byteCount, entry.pixelWidth, entry.pixelHeight};
    const Texture texture = Texture::Deferred(entry.pixelWidth, entry.pixelHeight,
                                              [file, place] { return file->Decode(place); });
    const auto [left, top, right, bottom] = entry.slice;
    // The hint makes insertion quick if entries come sorted by name; other orders still work, and
    // the first of duplicates stays.
    sprites.emplace_hint(
        sprites.end(), entry.name.data(),
        Sprite(texture, {entry.size[0], entry.size[1]}, {entry.pivot[0], entry.pivot[1]},
               {left, top, right, bottom}, entry.name.data()));
  }
  return sprites;
}

const SpriteTable& BakedSprites() {
  static const SpriteTable sprites = ReadSpritePack(Assets::ProgramFolder() + "/sprites.pack");
  return sprites;
}

}  // namespace engine
