#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/temp_dir.h"

extern char** environ;

namespace zizu::test {

struct ZizuRun {
  int exitCode = -1;  // the exit status; 128 + n when killed by signal n, 124 when it hung
  std::string out;
  std::string err;
};

// Runs the built zizu with `args` in the working folder `cwd` (this process's when empty) and
// returns what it printed. `prefix` is a command put before it (one that runs it as another user,
// say); a run that hangs is ended after two minutes.
inline ZizuRun RunZizu(const std::vector<std::string>& args, const std::filesystem::path& cwd = {},
                       const std::vector<std::string>& prefix = {}) {
  std::vector<std::string> command = prefix;
  command.insert(command.end(), {"timeout", "120", ZIZU_BINARY});
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  const TempDir outputs;
  const std::filesystem::path outPath = outputs / "out", errPath = outputs / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), flags, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), flags, 0644);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ZizuRun run;
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

}  // namespace zizu::test
