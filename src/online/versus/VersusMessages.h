#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/BadgeId.h"
#include "core/Language.h"

namespace tavomi {

class DbValue;

inline constexpr const char* kProtocolVersion = "3";

enum class BetState : int { Cancelled = -1, Offer = 0, Changing = 1, Assertion = 4 };
enum class NetSummonKind : int { Big = 1, Magnet, Bomb, Ghost, Ice, Spy };
enum class OpTileStat : int { Empty, Normal, Ghost, Ice, Bomb, Bombed, Magnet, Big, Summon };
enum class SubscriptionKind : int { None, Monthly, Unlimited };

inline constexpr int kMirrorColumns = 8;
inline constexpr int kMirrorRows = 9;
inline constexpr int kMirrorCells = kMirrorColumns * kMirrorRows;

/// One cell of the picture of a board.
struct TavomiTile {
  std::string letter = "0";
  int pos = 0;  ///< Row by row, from the bottom left.
  OpTileStat stat = OpTileStat::Empty;

  bool operator==(const TavomiTile&) const = default;
};

/// "H": a player's card.
struct Handshake {
  int tier = 0;
  int coins = 0;
  int crowns = 0;   ///< Matches won.
  int crowned = 0;  ///< Matches lost.
  int lives = 0;
  std::string name;  ///< When received, safe to show as it is.
  LangCode lang = LangCode::Unset;
  std::int64_t userNumber = 0;  ///< When received, it fits an int.
  bool chicken = false;
  SubscriptionKind subscription = SubscriptionKind::None;

  bool operator==(const Handshake&) const = default;
};

namespace message {

/// "A"
struct Accept {};
/// "R"
struct Ready {
  int coins = 0;
  std::vector<BadgeId> badges;
};
/// "B"
struct Bet {
  int amount = 0;
  BetState state = BetState::Offer;
};
/// "S"
struct Summons {
  std::vector<NetSummonKind> kinds;
};
/// "U"
struct BoardUpdate {
  std::vector<TavomiTile> changed;
  std::optional<int> score;
};
/// "V"
struct BadgeUsed {
  BadgeId badge = BadgeId::None;
};
/// "L"
struct Lost {
  int score = 0;
};
/// "W"
struct Winner {
  int score = 0;
};
/// "M"
struct Rematch {};

/// Only ever received: a handshake of another version, and a letter that this version lacks.
struct Incompatible {};
struct Unknown {};

// What is written into the mailbox.
DbValue Encode(const Handshake& handshake);
DbValue Encode(Accept);
DbValue Encode(const Ready& ready);
DbValue Encode(Bet bet);
DbValue Encode(const Summons& summons);
DbValue Encode(const BoardUpdate& update);
DbValue Encode(BadgeUsed used);
DbValue Encode(Lost lost);
DbValue Encode(Winner winner);
DbValue Encode(Rematch);

using Any = std::variant<Handshake, Accept, Ready, Bet, Summons, BoardUpdate, BadgeUsed, Lost, Winner,
                         Rematch, Incompatible, Unknown>;

/// Trusts nothing: a malformed message gives nothing, and cells, badges and summons that do not exist are
/// left out.
std::optional<Any> Decode(const DbValue& value);

}  // namespace message
}  // namespace tavomi
