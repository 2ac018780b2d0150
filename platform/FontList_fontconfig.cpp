// On Linux the game's text is looked up in a font configuration of its own that lists only the Liberation fonts,
// and the DejaVu fonts for the toolkit's default face. Reading the system's configuration (some sixty files of
// rules) and listing every installed font cost more than all the rest of the menu's text; the game draws only
// Windows-1252 text, which these faces hold. The editor, which shows whatever a teacher types, keeps the
// system's configuration.
#include "platform/FontList.h"

#include "platform/FontFaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Where Debian's fonts-liberation puts the faces. fontconfig reads the cache that the package's fc-cache keeps
// for each folder (it checks the folder's time, so an old cache is never used); without a valid one it reads
// the folder's files itself. No cache folder of the user's is named: fontconfig would write one there, and the
// game writes nothing.
constexpr const char* LiberationFolder = "/usr/share/fonts/truetype/liberation";
// Debian's sans-serif face (fonts-dejavu-core, which fontconfig's own package asks for): an error box is drawn in
// the toolkit's default font, as by the system's configuration.
constexpr const char* DefaultFaceFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* SystemCacheFolder = "/var/cache/fontconfig";

// The machine's rendering defaults (antialiasing, hinting, the LCD filter), so the faces are drawn as by the
// system's configuration: the files of conf.d numbered 10 to 19, fontconfig's own place for them.
std::vector<std::string> renderingDefaults(FcConfig* config)
{
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> folder(
        FcConfigGetFilename(config, reinterpret_cast<const FcChar8*>("conf.d")), &FcStrFree);
    std::vector<std::string> files;
    if (!folder)
        return files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(reinterpret_cast<const char*>(folder.get()), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name[0] == '1' && name[1] >= '0' && name[1] <= '9' && name.ends_with(".conf"))
            files.push_back(entry.path().string());
    }
    // In the order fontconfig itself reads them.
    std::sort(files.begin(), files.end());
    return files;
}

std::string configuration(FcConfig* config)
{
    std::string xml =
        std::string("<fontconfig><dir>") + LiberationFolder + "</dir><dir>" + DefaultFaceFolder + "</dir><cachedir>"
        + SystemCacheFolder + "</cachedir>";
    for (const std::string& file : renderingDefaults(config))
        xml += "<include ignore_missing=\"yes\">" + file + "</include>";
    // A family not listed here (the toolkit's default font, "Sans Serif") is drawn with the sans-serif face, as
    // the system's configuration does.
    xml += "<match><test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>serif</string></test>"
           "<test qual=\"all\" name=\"family\" compare=\"not_eq\"><string>monospace</string></test>"
           "<edit name=\"family\" mode=\"append_last\"><string>sans-serif</string></edit></match>";
    const std::string generics[][2] = {{"sans-serif", "<family>DejaVu Sans</family><family>Liberation Sans</family>"},
                                       {"serif", "<family>DejaVu Serif</family><family>Liberation Serif</family>"},
                                       {"monospace", "<family>DejaVu Sans Mono</family><family>Liberation Mono</family>"}};
    for (const auto& [generic, faces] : generics)
        xml += "<alias><family>" + generic + "</family><prefer>" + faces + "</prefer></alias>";
    return xml + "</fontconfig>";
}

bool holdsFace(FcConfig* config, const QString& face)
{
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    const QByteArray wanted = face.toUtf8();
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch
            && wanted == reinterpret_cast<const char*>(family))
            return true;
    }
    return false;
}

} // namespace

namespace FontList {

void limitToGameFaces()
{
    FcConfig* config = FcConfigCreate();
    const std::string xml = configuration(config);
    // Where the faces are not found (moved, or not installed), the system's configuration stays in use.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse)
        && FcConfigBuildFonts(config)
        && holdsFace(config, FontFaces::installedFace(QStringLiteral("Times New Roman")))
        && holdsFace(config, FontFaces::installedFace(QStringLiteral("MS Sans Serif"))))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace FontList
