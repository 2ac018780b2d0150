// The fonts the game's text is looked up in, one answer for each platform.
#pragma once

namespace FontList {
// Before the first font is asked for: from then on the game's text is looked up among the faces it draws with
// (where the platform lets it choose), not among every font installed.
void limitToGameFaces();
} // namespace FontList
