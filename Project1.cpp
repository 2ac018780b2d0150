// The main program: the application, the two screens wired together, the menu shown, the event loop.
#include "Program.h"
#include "folders/DataFolders.h"
#include "platform/FontList.h"
#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/Accessibility.h"
#include "toolkit/BringUp.h"
#include "toolkit/ImageFile.h"
#include "toolkit/ScreenFit.h"
#include "translations/QtUzbek.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QTimer>

namespace {

// The editor's try-out, `krossword --krossvord=N`: each grade the teacher picks opens on crossword N.
class TrialStage : public QObject {
public:
    TrialStage(TForm1& crossword, int stage) : m_crossword(crossword), m_stage(stage) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the set started with the show, which loads crossword 1.
        if (event->type() == QEvent::Show && !event->spontaneous())
            QTimer::singleShot(0, watched, [this] { m_crossword.Tanlash(m_stage); });
        return false;
    }

private:
    TForm1& m_crossword;
    int m_stage;
};

} // namespace

int main(int argc, char* argv[])
{
    FontList::limitToGameFaces();
    QApplication application(argc, argv);
    Accessibility::installFactories();
    // The error box's button; the game's own texts are its own.
    QtUzbek::install();
    // The game's icon on both windows (and on an error box), in every size compiled in.
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();)
        icon.addPixmap(QPixmap::fromImage(ImageFile::read(sizes.next())));
    QApplication::setWindowIcon(icon);
    ScreenFit::scaleToFit({TForm2::ClientSize, TForm1::LargestClientSize});

    const Program program(DataFolders::playRoots());
    const int trialStage = application.arguments().value(1).remove(QStringLiteral("--krossvord=")).toInt();
    TrialStage trial(program.crossword(), trialStage);
    if (trialStage == 2 || trialStage == 3)
        program.crossword().installEventFilter(&trial);

    // Active from the start, so "Yakunlash" really holds the keyboard focus, with or without a window manager.
    program.menu().show();
    bringToFront(&program.menu());
    return application.exec();
}
