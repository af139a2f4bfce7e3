/*
 * Runs the gallery from the command line: it reads the options, plays the matching scenarios in
 * the chosen languages and saves the contact sheets if the filter picks them. Each play gets a new
 * Gallery, so shot numbers and overflow warnings start afresh. A failure is reported and
 * remembered while the rest still runs. The exit code is 0 when all went well, 1 when something
 * failed or nothing matched, and 2 for bad arguments.
 */
#include "gallery.hpp"
#include "support/contact_sheets.hpp"

namespace game {
namespace {

constexpr std::string_view kUsage =
    "Usage: gallery [part of a scenario's name] [--language en|ja] [--height 1920 or more]\n"
    "               [--scale pixels to a unit] [--out folder]\n";

/// Picked by the filter as a scenario's name is.
constexpr std::string_view kContactSheets = "contact_sheets";

// The defaults describe a full run: an empty filter, the available languages and a scale of 1.
struct Request {
  std::string filter;
  std::vector<Locale> locales{Locale::Available().begin(), Locale::Available().end()};
  float height = TestHost::Options().screenHeight;
  float scale = 1;
  std::string folder = "build/gallery";
};

/// Throws on an argument that makes no sense.
Request Parse(const std::vector<std::string>& arguments) {
  // `at` throws when an option is the last word and its value is missing, and `value` throws on an
  // unknown language. Of several plain words the last one becomes the filter.
  Request request;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--language") {
      request.locales = {Locale::Find(arguments.at(++i)).value()};
    } else if (argument == "--height") {
      request.height = std::stof(arguments.at(++i));
    } else if (argument == "--scale") {
      request.scale = std::stof(arguments.at(++i));
    } else if (argument == "--out") {
      request.folder = arguments.at(++i);
    } else if (argument.starts_with("-")) {
      throw std::invalid_argument(argument);
    } else {
      request.filter = argument;
    }
  }
  return request;
}

bool Play(const GalleryScenario& scenario, Locale locale, const Request& request) {
  const std::string language(locale.Code());
  std::string name = scenario.name;
  // Keeps a scenario's pictures directly in the output folder: "ground/ruin" gives files that
  // begin with "ground-ruin".
  std::ranges::replace(name, '/', '-');
  return RunReportingFailures(scenario.name + " in " + language, [&] {
    Gallery gallery({.screenHeight = request.height, .systemLanguage = language},
                    request.folder + "/" + name, request.scale);
    try {
      scenario.play(gallery);
    } catch (const DriverError&) {
      // Shows where the driver got stuck, then passes the error on so that the play still counts
      // as failed.
      gallery.Shot("failed");
      throw;
    }
  });
}

}  // namespace
}  // namespace game

int main(int count, char** arguments) {
  using namespace game;
  Request request;
  try {
    request = Parse({arguments + 1, arguments + count});
  } catch (const std::exception&) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }

  const auto scenarios = GalleryScenario::Matching(request.filter);
  // An empty filter is found at position 0, so a run without one includes the sheets; "sheet"
  // alone picks them too.
  const bool withSheets = kContactSheets.find(request.filter) != std::string_view::npos;
  bool sound = withSheets || !scenarios.empty();
  if (!sound) fmt::print(stderr, "No scenario's name holds \"{}\"\n", request.filter);
  for (const auto* scenario : scenarios) {
    // `&=` does not short-circuit, so Play is called even after an earlier failure.
    for (const Locale locale : request.locales) sound &= Play(*scenario, locale, request);
  }
  if (withSheets) {
    sound &= RunReportingFailures("art", [&] { SaveContactSheets(request.folder + "/art"); });
  }
  return sound ? 0 : 1;
}
