// TForm1: the crossword screen, its controls and the handlers that hand the pupil's keys and clicks to the
// game in progress and show what it answers.
#pragma once

#include "crossword/Game.h"
#include "toolkit/FitWindow.h"
#include "toolkit/StringGrid.h"

#include <functional>

#include <array>

class DoubleClickGuard;
class GlyphButton;
class Label;
class Picture;
class QLineEdit;
class Shape;

class TForm1 : public FitWindow {
    Q_OBJECT
public:
    // The game reads its sets and sounds from the first of these data folders that holds each.
    explicit TForm1(krossword::DataRoots roots = {std::string()}, QWidget* parent = nullptr);

    // The client area once the letter blocks have grown, as large as the screen gets with its own captions.
    static constexpr QSize LargestClientSize{1080, 601};

    // The controls, by their layout names.
    Picture* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label11;
    Picture* Image2;
    Picture* Image3;
    Picture* Image4;
    Shape* Shape1;
    Label* Label12;
    StringGrid* StringGrid1;
    QLineEdit* Edit1;
    GlyphButton* BitBtn1;
    GlyphButton* BitBtn2;

    const krossword::Game& game() const { return m_game; }
    const krossword::Board& board() const { return m_game.board(); }

    // Loads a stage of the set in play and shows it; a file that cannot be read is reported.
    void Tanlash(int stage);
    void Cntrol();
    void Gap(krossword::Message message);
    void Tovush(krossword::Cue cue);

    // FormCreate starts the default set; FormActivate the set chosen on the menu, as the screen shows (a set
    // that cannot be read is reported once the screen is on screen).
    void FormCreate();
    void FormActivate(krossword::SetId set);
    void Edit1KeyDown(krossword::Move move);
    void Edit1KeyPress(unsigned char typed);
    void StringGrid1Click();
    void StringGrid1DrawCell(const StringGrid::DrawnCell& cell, QPainter& canvas);
    void Image2MouseMove();
    void BitBtn1Click();
    void BitBtn2Click();

signals:
    // "Chiqish", or the title bar's close: the crossword screen has hidden itself for the menu.
    void menuWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets boards up that no key gives, for tests and benchmarks.
    friend struct BoardSetUp;

    void createControls();
    // Puts the stage the game has loaded on the screen: its clues, its cells, with stage 1 the saying's captions.
    void showStage(int stage);
    // The error report over this screen.
    std::function<void(const QString&)> reportHere();
    // The set pick-up of FormCreate and FormActivate; a set that cannot be read goes to report.
    void pickUpSet(krossword::SetId set, const std::function<void(const QString&)>& report);
    // Shows what the game answered, in its order; an error goes to report and ends it.
    void showOutcome(const krossword::Outcome& outcome, const std::function<void(const QString&)>& report);
    // Edit1KeyPress for each character of a key's or an input method's text that the code page holds; a
    // character the board cannot take may show a hint.
    void typeCharacters(const QString& text);
    // The hint beneath the bubble's message, or none.
    void showHint(std::optional<krossword::Hint> hint);

    krossword::Game m_game;
    std::array<Label*, krossword::SayingLineCount> m_sayingLabels{};
    std::array<Label*, krossword::ClueCount> m_clueLabels{};
    Label* m_hintLabel = nullptr;
    DoubleClickGuard* m_okDoubleClick = nullptr;
};

extern TForm1* Form1;
