#include "app/takesettingsdialog.h"

#include "binding/parameterbinding.h"
#include "config/celvariconfig.h"
#include "config/configdiff.h"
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
#include <map>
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
    myDiff = std::make_unique<ConfigDiff>(myConfig, *myOther);
    Build(theFileName);
    return true;
}

QString TakeSettingsDialog::Caption(const SettingsGroups::Group &theGroup, const QWidget *theEditor)
{
    QString caption = ParameterBinding::CaptionOf(theEditor);
    // Several boxes of a page have a "Starting point" and an "Enabled".
    const QWidget *box = theEditor->parentWidget();
    while (box && !qobject_cast<const QGroupBox *>(box)) {
        box = box->parentWidget();
    }
    const QString boxTitle =
        box ? ParameterBinding::WithoutMnemonic(static_cast<const QGroupBox *>(box)->title())
            : QString();
    if (!boxTitle.isEmpty() && boxTitle != caption && !theGroup.Title.endsWith(boxTitle)) {
        caption = tr("%1 – %2").arg(boxTitle, caption);
    }
    return caption;
}

QStringList TakeSettingsDialog::ChangeLines(const SettingsGroups::Group &theGroup,
                                            bool &hasChanges) const
{
    std::map<const ConfigValue *, const ConfigDiff::Difference *> differences;
    for (const ConfigDiff::Difference &difference : myDiff->Parameters()) {
        differences[myConfig.Parameters().at(difference.Index)] = &difference;
    }
    QStringList lines;
    std::set<const ConfigValue *> named;
    const auto addLine = [&](const QWidget *theEditor,
                             const ConfigDiff::Difference &theDifference) {
        const ConfigValue &taken = *myOther->Parameters().at(theDifference.Index);
        const QString caption = Caption(theGroup, theEditor);
        const QString shown = ConfigNotice::Shown(
            myBinding.ShownText(theEditor, *myConfig.Parameters().at(theDifference.Index)));
        lines << (theDifference.IsInSecond
                      ? tr("%1: %2 → %3")
                            .arg(caption, shown,
                                 ConfigNotice::Shown(myBinding.ShownText(theEditor, taken)))
                      : tr("%1: %2, kept: not in the file").arg(caption, shown));
        named.insert(myConfig.Parameters().at(theDifference.Index));
    };
    for (const ParameterBinding::BoundEditor &bound : theGroup.Editors) {
        const auto difference = differences.find(bound.Parameter);
        if (difference != differences.end() &&
            myBinding.ShownText(bound.Editor, *bound.Parameter) !=
                myBinding.ShownText(bound.Editor,
                                    *myOther->Parameters().at(difference->second->Index))) {
            addLine(bound.Editor, *difference->second);
        }
    }
    // A value that differs only below what its editors show is named by its first one.
    for (const ParameterBinding::BoundEditor &bound : theGroup.Editors) {
        const auto difference = differences.find(bound.Parameter);
        if (difference != differences.end() && named.count(bound.Parameter) == 0) {
            addLine(bound.Editor, *difference->second);
        }
    }
    hasChanges =
        std::any_of(named.cbegin(), named.cend(), [&differences](const ConfigValue *theValue) {
            return differences.at(theValue)->IsInSecond;
        });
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
            // A value the file lacks stays.
            if (myOther->File().HasTakenValue(index)) {
                chosen.insert(index);
            }
        }
    }
    ConfigSnapshot(*myOther).Restore(theConfig, [&theConfig, &chosen](const ConfigValue *theValue) {
        return chosen.count(theConfig.Parameters().indexOf(theValue)) > 0;
    });
}
