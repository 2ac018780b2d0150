// On Windows the game draws with the layouts' own faces, which the system's font list holds: nothing to choose.
#include "platform/FontList.h"

namespace FontList {

void limitToGameFaces() {}

} // namespace FontList
