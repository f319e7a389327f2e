#ifndef CONFIGVALUE_H
#define CONFIGVALUE_H

#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class QSettings;
class QVariant;

// One device parameter: a typed value with its key in the configuration file, its default, its
// limits and the value last read from a file. Numbers are clamped into their limits and texts cut
// to their maximum length, never refused; the change signals tell bound editors what was stored.
//
// Every 8-byte field holds the value at the parameter's own width in its low bytes, with zero
// bytes above (a signed value is not sign-extended); a double fills all eight bytes.
class ConfigValue : public QObject
{
    Q_OBJECT

public:
    enum ValueType {
        TypeInt8 = 0,
        TypeUInt8 = 1,
        TypeInt16 = 2,
        TypeUInt16 = 3,
        TypeInt32 = 4,
        TypeUInt32 = 5,
        TypeDouble = 6,
        TypeString = 7,
        TypeUInt64 = 8
    };

    ConfigValue(const QString &theKey, int theOmitIfDefault, ValueType theType, quint64 theDefault,
                quint64 theMin, quint64 theMax, bool isExpert);
    ConfigValue(const QString &theKey, int theOmitIfDefault, int theMaxLength, bool isExpert);

    // What becomes of a text given to a text parameter, wherever it comes from (an editor, a
    // file, the command line): Text is theText cut to theMaxLength UTF-16 units, never inside a
    // character; Refused is its first character that a text value may not hold (a control
    // character or the byte order mark U+FEFF, which the device cannot be expected to read and
    // QSettings writes in escaped forms), if any.
    struct TextFit {
        QString Text;
        std::optional<char32_t> Refused;
    };
    static TextFit FitText(const QString &theText, int theMaxLength);
    TextFit FitText(const QString &theText) const { return FitText(theText, MaxLength); }

    virtual qint8 GetValueInt8() const;
    virtual quint8 GetValueUInt8() const;
    virtual qint16 GetValueInt16() const;
    virtual quint16 GetValueUInt16() const;
    virtual int GetValueInt32() const;
    virtual quint32 GetValueUInt32() const;
    virtual quint64 GetValueUInt64() const;
    virtual double GetValueDouble() const;
    virtual QString GetValueString() const;

    // The value and the limits read at the parameter's type (a negative value stays negative).
    int GetInt() const;
    int GetMinInt() const;
    int GetMaxInt() const;
    // The catalogue default, read as GetInt() reads the value.
    int GetDefaultInt() const;
    quint64 GetDefaultUInt64() const { return DefaultValue; }
    // The upper limit's bits as held: the limit itself for an unsigned parameter.
    quint64 GetMaxUInt64() const;
    double GetMinDouble() const;
    double GetMaxDouble() const;
    int GetMaxLength() const { return MaxLength; }
    bool IsExpert() const { return ExpertMark; }
    QString GetKey() const { return Key; }
    ValueType GetType() const { return Type; }

    // The value as the file states it: a decimal number, the byte list or the text.
    QString GetFileText() const;
    // Whether the value lies within its limits (texts: within the maximum length).
    bool IsWithinLimits() const;
    // Whether theFileText, as read from a file, gives exactly the value held now.
    bool HoldsFileText(QStringView theFileText) const;

    // How SetFileText takes a text: a file's byte list may lack elements or hold one that is no
    // number (that byte keeps what is held), and a file's text is taken with the characters that
    // FitText refuses; given on the command line, a list must be whole and a text hold none.
    enum TextCheck { Lenient, Strict };
    // Stores theText, read as a file states a value of this type: numbers are clamped into the
    // limits, texts cut. Returns false, storing nothing, when theText is no such value.
    bool SetFileText(const QString &theText, TextCheck theCheck = Lenient);
    // theBytes with byte theByte (0 the least significant) alone lowered, only as far as the
    // maximum requires, so that the other bytes keep their values.
    quint64 LoweredToFit(quint64 theBytes, int theByte) const;

    // How a text was taken: not at all (it is no such value, and nothing was stored), adjusted
    // (clamped, cut, or a byte list in part), or exactly as it states the value, so that
    // HoldsFileText of it is true.
    enum class Taken { No, Adjusted, Exactly };
    // Takes theValue, which QSettings read for the key (invalid when the file lacks the key);
    // theLineText is the value as its line states it, which a text takes where QSettings would
    // read the line as a list. No when the value is invalid or no number: then the parameter
    // keeps what it holds. Exactly tells of the text taken, QSettings' own where it read one.
    Taken LoadFromSettings(const QVariant &theValue, QStringView theLineText = {});
    void SaveToSettings(QSettings *theSettings) const;

    // A settings value as one text, never null; an unquoted list (a comma in a hand-edited file)
    // is joined with ", ".
    static QString TextOf(const QVariant &theValue);

signals:
    void ValueChanged(int theValue);
    void ValueChanged(quint64 theValue);
    void ValueChanged(double theValue);
    void ValueChanged(QString theValue);

public slots:
    void SetValue(qint8 theValue);
    void SetValue(quint8 theValue);
    void SetValue(qint16 theValue);
    void SetValue(quint16 theValue);
    void SetValue(int theValue);
    void SetValue(quint32 theValue);
    void SetValue(quint64 theValue);
    void SetValue(double theValue);
    void SetValue(QString theValue);
    // Holds the catalogue default and no value read from a file, as a new parameter does.
    void ResetToDefault();

private:
    template <typename T> void SetTyped(T theValue);
    template <typename T> void SetAtOwnWidth(T theValue);
    void SetInteger(qint64 theValue);
    Taken StoreFileText(const QString &theText, TextCheck theCheck);
    void RemoveFromSettings(QSettings *theSettings) const;

    QString Key;
    QString LoadedString;
    quint64 Value = 0;
    quint64 DefaultValue = 0;
    quint64 MinValue = 0;
    quint64 MaxValue = 0;
    quint64 LoadedValue = 0;
    bool ExpertMark = false;
    int MaxLength = 0;
    QString StringValue;
    ValueType Type = TypeString;
    int OmitIfDefault = 0;
};

#endif // CONFIGVALUE_H
