/*
 * Answers requests for the support pages in each language and takes in the feedback and report
 * forms. Get handles redirects, the style sheet and images, then ParsePath splits the path into a
 * language and a page, Content builds the inner HTML and Layout puts the frame around it. Post
 * parses the path the same way, checks the fields and hands them to the store as one JSON text; on
 * a refusal it shows the form again, still filled in. Form values and the query pass through
 * Escape before they enter HTML, while paragraphs from PageTexts go in as they are.
 */
#include "pages.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "form_text.hpp"
#include "page_files.hpp"
#include "page_texts.hpp"
#include "store.hpp"

namespace cloud {
namespace {

using nlohmann::json;
using Fields = std::map<std::string, std::string>;

// BodyLimit gives these for a whole body in bytes, 65,536 and 16,384. They are apart from the
// limits on single fields, which FitsForm applies after decoding.
constexpr size_t kLargestReport = 64 << 10;
constexpr size_t kLargestFeedback = 16 << 10;
// A browser counts a field's length in UTF-16 units, of which none takes more than 3 bytes.
constexpr size_t kBytesPerUnit = 3;
// Goes into the form as maxlength and into FitsForm, so the browser and the server work from the
// same number.
constexpr int kMessageUnits = 2000;
// Counted in bytes, and a heading must be shorter than this, so 59 at most.
constexpr size_t kLongestHeading = 60;

constexpr auto kPagePolicy =
    "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; base-uri 'none'; "
    "frame-ancestors 'none'";

// A new value needs a row in kPages and a case in Content. BodyLimit gives it 0, which means that
// it takes no form, unless it gets a case there too.
enum class Page { News, Feedback, Report, Privacy, Licenses };

// The title is a pointer to a member, so one constant table serves all languages:
// texts.*page.title picks the wording when a page is built.
struct PageName {
  Page page;
  std::string_view path;
  std::string_view PageTexts::* title;
  std::string_view icon;
};

// The order here is the order of the links in the navigation. The path is the last part of the
// address, the target of relative links, and the form name kept with a message.
constexpr PageName kPages[] = {
    {Page::News, "news", &PageTexts::news, "flag"},
    {Page::Feedback, "feedback", &PageTexts::feedback, "edit"},
    {Page::Report, "report", &PageTexts::report, "mail"},
    {Page::Privacy, "privacy", &PageTexts::privacy, "lock"},
    {Page::Licenses, "licenses", &PageTexts::licenses, "document"},
};

/// A field of the error report, under the key that the game fills in.
struct ReportField {
  // Also the name of the input in the HTML. FitsForm refuses a key that is not in the table, so a
  // form sent with a dropped key fails as a whole.
  std::string_view key;
  std::string_view PageTexts::* label;
  // The limit in UTF-16 units: 200 becomes maxlength 200 in the browser and 600 bytes in FitsForm.
  int units;
  // Chooses a text area, which keeps line breaks, over a one-line input.
  bool log;
};

constexpr ReportField kReportFields[] = {
    {"entry.1116410517", &PageTexts::reportSystem, 200, false},
    {"entry.994006947", &PageTexts::reportDevice, 300, false},
    {"entry.1358638883", &PageTexts::reportVersion, 100, false},
    {"entry.890803811", &PageTexts::reportLanguage, 100, false},
    {"entry.358108659", &PageTexts::reportPreviousErrors, 4000, true},
    {"entry.1086117849", &PageTexts::reportErrors, 4000, true},
};

// Both forms write this name into their HTML by hand, so a change here has to be made there too.
constexpr auto kMessageKey = "message";

struct ThirdParty {
  std::string_view name;
  std::string_view who;
  bool inGame;
  bool inServer;
  // Serves as label, as anchor on the page and as file name: "MIT" is read from "MIT.txt". Empty
  // means public domain, with no text to show.
  std::string_view license;
};

// What the game and the server link or ship, with the file of each license's text.
constexpr ThirdParty kThirdParties[] = {
    {"SDL", "Copyright (C) 1997-2022 Sam Lantinga", true, false, "Zlib"},
    {"libpng", "Copyright (c) 1995-2022 The PNG Reference Library Authors", true, false, "libpng"},
    {"zlib", "Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler", true, false, "Zlib"},
    {"Zstandard", "Copyright (c) Meta Platforms, Inc. and affiliates", true, false, "BSD-3-Clause"},
    {"FreeType", "Copyright (C) 1996-2022 David Turner, Robert Wilhelm and Werner Lemberg", true,
     false, "FTL"},
    {"libunibreak", "Copyright (C) 2008-2019 Wu Yongwei, Tom Hacohen and others", true, false,
     "Zlib"},
    {"libogg, libvorbis", "Copyright (c) 1994-2020 Xiph.Org Foundation", true, false,
     "BSD-3-Clause"},
    {"Box2D", "Copyright (c) 2006-2020 Erin Catto", true, false, "MIT"},
    {"curl", "Copyright (c) 1996-2022 Daniel Stenberg and many contributors", true, false, "curl"},
    {"OpenSSL", "Copyright (c) 1998-2023 The OpenSSL Project Authors", true, true, "Apache-2.0"},
    {"{fmt}", "Copyright (c) 2012-present Victor Zverovich", true, true, "MIT"},
    {"GLM", "Copyright (c) 2005-2020 G-Truc Creation", true, false, "MIT"},
    {"JSON for Modern C++", "Copyright (c) 2013-2022 Niels Lohmann", true, true, "MIT"},
    {"simdjson", "Copyright 2019-2020 Daniel Lemire and Geoff Langdale", true, false, "Apache-2.0"},
    {"RocknRoll One", "Copyright 2020 The RocknRoll Project Authors", true, false, "OFL-1.1"},
    {"M PLUS 1", "Copyright 2021 The M+ FONTS Project Authors", true, false, "OFL-1.1"},
    {"MuseScore General soundfont",
     "Copyright (c) 2018-2021 S. Christian Collins; Fluid (R3) Copyright (c) 2000-2002, 2008, "
     "2012 Frank Wen, Michael Cowgill and others",
     true, false, "MIT"},
    {"Boost", "Copyright Boost project contributors", false, true, "BSL-1.0"},
    {"libpq",
     "Portions Copyright (c) 1996-2022 PostgreSQL Global Development Group; Portions Copyright "
     "(c) 1994 The Regents of the University of California",
     false, true, "PostgreSQL"},
    {"SQLite", "D. Richard Hipp and others, dedicated to the public domain", false, true, ""},
};

// Works in one pass, so the ampersand of an entity just written is not escaped again. Both kinds
// of quote are covered because results also land in attribute values. Callers must hand over plain
// text, as text escaped twice would show its entities to the reader.
std::string Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : text) {
    switch (letter) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += letter;
    }
  }
  return escaped;
}

// The match is exact, case included. The pointer leads into the constant table, and Layout
// compares it by address to mark the current page.
const PageName* FindPage(std::string_view name) {
  const auto found = std::ranges::find(kPages, name, &PageName::path);
  return found == std::end(kPages) ? nullptr : &*found;
}

// The pointer leads into the list of AllPageTexts and is compared by address in Layout, so pass
// that entry on and not a copy of it.
const PageTexts* FindLanguage(std::string_view code) {
  const auto& all = AllPageTexts();
  const auto found = std::ranges::find(all, code, &PageTexts::code);
  return found == all.end() ? nullptr : &*found;
}

/// `/en/news` and the like.
std::optional<std::pair<const PageTexts*, const PageName*>> ParsePath(std::string_view path) {
  // For "/en/news" the code is "en" and the page "news", so a language code must have exactly two
  // characters. The length is tested first to keep path[3] and substr(4) in range; "/en/" passes
  // this line, but its empty name matches no page.
  if (path.size() < 4 || path[0] != '/' || path[3] != '/') return std::nullopt;
  const PageTexts* texts = FindLanguage(path.substr(1, 2));
  const PageName* page = FindPage(path.substr(4));
  if (!texts || !page) return std::nullopt;
  return std::pair{texts, page};
}

// The report's address carries what the game filled in, and pages can repeat what a visitor typed.
// Hence no-referrer, which keeps the address out of further requests, and no-store, which keeps
// the page out of caches.
HttpResponse Html(int status, std::string body) {
  return {.status = status,
          .contentType = "text/html; charset=utf-8",
          .body = std::move(body),
          .headers = {{"Content-Security-Policy", kPagePolicy},
                      {"X-Content-Type-Options", "nosniff"},
                      {"Referrer-Policy", "no-referrer"},
                      {"Cache-Control", "no-store"}}};
}

// The name is a key in a table and is not opened as a path. Browsers may keep the file for an
// hour, so a changed style sheet or picture can show up that much later.
std::optional<HttpResponse> File(std::string_view name, std::string_view type) {
  const auto& files = PageFiles();
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return HttpResponse{.contentType = std::string(type),
                      .body = std::string(found->second),
                      .headers = {{"Content-Security-Policy", kPagePolicy},
                                  {"X-Content-Type-Options", "nosniff"},
                                  {"Cache-Control", "max-age=3600"}}};
}

/// The frame of every page. `query` goes with the link to the other language, so that a report
/// keeps what the game filled in.
std::string Layout(const PageTexts& texts, const PageName& page, std::string_view query,
                   std::string_view content) {
  std::string languages;
  for (const PageTexts& other : AllPageTexts()) {
    if (&other == &texts) {
      languages += fmt::format("<span>{}</span>", other.languageName);
    } else {
      // From /en/report this gives "../ja/report?" and the query. The query stays URL-encoded as
      // it came; Escape only fits it for the attribute, and the browser undoes that.
      const std::string target =
          fmt::format("../{}/{}{}{}", other.code, page.path, query.empty() ? "" : "?", query);
      languages += fmt::format(R"(<a href="{}" lang="{}" hreflang="{}">{}</a>)", Escape(target),
                               other.code, other.code, other.languageName);
    }
  }
  std::string links;
  // Links are relative to a page two levels deep: on /en/news, "feedback" leads to /en/feedback
  // and "../art/" to /art/. A page at another depth would break them.
  for (const PageName& each : kPages) {
    links +=
        fmt::format(R"(<a href="{}"{}><img src="../art/{}.svg" alt="">{}</a>)", each.path,
                    &each == &page ? R"( aria-current="page")" : "", each.icon, texts.*each.title);
  }
  // The content goes in as it is, so whoever builds it must have escaped any outside text.
  return fmt::format(
      R"(<!doctype html>
<html lang="{0}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{1} · {5}</title>
<link rel="stylesheet" href="../look.css">
<link rel="icon" href="../art/icon.svg">
</head>
<body>
<header class="bar"><img class="icon" src="../art/icon.svg" alt=""><span class="name">{5}</span><div class="languages">{2}</div></header>
<nav>{3}</nav>
<main><section class="card"><h1>{1}</h1>
{4}
</section></main>
<footer>{5}</footer>
</body>
</html>
)",
      texts.code, texts.*page.title, languages, links, content, texts.gameName);
}

// Only the text is escaped; the kind becomes a CSS class and must be a fixed word.
std::string Notice(std::string_view kind, std::string_view text) {
  return fmt::format(R"(<p class="notice {}" role="status">{}</p>)", kind, Escape(text));
}

// The link leads by its relative path back to the same form, now empty and in the same language.
std::string SentNotice(const PageTexts& texts, const PageName& page, std::string_view text) {
  return fmt::format(
      R"(<div class="notice good" role="status"><img src="../art/check.svg" alt=""><span id="sent">{}</span></div>
<p><a href="{}">{}</a></p>)",
      Escape(text), page.path, texts.again);
}

// The notice is finished HTML or empty. Values are empty on a first visit and hold the sent fields
// after a refusal, so the visitor need not type the message again.
std::string FeedbackForm(const PageTexts& texts, const Fields& values, std::string_view notice) {
  const auto found = values.find(kMessageKey);
  return fmt::format(
      R"({}<p>{}</p>
<form method="post" action="feedback">
<label for="message">{}</label>
<textarea id="message" name="message" maxlength="{}" required>{}</textarea>
<button type="submit">{}</button>
</form>)",
      notice, texts.feedbackIntro, texts.feedbackMessage, kMessageUnits,
      Escape(found == values.end() ? "" : found->second), texts.feedbackSend);
}

// Get passes the values from the game's link, Post those just sent. Keys that the form does not
// know are left out here without an error.
std::string ReportForm(const PageTexts& texts, const Fields& values, std::string_view notice) {
  const auto value = [&](std::string_view key) {
    const auto found = values.find(std::string(key));
    return Escape(found == values.end() ? "" : found->second);
  };
  std::string details;
  for (const ReportField& field : kReportFields) {
    // "entry.994006947" becomes "f994006947", an id without a dot that starts with a letter. A key
    // with no dot would be used whole, since npos + 1 wraps around to 0.
    const std::string id = "f" + std::string(field.key.substr(field.key.find('.') + 1));
    details +=
        field.log
            ? fmt::format(
                  R"(<label for="{0}">{1}</label><textarea class="log" id="{0}" name="{2}" maxlength="{3}">{4}</textarea>)",
                  id, texts.*field.label, field.key, field.units, value(field.key))
            : fmt::format(
                  R"(<label for="{0}">{1}</label><input id="{0}" name="{2}" maxlength="{3}" value="{4}">)",
                  id, texts.*field.label, field.key, field.units, value(field.key));
    details += '\n';
  }
  return fmt::format(
      R"({}<p>{}</p>
<form method="post" action="report">
<label for="message">{}<span class="hint">{}</span></label>
<textarea id="message" name="message" maxlength="{}" required>{}</textarea>
<details open><summary>{}</summary>
{}</details>
<button type="submit">{}</button>
</form>)",
      notice, texts.reportIntro, texts.reportDetails, texts.reportDetailsHint, kMessageUnits,
      value(kMessageKey), texts.reportSentWith, details, texts.reportSend);
}

std::string NewsContent(const PageTexts& texts) {
  std::string posts;
  for (const std::string_view post : texts.newsPosts) {
    posts += fmt::format("<article class=\"post\">{}</article>\n", post);
  }
  return posts;
}

std::string PrivacyContent(const PageTexts& texts) {
  std::string paragraphs;
  for (const std::string_view paragraph : texts.privacyParagraphs) {
    paragraphs += std::string(paragraph) + "\n";
  }
  return paragraphs;
}

/// A text wrapped at a fixed width, as paragraphs that a narrow screen can wrap anew.
std::string Paragraphs(std::string_view text) {
  std::string html;
  std::string paragraph;
  // Does nothing for an empty paragraph, so several blank lines in a row leave no empty paragraphs
  // behind.
  const auto end = [&] {
    if (!paragraph.empty()) html += "<p>" + Escape(paragraph) + "</p>";
    paragraph.clear();
  };
  while (!text.empty()) {
    // The last line may lack a line break; find then gives npos and the minimum makes it the rest
    // of the text. The minimum two lines below likewise keeps remove_prefix within the text.
    const size_t stop = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, stop);
    text.remove_prefix(std::min(stop + 1, text.size()));
    const size_t start = line.find_first_not_of(" \t\f");
    if (start == std::string_view::npos) {
      end();
      continue;
    }
    // The line has a visible character by now, so the search from the end finds one too. For "  ab
    // " start is 2 and the last is 3, which gives length 2.
    line = line.substr(start, line.find_last_not_of(" \t\f") + 1 - start);
    // A short line in capitals that starts a paragraph is a heading of its own; one that ends a
    // paragraph, such as "SOFTWARE.", is not.
    const bool heading = paragraph.empty() && line.size() < kLongestHeading &&
                         std::ranges::none_of(line, [](char c) { return c >= 'a' && c <= 'z'; });
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += line;
    // Closing at once keeps the next line from being joined to the heading. The test looks only
    // for a to z, so a short line of digits or signs counts as a heading as well.
    if (heading) end();
  }
  // A text need not end in a blank line, so the last paragraph may still be open.
  end();
  return html;
}

std::string LicensesContent(const PageTexts& texts) {
  std::string content = fmt::format("<p>{}</p>\n", texts.licensesIntro);
  std::vector<std::string_view> used;
  for (const ThirdParty& work : kThirdParties) {
    // OpenSSL gets both words with the separator between them, Boost only the server's.
    std::string where(work.inGame ? texts.inGame : "");
    if (work.inServer)
      where += std::string(work.inGame ? texts.listSeparator : "") + std::string(texts.inServer);
    content += fmt::format(
        R"(<div class="licence"><h2>{}</h2><div class="who">{}</div><div class="who">{}: {}</div><div>{}</div></div>)",
        Escape(work.name), Escape(work.who), texts.licenseOf, where,
        work.license.empty() ? std::string(texts.publicDomain)
                             : fmt::format(R"(<a href="#{0}">{0}</a>)", work.license));
    content += '\n';
    // Works share licenses, as SDL and zlib do, so each text is listed once, in the order of first
    // use.
    if (!work.license.empty() && std::ranges::find(used, work.license) == used.end()) {
      used.push_back(work.license);
    }
  }
  content += fmt::format("<h2>{}</h2>\n", texts.licenseTexts);
  for (const std::string_view license : used) {
    const auto& files = PageFiles();
    // If the file is missing, the heading stays with an empty text under it, so links to it still
    // lead somewhere.
    const auto text = files.find(std::string(license) + ".txt");
    content += fmt::format(R"(<h2 id="{}">{}</h2><div class="text">{}</div>)", license, license,
                           Paragraphs(text == files.end() ? "" : text->second));
    content += '\n';
  }
  return content;
}

std::string Content(const PageTexts& texts, const PageName& page, const Fields& values) {
  switch (page.page) {
    case Page::News:
      return NewsContent(texts);
    case Page::Feedback:
      return FeedbackForm(texts, values, "");
    case Page::Report:
      return ReportForm(texts, values, "");
    case Page::Privacy:
      return PrivacyContent(texts);
    case Page::Licenses:
      return LicensesContent(texts);
  }
  // Not reached while each value of Page has a case above.
  return "";
}

/// Whether every field is one that the form has, and no longer than it allows.
bool FitsForm(const PageName& page, const Fields& fields) {
  for (const auto& [key, value] : fields) {
    // Zero stands for an unknown key. The message is allowed in both forms, the other keys only in
    // the report; a field that is absent is not an error here.
    int units = key == kMessageKey ? kMessageUnits : 0;
    if (page.page == Page::Report) {
      const auto found = std::ranges::find(kReportFields, key, &ReportField::key);
      if (found != std::end(kReportFields)) units = found->units;
    }
    // The bound is looser than the browser's: 2000 units allow 6000 bytes, so 6000 plain letters
    // pass. It never refuses valid UTF-8 that kept to maxlength.
    if (units == 0 || value.size() > units * kBytesPerUnit) return false;
  }
  return true;
}

}  // namespace

size_t Pages::BodyLimit(std::string_view path) {
  const auto parsed = ParsePath(path);
  if (!parsed) return 0;
  switch (parsed->second->page) {
    case Page::Report:
      return kLargestReport;
    case Page::Feedback:
      return kLargestFeedback;
    default:
      return 0;
  }
}

std::optional<HttpResponse> Pages::Get(const HttpRequest& request) const {
  const std::string_view path = request.Path();
  if (path == "/" || path == "/en" || path == "/en/") {
    // From /en/ the bare "news" resolves to /en/news. From / or /en it would resolve to /news, so
    // those get the full path.
    return HttpResponse{.status = 303,
                        .contentType = "text/plain",
                        .headers = {{"Location", path == "/en/" ? "news" : "/en/news"}}};
  }
  if (path == "/look.css") return File("look.css", "text/css; charset=utf-8");
  // The ending matters because the same table holds the license texts, which must not go out as
  // images.
  if (path.starts_with("/art/") && path.ends_with(".svg")) {
    return File(path.substr(5), "image/svg+xml");
  }
  const auto parsed = ParsePath(path);
  if (!parsed) return std::nullopt;
  const auto [texts, page] = *parsed;
  // Other pages ignore their query, and it is not carried into their language links either.
  const Fields values = page->page == Page::Report ? ParseFormText(request.Query()) : Fields{};
  return Html(200, Layout(*texts, *page, page->page == Page::Report ? request.Query() : "",
                          Content(*texts, *page, values)));
}

std::optional<HttpResponse> Pages::Post(const HttpRequest& request) {
  const auto parsed = ParsePath(request.Path());
  // A limit of 0 marks a page without a form, so posting to the news is answered like an unknown
  // path.
  if (!parsed || BodyLimit(request.Path()) == 0) return std::nullopt;
  const auto [texts, page] = *parsed;
  Fields fields = ParseFormText(request.body);
  // A browser sends a text area's line breaks as CR LF; the game's logs have LF alone.
  for (auto& [key, value] : fields) {
    // Erasing one character at the find drops the CR and leaves the LF. This comes before the size
    // check and the storing, so both see the same text.
    for (size_t at = 0; (at = value.find("\r\n", at)) != std::string::npos;) value.erase(at, 1);
  }
  // Shows the form with the fields as sent and the reason above it. It reads fields by reference,
  // so line breaks are already normalized.
  const auto refuse = [&](int status, std::string_view text, const HeaderList& headers = {}) {
    const std::string notice = Notice("bad", text);
    HttpResponse response =
        Html(status, Layout(*texts, *page, "",
                            page->page == Page::Report ? ReportForm(*texts, fields, notice)
                                                       : FeedbackForm(*texts, fields, notice)));
    response.headers.insert(response.headers.end(), headers.begin(), headers.end());
    return response;
  };

  const auto message = fields.find(kMessageKey);
  // The browser's required attribute lets a message of blanks through, so that is caught here, for
  // both forms.
  if (message == fields.end() ||
      message->second.find_first_not_of(" \t\r\n") == std::string::npos) {
    return refuse(400, texts->emptyMessage);
  }
  if (!FitsForm(*page, fields)) return refuse(413, texts->notStored);

  // Each inner pair starts with a string, which makes the JSON library build an object and not an
  // array.
  const json kept{{"form", page->path}, {"language", texts->code}, {"fields", fields}};
  try {
    // Form input may hold bytes that are not UTF-8, on which dump would throw by default; replace
    // puts U+FFFD in their place.
    store_.KeepMessage(request.address, kept.dump(-1, ' ', false, json::error_handler_t::replace));
  } catch (const Refusal& refusal) {
    if (refusal.status != 429) return refuse(refusal.status, texts->full);
    // Seconds rounded up to minutes: 60 gives 1, 61 gives 2, and 0 is raised to 1.
    const int64_t minutes = std::max<int64_t>(1, (refusal.retryAfter + 59) / 60);
    // The wording is chosen at run time, so the compiler cannot check it. Each language's tooMany
    // must be a valid format string for one number, as an error thrown here would not reach the
    // handler below.
    return refuse(429, fmt::format(fmt::runtime(texts->tooMany), minutes),
                  {{"Retry-After", std::to_string(std::max<int64_t>(refusal.retryAfter, 1))}});
  } catch (const std::exception& error) {
    // The cause goes to the log only; the visitor gets a general text.
    std::cerr << "error: " << error.what() << std::endl;
    return refuse(500, texts->notStored);
  }
  const std::string_view sent =
      page->page == Page::Report ? texts->reportSent : texts->feedbackSent;
  return Html(200, Layout(*texts, *page, "", SentNotice(*texts, *page, sent)));
}

}  // namespace cloud
