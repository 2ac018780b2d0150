// A teacher's Ctrl+S, in-process: the shipped set with one clue changed written back to a set folder on
// the build's disk, alternating between two drafts so every save changes the set.
#include "editor/model/SetDraft.h"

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
    std::array<SetDraft, 2> drafts{readSet(folder.toStdString()).draft, readSet(folder.toStdString()).draft};
    drafts[1].stages[1].rows[0].clue += " (2)";
    std::size_t next = 0;
    for (auto _ : state) {
        saveSet(folder.toStdString(), drafts[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_Saqlash)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
