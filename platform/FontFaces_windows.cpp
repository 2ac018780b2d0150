// On Windows the layouts' own faces. "MS Sans Serif" is a bitmap face with a few fixed sizes; Windows maps
// it to its scalable twin, Microsoft Sans Serif, which the game asks for directly.
#include "platform/FontFaces.h"

namespace FontFaces {

QString installedFace(const QString& layoutFace)
{
    if (layoutFace == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Microsoft Sans Serif");
    return layoutFace;
}

// The layouts' own faces are the wider ones: a caption that fits here fits under Linux's metric twins.
int widestOnAnySystem(int width)
{
    return width;
}

} // namespace FontFaces
