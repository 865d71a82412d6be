#include "server/database/Tree.h"

// '0' follows '/', so the paths below P are those between "P/" and "P0".
namespace tavomi::server {

Json Tree::Get(const Location& location) const { return Json::parse(GetText(location)); }

std::string Tree::GetText(const Location& location) const {
  if (location.HasChildren()) return Children(location).dump();
  std::string leaf = Leaf(location);
  if (!leaf.empty()) return leaf;
  // Presence is not stored, so whoever has not been heard of since the start is offline.
  return location.node == Node::Presence ? R"("Offline")" : "null";
}

std::string Tree::Leaf(const Location& location) const {
  if (location.Stored()) return sql_.Text("SELECT json FROM leaves WHERE path = $1", location.path);
  const auto leaf = memory_.find(location.path);
  return leaf == memory_.end() ? std::string() : leaf->second;
}

Json Tree::Children(const Location& location) const {
  const std::string& path = location.path;
  Json children;
  const auto add = [&](const std::string& childPath, const std::string& leaf) {
    children[childPath.substr(path.size() + 1)] = Json::parse(leaf);
  };
  if (location.Stored()) {
    auto rows =
        sql_.Query("SELECT path, json FROM leaves WHERE path > $1 AND path < $2", path + '/', path + '0');
    while (rows.Next()) add(rows.Text(0), rows.Text(1));
  } else {
    for (const auto& [childPath, leaf] : Below(memory_, path)) add(childPath, leaf);
  }
  return children;
}

Json Tree::FirstChild(const Location& location) const {
  const auto children = Below(memory_, location.path);
  if (children.empty()) return nullptr;
  const auto& [path, leaf] = *children.first;
  return Json::object({{path.substr(location.path.size() + 1), Json::parse(leaf)}});
}

std::size_t Tree::CountChildren(const Location& location) const {
  const std::string& path = location.path;
  if (!location.Stored()) return std::ranges::distance(Below(memory_, path));
  return sql_.Integer("SELECT count(*) FROM leaves WHERE path > $1 AND path < $2", path + '/', path + '0');
}

void Tree::Put(const Location& location, const Json& leaf) {
  if (location.Stored()) {
    sql_.Run("INSERT INTO leaves VALUES ($1, $2) ON CONFLICT (path) DO UPDATE SET json = excluded.json",
             location.path, leaf.dump());
  } else {
    memory_.insert_or_assign(location.path, leaf.dump());
  }
}

bool Tree::Erase(const Location& location) {
  const std::string& path = location.path;
  if (location.Stored()) {
    const std::int64_t before = sql_.Changes();
    sql_.Run("DELETE FROM leaves WHERE path = $1 OR (path > $2 AND path < $3)", path, path + '/', path + '0');
    return sql_.Changes() != before;
  }
  const std::size_t before = memory_.size();
  const auto below = Below(memory_, path);
  memory_.erase(below.begin(), below.end());
  memory_.erase(path);
  return memory_.size() != before;
}

}  // namespace tavomi::server
