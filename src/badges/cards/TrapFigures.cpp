/*
 * Pairs each trap with the texts and the drawing of its info card. The drawing functions place
 * tiles, arrows and signs on the Figure they are given and keep no state of their own. The kTraps
 * table joins one of them to three text keys, and SubjectOf picks an entry by the trap's numeric
 * value, so the order of the table alone decides which card a trap gets.
 */
#include "badges/cards/CardSubjects.h"
#include "badges/cards/Figure.h"
#include "core/text/LangManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

using namespace palette;

void DrawIce(const Figure& f) {
  f.Tile({0, 1.5f}, U'f', Face::Frozen);
  f.Tile({0, 0.5f}, U'm', Face::IceTrap);
  f.Tile({0, -0.5f}, U'u', Face::Frozen);
  f.Tile({-1, 0.5f}, U'n', Face::CrackedIce);
  // Each sparkle lies halfway between the trap at (0, 0.5) and a neighbour: (0, 1) is the midpoint
  // to the tile at (0, 1.5), and (-0.5, 0.5) the one to the tile on the left.
  for (const Vec2 bridge : {Vec2(0, 1), Vec2(0, 0), Vec2(-0.5f, 0.5f)})
    f.Picture(bridge, "effects/sparkle", Vec2(0.42f), Color::Hex(0x3f86b5));

  f.Tile({-1, 2.2f}, U'g');
  f.Arrow({{-1, 1.6f}, {-1, 1.15f}});
  f.Tile({1.6f, 0.5f}, U's').alpha = 0.4f;
  f.Arrow({{1.6f, -0.25f}, {1.6f, -1.35f}});
  f.Tile({1.6f, -2.1f}, U's');
}

void DrawStone(const Figure& f) {
  f.Tile({0, 0}, 0, Face::StoneCrack2).scale *= 1.45f;
  f.Picture({0, 0.1f}, "board/stone-hurt", Vec2(3.7f));
}

void DrawGhost(const Figure& f) {
  // Both rows share one layout, so each position is given relative to y.
  for (const bool trap : {true, false}) {
    const float y = trap ? 0.7f : -1.2f;
    const Face face = trap ? Face::GhostTrap : Face::Ghosted;
    f.Tile({-3.2f, y}, U'h', face).scale *= 1.4f;
    f.TapCue({-1.55f, y + 0.35f});
    f.Arrow({{-2.1f, y - 0.2f}, {-1, y - 0.2f}});
    f.Tile({0.1f, y}, U'h', face, true).scale *= 1.4f;
    f.Sign({1.6f, y}, "=");
    f.Text({3, y}, trap ? "H" : "I", 1.5f, type::kTitle.Sized(110));
  }
  f.Arrow({{3, 2.3f}, {3, 1.5f}}, kBlueText);
}

void DrawMagnet(const Figure& f) {
  constexpr Vec2 kMagnet{0, -2.1f};
  f.Board(kMagnet, {U"s....", U"ebgul", U"uk.yg"});
  f.Trap(kMagnet, TrapType::Mag);
  f.Ring(kMagnet, 1.35f, kRed, 5);
  f.Tile({0, 2.15f}, U'n');
  f.Arrow({{0, 1.58f}, {0, 1.25f}});
  f.Tile({0, 0.65f}, U't');
  f.Arrow({{0, 0.05f}, {0, -0.4f}});
  // Six bolts, 60 degrees apart, ring the point one unit above the board's centre.
  for (int i = 0; i < 6; ++i) {
    f.Picture(kMagnet + Vec2(0, 1) + Direction(60 * static_cast<float>(i)) * 0.56f, "effects/bolt",
              Vec2(0.36f), Color::Hex(0xf09a1a));
  }
}

void DrawSpy(const Figure& f) {
  f.Board({0.9f, -1.5f}, {U".fg", U".mn", U"eut"});
  f.Tile({-0.1f, -1.5f}, U'e', Face::Spy).alpha = 0.5f;
  for (const float x : {-0.35f, -0.1f, 0.15f}) f.Stroke({{x, -0.75f}, {x, -0.35f}});
  Object& caught = f.Tile({-0.1f, 0.45f}, U'e', Face::Spy);
  caught.alpha = 0.5f;
  caught.rotation = 15;
  f.TapCue({-1.7f, -1.5f}, 56);
}

void DrawBomb(const Figure& f) {
  constexpr float kStep = 1.5f;
  constexpr std::u32string_view kLetters = U"efglbnsut";
  // Counts along the rows from the top left: i = 5 gives column 1 and row 0, the middle tile on
  // the right. The centre, i = 4, is left for the bomb.
  for (int i = 0; i < std::ssize(kLetters); ++i) {
    const int column = i % 3 - 1, row = 1 - i / 3;
    if (column != 0 || row != 0)
      f.Tile(Vec2(column, row) * kStep, kLetters[i], column == 0 || row == 0 ? Face::Burnt : Face::Plain)
          .scale *= 1.4f;
  }
  f.Picture({0, 0}, "effects/impact", Vec2(2.3f));
  f.Trap({0, 0}, TrapType::Bomb).scale *= 1.1f;
}

/// In the order of TrapType. The spy's keys begin with "Ghost", and the ghost's with "Eye".
constexpr CardSubject kTraps[] = {
    {TextKey("IceTitle"), TextKey("IceDesc"), TextKey("IceDesc2"), DrawIce},
    {TextKey("GiantTitle"), TextKey("GiantDesc"), TextKey("GiantDesc2"), DrawStone},
    {TextKey("EyeTitle"), TextKey("EyeDesc"), TextKey("EyeDesc2"), DrawGhost},
    {TextKey("MagnetTitle"), TextKey("MagnetDesc"), TextKey("MagnetDesc2"), DrawMagnet},
    {TextKey("GhostTitle"), TextKey("GhostDesc"), TextKey("GhostDesc2"), DrawSpy},
    {TextKey("BombTitle"), TextKey("BombDesc"), TextKey("BombDesc2"), DrawBomb},
};

}  // namespace

// There is no range check, so the value must be one of the six that the table covers.
const CardSubject& SubjectOf(TrapType trap) { return kTraps[static_cast<int>(trap)]; }

}  // namespace tavomi
