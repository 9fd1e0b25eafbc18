/*
 * Keeps the path to the value being read as a stack of ready-made pieces and puts it, after the
 * file label, in front of each warning or error text. Warn and Fail both take their text from
 * Describe.
 */
#include "engine/storage/ReadContext.h"

#include "engine/storage/DataError.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine::storage {

ReadContext::ReadContext(std::string fileLabel) : _fileLabel(std::move(fileLabel)) {}

std::string ReadContext::KeyPath() const {
    std::string path;
    for (const auto& segment : _segments) {
        path += segment;
    }
    // Keys are stored with their leading dot so indices can follow them directly.
    if (!path.empty() && path.front() == '.') {
        // Only a path that starts with a key loses a character: ".Items" then "[2]" gives
        // "Items[2]", while a leading "[0]" stays whole.
        path.erase(0, 1);
    }
    return path;
}

void ReadContext::PushKey(std::string_view key) {
    _segments.push_back("." + std::string(key));
}

void ReadContext::PushIndex(std::size_t index) {
    _segments.push_back("[" + std::to_string(index) + "]");
}

void ReadContext::PopKey() {
    // A pop on an empty stack does nothing, since pop_back there would be undefined.
    if (!_segments.empty()) {
        _segments.pop_back();
    }
}

std::string ReadContext::Describe(std::string_view problem) const {
    std::string text;
    if (!_fileLabel.empty()) {
        text += _fileLabel + ": ";
    }
    const std::string path = KeyPath();
    if (!path.empty()) {
        text += "key \"" + path + "\": ";
    }
    text += problem;
    return text;
}

void ReadContext::Warn(std::string_view problem) const {
    core::Log::Warning(Describe(problem));
}

void ReadContext::Fail(std::string_view problem) const {
    throw DataError(Describe(problem));
}

} // namespace engine::storage
