#ifndef UNSAVEDSTATE_H
#define UNSAVEDSTATE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class CelvariConfig;

// Whether the parameters hold what their file holds, worked out once for a load or a save and
// then one changed parameter at a time.
class UnsavedState : public QObject
{
    Q_OBJECT

public:
    explicit UnsavedState(const CelvariConfig &theConfig);

    // The values now are the file's, except those of theAdjustedKeys, which the file states
    // otherwise (a load clamped or could not read them): they stay unsaved until the next save.
    void MarkSaved(const QStringList &theAdjustedKeys = {});
    // False until the first MarkSaved: without a file there is nothing to save.
    bool IsUnsaved() const { return myUnsavedCount > 0; }

signals:
    void UnsavedChanged(bool isUnsaved);

private:
    // A parameter's value as held: the bits of a number, the text of a text.
    struct Held {
        quint64 Bits;
        QString Text;
        bool operator==(const Held &theOther) const
        {
            return Bits == theOther.Bits && Text == theOther.Text;
        }
    };
    Held HeldAt(qsizetype theIndex) const;
    void Compare(qsizetype theIndex);

    const CelvariConfig &myConfig;
    // Each parameter's value as the file holds it, empty until the first MarkSaved.
    QVector<Held> mySaved;
    QVector<bool> myIsAdjusted;
    QVector<bool> myIsUnsaved;
    int myUnsavedCount = 0;
};

#endif // UNSAVEDSTATE_H
