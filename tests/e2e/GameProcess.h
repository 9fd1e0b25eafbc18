#pragma once
// Runs the real game executable headless and captures what a player (or CI) would read.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace e2e {

struct RunResult {
    int ExitCode = -1;
    std::string Output;  // stdout and stderr together
};

// Arguments are passed through a shell: callers give only paths they made themselves.
inline RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string("'") + TB_GAME_EXE + "' --headless " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.Output.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A fresh folder for one test's saved data and scripts.
class TempDir {
public:
    explicit TempDir(const std::string& name) : _path(std::filesystem::temp_directory_path() / ("tb-e2e-" + name)) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

    std::string WriteScript(const std::string& name, const std::string& text) const {
        const auto file = _path / name;
        std::ofstream(file) << text;
        return file.string();
    }

private:
    std::filesystem::path _path;
};

} // namespace e2e
