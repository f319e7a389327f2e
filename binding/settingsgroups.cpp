#include "binding/settingsgroups.h"

#include "ui_mainwindow.h"

#include <algorithm>
#include <map>
#include <utility>

namespace
{

const int PilotPage = 0;
const int AdvancedPage = 7;

} // namespace

std::vector<SettingsGroups::Group> SettingsGroups::Of(const Ui_MainWindow &theUi,
                                                      const ParameterBinding &theBinding,
                                                      bool isExpertMode)
{
    const QGroupBox *expertGroups[] = {theUi.grpExpertAcoustic, theUi.grpExpertGps};
    // By page, then the page's own editors before those of its expert group.
    std::map<std::pair<int, bool>, Group> groups;
    for (const ParameterBinding::BoundEditor &bound : theBinding.Editors()) {
        const QWidget *page = bound.Editor;
        const QGroupBox *expertGroup = nullptr;
        for (; page && page->parentWidget() != theUi.stackedWidget; page = page->parentWidget()) {
            for (const QGroupBox *group : expertGroups) {
                if (page == group) {
                    expertGroup = group;
                }
            }
        }
        const int pageIndex = theUi.stackedWidget->indexOf(page);
        Group &group = groups[{pageIndex, expertGroup != nullptr}];
        if (group.Editors.empty()) {
            const QString pageTitle =
                ParameterBinding::WithoutMnemonic(theUi.toolBox->itemText(pageIndex));
            group.Title = expertGroup ? QStringLiteral("%1: %2").arg(
                                            pageTitle,
                                            ParameterBinding::WithoutMnemonic(expertGroup->title()))
                                      : pageTitle;
            group.IsExpertOnly = expertGroup || pageIndex == AdvancedPage;
            group.IsTickedFirst = pageIndex != PilotPage && pageIndex != AdvancedPage;
        }
        group.Editors.push_back(bound);
    }
    std::vector<Group> offered;
    for (auto &[place, group] : groups) {
        if (!isExpertMode && group.IsExpertOnly) {
            continue;
        }
        // As the page shows them, from the top.
        const QList<QWidget *> onPage =
            theUi.stackedWidget->widget(place.first)->findChildren<QWidget *>();
        std::stable_sort(group.Editors.begin(), group.Editors.end(),
                         [&onPage](const auto &theOne, const auto &theOther) {
                             return onPage.indexOf(theOne.Editor) < onPage.indexOf(theOther.Editor);
                         });
        offered.push_back(std::move(group));
    }
    return offered;
}
