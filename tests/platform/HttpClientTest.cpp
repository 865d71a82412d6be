#include "platform/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/MainQueue.h"

namespace tavomi {
namespace {

using namespace std::chrono_literals;

constexpr auto kPlentyOfTime = 60s;

/// A port on loopback that takes connections, and answers when the test says so.
class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener, generic, size) | listen(listener, 4) | getsockname(listener, generic, &size), 0);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/stamp";
  }
  void TearDown() override { close(listener); }

  void Reply(std::string_view text) const {
    const int connection = accept(listener, nullptr, nullptr);
    std::array<char, 1024> request{};
    EXPECT_GT(read(connection, request.data(), request.size()), 0);
    EXPECT_GT(write(connection, text.data(), text.size()), 0);
    close(connection);
  }

  void Get(const std::string& address, std::chrono::milliseconds timeout) {
    client->Get(address, timeout,
                {owner, [this](const HttpResponse& response) { answers.push_back(response); }});
  }

  void Deliver() {
    client->AwaitAnswers(kPlentyOfTime);
    queue.Deliver();
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
  MainQueue queue;
  std::optional<HttpClient> client{std::in_place, queue};
  Tracked owner;
  std::vector<HttpResponse> answers;
};

TEST_F(HttpClientTest, AnErrorPageIsAnAnswerAndNoConnectionError) {
  Get(url, kPlentyOfTime);
  Reply("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone");
  Deliver();

  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].status, 404);
  EXPECT_EQ(answers[0].body, "gone");
}

TEST_F(HttpClientTest, SilenceAndOtherSchemesAreConnectionErrors) {
  Get(url, 20ms);
  Get("file:///etc/passwd", kPlentyOfTime);
  EXPECT_TRUE(answers.empty());
  Deliver();

  ASSERT_EQ(answers.size(), 2u);
  for (const HttpResponse& answer : answers) EXPECT_TRUE(answer.ConnectionError() && !answer.error.empty());
}

TEST_F(HttpClientTest, NoAnswerOutlivesItsOwnerOrTheClient) {
  Get(url, 20ms);
  owner.Renew();
  Deliver();

  Get(url, 24h);
  client.reset();
  queue.Deliver();
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace tavomi
