/*
 * Keeps one queue for each kind of notice and lets one notice run at a time. Queuing tries to
 * start at once; whileAnim_ blocks that while a notice runs, and EndPlayAnim clears it and looks
 * again, so the queues drain one by one.
 */
#include "tutorial/notices/screen_top_notice_manager.hpp"

#include "tutorial/notices/get_amulet_manager.hpp"

namespace game {
namespace {

template <class T>
T TakeFirst(std::deque<T>& queue) {
  // The queue must not be empty. The entry is gone before its notice starts, so it cannot be
  // played twice.
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void ScreenTopNoticeManager::SetAnimInList(NewDiscoveryManager::DiscoveryAnimInfo info) {
  discoveryAnimInfos_.push_back(info);
  CheckPlayAnim();
}

void ScreenTopNoticeManager::SetAnimInList(TutorialManager::TutorialAnimInfo info) {
  tutorialAnimInfos_.push_back(info);
  CheckPlayAnim();
}

void ScreenTopNoticeManager::SetAnimInList(GetOreTreeCaseManager::GetOreTreeCaseAnimInfo info) {
  getOreTreeCaseAnimInfos_.push_back(std::move(info));
  CheckPlayAnim();
}

void ScreenTopNoticeManager::SetAnimInList(AmuletPtr amuletInfo) {
  getAmuletAnimInfos_.push_back(std::move(amuletInfo));
  CheckPlayAnim();
}

void ScreenTopNoticeManager::CheckPlayAnim() {
  if (whileAnim_) return;
  // Set before the notice starts, because starting one may queue another.
  whileAnim_ = true;
  // The order of kinds is judged anew each time: a discovery queued during a tutorial goes before
  // the tutorials already waiting.
  if (!discoveryAnimInfos_.empty()) {
    NewDiscoveryManager::Entity().RealPlayDiscovery(TakeFirst(discoveryAnimInfos_));
  } else if (!tutorialAnimInfos_.empty()) {
    // False means that no window opened to end the notice, so it is ended here and the next is
    // tried.
    if (!TutorialManager::Entity().RealPlayTutorial(TakeFirst(tutorialAnimInfos_))) EndPlayAnim();
  } else if (!getOreTreeCaseAnimInfos_.empty()) {
    GetOreTreeCaseManager::Entity().RealPlayGetOreTreeCase(
        TakeFirst(getOreTreeCaseAnimInfos_).caseInfo);
  } else if (!getAmuletAnimInfos_.empty()) {
    GetAmuletManager::Entity().RealPlayGetAmulet(TakeFirst(getAmuletAnimInfos_));
  } else {
    whileAnim_ = false;
  }
}

void ScreenTopNoticeManager::EndPlayAnim() {
  whileAnim_ = false;
  CheckPlayAnim();
}

}  // namespace game
