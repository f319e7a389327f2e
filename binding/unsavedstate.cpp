#include "binding/unsavedstate.h"

#include "config/celvariconfig.h"

UnsavedState::UnsavedState(const CelvariConfig &theConfig)
    : myConfig(theConfig), myIsAdjusted(theConfig.Parameters().size()),
      myIsUnsaved(theConfig.Parameters().size())
{
    const QVector<ConfigValue *> &parameters = myConfig.Parameters();
    for (qsizetype index = 0; index < parameters.size(); ++index) {
        const auto compare = [this, index] { Compare(index); };
        ConfigValue *parameter = parameters.at(index);
        connect(parameter, qOverload<int>(&ConfigValue::ValueChanged), this, compare);
        connect(parameter, qOverload<quint64>(&ConfigValue::ValueChanged), this, compare);
        connect(parameter, qOverload<double>(&ConfigValue::ValueChanged), this, compare);
        connect(parameter, qOverload<QString>(&ConfigValue::ValueChanged), this, compare);
    }
}

void UnsavedState::MarkSaved(const QStringList &theAdjustedKeys)
{
    const bool wasUnsaved = IsUnsaved();
    const QStringList &keys = myConfig.ParameterKeys();
    mySaved.resize(keys.size());
    for (qsizetype index = 0; index < keys.size(); ++index) {
        mySaved[index] = HeldAt(index);
        myIsAdjusted[index] = theAdjustedKeys.contains(keys.at(index));
        myIsUnsaved[index] = myIsAdjusted.at(index);
    }
    myUnsavedCount = int(myIsUnsaved.count(true));
    if (IsUnsaved() != wasUnsaved) {
        emit UnsavedChanged(IsUnsaved());
    }
}

UnsavedState::Held UnsavedState::HeldAt(qsizetype theIndex) const
{
    const ConfigValue *parameter = myConfig.Parameters().at(theIndex);
    if (parameter->GetType() == ConfigValue::TypeString) {
        return {0, parameter->GetValueString()};
    }
    return {parameter->GetValueUInt64(), QString()};
}

void UnsavedState::Compare(qsizetype theIndex)
{
    if (mySaved.isEmpty()) {
        return;
    }
    const bool isUnsaved = myIsAdjusted.at(theIndex) || !(HeldAt(theIndex) == mySaved.at(theIndex));
    if (isUnsaved == myIsUnsaved.at(theIndex)) {
        return;
    }
    const bool wasUnsaved = IsUnsaved();
    myIsUnsaved[theIndex] = isUnsaved;
    myUnsavedCount += isUnsaved ? 1 : -1;
    if (IsUnsaved() != wasUnsaved) {
        emit UnsavedChanged(IsUnsaved());
    }
}
