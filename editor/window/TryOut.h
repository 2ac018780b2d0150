// "O'yinda sinash": the game started on a saved set, at the crossword of the page in front.
#pragma once

#include <QString>

namespace TryOut {

struct Started {
    enum class Result { Started, NoPlayFolder, NoGame } result;
    // Started: what to choose in the game's menu; otherwise why the game did not start.
    QString text;
};

// Starts the game beside this program on the set in setFolder, on crossword stage (1..3): a grade's set
// from the data folder it is in, a named set from a play folder of its own.
Started start(const QString& setFolder, int stage);

} // namespace TryOut
