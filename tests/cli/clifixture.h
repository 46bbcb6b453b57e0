#pragma once
// Runs the built tickora-cli as a separate process. Every run gets its own HOME and
// XDG_CONFIG_HOME so the user's settings are never read or touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tickora::clitest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;

    int ErrLines() const
    {
        int lines = 0;
        for (char c : err)
            lines += c == '\n';
        return lines;
    }
};

class CliFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tickora-cli-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "home");
        fs::create_directories(dir / "config");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path ConfigFile() const { return dir / "config" / "Zelta" / "Tickora.conf"; }

    // Runs tickora-cli with its data segment (the heap) limited to `dataBytes`, through
    // util-linux's prlimit.
    RunResult RunLimited(const std::vector<std::string> &args, unsigned long dataBytes)
    {
        launcher = {"/usr/bin/prlimit", "--data=" + std::to_string(dataBytes)};
        RunResult r = Run(args);
        launcher.clear();
        return r;
    }

    // Runs tickora-cli with `args`, in `workingFolder` when one is given.
    RunResult Run(const std::vector<std::string> &args, const fs::path &workingFolder = {})
    {
        const fs::path outPath = dir / "stdout";
        const fs::path errPath = dir / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string input = stdinFile.empty() ? std::string("/dev/null") : stdinFile.string();
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (!workingFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

        std::vector<std::string> env = {"HOME=" + (dir / "home").string(),
                                        "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                        "QT_QPA_PLATFORM=offscreen", "LANG=C.UTF-8"};
        if (const char *path = std::getenv("PATH"))
            env.push_back(std::string("PATH=") + path);
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        std::vector<std::string> argStore = launcher;
        argStore.push_back(TICKORA_CLI);
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char *> argv;
        for (std::string &a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        RunResult result;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argStore[0].c_str(), &actions, nullptr, argv.data(),
                                        envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0)
            return result;
        int status = 0;
        if (whileWaiting) {
            while (waitpid(pid, &status, WNOHANG) == 0)
                whileWaiting();
        } else {
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(WIFEXITED(status)) << "tickora-cli did not exit normally";
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(outPath);
        result.err = ReadFile(errPath);
        return result;
    }

    fs::path dir;
    std::vector<std::string> launcher; // a program that runs the tool, with its options
    fs::path stdinFile;                // the tool's standard input; /dev/null when empty
    // Called again and again while the tool runs, when set: a test's own server answers it.
    std::function<void()> whileWaiting;
};

} // namespace tickora::clitest
