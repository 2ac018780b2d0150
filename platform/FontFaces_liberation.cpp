// On Linux the layouts' Windows faces are drawn with their metric twins, the Liberation fonts. The twin is
// asked for by its own name: a face that is not installed costs fontconfig a sort of every font it knows
// before its aliases pick the same twin.
#include "platform/FontFaces.h"

namespace FontFaces {

QString installedFace(const QString& layoutFace)
{
    if (layoutFace == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (layoutFace == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return layoutFace;
}

} // namespace FontFaces
