/*
 * The command line of the server: it reads the words, then either serves or runs one operator
 * command on the store. Run sends `serve` to ServeWith, which sets up its own store and a
 * background sweeper, and handles the other commands on a store opened with default options. Both
 * return false for words that they do not understand, which main turns into the usage text, while
 * failures travel as exceptions.
 */
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server.hpp"
#include "store.hpp"

namespace {

constexpr auto kUsage = R"(Usage: claydelver-cloud STORE COMMAND
  serve PORT [PUBLIC_URL] [OPTION]...
                           answer the game on 127.0.0.1:PORT
    --trusted-proxy ADDRESS  X-Forwarded-For is believed only from a trusted proxy, and then only
                             the entry that it appended
    --storage-limit MIB      what the games and forms may take together (10240)
    --code-days DAYS         how long a code lasts unused (30)
  add-restore-code         print a new code that refills a player's transfer uses once
  set-form-password        read the send form's password from standard input
  export-forms FOLDER      move the forms that were sent into FOLDER, one folder each
  messages                 print what the support pages received, one JSON text a line

STORE is a folder for the database file, or a PostgreSQL connection string
(postgresql://... or key=value pairs) that several servers share.
)";

constexpr std::chrono::hours kSweepEvery{1};

// Accepts digits only, with no sign or space. The cap on digits keeps the later conversions and
// products in range: 999999999 MiB shifted left by 20 is about 10^15, well within 64 bits.
bool IsWhole(const std::string& word, size_t digits) {
  return !word.empty() && word.size() <= digits &&
         word.find_first_not_of("0123456789") == word.npos;
}

/// On a store of its own, so that it never waits on a request.
void SweepEveryHour(const std::stop_token& stop, const cloud::StoreSettings& settings) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  std::unique_ptr<cloud::Store> store;
  while (!wake.wait_for(lock, stop, kSweepEvery, [&] { return stop.stop_requested(); })) {
    try {
      // Opened at the first sweep and kept. If opening fails, the pointer stays empty and the next
      // hour tries again; the catch matters because an exception leaving the thread would end the
      // process.
      if (!store) store = std::make_unique<cloud::Store>(settings);
      store->Sweep();
    } catch (const std::exception& error) {
      std::cerr << "error: " << error.what() << std::endl;
    }
  }
}

bool ServeWith(const std::string& where, std::vector<std::string> words) {
  if (words.empty() || !IsWhole(words[0], 5)) return false;
  cloud::ServeSettings settings{.port = std::stoi(words[0])};
  cloud::StoreSettings storeSettings{.where = where};
  // Options that take a value consume the next word through ++i. One without its value, or with a
  // malformed number, falls through to the last branch and brings up the usage text. The public
  // URL is taken only right after the port. A storage limit of 10240 becomes 10,737,418,240 bytes,
  // and 7 days become 604,800 seconds.
  for (size_t i = 1; i < words.size(); ++i) {
    const bool valued = i + 1 < words.size();
    if (words[i] == "--trusted-proxy" && valued) {
      settings.trustedProxies.push_back(words[++i]);
    } else if (words[i] == "--storage-limit" && valued && IsWhole(words[i + 1], 9)) {
      storeSettings.storageLimit = std::stoll(words[++i]) << 20;
    } else if (words[i] == "--code-days" && valued && IsWhole(words[i + 1], 5)) {
      storeSettings.codeLifetimeSeconds = std::stoll(words[++i]) * 24 * 60 * 60;
    } else if (i == 1 && !words[i].starts_with("--")) {
      settings.publicUrl = words[i];
    } else {
      return false;
    }
  }
  cloud::Store store(storeSettings);
  // The sweeper waits an hour before its first round, so this one clears what piled up while the
  // server was down.
  store.Sweep();
  // Declared after the store, so it is stopped and joined first, also when Serve throws. The
  // thread gets its own copy of the settings.
  const std::jthread sweeper(SweepEveryHour, storeSettings);
  cloud::Serve(store, settings);
  return true;
}

void ExportForms(cloud::Store& store, const std::filesystem::path& folder) {
  for (const auto& form : store.Forms()) {
    const auto into = folder / form.at("id");
    std::filesystem::create_directories(into);
    for (const auto& [name, text] : form) {
      if (name == "id") continue;
      std::ofstream file(into / (name + ".json"), std::ios::binary);
      // The flush brings a write error to light before the form is deleted below. A form whose
      // export fails stays in the store, and a second run writes over the same files.
      if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + into.string());
    }
    store.DeleteForm(form.at("id"));
  }
}

bool Run(const std::vector<std::string>& words) {
  if (words.size() < 2) return false;
  const std::string& command = words[1];
  // Handled before the store below is opened, because ServeWith opens one with the options given.
  if (command == "serve") return ServeWith(words[0], {words.begin() + 2, words.end()});
  cloud::Store store({.where = words[0]});
  if (command == "add-restore-code" && words.size() == 2) {
    std::cout << store.AddRestoreCode() << '\n';
  } else if (command == "set-form-password" && words.size() == 2) {
    std::string password;
    // Takes the first line without its line break. Coming from standard input, the password never
    // stands among the command's arguments.
    std::getline(std::cin, password);
    if (password.empty()) throw std::runtime_error("The password is empty");
    store.SetFormPassword(password);
  } else if (command == "messages" && words.size() == 2) {
    for (const std::string& text : store.Messages()) std::cout << text << '\n';
  } else if (command == "export-forms" && words.size() == 3) {
    ExportForms(store, words[2]);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Exits with 0 on success, 2 after words that it did not understand and 1 after a failure.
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
