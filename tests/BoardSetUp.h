// Boards no key gives, for tests and benchmarks: a text put straight into a cell of the game in play (a given
// or blocked cell overwritten, two characters in one cell) and a stage filled at once. The game and the
// crossword screen let this one helper reach their board.
#pragma once

#include "crossword/Game.h"

#include <string>
#include <utility>

struct BoardSetUp {
    static void setCell(krossword::Game& game, int col, int row, std::string text)
    {
        game.m_board.setCell(col, row, std::move(text));
    }
    // On the crossword screen (a template, so a test of the game alone needs no screen): the cell is painted
    // again and a screen reader told, as after a key.
    template <typename Screen>
    static void setCell(Screen& screen, int col, int row, std::string text)
    {
        setCell(screen.m_game, col, row, std::move(text));
        screen.StringGrid1->cellChanged(col, row);
    }
};
