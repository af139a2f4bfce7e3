/*
 * On a pause, the wait for file writes comes last, so that it covers what the earlier steps
 * queued.
 */
#include "engine/host/application.hpp"

#include "engine/scene/scene.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {

void SetApplicationPaused(bool paused) {
  Scene::NotifyApplicationPause(paused);
  if (!paused) return;
  Preferences::Save();
  FileWriter::Finish();
}

}  // namespace engine
