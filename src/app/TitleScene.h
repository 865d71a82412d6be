#pragma once

namespace tavomi {

/// The game's name in tiles that hop when they are tapped.
void BuildTitleScene();

}  // namespace tavomi
