// The layouts name Windows faces; the Liberation fonts have the same metrics and stand in for them.
#include "Fonts.h"

#include <dlfcn.h>

namespace Fonts {
std::future<void> readConfigurationAhead()
{
    // Qt reads the configuration through fontconfig (a library Qt's GUI module already loaded) on the
    // first font any widget asks for: parsing its files is the largest part of loading the fonts. Qt
    // only asks for the configuration, so whichever thread gets there first reads it, once.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    return std::async(std::launch::async, [init] { init(); });
}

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
} // namespace Fonts
