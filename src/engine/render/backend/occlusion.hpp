#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"

namespace engine {

/// The pixels of a frame that opaque rectangles paint, seen from the front: what lies wholly
/// behind them cannot show and need not be drawn. Positions are in device pixels, whose centres
/// sit at half pixels, as a rasteriser samples them.
class Occlusion {
 public:
  /// Pixels from `first` to `last` in both directions.
  struct Span {
    Cell first, last;

    bool IsEmpty() const { return first.x > last.x || first.y > last.y; }
    bool operator==(const Span&) const = default;
  };

  /// How far a device may move an edge from where a batch put it: its rasteriser places corners
  /// on a grid of 1/256 pixel, after transforms that round too.
  static constexpr float kEdgeSlack = 1.f / 128;

  /// The pixels whose centres lie within `rect` widened by `margin` on each side, or narrowed by
  /// it when it is negative. `rect` holds numbers, none far beyond a frame.
  static Span Centres(const Rect& rect, float margin);

  /// Forgets the rectangles, for a frame of `size` device pixels.
  void Reset(Vec2 size);
  /// Whether a polygon within `bounds`, behind all the rectangles added so far, would change no
  /// pixel: each one whose centre it may cover is painted by a rectangle, or lies off the frame.
  bool Hides(const Rect& bounds) const;
  /// A rectangle in front of all that is asked about from now on, which paints every pixel whose
  /// centre it covers in a colour that takes nothing from what lies beneath.
  void Add(const Rect& rectangle);

 private:
  /// Those of `Centres` that lie on the frame.
  Span OnFrame(const Rect& rect, float margin) const;

  /// Rows that `bands_` takes together. A power of two.
  static constexpr int kBandRows = 8;

  Cell size_;
  /// Words of a row of `painted_`, and of a band of `bands_`.
  size_t stride_ = 0;
  /// A bit for each painted pixel, row after row; where a band's bit is set, its rows' bits may
  /// be unset.
  std::vector<uint64_t> painted_;
  /// For each band of rows, a bit for each column that is painted in all of its rows: a tall
  /// polygon is told hidden a band at a time, and a tall rectangle painted so.
  std::vector<uint64_t> bands_;
  /// The rows of `painted_` that have bits set, which the next frame clears, and whether each has.
  std::vector<int> rowsSet_;
  std::vector<bool> rowIsSet_;
};

}  // namespace engine
