/*
 * Runs a headless Chromium as a child process and drives one page through the DevTools protocol.
 * The constructor starts it, opens a page and attaches a session; the other methods go through
 * Call, which sends a numbered command and reads until the answer with that number arrives. Events
 * that come in meanwhile are kept in events_ for AwaitEvent, and Receive cuts the incoming bytes
 * into messages. Failures are thrown as std::runtime_error.
 */
#include "server/Browser.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tavomi::test {
namespace {

using namespace std::chrono_literals;

// Bounds the wait for one message, not for a whole call: every Receive starts anew.
constexpr auto kPatience = 60s;

std::string Program() {
  const char* chosen = std::getenv("TAVOMI_CHROMIUM");
  return chosen && *chosen ? chosen : "chromium";
}

}  // namespace

Browser::Browser() {
  const std::string program = Program();
  std::vector<std::string> arguments = {program,
                                        "--headless",
                                        "--disable-gpu",
                                        "--disable-quic",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--user-data-dir=" + (profile_.Path() / "profile").string(),
                                        "--remote-debugging-pipe"};
  // Chromium will not start as root with its sandbox, and nobody plays as root.
  if (geteuid() == 0) arguments.emplace_back("--no-sandbox");
  std::vector<char*> argv;
  // These pointers lead into arguments, which must not grow or change from here on.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string log = (profile_.Path() / "chromium.log").string();

  // It reads commands from descriptor 3 and writes its answers to 4, each ended by a NUL.
  int ends[2];
  // A single two-way socket serves for both descriptors. Fork runs only if the socket pair was
  // made.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (pid_ = fork()) < 0) {
    throw std::runtime_error("Cannot start " + program);
  }
  if (pid_ == 0) {
    // The kernel ends Chromium if the test dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A copy numbered 10 or higher cannot be overwritten by the two dup2 calls for 3 and 4. Those
    // also clear close-on-exec, so 3 and 4 stay open in Chromium.
    const int end = fcntl(ends[1], F_DUPFD, 10);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(end, 3);
    dup2(end, 4);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(argv[0], argv.data());
    // Leaves without running the exit handlers copied from the test program.
    _exit(127);
  }
  // With this copy open, the end of Chromium would never show as the end of the stream.
  close(ends[1]);
  pipe_ = ends[0];
  try {
    // Sent to the browser itself, as there is no session yet.
    const Json target = Call("Target.createTarget", {{"url", "about:blank"}}, true);
    session_ = Call("Target.attachToTarget", {{"targetId", target.at("targetId")}, {"flatten", true}}, true)
                   .at("sessionId");
    // Without this no load events are sent, and Open would wait in vain.
    Call("Page.enable");
  } catch (const std::exception& error) {
    std::ifstream said(log);
    throw std::runtime_error(
        std::string(error.what()) + ". Is the package chromium installed, or " +
        "TAVOMI_CHROMIUM set? It said: " + std::string(std::istreambuf_iterator(said), {}));
  }
}

Browser::~Browser() {
  try {
    Call("Browser.close", Json::object(), true);
  } catch (const std::exception&) {
    // It may hang up before it answers.
  }
  // Gives it up to 10 seconds to end by itself; waitpid returns 0 while it runs.
  for (auto waited = 0ms; waited < 10s && waitpid(pid_, nullptr, WNOHANG) == 0; waited += 50ms) {
    std::this_thread::sleep_for(50ms);
  }
  // If the loop has already collected the child, kill fails and there is nothing more to wait for.
  if (kill(pid_, SIGKILL) == 0) waitpid(pid_, nullptr, 0);
  close(pipe_);
}

void Browser::Open(const std::string& url) {
  // A load event left from an earlier page would otherwise end the wait at once.
  events_.clear();
  Call("Page.navigate", {{"url", url}});
  AwaitEvent("Page.loadEventFired");
}

Browser::Json Browser::Evaluate(const std::string& expression) {
  const Json result = Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
  if (result.contains("exceptionDetails")) {
    throw std::runtime_error(expression + " failed: " + result["exceptionDetails"].dump());
  }
  // An expression that yields undefined has no value and gives null.
  return result.at("result").value("value", Json());
}

void Browser::Click(const std::string& selector) {
  // The middle of the element within the viewport: x 10 and width 40 give 30.
  const Json middle = Evaluate("(box => [box.x + box.width / 2, box.y + box.height / 2])(" + Query(selector) +
                               ".getBoundingClientRect())");
  for (const char* type : {"mousePressed", "mouseReleased"}) {
    Call("Input.dispatchMouseEvent",
         {{"type", type}, {"x", middle[0]}, {"y", middle[1]}, {"button", "left"}, {"clickCount", 1}});
  }
}

void Browser::ClickToLoad(const std::string& selector) {
  events_.clear();
  Click(selector);
  AwaitEvent("Page.loadEventFired");
}

void Browser::Type(const std::string& text) { Call("Input.insertText", {{"text", text}}); }

Browser::Json Browser::Call(const std::string& method, Json parameters, bool toBrowser) {
  const int id = nextId_++;
  Json command{{"id", id}, {"method", method}, {"params", std::move(parameters)}};
  if (!toBrowser) command["sessionId"] = session_;
  // The NUL counts as part of the string, so it is sent with it.
  const std::string text = command.dump() + '\0';
  if (send(pipe_, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("Chromium has ended");
  }
  while (true) {
    Json message = Receive();
    // Events carry no id. They are kept, since the load event may arrive before the answer to the
    // command that caused it.
    if (!message.contains("id")) {
      events_.push_back(std::move(message));
    } else if (message["id"] == id) {
      if (message.contains("error")) throw std::runtime_error(method + ": " + message["error"].dump());
      return message["result"];
    }
  }
}

// Drops every event up to and including the one it looks for.
void Browser::AwaitEvent(const std::string& name) {
  while (true) {
    while (!events_.empty()) {
      const bool found = events_.front().value("method", "") == name;
      events_.pop_front();
      if (found) return;
    }
    events_.push_back(Receive());
  }
}

Browser::Json Browser::Receive() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  std::size_t end;
  // One read may bring several messages or part of one. What follows the first NUL stays in
  // unread_ for the next call.
  while ((end = unread_.find('\0')) == std::string::npos) {
    pollfd readable{.fd = pipe_, .events = POLLIN};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The check for time left comes first, because poll would take a negative timeout as no limit.
    if (left <= 0ms || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
      throw std::runtime_error("Chromium did not answer");
    }
    char buffer[65536];
    const ssize_t count = read(pipe_, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("Chromium has ended");
    unread_.append(buffer, count);
  }
  Json message = Json::parse(unread_.substr(0, end));
  unread_.erase(0, end + 1);
  return message;
}

}  // namespace tavomi::test
