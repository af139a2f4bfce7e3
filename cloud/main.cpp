#include <iostream>
#include <string>
#include <vector>

#include "server.hpp"
#include "store.hpp"

namespace {

constexpr auto kUsage = R"(Usage: claydelver-cloud FOLDER COMMAND
  serve PORT [PUBLIC_URL]  answer the game on 127.0.0.1:PORT
  add-restore-code         print a new code that refills a player's transfer uses once
  set-form-password        read the send form's password from standard input
)";

bool Run(const std::vector<std::string>& words) {
  if (words.size() < 2) return false;
  const std::string& command = words[1];
  if (command == "serve" && (words.size() == 3 || words.size() == 4)) {
    const std::string& port = words[2];
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos) {
      return false;
    }
    cloud::Store store(words[0]);
    cloud::Serve(store, std::stoi(port), words.size() == 4 ? words[3] : "");
  } else if (command == "add-restore-code" && words.size() == 2) {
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
