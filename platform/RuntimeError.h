#pragma once
// Failures that the numbered procedures show in their error report. Each
// carries the description the report prints; the error's number never shows.

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace gp {

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& description() const { return description_; }

private:
    QString description_;
};

class InvalidArgumentError : public RuntimeError {
public:
    //: A failure's description in the error report, as the system words it.
    InvalidArgumentError()
        : RuntimeError(QCoreApplication::translate("RuntimeError", "Invalid procedure call or argument"))
    {}
};

class DivisionByZeroError : public RuntimeError {
public:
    //: A failure's description in the error report, as the system words it.
    DivisionByZeroError() : RuntimeError(QCoreApplication::translate("RuntimeError", "Division by zero")) {}
};

class SubscriptOutOfRangeError : public RuntimeError {
public:
    //: A failure's description in the error report, as the system words it.
    SubscriptOutOfRangeError() : RuntimeError(QCoreApplication::translate("RuntimeError", "Subscript out of range")) {}
};

}  // namespace gp
