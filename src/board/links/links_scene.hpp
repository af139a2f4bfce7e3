#pragma once

namespace game {

class SubBoardMenuBase;
class subContentsExternalLink;

/// Adds the links page to `menu`.
subContentsExternalLink& BuildLinksPage(SubBoardMenuBase& menu);

}  // namespace game
