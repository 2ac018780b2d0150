// The installed face the game draws a layout's face with, one answer for each platform.
#pragma once

#include <QString>

namespace FontFaces {
QString installedFace(const QString& layoutFace);
// The most a caption measured here at width pixels may take where the game runs on the other platform,
// so that a set checked on either system is seen whole on both.
int widestOnAnySystem(int width);
} // namespace FontFaces
