// The base of the platform layer's errors: a message written for the user, in Hungarian.
#pragma once

#include <QString>

#include <stdexcept>

namespace win {

// what() holds the message in UTF-8, so the handler guard can show any std::exception alike.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message);
    // The message as the user reads it.
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace win
