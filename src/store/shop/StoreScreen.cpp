/*
 * Lays out the store's panel: the balance on top, the tab bar under it and three pages that share
 * the room below. The helpers place things by their distance below the parent's top edge and turn
 * that into the negative y of a centre. Each page is filled by its own function, which hands back
 * the controls that StoreManager and StoreGifts connect later. No product is sold or price read
 * here.
 */
#include "store/shop/StoreScreen.h"

#include "engine/ui/ScrollView.h"
#include "store/purchases/Catalogue.h"
#include "store/shop/FreeTavocoinsBannerHandler.h"
#include "store/shop/PurchaseBtnScript.h"
#include "store/shop/StoreMoreInfoBtn.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kWidth = 960, kGap = 24, kHalfWidth = (kWidth - kGap) / 2;
constexpr float kBalanceHeight = 100, kTabBarHeight = 124;
// The balance, the tab bar and a gap under each: 100 + 124 + 2 * 24 = 272.
constexpr float kPagesTop = kBalanceHeight + kTabBarHeight + 2 * kGap;
constexpr float kOfferHeight = 350, kTileHeight = 420, kBannerHeight = 200, kPackHeight = 520;
constexpr float kCardRadius = 40;

constexpr Vec2 kTopEdge{0.5f, 1};

/// From `top` below the parent's top edge down to its bottom edge.
Object& AddColumn(Object& parent, std::string name, float top) {
  // The anchors stretch the column over the parent's height, so the size's second number is a
  // difference from that height. With a top of 272 the column begins 272 below the parent's top
  // edge and is 272 shorter than the parent, which brings it down to the bottom edge.
  Object& column = parent.AddChild(std::move(name), {0, -top}, {kWidth, -top});
  column.anchorMin = {0.5f, 0};
  column.anchorMax = column.pivot = kTopEdge;
  return column;
}

Object& AddCard(Object& page, float x, float top, Vec2 size) {
  // A card 350 high whose top is at 374 gets its centre at -374 - 175 = -549.
  return AddPanel(page, "Card", {x, -top - size.y / 2}, size, palette::kPanel, kCardRadius).Anchor(kTopEdge);
}

/// In a grid of two columns that begins at `top`.
Object& AddGridCard(Object& page, int index, float top, float height) {
  // Even indices go left and odd ones right, with centres at -246 and 246. Index 3 is in row 1 on
  // the right, one height and one gap below index 1.
  const float x = (index % 2 ? 1 : -1) * (kHalfWidth + kGap) / 2;
  const int row = index / 2;
  return AddCard(page, x, top + row * (height + kGap), {kHalfWidth, height});
}

CoinAmount& AddBalance(Object& panel) {
  RoundedRect& pill =
      AddBox(panel, {0, -kBalanceHeight / 2}, {380, kBalanceHeight}, palette::kPanel, kFullyRound);
  return AddCoinAmount(pill.GetObject().Anchor(kTopEdge), {}, {340, 84}, 0);
}

std::array<StoreScreen::Tab, 3> AddTabs(Object& panel) {
  const Vec2 position{0, -kBalanceHeight - kGap - kTabBarHeight / 2};
  Object& bar = AddPanel(panel, "Tabs", position, {kWidth, kTabBarHeight}, palette::kPanel, kFullyRound);
  bar.Anchor(kTopEdge);
  const auto addTab = [&](const std::string& name, float x, std::string text) -> StoreScreen::Tab {
    RoundedRect& button = AddBox(bar, {x, 0}, {312, 104}, palette::kRaised, kFullyRound);
    button.blocksTouches = true;
    button.GetObject().name = name + "Tab";
    Label& caption = AddLabel(button.GetObject(), {}, {280, 90}, std::move(text), type::kValue.Sized(44));
    // The page is a child of the panel and not of the bar. All three lie in the same place, so
    // only one may be active at a time, which ShowSection in StoreManager sees to.
    return {&button, &caption, &AddColumn(panel, name, kPagesTop)};
  };
  return {addTab("Offers", -314, GetText("StoreOffersTab")), addTab("Badges", 0, GetText("StoreBadgesTab")),
          addTab("Coins", 314, GetText("StoreCoinsTab"))};
}

/// Gives the restore button.
Button& FillOffers(Object& page) {
  constexpr std::array<std::pair<StoreItemCode, std::string_view>, 3> kOffers{{
      {StoreItemCode::SPECIAL_REMOVEADS, TextKey("StoreRemoveAdsDesc")},
      {StoreItemCode::SUBSCRIPTION_MONTH, TextKey("StoreMonthDesc")},
      {StoreItemCode::SUBSCRIPTION_UNLIMITED, TextKey("StoreUnlimitedDesc")},
  }};
  // The cards begin at 0, 374 and 748.
  float top = 0;
  for (const auto& [code, description] : kOffers) {
    Object& card = AddCard(page, 0, top, {kWidth, kOfferHeight});
    AddPicture(card, {-325, 0}, {230, 230}, ProductPicture(code));
    AddLabel(card, {140, 115}, {620, 76}, ProductName(code), type::kHeading.Sized(52).Left());
    AddLabel(card, {140, 28}, {620, 100}, GetText(description), type::kCaption.Left());
    AddPurchaseButton(card, {10, -94}, {360, 112}, code);
    top += kOfferHeight + kGap;
  }
  Button& restore = AddButton(page, "RestorePurchases", {0, 110}, {680, 116}, GetText("StoreRestore"));
  restore.GetObject().Anchor({0.5f, 0});
  return restore.SetTextSize(40).SetIcon(icons::kRetry);
}

std::vector<StoreMoreInfoBtn*> FillBadges(Object& page) {
  // Rounded up, so that an odd last badge still has its row: five badges would need three.
  constexpr int kRows = (kSoldBadges.size() + 1) / 2;
  // Each row brings a gap with it, and one more is left at the end: three rows would make 3 * 444
  // + 24 = 1356.
  Object& grid = page.AddChild("Grid", {}, {kWidth, kRows * (kTileHeight + kGap) + kGap});
  page.Add<ScrollView>().SetContent(grid);
  std::vector<StoreMoreInfoBtn*> tiles;
  tiles.reserve(std::size(kSoldBadges));
  for (int index = 0; const StoreItemCode code : kSoldBadges)
    tiles.push_back(&AddGridCard(grid, index++, 0, kTileHeight).Add<StoreMoreInfoBtn>(code));
  return tiles;
}

FreeTavocoinsBannerHandler& FillCoins(Object& page) {
  // The grid begins at 224, below the banner and a gap, so a second row of packs begins at 224 +
  // 544 = 768.
  for (int index = 0; const StoreItemCode code : kCoinPacks) {
    Object& card = AddGridCard(page, index++, kBannerHeight + kGap, kPackHeight);
    AddPicture(card, {0, 105}, {250, 250}, ProductPicture(code));
    AddLabel(card, {0, -66}, {420, 80}, CoinText(CoinsInPack(code)), type::kHeading);
    AddPurchaseButton(card, {0, -176}, {412, 116}, code);
  }
  return AddCard(page, 0, 0, {kWidth, kBannerHeight}).Add<FreeTavocoinsBannerHandler>();
}

}  // namespace

// Built in the order of declaration: the pages in tabs must exist before they are filled. The
// indices here rely on the order in which AddTabs returns them.
StoreScreen::StoreScreen(Object& canvas)
    : panel(AddColumn(canvas, "MainPanel", -kShownY)),
      balance(AddBalance(panel)),
      tabs(AddTabs(panel)),
      restore(FillOffers(*tabs[0].page)),
      tiles(FillBadges(*tabs[1].page)),
      freeCoins(FillCoins(*tabs[2].page)) {
  // AddColumn has sized the panel for its shown place; only the position changes here, for
  // StoreManager to slide it up from.
  panel.position.y = kHiddenY;
}

}  // namespace tavomi
