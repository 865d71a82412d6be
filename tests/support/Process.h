#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavomi::test {

/// Another program, talked to line by line through its standard input and output.
/// It is killed with this object, or with the test's own process.
class Process {
 public:
  /// A program without a folder is looked for in the PATH.
  Process(const std::string& program, const std::vector<std::string>& arguments);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void WriteLine(const std::string& line);
  /// Waits for the line. Nothing once the program has ended.
  std::optional<std::string> ReadLine();

  /// Ends its input and waits for it: its exit code, or -1 when a signal ended it.
  int Finish();
  /// As `Finish`, after asking it to terminate.
  int Terminate();
  /// Zero once it has been waited for.
  int Pid() const { return id_; }

 private:
  int id_ = 0;
  int socket_ = -1;
  std::string unread_;
};

}  // namespace tavomi::test
