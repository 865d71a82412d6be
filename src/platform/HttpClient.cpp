/*
 * Fetches web pages on worker threads and delivers the answers through the main queue. Get starts
 * a thread per request, which runs the blocking Fetch and posts the response; the posted call then
 * removes the request and runs its answer. Fetch sets up a libcurl handle and lets Perform drive
 * it until it finishes or a stop is requested. With a standIn_, no thread or network is used.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <future>
#include <thread>

#include "engine/base/MainQueue.h"
#include "platform/base/Device.h"

namespace tavomi {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 << 20;
constexpr long kMaxRedirects = 5;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning fewer bytes than were offered makes libcurl abort the transfer, so a body over 16
  // MiB becomes an error, not a truncated success.
  if (body.size() + size * count > kMaxBodyBytes) return 0;
  body.append(data, size * count);
  return size * count;
}

void Configure(CURL* curl, const std::string& url, std::chrono::milliseconds timeout, std::string& body) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  // Keeps libcurl from using signals for timeouts, which is unsuitable with transfers on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Do not wait for a stuck name look-up when giving up.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  // The game's other traffic goes straight to the server, which often runs on this very machine.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

/// Runs the transfer through a multi handle, the only kind whose waiting can be interrupted.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  // Declared after multi and so destroyed before it, which keeps a late stop from waking a freed
  // handle. A wake-up sent before the poll begins still ends that poll at once.
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), curl);

  constexpr int kLongestWaitMs = 1000;
  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
  }

  int remaining = 0;
  const CURLMsg* done = curl_multi_info_read(multi.get(), &remaining);
  // No finished message means that the loop was left early, as on a stop. The result is copied out
  // because removing the handle invalidates the message.
  const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout, const std::stop_token& stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  std::string body;
  Configure(curl.get(), url, timeout, body);
  // Only a failed transfer is an error here; a 404 is a completed one and returns its status and
  // body.
  if (const CURLcode result = Perform(curl.get(), stop); result != CURLE_OK) {
    return {.error = curl_easy_strerror(result)};
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(body)};
}

}  // namespace

// The worker is declared last so that it is destroyed first: its destructor requests a stop and
// joins while the promise it uses still exists.
struct HttpClient::Request {
  Answer answer;
  std::promise<void> posted;
  std::future<void> whenPosted = posted.get_future();
  std::jthread worker;
};

HttpClient::HttpClient(MainQueue& queue, StandIn standIn) : queue_(queue), standIn_(std::move(standIn)) {}

HttpClient::~HttpClient() = default;

void HttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, Answer answer) {
  if (standIn_ || !IsWebAddress(url)) {
    HttpResponse response = standIn_ ? standIn_(url) : HttpResponse{.error = "There is no server to ask"};
    queue_.Post([answer = std::move(answer), response = std::move(response)] { answer(response); });
    return;
  }

  // Runs once, before the first worker can touch libcurl.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  const auto place = requests_.insert(requests_.end(), std::make_unique<Request>());
  Request& request = **place;
  request.answer = std::move(answer);

  // The answer itself stays on the main thread, with whatever it has captured.
  auto deliver = Guarded(*this, [this, place](const HttpResponse& response) {
    // The answer is moved out before erase destroys the request, and called only after it, so that
    // it finds the finished request already gone.
    const Answer pending = std::move((*place)->answer);
    requests_.erase(place);
    pending(response);
  });
  request.worker = std::jthread([this, &request, url, timeout, deliver](const std::stop_token& stop) {
    queue_.Post(std::bind_front(deliver, Fetch(url, timeout, stop)));
    // Set after Post, so whoever waits on it knows that the response is already in the queue.
    request.posted.set_value();
  });
}

void HttpClient::AwaitAnswers(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // All requests share one deadline: with 500 ms of patience, a first wait of 300 ms leaves 200
  // for the rest. The answers are then queued, not yet run, and requests that are late carry on.
  for (const auto& request : requests_) request->whenPosted.wait_until(deadline);
}

}  // namespace tavomi
