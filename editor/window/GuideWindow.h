// "Yordam → Qo'llanma": the teachers' guide, the same text as docs/README.md, built into the editor so that
// every installation has it.
#pragma once

#include <QTextBrowser>

class GuideWindow : public QTextBrowser {
    Q_OBJECT
public:
    GuideWindow();

    // The one guide window, shown and brought to the front.
    static void showGuide();
};
