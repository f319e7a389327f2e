#include "config/configsnapshot.h"

#include "config/celvariconfig.h"

ConfigSnapshot::ConfigSnapshot(const CelvariConfig &theConfig)
{
    myValues.reserve(theConfig.Parameters().size());
    for (const ConfigValue *parameter : theConfig.Parameters()) {
        switch (parameter->GetType()) {
        case ConfigValue::TypeString:
            myValues.emplace_back(parameter->GetValueString());
            break;
        case ConfigValue::TypeDouble:
            myValues.emplace_back(parameter->GetValueDouble());
            break;
        case ConfigValue::TypeUInt64:
            myValues.emplace_back(parameter->GetValueUInt64());
            break;
        case ConfigValue::TypeUInt32:
            // GetInt would clamp 3000000000 to 2147483647, so this type is held unsigned.
            myValues.emplace_back(parameter->GetValueUInt32());
            break;
        default: // the narrower integers, which an int holds whole
            myValues.emplace_back(parameter->GetInt());
            break;
        }
    }
}

void ConfigSnapshot::Restore(CelvariConfig &theConfig,
                             const std::function<bool(const ConfigValue *)> &theChosen) const
{
    // A unit first re-ranges its editors, which then take their values in the unit they will show.
    for (const qsizetype index : theConfig.UnitsFirst()) {
        ConfigValue *parameter = theConfig.Parameters()[index];
        if (theChosen && !theChosen(parameter)) {
            continue;
        }
        std::visit([parameter](auto theValue) { parameter->SetValue(theValue); }, myValues[index]);
    }
}
