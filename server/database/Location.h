#pragma once

#include <string>
#include <string_view>

namespace tavomi::server {

/// The kinds of node in the tree. Any other path is `Unknown`, and closed to everyone.
enum class Node {
  Unknown,
  Profile,
  ProfileField,
  Presence,
  Friends,
  Friend,
  UserNumber,
  Listings,
  Listing,
  Invitations,
  Invitation,
  Room,
  Slots,
  HostSlot,
  ClientSlot,
  HostMailbox,
  ClientMailbox,
  SignedSuggestion,
  AnonymousSuggestion,
};

/// A path, and what it names.
struct Location {
  std::string path;
  Node node = Node::Unknown;
  /// The account whose profile, friends or invitations these are.
  std::string owner;
  /// The path of the room that the node lies in, lists or invites to.
  std::string room;

  std::string_view Key() const;
  std::string_view Parent() const;
  bool InFriendRoom() const;
  bool HasChildren() const;
  bool IsMailbox() const { return node == Node::HostMailbox || node == Node::ClientMailbox; }
  /// Whether the node is kept on disk; the others last as long as the process.
  bool Stored() const;
};

Location Locate(std::string path);

}  // namespace tavomi::server
