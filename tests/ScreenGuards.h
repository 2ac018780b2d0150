// Scoped stand-ins for the run's screens, for tests that make their own.
#pragma once

#include "crossword/Unit1.h"
#include "menu/Unit2.h"

// Makes a screen the run's Form1 or Form2 for its lifetime; the one before comes back however the test
// ends, so no later test meets a pointer to a screen that is gone.
template <typename Form>
class ScreenInPlace {
public:
    ScreenInPlace(Form*& slot, Form* screen) : m_slot(slot), m_previous(slot) { m_slot = screen; }
    ~ScreenInPlace() { m_slot = m_previous; }
    ScreenInPlace(const ScreenInPlace&) = delete;
    ScreenInPlace& operator=(const ScreenInPlace&) = delete;

private:
    Form*& m_slot;
    Form* m_previous;
};

class MenuInPlace : public ScreenInPlace<TForm2> {
public:
    explicit MenuInPlace(TForm2* menu) : ScreenInPlace(Form2, menu) {}
};

class CrosswordInPlace : public ScreenInPlace<TForm1> {
public:
    explicit CrosswordInPlace(TForm1* crossword) : ScreenInPlace(Form1, crossword) {}
};
