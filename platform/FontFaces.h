// The installed face the game draws a layout's face with, one answer for each platform.
#pragma once

#include <QString>

namespace FontFaces {
QString installedFace(const QString& layoutFace);
} // namespace FontFaces
