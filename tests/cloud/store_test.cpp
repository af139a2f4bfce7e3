#include "store.hpp"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "player.hpp"
#include "postgres_cluster.hpp"

namespace cloud {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDay = 24 * 60 * 60;

/// Each test runs on the SQLite file and on a PostgreSQL server of its own.
class StoreTest : public testing::TestWithParam<const char*> {
 protected:
  StoreTest() : folder_(fs::temp_directory_path() / "claydelver-store-XXXXXX") {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make a folder");
  }
  ~StoreTest() override { fs::remove_all(folder_); }

  Store& Open(int64_t storageLimit = int64_t{1} << 30) {
    store_ = std::make_unique<Store>(
        StoreSettings{.where = cluster_ ? cluster_->ConnectionString() : folder_,
                      .storageLimit = storageLimit,
                      .clock = [this] { return now_; }});
    return *store_;
  }

  Caller NewCaller(const std::string& address = "192.0.2.1") {
    return {*store_->PlayerOf(store_->AddPlayer(address)), address};
  }

  /// Sends the first `count` files; gives the code, which is live once all ten are in.
  std::string Upload(const Caller& caller, const std::string& mark, size_t count = 10) {
    const std::string code = store_->CreateCode(caller);
    store_->BindCode(caller, code);
    for (const auto& [name, bytes] : FilesOf(mark)) {
      if (count-- == 0) break;
      store_->SaveFile(caller, name, bytes);
    }
    return code;
  }

  /// What the code gives, file by file, as a receiver would fetch it.
  std::map<std::string, std::string> Fetch(const std::string& code) {
    const Caller receiver = NewCaller("198.51.100.7");
    std::map<std::string, std::string> files;
    const auto owner = store_->LookUpCode(receiver, code);
    if (!owner) return files;
    for (const std::string_view name : kSaveNames) {
      files[std::string(name)] = store_->Download(store_->IssueTicket(receiver, *owner, name));
    }
    return files;
  }

  static int64_t RefusalOf(const std::function<void()>& step, int status) {
    try {
      step();
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.status, status) << refusal.what();
      return refusal.retryAfter;
    }
    ADD_FAILURE() << "Not refused";
    return -1;
  }

  std::string folder_;
  std::unique_ptr<PostgresCluster> cluster_ =
      GetParam() == std::string_view("postgres") ? std::make_unique<PostgresCluster>() : nullptr;
  int64_t now_ = 1'800'000'000;
  std::unique_ptr<Store> store_;
};

TEST_P(StoreTest, OnlyWrongGuessesSpendTheBudgetAndARefusalSaysWhenToAskAgain) {
  Store& store = Open();
  store.SetFormPassword("secret");
  std::map<std::string, std::string> form = FilesOf("form");
  form["password"] = "wrong";
  const std::string restoreCode = store.AddRestoreCode();

  const Caller sender = NewCaller();
  for (int i = 0; i < 30; ++i) Upload(sender, "honest");
  const std::string code = Upload(sender, "honest");
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(store.LookUpCode(sender, code));
  ASSERT_TRUE(store.UseRestoreCode(sender, restoreCode));

  // An account has 20 wrong guesses of any kind, then one every three minutes.
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(store.LookUpCode(sender, "00000000" + std::to_string(10 + i)));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(store.UseRestoreCode(sender, "0123"));
  EXPECT_EQ(RefusalOf([&] { store.LookUpCode(sender, code); }, 429), 180);
  now_ += 179;
  EXPECT_EQ(RefusalOf([&] { store.UseRestoreCode(sender, "0123"); }, 429), 1);
  now_ += 1;
  EXPECT_FALSE(store.LookUpCode(sender, "abcdefABCD"));
  RefusalOf([&] { store.LookUpCode(sender, code); }, 429);

  // An address has 100, shared by its accounts and the form's password.
  const std::string crowd = "192.0.2.50";
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(store.AcceptForm(crowd, form));
  for (int account = 0; account < 4; ++account) {
    const Caller caller = NewCaller(crowd);
    EXPECT_TRUE(store.LookUpCode(caller, code));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(store.LookUpCode(caller, "ffffffffff"));
  }
  EXPECT_EQ(RefusalOf([&] { store.LookUpCode(NewCaller(crowd), code); }, 429), 36);
  EXPECT_TRUE(store.LookUpCode(NewCaller("203.0.113.9"), code));
}

TEST_P(StoreTest, NewAccountsAreLimitedByAddressAndSigningInAgainIsFree) {
  Store& store = Open();
  const std::string token = store.AddPlayer("192.0.2.1");
  for (int i = 1; i < 600; ++i) store.AddPlayer("192.0.2.1");
  EXPECT_EQ(RefusalOf([&] { store.AddPlayer("192.0.2.1"); }, 429), 6);
  EXPECT_TRUE(store.PlayerOf(token));
  store.AddPlayer("192.0.2.2");
}

TEST_P(StoreTest, ACodeGivesOneWholeGameOrNothing) {
  Store& store = Open();
  const Caller sender = NewCaller();
  // Codes are what the game always showed: ten hex digits, each letter in either case.
  int letters = 0;
  int upper = 0;
  for (int i = 0; i < 100; ++i) {
    const std::string code = store.CreateCode(sender);
    ASSERT_THAT(code, testing::MatchesRegex("[0-9a-fA-F]{10}"));
    letters += static_cast<int>(std::ranges::count_if(code, isalpha));
    upper += static_cast<int>(std::ranges::count_if(code, isupper));
  }
  EXPECT_NEAR(static_cast<double>(upper) / letters, 0.5, 0.12);

  const std::string first = Upload(sender, "first");
  EXPECT_EQ(Fetch(first), FilesOf("first"));

  // A second upload stays out of sight until its tenth file, and a ticket of the first game
  // never fetches a file of the second.
  const Caller receiver = NewCaller();
  const std::string ticket =
      store.IssueTicket(receiver, *store.LookUpCode(receiver, first), kSaveNames.back());
  const std::string second = Upload(sender, "second", 9);
  EXPECT_EQ(Fetch(second), GameFiles{});
  EXPECT_EQ(Fetch(first), FilesOf("first"));
  store.SaveFile(sender, kSaveNames.back(), "second" + std::string(kSaveNames.back()));
  EXPECT_EQ(Fetch(second), FilesOf("second"));
  EXPECT_EQ(Fetch(first), GameFiles{});
  RefusalOf([&] { store.Download(ticket); }, 404);

  // Files go only into an upload under a code that the server gave.
  RefusalOf([&] { store.SaveFile(sender, "SaveDataBag", "late"); }, 409);
  RefusalOf([&] { store.BindCode(NewCaller(), store.CreateCode(sender)); }, 409);
  RefusalOf([&] { store.BindCode(sender, "0123456789"); }, 409);
  EXPECT_EQ(Fetch(second), FilesOf("second"));
}

TEST_P(StoreTest, StorageHasABoundAndAFullServerSaysSo) {
  Store& store = Open(500);
  const Caller sender = NewCaller();
  store.CreateCode(sender);
  RefusalOf([&] { store.SaveFile(sender, "SaveDataBag", std::string(kLargestFile + 1, 'x')); },
            413);

  const std::string kept = Upload(sender, "kept");
  const Caller other = NewCaller();
  Upload(other, "stopped", 5);
  RefusalOf([&] { Upload(NewCaller(), "third"); }, 507);
  EXPECT_EQ(Fetch(kept), FilesOf("kept"));

  // The pieces of an upload that stopped give their room back.
  now_ += 16 * 60;
  store.Sweep();
  RefusalOf([&] { store.SaveFile(other, "SaveDataRuin", "late"); }, 409);
  EXPECT_EQ(Fetch(Upload(NewCaller(), "third")), FilesOf("third"));
}

TEST_P(StoreTest, ACodeUnusedForThirtyDaysGoesWithItsGame) {
  Store& store = Open();
  const Caller sender = NewCaller();
  const std::string code = Upload(sender, "game");
  // An upload that goes on is not taken for one that stopped.
  const Caller runner = NewCaller();
  const std::string running = Upload(runner, "running", 5);
  now_ += 14 * 60;
  store.Sweep();
  for (const auto& [name, bytes] : FilesOf("running")) store.SaveFile(runner, name, bytes);
  EXPECT_EQ(Fetch(running), FilesOf("running"));

  now_ += 29 * kDay;
  ASSERT_EQ(Fetch(code), FilesOf("game"));
  now_ += 30 * kDay;
  store.Sweep();
  EXPECT_EQ(Fetch(code), FilesOf("game"));
  now_ += 30 * kDay + 1;
  store.Sweep();
  EXPECT_EQ(Fetch(code), GameFiles{});
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, testing::Values("sqlite", "postgres"),
                         [](const auto& backend) { return std::string(backend.param); });

}  // namespace
}  // namespace cloud
