// What a set is called wherever it is named.
#include "SetTitle.h"

#include "Catalogue.h"
#include "platform/FileSystem.h"

#include <filesystem>

namespace krossword {

SetTitle gradeSetTitle(int subject, int grade)
{
    return titleOfFolder(setFolderFor(subject, grade));
}

// The last path component is tried as the grade and its parent as the subject, so "savollar/1/5"
// looks up "5" and then "1".
SetTitle titleOfFolder(const std::string& setFolder)
{
    // Tab completion's trailing slash, and "." or "..", name the folders they stand for.
    std::error_code ignored;
    std::filesystem::path folder = FileSystem::pathOf(setFolder).lexically_normal();
    if (!folder.has_filename() || folder.filename() == "." || folder.filename() == "..")
        folder = std::filesystem::absolute(folder, ignored).lexically_normal();
    // Normalizing keeps a trailing slash, so "savollar/1/5/" still has an empty filename here; its
    // parent path is "savollar/1/5", whose filename is "5".
    if (!folder.has_filename())
        folder = folder.parent_path();
    const std::string name = FileSystem::utf8Of(folder.filename());
    std::filesystem::path parentPath = folder.parent_path();
    // A bare "5" carries no parent in its own text, so the subject's folder comes from the current
    // directory.
    if (parentPath.empty())
        parentPath = std::filesystem::absolute(folder, ignored).parent_path();
    const std::string parent = FileSystem::utf8Of(parentPath.filename());

    SetTitle title;
    if (const std::optional<int> grade = gradeOfFolder(name)) {
        title.grade = gradeName(*grade);
        title.gradeNumber = *grade;
    }
    // When the parent is no known subject, its raw name still serves beside a recognised grade;
    // without a grade the folder's own name is the whole title.
    if (const std::optional<int> subject = subjectOfFolder(parent))
        title.subject = std::string(subjectName(*subject));
    else
        title.subject = title.grade.empty() ? name : parent;
    return title;
}

SetTitle titleOfSet(const std::string& setFolder, const std::optional<SetAbout>& about)
{
    if (!about)
        return titleOfFolder(setFolder);
    SetTitle title = gradeSetTitle(about->subject, about->grade);
    title.subject += ": " + about->name;
    return title;
}

SetTitle titleOfSet(const std::string& setFolder)
{
    const SetFolderRead read = readSetFolder(setFolder);
    // An absent description and one that parses to nothing both arrive as an empty optional, which
    // selects the title by folder.
    return titleOfSet(setFolder, read.bytes.about ? parseAbout(*read.bytes.about) : std::nullopt);
}

} // namespace krossword
