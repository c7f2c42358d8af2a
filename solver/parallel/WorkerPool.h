#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that share out the chunks of a loop, the caller among them. A loop's body must give
// the same result whichever thread runs a chunk and in whatever order: the callers write each
// chunk's answers to places of their own and combine them in order afterwards, so that the
// answer does not depend on the number of threads.
class WorkerPool {
 public:
  // `threads` in all, the caller's included; 0 or 1 runs every loop on the caller's thread.
  // Where the system makes fewer threads, the pool works with those it has.
  explicit WorkerPool(size_t threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  size_t Threads() const { return workers_.size() + 1; }

  // body(begin, end) over [0, count) in chunks of `grain` (the last one shorter); returns when
  // every chunk is done. The first exception a chunk throws is thrown again here, once the
  // others have finished. Not to be called from within a chunk.
  void ForEachChunk(size_t count, size_t grain, const std::function<void(size_t, size_t)>& body);

 private:
  void Work();
  // Ends and joins every worker.
  void Stop();
  // Runs chunks of the current loop until none is left.
  void TakeChunks(std::unique_lock<std::mutex>& lock);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  // The current loop: its body, its chunks and how far they have got.
  const std::function<void(size_t, size_t)>* body_ = nullptr;
  size_t count_ = 0, grain_ = 1, next_ = 0, running_ = 0;
  size_t loop_ = 0;  // counts the loops, so that a worker takes part in each once
  std::exception_ptr failure_;
  bool stopping_ = false;
};
