/*
 * Polls the back key from a single object that outlives scenes, created on first use. The free
 * functions all act on that object's lock and handler, and each scene load schedules the release
 * of the lock.
 */
#include "widgets/AndroidBackBtn.h"

#include "engine/base/Global.h"
#include "engine/base/Signal.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace tavomi::AndroidBackBtn {
namespace {

class Watcher final : public Component {
 public:
  bool blocked = false;
  Callback<void()> handler;

  void OnSceneLoaded() override { UnblockAfter(); }

  void OnFrame() override {
    if (blocked || !Input::Get().TakeBack()) return;
    // Set before the call, so that a handler which unblocks the key has the last word.
    blocked = true;
    handler();
  }
};

struct Kept {
  Kept() { watcher.GetObject().KeepAcrossScenes(); }

  Watcher& watcher = Object::Create("AndroidBackBtn").Add<Watcher>();
};

Watcher& TheWatcher() { return Global<Kept>().watcher; }

}  // namespace

void Start() { TheWatcher(); }

void SetHandler(const Tracked& owner, std::function<void()> handler) {
  TheWatcher().handler = {owner, std::move(handler)};
}

bool Blocked() { return TheWatcher().blocked; }

void Block() { TheWatcher().blocked = true; }

void Unblock() { TheWatcher().blocked = false; }

// The timer belongs to the lasting watcher, so it survives a change of scene.
void UnblockAfter(float seconds) { TheWatcher().After("Unblock", seconds, Unblock); }

}  // namespace tavomi::AndroidBackBtn
