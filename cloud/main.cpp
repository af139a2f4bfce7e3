#include <iostream>
#include <string>
#include <vector>

#include "server.hpp"
#include "store.hpp"

namespace {

constexpr auto kUsage = R"(Usage: claydelver-cloud FOLDER COMMAND
  serve PORT [PUBLIC_URL] [--trusted-proxy ADDRESS]...
                           answer the game on 127.0.0.1:PORT; X-Forwarded-For is believed only
                           from a trusted proxy, and then only the entry that it appended
  add-restore-code         print a new code that refills a player's transfer uses once
  set-form-password        read the send form's password from standard input
)";

bool IsPort(const std::string& word) {
  return !word.empty() && word.size() <= 5 && word.find_first_not_of("0123456789") == word.npos;
}

bool ServeWith(const std::string& folder, std::vector<std::string> words) {
  if (words.empty() || !IsPort(words[0])) return false;
  cloud::ServeSettings settings{.port = std::stoi(words[0])};
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "--trusted-proxy" && i + 1 < words.size()) {
      settings.trustedProxies.push_back(words[++i]);
    } else if (i == 1 && !words[i].starts_with("--")) {
      settings.publicUrl = words[i];
    } else {
      return false;
    }
  }
  cloud::Store store(folder);
  cloud::Serve(store, settings);
  return true;
}

bool Run(const std::vector<std::string>& words) {
  if (words.size() < 2) return false;
  const std::string& command = words[1];
  if (command == "serve") return ServeWith(words[0], {words.begin() + 2, words.end()});
  if (command == "add-restore-code" && words.size() == 2) {
    std::cout << cloud::Store(words[0]).AddRestoreCode() << '\n';
  } else if (command == "set-form-password" && words.size() == 2) {
    std::string password;
    std::getline(std::cin, password);
    if (password.empty()) throw std::runtime_error("The password is empty");
    cloud::Store(words[0]).SetFormPassword(password);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (Run({argv + 1, argv + argc})) return 0;
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "claydelver-cloud: " << error.what() << '\n';
    return 1;
  }
}
