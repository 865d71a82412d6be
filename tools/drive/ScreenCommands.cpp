/*
 * Describes the current screen as JSON, saves a picture of it and opens scenes by name.
 */
#include "core/text/LangManager.h"
#include "drive/Commands.h"
#include "drive/Sight.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace tavomi::drive {
namespace {

void Look(Driver&, Arguments&, Json& answer) {
  answer["scene"] = Scenes::Get().ActiveName();
  answer["timeScale"] = Time::Scale();
  // Built once for both lists, so that controls and texts come from the same set of graphics and
  // labels.
  const Sight sight;
  answer["controls"] = sight.Controls();
  answer["texts"] = sight.Texts();
  answer["missingKeys"] = LangManager::MissingKeys();
  answer["missingSprites"] = Sprite::Missing();
  answer["missingSounds"] = Audio::Get().MissingClips();
  LookAtMatch(answer);
}

void Shot(Driver& driver, Arguments& arguments, Json&) { driver.SaveShot(arguments.Rest()); }

void Open(Driver& driver, Arguments& arguments, Json&) {
  const std::string name = arguments.Rest();
  // An unknown name is answered as a mistake before any load is asked for.
  if (!Scenes::Get().IndexOf(name)) throw std::runtime_error("there is no scene \"" + name + "\"");
  Scenes::Get().Load(name);
  // Gives the load a frame, so that the next command can find the new scene.
  driver.RunFrames(1);
}

}  // namespace

Commands ScreenCommands() { return {{"look", Look}, {"shot FILE.png", Shot}, {"open SCENE", Open}}; }

}  // namespace tavomi::drive
