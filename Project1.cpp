// The main program: into the folder of sets to play, the menu screen first, so it is the main window, then
// the crossword screen, hidden.
#include "crossword/DataFolders.h"
#include "crossword/Unit1.h"
#include "menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/BringUp.h"
#include "toolkit/ScreenFit.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QTimer>

#include <memory>

namespace {

// The editor's try-out, `krossword --krossvord=N`: each grade the teacher picks opens on crossword N.
class TrialStage : public QObject {
public:
    explicit TrialStage(int stage) : m_stage(stage) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the screen's own show, which loads crossword 1.
        if (event->type() == QEvent::Show && !event->spontaneous())
            QTimer::singleShot(0, watched, [stage = m_stage] { Form1->Tanlash(stage); });
        return false;
    }

private:
    int m_stage;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Accessibility::installFactories();
    // The game's icon on both windows (and on an error box), in every size compiled in.
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();)
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
    ScreenFit::scaleToFit({TForm2::ClientSize, TForm1::LargestClientSize});
    DataFolders::enterPlayFolder();

    const auto menu = std::make_unique<TForm2>();
    Form2 = menu.get();
    const auto crossword = std::make_unique<TForm1>();
    Form1 = crossword.get();
    const int trialStage = application.arguments().value(1).remove(QStringLiteral("--krossvord=")).toInt();
    TrialStage trial(trialStage);
    if (trialStage == 2 || trialStage == 3)
        Form1->installEventFilter(&trial);

    // Active from the start, so "Yakunlash" really holds the keyboard focus, with or without a window manager.
    Form2->show();
    bringToFront(Form2);
    const int status = application.exec();
    Form1 = nullptr;
    Form2 = nullptr;
    return status;
}
