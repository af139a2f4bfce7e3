#pragma once

#include <vector>

#include "player/enchants/enchant_effect.hpp"
#include "player/stats/equip_info.hpp"

namespace game {

/// An effect that listens to events of the run only while its set is the current one.
class ListeningEffect : public EnchantEffect {
 public:
  void Equippedd() override {
    EnchantEffect::Equippedd();
    StopListening();
    StartListening();
  }
  void Unequipped() override {
    EnchantEffect::Unequipped();
    StopListening();
  }

 protected:
  /// Calls `Listen` for each of the effect's events.
  virtual void StartListening() = 0;

  template <class... Args, class Handler>
  void Listen(StaticEvent<Args...>& event, Handler handler) {
    event.Subscribe(this, std::move(handler));
    events_.push_back(&event);
  }

 private:
  void StopListening() {
    for (EventBase* event : events_) event->Unsubscribe(this);
    events_.clear();
  }

  std::vector<EventBase*> events_;
};

/// The numbers of a set that a bonus raises.
enum class Boost { Dig, Move, BothSpeeds, CriticalChance };

/// Adds `amount` to them, or takes it back.
inline void ApplyBoost(equipInfo& set, Boost boost, int amount, bool active) {
  if (!active) amount = -amount;
  if (boost == Boost::Dig || boost == Boost::BothSpeeds) set.SpeedDig += amount;
  if (boost == Boost::Move || boost == Boost::BothSpeeds) set.SpeedMove += amount;
  if (boost == Boost::CriticalChance) set.CriticalPer += amount;
}

/// Gives `Base` a timed bonus of the enchant's blessed value.
template <class Base, Boost kBoost>
class TimedBoost : public Base {
 protected:
  void TimeLimitEffect(bool active) override {
    // A blessing may gain a level while the bonus runs; what was given is what is taken back.
    if (active) amount_ = this->BlessedValue();
    ApplyBoost(*this->targetEquipInfo, kBoost, amount_, active);
  }

 private:
  int amount_ = 0;
};

/// A bonus of the enchant's blessed value that is on while a gauge is at most half full. It follows
/// the gauge whether or not its set is the current one.
class HalfGaugeEffect : public EnchantEffect {
 protected:
  explicit HalfGaugeEffect(Boost boost) : boost_(boost) {}

  void Follow(StaticEvent<int, int>& gauge) {
    gauge.Subscribe(
        this, [this](int current, int max) { SetEffectActive(max > 0 && current <= max / 2); });
  }
  void SetEffectActive(bool active) {
    if (active == effectActive) return;
    effectActive = active;
    AnnounceSwitch(active);
    if (active) amount_ = BlessedValue();
    ApplyBoost(*targetEquipInfo, boost_, amount_, active);
  }

  bool effectActive = false;

 private:
  Boost boost_;
  int amount_ = 0;
};

}  // namespace game
