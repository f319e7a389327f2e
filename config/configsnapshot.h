#ifndef CONFIGSNAPSHOT_H
#define CONFIGSNAPSHOT_H

#include <QString>

#include <functional>
#include <variant>
#include <vector>

class CelvariConfig;
class ConfigValue;

// Every parameter's value as the parameter's own type holds it, so that putting it back gives
// exactly the value taken, never a conversion of it.
class ConfigSnapshot
{
public:
    explicit ConfigSnapshot(const CelvariConfig &theConfig);

    // Gives each parameter of theConfig (all, or those theChosen picks) its value of the snapshot
    // through its own setter, the units first, as a load does. theConfig must be the catalogue the
    // snapshot was taken of.
    void Restore(CelvariConfig &theConfig,
                 const std::function<bool(const ConfigValue *)> &theChosen = {}) const;

    // Whether both hold the same value for the parameter at theIndex in catalogue order.
    bool IsSame(const ConfigSnapshot &theOther, int theIndex) const
    {
        return myValues.at(theIndex) == theOther.myValues.at(theIndex);
    }
    bool operator==(const ConfigSnapshot &theOther) const { return myValues == theOther.myValues; }
    bool operator!=(const ConfigSnapshot &theOther) const { return !(*this == theOther); }

private:
    using Held = std::variant<QString, double, quint64, quint32, int>;
    std::vector<Held> myValues;
};

#endif // CONFIGSNAPSHOT_H
