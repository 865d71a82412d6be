#include "core/profile/ProfileFixture.h"

namespace tavomi {
namespace {

using NetworkTest = test::ProfileFixture;

void Step(float seconds) { Engine::Get().Step(seconds); }

TEST_F(NetworkTest, ARefreshFollowsTenSecondsAfterTheLastChangeToAWorkingNetwork) {
  NetworkWatch& network = Data().network;
  int refreshes = 0;
  network.RefreshDue.Connect(listener, [&] { ++refreshes; });
  Step(4.9f);
  EXPECT_FALSE(network.IsNetworkReachable());
  Step(20);
  EXPECT_TRUE(network.IsNetworkReachable());

  for (Reachability next :
       {Reachability::ViaCarrierDataNetwork, Reachability::NotReachable, Reachability::ViaLocalAreaNetwork}) {
    reachability = next;
    Step(8);
  }
  EXPECT_EQ(refreshes, 0);
  Step(30);
  EXPECT_EQ(refreshes, 1);

  network.forceReconnection = false;
  reachability = Reachability::ViaCarrierDataNetwork;
  Step(30);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(NetworkTest, OneTimeoutRunsAtATimeAndItsHandlerMayStartTheNext) {
  OperationTimeout timeout;
  std::string fired;
  const auto note = [&](char name) { return Callback<void()>(listener, [&fired, name] { fired += name; }); };

  timeout.StartOperationTimeout({listener, [&] { timeout.StartOperationTimeout(note('a')); }});
  Step(5);
  timeout.StartOperationTimeout(note('b'));
  Step(5);
  timeout.RestartOperationTimeout();
  Step(7.9f);
  EXPECT_EQ(fired, "");
  Step(0.2f);
  EXPECT_EQ(fired, "a");

  timeout.StartOperationTimeout(note('c'));
  timeout.StopOperationTimeout();
  timeout.RestartOperationTimeout();
  Step(9);
  EXPECT_EQ(fired, "a");
}

}  // namespace
}  // namespace tavomi
