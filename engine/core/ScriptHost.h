#pragma once
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

namespace engine::core {

// What a subsystem needs to add commands to a headless script: a place to register them, frames to
// play, and the stream a command prints to. The script runner is one; subsystems never see it.
class IScriptHost {
public:
    // A command returns an empty text on success, else the error that stops the script.
    using Command = std::function<std::string(std::span<const std::string> args)>;

    virtual ~IScriptHost() = default;

    // Replaces a command of the same name.
    virtual void AddCommand(std::string name, Command command) = 0;
    // Plays frames of the script's fixed step until the count or a quit request.
    virtual void RunFrames(long count) = 0;
    [[nodiscard]] virtual std::ostream& Out() = 0;

protected:
    IScriptHost() = default;
    IScriptHost(const IScriptHost&) = default;
    IScriptHost& operator=(const IScriptHost&) = default;
};

} // namespace engine::core
