#include "app/languageswitch.h"

#include "app/windowsettings.h"
#include "settings/languagecatalogues.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

#include <utility>

LanguageSwitch::LanguageSwitch(WindowSettings &theSettings, QWidget &theWindow)
    : QObject(&theWindow), mySettings(theSettings)
{
    if (!mySettings.HasLanguage()) {
        mySettings.SetLanguage(AskAtFirstStart());
    }
    if (mySettings.Language() != QLatin1String("en")) {
        LanguageCatalogues::Install(mySettings.Language(), myTranslator, this);
    }
}

void LanguageSwitch::ShowInMenu(QAction *theGerman, QAction *theEnglish, QAction *theFrench)
{
    myActions = new QActionGroup(this);
    const std::pair<QAction *, const char *> actions[] = {
        {theGerman, "de"}, {theEnglish, "en"}, {theFrench, "fr"}};
    for (const auto &[action, language] : actions) {
        action->setData(QLatin1String(language));
        myActions->addAction(action);
    }
    mySettings.SetLanguage(CheckAction(mySettings.Language()));
}

void LanguageSwitch::Choose(const QString &theLanguage)
{
    mySettings.StoreLanguage(CheckAction(theLanguage));
    ShowRestartNotice();
}

QString LanguageSwitch::InstalledLanguage() const
{
    const QString language = myTranslator.language().left(2);
    return language.isEmpty() ? QStringLiteral("en") : language;
}

QString LanguageSwitch::CheckAction(const QString &theLanguage)
{
    QAction *english = nullptr;
    for (QAction *action : myActions->actions()) {
        if (action->data().toString() == theLanguage) {
            action->setChecked(true);
            return theLanguage;
        }
        if (action->data().toString() == QLatin1String("en")) {
            english = action;
        }
    }
    english->setChecked(true);
    return english->data().toString();
}

QString LanguageSwitch::AskAtFirstStart()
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

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Language / Sprache / Langue"));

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
    dialog.setLayout(grid);
    // The choice shows where the keyboard is from the start, and Enter takes it.
    englishButton->setFocus();
    okButton->setDefault(true);
    dialog.setModal(true);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/images/CelvariConfig.png")));
    dialog.setWindowFlags((dialog.windowFlags() | Qt::CustomizeWindowHint) &
                          ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    connect(okButton, &QPushButton::clicked, &dialog, &QDialog::close);

    dialog.exec();

    if (englishButton->isChecked()) {
        return QStringLiteral("en");
    }
    if (germanButton->isChecked()) {
        return QStringLiteral("de");
    }
    return QStringLiteral("fr");
}

void LanguageSwitch::ShowRestartNotice()
{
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
