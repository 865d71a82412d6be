#include "server/database/Order.h"

#include <charconv>

namespace tavomi::server {
namespace {

// A change is its kind, then fields as "length:bytes", so that nothing in a path or a value needs escaping.
void Field(std::string& text, std::string_view field) {
  text += std::to_string(field.size());
  text += ':';
  text += field;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }

  std::optional<char> Kind() {
    if (text_.empty()) return std::nullopt;
    const char kind = text_.front();
    text_.remove_prefix(1);
    return kind;
  }

  std::optional<std::string_view> Field() {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), length);
    if (error != std::errc() || end == text_.data() + text_.size() || *end != ':') return std::nullopt;
    const std::size_t start = static_cast<std::size_t>(end - text_.data()) + 1;
    if (length > text_.size() - start) return std::nullopt;
    const std::string_view field = text_.substr(start, length);
    text_.remove_prefix(start + length);
    return field;
  }

  std::optional<std::int64_t> Number() {
    const auto field = Field();
    std::int64_t number = 0;
    if (!field || std::from_chars(field->data(), field->data() + field->size(), number).ec != std::errc())
      return std::nullopt;
    return number;
  }

 private:
  std::string_view text_;
};

class Local final : public Order {
 public:
  explicit Local(Apply apply) : apply_(std::move(apply)) {}

  std::int64_t Process() const override { return 0; }
  bool Shared() const override { return false; }
  Outcome Publish(Change change) override { return apply_(change); }
  std::int64_t Announce(Sql&, const Change&) override { return 0; }
  Outcome Announced(std::int64_t, Json answer) override { return answer; }
  std::int64_t AtOnePlace(Sql&, const std::function<void()>& read) override {
    read();
    return 0;
  }
  void Sweep() override {}
  bool Leads() const override { return true; }

 private:
  Apply apply_;
};

}  // namespace

std::string Encode(const Change& change) {
  std::string text(1, static_cast<char>(change.kind));
  Field(text, std::to_string(change.process));
  Field(text, std::to_string(change.ticket));
  Field(text, std::to_string(change.session));
  Field(text, change.user);
  Field(text, change.text);
  Field(text, std::to_string(change.items.size()));
  for (const auto& [path, value] : change.items) {
    Field(text, path);
    Field(text, value.dump());
  }
  return text;
}

bool Decode(std::string_view text, std::vector<Change>& changes) {
  Reader reader(text);
  while (!reader.AtEnd()) {
    Change& change = changes.emplace_back();
    const auto kind = reader.Kind();
    const auto process = reader.Number();
    const auto ticket = reader.Number();
    const auto session = reader.Number();
    const auto user = reader.Field();
    const auto about = reader.Field();
    const auto items = reader.Number();
    if (!kind || !process || !ticket || !session || !user || !about || !items || *items < 0) return false;
    change = {static_cast<Change::Kind>(*kind),
              *process,
              *ticket,
              *session,
              std::string(*user),
              std::string(*about),
              {}};
    for (std::int64_t i = 0; i < *items; ++i) {
      const auto path = reader.Field();
      const auto value = reader.Field();
      if (!path || !value) return false;
      Json parsed = Json::parse(*value, nullptr, false);
      if (parsed.is_discarded()) return false;
      change.items.emplace_back(std::string(*path), std::move(parsed));
    }
  }
  return true;
}

std::unique_ptr<Order> LocalOrder(Order::Apply apply) { return std::make_unique<Local>(std::move(apply)); }

}  // namespace tavomi::server
