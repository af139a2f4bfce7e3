/*
 * Stamps text changes from one run-local counter that only rises; every new stamp also asks for a
 * redraw, and a shared stamp covers all texts.
 */
#include "engine/locale/revision.hpp"

#include "engine/base/run.hpp"
#include "engine/render/redraw.hpp"

namespace engine {
namespace {

struct Revisions {
  uint64_t latest = 0;
  uint64_t shared = 0;
};

}  // namespace

uint64_t NextTextRevision() {
  Redraw::Ask();
  return ++RunLocal<Revisions>().latest;
}

uint64_t SharedTextRevision() { return RunLocal<Revisions>().shared; }

void MarkAllTextsChanged() { RunLocal<Revisions>().shared = NextTextRevision(); }

}  // namespace engine
