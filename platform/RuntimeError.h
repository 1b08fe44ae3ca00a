#pragma once
// Failures that the numbered procedures show in their error report. Each
// carries the description the report prints; the error's number never shows.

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
    InvalidArgumentError() : RuntimeError(QStringLiteral("Invalid procedure call or argument")) {}
};

class DivisionByZeroError : public RuntimeError {
public:
    DivisionByZeroError() : RuntimeError(QStringLiteral("Division by zero")) {}
};

class SubscriptOutOfRangeError : public RuntimeError {
public:
    SubscriptOutOfRangeError() : RuntimeError(QStringLiteral("Subscript out of range")) {}
};

}  // namespace gp
