#pragma once

#include <string>

namespace cloud {

/// A PostgreSQL server of the test's own: a new cluster in a temporary folder, on a free loopback
/// port, stopped and removed at the end. As root it runs as the `postgres` user.
class PostgresCluster {
 public:
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  /// Ends every connection, as a database server's restart does.
  void Restart() const;

  /// For libpq.
  const std::string& ConnectionString() const { return connection_; }

 private:
  void Control(const std::string& arguments) const;

  std::string folder_;
  std::string connection_;
  bool started_ = false;
};

}  // namespace cloud
