/*
 * Holds the wording of the support pages in English and Japanese, one PageTexts entry per
 * language. The table is built on the first call and then shared by all callers, so nothing is
 * read from disk and a change of wording needs a new build. News posts and privacy paragraphs are
 * pieces of HTML with their own tags, while the other fields are plain words without markup. Both
 * entries fill the same fields and hold equally many posts and paragraphs, in the same order.
 */
#include "page_texts.hpp"

namespace cloud {

// Designated initializers must follow the order in which PageTexts declares its fields, so a new
// field goes to the same place in each entry. Neighbouring literals are joined with nothing
// between them: English lines end in a space where a word follows, and Japanese ones need none. A
// comma starts the next list element, so a lost comma would silently merge two paragraphs. Limits
// such as 5 sends, 20 checks and 30 days are typed into the sentences, so changing one means
// editing both languages.
const std::vector<PageTexts>& AllPageTexts() {
  static const std::vector<PageTexts> texts{
      {
          .code = "en",
          .languageName = "English",
          .gameName = "Claydelver",
          .news = "News",
          .feedback = "Feedback",
          .report = "Report a problem",
          .privacy = "Privacy",
          .licenses = "Licenses",
          .newsPosts =
              {
                  "<h2>Version 1.0: start digging</h2>"
                  "<p>A clay figure digs 999 rows down, hauls ore home and forges better gimlos "
                  "at the smith. Deeper down wait ruins, amulets, companions and the ore tree. "
                  "Everything saves by itself whenever you come back to the surface.</p>",
                  "<h2>Moving to a new phone</h2>"
                  "<p>In the pause menu, open Help &amp; data, then Move your game. Choose Send "
                  "save on "
                  "the old phone to get a 10-character code, and type it in under Receive save on "
                  "the new one. Capitals matter, and a code works only once. Each save can send 5 "
                  "times "
                  "and check 20 codes.</p>",
                  "<h2>Tell us what you think</h2>"
                  "<p>Ideas, praise and complaints all help. Write to us on the "
                  "<a href=\"feedback\">feedback page</a>. If something went wrong, use "
                  "Report a problem in the game: it fills in your device and the error log "
                  "for you.</p>",
              },
          .feedbackIntro = "What do you like, and what would you change? We read every message.",
          .feedbackMessage = "Your message",
          .feedbackSend = "Send",
          .feedbackSent = "Thank you! Your message has been sent.",
          .reportIntro =
              "Tell us what happened and what you did just before. The details below help us "
              "find the cause.",
          .reportDetails = "What happened?",
          .reportDetailsHint = "For example: \"The game closed when I opened the smith.\"",
          .reportSentWith = "Sent with your report",
          .reportSystem = "System",
          .reportDevice = "Device",
          .reportVersion = "Game version",
          .reportLanguage = "Language",
          .reportPreviousErrors = "Error log of the last session",
          .reportErrors = "Error log of this session",
          .reportSend = "Send report",
          .reportSent = "Thank you! Your report has been sent.",
          .emptyMessage = "Write a few words first.",
          .tooMany = "Too many messages from your connection. Try again in {} min.",
          .full = "We can't take more messages right now. Please try again tomorrow.",
          .notStored = "Your message could not be stored. Please try again.",
          .again = "Send another",
          .privacyParagraphs =
              {
                  "<p>This page tells what the Claydelver server keeps, and why.</p>",
                  "<h2>Moving a save</h2>"
                  "<p>When you first send or receive a save, the game makes an anonymous account "
                  "here. It has no name, e-mail address or phone number: only a random key that "
                  "stays on your device, of which the server keeps a fingerprint. A save that you "
                  "send is kept under its code until another device receives it, you send a "
                  "newer one, or 30 days pass in which nobody looks it up. Codes are kept as "
                  "fingerprints too.</p>",
                  "<h2>Your connection's address</h2>"
                  "<p>It is used to limit wrong codes and how often these pages can send "
                  "messages. It is kept only in these counts, which are forgotten within two "
                  "hours.</p>",
                  "<h2>Reports and feedback</h2>"
                  "<p>What you send on these pages is kept for the developers to read: your words "
                  "and, for a report, the device details and error logs that the form shows "
                  "before you send it. Delete anything that you would rather not send.</p>",
                  "<h2>A copy for support</h2>"
                  "<p>If support asks for it, a hidden window in the game sends a copy of your "
                  "save, with a password that support gives you. It is used only to help "
                  "you.</p>",
                  "<h2>Nothing else</h2>"
                  "<p>Nothing is sold or shared. These pages set no cookies, and the game talks "
                  "to no other service.</p>",
              },
          .licensesIntro =
              "Claydelver and its server are built with these works of others. We thank their "
              "authors. Each is used under the license named below, whose text follows.",
          .licenseOf = "Used by",
          .licenseTexts = "License texts",
          .inGame = "the game",
          .inServer = "the server",
          .listSeparator = ", ",
          .publicDomain = "Public domain",
      },
      {
          .code = "ja",
          .languageName = "日本語",
          .gameName = "クレイデルバー",
          .news = "お知らせ",
          .feedback = "ご意見",
          .report = "不具合の報告",
          .privacy = "プライバシー",
          .licenses = "ライセンス",
          .newsPosts =
              {
                  "<h2>バージョン1.0：さあ、掘ろう</h2>"
                  "<p>はにわが999段の地下を掘り進み、鉱石を持ち帰って、鍛冶屋でより強いギムロを"
                  "作ります。さらに深くには遺跡、アミュレット、仲間、そして鉱石の木が待っています。"
                  "地上に戻るたびに、ゲームは自動で保存されます。</p>",
                  "<h2>新しいスマホへの引き継ぎ</h2>"
                  "<p>ポーズメニューの「サポート」から「データの引き継ぎ」を開きます。古いスマホで"
                  "「データを送る」を選ぶと10文字のコードが出るので、新しいスマホの"
                  "「データを受け取る」で入力してください。大文字と小文字は区別され、"
                  "コードは一度だけ使えます。送信は5回、コードの確認は20回までです。</p>",
                  "<h2>ご意見をお聞かせください</h2>"
                  "<p>アイデアも、うれしい声も、不満も、どれも助けになります。"
                  "<a href=\"feedback\">ご意見のページ</a>からお送りください。"
                  "うまく動かないときは、ゲーム内の「不具合の報告」を使うと、端末の情報と"
                  "エラーログが自動で入ります。</p>",
              },
          .feedbackIntro =
              "気に入ったところ、変えてほしいところを教えてください。すべて読んでいます。",
          .feedbackMessage = "メッセージ",
          .feedbackSend = "送信",
          .feedbackSent = "ありがとうございます。メッセージを送信しました。",
          .reportIntro = "何が起きたか、その直前に何をしていたかを教えてください。下の情報が原因を"
                         "探す手がかりになります。",
          .reportDetails = "何が起きましたか？",
          .reportDetailsHint = "例：「鍛冶屋を開いたらゲームが終了した」",
          .reportSentWith = "報告といっしょに送る情報",
          .reportSystem = "OS",
          .reportDevice = "端末",
          .reportVersion = "ゲームのバージョン",
          .reportLanguage = "言語",
          .reportPreviousErrors = "前回のエラーログ",
          .reportErrors = "今回のエラーログ",
          .reportSend = "報告を送信",
          .reportSent = "ありがとうございます。報告を送信しました。",
          .emptyMessage = "まずはひとこと書いてください。",
          .tooMany = "この回線からの送信が多すぎます。{}分後にもう一度お試しください。",
          .full = "ただいまメッセージを受け付けられません。明日もう一度お試しください。",
          .notStored = "メッセージを保存できませんでした。もう一度お試しください。",
          .again = "もう一通送る",
          .privacyParagraphs =
              {
                  "<p>"
                  "このページでは、クレイデルバーのサーバーが何を保存し、なぜ保存するのかを説明しま"
                  "す。"
                  "</p>",
                  "<h2>データの引き継ぎ</h2>"
                  "<p>初めてデータを送るか受け取ると、ゲームはこのサーバーに匿名のアカウントを"
                  "作ります。名前もメールアドレスも電話番号もありません。あるのは端末に残る"
                  "ランダムな鍵だけで、サーバーはその指紋だけを保存します。送ったデータは、"
                  "別の端末が受け取るか、新しいデータを送るか、30日間だれにも使われないまで、"
                  "そのコードのもとに保存されます。"
                  "コードも指紋として保存します。</p>",
                  "<h2>接続元のアドレス</h2>"
                  "<p>間違ったコードの回数と、これらのページから送れるメッセージの数を制限する"
                  "ために使います。アドレスはこの回数の記録にだけ残り、2時間以内に消えます。</p>",
                  "<h2>不具合の報告とご意見</h2>"
                  "<p>これらのページから送った内容は、開発者が読むために保存します。書いた文章と、"
                  "報告の場合は送信前にフォームに表示される端末の情報とエラーログです。"
                  "送りたくない部分は消してから送ってください。</p>",
                  "<h2>サポート用のコピー</h2>"
                  "<p>サポートから頼まれた場合に限り、ゲーム内の隠しウィンドウから、サポートが"
                  "伝えたパスワードでデータのコピーを送ります。あなたを手助けするためだけに使います"
                  "。</p>",
                  "<h2>それ以外は何も</h2>"
                  "<p>データを売ったり渡したりはしません。これらのページはクッキーを使わず、"
                  "ゲームはほかのサービスと通信しません。</p>",
              },
          .licensesIntro =
              "クレイデルバーとそのサーバーは、以下の作品を使って作られています。作者の皆さんに"
              "感謝します。それぞれ下に記したライセンスのもとで使用しており、その全文を続けて載せて"
              "います。",
          .licenseOf = "使用先",
          .licenseTexts = "ライセンス全文",
          .inGame = "ゲーム",
          .inServer = "サーバー",
          .listSeparator = "、",
          .publicDomain = "パブリックドメイン",
      },
  };
  // The static table lives until the program ends, so callers may keep references and views into
  // it. Its construction is guarded by the language even if two threads call first at once, and
  // since it is const afterwards, reading it needs no lock. The text in `tooMany` keeps a {} for
  // the number of minutes: with 12 filled in, the English one ends in "Try again in 12 min." A
  // translation must keep that mark, but may put it wherever its grammar wants the number, as the
  // Japanese sentence does.
  return texts;
}

}  // namespace cloud
