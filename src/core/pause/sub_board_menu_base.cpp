/*
 * Moves a menu between its grid of buttons and a single open page. Opening a page hides the grid
 * and the shared title and makes the shared back button close the page; closing the page restores
 * them and gives the button back to the manager. Setup of the pages waits until the menu first
 * opens.
 */
#include "core/pause/sub_board_menu_base.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/pause/sub_board_menu_contents_base.hpp"
#include "core/pause/sub_board_menu_manager.hpp"

namespace game {
namespace {

constexpr int kLockCoverChild = 2;

}  // namespace

void SubBoardMenuBase::InitSet() {
  for (int i = 0; i < std::ssize(contentsButtons); ++i) {
    // Pairs by index, so buttons and pages must have been added in the same order.
    const Ref page = contetnsParent->Child(i).Require<SubBoardMenuContentsBase>();
    page->InitSet();
    contentsButtons[i]->OnClickListener.Subscribe(this, [this, page] { OpenSubContents(*page); });
  }
}

void SubBoardMenuBase::OpenMenu() {
  if (initSet_) InitSet();
  initSet_ = false;
  GetNode().SetActive(true);
}

void SubBoardMenuBase::CloseMenu() { GetNode().SetActive(false); }

void SubBoardMenuBase::OpenSubContents(SubBoardMenuContentsBase& page) {
  SubBoardMenuManager& manager = SubBoardMenuManager::Entity();
  manager.titleOb->SetActive(false);
  buttonParent->SetActive(false);
  manager.ChangeBackButtonAction([this] { CloseSubContents(); });
  subContents_ = page;
  page.OpenWindow();
}

void SubBoardMenuBase::CloseSubContents() {
  SubBoardMenuManager& manager = SubBoardMenuManager::Entity();
  manager.titleOb->SetActive(true);
  buttonParent->SetActive(true);
  manager.RevertBackButtonAction();
  if (subContents_) subContents_->CloseWindow();
  subContents_ = nullptr;
}

void SubBoardMenuBase::SetButtonUsable(CustomButton& button, bool usable) {
  button.SetInteractable(usable);
  button.GetNode().Child(kLockCoverChild).SetActive(!usable);
}

void SubBoardMenuBase::SwitchSubContents() {
  Node& title = GetNode().Parent()->Child(0);
  title.SetActive(!title.IsActive());
  buttonParent->SetActive(!buttonParent->IsActive());
  // On the way back to the buttons, whichever page was left showing is hidden as well.
  if (!buttonParent->IsActive()) return;
  for (Node* page : contetnsParent->Children()) page->SetActive(false);
}

}  // namespace game
