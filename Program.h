// The two screens of a run, made in the program's order, and the wiring between them: a grade chosen on the
// menu plays its set on the crossword screen, and "Chiqish" brings the menu back. Neither screen knows the other.
#pragma once

#include "crossword/PlayFolder.h"

#include <memory>

class TForm1;
class TForm2;

class Program {
public:
    // The menu first, so it is the main window, then the crossword screen, hidden, which starts the default
    // set; Form2 and Form1 name them until the program ends.
    explicit Program(const krossword::DataRoots& roots = {std::string()});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm2& menu() const { return *m_menu; }
    TForm1& crossword() const { return *m_crossword; }

private:
    std::unique_ptr<TForm2> m_menu;
    std::unique_ptr<TForm1> m_crossword;
};
