#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A named script for a `Player`, such as the gallery. Defining one as a static adds it to the list
/// that the program runs.
template <class Player>
struct Scenario {
  Scenario(std::string scenarioName, std::function<void(Player&)> script)
      : name(std::move(scenarioName)), play(std::move(script)) {
    All().push_back(this);
  }

  /// Those whose names hold `filter`, in the order of their names.
  static std::vector<const Scenario*> Matching(const std::string& filter) {
    auto found = All();
    std::erase_if(found,
                  [&](const Scenario* each) { return each->name.find(filter) == filter.npos; });
    std::ranges::sort(found, {}, &Scenario::name);
    return found;
  }

  std::string name;
  std::function<void(Player&)> play;

 private:
  static std::vector<const Scenario*>& All() {
    static std::vector<const Scenario*> all;
    return all;
  }
};

/// Runs a script and prints, under `title`, what it throws and every error that it logs. Returns
/// whether there was nothing to print.
bool RunReportingFailures(const std::string& title, const std::function<void()>& script);

}  // namespace engine
