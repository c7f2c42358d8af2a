#include "solver/parallel/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

WorkerPool::WorkerPool(size_t threads) {
  if (threads > 1) workers_.reserve(threads - 1);
  for (size_t k = 1; k < threads; ++k) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had (or none at all, as in a browser without them)
    } catch (...) {
      // Memory ran out: the threads made so far are stopped before the failure goes on, as
      // a thread left running would end the program.
      Stop();
      throw;
    }
  }
}

WorkerPool::~WorkerPool() {
  Stop();
}

void WorkerPool::Stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
}

void WorkerPool::ForEachChunk(size_t count, size_t grain,
                              const std::function<void(size_t, size_t)>& body) {
  grain = std::max<size_t>(grain, 1);
  if (workers_.empty() || count <= grain) {
    for (size_t begin = 0; begin < count; begin += grain)
      body(begin, std::min(count, begin + grain));
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  body_ = &body;
  count_ = count;
  grain_ = grain;
  next_ = 0;
  failure_ = nullptr;
  ++loop_;
  started_.notify_all();
  TakeChunks(lock);
  finished_.wait(lock, [this] { return running_ == 0 && next_ >= count_; });
  body_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  size_t seen = loop_;
  for (;;) {
    started_.wait(lock, [&] { return stopping_ || loop_ != seen; });
    if (stopping_) return;
    seen = loop_;
    TakeChunks(lock);
  }
}

void WorkerPool::TakeChunks(std::unique_lock<std::mutex>& lock) {
  while (body_ && next_ < count_) {
    const size_t begin = next_;
    const size_t end = std::min(count_, begin + grain_);
    next_ = end;
    ++running_;
    const std::function<void(size_t, size_t)>& body = *body_;
    lock.unlock();
    std::exception_ptr failure;
    try {
      body(begin, end);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    --running_;
    if (failure && !failure_) failure_ = failure;
    // Once a chunk fails, the rest are not started.
    if (failure) next_ = count_;
  }
  if (running_ == 0) finished_.notify_all();
}
