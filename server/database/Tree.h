#pragma once

#include <map>
#include <ranges>
#include <string>

#include "server/base/Request.h"
#include "server/base/Sql.h"
#include "server/database/Location.h"

namespace tavomi::server {

/// The entries of a map keyed by path that lie below `path`.
template <class Map>
auto Below(Map& map, std::string_view path) {
  std::string bound(path);
  const auto first = map.lower_bound(bound += '/');
  ++bound.back();
  return std::ranges::subrange(first, map.lower_bound(bound));
}

/// The values of the database, as leaves keyed by their whole path, in memory or on disk. A parent exists
/// only through its leaves. A message or a list of suggestions is one leaf, as nobody may look inside it.
class Tree {
 public:
  explicit Tree(Sql& sql) : sql_(sql) {}

  /// A leaf, or a map of the leaves below; null when there is neither.
  Json Get(const Location& location) const;
  /// A map of only the first leaf below a node that is in memory.
  Json FirstChild(const Location& location) const;
  std::size_t CountChildren(const Location& location) const;

  void Put(const Location& location, const Json& leaf);
  /// Removes the node and all below it. False when there was nothing.
  bool Erase(const Location& location);

 private:
  Json GetStored(const std::string& path) const;

  Sql& sql_;
  std::map<std::string, Json, std::less<>> memory_;
};

}  // namespace tavomi::server
