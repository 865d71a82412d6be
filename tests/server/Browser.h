#pragma once

#include <sys/types.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <string>

#include "support/Folders.h"

namespace tavomi::test {

/// Headless Chromium with one tab, driven over its DevTools pipe. It is `$TAVOMI_CHROMIUM`, or else the
/// `chromium` in the PATH. Every wait gives up after a minute, so that a fault cannot hang a test.
class Browser {
 public:
  using Json = nlohmann::json;

  Browser();
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  /// Returns once the page has loaded.
  void Open(const std::string& url);
  /// The value of a JavaScript expression in the page.
  Json Evaluate(const std::string& expression);
  /// The text of the first element that `selector` finds.
  std::string Text(const std::string& selector) { return Evaluate(Query(selector) + ".textContent"); }
  /// Presses and releases the mouse's button over the middle of the element.
  void Click(const std::string& selector);
  /// As a click that opens another page, and returns once that has loaded.
  void ClickToLoad(const std::string& selector);
  /// Types into the element that has the focus.
  void Type(const std::string& text);

 private:
  static std::string Query(const std::string& selector) {
    return "document.querySelector(" + Json(selector).dump() + ")";
  }
  /// Sends a command, to the tab unless `toBrowser`, and gives its result.
  Json Call(const std::string& method, Json parameters = Json::object(), bool toBrowser = false);
  void AwaitEvent(const std::string& name);
  Json Receive();

  TempDir profile_;
  pid_t pid_ = 0;
  int pipe_ = -1;
  std::string unread_;
  std::deque<Json> events_;
  int nextId_ = 1;
  std::string session_;
};

}  // namespace tavomi::test
