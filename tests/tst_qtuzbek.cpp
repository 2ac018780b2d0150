// Qt's own dialogs in Uzbek: the compiled catalogue has the words a teacher needs, and each dialog the
// editor opens (print, page setup, file and folder, a question, the text fields' context menus) shows no
// English text once the catalogue is installed. Each dialog is made twice, before and after the
// catalogue, and a text that both show is English left over, unless it is a name (a paper size,
// a folder) or a word both languages write alike.
#include "translations/QtUzbek.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Texts = QSet<QString>;
using Make = std::function<std::unique_ptr<QWidget>()>;

void keep(Texts& texts, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.insert(text);
}

// A menu's entries, submenus included.
void keepMenu(Texts& texts, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        keep(texts, action->text());
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            keep(texts, action->toolTip());
        if (QMenu* sub = action->menu())
            keepMenu(texts, sub->actions());
    }
}

// Every text a widget and its children can show, shown or hidden: titles, labels, buttons, boxes, list
// items, column headers, tabs, tooltips and menu entries.
Texts textsOf(QWidget* top)
{
    Texts texts;
    keep(texts, top->windowTitle());
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        keep(texts, widget->toolTip());
        keepMenu(texts, widget->actions());
        if (auto* label = qobject_cast<QLabel*>(widget))
            keep(texts, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            keep(texts, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            keep(texts, group->title());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                keep(texts, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                keep(texts, tabs->tabText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
            for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column)
                keep(texts, view->model()->headerData(column, Qt::Horizontal).toString());
    }
    return texts;
}

// A widget with its context menu as the widget's own actions, so that one walk reads both.
template <typename Field>
std::unique_ptr<QWidget> withContextMenu()
{
    auto field = std::make_unique<Field>();
    QMenu* menu = field->createStandardContextMenu();
    menu->setParent(field.get(), Qt::Popup);
    return field;
}

// Names and words that Uzbek writes as English does.
bool nameOrSameWord(const QString& text)
{
    static const QSet<QString> words = {QStringLiteral("Printer"), QStringLiteral("..."), QStringLiteral(">>"),
                                        QStringLiteral("<<"),
                                        QStringLiteral("Didot (DD)")};
    // A folder's path.
    if (words.contains(text) || text.startsWith(QLatin1Char('/')))
        return true;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (QPageSize::name(QPageSize::PageSizeId(id)) == text)
            return true;
    // Numbers, units and page-per-sheet counts such as "4 (2x2)", "mm" or "pt".
    static const QRegularExpression noWord(QStringLiteral("^[\\d\\s().,x%:+-]*(mm|pt|in|DD|CC|P̸)?$"));
    return noWord.match(text).hasMatch();
}

} // namespace

class TestQtUzbek : public QObject {
    Q_OBJECT

private:
    QTranslator m_catalogue;
    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_catalogue.load(QString::fromLatin1(QtUzbek::CataloguePath)));
        QVERIFY(m_folder.isValid());
    }

    // The words the teacher meets first, in the contexts Qt's own sources give them.
    void catalogueHasTheTeachersWords_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("uzbek");
        QTest::newRow("copies") << "QPrintSettingsOutput" << "Copies:" << "Nusxalar soni:";
        QTest::newRow("print button") << "QPrintDialog" << "&Print" << "&Chop etish";
        QTest::newRow("yes") << "QPlatformTheme" << "&Yes" << "&Ha";
        QTest::newRow("no") << "QPlatformTheme" << "&No" << "&Yo'q";
        QTest::newRow("cancel") << "QPlatformTheme" << "Cancel" << "Bekor qilish";
        QTest::newRow("ok, a box") << "QPlatformTheme" << "OK" << "Yaxshi";
        QTest::newRow("ok, GNOME") << "QGnomeTheme" << "&OK" << "&Yaxshi";
        QTest::newRow("ok, print dialog") << "QPrintDialog" << "OK" << "Yaxshi";
        QTest::newRow("column") << "QFileSystemModel" << "Date Modified" << "O'zgargan sana";
        QTest::newRow("folder dialog") << "QFileDialog" << "&Choose" << "&Tanlash";
        QTest::newRow("paste, line") << "QLineEdit" << "&Paste" << "&Qo'yish";
        QTest::newRow("paste, text") << "QWidgetTextControl" << "&Paste" << "&Qo'yish";
        QTest::newRow("undo, as the editor's menu") << "QLineEdit" << "&Undo" << "&Bekor qilish";
    }
    void catalogueHasTheTeachersWords()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, uzbek);
        QCOMPARE(m_catalogue.translate(context.toLatin1(), source.toUtf8()), uzbek);
    }

    void dialogShowsNoEnglish_data()
    {
        QTest::addColumn<Make>("make");
        const QString folder = m_folder.path();
        QTest::newRow("print") << Make([] {
            static QPrinter printer;
            return std::make_unique<QPrintDialog>(&printer);
        });
        QTest::newRow("page setup") << Make([] {
            static QPrinter printer;
            return std::make_unique<QPageSetupDialog>(&printer);
        });
        for (const auto view : {QFileDialog::List, QFileDialog::Detail}) {
            QTest::newRow(view == QFileDialog::List ? "save file, list" : "save file, details") << Make([folder, view] {
                auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder);
                dialog->setOption(QFileDialog::DontUseNativeDialog);
                dialog->setAcceptMode(QFileDialog::AcceptSave);
                dialog->setViewMode(view);
                return dialog;
            });
        }
        QTest::newRow("folder") << Make([folder] {
            auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
            return dialog;
        });
        QTest::newRow("question") << Make([] {
            return std::make_unique<QMessageBox>(QMessageBox::Question, QString(), QString(),
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel
                                                     | QMessageBox::Close | QMessageBox::Save | QMessageBox::Discard);
        });
        QTest::newRow("line context menu") << Make(withContextMenu<QLineEdit>);
        QTest::newRow("text context menu") << Make(withContextMenu<QPlainTextEdit>);
    }
    void dialogShowsNoEnglish()
    {
        QFETCH(Make, make);
        const Texts english = textsOf(make().get());
        QVERIFY(QCoreApplication::installTranslator(&m_catalogue));
        const Texts uzbek = textsOf(make().get());
        QCoreApplication::removeTranslator(&m_catalogue);

        QVERIFY(!english.isEmpty());
        QStringList left;
        for (const QString& text : uzbek)
            if (english.contains(text) && !nameOrSameWord(text))
                left << text;
        left.sort();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still English: ") + left.join(QStringLiteral(" | "))));
    }

    // The programs install it through the same call.
    void installTranslatesQt()
    {
        QVERIFY(QtUzbek::install());
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ha"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Yo'q"));
    }
};

QTEST_MAIN(TestQtUzbek)
#include "tst_qtuzbek.moc"
