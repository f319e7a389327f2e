#include "app/mainwindow.h"

#include "app/appsettings.h"
#include "config/celvariconfig.h"
#include "config/configchange.h"
#include "config/confignotice.h"
#include "config/configvalue.h"
#include "config/savepreview.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpacerItem>
#include <QTimer>

namespace
{

const int AdvancedPageIdx = 7;

// The one local file of a drag, or an empty text.
QString DraggedFile(const QMimeData *theMimeData)
{
    const QList<QUrl> urls = theMimeData->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

// The details of the replace question: what another program changed, what the save changes.
QString SaveDetails(const SavePreview &thePreview)
{
    const auto listed = [](const QList<ConfigChange> &theChanges) {
        return theChanges.isEmpty() ? QObject::tr("No value changes.")
                                    : ConfigNotice::Joined(ConfigNotice::ChangeLines(theChanges));
    };
    QStringList sections;
    if (thePreview.IsChangedOutside) {
        sections << QObject::tr("Changed by the other program:") + QLatin1Char('\n') +
                        listed(thePreview.OutsideChanges);
        sections << QObject::tr("This save changes:") + QLatin1Char('\n') +
                        listed(thePreview.Changes);
    } else {
        sections << listed(thePreview.Changes);
    }
    if (!thePreview.RewrittenLines.isEmpty())
        sections << ConfigNotice::Joined(thePreview.RewrittenLines);
    return sections.join(QStringLiteral("\n\n"));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), myExpertMode(false), myInitializing(true), myLastSpeedUnitIdx(-1),
      myCurrentPageIdx(0), myConfig(nullptr), ui(new Ui_MainWindow), myLanguageGroup(nullptr),
      myLanguageDialog(nullptr)
{
    {
        QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Global"));
        myDirectory = settings.value(QStringLiteral("Directory"), QStringLiteral(".")).toString();
        myLanguage = settings.value(QStringLiteral("Language"), QStringLiteral("??")).toString();
        settings.endGroup();
        settings.beginGroup(QStringLiteral("ExpertMode"));
        myExpertMode = settings.value(QStringLiteral("ExpertMode"), false).toBool();
        settings.endGroup();
    }
    // A hand-edited Directory that QSettings cannot read as one text starts where "." does.
    if (myDirectory.isEmpty())
        myDirectory = QStringLiteral(".");

    if (myLanguage == QLatin1String("??"))
        AskForLanguage();
    if (myLanguage != QLatin1String("en")) {
        // A missing catalogue leaves the texts in English; nothing to report.
        (void)myTranslator.load(QStringLiteral("CelvariConfig_%1").arg(myLanguage),
                                QCoreApplication::applicationDirPath());
        QCoreApplication::installTranslator(&myTranslator);
    }

    ui->setupUi(this);
    setWindowTitle(windowTitle() + QStringLiteral(" v 1.01"));

    myLanguageGroup = new QActionGroup(this);
    myLanguageGroup->addAction(ui->action_Deutsch);
    myLanguageGroup->addAction(ui->action_English);
    myLanguageGroup->addAction(ui->action_Francais);
    if (myLanguage == QLatin1String("de"))
        GermanSelected();
    else if (myLanguage == QLatin1String("fr"))
        FrenchSelected();
    else
        EnglishSelected();

    UnitAltiChanged(0);
    UnitSpeedChanged(0);
    UnitVarioChanged(0);
    UnitPressureChanged(0);

    myConfig = new CelvariConfig;
    BindParameters();

    ui->toolBox->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    myCurrentPageIdx = 0;

    if (!myExpertMode) {
        ui->grpExpertAcoustic->hide();
        ui->grpExpertGps->hide();
    }

    ui->toolBox->setEnabled(false);
    ui->stackedWidget->setEnabled(false);
    ui->btnSave->setEnabled(false);
    ui->action_Save->setEnabled(false);

    connect(ui->btnOpen, SIGNAL(clicked()), this, SLOT(MenuLoadActivated()));
    connect(ui->btnSave, SIGNAL(clicked()), this, SLOT(MenuSaveActivated()));
    connect(ui->action_Load, SIGNAL(triggered()), this, SLOT(MenuLoadActivated()));
    connect(ui->action_Save, SIGNAL(triggered()), this, SLOT(MenuSaveActivated()));
    connect(ui->action_Deutsch, SIGNAL(triggered()), this, SLOT(GermanSelected()));
    connect(ui->action_English, SIGNAL(triggered()), this, SLOT(EnglishSelected()));
    connect(ui->action_Francais, SIGNAL(triggered()), this, SLOT(FrenchSelected()));
    connect(ui->toolBox, SIGNAL(currentChanged(int)), this, SLOT(CurrentToolTabChanged(int)));
    connect(ui->stackedWidget, SIGNAL(currentChanged(int)), this, SLOT(CurrentPageTabChanged(int)));

    setAcceptDrops(true);
    myInitializing = false;
}

MainWindow::~MainWindow()
{
    delete ui;
    delete myConfig;
    delete myLanguageDialog;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!ConfirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    QSettings settings(AppSettings::FilePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Global"));
    settings.setValue(QStringLiteral("Directory"), myDirectory);
    settings.setValue(QStringLiteral("Language"), myLanguage);
    settings.endGroup();
    settings.sync();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString fileName = DraggedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // Not inside the drop itself, so the file manager is released before any question is asked.
    QTimer::singleShot(0, this, [this, fileName] { OpenFile(fileName); });
}

void MainWindow::OpenFileFromArguments(const QStringList &theArguments)
{
    // The toolkit has taken the options it knows; the first other word names the file.
    for (const QString &argument : theArguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        QTimer::singleShot(0, this, [this, argument] { OpenFile(argument); });
        return;
    }
}

void MainWindow::MenuLoadActivated()
{
    const QString filter = QStringLiteral("%1;; %2").arg(
        QObject::tr("Celvari config (CVx?????.cfg)"), QObject::tr("Force config (CVxforce.cfg)"));
    const QString fileName = QFileDialog::getOpenFileName(
        this, QObject::tr("load configuration"), QFileInfo(myDirectory).absoluteFilePath(), filter);
    if (fileName.isEmpty())
        return;
    OpenFile(fileName);
}

void MainWindow::OpenFile(const QString &theFileName)
{
    if (!ConfirmUnsavedChanges())
        return;
    const QString fileName = QDir::toNativeSeparators(QFileInfo(theFileName).absoluteFilePath());
    if (!myConfig->LoadFromFile(fileName, myExpertMode)) {
        QMessageBox::warning(this, QObject::tr("Load configuration"),
                             QObject::tr("The file %1 could not be loaded.\n\n%2")
                                 .arg(fileName, myConfig->ErrorString()));
        return;
    }
    myFileName = fileName;
    myDirectory = fileName;
    SetTitleFileName(fileName);
    ui->toolBox->setEnabled(true);
    ui->stackedWidget->setEnabled(true);
    ui->btnSave->setEnabled(true);
    ui->action_Save->setEnabled(true);
    mySavedValues = CurrentValues();
    ReportAdjustedValues();
}

void MainWindow::ReportAdjustedValues()
{
    // Compared now, after the editors took the values: a value an editor clamped counts too.
    const QStringList lines = myConfig->LoadNoticeLines(myExpertMode);
    if (lines.isEmpty())
        return;
    QMessageBox::warning(this, QObject::tr("Values adjusted"),
                         QObject::tr("These values of the file are outside what the device or "
                                     "the editor allows and were adjusted. The next save writes "
                                     "the adjusted values.\n\n%1")
                             .arg(ConfigNotice::Joined(lines)));
}

void MainWindow::MenuSaveActivated()
{
    const QFileInfo file(myFileName);
    myDirectory = QDir::toNativeSeparators(file.absolutePath()) + QDir::separator();
    if (file.exists()) {
        const std::optional<SavePreview> preview = myConfig->PreviewSave(myFileName, myExpertMode);
        QString text = QObject::tr("A file with the name %1 already exists in folder\n%2"
                                   "\n\nreplace it?")
                           .arg(file.fileName(), myDirectory);
        if (preview && preview->IsChangedOutside)
            text.prepend(QObject::tr("The file was changed by another program since it was "
                                     "opened.") +
                         QStringLiteral("\n\n"));
        QMessageBox question(QMessageBox::Question, QObject::tr("File exists"), text,
                             QMessageBox::Save | QMessageBox::Cancel, this);
        question.setDefaultButton(QMessageBox::Cancel);
        question.setDetailedText(preview ? SaveDetails(*preview)
                                         : QObject::tr("The changes could not be determined."));
        if (question.exec() != QMessageBox::Save)
            return;
    }
    WriteFile();
}

bool MainWindow::WriteFile()
{
    SetTitleFileName(myFileName);
    if (!myConfig->SaveToFile(myFileName, myExpertMode)) {
        QMessageBox::warning(this, QObject::tr("Save configuration"),
                             QObject::tr("The file %1 could not be saved.\n\n%2")
                                 .arg(myFileName, myConfig->ErrorString()));
        return false;
    }
    mySavedValues = CurrentValues();
    return true;
}

bool MainWindow::ConfirmUnsavedChanges()
{
    if (mySavedValues.isEmpty() || mySavedValues == CurrentValues())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QObject::tr("Unsaved changes"),
        QObject::tr("Save changes to %1?").arg(QFileInfo(myFileName).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return WriteFile();
    return answer == QMessageBox::Discard;
}

QStringList MainWindow::CurrentValues() const
{
    QStringList values;
    for (const ConfigValue *parameter : myConfig->Parameters)
        values << parameter->GetValueString();
    return values;
}

void MainWindow::SetTitleFileName(const QString &theFileName)
{
    QString title = windowTitle();
    const int suffixStart = title.indexOf(QLatin1String(" <"));
    if (suffixStart >= 0)
        title.truncate(suffixStart);
    setWindowTitle(title + QStringLiteral(" <%1>").arg(QFileInfo(theFileName).fileName()));
}

void MainWindow::CurrentToolTabChanged(int theNewIdx)
{
    if (theNewIdx != AdvancedPageIdx) {
        myCurrentPageIdx = theNewIdx;
        ui->stackedWidget->setCurrentIndex(theNewIdx);
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QObject::tr("potentially dangerous settings"),
        QObject::tr("Changing any settings on this page might be dangerous.\n\nYou should consult "
                    "the user manual of the Celvari, and be absolutely sure what you do, by "
                    "changing any of this values."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        ui->toolBox->setCurrentIndex(myCurrentPageIdx);
        return;
    }
    myCurrentPageIdx = AdvancedPageIdx;
    ui->stackedWidget->setCurrentIndex(AdvancedPageIdx);
}

void MainWindow::CurrentPageTabChanged(int theNewIdx)
{
    ui->toolBox->setCurrentIndex(theNewIdx);
}

void MainWindow::AskForLanguage()
{
    auto *english = new QLabel(
        QStringLiteral("Select this option to set the language of te program to english."));
    auto *german = new QLabel(
        QStringLiteral("Wählen Sie diese Option um das Programm in Deutsch zu starten."));
    auto *french = new QLabel(
        QStringLiteral("Sélectionnez cette option pour démarrer le programme en français."));
    auto *englishButton = new QRadioButton(QStringLiteral("English"));
    auto *germanButton = new QRadioButton(QStringLiteral("Deutsch"));
    auto *frenchButton = new QRadioButton(QStringLiteral("Français"));
    auto *okButton = new QPushButton(QStringLiteral("&Ok"));
    auto *topSpacer = new QSpacerItem(1, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *bottomSpacer = new QSpacerItem(1, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);

    myLanguageDialog = new QDialog;
    myLanguageDialog->setWindowTitle(QStringLiteral("Language / Sprache / Langue"));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(15, 15, 15, 15);
    grid->addItem(topSpacer, 1, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(englishButton, 2, 1);
    grid->addWidget(english, 2, 2);
    grid->addWidget(germanButton, 3, 1);
    grid->addWidget(german, 3, 2);
    grid->addWidget(frenchButton, 4, 1);
    grid->addWidget(french, 4, 2);
    grid->addItem(bottomSpacer, 5, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(okButton, 6, 1, 1, 2, Qt::AlignCenter);

    englishButton->setChecked(true);
    myLanguageDialog->setLayout(grid);
    myLanguageDialog->setModal(true);
    myLanguageDialog->setWindowIcon(QIcon(QStringLiteral(":/images/CelvariConfig.png")));
    myLanguageDialog->setWindowFlags((myLanguageDialog->windowFlags() | Qt::CustomizeWindowHint) &
                                     ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                                       Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint));
    connect(okButton, SIGNAL(clicked()), myLanguageDialog, SLOT(close()));

    myLanguageDialog->exec();

    if (englishButton->isChecked())
        myLanguage = QStringLiteral("en");
    else if (germanButton->isChecked())
        myLanguage = QStringLiteral("de");
    else
        myLanguage = QStringLiteral("fr");
}

void MainWindow::GermanSelected()
{
    myLanguage = QStringLiteral("de");
    ui->action_Deutsch->setChecked(true);
    ShowRestartNotice();
}

void MainWindow::EnglishSelected()
{
    myLanguage = QStringLiteral("en");
    ui->action_English->setChecked(true);
    ShowRestartNotice();
}

void MainWindow::FrenchSelected()
{
    myLanguage = QStringLiteral("fr");
    ui->action_Francais->setChecked(true);
    ShowRestartNotice();
}

void MainWindow::ShowRestartNotice()
{
    if (myInitializing)
        return;
    QMessageBox notice(
        QMessageBox::Warning, QStringLiteral("Warning | Warnung | Attention "),
        QStringLiteral("The program must be restarted, to activate the new language.<br><br>"
                       "Das Programm muss neu gestartet werden um die neue Sprache zu "
                       "aktivieren.<br><br>"
                       "Le programme doit être redémarré pour activer la nouvelle "
                       "langue.<br><br>"),
        QMessageBox::Ok);
    notice.exec();
}
