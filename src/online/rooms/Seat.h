#pragma once

#include <string>

#include "platform/online/DbValue.h"

namespace tavomi {

enum class RoomKind { Quick, Friend };
enum class Slot { Host, Client };

/// What a slot holds when it does not hold its member's account id.
namespace slot_marker {
inline constexpr const char* kWaiting = "";
inline constexpr const char* kLeft = "d";
inline constexpr const char* kRejected = "r";
}  // namespace slot_marker

/// One of the two places in a room, with its nodes in the database.
struct Seat {
  RoomKind kind;
  std::string roomKey;
  Slot slot;

  Seat Opposite() const { return {kind, roomKey, slot == Slot::Host ? Slot::Client : Slot::Host}; }

  std::string RoomPath() const {
    return (kind == RoomKind::Quick ? "Versus/Rooms/" : "Versus/FriendMatchRooms/") + roomKey;
  }
  std::string SlotsPath() const { return RoomPath() + "/Users"; }
  std::string SlotPath() const { return SlotsPath() + '/' + SlotName(); }
  /// Where this seat's member writes.
  std::string MailboxPath() const { return RoomPath() + "/Messages/" + SlotName() + "Messages"; }
  const char* SlotName() const { return slot == Slot::Host ? "Host" : "Client"; }

  bool operator==(const Seat&) const = default;
};

/// The slots of a room that has just been made.
inline DbValue NewRoomSlots(const std::string& hostId) {
  return DbValue::Map({{"Host", hostId}, {"Client", slot_marker::kWaiting}});
}

}  // namespace tavomi
