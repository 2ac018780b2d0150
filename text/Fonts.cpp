// The layouts' faces at their pixel heights, drawn with the faces this platform has for them.
#include "Fonts.h"

#include "platform/FontFaces.h"

namespace Fonts {

QFont font(const QString& face, int pixelHeight, bool bold, bool italic)
{
    QFont result(FontFaces::installedFace(face));
    // A pixel size is the em height, which is the character height without internal leading.
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    result.setItalic(italic);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

QFont font(const Style& style)
{
    return font(QString::fromLatin1(style.face), style.pixelHeight, style.bold, style.italic);
}
} // namespace Fonts
