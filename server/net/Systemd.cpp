#include "server/net/Systemd.h"

#include <systemd/sd-daemon.h>

namespace tavomi::server::systemd {

void Ready(const std::string& url) { sd_notifyf(0, "READY=1\nSTATUS=Listening on %s", url.c_str()); }

void Stopping() { sd_notify(0, "STOPPING=1\nSTATUS=Stopping: finishing the stored writes"); }

void Refused(const std::string& reason) {
  sd_notifyf(0, "STATUS=%s", reason.c_str());
  sd_notify_barrier(0, 5'000'000);
}

}  // namespace tavomi::server::systemd
