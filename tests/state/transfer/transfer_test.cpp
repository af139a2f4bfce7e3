/*
 * Moves whole games between devices through a real server process and the game's own windows, and
 * breaks the move at many points. Device drives one launched game, and the coroutines beside it
 * call the cloud directly where the windows offer no way. The saves are static members of
 * SaveManager, so a sender is destroyed before its receiver is made. Every game carries a mark in
 * two of its files, and most tests end with a restart and a look at that mark, because just a
 * fresh load shows what is really on the disk.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/buttons/custom_button.hpp"
#include "core/motion/motion_scene.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/sound/sound_scene.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/services/http.hpp"
#include "engine/storage/data_value.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "state/save/incoming_game.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/startup_scene.hpp"
#include "state/transfer/cloud_client.hpp"
#include "state/transfer/send_save_data.hpp"
#include "state/transfer/transfer_scene.hpp"
#include "support/cloud_process.hpp"
#include "support/driver.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using testing::HasSubstr;
using Saves = SaveManager;

// Two different values, so that the mark tells whose game has been loaded.
constexpr int kSenderMark = 777;
constexpr int kReceiverMark = 5;
constexpr float kNetworkPatience = 120;

// Reduces a request to one number: 200 when it ends without an error, or else the status of the
// HttpError. The pointer must stay valid until the request has ended.
template <class T>
Routine NoteStatus(Task<T> request, int* status) {
  try {
    co_await request;
    *status = 200;
  } catch (const HttpError& error) {
    *status = error.status;
  }
}

/// What "Send save" does, with files of the test's choosing.
Routine Upload(IncomingGame::SaveFiles files, std::string* code) {
  // The order matters: the code is created, then bound to this player, and only then do the files
  // follow. The caller's string is filled last, so it stays as it was if any step throws.
  const std::string reply = co_await CloudClient::CallFunction("CreateRandomCode", {});
  const std::string picked = DataValue::Parse(reply, "The reply")["randomCode"].String();
  co_await CloudClient::CallFunction("CombinePlayerIDAndRandomCode", {{"randomCode", picked}});
  for (const auto& [name, bytes] : files) co_await CloudClient::SavePlayerFile(name, bytes);
  *code = picked;
}

// Takes the saves as they are in memory at this moment, not the files on the disk.
IncomingGame::SaveFiles EncodeAll() {
  IncomingGame::SaveFiles files;
  for (const SaveData* data : Saves::All()) {
    files[std::string(data->ClassName())] = Saves::Encode(*data);
  }
  return files;
}

/// One device with a data folder of its own. A game is told by a mark in the first and in the last
/// of its files.
class Device : public Driver {
 public:
  Device(const CloudProcess& server, int mark) {
    Start([url = server.Url()](Node& root) {
      BuildStartup(root);
      BuildSound(root);
      BuildScreenCover(root, static_cast<int>(Layer::Cover));
      BuildDataTransfer(AddCanvas(root, "page", Layer::Board),
                        kit::Sized(900, kTransferCardsHeight));
      CloudClient::Address() = url;
      CloudClient::FormAddress() = url + "/form";
    });
    // Set after Start, since loading the saves would replace a mark set earlier. It is in memory
    // only until the game next saves.
    Saves::saveDataBag->CoinCount = Saves::saveDataStatistics->CriticalCount = mark;
  }

  // Compares the two marked files before answering, so a mixture of two games fails here whichever
  // value is returned.
  static int Mark() {
    EXPECT_EQ(Saves::saveDataBag->CoinCount, Saves::saveDataStatistics->CriticalCount);
    return Saves::saveDataBag->CoinCount;
  }

  /// Waits out the busy slot and names the one that follows.
  std::string Outcome() {
    // The busy slot is left when the server has answered or failed. The first active child of the
    // body is then the result, such as "send_end", "get_ok", "no_code" or "error".
    WaitUntilGone("panel/busy", kNetworkPatience);
    const auto& slots = Find("panel/body").Children();
    return (*std::ranges::find_if(slots, &Node::IsActive))->Name();
  }

  void Dismiss() {
    Wait(0.2f);
    Hold("panel/dismiss", 1.1f);
    Wait(0.2f);
  }

  // Gives the code, or an empty string if the upload failed. After a failure the error stays open,
  // so the caller can read its message and must dismiss it. The code is read before the window is
  // dismissed.
  std::string Send() {
    Tap("sender/open");
    TapWhenReady("send_start/yes");
    if (Outcome() != "send_end") return "";
    const std::string code = Text("send_end/code");
    Dismiss();
    return code;
  }

  // Leaves the resulting window open, for the caller to confirm or dismiss.
  std::string Check(const std::string& code) {
    Tap("receiver/open");
    Wait(0.2f);
    Type("get_start/code", code);
    Tap("get_start/yes");
    return Outcome();
  }

  void Confirm() {
    // Holds until the window has gone and not for a fixed time, so the helper doesn't depend on
    // the length the button asks for.
    HoldUntil("get_ok/yes", [this] { return Hidden("get_ok"); });
  }

  // Twenty taps on the card's emblem open its hidden window. An error shown in that window stays
  // for the caller to dismiss.
  void Submit(const std::string& card, const std::string& window, const std::string& field,
              const std::string& text) {
    for (int i = 0; i < 20; ++i) Tap(card + "/emblem");
    Step();
    Type(window + "/" + field, text);
    Hold(window + "/go", 1.1f);
    WaitUntilGone(window + "/busy", kNetworkPatience);
  }

  template <class T>
  int Status(Task<T> request) {
    // -1 means that no answer has come yet. The wait below keeps this function, and with it the
    // variable the coroutine writes to, alive until there is one.
    int status = -1;
    StartDetached(NoteStatus(std::move(request), &status));
    WaitUntil([&] { return status >= 0; }, kNetworkPatience);
    return status;
  }
};

class TransferTest : public SceneTest {
 protected:
  // The fixture is made anew for each test, so each test has a server of its own and no codes or
  // counts carry over.
  CloudProcess server;
};

TEST_F(TransferTest, AGameMovesOnceAndOnlyTheNewestCodeWorks) {
  std::string oldCode;
  std::string code;
  {
    Device sender(server, kSenderMark);
    oldCode = sender.Send();
    // The second upload makes the first code worthless. Both cost a use, so 5 become 3.
    code = sender.Send();
    EXPECT_EQ(sender.Text("sender/left"), "Uses left: 3");
  }
  EXPECT_THAT(code, testing::MatchesRegex("[0-9a-fA-F]{10}"));

  Device receiver(server, kReceiverMark);
  EXPECT_EQ(receiver.Check(oldCode), "no_code");
  receiver.Dismiss();
  ASSERT_EQ(receiver.Check(code), "get_ok");
  // The old code cost a use as well as the new one: 20 less 2 is 18.
  EXPECT_EQ(Saves::saveDataGeneral->moveDataGetLeft, 18);
  EXPECT_EQ(receiver.Text("receiver/left"), "Uses left: 18");
  receiver.Hold("get_ok/yes", 1);
  EXPECT_TRUE(receiver.Shown("get_ok")) << "the game is replaced only after a long hold";
  receiver.Confirm();
  ASSERT_EQ(receiver.Outcome(), "get_end");

  receiver.Restart();
  EXPECT_EQ(Device::Mark(), kSenderMark);
  // The sender's count, which came over with the game. The receiver itself has sent nothing and
  // would show 5.
  EXPECT_EQ(Saves::saveDataGeneral->moveDataCreateLeft, 3);
  EXPECT_EQ(receiver.Check(code), "no_code");
}

TEST_F(TransferTest, AServerThatDiesAtAnyFileLeavesTheGameWholeAndTheCodeUsable) {
  const std::string code = Device(server, kSenderMark).Send();
  Device receiver(server, kReceiverMark);
  // A file takes two requests, and a request at least a frame.
  for (int file = 0; file < Saves::kClassCount; ++file) {
    ASSERT_EQ(receiver.Check(code), "get_ok");
    // Pressed and not yet released, so that the server can be killed a chosen number of frames
    // after the window closes.
    receiver.Press("get_ok/yes");
    receiver.WaitUntil([&] { return receiver.Hidden("get_ok"); });
    // Two frames for each earlier file: round 0 kills the server at once, round 3 after six
    // frames. Over all rounds the break wanders through the whole download.
    receiver.Step(2 * file);
    server.Kill();
    receiver.Release();
    EXPECT_EQ(receiver.Outcome(), "error");
    receiver.Dismiss();
    server.Start();
  }
  // The restart reads the disk, where nothing of the sender's may have arrived after all those
  // attempts.
  receiver.Restart();
  EXPECT_EQ(Device::Mark(), kReceiverMark);
  EXPECT_EQ(receiver.Check(code), "get_ok");
}

TEST_F(TransferTest, JunkInAnyFileChangesNothing) {
  Device device(server, kReceiverMark);
  // Upload calls the cloud directly, without the windows, so the device has to be signed in first.
  device.Status(CloudClient::SignIn());
  for (const SaveData* data : Saves::All()) {
    const std::string name(data->ClassName());
    IncomingGame::SaveFiles files = EncodeAll();
    // 64 bytes are four whole AES blocks, so the length alone doesn't give the junk away and the
    // content has to be checked.
    files[name] = std::string(64, 'x');
    std::string code;
    ASSERT_EQ(device.Status(Upload(files, &code)), 200);
    ASSERT_EQ(device.Check(code), "get_ok");
    device.Confirm();
    EXPECT_EQ(device.Outcome(), "error") << name;
    // The good files of the same upload don't excuse the bad one: nothing may be put in place
    // under this name.
    EXPECT_FALSE(Files::Exists(Saves::GetFileName(name)));
    device.Dismiss();
  }
  EXPECT_TRUE(GameManager::Entity().IsLive());
}

TEST_F(TransferTest, BeingKilledWhileTheFilesGoInNeverMixesTwoGames) {
  Device device(server, kSenderMark);
  const IncomingGame::SaveFiles files = EncodeAll();

  // Twenty staged files take three steps each; the cuts that matter come from the last of those on.
  bool cut = true;
  // Each round lets two more steps through before the disk fails. The loop ends with the first
  // round in which Install finishes without reaching a failing step.
  for (int lastStep = 55; cut; lastStep += 2) {
    // Puts the receiver's game back for this round and writes it to the disk. The files to install
    // were encoded earlier and still have the sender's mark.
    Saves::saveDataBag->CoinCount = Saves::saveDataStatistics->CriticalCount = kReceiverMark;
    GameManager::Entity().PauseGameSave();
    GameManager::Entity().GetNode().SetActive(false);
    int expected = kSenderMark;
    try {
      int step = 0;
      // Once the limit is passed every further step fails too, as it would for a process that is
      // gone. The assignment inside the return also tells the loop whether this round was cut. The
      // faults end with the try block, so the restart works on a sound disk.
      const FileFaults faults(
          [&](FileStep, const std::string&) { return cut = ++step > lastStep; });
      IncomingGame::Install(files);
    } catch (const FileError&) {
      // An exception from Install means that the old game stays. If it returns, the new game must
      // be there after the restart, even when its last steps failed and are left for the next
      // start.
      expected = kReceiverMark;
    }
    device.Restart();
    EXPECT_EQ(Device::Mark(), expected) << "cut after step " << lastStep;
  }
}

TEST_F(TransferTest, AFullDiskKeepsTheReceiversGameAndLeavesNothingBehind) {
  const std::string code = Device(server, kSenderMark).Send();
  Device receiver(server, kReceiverMark);
  ASSERT_EQ(receiver.Check(code), "get_ok");
  {
    // Only writing fails, and only for the statistics; other files can be written and anything can
    // still be removed, so the cleaning up has a chance to work.
    const FileFaults fullDisk([](FileStep step, const std::string& path) {
      return step == FileStep::Write && path.find("Statistics") != std::string::npos;
    });
    receiver.Confirm();
    EXPECT_EQ(receiver.Outcome(), "error");
  }
  // A name with a tilde belongs to a file that was staged but not yet put in place.
  for (const std::string& name : Files::List(*Saves::appPersistentDataPath)) {
    EXPECT_EQ(name.find('~'), std::string::npos) << name << " is left behind";
  }
  receiver.Restart();
  EXPECT_EQ(Device::Mark(), kReceiverMark);
  // The failed attempt must not have used up the code, so the same one works once there is room
  // again.
  ASSERT_EQ(receiver.Check(code), "get_ok") << "The code went before the game came";
  receiver.Confirm();
  EXPECT_EQ(receiver.Outcome(), "get_end");
  receiver.Restart();
  EXPECT_EQ(Device::Mark(), kSenderMark);
}

TEST_F(TransferTest, AnUploadRunsToItsEndWhateverThePlayerOpensMeanwhile) {
  std::string code;
  {
    Device sender(server, kSenderMark);
    sender.Tap("sender/open");
    sender.TapWhenReady("send_start/yes");
    // The code is bound, and the files are on their way.
    sender.WaitUntil([] { return Saves::saveDataGeneral->moveDataCreateLeft == 4; },
                     kNetworkPatience);
    // Frozen in the middle of the upload, so the taps that follow are sure to come while it runs.
    server.Freeze();
    sender.Tap("panel/busy/close");
    sender.Wait(0.3f);
    sender.Tap("receiver/open");
    sender.Wait(0.3f);
    // Opening the receiver's card brings back the running upload and not the window for a code, so
    // a download can't start beside it.
    EXPECT_TRUE(sender.Shown("panel/busy"));
    EXPECT_TRUE(sender.Hidden("get_start"));
    server.Thaw();
    ASSERT_EQ(sender.Outcome(), "send_end");
    code = sender.Text("send_end/code");
  }
  Device receiver(server, kReceiverMark);
  ASSERT_EQ(receiver.Check(code), "get_ok");
  receiver.Confirm();
  ASSERT_EQ(receiver.Outcome(), "get_end");
  receiver.Restart();
  EXPECT_EQ(Device::Mark(), kSenderMark);
}

TEST_F(TransferTest, ASecondMoveCutShortDoesNotMixWithAFirstThatWasLeftToTheNextStart) {
  Device device(server, kReceiverMark);
  GameManager::Entity().GetNode().SetActive(false);
  // Installs a game with the given mark while one kind of step fails for one file. The path is
  // compared by its beginning, so names that continue the given one are hit too.
  const auto install = [](int mark, FileStep failing, const std::string& file) {
    Saves::saveDataBag->CoinCount = Saves::saveDataStatistics->CriticalCount = mark;
    const FileFaults faults([&](FileStep step, const std::string& path) {
      return step == failing && path.starts_with(Saves::GetFileName(file));
    });
    IncomingGame::Install(EncodeAll());
  };
  // A failed rename doesn't throw: by then the whole game is staged, and the next start finishes
  // the move.
  install(kSenderMark, FileStep::Rename, "SaveDataBag");
  // This one fails while staging and throws. Its mark is 778, so it can be told from the first,
  // whose files must still be complete for the restart.
  EXPECT_THROW(install(kSenderMark + 1, FileStep::Write, "SaveDataStatistics~"), FileError);
  device.Restart();
  EXPECT_EQ(Device::Mark(), kSenderMark);
}

TEST_F(TransferTest, TheServerTakesNothingThatItsLimitsWouldNotCover) {
  Device device(server, kSenderMark);
  const std::string download = server.Url() + "/downloads/0";
  // Two ranges in one request ask for the whole file twice.
  EXPECT_EQ(device.Status(Http::Send({.url = download, .headers = {{"Range", "bytes=0-,0-"}}})),
            400);
  EXPECT_EQ(device.Status(Http::Send({.method = "PATCH", .url = download})), 400);
  EXPECT_EQ(device.Status(Http::PostForm(server.Url() + "/form", {{"password", "x"}})), 400);
  // A 502 comes from a proxy in front of the server, so the game treats it like a server that
  // can't be reached.
  EXPECT_TRUE(IsUnreachable(HttpError(HttpError::Kind::Status, "A proxy alone answered", 502)));
}

TEST(TransferErrorTextTest, APlayerReadsOnlyTheGamesOwnSentences) {
  // The chosen language is shared by the whole process, so English is set again at the end for the
  // tests that follow.
  Locale::Select(*Locale::Find("ja"));
  const std::string unreachable = Localize("MoveData", "Unreachable");
  const std::string generic = Localize("MoveData", "GenericError");
  const std::string full = Localize("MoveData", "ServerFull");
  // The sentence is held by reference to the strings above, which outlive the table.
  const struct {
    HttpError error;
    const std::string& shown;
  } cases[] = {
      {HttpError(HttpError::Kind::Connection, "Couldn't connect to server"), unreachable},
      {HttpError(HttpError::Kind::Status, "HTTP 503\nService Unavailable", 503), unreachable},
      {HttpError(HttpError::Kind::Status, "HTTP 500\nInternal Server Error", 500), generic},
      {HttpError(HttpError::Kind::Reading, "The reply is too large"), generic},
      {HttpError(HttpError::Kind::Status, "HTTP 507", 507), full},
  };
  for (const auto& [error, shown] : cases) EXPECT_EQ(DescribeTransferError(error), shown);
  // The text of a file error is meant for the log, so the player gets the general sentence. A
  // TransferFailure already has a sentence for the player and is shown unchanged.
  EXPECT_EQ(DescribeTransferError(FileError("No space left on device")), generic);
  EXPECT_EQ(DescribeTransferError(TransferFailure("救えない")), "救えない");
  // A wait of 90 seconds is 1.5 minutes and is shown rounded up to 2.
  EXPECT_THAT(DescribeTransferError(HttpError(HttpError::Kind::Status, "HTTP 429", 429, 90)),
              HasSubstr("2"));
  Locale::Select(Locale::English());
}

TEST_F(TransferTest, AnAbsentServerCostsNoUseAndAHangingOneHoldsNothingUp) {
  Device device(server, kSenderMark);
  for (int round = 0; round < 2; ++round) {
    server.Kill();
    EXPECT_EQ(device.Send(), "");
    EXPECT_THAT(device.Text("panel/error/message"), HasSubstr("can't be reached"));
    device.Dismiss();
    EXPECT_EQ(device.Check("0123456789"), "error");
    device.Dismiss();
    EXPECT_EQ(Saves::saveDataGeneral->moveDataGetLeft, 20);
    // The failed send costs nothing. The one at the end of each round succeeds and takes a use, so
    // the second round starts from 4.
    EXPECT_EQ(Saves::saveDataGeneral->moveDataCreateLeft, 5 - round);
    server.Start();
    EXPECT_NE(device.Send(), "");
  }

  // A frozen server accepts no work but doesn't refuse it either. Closing the busy window and
  // restarting must not wait for its answer.
  server.Freeze();
  device.Tap("sender/open");
  device.TapWhenReady("send_start/yes");
  device.Tap("panel/busy/close");
  device.Restart();
  EXPECT_EQ(Device::Mark(), kSenderMark);
}

TEST_F(TransferTest, AStrangerReadsNothingTakesNothingAndSoonRunsOutOfGuesses) {
  Device device(server, kSenderMark);
  const std::string code = device.Send();
  std::string owner;
  // A local struct gives the coroutine a place of its own. It takes the code by value, so the text
  // lives as long as the coroutine does.
  struct Peek {
    static Routine At(std::string code, std::string* owner) {
      *owner = (co_await CloudClient::LoadItems(code))["code"];
    }
  };
  device.Status(Peek::At(code, &owner));
  const auto call = [&](const char* name, CloudClient::Texts arguments) {
    return device.Status(CloudClient::CallFunction(name, std::move(arguments)));
  };
  const CloudClient::Texts wanted{{"targetPlayerID", owner}, {"saveDataName", "SaveDataBag"}};
  // As the owner the request is allowed, which shows that the later 403 is about who asks and not
  // about the arguments.
  EXPECT_EQ(call("GetDataDownloadUrlByPlayerID", wanted), 200);

  // An unknown token is refused with 401. Signing in afterwards gives the device a new identity,
  // so from here on it acts as another player.
  Preferences::SetString("CloudToken", "forged");
  EXPECT_EQ(device.Status(CloudClient::LoadItems(code)), 401);
  EXPECT_EQ(device.Status(CloudClient::SignIn()), 200);
  EXPECT_EQ(call("GetDataDownloadUrlByPlayerID", wanted), 403);
  EXPECT_EQ(call("DeleteRandomCode", {{"randomCode", code}}), 403);
  // A code already bound to one player can't be bound to a second.
  EXPECT_EQ(call("CombinePlayerIDAndRandomCode", {{"randomCode", code}}), 409);
  EXPECT_EQ(device.Status(CloudClient::SavePlayerFile("passwd", "x")), 400);
  EXPECT_EQ(device.Status(Http::Get(server.Url() + "/downloads/" + owner)), 404);
  EXPECT_EQ(device.Status(CloudClient::LoadItems(std::string(5000, 'a'))), 413);

  // The text is only looked up as a code, so the quote changes nothing and the request ends
  // normally.
  EXPECT_EQ(device.Status(CloudClient::LoadItems("' OR 1=1 --")), 200);
  // After these wrong codes even the right one gets 429, so the answer no longer tells whether a
  // guess was good.
  for (int i = 0; i < 20; ++i) device.Status(CloudClient::LoadItems(fmt::format("{:010}", i)));
  EXPECT_EQ(device.Status(CloudClient::LoadItems(code)), 429);
  EXPECT_EQ(device.Check(code), "error");
  EXPECT_THAT(device.Text("panel/error/message"),
              testing::ContainsRegex("Try again in [0-9]+ min"));
  // SQLite keeps recent writes in its write-ahead log until they are moved into the main file, so
  // both are searched. Neither the code nor the token may be found there as plain text.
  const std::string stored = Files::Read(server.Folder() + "/cloud.sqlite") +
                             Files::Read(server.Folder() + "/cloud.sqlite-wal");
  EXPECT_EQ(stored.find(code), std::string::npos);
  EXPECT_EQ(stored.find(Preferences::GetString("CloudToken")), std::string::npos);
}

TEST_F(TransferTest, ARestoreCodeSetsBothCountsBackOnce) {
  const std::string code = server.Operate({"add-restore-code"});
  const std::string spare = server.Operate({"add-restore-code"});
  Device device(server, kSenderMark);
  // Both counts are used up, and the restart rebuilds the cards from the saved zeros.
  Saves::saveDataGeneral->moveDataCreateLeft = Saves::saveDataGeneral->moveDataGetLeft = 0;
  device.Restart();
  SaveDataGeneral& general = *Saves::saveDataGeneral;
  const auto usable = [&](const char* card) {
    return device.Find<CustomButton>(std::string(card) + "/open").Interactable();
  };
  for (const char* card : {"sender", "receiver"}) {
    EXPECT_FALSE(usable(card)) << card;
    EXPECT_EQ(device.Text(std::string(card) + "/left"), "Uses left: 0");
  }

  device.Submit("receiver", "restore", "code", code);
  EXPECT_TRUE(device.Hidden("restore"));
  EXPECT_EQ(general.moveDataCreateLeft, 5);
  EXPECT_EQ(general.moveDataGetLeft, 20);
  EXPECT_TRUE(usable("sender") && usable("receiver"));
  EXPECT_EQ(device.Text("receiver/left"), "Uses left: 20");

  // The same code a second time is treated as one that doesn't exist.
  device.Submit("receiver", "restore", "code", code);
  EXPECT_EQ(device.Text("restore/error/message"), "Not Found Code");
  device.Tap("restore/error/dismiss");

  // One count is above its full value and one below, so both directions are seen: 9 falls to 5 and
  // 19 rises to 20. Adding would have given 14 and 39.
  general.moveDataCreateLeft = 9;
  general.moveDataGetLeft = 19;
  device.Submit("receiver", "restore", "code", spare);
  EXPECT_EQ(general.moveDataCreateLeft, 5) << "set, not added";
  EXPECT_EQ(general.moveDataGetLeft, 20);
}

TEST_F(TransferTest, TwentyQuickTapsOpenAHiddenWindowAndAPauseStartsTheCountAgain) {
  Device device(server, kSenderMark);
  const auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) device.Tap("receiver/emblem");
  };
  tap(19);
  // The pause starts the count again, or the second 19 taps would have passed 20 and opened the
  // window.
  device.Wait(1);
  tap(19);
  EXPECT_TRUE(device.Hidden("restore"));
  tap(1);
  EXPECT_TRUE(device.Shown("restore"));
}

TEST_F(TransferTest, TheFormNeedsItsPasswordAndItsTextsConvertBackToSaves) {
  // The plus, the space and the ampersand each have a meaning in form encoding, so the password
  // arrives whole only if it is escaped. The line break at the end isn't part of it.
  server.Operate({"set-form-password"}, "a+b &c\n");
  Device device(server, kSenderMark);
  // Kept because the last refusal below empties the address to provoke a failed connection.
  const std::string address = CloudClient::FormAddress();
  // Spaces are a password like any other, and a wrong one.
  const std::array<std::array<std::string, 3>, 3> refusals{{{address, "", "noCode"},
                                                            {address, " ", "Wrong password"},
                                                            {"", "a+b &c", "ConnectionFailed"}}};
  for (const auto& [url, password, message] : refusals) {
    CloudClient::FormAddress() = url;
    device.Submit("sender", "form", "password", password);
    EXPECT_EQ(device.Text("form/error/message"), message);
    device.Tap("form/error/dismiss");
  }
  CloudClient::FormAddress() = address;
  device.Submit("sender", "form", "password", "a+b &c");
  ASSERT_TRUE(device.Shown("form/complete"));

  const std::string folder = device.Host().DataPath() + "/player";
  const std::string forms = server.Folder() + "/forms";
  server.Operate({"export-forms", forms});
  // Copies the first exported form into a folder under the data path, where Convert looks it up by
  // its name.
  std::filesystem::copy(*std::filesystem::directory_iterator(forms), folder);
  SendSaveData::ConvertSendDataToBytes::Convert("player");
  // The converted saves go into a subfolder and load like any other save file.
  EXPECT_EQ(Saves::LoadFile<SaveDataBag>(folder + "/newData/SaveDataBag").CoinCount, kSenderMark);
  // A name that leads out of the data folder is refused.
  EXPECT_THROW(SendSaveData::ConvertSendDataToBytes::Convert("../player"), std::invalid_argument);
}

}  // namespace
}  // namespace game
