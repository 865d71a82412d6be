/*
 * Keeps the preferences in memory and writes the whole file anew when they have changed. Set and
 * Delete raise `changed_` and post a job that calls Save; that job, a direct Save and the
 * destructor all end in Write, which lowers the flag only on success. The destructor writes
 * without emitting Written.
 */
#include "platform/base/PrefStore.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "platform/base/Files.h"

namespace tavomi {
namespace {

using nlohmann::json;

// Malformed text throws, while a single unfit value is only dropped. The number 3000000000 turns
// into -1294967296 as an int, no longer equals the original and goes; 1.0 is no integer and goes
// too.
PrefStore::Values Parse(std::string_view text) {
  const json object = json::parse(text);
  if (!object.is_object()) throw std::runtime_error("not a JSON object");

  PrefStore::Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_number_integer() && value == value.get<int>())
      values[key] = value.get<int>();
    else
      log::Warning("Dropped the preference {}, which is neither a 32-bit integer nor a text", key);
  }
  return values;
}

std::string Format(const PrefStore::Values& values) {
  json object = json::object();
  for (const auto& [key, value] : values)
    object[key] = std::visit([](const auto& held) { return json(held); }, value);
  // Without `replace`, a text that is not UTF-8 would throw an exception that Write does not
  // catch, even from the destructor.
  return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, MainQueue& queue) : file_(std::move(file)), queue_(queue) {
  try {
    // A missing file is no damage: the store just stays blank.
    if (!std::filesystem::exists(file_)) return;
    values_ = Parse(files::ReadText(file_));
    startedBlank_ = false;
  } catch (const std::exception& error) {
    log::Warning("Setting the damaged {} aside: {}", file_.string(), error.what());
    files::MoveAside(file_);
  }
}

// The listeners may be going too.
PrefStore::~PrefStore() { Write(); }

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, Value value) {
  // An equal value costs no write. The integer 5 and the text "5" differ, as variants compare
  // their types first.
  if (const Value* old = Find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  SaveSoon();
}

void PrefStore::Delete(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) SaveSoon();
}

void PrefStore::Save() {
  if (changed_) Written.Emit(Write());
}

bool PrefStore::Write() {
  if (!changed_) return true;
  try {
    files::WriteAtomically(file_, Format(values_));
    changed_ = false;
    return true;
  } catch (const std::system_error& error) {
    log::Error("{}", error.what());
    return false;
  }
}

void PrefStore::SaveSoon() {
  // Of the jobs that one frame posts, the first writes and the others find nothing left to do.
  changed_ = true;
  queue_.Post(Guarded(*this, [this] { Save(); }));
}

}  // namespace tavomi
