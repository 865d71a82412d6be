#include "server/database/Access.h"

#include <algorithm>

namespace tavomi::server {
namespace {

constexpr const char* kWaiting = "";
constexpr const char* kLeft = "d";
constexpr const char* kRejected = "r";

bool IsText(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextBytes;
}

bool IsProfileValue(std::string_view key, const Json& value) {
  if (key == "id") return value.is_null() || (IsInteger(value) && value == 0);
  if (key == "Username") return value.is_null() || IsText(value);
  if (key == "Won" || key == "Lost") return value.is_null() || IsInteger(value);
  return key == "IsChicken" && (value.is_null() || value == "yes" || value == "no");
}

/// About the size of `value` as text, without making that text.
std::size_t Weight(const Json& value) {
  constexpr std::size_t kPerValue = 4;
  std::size_t weight = kPerValue;
  if (value.is_string()) weight += value.get_ref<const std::string&>().size();
  if (!value.is_structured()) return weight;
  for (auto child = value.begin(); child != value.end(); ++child) {
    weight += Weight(*child) + (value.is_object() ? child.key().size() : 0);
  }
  return weight;
}

}  // namespace

bool Access::MayRead(const Location& location, const std::string& user) const {
  if (user.empty()) return false;
  // A room that is gone reads as absent, so that its members are told of the removal.
  const Room* room = FindRoom(location);
  switch (location.node) {
    case Node::Profile:
    case Node::ProfileField:
    case Node::Presence:
    case Node::UserNumber: return true;
    case Node::Friends:
    case Node::Friend:
    case Node::Invitations:
    case Node::Invitation: return user == location.owner;
    case Node::Slots:
    case Node::HostSlot:
    case Node::ClientSlot:
      return !room || !location.InFriendRoom() || user == room->host || user == room->guest;
    case Node::HostMailbox: return !room || user == room->guest;
    case Node::ClientMailbox: return !room || user == room->host;
    default: return false;
  }
}

bool Access::MayWrite(const Location& location, const std::string& user, const Json& value) const {
  if (location.node == Node::AnonymousSuggestion) return MayWriteSuggestion(location, value);
  if (user.empty()) return false;
  const bool owns = user == location.owner;
  switch (location.node) {
    case Node::ProfileField: return owns && IsProfileValue(location.Key(), value);
    case Node::Presence: return owns && (value == "Online" || value == "Offline");
    case Node::Friend: return owns && (value.is_null() || IsText(value));
    case Node::Listing: return MayWriteListing(location, user, value);
    case Node::Invitations: return owns && value.is_null();
    case Node::Invitation: return MayWriteInvitation(location, user, value);
    case Node::SignedSuggestion: return MayWriteSuggestion(location, value);
    default: return !location.room.empty() && MayWriteInRoom(location, user, value);
  }
}

bool Access::MayWriteInRoom(const Location& location, const std::string& user, const Json& value) const {
  const Room* room = FindRoom(location);
  if (location.node == Node::Room)
    return value.is_null() && (!room || user == room->host || user == room->guest);
  if (location.node == Node::Slots) {
    // A client that missed the answer sends the same creation again.
    return value == Json{{"Host", user}, {"Client", kWaiting}} && (!room || tree_.Get(location) == value);
  }
  if (!room) return false;
  switch (location.node) {
    case Node::HostSlot: return user == room->host && value == kLeft;
    case Node::ClientSlot: return MayWriteClientSlot(location, *room, user, value);
    case Node::HostMailbox: return user == room->host;
    case Node::ClientMailbox: return user == room->guest;
    default: return false;
  }
}

bool Access::MayWriteClientSlot(const Location& location, const Room& room, const std::string& user,
                                const Json& value) const {
  if (value == kLeft) return user == room.guest;
  if (location.InFriendRoom()) return user == room.guest && (value == user || value == kRejected);
  const Json current = tree_.Get(location);
  return value == user && user != room.host && (current == kWaiting || current == user);
}

bool Access::MayWriteListing(const Location& location, const std::string& user, const Json& value) const {
  const Room* room = FindRoom(location);
  const bool hosts = room && user == room->host;
  if (!value.is_null()) return hosts && value == kWaiting;
  if (hosts || !room || !entries_.contains(location.path)) return true;
  return Slot(location, "Host") == kLeft || Slot(location, "Client") != kWaiting;
}

bool Access::MayWriteInvitation(const Location& location, const std::string& user, const Json& value) const {
  if (value.is_null()) {
    const auto entry = entries_.find(location.path);
    return entry == entries_.end() || user == location.owner || user == entry->second.author;
  }
  const Room* room = FindRoom(location);
  return IsText(value) && room && user == room->host &&
         (room->guest.empty() || room->guest == location.owner);
}

bool Access::MayWriteSuggestion(const Location& location, const Json& value) const {
  if (!value.is_array() || !std::ranges::all_of(value, IsText)) return false;
  const Json current = tree_.Get(location);
  return current.is_null() || current == value;
}

bool Access::HasSpaceFor(const Location& location, const std::string& user, const Json& value) const {
  if (value.is_null()) return true;
  const auto fitsAmong = [&](std::size_t limit) {
    return tree_.CountChildren(Locate(std::string(location.Parent()))) < limit ||
           !tree_.Get(location).is_null();
  };
  switch (location.node) {
    case Node::Friend: return fitsAmong(kMaxFriends);
    case Node::Invitation: return fitsAmong(kMaxInvitations);
    case Node::Slots: return !roomsHosted_.contains(user) || roomsHosted_.at(user) < kMaxRoomsPerHost;
    case Node::HostMailbox:
    case Node::ClientMailbox: return Weight(value) <= kMaxMailboxBytes;
    case Node::SignedSuggestion:
    case Node::AnonymousSuggestion: return value.size() <= kMaxSuggestedWords;
    default: return true;
  }
}

void Access::Record(const Location& location, const std::string& user, const Json& value) {
  switch (location.node) {
    case Node::Room: return ForgetRoom(location.room);
    case Node::Slots:
      if (rooms_.try_emplace(location.room, Room{user, "", std::chrono::steady_clock::now()}).second) {
        ++roomsHosted_[user];
      }
      return;
    case Node::ClientSlot: rooms_.at(location.room).guest = user; return;
    case Node::Invitations: {
      const auto below = Below(entries_, location.path);
      entries_.erase(below.begin(), below.end());
      return;
    }
    case Node::Listing:
    case Node::Invitation:
      entries_.erase(location.path);
      if (value.is_null()) return;
      entries_[location.path] = {location.room, user};
      if (location.node == Node::Invitation) rooms_.at(location.room).guest = location.owner;
      return;
    default: return;
  }
}

void Access::ForgetRoom(const std::string& path) {
  const auto room = rooms_.find(path);
  if (room == rooms_.end()) return;
  if (--roomsHosted_[room->second.host] == 0) roomsHosted_.erase(room->second.host);
  rooms_.erase(room);
}

std::vector<std::string> Access::UnwatchedFor(std::chrono::seconds age) const {
  const auto now = std::chrono::steady_clock::now();
  std::vector<std::string> rooms;
  for (const auto& [path, room] : rooms_) {
    if (now - room.lastWatched >= age) rooms.push_back(path);
  }
  return rooms;
}

void Access::Watched(const std::string& room) {
  if (const auto found = rooms_.find(room); found != rooms_.end())
    found->second.lastWatched = std::chrono::steady_clock::now();
}

std::vector<std::string> Access::DanglingEntries() const {
  std::vector<std::string> dangling;
  for (const auto& [path, entry] : entries_) {
    // Nobody can play a host who has gone, and the invitee would otherwise be left looking at the invitation.
    const bool hostLeft =
        Locate(path).node == Node::Invitation && tree_.Get(Locate(entry.room + "/Users/Host")) == kLeft;
    if (!rooms_.contains(entry.room) || hostLeft) dangling.push_back(path);
  }
  return dangling;
}

void Access::ForEachRoom(
    const std::function<void(const std::string&, const std::string&, const std::string&)>& visit) const {
  for (const auto& [path, room] : rooms_) visit(path, room.host, room.guest);
}

void Access::ForEachEntry(
    const std::function<void(const std::string&, const std::string&, const std::string&)>& visit) const {
  for (const auto& [path, entry] : entries_) visit(path, entry.room, entry.author);
}

void Access::RestoreRoom(const std::string& path, const std::string& host, const std::string& guest) {
  if (rooms_.try_emplace(path, Room{host, guest, std::chrono::steady_clock::now()}).second)
    ++roomsHosted_[host];
}

void Access::RestoreEntry(const std::string& path, const std::string& room, const std::string& author) {
  entries_[path] = {room, author};
}

void Access::Clear() {
  rooms_.clear();
  roomsHosted_.clear();
  entries_.clear();
}

const Access::Room* Access::FindRoom(const Location& location) const {
  const auto room = rooms_.find(location.room);
  return room == rooms_.end() ? nullptr : &room->second;
}

Json Access::Slot(const Location& location, const char* name) const {
  return tree_.Get(Locate(location.room + "/Users/" + name));
}

}  // namespace tavomi::server
