/*
 * Finds an enum member's name by walking through the list's source text and numbering the members
 * as the language does.
 */
#include "engine/base/NamedEnum.h"

#include <algorithm>
#include <charconv>

namespace tavomi::detail {

std::string_view EnumMemberName(std::string_view members, int value) {
  for (int number = 0; !members.empty(); ++number) {
    const std::string_view member = members.substr(0, members.find(','));
    if (const std::size_t equals = member.find('='); equals != std::string_view::npos) {
      const std::string_view digits = member.substr(member.find_first_not_of("= ", equals));
      // Overwrites the running number, so that later members count on from it: in "A, B = 5, C", C
      // is 6.
      std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    if (number == value) return member.substr(0, member.find_first_of(" ="));
    members.remove_prefix(std::min(members.find_first_not_of(", ", member.size()), members.size()));
  }
  return {};
}

}  // namespace tavomi::detail
