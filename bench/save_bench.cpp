// A teacher's Ctrl+S, in-process: the shipped set with one clue changed written back to a set folder on
// the build's disk, alternating between two drafts so every save changes the set.
#include "editor/model/SetDraft.h"
#include "editor/sets/SetWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace krossword;

namespace {

void BM_Saqlash(benchmark::State& state)
{
    QTemporaryDir scratch(QDir::currentPath() + QStringLiteral("/save-bench-XXXXXX"));
    const QString folder = scratch.filePath(QStringLiteral("savollar/1/5"));
    QDir().mkpath(folder);
    for (const char* name : {"krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"})
        QFile::copy(QStringLiteral(DATA_DIR "/savollar/1/5/") + QLatin1String(name), folder + QLatin1Char('/') + QLatin1String(name));
    const SetDraft opened = readSet(readSetFolder(folder.toStdString()).bytes).draft;
    std::array<SetDraft, 2> drafts{opened, opened};
    drafts[1].stages[1].rows[0].clue += " (2)";
    std::size_t next = 0;
    QString problem;
    for (auto _ : state) {
        // As Ctrl+S does: the set on disk read whole and compared, then the whole set written.
        const SetFolderRead now = readSetFolder(folder.toStdString());
        benchmark::DoNotOptimize(now);
        if (!SetWriter::replace(folder, draftBytes(drafts[next]), QStringLiteral("Matematika 5-sinf"), problem)) {
            state.SkipWithError(problem.toStdString().c_str());
            break;
        }
        next = 1 - next;
    }
}
BENCHMARK(BM_Saqlash)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
