// The localisation service's own failures. Nothing in the game catches them: the
// engine's guard around every hook logs what() and only that operation stops, so a
// text element asking for a missing key simply keeps the text it had.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace fs {

// Get or GetFont before any service exists.
class NoInstance : public std::exception {
public:
    const char* what() const noexcept override {
        return "Exception of type 'NoInstance' was thrown.";
    }
};

// A key the loaded language file does not have.
class NoKeyFound : public std::runtime_error {
public:
    explicit NoKeyFound(const std::string& key) : std::runtime_error("Missing key: " + key) {}
};

// A language file that is not among the resources, or a language without a suffix.
class LanguageFileMissing : public std::runtime_error {
public:
    explicit LanguageFileMissing(const std::string& text)
        : std::runtime_error("Missing language: " + text) {}
};

} // namespace fs
