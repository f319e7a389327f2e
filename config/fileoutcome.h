#ifndef FILEOUTCOME_H
#define FILEOUTCOME_H

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// Why reading, planning or writing a file failed: one sentence for the message that names it.
// A refusal because another program changed the file is told apart, since the window then asks
// again, a failure after the new bytes replaced the file, and another run's save in progress.
class FileFailure
{
    Q_DECLARE_TR_FUNCTIONS(FileFailure)

public:
    enum class Cause { Error, ChangedOutside, AfterCommit, Busy };

    explicit FileFailure(QString theReason, Cause theCause = Cause::Error)
        : myReason(std::move(theReason)), myCause(theCause)
    {
    }

    const QString &Reason() const { return myReason; }
    bool IsChangedOutside() const { return myCause == Cause::ChangedOutside; }
    bool IsAfterCommit() const { return myCause == Cause::AfterCommit; }
    // Another run of this program is writing the file now.
    bool IsBusy() const { return myCause == Cause::Busy; }

    // The file could not be written, for theSystemReason as the system words it.
    static FileFailure NotWritten(const QString &theSystemReason);
    // The file could not be read, for theSystemReason as the system words it.
    static FileFailure NotRead(const QString &theSystemReason);
    static FileFailure ChangedOutside();
    // theFailure, saying that the save wrote nothing.
    static FileFailure NothingWritten(const FileFailure &theFailure);
    // The system's words for a failure end one of our sentences, which brings its own period;
    // Windows' words end with one already.
    static QString SystemReason(const QString &theReason);

private:
    QString myReason;
    Cause myCause;
};

// A step's result: its value, or the failure that says why there is none.
template <typename T = std::monostate> class [[nodiscard]] FileOutcome
{
public:
    FileOutcome() : myResult(T()) {}
    FileOutcome(T theValue) : myResult(std::move(theValue)) {}
    FileOutcome(FileFailure theFailure) : myResult(std::move(theFailure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(myResult); }
    const T &operator*() const { return std::get<T>(myResult); }
    T &operator*() { return std::get<T>(myResult); }
    const T *operator->() const { return &std::get<T>(myResult); }

    // The failure; only for an outcome that is one.
    const FileFailure &Failure() const { return std::get<FileFailure>(myResult); }
    // Why the step failed, or a null text when it did not.
    QString Reason() const { return *this ? QString() : Failure().Reason(); }
    bool IsChangedOutside() const { return !*this && Failure().IsChangedOutside(); }
    bool IsAfterCommit() const { return !*this && Failure().IsAfterCommit(); }
    bool IsBusy() const { return !*this && Failure().IsBusy(); }

private:
    std::variant<T, FileFailure> myResult;
};

#endif // FILEOUTCOME_H
