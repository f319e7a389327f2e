#include "app/takesettingsdialog.h"

#include "binding/parameterbinding.h"
#include "config/celvariconfig.h"
#include "config/confignotice.h"
#include "config/configsnapshot.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

TakeSettingsDialog::TakeSettingsDialog(const Ui_MainWindow &theUi,
                                       const ParameterBinding &theBinding,
                                       const CelvariConfig &theConfig, bool isExpertMode,
                                       QWidget *theParent)
    : QDialog(theParent), myBinding(theBinding), myConfig(theConfig), myIsExpertMode(isExpertMode),
      myGroups(SettingsGroups::Of(theUi, theBinding, isExpertMode))
{
    setWindowTitle(tr("Take settings from another file"));
}

TakeSettingsDialog::~TakeSettingsDialog() = default;

bool TakeSettingsDialog::Read(const QString &theFileName)
{
    auto other = std::make_unique<CelvariConfig>();
    const FileOutcome<> loaded = other->LoadFromFile(theFileName, myIsExpertMode);
    if (!loaded) {
        myErrorString = loaded.Reason();
        return false;
    }
    myOther = std::move(other);
    Build(theFileName);
    return true;
}

QStringList TakeSettingsDialog::ChangeLines(const SettingsGroups::Group &theGroup,
                                            bool &hasChanges) const
{
    QStringList lines;
    hasChanges = false;
    for (const ParameterBinding::BoundEditor &bound : theGroup.Editors) {
        const qsizetype index = myConfig.Parameters().indexOf(bound.Parameter);
        const QString shown = myBinding.ShownText(bound.Editor, *bound.Parameter);
        const QString taken = myBinding.ShownText(bound.Editor, *myOther->Parameters().at(index));
        if (shown == taken) {
            continue;
        }
        QString caption = ParameterBinding::CaptionOf(bound.Editor);
        // Several boxes of a page have a "Starting point" and an "Enabled".
        const QWidget *box = bound.Editor->parentWidget();
        while (box && !qobject_cast<const QGroupBox *>(box)) {
            box = box->parentWidget();
        }
        const QString boxTitle =
            box ? ParameterBinding::WithoutMnemonic(static_cast<const QGroupBox *>(box)->title())
                : QString();
        if (!boxTitle.isEmpty() && boxTitle != caption && !theGroup.Title.endsWith(boxTitle)) {
            caption = tr("%1 – %2").arg(boxTitle, caption);
        }
        if (myOther->File().HasTakenValue(index)) {
            hasChanges = true;
            lines << tr("%1: %2 → %3")
                         .arg(caption, ConfigNotice::Shown(shown), ConfigNotice::Shown(taken));
        } else {
            lines << tr("%1: %2, kept: not in the file").arg(caption, ConfigNotice::Shown(shown));
        }
    }
    return lines;
}

void TakeSettingsDialog::Build(const QString &theFileName)
{
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("What the settings of %1 would change on the pages, in the units "
                                "shown. The ticked groups are taken; the file is written only "
                                "when you save.")
                                 .arg(QFileInfo(theFileName).fileName()));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    for (const SettingsGroups::Group &group : myGroups) {
        bool hasChanges = false;
        const QStringList lines = ChangeLines(group, hasChanges);
        auto *box = new QCheckBox(group.Title);
        auto *details = new QLabel(lines.isEmpty() ? tr("same") : lines.join(QLatin1Char('\n')));
        details->setContentsMargins(box->sizeHint().height(), 0, 0, 0);
        box->setChecked(hasChanges && group.IsTickedFirst);
        // Nothing to take: shown greyed.
        box->setEnabled(hasChanges);
        details->setEnabled(hasChanges);
        box->setAccessibleDescription(details->text());
        listLayout->addWidget(box);
        listLayout->addWidget(details);
        myBoxes.push_back(box);
    }
    listLayout->addStretch();
    auto *area = new QScrollArea;
    area->setWidget(list);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    // Wide enough for every line, and as high as the list up to half the screen.
    const QSize listSize = list->sizeHint() + QSize(2 * area->frameWidth(), 2 * area->frameWidth());
    const int scrollBarWidth = area->verticalScrollBar()->sizeHint().width();
    area->setMinimumWidth(listSize.width() + scrollBarWidth);
    area->setMinimumHeight(std::min(listSize.height(), screen()->availableGeometry().height() / 2));
    layout->addWidget(area, 1);

    const QStringList adjusted = myOther->File().LoadNoticeLines(myIsExpertMode);
    if (!adjusted.isEmpty()) {
        auto *notice = new QLabel(tr("Not every line of the file is taken as it stands:") +
                                  QLatin1Char('\n') + ConfigNotice::Joined(adjusted));
        notice->setWordWrap(true);
        layout->addWidget(notice);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Take ticked settings"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TakeSettingsDialog::Apply(CelvariConfig &theConfig) const
{
    std::set<qsizetype> chosen;
    for (std::size_t group = 0; group < myGroups.size(); ++group) {
        if (!myBoxes.at(group)->isChecked()) {
            continue;
        }
        for (const ParameterBinding::BoundEditor &bound : myGroups.at(group).Editors) {
            const qsizetype index = myConfig.Parameters().indexOf(bound.Parameter);
            if (myOther->File().HasTakenValue(index)) {
                chosen.insert(index);
            }
        }
    }
    ConfigSnapshot(*myOther).Restore(theConfig, [&theConfig, &chosen](const ConfigValue *theValue) {
        return chosen.count(theConfig.Parameters().indexOf(theValue)) > 0;
    });
}
