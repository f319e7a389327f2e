// The language of the window: the stored choice, the first-start question, the menu, and how the
// German and French texts look in the window.
#include "app/mainwindow.h"
#include "guitest.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBox>
#include <QtTest>

namespace
{

// Closes every modal window that comes up while it lives, and remembers its title.
class ModalWatch
{
public:
    // The timer runs in whatever event loop is active, so a modal window opened inside
    // MainWindow's constructor is closed from within its own nested loop and cannot hold up the
    // test. The watch therefore has to exist before the window is built.
    ModalWatch()
    {
        myPoll.setInterval(10);
        QObject::connect(&myPoll, &QTimer::timeout, [this] {
            // One window is handled per tick. A window that refuses to close is found again 10 ms
            // later and its title is listed once more.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                Titles << modal->windowTitle();
                modal->close();
            }
        });
        myPoll.start();
    }
    // Empty as long as no tick has met a modal window; the tests join the titles into the failure
    // message.
    QStringList Titles;

private:
    // Declared after Titles, so it is destroyed first and no tick can reach a list that is already
    // gone.
    QTimer myPoll;
};

// A few texts from different corners of the window: the title, a page list entry, a group box on
// the acoustics page, a menu, and the unit label of a logging speed.
struct WindowTexts {
    // Takes copies of the texts at this moment; later changes in the window do not reach them. The
    // object names must match the form, since each result of findChild is used at once.
    explicit WindowTexts(MainWindow &theWindow)
        : Title(GuiTest::ShownTitle(theWindow)),
          PageTitle(theWindow.findChild<QToolBox *>("toolBox")->itemText(3)),
          GroupTitle(theWindow.findChild<QGroupBox *>("groupBox_3")->title()),
          Menu(theWindow.findChild<QMenu *>("menu_File")->title()),
          SpeedUnit(theWindow.findChild<QLabel *>("lblLoggingSpeedStart")->text())
    {
    }
    // Lets a test take one snapshot before and one after an action, and so prove that the action
    // changed none of the five texts.
    bool operator==(const WindowTexts &theOther) const
    {
        return Title == theOther.Title && PageTitle == theOther.PageTitle &&
               GroupTitle == theOther.GroupTitle && Menu == theOther.Menu &&
               SpeedUnit == theOther.SpeedUnit;
    }
    QString Title;
    QString PageTitle;
    QString GroupTitle;
    QString Menu;
    // Follows the choice in cobSpeed, so two snapshots are comparable only with the same speed
    // unit chosen.
    QString SpeedUnit;
};

// One text in three languages, expected word for word whatever language the window started in. It
// holds UTF-8 bytes, so it has to be decoded with fromUtf8 before a comparison.
const char *const Notice = "The program must be restarted, to activate the new language.<br><br>"
                           "Das Programm muss neu gestartet werden um die neue Sprache zu "
                           "aktivieren.<br><br>"
                           "Le programme doit être redémarré pour activer la nouvelle langue."
                           "<br><br>";

// A missing key gives an empty string, so a comparison with "en" also proves that the key was
// written.
QString StoredLanguage()
{
    return QSettings(GuiTest::AppSettingsPath(), QSettings::IniFormat)
        .value("Global/Language")
        .toString();
}

QString CheckedLanguageAction(MainWindow &theWindow)
{
    for (const char *name : {"action_English", "action_Deutsch", "action_Francais"}) {
        if (theWindow.findChild<QAction *>(name)->isChecked()) {
            return QString::fromLatin1(name);
        }
    }
    return QString();
}

// Index 2 is the entry that makes lblLoggingSpeedStart read "[kt]", as startsInStoredLanguage
// checks.
void ChooseKnots(MainWindow &theWindow)
{
    theWindow.findChild<QComboBox *>("cobSpeed")->setCurrentIndex(2);
}

// The letter after a single '&', or a null character.
QChar Mnemonic(const QString &theText)
{
    for (int i = 0; i + 1 < theText.size(); ++i) {
        if (theText.at(i) != QLatin1Char('&')) {
            continue;
        }
        if (theText.at(i + 1) != QLatin1Char('&')) {
            return theText.at(i + 1).toLower();
        }
        ++i;
    }
    return QChar();
}

// Mnemonics that occur twice among theTexts.
QStringList Collisions(const QStringList &theTexts)
{
    QStringList collisions;
    QHash<QChar, QString> owners;
    for (const QString &text : theTexts) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull()) {
            continue;
        }
        if (owners.contains(letter)) {
            collisions << owners.value(letter) + QStringLiteral(" / ") + text;
        }
        owners.insert(letter, text);
    }
    return collisions;
}

// The texts of the buttons, labels and group boxes of theArea that a mnemonic can belong to.
QStringList WidgetTexts(const QWidget *theArea)
{
    QStringList texts;
    for (const QAbstractButton *button : theArea->findChildren<QAbstractButton *>()) {
        texts << button->text();
    }
    for (const QLabel *label : theArea->findChildren<QLabel *>()) {
        texts << label->text();
    }
    for (const QGroupBox *group : theArea->findChildren<QGroupBox *>()) {
        texts << group->title();
    }
    return texts;
}

QStringList ActionTexts(const QWidget *theOwner)
{
    QStringList texts;
    for (const QAction *action : theOwner->actions()) {
        texts << action->text();
    }
    return texts;
}

// A page list entry elides its title to the style's contents rectangle less 4 + 8 pixels padding.
int TitleRoom(const QAbstractButton *theEntry)
{
    // The option carries the entry's rectangle, font and state, from which the style works out the
    // rectangle. A contents rectangle 200 pixels wide leaves 188 for the title.
    QStyleOption option;
    option.initFrom(theEntry);
    return theEntry->style()
               ->subElementRect(QStyle::SE_ToolBoxTabContents, &option, theEntry)
               .width() -
           12;
}

// The height a label's text takes at the label's width.
int TextHeight(const QLabel *theLabel)
{
    // A wrapped text needs more lines the narrower the label is, so the height is asked for at the
    // present width. A negative answer means that the height does not follow from the width, and
    // the size hint is taken instead.
    const int height = theLabel->heightForWidth(theLabel->width());
    return height >= 0 ? height : theLabel->sizeHint().height();
}

// The width the style draws a list's item in: its edit field, less a pixel either side.
int ItemRoom(const QComboBox &theList)
{
    // Asks the style rather than the widget, because the frame and the arrow take a share of the
    // list's width that differs between styles. An edit field of 90 pixels leaves 88 for the item.
    QStyleOptionComboBox option;
    option.initFrom(&theList);
    return theList.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                &theList)
               .width() -
           2;
}

// Visible widgets of the window whose text does not fit the room they have, and scrolled pages
// wider than their view (they scroll only vertically).
QStringList CutTexts(const MainWindow &theWindow)
{
    QStringList cut;
    const auto check = [&cut](const QWidget *theWidget, QSize theRoom, QSize theNeeded) {
        if (theWidget->isVisible() &&
            (theRoom.width() < theNeeded.width() || theRoom.height() < theNeeded.height())) {
            cut << QStringLiteral("%1 \"%2\" (%3x%4 < %5x%6)")
                       .arg(theWidget->objectName(), theWidget->property("text").toString())
                       .arg(theRoom.width())
                       .arg(theRoom.height())
                       .arg(theNeeded.width())
                       .arg(theNeeded.height());
        }
    };
    for (const QLabel *label : theWindow.findChildren<QLabel *>()) {
        check(label, label->size(), {label->sizeHint().width(), TextHeight(label)});
    }
    const auto *toolBox = theWindow.findChild<QToolBox *>("toolBox");
    for (const QAbstractButton *button : theWindow.findChildren<QAbstractButton *>()) {
        // A page list entry may lose some of its padding, not its title.
        if (button->parent() == toolBox) {
            check(button, {TitleRoom(button), button->height()},
                  button->fontMetrics().size(Qt::TextSingleLine, button->text()));
        } else {
            check(button, button->size(), button->sizeHint());
        }
    }
    for (const QComboBox *combo : theWindow.findChildren<QComboBox *>()) {
        check(combo, combo->size(), combo->sizeHint());
        // Qt's size of a list can leave its longest item short of room at large fonts.
        const QFontMetrics metrics = combo->fontMetrics();
        for (int i = 0; combo->isVisible() && i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            const int needed =
                std::max(metrics.horizontalAdvance(item), metrics.boundingRect(item).width());
            if (ItemRoom(*combo) < needed) {
                cut << QStringLiteral("%1 \"%2\" (%3 < %4)")
                           .arg(combo->objectName(), item)
                           .arg(ItemRoom(*combo))
                           .arg(needed);
            }
        }
    }
    // A group box's preferred width counts its spacers too; its title and editors need the least.
    for (const QGroupBox *group : theWindow.findChildren<QGroupBox *>()) {
        check(group, group->size(), group->minimumSizeHint());
    }
    for (const QScrollArea *area :
         theWindow.findChild<QStackedWidget *>("stackedWidget")->findChildren<QScrollArea *>()) {
        check(area->widget(), area->viewport()->size(), {area->widget()->width(), 0});
    }
    return cut;
}

// Opens the window with its pages enabled, as after a load.
bool ShowEditable(MainWindow &theWindow)
{
    // Waiting for exposure lets the layouts run, so that the sizes measured afterwards are those
    // on screen. A caller that wants another size sets it before this call. The result is false if
    // the window does not appear in time.
    theWindow.findChild<QToolBox *>("toolBox")->setEnabled(true);
    theWindow.findChild<QStackedWidget *>("stackedWidget")->setEnabled(true);
    theWindow.show();
    return QTest::qWaitForWindowExposed(&theWindow);
}

// Shows each page in turn (answering the advanced page's question) and lists the texts cut on
// it; theAtPage runs while the page is shown.
QStringList CutTextsOnEveryPage(MainWindow &theWindow,
                                const std::function<void(int)> &theAtPage = {})
{
    QStringList cut;
    auto *toolBox = theWindow.findChild<QToolBox *>("toolBox");
    const auto *stack = theWindow.findChild<QStackedWidget *>("stackedWidget");
    for (int page = 0; page < toolBox->count(); ++page) {
        if (page == 7) {
            GuiTest::AnswerMessageBox(QMessageBox::Ok);
        }
        toolBox->setCurrentIndex(page);
        QApplication::processEvents();
        if (stack->currentIndex() != page) {
            cut << QStringLiteral("page %1 not shown").arg(page);
        }
        for (const QString &text : CutTexts(theWindow)) {
            cut << QStringLiteral("page %1: %2").arg(page).arg(text);
        }
        if (theAtPage) {
            theAtPage(page);
        }
    }
    return cut;
}

// A catalogue installed just before the box came puts Qt's texts back once more as the box
// starts; the letters follow them.
void WaitForLetters(QMessageBox *theBox)
{
    if (!theBox) {
        return;
    }
    // Whether they came or not, the test looks at the texts as they are then.
    (void)QTest::qWaitFor([theBox] {
        for (QAbstractButton *button : theBox->buttons()) {
            if (!button->text().contains(QLatin1Char('&'))) {
                return false;
            }
        }
        return true;
    });
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // With the settings file removed, a test that writes none sees a first start, whatever ran
    // before it.
    void init()
    {
        GuiTest::FailOnConnectWarnings();
        QFile::remove(GuiTest::AppSettingsPath());
    }
    void cleanup() { QFile::remove(GuiTest::AppSettingsPath()); }

    void startsInStoredLanguage_data();
    void startsInStoredLanguage();
    void unknownLanguageFallsBackToEnglish();
    void firstStartAsks_data();
    void firstStartAsks();
    void menuChoiceAppliesAtNextStart_data();
    void menuChoiceAppliesAtNextStart();
    void feetPerMinuteNamesItsScale_data();
    void feetPerMinuteNamesItsScale();
    void spokenNamesDiffer_data();
    void spokenNamesDiffer();
    void mnemonicsDoNotCollide_data();
    void mnemonicsDoNotCollide();
    void textsFitAtMinimumSize_data();
    void textsFitAtMinimumSize();
    void textsFitAtStartSize_data();
    void textsFitAtStartSize();
    void startSizeKeepsToScreen();
    void replaceQuestionInLanguage_data();
    void replaceQuestionInLanguage();
    void questionsInLanguage_data();
    void questionsInLanguage();
    void namesTakeThePagesWords_data();
    void namesTakeThePagesWords();
    void undoNamesTheUnitList_data();
    void undoNamesTheUnitList();
    void helpInLanguage_data();
    void helpInLanguage();
    void firstStartFocusesTheChoice();
    void columnsLineUpAtStartSize_data();
    void columnsLineUpAtStartSize();
};

void TestLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // QTEST_MAIN fixes the style's measures at 96 dpi; the program scales them with QT_FONT_DPI,
    // which narrows a list's field at large fonts.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    // The window loads its catalogues from beside the program it runs in. Windows has no shared
    // folder of Qt's own catalogues: the program brings them beside itself too.
    QStringList names = {"CelvariConfig_de.qm", "CelvariConfig_fr.qm"};
#ifdef Q_OS_WIN
    names << "qtbase_de.qm"
          << "qtbase_fr.qm";
#endif
    const auto bytesOf = [](const QString &thePath) {
        QFile file(thePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString &name : names) {
        const QString source = QStringLiteral(CATALOGUE_DIR "/") + name;
        const QString target = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        // Already there from an earlier run: a tree the user cannot write keeps it.
        if (bytesOf(target) == bytesOf(source)) {
            continue;
        }
        QFile::remove(target);
        QVERIFY2(QFile::copy(source, target), qPrintable(name));
    }
}

void TestLanguage::startsInStoredLanguage_data()
{
    // The language is a byte array so that it can be joined straight into the text of the settings
    // file.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("checkedAction");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("groupTitle");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("knots");
    QTest::newRow("German") << QByteArray("de") << "action_Deutsch"
                            << QStringLiteral("Variometer-Akustik") << QStringLiteral("Steigton")
                            << QStringLiteral("&Datei") << QStringLiteral("[kt]");
    QTest::newRow("French") << QByteArray("fr") << "action_Francais"
                            << QStringLiteral("Acoustique du vario")
                            << QStringLiteral("Son de montée") << QStringLiteral("&Fichier")
                            << QStringLiteral("[kt]");
}

void TestLanguage::startsInStoredLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, checkedAction);
    QFETCH(QString, pageTitle);
    QFETCH(QString, groupTitle);
    QFETCH(QString, menu);
    QFETCH(QString, knots);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    // Stands before the window, as a question from the constructor would otherwise block the test.
    ModalWatch watch;
    {
        // The block closes and destroys the window before StoredLanguage looks at the file, so
        // that anything written on the way out is already there.
        MainWindow window;
        // With a language stored, the first-start question must stay away.
        QVERIFY2(watch.Titles.isEmpty(), qPrintable(watch.Titles.join(", ")));
        const WindowTexts texts(window);
        QCOMPARE(texts.Title, QStringLiteral("CelvariConfig v 1.01"));
        QCOMPARE(texts.PageTitle, pageTitle);
        QCOMPARE(texts.GroupTitle, groupTitle);
        QCOMPARE(texts.Menu, menu);
        // The label is set when the unit is chosen, so it has to be read again instead of being
        // taken from the snapshot above.
        ChooseKnots(window);
        QCOMPARE(window.findChild<QLabel *>("lblLoggingSpeedStart")->text(), knots);
        QCOMPARE(CheckedLanguageAction(window), checkedAction);
        window.close();
    }
    QVERIFY2(watch.Titles.isEmpty(), qPrintable(watch.Titles.join(", ")));
    // Starting and closing must leave the stored choice as it was.
    QCOMPARE(StoredLanguage(), QString::fromLatin1(language));
}

void TestLanguage::unknownLanguageFallsBackToEnglish()
{
    // A value that stands for none of the three languages.
    GuiTest::WriteAppSettings("[Global]\nLanguage=xx\n");
    ModalWatch watch;
    {
        MainWindow window;
        const WindowTexts texts(window);
        QCOMPARE(texts.PageTitle, QStringLiteral("Variometer acousitc"));
        QCOMPARE(texts.GroupTitle, QStringLiteral("Raising acoustic"));
        QCOMPARE(texts.Menu, QStringLiteral("&File"));
        QCOMPARE(CheckedLanguageAction(window), QStringLiteral("action_English"));
        window.close();
    }
    // An unknown language is not treated as a first start: no question may come up.
    QVERIFY2(watch.Titles.isEmpty(), qPrintable(watch.Titles.join(", ")));
    // The unknown value does not survive the run; English takes its place in the file.
    QCOMPARE(StoredLanguage(), QStringLiteral("en"));
}

void TestLanguage::firstStartAsks_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("pressEscape");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("groupTitle");
    QTest::newRow("Deutsch, Ok") << QStringLiteral("Deutsch") << false << QStringLiteral("de")
                                 << QStringLiteral("Steigton");
    QTest::newRow("Français, Ok") << QStringLiteral("Français") << false << QStringLiteral("fr")
                                  << QStringLiteral("Son de montée");
    // The empty choice matches no radio button, so none is clicked and the window comes up in
    // English.
    QTest::newRow("Escape") << QString() << true << QStringLiteral("en")
                            << QStringLiteral("Raising acoustic");
    // Escape confirms the button chosen before it, rather than dropping the choice: German is
    // stored.
    QTest::newRow("Deutsch, Escape")
        << QStringLiteral("Deutsch") << true << QStringLiteral("de") << QStringLiteral("Steigton");
}

void TestLanguage::firstStartAsks()
{
    QFETCH(QString, choice);
    QFETCH(bool, pressEscape);
    QFETCH(QString, language);
    QFETCH(QString, groupTitle);
    QString dialogTitle;
    bool closeButton = true;
    GuiTest::AnswerNextModal([&](QWidget *theDialog) {
        dialogTitle = theDialog->windowTitle();
        closeButton = theDialog->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        for (QRadioButton *button : theDialog->findChildren<QRadioButton *>()) {
            if (button->text() == choice) {
                button->click();
            }
        }
        if (pressEscape) {
            QTest::keyClick(theDialog, Qt::Key_Escape);
        } else {
            theDialog->findChild<QPushButton *>()->click();
        }
    });
    {
        MainWindow window;
        QCOMPARE(dialogTitle, QStringLiteral("Language / Sprache / Langue"));
        QVERIFY(!closeButton);
        QCOMPARE(WindowTexts(window).GroupTitle, groupTitle);
        window.close();
    }
    QCOMPARE(StoredLanguage(), language);
    QSettings settings(GuiTest::AppSettingsPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Global/Directory").toString(), QStringLiteral("."));
    QVERIFY(!settings.childGroups().contains("ExpertMode"));
}

void TestLanguage::menuChoiceAppliesAtNextStart_data()
{
    QTest::addColumn<QByteArray>("startLanguage");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("storedLanguage");
    QTest::newRow("German to French") << QByteArray("de") << "action_Francais"
                                      << "fr";
    QTest::newRow("French to English") << QByteArray("fr") << "action_English"
                                       << "en";
    QTest::newRow("English to German") << QByteArray("en") << "action_Deutsch"
                                       << "de";
    // Choosing the language already in use still brings the notice, and its check mark must stay
    // on instead of being toggled off.
    QTest::newRow("English again") << QByteArray("en") << "action_English"
                                   << "en";
}

void TestLanguage::menuChoiceAppliesAtNextStart()
{
    QFETCH(QByteArray, startLanguage);
    QFETCH(QString, action);
    QFETCH(QString, storedLanguage);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + startLanguage + "\n");
    {
        MainWindow window;
        ChooseKnots(window);
        // Taken after the knots are chosen and before the action is triggered, so that the choice
        // of language is the only thing between the two snapshots.
        const WindowTexts before(window);
        QString notice;
        // Prepared before the trigger, because the notice is modal. The text is filled in by the
        // time trigger() returns.
        GuiTest::AnswerMessageBox(QMessageBox::Ok, &notice);
        window.findChild<QAction *>(action)->trigger();
        // The expected text is the box's title, a line break and the message.
        QCOMPARE(notice,
                 QStringLiteral("Warning | Warnung | Attention \n") + QString::fromUtf8(Notice));
        // The check mark moves at once, while every text keeps the old language until the next
        // start.
        QCOMPARE(CheckedLanguageAction(window), action);
        QVERIFY(WindowTexts(window) == before);
        window.close();
    }
    QCOMPARE(StoredLanguage(), storedLanguage);
}

void TestLanguage::feetPerMinuteNamesItsScale_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("unit");
    // The words are translated but the scale "[ft/min]" is the same in each row.
    QTest::newRow("English") << QByteArray("en") << QStringLiteral("Feet per minute [ft/min]");
    QTest::newRow("German") << QByteArray("de") << QStringLiteral("Fuß pro Minute [ft/min]");
    QTest::newRow("French") << QByteArray("fr") << QStringLiteral("Pieds par minute [ft/min]");
}

// The vertical speed editors show plain feet per minute, and so the list says.
void TestLanguage::feetPerMinuteNamesItsScale()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, unit);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    MainWindow window;
    QCOMPARE(window.findChild<QComboBox *>("cobVario")->itemText(1), unit);
}

void TestLanguage::spokenNamesDiffer_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("German") << QByteArray("de");
    QTest::newRow("French") << QByteArray("fr");
}

// A listener tells every editor apart in each language too, in the words of its caption.
void TestLanguage::spokenNamesDiffer()
{
    QFETCH(QByteArray, language);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language +
                              "\n[ExpertMode]\nExpertMode=true\n");
    MainWindow window;
    QMap<QString, QString> editorOfName;
    for (QWidget *widget :
         window.findChild<QStackedWidget *>("stackedWidget")->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        if (!(qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget) ||
              qobject_cast<QCheckBox *>(widget) || qobject_cast<QLineEdit *>(widget)) ||
            qobject_cast<const QAbstractSpinBox *>(parent) ||
            qobject_cast<const QComboBox *>(parent)) {
            continue;
        }
        const QString name = GuiTest::SpokenName(widget);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        // The name says the caption's words, as the page shows them.
        for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            QString caption = label->text();
            caption.remove(QLatin1Char('&'));
            if (label->buddy() == widget) {
                QVERIFY2(name.contains(caption, Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("%1: \"%2\" lacks \"%3\"")
                                        .arg(widget->objectName(), name, caption)));
            }
        }
        QVERIFY2(!editorOfName.contains(name),
                 qPrintable(QStringLiteral("%1 and %2: %3")
                                .arg(editorOfName.value(name), widget->objectName(), name)));
        editorOfName.insert(name, widget->objectName());
    }
}

void TestLanguage::mnemonicsDoNotCollide_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("English") << QByteArray("en");
    QTest::newRow("German") << QByteArray("de");
    QTest::newRow("French") << QByteArray("fr");
}

void TestLanguage::mnemonicsDoNotCollide()
{
    QFETCH(QByteArray, language);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    MainWindow window;
    QMap<QString, QStringList> areas;
    // The menu bar's, the left column's and the shown page's mnemonics all answer at once.
    const QStringList always =
        ActionTexts(window.menuBar()) + WidgetTexts(window.findChild<QWidget *>("frmleftSide"));
    const QStackedWidget *stack = window.findChild<QStackedWidget *>("stackedWidget");
    for (int page = 0; page < stack->count(); ++page) {
        areas.insert(stack->widget(page)->objectName(), always + WidgetTexts(stack->widget(page)));
    }
    for (const QMenu *menu : window.menuBar()->findChildren<QMenu *>()) {
        areas.insert(menu->objectName(), ActionTexts(menu));
        // Every menu and every command in it can be reached by its letter.
        const QStringList texts = ActionTexts(menu) + QStringList{menu->title()};
        for (const QString &text : texts) {
            QVERIFY2(text.isEmpty() || !Mnemonic(text).isNull(), qPrintable(text));
        }
    }
    for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
        const QStringList collisions = Collisions(area.value());
        QVERIFY2(collisions.isEmpty(),
                 qPrintable(area.key() + QStringLiteral(": ") + collisions.join(", ")));
    }
}

void TestLanguage::textsFitAtMinimumSize_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("German") << QByteArray("de");
    QTest::newRow("French") << QByteArray("fr");
}

// With the expert groups shown, every page at the smallest window size. Set
// CELVARI_LANGUAGE_SHOTS to a folder to also get the pictures of the acoustics and logging pages
// (lang-de-acoustics.png and so on) for the documentation.
void TestLanguage::textsFitAtMinimumSize()
{
    QFETCH(QByteArray, language);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language +
                              "\n\n[ExpertMode]\nExpertMode=true\n");
    const QString shotDir = qEnvironmentVariable("CELVARI_LANGUAGE_SHOTS");
    const QMap<int, QString> shots = {{3, QStringLiteral("acoustics")},
                                      {6, QStringLiteral("logging")}};

    MainWindow window;
    window.resize(window.minimumSize());
    QVERIFY(ShowEditable(window));
    QCOMPARE(window.size(), QSize(708, 477));
    const QStringList cut = CutTextsOnEveryPage(window, [&](int thePage) {
        if (shotDir.isEmpty() || !shots.contains(thePage)) {
            return;
        }
        const QString file = QStringLiteral("%1/lang-%2-%3.png")
                                 .arg(shotDir, QString::fromLatin1(language), shots[thePage]);
        QVERIFY2(window.grab().save(file), qPrintable(file));
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestLanguage::textsFitAtStartSize_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("expertMode");
    // Three languages with and without expert mode give six rows, named for example "German" and
    // "German, expert mode".
    for (const bool expert : {false, true}) {
        const char *mode = expert ? ", expert mode" : "";
        QTest::addRow("English%s", mode) << QByteArray("en") << expert;
        QTest::addRow("German%s", mode) << QByteArray("de") << expert;
        QTest::addRow("French%s", mode) << QByteArray("fr") << expert;
    }
}

// Every page of the window as it opens. CTest runs this once more with a large font
// (QT_FONT_DPI=144), at which the form's own size cuts texts on every page.
void TestLanguage::textsFitAtStartSize()
{
    QFETCH(QByteArray, language);
    QFETCH(bool, expertMode);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n\n[ExpertMode]\nExpertMode=" +
                              (expertMode ? "true" : "false") + "\n");
    MainWindow window;
    QVERIFY(ShowEditable(window));
    QCOMPARE(window.minimumSize(), QSize(708, 477));
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        QCOMPARE(window.size(), QSize(740, 477));
    }
    const QStringList cut = CutTextsOnEveryPage(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// Meant for a font too large for the screen (CTest's small-screen run): the window takes the
// screen's room and no more.
void TestLanguage::startSizeKeepsToScreen()
{
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n");
    // The window is never shown: the size it has straight after construction is the one under
    // test.
    const MainWindow window;
    // The available size leaves out areas such as a task bar, so the window must not reach under
    // them.
    const QSize room = window.screen()->availableSize();
    QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void TestLanguage::replaceQuestionInLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << QByteArray("de") << QStringLiteral("&Speichern")
                            << QStringLiteral("&Abbrechen");
    QTest::newRow("French") << QByteArray("fr") << QStringLiteral("&Enregistrer")
                            << QStringLiteral("&Annuler");
}

// The buttons say Qt's words for them, each with an Alt letter of its own, which Qt's catalogues
// lack; Show Details... keeps one as it turns into Hide Details...
void TestLanguage::replaceQuestionInLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, save);
    QFETCH(QString, cancel);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("CVxPILOT.cfg"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/CVxPILOT.cfg"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    MainWindow window;
    window.OpenFile(path);
    QStringList buttons;
    GuiTest::AnswerNextModal([&buttons](QWidget *theModal) {
        auto *box = qobject_cast<QMessageBox *>(theModal);
        WaitForLetters(box);
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            buttons << button->text();
        }
        // Show Details... keeps a letter as it turns into Hide Details...
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole) {
                button->click();
                WaitForLetters(box);
                buttons << button->text();
            }
        }
        theModal->close();
    });
    window.findChild<QPushButton *>("btnSave")->click();
    QVERIFY2(buttons.contains(save), qPrintable(buttons.join(", ")));
    QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(", ")));
    // Save, Cancel, Show Details..., then Hide Details...
    QCOMPARE(buttons.size(), 4);
    QVERIFY2(Collisions(buttons.mid(0, 3)).isEmpty() &&
                 Collisions(buttons.mid(0, 2) << buttons.at(3)).isEmpty(),
             qPrintable(buttons.join(", ")));
    for (const QString &button : buttons) {
        QVERIFY2(!Mnemonic(button).isNull(), qPrintable(button));
    }
}

namespace
{

// Opens a copy of the pilot's file in theWindow; the copy lives as long as theFolder.
void OpenPilotFile(MainWindow &theWindow, const QTemporaryDir &theFolder)
{
    const QString path = theFolder.filePath(QStringLiteral("CVxPILOT.cfg"));
    QFile::copy(QFINDTESTDATA("data/CVxPILOT.cfg"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    theWindow.OpenFile(path);
}

// The buttons' texts and the text of the next message box; the box is then cancelled.
void ReadNextQuestion(QStringList *theButtons, QString *theText)
{
    GuiTest::AnswerNextModal([=](QWidget *theModal) {
        auto *box = qobject_cast<QMessageBox *>(theModal);
        WaitForLetters(box);
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole) { // Show Details
                *theButtons << button->text();
            }
        }
        *theText = box ? box->text() : QString();
        theModal->close();
    });
}

QString WithoutDots(QString theText)
{
    return theText.remove(QStringLiteral("...")).remove(QChar(0x2026)).trimmed();
}

} // namespace

void TestLanguage::questionsInLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("defaultsWord");
    QTest::addColumn<QString>("otherWord");
    QTest::newRow("English") << QByteArray("en") << "default" << QString();
    QTest::newRow("German") << QByteArray("de") << "Werkseinstellung"
                            << "Voreinstellung";
    QTest::newRow("French") << QByteArray("fr") << "par défaut"
                            << "usine";
}

// Every button of the questions has an Alt letter of its own; the restore question's button
// says the command's words, and its text the command's term.
void TestLanguage::questionsInLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, defaultsWord);
    QFETCH(QString, otherWord);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    QTemporaryDir folder;
    MainWindow window;
    OpenPilotFile(window, folder);
    QStringList buttons;
    QString text;
    ReadNextQuestion(&buttons, &text);
    window.findChild<QToolBox *>("toolBox")->setCurrentIndex(7);
    QCOMPARE(buttons.size(), 2);
    QVERIFY2(Collisions(buttons).isEmpty() && !Mnemonic(buttons.at(0)).isNull() &&
                 !Mnemonic(buttons.at(1)).isNull(),
             qPrintable(buttons.join(", ")));

    buttons.clear();
    ReadNextQuestion(&buttons, &text);
    auto *restore = window.findChild<QAction *>("action_RestoreDefaults");
    restore->trigger();
    QVERIFY2(buttons.contains(WithoutDots(restore->text())), qPrintable(buttons.join(", ")));
    QVERIFY2(Collisions(buttons).isEmpty(), qPrintable(buttons.join(", ")));
    for (const QString &button : buttons) {
        QVERIFY2(!Mnemonic(button).isNull(), qPrintable(button));
    }
    QVERIFY2(text.contains(defaultsWord), qPrintable(text));
    QVERIFY2(otherWord.isEmpty() || !text.contains(otherWord), qPrintable(text));
}

void TestLanguage::namesTakeThePagesWords_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("word");
    QTest::newRow("German pre-thermal threshold") << QByteArray("de") << "edtPreThermTreshold"
                                                  << "Thermikvorwarnung";
    QTest::newRow("German pre-thermal switch") << QByteArray("de") << "cbxPreThermEnabled"
                                               << "Thermikvorwarnung";
    QTest::newRow("German pitch") << QByteArray("de") << "cbxRaisePitch"
                                  << "Tonanstieg";
    QTest::newRow("German mode") << QByteArray("de") << "cobRaiseModulationMode"
                                 << "modus";
    QTest::newRow("French pre-thermal threshold") << QByteArray("fr") << "edtPreThermTreshold"
                                                  << "pré-thermique";
    QTest::newRow("French pre-thermal switch") << QByteArray("fr") << "cbxPreThermEnabled"
                                               << "pré-thermique";
    QTest::newRow("French pitch") << QByteArray("fr") << "cbxRaisePitch"
                                  << "variation tonale";
    QTest::newRow("French sink alarm") << QByteArray("fr") << "cbxSinkAlarmEnabled"
                                       << "alarme de chute";
}

// A listener hears the words the page shows: the group's and the caption's.
void TestLanguage::namesTakeThePagesWords()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, editor);
    QFETCH(QString, word);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    MainWindow window;
    QWidget *widget = window.findChild<QWidget *>(editor);
    QString shown;
    for (const QString &text : WidgetTexts(widget->parentWidget()->parentWidget())) {
        shown += text + QLatin1Char('\n');
    }
    QVERIFY2(shown.contains(word, Qt::CaseInsensitive), qPrintable(shown));
    QVERIFY2(GuiTest::SpokenName(widget).contains(word, Qt::CaseInsensitive),
             qPrintable(GuiTest::SpokenName(widget)));
}

void TestLanguage::undoNamesTheUnitList_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("undo");
    QTest::newRow("English altitude") << QByteArray("en") << "cobAlti"
                                      << "&Undo Altitude unit";
    QTest::newRow("English pressure") << QByteArray("en") << "cobPressure"
                                      << "&Undo Pressure unit";
    QTest::newRow("German altitude") << QByteArray("de") << "cobAlti"
                                     << "&Rückgängig: Einheit der Höhe";
    QTest::newRow("German speed") << QByteArray("de") << "cobSpeed"
                                  << "&Rückgängig: Einheit der Geschwindigkeit";
    QTest::newRow("French altitude")
        << QByteArray("fr") << "cobAlti" << QStringLiteral("&Annuler\u00a0: Unité d'altitude");
    QTest::newRow("French vario") << QByteArray("fr") << "cobVario"
                                  << QStringLiteral("&Annuler\u00a0: Unité de vitesse verticale");
}

// The four unit lists share the caption "Unit": the undo entry names the list that changed.
void TestLanguage::undoNamesTheUnitList()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, list);
    QFETCH(QString, undo);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    QTemporaryDir folder;
    MainWindow window;
    OpenPilotFile(window, folder);
    auto *unitList = window.findChild<QComboBox *>(list);
    unitList->setCurrentIndex(unitList->currentIndex() == 0 ? 1 : 0);
    QTRY_COMPARE(window.findChild<QAction *>("action_Undo")->text(), undo);
}

void TestLanguage::helpInLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << QByteArray("en") << "Opening a file";
    QTest::newRow("German") << QByteArray("de") << "Eine Datei öffnen";
    QTest::newRow("French") << QByteArray("fr") << "Ouvrir un fichier";
}

// F1 shows how the editor works in the program's language, with the keys of its commands.
void TestLanguage::helpInLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, heading);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language + "\n");
    MainWindow window;
    window.show();
    QVERIFY(GuiTest::ActivateWindow(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QTextBrowser *browser = nullptr;
    QTRY_VERIFY((browser = window.findChild<QTextBrowser *>()) && browser->isVisible());
    const QString text = browser->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text));
    for (const char *name : {"action_Save", "action_Undo", "action_NextPage"}) {
        const QAction *action = window.findChild<QAction *>(name);
        QVERIFY2(text.contains(action->shortcut().toString(QKeySequence::NativeText)) &&
                     text.contains(action->toolTip()),
                 qPrintable(name + QStringLiteral(" in ") + text));
    }
}

// The first-start question shows the keyboard on the choice it holds: arrows move it, Enter
// takes it.
void TestLanguage::firstStartFocusesTheChoice()
{
    QString focused;
    GuiTest::AnswerNextModal([&focused](QWidget *theDialog) {
        // Arrow keys move the choice only in the active window.
        GuiTest::ActivateWindow(theDialog);
        QWidget *focus = theDialog->focusWidget();
        const auto *choice = qobject_cast<QRadioButton *>(focus);
        focused = choice && choice->isChecked() ? choice->text() : QString();
        QTest::keyClick(focus, Qt::Key_Down);
        QTest::keyClick(theDialog->focusWidget(), Qt::Key_Return);
    });
    {
        MainWindow window;
        QCOMPARE(focused, QStringLiteral("English"));
        window.close();
    }
    QCOMPARE(StoredLanguage(), QStringLiteral("de"));
}

void TestLanguage::columnsLineUpAtStartSize_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("English") << QByteArray("en");
    QTest::newRow("German") << QByteArray("de");
    QTest::newRow("French") << QByteArray("fr");
}

// At the start size, also with a large font (CTest's runs at 144 and 192 dpi): the editors of a
// grid column have one width, a unit sits beside its field and a caption keeps the style's
// spacing from it. Set CELVARI_LANGUAGE_SHOTS to a folder to get a picture of each page.
void TestLanguage::columnsLineUpAtStartSize()
{
    QFETCH(QByteArray, language);
    GuiTest::WriteAppSettings("[Global]\nLanguage=" + language +
                              "\n\n[ExpertMode]\nExpertMode=true\n");
    MainWindow window;
    QVERIFY(ShowEditable(window));
    const QString shotDir = qEnvironmentVariable("CELVARI_LANGUAGE_SHOTS");
    QStringList faults;
    CutTextsOnEveryPage(window, [&](int thePage) {
        QWidget *page = window.findChild<QStackedWidget *>("stackedWidget")->widget(thePage);
        if (!shotDir.isEmpty()) {
            window.grab().save(QStringLiteral("%1/columns-%2-%3dpi-page%4.png")
                                   .arg(shotDir, QString::fromLatin1(language))
                                   .arg(window.logicalDpiX())
                                   .arg(thePage));
        }
        const int spacing = page->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        for (QGridLayout *grid : page->findChildren<QGridLayout *>()) {
            QMap<int, int> widthOfColumn;
            for (int index = 0; index < grid->count(); ++index) {
                QWidget *editor = grid->itemAt(index)->widget();
                if (!editor || !editor->isVisible() ||
                    !(qobject_cast<QAbstractSpinBox *>(editor) ||
                      qobject_cast<QComboBox *>(editor) || qobject_cast<QLineEdit *>(editor)) ||
                    !QList<QSizePolicy::Policy>{QSizePolicy::Fixed, QSizePolicy::Minimum,
                                                QSizePolicy::Preferred}
                         .contains(editor->sizePolicy().horizontalPolicy())) {
                    continue;
                }
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                const QString where =
                    QStringLiteral("page %1 %2").arg(thePage).arg(editor->objectName());
                if (widthOfColumn.contains(column) && widthOfColumn[column] != editor->width()) {
                    faults << where + QStringLiteral(": width %1, not %2")
                                          .arg(editor->width())
                                          .arg(widthOfColumn[column]);
                }
                widthOfColumn.insert(column, editor->width());
                const QLayoutItem *before = grid->itemAtPosition(row, column - 1);
                const auto *caption = before ? qobject_cast<QLabel *>(before->widget()) : nullptr;
                if (caption && caption->buddy() == editor &&
                    caption->x() + caption->sizeHint().width() + spacing > editor->x()) {
                    faults << where + QStringLiteral(": caption closer than %1").arg(spacing);
                }
                const QLayoutItem *after = grid->itemAtPosition(row, column + 1);
                const auto *unit = after ? qobject_cast<QLabel *>(after->widget()) : nullptr;
                if (unit && unit->text().startsWith(QLatin1Char('[')) &&
                    unit->x() - editor->geometry().right() > 2 * spacing) {
                    faults << where + QStringLiteral(": unit %1 pixels away")
                                          .arg(unit->x() - editor->geometry().right());
                }
            }
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

// Creates the QApplication before any test runs. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
