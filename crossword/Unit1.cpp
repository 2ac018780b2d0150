// TForm1: the crossword screen, its controls and the handlers that play a stage on it.
#include "Unit1.h"

#include "crossword/BoardLook.h"
#include "crossword/Feedback.h"
#include "menu/Unit2.h"
#include "toolkit/CodePage.h"
#include "toolkit/ErrorReport.h"
#include "toolkit/Fonts.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemColors.h"
#include "toolkit/WaveSound.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

using namespace krossword;

TForm1* Form1 = nullptr;

namespace {

const QString SerifFace = QStringLiteral("Times New Roman");
const QString SansFace = QStringLiteral("MS Sans Serif");

// The feedback bubble as a screen reader meets it: a notification whose name is the message in it.
class BubbleAccessible : public QAccessibleWidget {
public:
    BubbleAccessible(Shape* bubble, TForm1* form)
        : QAccessibleWidget(bubble, QAccessible::Notification), m_form(form)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && m_form && m_form->Label12)
            return m_form->Label12->text();
        return QAccessibleWidget::text(kind);
    }

private:
    QPointer<TForm1> m_form;
};

QAccessibleInterface* bubbleAccessible(const QString& className, QObject* object)
{
    auto* form = object ? qobject_cast<TForm1*>(object->parent()) : nullptr;
    if (className == QLatin1String("Shape") && form && object == form->Shape1)
        return new BubbleAccessible(form->Shape1, form);
    return nullptr;
}

// The virtual key code of a Qt key, for the keys the cursor understands.
int virtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    default: return 0;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : FitWindow(parent)
{
    setWindowTitle(QStringLiteral("KROSSWORD"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, SystemColors::BtnFace);
    setPalette(background);
    setAutoFillBackground(true);
    setFont(Fonts::font(SansFace, 11));

    createControls();
    fitToControls();

    ErrorReport::guard([this] { FormCreate(); });
}

void TForm1::createControls()
{
    const QFont labelFont = Fonts::font(SerifFace, 19, true, true);
    const QColor white(255, 255, 255);

    // Pictures, labels and the shape are painted in creation order, each over the ones before it.
    Image1 = new Picture(QStringLiteral(":/pictures/chalkboard.jpg"), Picture::Fit::Stretch, this);
    Image1->setGeometry(24, 0, 1025, 601);

    auto label = [&](const QString& caption, int x, int y) {
        auto* created = new Label(caption, labelFont, white, this);
        created->move(x, y);
        return created;
    };
    Label1 = label(QStringLiteral("Krosswordni yechib Ok bossangiz xikmatli so'zni o'qiysiz ."), 328, 168);
    Label2 = label(QString(14, u'*') + QString(12, u' '), 245, 384);
    Label3 = label(QString(36, u'*') + QString(5, u' '), 248, 416);
    Label4 = label(QString(18, u'*'), 240, 448);
    Label5 = label(QStringLiteral("****"), 328, 200);
    Label6 = label(QStringLiteral("****"), 320, 224);
    Label7 = label(QStringLiteral("****"), 320, 248);
    Label8 = label(QStringLiteral("****"), 320, 272);
    Label9 = label(QStringLiteral("****"), 320, 296);
    Label10 = label(QStringLiteral("****"), 320, 320);
    Label11 = label(QStringLiteral("****"), 320, 344);
    m_sayingLabels = {Label2, Label3, Label4};
    m_clueLabels = {Label5, Label6, Label7, Label8, Label9, Label10, Label11};
    for (Label* saying : m_sayingLabels)
        saying->hide();

    Image2 = new Picture(QStringLiteral(":/pictures/letterblocks.jpg"), Picture::Fit::Proportional, this);
    Image2->setGeometry(880, 16, 89, 49);
    connect(Image2, &Picture::mouseMoved, this, &TForm1::Image2MouseMove);
    Image3 = new Picture(QStringLiteral(":/pictures/notepad.jpg"), Picture::Fit::Stretch, this);
    Image3->setGeometry(920, 104, 65, 81);
    Image4 = new Picture(QStringLiteral(":/pictures/question.jpg"), Picture::Fit::Natural, this);
    Image4->setGeometry(920, 208, 73, 81);

    Shape1 = new Shape(white, QColor(0, 0, 0), this);
    Shape1->setGeometry(576, 24, 337, 105);
    Label12 = new Label(QString(96, u' '), Fonts::font(SansFace, 13), SystemColors::WindowText, this);
    Label12->setOpaque(white);
    Label12->move(592, 64);
    // The bubble reads as a notification saying its message; drop any plain interface made meanwhile.
    static const bool bubbleFactoryInstalled = [] {
        QAccessible::installFactory(bubbleAccessible);
        return true;
    }();
    Q_UNUSED(bubbleFactoryInstalled);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(Shape1)));

    StringGrid1 = new StringGrid(ColCount, RowCount, 1, this);
    StringGrid1->setGeometry(0, 8, 313, 225);
    BoardLook::dress(*StringGrid1);
    connect(StringGrid1, &StringGrid::clicked, this, &TForm1::StringGrid1Click);
    StringGrid1->setAccessibleName(QStringLiteral("Krossword jadvali"));
    StringGrid1->setDrawCellHook([this](int col, int row, const QRect& rect, QPainter& canvas) {
        StringGrid1DrawCell(col, row, rect, canvas);
    });

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(416, 24, 1, 21);
    Edit1->setMaxLength(1);
    Edit1->installEventFilter(this);
    // The one-pixel box is where the keys go; a screen reader says what typing in it does.
    Edit1->setAccessibleName(QStringLiteral("Javob"));
    Edit1->setAccessibleDescription(QStringLiteral("Harf yozing, strelkalar bilan katakni tanlang"));

    BitBtn1 = new GlyphButton(QStringLiteral("Chiqish"), QStringLiteral(":/pictures/door.bmp"),
                              Fonts::font(SerifFace, 13, true), SystemColors::WindowText, this);
    BitBtn1->setGeometry(872, 512, 121, 65);
    connect(BitBtn1, &GlyphButton::clicked, this, &TForm1::BitBtn1Click);
    BitBtn2 = new GlyphButton(QStringLiteral("Ok"), QStringLiteral(":/pictures/tick.bmp"),
                              Fonts::font(SerifFace, 21, true), QColor(0, 0, 0), this);
    BitBtn2->setGeometry(32, 288, 137, 73);
    connect(BitBtn2, &GlyphButton::clicked, this, &TForm1::BitBtn2Click);

    // Layout names, for tests and for whoever inspects the running screen.
    const std::pair<QWidget*, const char*> names[] = {
        {Image1, "Image1"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"},
        {Label5, "Label5"}, {Label6, "Label6"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
        {Label10, "Label10"}, {Label11, "Label11"}, {Image2, "Image2"}, {Image3, "Image3"}, {Image4, "Image4"},
        {Shape1, "Shape1"}, {Label12, "Label12"}, {StringGrid1, "StringGrid1"}, {Edit1, "Edit1"},
        {BitBtn1, "BitBtn1"}, {BitBtn2, "BitBtn2"}};
    for (const auto& [control, name] : names)
        control->setObjectName(QLatin1String(name));

    setTabOrder(Edit1, StringGrid1);
    setTabOrder(StringGrid1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    Edit1->setFocus();
}

void TForm1::Tanlash(int stage)
{
    // Everything is read before anything changes, so a file that cannot be opened leaves the board alone.
    const LoadedStage loaded = loadStage(m_board.SetFolder, stage);
    if (loaded.saying)
        for (std::size_t i = 0; i < m_sayingLabels.size(); ++i)
            m_sayingLabels[i]->setCaption(CodePage::toUnicode((*loaded.saying)[i]));
    m_board.takeStage(loaded.stage);
    for (std::size_t i = 0; i < m_clueLabels.size(); ++i)
        m_clueLabels[i]->setCaption(CodePage::toUnicode(loaded.stage.clues[i]));
    fillGrid(m_board.AnswerRows, m_board.MaskRows, *StringGrid1);
}

void TForm1::pickUpSet()
{
    m_board.SetFolder = Form2 ? Form2->SelectedFolder : std::string();
    if (m_board.SetFolder.empty())
        m_board.SetFolder = DefaultSetFolder;
    Tanlash(1);
    m_board.SolvedCount = 0;
    for (Label* saying : m_sayingLabels)
        saying->hide();
    Gap(0);
}

void TForm1::FormCreate()
{
    pickUpSet();
}

void TForm1::FormActivate()
{
    pickUpSet();
}

void TForm1::Cntrol()
{
    if (!gridMatches(m_board.AnswerRows, *StringGrid1)) {
        Gap(1);
        Edit1->setFocus();
        return;
    }
    const SuccessStep step = m_board.countSuccess();
    if (step.sayingLine >= 0)
        m_sayingLabels[static_cast<std::size_t>(step.sayingLine)]->show();
    if (step.nextStage != 0)
        Tanlash(step.nextStage);
    Gap(step.message);
}

void TForm1::Gap(int message)
{
    const bool bubbleWasUp = !Shape1->isHidden();
    Shape1->show();
    Label12->show();
    if (message < 0 || message >= static_cast<int>(Messages.size()))
        return;
    Label12->setCaption(QString::fromLatin1(Messages[static_cast<std::size_t>(message)]));
    // A screen reader speaks the bubble, a notification, when it shows; one that was up already is shown
    // again to it, so every message is heard, a repeated one too. The greeting comes as the window shows,
    // which shows the bubble to it anyway.
    if (message != 0 && bubbleWasUp && QAccessible::isActive()) {
        QAccessibleEvent announce(Shape1, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&announce);
    }
    if (message != 0)
        Tovush(message);
}

void TForm1::Tovush(int cue)
{
    if (cue >= 0 && cue < static_cast<int>(CueFiles.size()))
        WaveSound::play(QString::fromLatin1(CueFiles[static_cast<std::size_t>(cue)]));
}

void TForm1::Edit1KeyDown(int virtualKey)
{
    m_board.moveCursor(virtualKey);
    StringGrid1->setCol(m_board.CursorCol);
    StringGrid1->setRow(m_board.CursorRow);
}

void TForm1::Edit1KeyPress(unsigned char typed)
{
    if (!m_board.cursorCellOpen())
        return;
    if (auto text = typedCellText(typed))
        StringGrid1->setCell(m_board.CursorCol, m_board.CursorRow, std::move(*text));
}

void TForm1::StringGrid1Click()
{
    Edit1->setFocus();
    Shape1->hide();
    Label12->hide();
}

void TForm1::StringGrid1DrawCell(int col, int row, const QRect& rect, QPainter& canvas)
{
    BoardLook::drawCell(*StringGrid1, col, row, rect, canvas);
}

void TForm1::Image2MouseMove()
{
    Image2->resize(200, 80);
}

void TForm1::BitBtn1Click()
{
    hide();
    if (Form2) {
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
    }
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
            Edit1KeyDown(virtualKeyOf(key->key()));
            for (QChar typed : key->text())
                if (auto byte = CodePage::fromTyped(typed))
                    Edit1KeyPress(*byte);
        }
    }
    return FitWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event)
{
    FitWindow::showEvent(event);
    // A show that the program asks for is a visit from the menu; the window system's own shows
    // (a restore from the task bar) are not.
    if (!event->spontaneous())
        ErrorReport::guard([this] { FormActivate(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The title bar's close leaves the crossword the way "Chiqish" does, so a window of the game remains.
    event->ignore();
    BitBtn1Click();
}
