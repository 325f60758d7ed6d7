// A named pipe planted in a folder the code under test looks into. Opening a pipe for reading
// waits for a writer, for good when none comes; while the pipe is planted, a watch opens the writer's
// end whenever a reader waits, so a fault shows as a failed check, never as a test that hangs.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

class PlantedPipe {
 public:
  explicit PlantedPipe(std::filesystem::path path);
  ~PlantedPipe();
  PlantedPipe(const PlantedPipe&) = delete;
  PlantedPipe& operator=(const PlantedPipe&) = delete;

  // True once anything opened the pipe for reading.
  bool Opened() const { return opened_; }
  // True while the pipe is still there, as a pipe, under its name.
  bool StillThere() const;

 private:
  void Watch();

  std::filesystem::path path_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread watch_;
};
