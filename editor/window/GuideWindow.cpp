// The teachers' guide, rendered from its Markdown with its pictures.
#include "GuideWindow.h"

// Renders the Markdown guide built into the program's resources in one window, which the first
// call creates and later calls reuse.
GuideWindow::GuideWindow()
{
    setWindowTitle(QStringLiteral("Qo'llanma — Krossword muharriri"));
    setAccessibleName(QStringLiteral("Qo'llanma"));
    setOpenExternalLinks(true);
    setSource(QUrl(QStringLiteral("qrc:/guide/README.md")), QTextDocument::MarkdownResource);
    resize(900, 700);
}

void GuideWindow::showGuide()
{
    static GuideWindow* guide = nullptr;
    if (!guide) {
        guide = new GuideWindow;
        // An open guide does not keep the application running once its other windows are closed.
        guide->setAttribute(Qt::WA_QuitOnClose, false);
    }
    guide->show();
    guide->raise();
    guide->activateWindow();
}
