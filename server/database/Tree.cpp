#include "server/database/Tree.h"

// '0' follows '/', so the paths below P are those between "P/" and "P0".
namespace tavomi::server {

Json Tree::Get(const Location& location) const {
  if (location.Stored()) return GetStored(location.path);
  if (const auto leaf = memory_.find(location.path); leaf != memory_.end()) return leaf->second;
  // Presence is not stored, so whoever has not been heard of since the start is offline.
  if (location.node == Node::Presence) return "Offline";
  Json children;
  for (const auto& [path, leaf] : Below(memory_, location.path)) {
    children[path.substr(location.path.size() + 1)] = leaf;
  }
  return children;
}

Json Tree::GetStored(const std::string& path) const {
  const std::string leaf = sql_.Text("SELECT json FROM leaves WHERE path = ?", path);
  if (!leaf.empty()) return Json::parse(leaf);
  Json children;
  auto rows = sql_.Query("SELECT path, json FROM leaves WHERE path > ? AND path < ?", path + '/', path + '0');
  while (rows.Next()) children[rows.Text(0).substr(path.size() + 1)] = Json::parse(rows.Text(1));
  return children;
}

Json Tree::FirstChild(const Location& location) const {
  const auto children = Below(memory_, location.path);
  if (children.empty()) return nullptr;
  return Json::object({{children.front().first.substr(location.path.size() + 1), children.front().second}});
}

std::size_t Tree::CountChildren(const Location& location) const {
  const std::string& path = location.path;
  if (!location.Stored()) return std::ranges::distance(Below(memory_, path));
  return sql_.Integer("SELECT count(*) FROM leaves WHERE path > ? AND path < ?", path + '/', path + '0');
}

void Tree::Put(const Location& location, const Json& leaf) {
  if (location.Stored()) {
    sql_.Run("REPLACE INTO leaves VALUES (?, ?)", location.path, leaf.dump());
  } else {
    memory_.insert_or_assign(location.path, leaf);
  }
}

bool Tree::Erase(const Location& location) {
  const std::string& path = location.path;
  if (location.Stored()) {
    const std::int64_t before = sql_.Changes();
    sql_.Run("DELETE FROM leaves WHERE path = ? OR (path > ? AND path < ?)", path, path + '/', path + '0');
    return sql_.Changes() != before;
  }
  const std::size_t before = memory_.size();
  const auto below = Below(memory_, path);
  memory_.erase(below.begin(), below.end());
  memory_.erase(path);
  return memory_.size() != before;
}

}  // namespace tavomi::server
