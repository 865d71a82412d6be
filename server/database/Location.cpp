#include "server/database/Location.h"

#include <algorithm>
#include <array>

#include "server/base/Limits.h"

namespace tavomi::server {
namespace {

constexpr std::string_view kQuickRooms = "Versus/Rooms/";
constexpr std::string_view kFriendRooms = "Versus/FriendMatchRooms/";

/// In a pattern, '@' stands for the owner's id, '#' for a room's key and '*' for any other key.
struct Shape {
  std::string_view pattern;
  Node node;
  std::string_view rooms = {};
};

constexpr std::array kShapes{
    Shape{"Versus/Rooms/#/Messages/HostMessages", Node::HostMailbox, kQuickRooms},
    Shape{"Versus/Rooms/#/Messages/ClientMessages", Node::ClientMailbox, kQuickRooms},
    Shape{"Versus/Rooms/#/Users/Host", Node::HostSlot, kQuickRooms},
    Shape{"Versus/Rooms/#/Users/Client", Node::ClientSlot, kQuickRooms},
    Shape{"Versus/Rooms/#/Users", Node::Slots, kQuickRooms},
    Shape{"Versus/Rooms/#", Node::Room, kQuickRooms},
    Shape{"Versus/FriendMatchRooms/#/Messages/HostMessages", Node::HostMailbox, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/#/Messages/ClientMessages", Node::ClientMailbox, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/#/Users/Host", Node::HostSlot, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/#/Users/Client", Node::ClientSlot, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/#/Users", Node::Slots, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/#", Node::Room, kFriendRooms},
    Shape{"Versus/FriendMatchRooms/Invitations/@", Node::Invitations},
    Shape{"Versus/FriendMatchRooms/Invitations/@/#", Node::Invitation, kFriendRooms},
    Shape{"Versus/AvailableRooms/1", Node::Listings},
    Shape{"Versus/AvailableRooms/2", Node::Listings},
    Shape{"Versus/AvailableRooms/3", Node::Listings},
    Shape{"Versus/AvailableRooms/4", Node::Listings},
    Shape{"Versus/AvailableRooms/1/#", Node::Listing, kQuickRooms},
    Shape{"Versus/AvailableRooms/2/#", Node::Listing, kQuickRooms},
    Shape{"Versus/AvailableRooms/3/#", Node::Listing, kQuickRooms},
    Shape{"Versus/AvailableRooms/4/#", Node::Listing, kQuickRooms},
    Shape{"Users/UserProfiles/@/UserData", Node::Profile},
    Shape{"Users/UserProfiles/@/UserData/*", Node::ProfileField},
    Shape{"Users/UserProfiles/@/presence", Node::Presence},
    Shape{"Users/UserProfiles/@/friends", Node::Friends},
    Shape{"Users/UserProfiles/@/friends/*", Node::Friend},
    Shape{"Users/Userlist/*", Node::UserNumber},
    Shape{"suggestions-v2/*/logged/*/*", Node::SignedSuggestion},
    Shape{"suggestions-v2/*/anonymous/*/*", Node::AnonymousSuggestion},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsKey(std::string_view key) {
  return !key.empty() && key.size() <= kMaxKeyBytes && std::ranges::all_of(key, [](char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

/// Integer keys would sort by value, so leaving them out makes the order of listings plain text order.
bool IsRoomKey(std::string_view key) {
  return key != "Invitations" && !std::ranges::all_of(key.substr(key.starts_with('-') ? 1 : 0), IsDigit);
}

struct Captures {
  std::string_view owner;
  std::string_view roomKey;
};

bool Matches(std::string_view pattern, std::string_view path, Captures& captures) {
  for (const char wanted : pattern) {
    if (wanted != '@' && wanted != '#' && wanted != '*') {
      if (!path.starts_with(wanted)) return false;
      path.remove_prefix(1);
      continue;
    }
    const std::string_view key = path.substr(0, path.find('/'));
    if (!IsKey(key) || (wanted == '#' && !IsRoomKey(key))) return false;
    if (wanted == '@') captures.owner = key;
    if (wanted == '#') captures.roomKey = key;
    path.remove_prefix(key.size());
  }
  return path.empty();
}

}  // namespace

std::string_view Location::Key() const { return std::string_view(path).substr(path.rfind('/') + 1); }

std::string_view Location::Parent() const { return std::string_view(path).substr(0, path.rfind('/')); }

bool Location::InFriendRoom() const { return room.starts_with(kFriendRooms); }

bool Location::HasChildren() const {
  constexpr std::array kParents{Node::Profile,     Node::Friends, Node::Listings,
                                Node::Invitations, Node::Room,    Node::Slots};
  return std::ranges::count(kParents, node) > 0;
}

bool Location::Stored() const { return node != Node::Presence && !path.starts_with("Versus/"); }

Location Locate(std::string path) {
  Location location{std::move(path)};
  for (const Shape& shape : kShapes) {
    Captures captures;
    if (!Matches(shape.pattern, location.path, captures)) continue;
    location.node = shape.node;
    location.owner = captures.owner;
    location.room.append(shape.rooms).append(captures.roomKey);
    break;
  }
  return location;
}

}  // namespace tavomi::server
