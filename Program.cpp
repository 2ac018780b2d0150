// The two screens of a run and the wiring between them.
#include "Program.h"

#include "screens/crossword/Unit1.h"
#include "screens/menu/Unit2.h"
#include "toolkit/BringUp.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/ScreenFit.h"

namespace {

// The crossword screen shows and starts the chosen set, before it is painted; then the menu goes.
void playChosenSet(TForm2& menu, TForm1& crossword, krossword::SetId set)
{
    // Away from its designed place (centred on a small screen, or moved by the pupil) the menu shows where the
    // screen has room: the crossword goes there too.
    if (menu.pos() != TForm2::DesignedPlace)
        crossword.move(ScreenFit::placeOnScreen(crossword, crossword.size(), menu.pos()));
    showRestored(&crossword);
    ErrorReport::guardShowing(&crossword, [&] { crossword.FormActivate(set); });
    menu.hide();
    bringToFront(&crossword);
}

void showMenu(TForm2& menu)
{
    showRestored(&menu);
    bringToFront(&menu);
}

} // namespace

Program::Program(const krossword::DataRoots& roots)
{
    m_menu = std::make_unique<TForm2>(roots);
    Form2 = m_menu.get();
    m_crossword = std::make_unique<TForm1>(roots);
    Form1 = m_crossword.get();
    QObject::connect(m_menu.get(), &TForm2::gradeChosen, m_crossword.get(),
                     [this](krossword::SetId set) { playChosenSet(*m_menu, *m_crossword, set); });
    QObject::connect(m_crossword.get(), &TForm1::menuWanted, m_menu.get(), [this] { showMenu(*m_menu); });
}

Program::~Program()
{
    Form1 = nullptr;
    Form2 = nullptr;
}
