#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace tavomi {

class MainQueue;

struct HttpResponse {
  /// 0 when no connection could be made or no answer came in time; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool ConnectionError() const { return status == 0; }
  bool Succeeded() const { return status / 100 == 2; }
};

/// HTTP GET in the background. Requests still under way are abandoned with the client.
class HttpClient : private Tracked {
 public:
  using Answer = Callback<void(const HttpResponse&)>;
  /// Answers in place of the network.
  using StandIn = std::function<HttpResponse(const std::string& url)>;

  explicit HttpClient(MainQueue& queue, StandIn standIn = {});
  ~HttpClient();

  /// `answer` is called on the main thread in a later frame, unless its owner has gone by then.
  /// Anything but an http or https address, such as a path without a server, is a connection error.
  void Get(const std::string& url, std::chrono::milliseconds timeout, Answer answer);

  /// Blocks until every answer is in the queue, but no longer than `patience`.
  void AwaitAnswers(std::chrono::milliseconds patience);

 private:
  struct Request;

  MainQueue& queue_;
  StandIn standIn_;
  std::list<std::unique_ptr<Request>> requests_;
};

}  // namespace tavomi
