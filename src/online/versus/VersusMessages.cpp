/*
 * Turns versus messages into database lists and back. A list opens with a one-letter code and its
 * fields follow at fixed positions, so an Encode overload and the decoder for its letter have to
 * change together. Decode picks the decoder by that letter; the decoders check numbers and enum
 * codes through InRange and split comma-separated text with Items. No state is kept between calls.
 */
#include "online/versus/VersusMessages.h"

#include <fmt/format.h>

#include <limits>

#include "core/profile/TavomiData.h"
#include "online/base/Backend.h"

namespace tavomi::message {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr std::size_t kMaxLetterBytes = 8;
constexpr std::size_t kItemsPerCell = 3;

template <class Enum>
int Code(Enum member) {
  return static_cast<int>(member);
}

// Both bounds are allowed. The comparison is made in 64 bits before the cast, so 2147483648 is
// refused instead of wrapping to a negative int.
std::optional<int> InRange(const DbValue& value, int min, int max) {
  const std::optional<std::int64_t> number = value.Integer();
  if (!number || *number < min || *number > max) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> Amount(const DbValue& value) { return InRange(value, 0, kMaxInt); }

// Codes from first to last have to be consecutive, as a number in a gap would pass for a member.
// DecodeBet screens out its own gap for that reason.
template <class Enum>
std::optional<Enum> Member(const DbValue& value, Enum first, Enum last) {
  const std::optional<int> code = InRange(value, Code(first), Code(last));
  return code ? std::optional(Enum{*code}) : std::nullopt;
}

std::optional<BadgeId> Badge(const DbValue& value) {
  return Member(value, BadgeAt(0), BadgeAt(kBadgeCount - 1));
}

/// Each item is followed by a comma.
std::vector<std::string> Items(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    items.emplace_back(text.substr(0, text.find(',')));
    // A last item without its comma is accepted, and the clamp keeps remove_prefix within the
    // text: "3,5" gives "3" and drops two characters, then gives "5", where 1 + 1 is cut to the
    // one character left.
    text.remove_prefix(std::min(items.back().size() + 1, text.size()));
  }
  return items;
}

std::optional<Any> DecodeHandshake(const DbValue& value) {
  // Checked first, so that the fields of another version's layout are never interpreted.
  if (value["1"].Text() != kProtocolVersion) return Incompatible{};
  const auto tier = Amount(value["2"]), coins = Amount(value["3"]), crowns = Amount(value["4"]),
             crowned = Amount(value["5"]), lives = Amount(value["6"]);
  // Element 9 only has to be an integer to pass; one that is negative or too large for an int
  // becomes 0 below.
  if (!tier || !coins || !crowns || !crowned || !lives || !value["9"].Integer()) return std::nullopt;
  using enum SubscriptionKind;
  // Too high a tier or life count is lowered to its limit, not refused. A subscription without a
  // valid code counts as None.
  return Handshake{.tier = std::min(*tier, kMaxTier),
                   .coins = *coins,
                   .crowns = *crowns,
                   .crowned = *crowned,
                   .lives = std::min(*lives, kMaxVersusLives),
                   .name = backend::ShownName(value["7"].Text()),
                   .lang = ToLangCode(Amount(value["8"]).value_or(Code(LangCode::Unset))),
                   .userNumber = Amount(value["9"]).value_or(0),
                   .chicken = value["10"].Text() == "y",
                   .subscription = Member(value["11"], None, Unlimited).value_or(None)};
}

std::optional<Any> DecodeReady(const DbValue& value) {
  const std::optional<int> coins = Amount(value["1"]);
  if (!coins) return std::nullopt;
  Ready ready{*coins, {}};
  // Unknown badges take up no slot, and once kMaxBadgeSlots badges are held the rest are dropped.
  for (const std::string& item : Items(value["2"].Text())) {
    const std::optional<BadgeId> badge = Badge(item);
    if (badge && std::ssize(ready.badges) < kMaxBadgeSlots) ready.badges.push_back(*badge);
  }
  return ready;
}

std::optional<Any> DecodeBet(const DbValue& value) {
  using enum BetState;
  const std::optional<int> amount = Amount(value["1"]);
  const std::optional<BetState> state = Member(value["2"], Cancelled, Assertion);
  // The codes jump from Changing (1) to Assertion (4). A 2 lies within -1 to 4 and so passes
  // Member, but it is above 1 and is not 4, so the message is refused here.
  if (!amount || !state || (state > Changing && state != Assertion)) return std::nullopt;
  return Bet{*amount, *state};
}

std::optional<Any> DecodeSummons(const DbValue& value) {
  // After the letter, one code for each summon tile of one word.
  if (std::ssize(value.Children()) > 1 + kLongestWord) return std::nullopt;
  Summons summons;
  // Anything but a code from 1 to 6 is skipped, which also keeps the leading letter out of the
  // result.
  for (const DbValue& element : value.Elements()) {
    if (const auto kind = Member(element, NetSummonKind::Big, NetSummonKind::Spy))
      summons.kinds.push_back(*kind);
  }
  return summons;
}

std::optional<Any> DecodeBoardUpdate(const DbValue& value) {
  const std::optional<int> count = InRange(value["1"], 0, kMirrorCells);
  const std::vector<std::string> items = Items(value["2"].Text());
  BoardUpdate update{{}, Amount(value["3"])};
  // A missing score is fine and stays empty, but one that is present and invalid spoils the whole
  // message.
  if (!count || (value["3"].Exists() && !update.score)) return std::nullopt;
  // Cells that were counted but not sent are not there to be drawn.
  const std::size_t itemCount =
      std::min(static_cast<std::size_t>(*count), items.size() / kItemsPerCell) * kItemsPerCell;
  // itemCount covers whole triples only, so i + 2 stays in range: a count of 5 with 7 items gives
  // min(5, 2) * 3 = 6. A bad cell is skipped by itself and the others are kept.
  for (std::size_t i = 0; i < itemCount; i += kItemsPerCell) {
    const std::optional<int> pos = InRange(items[i + 1], 0, kMirrorCells - 1);
    const std::optional<OpTileStat> stat = Member(items[i + 2], OpTileStat::Empty, OpTileStat::Summon);
    if (pos && stat && items[i].size() <= kMaxLetterBytes) update.changed.push_back({items[i], *pos, *stat});
  }
  return update;
}

template <class Message, class Value>
std::optional<Any> Carrying(const std::optional<Value>& value) {
  return value ? std::optional<Any>(Message{*value}) : std::nullopt;
}

}  // namespace

DbValue Encode(const Handshake& handshake) {
  std::vector<DbValue> elements{"H",
                                kProtocolVersion,
                                handshake.tier,
                                handshake.coins,
                                handshake.crowns,
                                handshake.crowned,
                                handshake.lives,
                                handshake.name,
                                Code(handshake.lang),
                                handshake.userNumber,
                                handshake.chicken ? "y" : "n"};
  // None is expressed by leaving the element out, so this has to remain the last one.
  if (handshake.subscription != SubscriptionKind::None) {
    elements.emplace_back(std::to_string(Code(handshake.subscription)));
  }
  return DbValue::List(std::move(elements));
}

DbValue Encode(const Ready& ready) {
  if (ready.badges.empty()) return DbValue::List({"R", ready.coins});
  std::string badges;
  for (const BadgeId badge : ready.badges) badges += fmt::format("{},", Code(badge));
  return DbValue::List({"R", ready.coins, badges});
}

DbValue Encode(const Summons& summons) {
  std::vector<DbValue> elements{"S"};
  for (const NetSummonKind kind : summons.kinds) elements.emplace_back(Code(kind));
  return DbValue::List(std::move(elements));
}

DbValue Encode(const BoardUpdate& update) {
  // A Normal tile "A" at position 10 becomes "A,10,1,". The letter is written unescaped, so it
  // must not contain a comma, which would shift the items after it.
  std::string cells;
  for (const auto& [letter, pos, stat] : update.changed)
    cells += fmt::format("{},{},{},", letter, pos, Code(stat));
  return DbValue::List({"U", static_cast<int>(update.changed.size()), cells,
                        update.score ? DbValue(std::to_string(*update.score)) : DbValue()});
}

DbValue Encode(Accept) { return DbValue::List({"A"}); }
DbValue Encode(Bet bet) { return DbValue::List({"B", bet.amount, Code(bet.state)}); }
DbValue Encode(BadgeUsed used) { return DbValue::List({"V", Code(used.badge)}); }
DbValue Encode(Lost lost) { return DbValue::List({"L", lost.score}); }
DbValue Encode(Winner winner) { return DbValue::List({"W", winner.score}); }
DbValue Encode(Rematch) { return DbValue::List({"M"}); }

std::optional<Any> Decode(const DbValue& value) {
  const std::string code = value["0"].Text();
  // Requiring exactly one character also makes front() valid below.
  if (!value["0"].IsText() || code.size() != 1) return std::nullopt;
  switch (code.front()) {
    case 'H': return DecodeHandshake(value);
    case 'A': return Accept{};
    case 'R': return DecodeReady(value);
    case 'B': return DecodeBet(value);
    case 'S': return DecodeSummons(value);
    case 'U': return DecodeBoardUpdate(value);
    case 'V': return Carrying<BadgeUsed>(Badge(value["1"]));
    case 'L': return Carrying<Lost>(Amount(value["1"]));
    case 'W': return Carrying<Winner>(Amount(value["1"]));
    case 'M': return Rematch{};
    default: return Unknown{};
  }
}

}  // namespace tavomi::message
