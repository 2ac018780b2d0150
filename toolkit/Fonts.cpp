// The layouts name Windows faces; the Liberation fonts have the same metrics and stand in for them.
#include "Fonts.h"

namespace Fonts {
void registerSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont font(const QString& face, int pixelHeight, bool bold, bool italic)
{
    QFont result(face);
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
