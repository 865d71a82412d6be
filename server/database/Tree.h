#pragma once

#include <map>
#include <string>

#include "server/base/Request.h"
#include "server/base/Sql.h"
#include "server/database/Location.h"

namespace tavomi::server {

/// Stands in for std::ranges::subrange, which the fuzzer's compiler (Clang 14) cannot use.
template <class Iterator>
struct Range {
  Iterator first, last;

  Iterator begin() const { return first; }
  Iterator end() const { return last; }
  bool empty() const { return first == last; }
};

/// The entries of a map keyed by path that lie below `path`.
template <class Map>
auto Below(Map& map, std::string_view path) {
  std::string bound(path);
  const auto first = map.lower_bound(bound += '/');
  ++bound.back();
  return Range<decltype(map.begin())>{first, map.lower_bound(bound)};
}

/// The values of the database, as leaves keyed by their whole path, in memory or on disk. A parent exists
/// only through its leaves. A message or a list of suggestions is one leaf, as nobody may look inside it.
class Tree {
 public:
  explicit Tree(Sql& sql) : sql_(sql) {}

  /// A leaf, or a map of the leaves below; null when there is neither.
  Json Get(const Location& location) const;
  /// The same as JSON text.
  std::string GetText(const Location& location) const;
  /// A map of only the first leaf below a node that is in memory.
  Json FirstChild(const Location& location) const;
  std::size_t CountChildren(const Location& location) const;

  void Put(const Location& location, const Json& leaf);
  /// Removes the node and all below it. False when there was nothing.
  bool Erase(const Location& location);

  /// The leaves that live in memory, as JSON text.
  const std::map<std::string, std::string, std::less<>>& Memory() const { return memory_; }
  void Restore(std::string path, std::string leaf) {
    memory_.insert_or_assign(std::move(path), std::move(leaf));
  }
  void ClearMemory() { memory_.clear(); }

 private:
  std::string Leaf(const Location& location) const;
  Json Children(const Location& location) const;

  Sql& sql_;
  /// The leaves as JSON text, which is how listeners want them.
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace tavomi::server
