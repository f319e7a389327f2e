#ifndef SETTINGSGROUPS_H
#define SETTINGSGROUPS_H

#include "binding/parameterbinding.h"

#include <QString>

#include <vector>

class Ui_MainWindow;

// The editors of the pages in groups that the pilot takes from another file or leaves, one by
// one: each page, and an expert group apart from the rest of its page.
class SettingsGroups
{
public:
    struct Group {
        QString Title;
        // An expert group or the advanced page: offered in expert mode only.
        bool IsExpertOnly = false;
        // Who flies stays who flies, and the advanced page is changed only on purpose.
        bool IsTickedFirst = true;
        std::vector<ParameterBinding::BoundEditor> Editors;
    };

    // In the pages' order, an expert group after the rest of its page; those of expert mode only
    // when isExpertMode.
    static std::vector<Group> Of(const Ui_MainWindow &theUi, const ParameterBinding &theBinding,
                                 bool isExpertMode);
};

#endif // SETTINGSGROUPS_H
