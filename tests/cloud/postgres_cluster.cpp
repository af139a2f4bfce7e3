/*
 * Runs PostgreSQL's own command-line programs through the shell to make, start, restart and stop a
 * throwaway cluster. Data, logs and socket share one temporary folder, so removing it clears
 * everything. Every command gets the same prefix, which picks the user and the program folder.
 */
#include "postgres_cluster.hpp"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cloud {
namespace {

namespace fs = std::filesystem;

constexpr auto kUser = "claydelver";

/// Debian keeps the programs out of PATH, under the server's version.
std::string Programs() {
  const fs::path root = "/usr/lib/postgresql";
  std::string newest;
  if (fs::is_directory(root)) {
    for (const auto& entry : fs::directory_iterator(root)) {
      // Paths are compared as text, so 16 wins over 15.
      if (fs::exists(entry.path() / "bin/initdb") && entry.path().string() > newest) {
        newest = entry.path().string();
      }
    }
  }
  // An empty prefix leaves the search to PATH.
  return newest.empty() ? "" : newest + "/bin/";
}

int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the kernel choose, and getsockname then reads its choice.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(socket);
    throw std::runtime_error("No free port");
  }
  close(socket);
  return ntohs(address.sin_port);
}

/// The server refuses to run as root.
std::string AsServerUser(const std::string& folder) {
  if (geteuid() != 0) return "";
  const passwd* user = getpwnam("postgres");
  if (!user) user = getpwnam("nobody");
  // The folder that mkdtemp made is open to its owner alone, so it must change hands before the
  // server's user can write there.
  if (!user || chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
    throw std::runtime_error("No user to run PostgreSQL as");
  }
  return "runuser -u " + std::string(user->pw_name) + " -- ";
}

}  // namespace

PostgresCluster::PostgresCluster() : folder_(fs::temp_directory_path() / "claydelver-pg-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make " + folder_);
  const std::string port = std::to_string(FreePort());
  const std::string run = AsServerUser(folder_) + Programs();
  const std::string data = folder_ + "/data";
  if (std::system((run + "initdb --no-sync -A trust -U " + kUser + " -D " + data + " >" + folder_ +
                   "/initdb.log 2>&1")
                      .c_str()) != 0) {
    // A constructor that throws gets no destructor call, so the folder is removed here.
    fs::remove_all(folder_);
    throw std::runtime_error("initdb failed; is PostgreSQL installed?");
  }
  // With -w the call returns once the server is ready. The socket goes into the folder through -k,
  // and fsync is off because the data need not survive a crash of the machine.
  Control("-w -l " + folder_ + "/server.log -o '-p " + port + " -k " + folder_ +
          " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200' start");
  started_ = true;
  connection_ = "host=127.0.0.1 port=" + port + " user=" + kUser + " dbname=postgres";
}

PostgresCluster::~PostgresCluster() {
  try {
    // An immediate stop skips the orderly shutdown, as the data is deleted next. An exception must
    // not leave a destructor, since it would end the program.
    if (started_) Control("-m immediate stop");
  } catch (const std::exception&) {
  }
  fs::remove_all(folder_);
}

// A fast restart drops sessions without waiting for them. pg_ctl reuses the options of the start,
// so the port and the connection string stay valid.
void PostgresCluster::Restart() const { Control("-w -m fast restart"); }

void PostgresCluster::Control(const std::string& arguments) const {
  const std::string command = AsServerUser(folder_) + Programs() + "pg_ctl -D " + folder_ +
                              "/data " + arguments + " >>" + folder_ + "/pg_ctl.log 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("pg_ctl failed: " + arguments);
}

}  // namespace cloud
