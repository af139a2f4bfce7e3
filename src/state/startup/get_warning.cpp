/*
 * Gathers failures from the log in a label and mirrors the beginning of its text to the
 * preferences, where the next launch moves it to the key of the previous one. Creation puts the
 * fallback counts into the label, moves the stored log on and only then subscribes to new entries.
 * Taps on the hidden area are measured against a time that OnUpdate advances, and enough quick
 * ones enable the label.
 */
#include "state/startup/get_warning.hpp"

#include <fmt/format.h>

#include "core/widgets/event_trigger_method.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/label.hpp"
#include "engine/text/utf8.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

namespace game {
namespace {

constexpr std::string_view kNoErrors = "nodata";
constexpr int kMaxStoredCharacters = 3000;
constexpr int kTapsToReveal = 20;
constexpr float kMaxTapGap = 1;

// Cuts between code points, so that no multi-byte character is split. What has been taken off the
// front of rest is the length to return: for "a", a two-byte character and "b" with a count of 2,
// rest keeps 1 of the 4 bytes and the first 3 come back. A shorter text comes back whole.
std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string_view NameOf(LogLevel failure) {
  if (failure == LogLevel::Error) return "Error";
  return failure == LogLevel::Assertion ? "Assert" : "Exception";
}

}  // namespace

std::string getWarning::GetSaveErrorKey(SaveErrorType errorType) {
  // Indexed by the enum's value, so the names must stand in its order: OnLoad is 1 and gives
  // SaveError_OnLoad. They are part of stored keys, and renaming one would cut it off from its
  // count.
  constexpr std::string_view kNames[] = {"BackUp", "OnLoad", "NoData"};
  return fmt::format("SaveError_{}", kNames[static_cast<int>(errorType)]);
}

int getWarning::GetSaveErrorValue(SaveErrorType errorType) {
  return Preferences::GetInt(GetSaveErrorKey(errorType));
}

void getWarning::AddSaveErrorCount(SaveErrorType errorType) {
  Preferences::SetInt(GetSaveErrorKey(errorType), GetSaveErrorValue(errorType) + 1);
}

void getWarning::OnCreate() {
  SetSaveErrorText();
  // Before subscribing, or an early error would replace the last launch's log.
  Preferences::SetString(PreErrorKey, Preferences::GetString(NowErrorKey));
  // Stays until the first failure replaces it, so a launch without failures hands this marker on
  // to the next.
  Preferences::SetString(NowErrorKey, kNoErrors);
  Log::Written.Subscribe(this, &getWarning::OnReceiveLog);
  EventTriggerMethod::SetEvent(*activeOb, PointerEventKind::Down,
                               Action([self = Ref<getWarning>(this)] { self->OnTap(); }));
}

void getWarning::OnFirstFrame() { StartRoutine(SaveAfterFirstFrame()); }

// A start makes nothing durable before the player sees its first frame.
Routine getWarning::SaveAfterFirstFrame() {
  co_await NextFrame();
  Preferences::Save();
}

void getWarning::OnUpdate() { timeElapsed_ += Clock::Delta(); }

void getWarning::SetSaveErrorText() {
  Append(fmt::format("backUp:{}::onLoad:{}::NoData:{}", GetSaveErrorValue(SaveErrorType::BackUp),
                     GetSaveErrorValue(SaveErrorType::OnLoad),
                     GetSaveErrorValue(SaveErrorType::NoData)));
}

void getWarning::OnReceiveLog(const LogEntry& entry) {
  if (!entry.IsFailure()) return;
  Append(fmt::format("\nlogText:{}LogType:{}stackTrace:", entry.message, NameOf(entry.level)));
  // The start of the text is kept, not its end: once the label holds 3000 characters, later
  // failures still show there but no longer change what is stored.
  Preferences::SetString(NowErrorKey, FirstCharacters(text->Text(), kMaxStoredCharacters));
  Preferences::Save();
}

void getWarning::Append(const std::string& more) { text->SetText(text->Text() + more); }

void getWarning::OnTap() {
  // After a gap of more than a second the count restarts at 1, not 0, because this tap is already
  // the first of a new series.
  clickCount_ = timeElapsed_ > kMaxTapGap ? 1 : clickCount_ + 1;
  timeElapsed_ = 0;
  if (clickCount_ < kTapsToReveal) return;
  clickCount_ = 0;
  text->SetEnabled(true);
}

}  // namespace game
