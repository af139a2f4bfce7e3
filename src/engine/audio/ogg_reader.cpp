/*
 * Wraps vorbisfile to hand out 16-bit samples in pieces of a requested size. The constructor opens
 * and checks the file, and each `Read` goes on from where the one before it stopped.
 */
#include "engine/audio/ogg_reader.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/storage/assets.hpp"

namespace engine {

OggReader::OggReader(std::string path)
    : path_(std::move(path)), file_(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(path_.c_str(), file_.get()) != 0) throw AssetError(path_ + ": not an Ogg sound");
  if (Channels() > 2 || Frames() <= 0) {
    // A constructor that throws runs no destructor, so the opened file must be cleared here.
    ov_clear(file_.get());
    throw AssetError(path_ + ": expected a mono or stereo sound that is not empty");
  }
}

OggReader::~OggReader() { ov_clear(file_.get()); }

int OggReader::Channels() const { return ov_info(file_.get(), -1)->channels; }

int OggReader::Rate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

int64_t OggReader::Frames() const { return ov_pcm_total(file_.get(), -1); }

std::vector<int16_t> OggReader::Read(int64_t frames, bool loop) {
  constexpr int kSampleBytes = sizeof(int16_t);
  std::vector<int16_t> samples(frames * Channels());
  // Counts samples over both channels. `ov_read` may return less than it was asked for, hence the
  // loop.
  size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(samples.data() + filled),
                               static_cast<int>((samples.size() - filled) * kSampleBytes),
                               std::endian::native == std::endian::big, kSampleBytes, 1, nullptr);
    if (bytes < 0) throw AssetError(path_ + ": the sound is damaged");
    // Zero bytes mean the end of the file. A second zero straight after a rewind would repeat
    // forever, so it ends the loop too.
    if (bytes == 0 && (!loop || justRewound)) break;
    justRewound = bytes == 0;
    if (justRewound) ov_pcm_seek(file_.get(), 0);
    filled += bytes / kSampleBytes;
  }
  samples.resize(filled);
  return samples;
}

}  // namespace engine
