/*
 * Starts a program with posix_spawnp, waits for it and returns its exit code with its output,
 * which passes through a temporary log file. A failed start is reported in the result like a
 * failed run, so callers need to check only the exit code.
 */
#include "bake/Process.h"

#include "bake/Files.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dl::bake {

ProcessResult runProcess(const std::vector<std::string>& argv, const std::filesystem::path& workingDir,
                         const std::vector<std::pair<std::string, std::string>>& extraEnv) {
    // The process id and this counter together keep log names apart between parallel jobs and
    // parallel bakes.
    static std::atomic<unsigned> counter{0};
    const fs::path log = fs::temp_directory_path() /
                         ("dl-bake-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".log");

    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text(*entry);
        bool replaced = false;
        for (const auto& [name, value] : extraEnv) {
            // Inherited values of the same name are dropped, so the program does not see a
            // variable twice.
            replaced = replaced || startsWith(text, name + "=");
        }
        if (!replaced) {
            env.emplace_back(text);
        }
    }
    for (const auto& [name, value] : extraEnv) {
        env.push_back(name + "=" + value);
    }
    // These pointers reach into `env`, which must not change until the program is started.
    std::vector<char*> envp;
    for (auto& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& arg : args) {
        argp.push_back(arg.data());
    }
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that tries to read input gets end of file at once instead of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Output joins the error stream in the same log, so this must follow the opening of stream 2.
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    if (!workingDir.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    }
    pid_t pid = 0;
    ProcessResult result;
    const int spawned = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.exitCode = 127;
        result.errors = argv[0] + ": " + std::strerror(spawned);
    } else {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Death by a signal is reported as the shell does: signal 9 gives 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::error_code error;
        if (fs::exists(log, error)) {
            result.errors = readFile(log);
        }
    }
    std::error_code error;
    fs::remove(log, error);
    return result;
}

} // namespace dl::bake
