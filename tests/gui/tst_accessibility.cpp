// What a screen reader says for each editor of the eight pages.
#include "app/mainwindow.h"
#include "guitest.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

namespace
{

QString AccessibleName(QWidget *theWidget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(theWidget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Whether theLabel is what names theEditor: on Unix Qt names a combo box after its current item
// and gives its caption through the label relation, every other editor takes its name from it.
bool NamedBy(QWidget *theEditor, QLabel *theLabel)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(theEditor);
    if (!accessible)
        return false;
#ifdef Q_OS_UNIX
    if (qobject_cast<QComboBox *>(theEditor)) {
        for (const auto &relation : accessible->relations(QAccessible::Label))
            if (relation.first->object() == theLabel)
                return true;
        return false;
    }
#endif
    return accessible->text(QAccessible::Name) == theLabel->text();
}

// What names an editor without caption: a check box's own text, else the name the form gives it
// (Qt would fall back on the group's title, the same for every editor of the group).
QString NameWithoutCaption(QWidget *theWidget)
{
    if (qobject_cast<QCheckBox *>(theWidget))
        return AccessibleName(theWidget);
    const QString name = theWidget->accessibleName();
#ifdef Q_OS_UNIX
    if (qobject_cast<QComboBox *>(theWidget))
        return name;
#endif
    return AccessibleName(theWidget) == name ? name : QString();
}

// The widgets a user edits a value with; the line edit inside a spin box is part of the spin box.
QList<QWidget *> Editors(const QWidget *thePage)
{
    QList<QWidget *> editors;
    for (QWidget *widget : thePage->findChildren<QWidget *>()) {
        const bool inner = qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
                           qobject_cast<QComboBox *>(widget->parentWidget());
        if (!inner &&
            (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
             qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget)))
            editors << widget;
    }
    return editors;
}

QLabel *Caption(const QWidget *thePage, const QWidget *theEditor)
{
    for (QLabel *label : thePage->findChildren<QLabel *>())
        if (label->buddy() == theEditor)
            return label;
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        myWindow.reset();
        QFile::remove(GuiTest::AppSettingsPath());
    }
    void editorsSayTheirCaption();
    void editorsWithoutCaption_data();
    void editorsWithoutCaption();

private:
    std::unique_ptr<MainWindow> myWindow;
};

void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    GuiTest::WriteAppSettings("[Global]\nLanguage=en\n\n[ExpertMode]\nExpertMode=true\n");
    myWindow = std::make_unique<MainWindow>();
}

// Every editor has a name; a captioned one says its caption, and within a group no two editors
// say the same, so that six spin boxes no longer all read as their group's title.
void TestAccessibility::editorsSayTheirCaption()
{
    const auto *stack = myWindow->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->count(), 8);
    for (int page = 0; page < stack->count(); ++page) {
        const QList<QWidget *> editors = Editors(stack->widget(page));
        QVERIFY(!editors.isEmpty());
        QMap<const QGroupBox *, QStringList> namesInGroup;
        for (QWidget *editor : editors) {
            QLabel *caption = Caption(stack->widget(page), editor);
            const QString name = caption ? caption->text() : NameWithoutCaption(editor);
            const QString where =
                QStringLiteral("page %1, %2: \"%3\"").arg(page).arg(editor->objectName(), name);
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            if (caption)
                QVERIFY2(NamedBy(editor, caption), qPrintable(where + QStringLiteral(" unsaid")));
            QStringList &names = namesInGroup[qobject_cast<QGroupBox *>(editor->parentWidget())];
            QVERIFY2(!names.contains(name), qPrintable(where + QStringLiteral(" twice")));
            names << name;
        }
    }
}

void TestAccessibility::editorsWithoutCaption_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("name");
    QTest::newRow("modulation mode") << "cobRaiseModulationMode"
                                     << "Modulation mode";
    QTest::newRow("first hysteresis byte") << "edtAudioHyst_00"
                                           << "Audio hysteresis B0";
    QTest::newRow("last threshold factor byte") << "edtAudioTreshFact_03"
                                                << "Audio tresh Fact. B3";
    QTest::newRow("check box") << "cbxSinkAlarmEnabled"
                               << "Enabled";
}

void TestAccessibility::editorsWithoutCaption()
{
    QFETCH(QString, editor);
    QFETCH(QString, name);
    QWidget *widget = myWindow->findChild<QWidget *>(editor);
    QVERIFY(widget);
    QCOMPARE(NameWithoutCaption(widget), name);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
