// The layouts name Windows faces; the Liberation fonts have the same metrics and stand in for them.
#include "Fonts.h"

namespace Fonts {
namespace {
// The twin is asked for by its own name: a face that is not installed costs fontconfig a sort of every
// font it knows before its aliases pick the same twin.
QString installedFace(const QString& face)
{
    if (face == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (face == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return face;
}
} // namespace

QFont font(const QString& face, int pixelHeight, bool bold, bool italic)
{
    QFont result(installedFace(face));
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
