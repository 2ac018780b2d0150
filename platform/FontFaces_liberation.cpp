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

// Windows draws the layouts' own faces wider than Linux draws their twins: the same clue ended at 620 px
// against 616 and at 706 against 701 under Wine, 4 and 5 px on clues about 300 and 380 px wide (1.3 to
// 1.4 %). A caption measured here needs 1.5 % of its width to spare.
int widestOnAnySystem(int width)
{
    return width + (width * 15 + 999) / 1000;
}

} // namespace FontFaces
