#pragma once

#include <string_view>
#include <vector>

namespace cloud {

/// The words of the support pages in one language. Paragraphs are HTML that holds no outside text.
struct PageTexts {
  std::string_view code;
  std::string_view languageName;
  std::string_view gameName;
  std::string_view news, feedback, report, privacy, licenses;

  std::vector<std::string_view> newsPosts;

  std::string_view feedbackIntro, feedbackMessage, feedbackSend, feedbackSent;
  std::string_view reportIntro, reportDetails, reportDetailsHint, reportSentWith, reportSystem,
      reportDevice, reportVersion, reportLanguage, reportPreviousErrors, reportErrors, reportSend,
      reportSent;
  std::string_view emptyMessage, tooMany, full, notStored, again;

  std::vector<std::string_view> privacyParagraphs;

  std::string_view licensesIntro, licenseOf, licenseTexts, inGame, inServer, listSeparator,
      publicDomain;
};

/// English first; a page names its language by code.
const std::vector<PageTexts>& AllPageTexts();

}  // namespace cloud
