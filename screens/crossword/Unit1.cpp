// TForm1: the crossword screen, its controls and the handlers that hand the pupil's keys and clicks to the
// game in progress and show what it answers.
#include "Unit1.h"

#include "board/BoardLook.h"
#include "board/BoardSpeech.h"
#include "board/Layout.h"
#include "toolkit/ClickThrough.h"
#include "toolkit/DoubleClickGuard.h"
#include "text/CodePage.h"
#include "toolkit/ErrorReport.h"
#include "text/Fonts.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/HiddenWindow.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"
#include "toolkit/WaveSound.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using namespace krossword;

TForm1* Form1 = nullptr;

namespace {

// What a Qt key does to the cursor.
Move moveOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Move::Left;
    case Qt::Key_Up: return Move::Up;
    case Qt::Key_Right: return Move::Right;
    case Qt::Key_Down: return Move::Down;
    default: return Move::None;
    }
}

} // namespace

TForm1::TForm1(DataRoots roots, QWidget* parent) : FitWindow(parent), m_game(std::move(roots))
{
    setWindowTitle(QStringLiteral("KROSSWORD"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The screen's colours are its own, not the desktop theme's.
    setPalette(SystemColors::palette());
    setFont(Fonts::font(layout::WindowFont));

    createControls();
    fitToControls();
    // A double-click on a grade: its second click must not reach the board that opens under it.
    ClickThrough::guard(this);

    ErrorReport::guard([this] { FormCreate(); });
}

void TForm1::createControls()
{
    const QFont captionFont = Fonts::font(layout::CaptionFont);
    const QColor white(255, 255, 255);

    // Pictures, labels and the shape are painted in creation order, each over the ones before it.
    Image1 = new Picture(QStringLiteral(":/pictures/chalkboard@2x.jpg"), Picture::Fit::Stretch, this);
    Image1->setGeometry(layout::Image1);

    auto label = [&](const QString& caption, const QPoint& place) {
        auto* created = new Label(caption, captionFont, white, this);
        created->move(place);
        return created;
    };
    const QString clue = QStringLiteral("****");
    Label1 = label(QStringLiteral("Krosswordni yechib Ok bossangiz xikmatli so'zni o'qiysiz ."), layout::Label1);
    Label2 = label(QString(14, u'*') + QString(12, u' '), layout::SayingLabels[0]);
    Label3 = label(QString(36, u'*') + QString(5, u' '), layout::SayingLabels[1]);
    Label4 = label(QString(18, u'*'), layout::SayingLabels[2]);
    Label5 = label(clue, layout::ClueLabels[0]);
    Label6 = label(clue, layout::ClueLabels[1]);
    Label7 = label(clue, layout::ClueLabels[2]);
    Label8 = label(clue, layout::ClueLabels[3]);
    Label9 = label(clue, layout::ClueLabels[4]);
    Label10 = label(clue, layout::ClueLabels[5]);
    Label11 = label(clue, layout::ClueLabels[6]);
    m_sayingLabels = {Label2, Label3, Label4};
    m_clueLabels = {Label5, Label6, Label7, Label8, Label9, Label10, Label11};
    for (Label* saying : m_sayingLabels)
        saying->hide();

    Image2 = new Picture(QStringLiteral(":/pictures/letterblocks@2x.jpg"), Picture::Fit::Proportional, this);
    Image2->setGeometry(layout::Image2);
    connect(Image2, &Picture::mouseMoved, this, &TForm1::Image2MouseMove);
    Image3 = new Picture(QStringLiteral(":/pictures/notepad@2x.jpg"), Picture::Fit::Stretch, this);
    Image3->setGeometry(layout::Image3);
    Image4 = new Picture(QStringLiteral(":/pictures/question@2x.jpg"), Picture::Fit::Natural, this);
    Image4->setGeometry(layout::Image4);

    Shape1 = new Shape(white, QColor(0, 0, 0), this);
    Shape1->setGeometry(layout::Shape1);
    Label12 = new Label(QString(96, u' '), Fonts::font(layout::BubbleFont), SystemColors::WindowText, this);
    Label12->setOpaque(white);
    Label12->move(layout::Label12);
    m_hintLabel = new Label(QString(), Fonts::font(layout::BubbleFont), SystemColors::WindowText, this);
    m_hintLabel->hide();
    // The bubble reads as a notification saying its message.
    Shape1->setAccessibleRole(QAccessible::Notification);
    Shape1->setNamedBy(Label12);

    StringGrid1 = new StringGrid(ColCount, RowCount, 1, this);
    StringGrid1->setGeometry(QRect(layout::StringGrid1, BoardLook::GridSize));
    BoardLook::dress(*StringGrid1);
    connect(StringGrid1, &StringGrid::clicked, this, &TForm1::StringGrid1Click);
    StringGrid1->setAccessibleName(QStringLiteral("Krossword jadvali"));
    StringGrid1->setCellTextHook([this](int col, int row) { return m_game.board().cell(col, row); });
    StringGrid1->setCurrentCellHook([this] { return QPoint(m_game.board().CursorCol, m_game.board().CursorRow); });
    StringGrid1->setCellSpeechHook(
        [this](int col, int row) { return cellSpeech(m_game.board().cell(col, row), col, row); });
    StringGrid1->setHeaderSpeechHook(headerSpeech);
    StringGrid1->setDrawCellHook(
        [this](const StringGrid::DrawnCell& cell, QPainter& canvas) { StringGrid1DrawCell(cell, canvas); });

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(layout::Edit1);
    Edit1->setMaxLength(1);
    Edit1->installEventFilter(this);
    // The one-pixel box is where the keys go; a screen reader says what typing in it does.
    Edit1->setAccessibleName(QStringLiteral("Javob"));
    Edit1->setAccessibleDescription(QStringLiteral("Harf yozing, strelkalar bilan katakni tanlang"));
    // The edit box's own menu (Undo, Cut, Paste ...) is in English and has nothing to offer here.
    Edit1->setContextMenuPolicy(Qt::PreventContextMenu);

    BitBtn1 = new GlyphButton(QStringLiteral("Chiqish"), QStringLiteral(":/pictures/door.bmp"),
                              Fonts::font(layout::ExitButtonFont), SystemColors::WindowText, this);
    BitBtn1->setGeometry(layout::BitBtn1);
    connect(BitBtn1, &GlyphButton::clicked, this, &TForm1::BitBtn1Click);
    BitBtn2 = new GlyphButton(QStringLiteral("Ok"), QStringLiteral(":/pictures/tick.bmp"),
                              Fonts::font(layout::OkButtonFont), QColor(0, 0, 0), this);
    BitBtn2->setGeometry(layout::BitBtn2);
    connect(BitBtn2, &GlyphButton::clicked, this, &TForm1::BitBtn2Click);
    m_okDoubleClick = new DoubleClickGuard(BitBtn2);

    // Layout names, for tests and for whoever inspects the running screen.
    const std::pair<QWidget*, const char*> names[] = {
        {Image1, "Image1"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"},
        {Label5, "Label5"}, {Label6, "Label6"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
        {Label10, "Label10"}, {Label11, "Label11"}, {Image2, "Image2"}, {Image3, "Image3"}, {Image4, "Image4"},
        {Shape1, "Shape1"}, {Label12, "Label12"}, {StringGrid1, "StringGrid1"}, {Edit1, "Edit1"},
        {BitBtn1, "BitBtn1"}, {BitBtn2, "BitBtn2"}, {m_hintLabel, "Hint"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    setTabOrder(Edit1, StringGrid1);
    setTabOrder(StringGrid1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    Edit1->setFocus();
}

void TForm1::Tanlash(int stage)
{
    showOutcome(m_game.enterStage(stage), reportHere());
}

void TForm1::showStage(int stage)
{
    if (stage == 1)
        for (std::size_t i = 0; i < m_sayingLabels.size(); ++i)
            m_sayingLabels[i]->setCaption(CodePage::toUnicode(m_game.saying()[i]));
    for (std::size_t i = 0; i < m_clueLabels.size(); ++i)
        m_clueLabels[i]->setCaption(CodePage::toUnicode(m_game.clues()[i]));
    StringGrid1->allCellsChanged();
}

void TForm1::showOutcome(const Outcome& outcome, const std::function<void(const QString&)>& report)
{
    if (outcome.revealedLine)
        m_sayingLabels[static_cast<std::size_t>(*outcome.revealedLine)]->show();
    if (outcome.loadedStage)
        showStage(*outcome.loadedStage);
    if (outcome.sayingHidden)
        for (Label* saying : m_sayingLabels)
            saying->hide();
    if (outcome.error) {
        report(QString::fromStdString(*outcome.error)); // UTF-8, the path as the file system names it
        return;
    }
    if (outcome.message) {
        Gap(*outcome.message);
        showHint(outcome.hint);
    }
}

void TForm1::showHint(std::optional<Hint> hint)
{
    if (!hint) {
        m_hintLabel->hide();
        return;
    }
    m_hintLabel->setCaption(QString::fromLatin1(hintText(*hint)));
    m_hintLabel->move(layout::Shape1.center().x() - m_hintLabel->width() / 2, layout::HintTop);
    m_hintLabel->show();
}

std::function<void(const QString&)> TForm1::reportHere()
{
    return [this](const QString& message) { ErrorReport::report(message, this); };
}

void TForm1::pickUpSet(SetId set, const std::function<void(const QString&)>& report)
{
    showOutcome(m_game.startSet(set), report);
}

void TForm1::FormCreate()
{
    pickUpSet(DefaultSet, reportHere());
}

void TForm1::FormActivate(SetId set)
{
    // The box of a set that cannot be read comes up over this screen, once it is on screen.
    pickUpSet(set, [this](const QString& message) { ErrorReport::reportWhenShown(this, message); });
}

void TForm1::Cntrol()
{
    const Outcome outcome = m_game.check();
    // The second press of a double-click on Ok would check the empty stage this success loads.
    if (outcome.message != Message::Failure)
        m_okDoubleClick->passRestOfDoubleClick();
    showOutcome(outcome, reportHere());
    if (outcome.message == Message::Failure)
        Edit1->setFocus();
}

void TForm1::Gap(Message message)
{
    const bool bubbleWasUp = !Shape1->isHidden();
    Shape1->show();
    Label12->show();
    Label12->setCaption(QString::fromLatin1(messageText(message)));
    // A screen reader speaks the bubble, a notification, when it shows; one that was up already is shown
    // again to it, so every message is heard, a repeated one too. The greeting comes as the window shows,
    // which shows the bubble to it anyway.
    if (message != Message::Greeting && bubbleWasUp && QAccessible::isActive()) {
        QAccessibleEvent announce(Shape1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&announce);
    }
    if (const std::optional<Cue> cue = cueOf(message))
        Tovush(*cue);
}

void TForm1::Tovush(Cue cue)
{
    WaveSound::play(QString::fromStdString(m_game.cuePath(cue)));
}

void TForm1::Edit1KeyDown(Move move)
{
    // The highlight is the cursor's cell; where it changes, the grid reports a click.
    if (m_game.move(move))
        StringGrid1->currentCellMoved();
}

void TForm1::Edit1KeyPress(unsigned char typed)
{
    if (m_game.type(typed))
        StringGrid1->cellChanged(m_game.board().CursorCol, m_game.board().CursorRow);
}

void TForm1::StringGrid1Click()
{
    Edit1->setFocus();
    Shape1->hide();
    Label12->hide();
    m_hintLabel->hide();
}

void TForm1::StringGrid1DrawCell(const StringGrid::DrawnCell& cell, QPainter& canvas)
{
    BoardLook::drawCell(cell, canvas);
}

void TForm1::Image2MouseMove()
{
    Image2->resize(layout::Image2Grown);
}

void TForm1::BitBtn1Click()
{
    hide();
    emit menuWanted();
}

void TForm1::BitBtn2Click()
{
    ErrorReport::guard([this] { Cntrol(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The keys never go to the grid: Edit1 holds the focus and both handlers see every key it gets,
    // the key-down first, then its character. Neither consumes the key. Tab belongs to focus navigation.
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            Edit1KeyDown(moveOf(key->key()));
            typeCharacters(key->text());
        }
    }
    // Dead keys, compose sequences and input methods hand over their text as a commit, with no key press
    // of its own (or after the one that finished it): each character is typed like a key's.
    if (watched == Edit1 && event->type() == QEvent::InputMethod)
        typeCharacters(static_cast<QInputMethodEvent*>(event)->commitString());
    return FitWindow::eventFilter(watched, event);
}

void TForm1::typeCharacters(const QString& text)
{
    for (QChar typed : text) {
        if (auto byte = CodePage::letterFromTyped(typed)) {
            Edit1KeyPress(*byte);
        } else if (const std::optional<Hint> hint = typedHint(typed.unicode())) {
            Shape1->show();
            showHint(hint);
        }
    }
}

void TForm1::hideEvent(QHideEvent* event)
{
    FitWindow::hideEvent(event);
    releaseBackingStore(*this, *event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The title bar's close leaves the crossword the way "Chiqish" does, so a window of the game remains.
    event->ignore();
    BitBtn1Click();
}
