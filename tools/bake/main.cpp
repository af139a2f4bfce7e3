// Bakes every SVG under an art folder into the sprite pack. Sprites whose source is unchanged are
// copied from the previous pack, and a pack that is up to date is left alone.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "svg_sprite.hpp"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::pack::Entry;
using engine::pack::Header;

/// By name, which is the order of the pack.
using Sprites = std::map<std::string, BakedSprite>;

// One drawing left to do. `svg` is the very text that was hashed, and `sprite` points into the map
// of sprites, whose elements stay where they are as others are added. An empty `error` after the
// run means success.
struct Job {
  fs::path path;
  std::string svg;
  BakedSprite* sprite;
  std::string error;
};

// A file that cannot be opened gives an empty string and no error, which `ReadPack` then takes for
// a missing pack.
std::string ReadFile(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(content).str();
}

/// Nothing when the pack is missing, damaged or of another version.
Sprites ReadPack(const fs::path& path) {
  const std::string file = ReadFile(path);
  Header header;
  if (file.size() < sizeof header) return {};
  std::memcpy(&header, file.data(), sizeof header);
  if (header.magic != engine::pack::kMagic) return {};
  // Divides the room instead of multiplying the count, as a huge count from a damaged file could
  // overflow the product.
  if (header.count > (file.size() - sizeof header) / sizeof(Entry)) return {};
  Sprites sprites;
  for (size_t i = 0; i < header.count; ++i) {
    Entry entry;
    std::memcpy(&entry, file.data() + sizeof header + i * sizeof entry, sizeof entry);
    // The name must end in a zero, as it is read as a C string below. One bad entry discards the
    // whole pack, and every sprite is drawn again.
    if (entry.name.back() != 0 || size_t{entry.offset} + entry.byteCount > file.size()) return {};
    sprites[entry.name.data()] = {entry, file.substr(entry.offset, entry.byteCount)};
  }
  return sprites;
}

void WritePack(const fs::path& path, Sprites& sprites) {
  fs::create_directories(fs::absolute(path).parent_path());
  // The pack is written beside its final place and then renamed over it, so a failed or
  // interrupted write leaves the previous pack whole.
  const fs::path temporary = path.string() + ".tmp";
  std::ofstream out;
  // Set before the file is opened, so that a failure to open throws too.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(temporary, std::ios::binary);
  const Header header{.count = sprites.size()};
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  // The bytes start after the header and the full table. With sprites of 100 and 50 bytes, the
  // second offset is 100 above the first. Both loops follow the map's order, which keeps the
  // offsets true.
  size_t offset = sizeof header + sprites.size() * sizeof(Entry);
  for (auto& [name, sprite] : sprites) {
    sprite.entry.offset = offset;
    offset += sprite.bytes.size();
    out.write(reinterpret_cast<const char*>(&sprite.entry), sizeof(Entry));
  }
  for (const auto& [name, sprite] : sprites) out << sprite.bytes;
  out.close();
  fs::rename(temporary, path);
}

/// Fills `sprites` from `previous` where it can, and returns what is left to draw.
std::vector<Job> PlanJobs(const fs::path& artFolder, Sprites& previous, Sprites& sprites) {
  std::vector<Job> jobs;
  // A missing folder counts as one without sprites.
  if (!fs::exists(artFolder)) return jobs;
  for (const auto& file : fs::recursive_directory_iterator(artFolder)) {
    const fs::path& path = file.path();
    if (path.extension() != ".svg") continue;
    // "icons/ore.svg" in the art folder becomes "icons/ore".
    const std::string name = path.lexically_relative(artFolder).replace_extension().string();
    std::string svg = ReadFile(path);
    const uint64_t hash = std::hash<std::string>{}(svg);
    BakedSprite& sprite = sprites[name];
    if (const auto old = previous.find(name);
        old != previous.end() && old->second.entry.sourceHash == hash) {
      // Moves the bytes but leaves the element in `previous`, whose size `Bake` still compares.
      // The old offset is replaced when the pack is written.
      sprite = std::move(old->second);
      continue;
    }
    // Leaves room for the closing zero that `ReadPack` insists on. The rest of a new entry's name
    // is zero already.
    if (name.size() >= sprite.entry.name.size()) throw std::runtime_error(name + ": name too long");
    std::ranges::copy(name, sprite.entry.name.begin());
    sprite.entry.sourceHash = hash;
    jobs.push_back({path, std::move(svg), &sprite, {}});
  }
  return jobs;
}

void RunJobs(std::vector<Job>& jobs) {
  // Hands each index to one thread, so no two threads touch the same job or sprite. It is declared
  // before the threads, which are joined on leaving, and so outlives them.
  std::atomic<size_t> next = 0;
  // `hardware_concurrency` may return 0, which becomes one thread.
  std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) {
        try {
          BakeSvg(jobs[i].svg, *jobs[i].sprite);
        } catch (const std::exception& error) {
          // An exception that left the thread would end the program, so it is kept for `Bake` to
          // print.
          jobs[i].error = error.what();
        }
      }
    });
  }
}

bool Bake(const fs::path& artFolder, const fs::path& packPath) {
  Sprites previous = ReadPack(packPath);
  Sprites sprites;
  std::vector<Job> jobs = PlanJobs(artFolder, previous, sprites);
  // Without jobs, every sprite came from the previous pack, so equal counts mean equal packs. If
  // one of ten drawings was deleted, 9 against 10 forces a new pack.
  if (jobs.empty() && !sprites.empty() && sprites.size() == previous.size()) return true;
  RunJobs(jobs);
  std::erase_if(jobs, [](const Job& job) { return job.error.empty(); });
  for (const Job& job : jobs) std::cerr << job.path.string() << ": error: " << job.error << '\n';
  // A single failed drawing keeps the previous pack in place, after all the errors have been
  // printed.
  if (jobs.empty()) WritePack(packPath, sprites);
  return jobs.empty();
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake <art folder> <sprite pack>\n";
    // 2 stands for a wrong call, and 1 for a failed bake.
    return 2;
  }
  try {
    return bake::Bake(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "bake: error: " << error.what() << '\n';
    return 1;
  }
}
