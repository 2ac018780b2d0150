// TForm1: the crossword screen, its controls and the handlers that play a stage on it.
#pragma once

#include "crossword/Board.h"
#include "toolkit/FitWindow.h"

#include <array>

class GlyphButton;
class Label;
class Picture;
class QLineEdit;
class Shape;
class StringGrid;

class TForm1 : public FitWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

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

    const krossword::Board& board() const { return m_board; }
    // Puts a text into a cell of the board and shows it there.
    void setCell(int col, int row, std::string text);

    void Tanlash(int stage);
    void Cntrol();
    void Gap(int message);
    void Tovush(int cue);

    void FormCreate();
    void FormActivate();
    void Edit1KeyDown(int virtualKey);
    void Edit1KeyPress(unsigned char typed);
    void StringGrid1Click();
    void StringGrid1DrawCell(int col, int row, const QRect& rect, QPainter& canvas);
    void Image2MouseMove();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void pickUpSet();
    // Edit1KeyPress for each character of a key's or an input method's text that the code page holds.
    void typeCharacters(const QString& text);

    krossword::Board m_board;
    std::array<Label*, krossword::SayingLineCount> m_sayingLabels{};
    std::array<Label*, krossword::ClueCount> m_clueLabels{};
};

extern TForm1* Form1;
