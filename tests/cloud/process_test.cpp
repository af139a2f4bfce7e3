#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "player.hpp"
#include "postgres_cluster.hpp"
#include "support/cloud_process.hpp"

namespace cloud {
namespace {

using game::CloudProcess;

TEST(ServerProcessTest, KilledAtAnyMomentOfAnUploadACodeGivesItsWholeGameOrNothing) {
  CloudProcess server;
  Player sender(server.Url());
  // Files large enough that a kill often lands inside a request, and so inside the store.
  constexpr size_t kSize = 64 << 10;
  struct Sent {
    std::string code;
    std::string mark;
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<Sent> sent{{sender.Upload(FilesOf("first", kSize)), "first"}};
  ASSERT_FALSE(sent[0].code.empty());
  const auto upload = std::chrono::steady_clock::now() - start;
  size_t live = 0;
  size_t newestWhole = 0;

  // The kills move through the whole upload, and past its end.
  constexpr int kRounds = 24;
  for (int round = 0; round < kRounds; ++round) {
    std::jthread killer([&, delay = upload * (round + 1) / (kRounds * 4 / 5)] {
      std::this_thread::sleep_for(delay);
      server.Kill();
    });
    Sent next{"", "round" + std::to_string(round)};
    const bool whole = !sender.Upload(FilesOf(next.mark, kSize), &next.code).empty();
    if (!next.code.empty()) sent.push_back(next);
    if (whole) newestWhole = sent.size() - 1;
    killer.join();
    server.Start();

    // The game that was live, or the one whose upload the kill cut: never both, never a part.
    std::vector<size_t> found;
    Player receiver(server.Url());
    for (const size_t index : {live, sent.size() - 1}) {
      if (!found.empty() && found.back() == index) continue;
      const GameFiles files = receiver.Fetch(sent[index].code);
      if (files.empty()) continue;
      EXPECT_EQ(files, FilesOf(sent[index].mark, kSize)) << "round " << round;
      found.push_back(index);
    }
    ASSERT_EQ(found.size(), 1u) << "round " << round;
    EXPECT_GE(found[0], newestWhole) << "round " << round;
    live = found[0];
  }
  EXPECT_FALSE(sender.Upload(FilesOf("last")).empty());
}

TEST(ServerProcessTest, TwoServersOnOnePostgresServeOneGameAndShareItsLimits) {
  PostgresCluster cluster;
  // Behind a proxy, as on a real host, so that each device has an address of its own.
  const std::vector<std::string> proxied{"--trusted-proxy", "127.0.0.1"};
  CloudProcess a(proxied, cluster.ConnectionString());
  CloudProcess b(proxied, cluster.ConnectionString());

  const std::string code = Player(a.Url()).Upload(FilesOf("one"));
  Player receiver(b.Url());
  ASSERT_EQ(receiver.Fetch(code), FilesOf("one"));
  EXPECT_EQ(receiver.Call("DeleteRandomCode", {{"randomCode", code}}).status, 200);
  EXPECT_EQ(Player(a.Url()).Fetch(code), GameFiles{});

  // The servers outlive a restart of the database.
  cluster.Restart();

  // Fifty moves at once, half each way.
  constexpr int kMoves = 50;
  std::atomic<int> whole = 0;
  {
    std::vector<std::jthread> moves;
    for (int move = 0; move < kMoves; ++move) {
      moves.emplace_back([&, move] {
        const CloudProcess& from = move % 2 ? a : b;
        const CloudProcess& to = move % 2 ? b : a;
        const std::string mark = "move" + std::to_string(move);
        const std::string address = "198.51.100." + std::to_string(move);
        try {
          const std::string sent = Player(from.Url(), "", address).Upload(FilesOf(mark, 4 << 10));
          Player receiver(to.Url(), "", address);
          if (receiver.Fetch(sent) == FilesOf(mark, 4 << 10) &&
              receiver.Call("DeleteRandomCode", {{"randomCode", sent}}).status == 200) {
            ++whole;
          }
        } catch (const std::exception&) {
        }
      });
    }
  }
  EXPECT_EQ(whole, kMoves);

  // One account's wrong guesses count the same through either server.
  const std::string live = Player(a.Url()).Upload(FilesOf("live"));
  Player throughA(a.Url());
  Player throughB(b.Url(), throughA.Token());
  for (int guess = 0; guess < 20; ++guess) {
    Player& player = guess % 2 ? throughA : throughB;
    EXPECT_EQ(player.LookUp("00000000" + std::to_string(10 + guess)).status, 200);
  }
  for (Player* player : {&throughA, &throughB}) {
    const Reply refused = player->LookUp(live);
    EXPECT_EQ(refused.status, 429);
    // Three minutes for one more guess, less the seconds that the guesses took.
    EXPECT_THAT(std::stoi("0" + refused.retryAfter),
                testing::AllOf(testing::Gt(160), testing::Le(180)));
  }
  EXPECT_EQ(Player(b.Url()).Fetch(live), FilesOf("live"));
}

}  // namespace
}  // namespace cloud
