/*
 * Starts a program as a child process whose standard streams are three files in the object's own
 * temporary folder, so input is given whole at the start and output can be read at any time. The
 * constructor forks and executes. `Wait` reaps the child and keeps its status, which `Stop` and
 * the destructor rely on.
 */
#include "tests/support/Process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Files.h"

namespace Testing {

std::string Process::Built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

Process::Process(std::vector<std::string> arguments, const std::string& input) {
    const std::string streams[] = {files.PathOf("in"), files.PathOf("out"), files.PathOf("errors")};
    Engine::Files::WriteOrThrow(streams[STDIN_FILENO], input);
    // These pointers lead into `arguments`, which must stay unchanged until `execvp`; the null
    // marks the end of the list.
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + arguments.front());
    if (id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The copy made by `dup2` survives `execvp`, while the descriptor that `open` returned
        // closes there.
        dup2(open(streams[stream].c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), stream);
    }
    execvp(words.front(), words.data());
    // Reached only when `execvp` fails; `_exit` ends the child without running the parent's exit
    // handlers a second time.
    _exit(127);
}

int Process::Wait() {
    // A child can be reaped only once, so later calls answer from `status`.
    if (!status) {
        int ending = 0;
        while (waitpid(id, &ending, 0) < 0 && errno == EINTR) continue;
        status = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
    }
    return *status;
}

int Process::Stop() {
    // Once reaped, the id may belong to another process, so no signal is sent then.
    if (!status) kill(id, SIGTERM);
    return Wait();
}

std::string Process::Output() const {
    return Engine::Files::Read(files.PathOf("out")).value_or("");
}

std::string Process::Errors() const {
    return Engine::Files::Read(files.PathOf("errors")).value_or("");
}

}  // namespace Testing
