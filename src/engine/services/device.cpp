/*
 * Gathers the machine's description from the kernel's names, the firmware's product name and the
 * host's language setting.
 */
#include "engine/services/device.hpp"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/services/desktop.hpp"

namespace engine {
namespace {

utsname SystemNames() {
  // Zeroed first, so a failed call leaves empty strings.
  utsname names{};
  ::uname(&names);
  return names;
}

}  // namespace

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  // The plus turns each fixed array into a pointer, formatted up to its null.
  return fmt::format("{} {} {}", +names.sysname, +names.release, +names.machine);
}

std::string Device::Model() {
  std::string model;
  // A file that cannot be opened leaves the string empty, hence "PC".
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

std::string Device::Name() { return SystemNames().nodename; }

std::string Device::ApplicationVersion() { return APPLICATION_VERSION; }

std::string Device::SystemLanguage() {
  const std::string& code = Desktop::Current().language;
  if (code == "ja") return "Japanese";
  return code == "en" ? "English" : code;
}

}  // namespace engine
