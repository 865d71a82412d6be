#pragma once

namespace tavomi {

/// The scene of every kind of match: the board, and each feature that plugs into it.
void BuildMatchScene();

}  // namespace tavomi
