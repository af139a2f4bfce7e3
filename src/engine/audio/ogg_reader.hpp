#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace engine {

/// Decodes a mono or stereo Ogg Vorbis file piece by piece. Throws `AssetError` for a bad file.
class OggReader {
 public:
  explicit OggReader(std::string path);
  ~OggReader();

  int Channels() const;
  int Rate() const;
  int64_t Frames() const;

  /// The next `frames` frames, channels interleaved. At the end of the file it gives fewer, or
  /// with `loop` goes on from the beginning.
  std::vector<int16_t> Read(int64_t frames, bool loop = false);

 private:
  std::string path_;
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace engine
