// In-process figures: starting a set, loading a stage, the check, a key press to the repainted grid, and
// decoding each picture as its box does. The screens are built as the main program builds them, offscreen,
// with the shipped sets as the working directory; sound requests go to a recorder that drops them.
#include "Program.h"
#include "screens/crossword/Unit1.h"
#include "tests/BoardSetUp.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Picture.h"
#include "toolkit/StringGrid.h"
#include "toolkit/WaveSound.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace krossword;

namespace {

std::unique_ptr<Program>& program()
{
    static std::unique_ptr<Program> built = std::make_unique<Program>();
    return built;
}

TForm1& crossword()
{
    return program()->crossword();
}

// Every open cell of the current stage gets its answer, or a wrong letter in the first one.
void fillBoard(TForm1& form, bool right)
{
    const Board& board = form.board();
    bool wrongDone = false;
    for (int row = 0; row < RowCount; ++row)
        for (int col = 1; col < ColCount; ++col) {
            const auto mask = rowChar(board.MaskRows[static_cast<std::size_t>(row)], col);
            const auto answer = rowChar(board.AnswerRows[static_cast<std::size_t>(row)], col);
            if (mask != '0' || !answer)
                continue;
            const bool wrong = !right && !wrongDone;
            wrongDone = wrongDone || wrong;
            BoardSetUp::setCell(form, col, row, std::string(1, wrong ? (*answer == 'x' ? 'y' : 'x') : *answer));
        }
}

// Loading a stage: its file read (the saying's too for stage 1), the clue captions and the grid shown.
void BM_Tanlash(benchmark::State& state)
{
    TForm1& form = crossword();
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state)
        form.Tanlash(stage);
}
BENCHMARK(BM_Tanlash)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The set pick-up of two sets in turn, as after a grade click: the files read, every caption changes.
void BM_PickUpAnotherSet(benchmark::State& state)
{
    TForm1& form = crossword();
    bool first = true;
    for (auto _ : state) {
        form.FormActivate(first ? SetId{1, 5} : SetId{1, 6});
        first = !first;
    }
}
BENCHMARK(BM_PickUpAnotherSet)->Unit(benchmark::kMicrosecond);

void BM_CntrolWrongBoard(benchmark::State& state)
{
    TForm1& form = crossword();
    form.FormActivate(DefaultSet);
    fillBoard(form, false);
    for (auto _ : state)
        form.Cntrol();
    state.counters["matches"] = form.board().solved();
}
BENCHMARK(BM_CntrolWrongBoard)->Unit(benchmark::kMicrosecond);

// The scan alone, on a right board: every one of the 70 cells is compared.
void BM_SolvedRightBoard(benchmark::State& state)
{
    TForm1& form = crossword();
    form.FormActivate(DefaultSet);
    fillBoard(form, true);
    bool matches = false;
    for (auto _ : state) {
        matches = form.board().solved();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = matches;
}
BENCHMARK(BM_SolvedRightBoard)->Unit(benchmark::kNanosecond);

// A letter typed into Edit1 on an open cell, until the window has repainted the cell and flushed it.
void BM_KeyToRepaintedGrid(benchmark::State& state)
{
    TForm1& form = crossword();
    form.show();
    form.Edit1->setFocus();
    QCoreApplication::processEvents();
    // Row 0 column 2 is open in every stage 1: move there with the arrow keys, as the pupil does.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Edit1, &press);
    }
    QCoreApplication::processEvents();
    const char letters[] = {'a', 'b'};
    std::size_t typed = 0;
    for (auto _ : state) {
        const char letter = letters[typed++ % 2];
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QLatin1Char(letter)));
        QCoreApplication::sendEvent(form.Edit1, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'a'), Qt::NoModifier, QString(QLatin1Char(letter)));
        QCoreApplication::sendEvent(form.Edit1, &release);
        QCoreApplication::processEvents();
    }
    state.counters["cell_changed"] = form.StringGrid1->cell(form.board().CursorCol, form.board().CursorRow)
        == std::string(1, letters[(typed - 1) % 2]);
    form.hide();
}
BENCHMARK(BM_KeyToRepaintedGrid)->Unit(benchmark::kMicrosecond);

struct Shown {
    const char* name;
    Picture::Fit fit;
    QSize box;
};

// Each picture of both screens in the box it is shown in.
const Shown Pictures[] = {
    {"meadow@2x.jpg", Picture::Fit::Stretch, {1073, 524}},
    {"english@2x.jpg", Picture::Fit::Stretch, {80, 80}},
    {"maths@2x.jpg", Picture::Fit::Stretch, {80, 80}},
    {"geography@2x.jpg", Picture::Fit::Natural, {80, 80}},
    {"portrait@2x.jpg", Picture::Fit::Proportional, {158, 213}},
    {"chalkboard@2x.jpg", Picture::Fit::Stretch, {1025, 601}},
    {"letterblocks@2x.jpg", Picture::Fit::Proportional, {89, 49}},
    {"notepad@2x.jpg", Picture::Fit::Stretch, {65, 81}},
    {"question@2x.jpg", Picture::Fit::Natural, {73, 81}},
};

void BM_DecodePicture(benchmark::State& state)
{
    const Shown& shown = Pictures[state.range(0)];
    const QString resource = QStringLiteral(":/pictures/") + QLatin1String(shown.name);
    Picture box(resource, shown.fit, nullptr);
    box.resize(shown.box);
    const QSize natural = box.naturalSize();
    const QSize target = shown.fit == Picture::Fit::Stretch ? shown.box
        : shown.fit == Picture::Fit::Proportional        ? natural.scaled(shown.box, Qt::KeepAspectRatio)
                                                          : natural;
    const QSize stored = QImageReader(resource).size();
    state.SetLabel(QStringLiteral("%1 %2x%3 -> %4x%5")
                       .arg(QLatin1String(shown.name))
                       .arg(stored.width())
                       .arg(stored.height())
                       .arg(target.width())
                       .arg(target.height())
                       .toStdString());
    for (auto _ : state) {
        QImage image = Picture::decode(resource, target);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_DecodePicture)->DenseRange(0, std::size(Pictures) - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Accessibility::installFactories();
    WaveSound::setRecorder([](const QString&) {});
    if (!QDir::setCurrent(QStringLiteral(DATA_DIR)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program().reset();
    return 0;
}
