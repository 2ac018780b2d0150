// A .krossword file of any bytes, read as the editor reads one brought from another computer: it ends
// without a crash, within the bounds; what it accepts holds only whole sets in the game's format, within
// the declared subjects and grades, and writes and reads back as the same sets.
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "SetPack.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <string>

namespace {

std::string g_folder;

bool sameSets(const std::vector<PackedSet>& a, const std::vector<PackedSet>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].about == b[i].about) || a[i].forGrade != b[i].forGrade || a[i].files != b[i].files)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    g_folder = scratchFolder("fuzz_setpack");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString in = QString::fromStdString(g_folder + "/in.krossword");
    QFile file(in);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    file.close();

    std::vector<PackedSet> sets;
    QString problem;
    if (!SetPack::read(in, sets, problem)) {
        FUZZ_CHECK(sets.empty() && problem.contains(QStringLiteral("Hech narsa o'rnatilmadi")));
        return 0;
    }
    FUZZ_CHECK(!sets.empty() && problem.isEmpty());
    for (const PackedSet& set : sets) {
        FUZZ_CHECK(set.about.subject >= 1 && set.about.subject <= 3 && set.about.grade >= 5 && set.about.grade <= 7);
        FUZZ_CHECK(!set.files.about);
        for (const std::optional<std::string>& bytes : set.files.files)
            FUZZ_CHECK(bytes && bytes->size() <= std::size_t(SetPack::MaxEntryBytes));
        FUZZ_CHECK(SetFolder::isWholeSet(set.files, problem));
    }
    const QString out = QString::fromStdString(g_folder + "/out.krossword");
    std::vector<PackedSet> again;
    FUZZ_CHECK(SetPack::write(out, sets, problem));
    FUZZ_CHECK(SetPack::read(out, again, problem));
    FUZZ_CHECK(sameSets(sets, again));
    return 0;
}
