/*
 * Opens the server's pages in a browser the size of a phone and checks them with scripts that run
 * inside the page, so the tests judge the layout and text a reader would meet. The fixture gives
 * each test its own server and browser. A test opens a page, fills in or sends its form, and reads
 * the outcome from the page itself. Where storage matters, it then asks the server for its stored
 * messages and compares them with what the page claimed.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "browser.hpp"
#include "support/cloud_process.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kPhoneWidth = 360;
constexpr int kPhoneHeight = 740;
constexpr std::array kLanguages{"en", "ja"};
constexpr std::array kPages{"news", "feedback", "report", "privacy", "licenses"};

// What a reader would miss: a box that leaves the screen or cuts its text, a picture that did not
// load, a style sheet that did not apply, a link that leads nowhere.
constexpr auto kProblems = R"js((async () => {
  const width = document.documentElement.clientWidth;
  const problems = [];
  const name = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') +
                      ' "' + (e.textContent || '').trim().slice(0, 30) + '"';
  if (document.documentElement.scrollWidth > width) problems.push('the page scrolls sideways');
  if (getComputedStyle(document.body).backgroundImage === 'none') problems.push('no style');
  for (const e of document.body.querySelectorAll('*')) {
    const box = e.getBoundingClientRect();
    if (box.width === 0 && box.height === 0) continue;
    if (box.left < -0.5 || box.right > width + 0.5) problems.push(name(e) + ' leaves the screen');
    const scrolls = ['auto', 'scroll'].includes(getComputedStyle(e).overflowY);
    const field = ['INPUT', 'TEXTAREA'].includes(e.tagName);
    if (!field && e.scrollWidth > e.clientWidth + 1) problems.push(name(e) + ' is cut off');
    if (!field && !scrolls && getComputedStyle(e).overflowY !== 'visible' &&
        e.scrollHeight > e.clientHeight + 1) problems.push(name(e) + ' is cut off below');
    if (e.tagName === 'IMG' && !(e.complete && e.naturalWidth > 0)) problems.push(name(e) + ' is not drawn');
  }
  for (const a of document.querySelectorAll('a[href]')) {
    const target = new URL(a.href);
    if (target.hash && target.pathname === location.pathname) {
      if (!document.getElementById(target.hash.slice(1))) problems.push(a.href + ' has no anchor');
    } else if ((await fetch(a.href)).status !== 200) {
      problems.push(a.href + ' leads nowhere');
    }
  }
  return problems;
})())js";

// The dump of a JSON string brings its own quotes and escapes, so the result can stand as a
// literal in a script: say "hi" becomes "say \"hi\"", and a line break becomes \n rather than
// ending the literal.
std::string Quoted(const std::string& text) { return json(text).dump(); }

class PagesTest : public testing::Test {
 protected:
  PagesTest() { browser_.Evaluate("0"); }

  std::string Page(const std::string& language, const std::string& page) const {
    return server_.Url() + "/" + language + "/" + page;
  }

  /// Where the developer looks at the pages: a folder named by CLAYDELVER_PAGE_SHOTS.
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("CLAYDELVER_PAGE_SHOTS");
    // Without the variable no picture is taken at all. When it is set, the folder has to exist,
    // since ofstream creates the file but no directories.
    if (!folder) return;
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        << browser_.Screenshot();
  }

  /// Types into the form's message field and sends the form.
  void Send(const std::string& message) {
    // Unlike submit(), requestSubmit() runs the form's validation and its submit event, as a press
    // of the button does.
    browser_.EvaluateAndWait("document.getElementById('message').value = " + Quoted(message) +
                             "; document.querySelector('form').requestSubmit()");
  }

  // The double negation turns an element or null into true or false, which is what the conversion
  // from JSON to bool needs.
  bool SaysSent() { return browser_.Evaluate("!!document.getElementById('sent')"); }

  // The server's command prints one JSON object a line. No output gives an empty list, and a line
  // that is not JSON throws and so fails the test.
  std::vector<json> Stored() const {
    std::vector<json> messages;
    std::istringstream lines(server_.Operate({"messages"}));
    for (std::string line; std::getline(lines, line);) messages.push_back(json::parse(line));
    return messages;
  }

  // Declared before the browser, so the server is up first and, as members are destroyed in
  // reverse, goes last.
  CloudProcess server_;
  Browser browser_{kPhoneWidth, kPhoneHeight};
};

TEST_F(PagesTest, EveryPageInBothLanguagesFitsAPhoneAndItsLinksLeadSomewhere) {
  for (const std::string page : kPages) {
    std::vector<std::string> titles;
    for (const std::string language : kLanguages) {
      browser_.Open(Page(language, page));
      EXPECT_EQ(browser_.Evaluate("document.documentElement.lang"), language);
      // The script returns a list of sentences instead of a flag, so a failure prints every
      // problem found on the page.
      EXPECT_THAT(browser_.Evaluate(kProblems), IsEmpty()) << language << "/" << page;
      titles.push_back(browser_.Evaluate("document.querySelector('h1').textContent"));
      Shoot(language + "-" + page);
    }
    // Equal headings would mean that a page was left untranslated. The indexes follow the order of
    // kLanguages.
    EXPECT_NE(titles[0], titles[1]) << page;
  }
  browser_.Open(server_.Url());
  EXPECT_EQ(browser_.Evaluate("location.pathname"), "/en/news");
}

TEST_F(PagesTest, TheReportHoldsWhatTheGameFilledInAndIsStoredBeforeItSaysSent) {
  // As the game's report button writes it, in Japanese.
  browser_.Open(Page("ja", "report") +
                "?usp=pp_url&entry.1116410517=Android%20OS%2014&entry.994006947=M:Pixel%208::N:"
                "%E3%81%AF%E3%81%AB%E3%82%8F&entry.1358638883=1.0.0&entry.890803811=Japanese"
                "&entry.358108659=nodata&entry.1086117849=Error%3A%20a%20%26%20b%0A%3Cb%3E");
  // The field's name has a dot in it, so the selector has to quote it.
  EXPECT_EQ(browser_.Evaluate("document.querySelector('[name=\"entry.994006947\"]').value"),
            "M:Pixel 8::N:はにわ");
  // The address must be split into fields before it is decoded. Decoded first, the %26 would
  // become a separator and cut the value to "Error: a ". The tag has to arrive as text, not as
  // markup.
  EXPECT_EQ(browser_.Evaluate("document.querySelector('[name=\"entry.1086117849\"]').value"),
            "Error: a & b\n<b>");
  EXPECT_THAT(browser_.Evaluate(kProblems), IsEmpty());
  Shoot("ja-report-filled");

  Send("鍛冶屋を開いたら止まった");
  ASSERT_TRUE(SaysSent());
  Shoot("ja-report-sent");
  const std::vector<json> stored = Stored();
  // An assertion, not an expectation, because the lines below index the first message.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["form"], "report");
  EXPECT_EQ(stored[0]["language"], "ja");
  EXPECT_EQ(stored[0]["fields"]["message"], "鍛冶屋を開いたら止まった");
  EXPECT_EQ(stored[0]["fields"]["entry.1086117849"], "Error: a & b\n<b>");
}

TEST_F(PagesTest, FeedbackIsLimitedAndARefusalKeepsWhatWasTyped) {
  browser_.Open(Page("en", "feedback"));
  // Blanks alone are not an empty string, yet they must count as no message.
  Send("   ");
  EXPECT_FALSE(SaysSent());
  EXPECT_THAT(
      browser_.Evaluate("document.querySelector('.notice.bad').textContent").get<std::string>(),
      HasSubstr("Write a few words"));

  int sent = 0;
  // The first round cannot ask SaysSent(), because the page still shows the refusal of the blanks.
  // Later rounds go on only after a success, so the loop ends on the first refused page, which the
  // checks below read. Were five accepted, the round with i = 5 would be refused and sent would
  // stay 5.
  for (int i = 0; i < 20 && (i == 0 || SaysSent()); ++i) {
    browser_.Open(Page("en", "feedback"));
    Send("More ore kinds, please. " + std::to_string(i));
    sent += SaysSent() ? 1 : 0;
  }
  EXPECT_GT(sent, 0);
  // Reaching 20 would mean that no limit stopped the loop.
  EXPECT_LT(sent, 20);
  EXPECT_THAT(
      browser_.Evaluate("document.querySelector('.notice.bad').textContent").get<std::string>(),
      testing::ContainsRegex("Try again in [0-9]+ min"));
  EXPECT_THAT(browser_.Evaluate("document.getElementById('message').value").get<std::string>(),
              HasSubstr("More ore kinds, please."));
  EXPECT_THAT(browser_.Evaluate(kProblems), IsEmpty());
  Shoot("en-feedback-refused");
  // Neither the blanks nor the refused message may leave a record, so the store holds exactly the
  // accepted ones.
  EXPECT_EQ(std::ssize(Stored()), sent);
}

}  // namespace
}  // namespace game
