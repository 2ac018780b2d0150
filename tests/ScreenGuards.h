// A scoped stand-in for the run's menu screen, for tests of the crossword screen.
#pragma once

#include "menu/Unit2.h"

// Makes a menu screen the run's Form2 for its lifetime; the one before comes back however the test ends, so
// no later test meets a pointer to a menu that is gone.
class MenuInPlace {
public:
    explicit MenuInPlace(TForm2* menu) : m_previous(Form2) { Form2 = menu; }
    ~MenuInPlace() { Form2 = m_previous; }
    MenuInPlace(const MenuInPlace&) = delete;
    MenuInPlace& operator=(const MenuInPlace&) = delete;

private:
    TForm2* m_previous;
};
